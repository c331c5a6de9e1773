// The Recipe Amount Calculator panel: opening it over the shown recipe,
// the new-yield box, Calculate New Amounts and Close. The arithmetic and the
// card's enabling are the calculator model's; this file binds its panel.
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

#include <functional>
#include <utility>

#include "platform/control_events.h"
#include "recipe_window/window/form5.h"
#include "shared/ui/typing_rules.h"

using platform::fromCp1252;
using platform::toCp1252;


// Binds the yield box, buttons and menu actions to the calculator model, which works directly on
// the card. Opening, calculating and closing each call the model and then ShowCalculatorState,
// which copies the model's labels and yield text back to the panel. setUpTools has to run before
// the other methods, because they use calculator_ without testing that it exists.
void Form5::setUpTools() {
  calculator_.emplace(card_);
  calculator_->hooks.enableCookbookMenus = [this] { EnableCookbookMenus(); };

  // Only digits and a point end the box's text, typed or pasted, and five
  // characters hold any yield the calculator takes.
  shared_ui::typing::Rule yield =
      shared_ui::typing::limitedTo(static_cast<int>(recipe_tools::kNewYieldLimit));
  yield.mayEnd = [](QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
  };
  shared_ui::typing::install(Text9, std::move(yield));
  // The key-down handler returns whether the key is swallowed, so Enter can be held back from the
  // box; key up has nothing to hold back.
  platform::hookEvents(Text9, {.keyDown = [this](int code) { return Text9_KeyDown(code); },
                               .keyUp = [this](int code) { Text9_KeyUp(code); }});

  connect(mOCal, &QAction::triggered, this, [this] { mOCal_Click(); });
  connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
  connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
  connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
  connect(mOIm, &QAction::triggered, this, [this] { mOIm_Click(); });
  connect(mOex, &QAction::triggered, this, [this] { mOex_Click(); });
  connect(mOCo1, &QAction::triggered, this, [this] { mOCo1_Click(); });
  connect(mOCopy, &QAction::triggered, this, [this] { mOCopy_Click(); });
}

void Form5::ShowCalculatorState() {
  Label20->setText(fromCp1252(calculator_->Label20));
  Label21->setText(fromCp1252(calculator_->Label21));
  Label24->setText(fromCp1252(calculator_->Label24));
  const QString typed = fromCp1252(calculator_->Text9);
  // setText moves the caret to the end, so an unchanged text is left alone and the user's caret
  // stays where it is.
  if (Text9->text() != typed) {
    const QSignalBlocker block(Text9);
    Text9->setText(typed);
  }
}

void Form5::Command8_Click() {
  HideAmountList();
  HideMeasureLists();
  mOCal_Click();
}

void Form5::mOCal_Click() {
  const bool opened = calculator_->open();
  ShowCalculatorState();
  if (opened) {
    // raise only changes the stacking order. Whether the panel is visible is put onto it by
    // ShowCardState, from card_.CalculatorVisible.
    SSPanel5->raise();
    Text9->setFocus();
  } else if (card_.ModifyMode == 1) {
    Text1[0]->setFocus();
  }
}

// Enter (13) calculates as the key goes down; every other key returns false and reaches the box as
// usual.
bool Form5::Text9_KeyDown(int keyCode) {
  if (keyCode != 13) return false;
  Command9_Click();
  // The Enter character never reaches the box.
  return recipe_tools::AmountCalculator::swallowsKeyPress(keyCode);
}

void Form5::Text9_KeyUp(int keyCode) {
  // A key can come up after the panel has closed; that release must not edit the yield any more.
  if (SSPanel5->isHidden()) return;
  const auto edit = calculator_->newYieldKeyUp(keyCode, toCp1252(Text9->text()));
  // Enter was dealt with in Text9_KeyDown, so its release still reaches the model but leaves the
  // box and labels alone.
  if (keyCode == 13) return;
  const QString now = fromCp1252(edit.text);
  if (Text9->text() != now) {
    const QSignalBlocker block(Text9);
    Text9->setText(now);
  }
  if (edit.caretToEnd) Text9->setCursorPosition(Text9->text().size());
  ShowCalculatorState();
}

void Form5::Command9_Click() {
  // The typed yield goes into the model first: calculate works from it, and ShowCalculatorState
  // would otherwise write the model's older text over what the user typed.
  calculator_->Text9 = toCp1252(Text9->text());
  const auto outcome = calculator_->calculate();
  ShowCalculatorState();
  // Only a yield entry error sends the focus back to the box; after other outcomes it stays where
  // it is.
  if (outcome == recipe_tools::AmountCalculator::Outcome::YieldEntryError) Text9->setFocus();
}

void Form5::Command10_Click() {
  const bool toFirstAmount = calculator_->close();
  ShowCalculatorState();
  if (toFirstAmount) Text1[0]->setFocus();
}
