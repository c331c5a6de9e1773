// The recipe type box and the recipe picker that head the card, the
// "Current Recipe Names" panel, the amount and measure pick lists and the
// yield unit box.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/units.h"
#include "platform/grid/grid.h"
#include "recipe_card/amount_rules.h"
#include "recipe_card/old_conversion.h"
#include "recipe_window/window/form5.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"
#include "platform/text_rules.h"

using recipe_card::Box;
using recipe_card::CardMode;
using recipe_card::SaveOutcome;
using platform::fromCp1252;
using platform::setComboText;
using platform::toCp1252;

bool Form5::saveQuestionLetsGoOn(SaveOutcome* saved) {
  SaveOutcome outcome = SaveOutcome::NotAsked;
  card_.SaveAnswer = 0;
  if (card_.hasUnsavedWork()) card_.PromptSaveRecipe(&outcome);
  if (saved) *saved = outcome;
  ShowCardState();
  // Cancel, or a save that was refused or failed, keeps the card as it is.
  return card_.SaveAnswer != platform::Cancel && outcome != SaveOutcome::Refused &&
         outcome != SaveOutcome::Failed;
}

void Form5::openPicker(bool open) {
  // Closed, the picker is its text line, as tall as the line's face needs.
  Combo2->setOpen(open);
  if (open)
    Combo2->resize(Combo2->width(),
                   std::max(1, static_cast<int>(std::lround(0.6 * Panel3D1->height()))));
}

void Form5::showTypeLinesInPickers() {
  // Both lists keep themselves in alphabetical order; the card's list is sorted already.
  Combo2->clear();
  List1->clear();
  card_.boxes.Combo2.clear();
  for (const auto& line : card_.List1) {
    const QString item = fromCp1252(line);
    Combo2->list()->addItem(item);
    List1->addItem(item);
  }
}

void Form5::RestoreRecipeCommands() {
  for (QAction* a : {mOCr, mOV, mOCal, mOMo, mOP, mODel, mOSa, mO1, mO2, mO3, mO4, mO8})
    a->setVisible(true);
  const bool shown = !platform::text::trimmed(card_.boxes.Text8).empty() || !card_.boxes.Combo2.empty();
  card_.commands.Toolbar2Print = shown;
  card_.commands.Toolbar2Copy = shown;
  mEdit->setEnabled(true);
  mOCo1->setVisible(true);
  mOsr->setChecked(false);
  ShowCardState();
}

// ---- type box --------------------------------------------------------------

void Form5::Combo1_Click() {
  card_.SaveAnswer = 0;
  card_.boxes.Combo1 = toCp1252(Combo1->currentText());
  SaveOutcome saved = SaveOutcome::NotAsked;
  if (card_.hasUnsavedWork()) {
    PendingRecipeType = card_.boxes.Combo1;
    TypeChangeSave = 9;
    card_.PromptSaveRecipe(&saved);
    // Settled whatever the answer: a later save must not bring this type back.
    TypeChangeSave = 0;
    ShowCardState();
  }
  // The save has read the new type already (the Save command ran this
  // handler for it): nothing is left to do.
  if (saved == SaveOutcome::Saved) return;
  // The save asked for was refused or failed: the previous type stays.
  if (saved == SaveOutcome::Refused ||
      (HINFO1::MsgAnswer == HINFO1::mark::NameMissing && card_.SaveAnswer == platform::Yes))
    return;
  if (card_.SaveAnswer == platform::Yes || card_.SaveAnswer == platform::No) ClearCard();
  if (card_.SaveAnswer == platform::Cancel) {
    card_.boxes.Combo1 = card_.SelectedRecipeType;
    ShowCardState();
    if (card_.mode() == CardMode::Create || card_.ModifyMode == 1) Text1[0]->setFocus();
    card_.SaveAnswer = 0;
    return;
  }
  card_.RecipeChanged = card_.ModifyMode = card_.AmountsRecalculated = 0;
  card_.boxes.Text8.clear();
  card_.SelectedRecipeType = card_.boxes.Combo1;
  ClearCard();
  const CardMode mode = card_.mode();
  if (mode == CardMode::Create || mode == CardMode::View) {
    card_.readTypeIndex();
    showTypeLinesInPickers();
    noRecipesTold_ = false;
    ShowCardState();
    if (mode == CardMode::View && card_.List1.empty()) {
      ClearCard();
      card_.SaveAnswer = 0;
      ShownRecipeLine.clear();
      noRecipesTold_ = true;
      ReportNoRecipesOfType(card_.boxes.Combo1);
      return;
    }
  }
  ShownRecipeLine.clear();
  card_.SaveAnswer = 0;
  Combo2->line()->setFocus();
  card_.SaveAnswer = 0;
}

void Form5::Combo1_GotFocus() {
  if (card_.mode() == CardMode::Idle) return PromptSelectCommand();
  sections::setBackColor(Combo2, card_.NormalEntryColor);
  HideAmountList();
  HideMeasureLists();
  CloseSearchOptions();
}

void Form5::Combo1_KeyDown(int keyCode) {
  if (keyCode == 13) Combo2->line()->setFocus();
}

void Form5::Combo1_KeyUp(int) {
  // Only choices from the list count: typed text is put back.
  card_.boxes.Combo1 = card_.SelectedRecipeType;
  setComboText(Combo1, fromCp1252(card_.SelectedRecipeType));
  Combo1_Click();
}

// ---- recipe picker ---------------------------------------------------------

void Form5::Combo2_Click() {
  ConvertOldDatabase();
  const bool searchResult = card_.SaveAnswer == recipe_card::RecipeCard::SearchResultHandOver;
  std::string chosen = toCp1252(Combo2->text());
  if (!searchResult) {
    card_.SaveAnswer = 0;
    if (card_.hasUnsavedWork()) {
      // The chosen line is remembered before the question; the save reads the
      // type's names again, and the line is found again by its text.
      SaveOutcome saved = SaveOutcome::NotAsked;
      const bool goOn = saveQuestionLetsGoOn(&saved);
      if (!goOn) {
        // The card stays as it was, and so does the picker's text.
        const QSignalBlocker block(Combo2->line());
        Combo2->setText(fromCp1252(card_.boxes.Combo2));
        card_.SaveAnswer = 0;
        return;
      }
      if (saved == SaveOutcome::Saved &&
          std::find(card_.List1.begin(), card_.List1.end(), chosen) == card_.List1.end()) {
        ClearCard();
        card_.SaveAnswer = 0;
        return;
      }
    }
  }
  ShownRecipeLine = chosen;
  openPicker(false);
  platform::doEvents();
  card_.RecipeChanged = card_.ModifyMode = card_.AmountsRecalculated = 0;

  if (searchResult) {
    int found = -1;
    for (int i = 0; i < Combo2->listCount(); ++i)
      if (toCp1252(Combo2->listItem(i)).find(FoundRecipeName) != std::string::npos) {
        found = i;
        break;
      }
    if (found >= 0) {
      ShownRecipeIndex = static_cast<int16_t>(found);
      chosen = toCp1252(Combo2->listItem(found));
    }
  }
  card_.showRecipe(chosen);
  if (!searchResult) {
    int at = -1;
    for (int i = 0; i < Combo2->listCount() && at < 0; ++i)
      if (toCp1252(Combo2->listItem(i)) == chosen) at = i;
    if (at >= 0) ShownRecipeIndex = static_cast<int16_t>(at);
  }
  card_.SaveAnswer = 0;
  ShowCardState();
  Command5->setFocus();
}

void Form5::Combo2_GotFocus() {
  Combo2->raise();
  CloseSearchOptions();
  if (Combo2->listCount() == 0) {
    // With no command chosen no type's names have been read: nothing is
    // known of the type, and a command is what is missing.
    if (card_.mode() == CardMode::Idle) return PromptSelectCommand();
    if (!noRecipesTold_) {
      noRecipesTold_ = true;
      return ReportNoRecipesOfType(card_.boxes.Combo1);
    }
  }
  Combo2->line()->setCursorPosition(std::min<int>(1, Combo2->text().size()));
  const bool refused = HINFO1::MsgAnswer == HINFO1::mark::NameMissing;
  if (!refused) {
    if (card_.commands.Command1 &&
        card_.SaveAnswer != recipe_card::RecipeCard::SearchResultHandOver)
      openPicker(true);
    if (card_.hasUnsavedWork()) {
      SaveOutcome saved = SaveOutcome::NotAsked;
      card_.PromptSaveRecipe(&saved);
      ShowCardState();
      if (card_.SaveAnswer == platform::Cancel) {
        // The card and the picker stay as they were before it was entered:
        // closed, behind the name box where Create shows it. Its own
        // leaving may not run: after the question the focus can come back
        // with the window's activation, which runs no handler.
        openPicker(false);
        if (Text8->isVisibleTo(Panel3D1)) Text8->raise();
        Text1[0]->setFocus();
        return;
      } else if (card_.SaveAnswer == platform::No) {
        card_.RecipeChanged = card_.AmountsRecalculated = 0;
        ClearCard();
        Combo1_Click();
        return;
      }
    }
  }
  if (card_.mode() == CardMode::Idle) return PromptSelectCommand();
  sections::setBackColor(Combo2, platform::QBColor(14));
  HideAmountList();
  HideMeasureLists();
  // The picker stays behind the name box that Create shows in its place.
  Combo2->raise();
  if (card_.mode() == CardMode::Create || HINFO1::MsgAnswer == HINFO1::mark::NameMissing) {
    HINFO1::MsgAnswer = 0;
  }
  card_.setHighlighted(Box::Text8, 0, false);
  ShowCardState();
  if (Combo1->currentText().isEmpty()) return PromptSelectType();
  if (Text8->isVisibleTo(Panel3D1)) {
    Text8->raise();
    Text8->setFocus();
  }
}

void Form5::Combo2_KeyUp(int) {
  // Typed text is undone: the shown recipe's line comes back.
  const QSignalBlocker block(Combo2->line());
  Combo2->setText(QString());
  Combo2->setText(fromCp1252(ShownRecipeLine));
}

void Form5::Combo2_LostFocus() {
  sections::setBackColor(Combo2, card_.NormalEntryColor);
  card_.setHighlighted(Box::Text8, 0, true);
  ShowCardState();
  openPicker(false);
}

// ---- pick lists and yield unit -----------------------------------------------

void Form5::Combo3_Click() {
  const int p = Combo3->currentIndex();
  if (p < 0) return;
  card_.pickFraction(p);
  Text4[card_.CurrentLine]->setFocus();
}

void Form5::Combo5_Click() {
  card_.pickMeasure(toCp1252(Combo5->currentText()));
  Text5[card_.CurrentLine]->setFocus();
}

void Form5::Combo6_Click() {
  card_.pickMeasure(toCp1252(Combo6->currentText()));
  Text5[card_.CurrentLine]->setFocus();
}

void Form5::Combo4_Change() { oneLineEdited(Combo4->lineEdit(), Box::Combo4, 0); }

void Form5::Combo4_Click() {
  if (!card_.commandChosen()) {
    ShowCardState();
    return;
  }
  card_.editBox(Box::Combo4, 0, toCp1252(Combo4->currentText()));
  MarkRecipeChanged();
}

void Form5::Combo4_GotFocus() {
  if (card_.ModifyMode == 0 && card_.commands.Command1) {
    PromptSelectCommand();
    if (focusedControl_ != Combo4) return;
  }
  if (!card_.boxes.Text8.empty() || card_.commands.Command1) {
    highlight(Combo4, Box::Combo4, 0);
    HideAmountList();
    HideMeasureLists();
    CloseSearchOptions();
  } else {
    PromptRecipeNameFirst();
  }
}

void Form5::Combo4_KeyDown(int keyCode) {
  if (keyCode == 13) {
    card_.CurrentLine = 0;
    Text1[0]->setFocus();
    return;
  }
  MarkRecipeChanged();
}

void Form5::Combo4_LostFocus() {
  card_.setHighlighted(Box::Combo4, 0, false);
  ShowCardState();
}

void Form5::List1_Click() {
  platform::desktop().msgBox(QStringLiteral("This list is used to display existing Recipes Only!"),
                             platform::mb::OKOnly | platform::mb::Information,
                             QStringLiteral("Current Recipe Names"));
  Text8->setFocus();
}
