// The card's command buttons and the Options menu's card commands: Create,
// View, Modify, Save, Delete and Exit, with the modes they put the card in.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/grid/grid.h"
#include "recipe_card/old_conversion.h"
#include "recipe_window/window/form5.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"

using recipe_card::CardMode;
using recipe_card::SaveOutcome;
using platform::fromCp1252;
using platform::setComboText;

namespace {
// Turns the card's buttons and menu commands into mode changes on the card model, then shows them
// with ShowCardState. Each button hides the pick lists and calls the matching menu handler, so
// both routes share one path. Create and View first convert an old database and ask about unsaved
// work, and stop if that does not let them go on. Save returns its outcome because the card model
// also runs it through a hook.
constexpr const char* kFirstType = "Appetizers and beverages";
constexpr int kSearchResult = -333;
}  // namespace

// ---- buttons -----------------------------------------------------------------

void Form5::Command1_Click() {
  HideAmountList();
  HideMeasureLists();
  CloseSearchOptions();
  // This holds only until the Options menu next opens, when mO_Click works the state out again.
  mOChange->setEnabled(false);
  mOCr_Click();
}

void Form5::Command2_Click() {
  // The View command always reads the type's names afresh.
  Combo2->clear();
  // The model's copy is emptied along with the control, or the next ShowCardState would put the
  // old recipe name back.
  card_.boxes.Combo2.clear();
  HideAmountList();
  HideMeasureLists();
  CloseSearchOptions();
  mOV_Click();
}

void Form5::Command3_Click() {
  HideAmountList();
  HideMeasureLists();
  CloseSearchOptions();
  mOe_Click();
}

void Form5::Command4_Click() {
  HideAmountList();
  HideMeasureLists();
  mODel_Click();
}

void Form5::Command5_Click() {
  // The flags are set in the model, not on the controls; the ShowCardState in mOMo_Click carries
  // them over.
  card_.commands.Command25 = card_.commands.mOSpell = true;
  HideAmountList();
  HideMeasureLists();
  mOMo_Click();
}

void Form5::Command6_Click() {
  HideAmountList();
  HideMeasureLists();
  CloseSearchOptions();
  mOSa_Click();
}

// ---- commands ----------------------------------------------------------------

void Form5::mO_Click() {
  // Waiting events are handled first, so a change they make to the mode or the picker counts in
  // the test below.
  platform::doEvents();
  mOChange->setEnabled(card_.ModeCaption == "View Recipe" && !Combo2->text().isEmpty());
}

void Form5::mOCr_Click() {
  ConvertOldDatabase();
  HideAmountList();
  HideMeasureLists();
  if (Combo1->currentText().isEmpty()) {
    card_.boxes.Combo1 = kFirstType;
    ShowCardState();
  }
  SaveOutcome saved = SaveOutcome::NotAsked;
  if (!saveQuestionLetsGoOn(&saved)) {
    // A refused save stops Create too: the name is what is missing.
    if (saved == SaveOutcome::Refused && Text8->isVisibleTo(Panel3D1))
      Text8->setFocus();
    else if (card_.ModifyMode == 1 || card_.mode() == CardMode::Create)
      Text1[0]->setFocus();
    return;
  }
  card_.enterCreateMode();
  openPicker(false);
  ShowCardState();
  if (!Combo1->currentText().isEmpty()) {
    Combo1_Click();
    platform::doEvents();
    // The name box has to be visible before it is raised and given the focus. Setting the flag in
    // the model also keeps it visible through later refreshes.
    card_.NameBoxVisible = true;
    ShowCardState();
    platform::doEvents();
    Text8->raise();
    Text8->setFocus();
    platform::doEvents();
  } else {
    Combo1->setFocus();
  }
}

void Form5::mOV_Click() {
  ConvertOldDatabase();
  HideAmountList();
  HideMeasureLists();
  if (Combo1->currentText().isEmpty()) {
    card_.boxes.Combo1 = kFirstType;
    card_.SelectedRecipeType = kFirstType;
    ShowCardState();
  }
  // The save question can overwrite SaveAnswer, so the value the caller left there is kept aside.
  const int handOver = card_.SaveAnswer;
  SaveOutcome saved = SaveOutcome::NotAsked;
  if (!saveQuestionLetsGoOn(&saved)) {
    if (saved == SaveOutcome::Refused) {
      // The Save command has put the focus where the name is typed.
      Combo2->raise();
      // isVisibleTo asks whether the box is shown within Panel3D1, whatever the state of the panel
      // itself.
      if (Text8->isVisibleTo(Panel3D1)) Text8->raise();
    } else if (card_.mode() == CardMode::Create) {
      Text1[0]->setFocus();
    }
    return;
  }
  // The kept value returns only if no answer was left. With -333 coming in and 0 after the
  // question, SaveAnswer is -333 again and the picker is not opened below; a Yes or No stays and
  // the picker opens.
  if (card_.SaveAnswer == 0) card_.SaveAnswer = handOver;
  Combo2->raise();
  card_.enterViewMode();
  if (card_.SaveAnswer != kSearchResult) openPicker(true);
  // This panel lists the type's names beside a name being typed, which View does not need.
  SSPanel3->hide();
  ShowCardState();
  Combo1->raise();
  if (!Combo1->currentText().isEmpty())
    Combo1_Click();
  else
    Combo1->setFocus();
}

void Form5::mOMo_Click() {
  card_.enterModifyMode();
  ShowCardState();
  Text1[0]->setFocus();
}

// A refused save moves the focus to where the name is entered, and any other outcome but Saved
// ends after the refresh. Only a real save goes on to list the type again and hide the grid.
SaveOutcome Form5::mOSa_Click() {
  // The import's own save question leaves the card's mode to the import.
  const SaveOutcome outcome = card_.SaveCommand(SavingForImport == 1);
  ShowCardState();
  if (outcome == SaveOutcome::Refused) {
    // The name is what is missing: the name box, where the picker would send the focus.
    if (Text8->isVisibleTo(Panel3D1))
      Text8->setFocus();
    else
      Combo2->line()->setFocus();
    return outcome;
  }
  if (outcome != SaveOutcome::Saved) return outcome;
  if (TypeChangeSave == 9) {
    // Emptying and showing the type first makes the second ShowCardState write it even if the box
    // already held the same text.
    card_.boxes.Combo1.clear();
    ShowCardState();
    card_.boxes.Combo1 = PendingRecipeType;
    ShowCardState();
    TypeChangeSave = 0;
  }
  // This comes after the type switch, so it works with the pending type once that has been put in.
  Combo1_Click();
  Grid1->hide();
  Label32->hide();
  return outcome;
}

void Form5::mODel_Click() {
  toolbars().setStatusText(QStringLiteral("Delete Recipe"));
  card_.beginDeleteQuestion();
  // The second button, No, is the default, so a hasty Enter deletes nothing.
  const int answer = platform::desktop().msgBox(
      QStringLiteral("Do you Really want to delete this Recipe?"),
      platform::mb::YesNoCancel | platform::mb::Question | platform::mb::DefaultButton2,
      QStringLiteral("Delete Recipe"));
  HINFO1::MsgAnswer = static_cast<int16_t>(answer);
  // The delete runs only after Yes, and the clearing below only if it succeeded; a failed delete
  // leaves the lists and grids as they are.
  if (answer == platform::Yes && card_.deleteShownRecipe()) {
    ShowCardState();
    platform::doEvents();
    Combo1_Click();
    // Cleared after Combo1_Click, so nothing flagged while the type is listed again remains. With
    // ModifyMode at 0, the focus move at the end depends on what endDeleteQuestion leaves.
    card_.ModifyMode = card_.RecipeChanged = card_.AmountsRecalculated = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{Grid1, Grid2, Label32, Label7}) w->hide();
    setComboText(Combo7, QString());
    for (QLineEdit* t : {Text12, Text13, Text14}) t->clear();
  }
  // Stands outside the if so that No, Cancel and a failed delete also end what beginDeleteQuestion
  // started.
  card_.endDeleteQuestion();
  ShowCardState();
  if (card_.ModifyMode == 1) Text1[0]->setFocus();
  toolbars().setStatusText(windowTitle());
}
