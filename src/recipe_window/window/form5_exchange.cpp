// Import and export of one recipe through an exchange file, with the
// exchange-file dialog Importfrm choosing the file. The file's reading and
// writing are the exchange file's own; this file runs the commands.
#include <QLineEdit>
#include <QListWidget>

#include "platform/desktop.h"
#include "platform/events.h"
#include "recipe_card/exchange_file.h"
#include "recipe_window/dialogs/importfrm.h"
#include "recipe_window/window/form5.h"
#include "shared/hinfo1.h"

using platform::fromCp1252;

namespace {

constexpr int kNameMissing = -222;  // the Save command refused a nameless recipe

// Importfrm shown modal; it answers in ImportMode and ExchangeFilePath.
void showImportfrm(Form5& window) {
  Importfrm dialog(&window);
  if (window.runImportfrm)
    window.runImportfrm(dialog);
  else
    dialog.exec();
}

}  // namespace

void Form5::ShowImportedTypeNames() {
  showTypeLinesInPickers();
  ShowCardState();
}

void Form5::mOIm_Click() {
  HideAmountList();
  HideMeasureLists();
  card_.SaveAnswer = 0;
  SavingForImport = 1;
  if (card_.hasUnsavedWork()) {
    card_.PromptSaveRecipe();
    ShowCardState();
    if (card_.SaveAnswer == platform::Cancel || HINFO1::MsgAnswer == kNameMissing) {
      SavingForImport = 0;
      return;
    }
  }
  card_.RecipeChanged = 0;
  SavingForImport = 0;

  HINFO1::ShowBusyPointer();
  HINFO1::ImportMode = 0;
  showImportfrm(*this);
  if (HINFO1::ImportMode == 9) {
    SSPanel3->show();
    HINFO1::ShowDefaultPointer();
    return;
  }
  platform::doEvents();
  // The whole file is read and checked before anything reaches the card: a
  // file given up on or refused leaves the card, the type and the lists.
  if (!recipe_card::importExchangeFile(card_, HINFO1::ExchangeFilePath)) {
    ShowCardState();
    return;
  }
  ShowImportedTypeNames();
  Text8->setFocus();
  card_.SaveAnswer = 0;
  SSPanel3->hide();
  platform::doEvents();
  HINFO1::ShowDefaultPointer();
}

void Form5::mOex_Click() {
  HideAmountList();
  HideMeasureLists();
  HINFO1::ShowBusyPointer();
  if (card_.boxes.Combo2.empty()) {
    HINFO1::ShowDefaultPointer();
    platform::desktop().msgBox(QStringLiteral("Please, first select Recipe to Export to Disk!"),
                               platform::mb::OKOnly | platform::mb::Information,
                               QStringLiteral("Export Recipe to Disk"));
    return;
  }
  ExportRecipe();
  platform::doEvents();
}

void Form5::ExportRecipe() {
  HINFO1::ImportMode = 1;
  HINFO1::ExportRecipeType = card_.boxes.Combo1;
  HINFO1::ExchangeFilePath = card_.boxes.Combo2;
  showImportfrm(*this);
  if (HINFO1::ImportMode == 9) {
    // Cancelled: nothing written, nothing reported.
    HINFO1::ShowDefaultPointer();
    return;
  }
  // What the card shows goes out, unsaved edits included.
  recipe_card::ExportRecipe(card_, HINFO1::ExchangeFilePath);
}
