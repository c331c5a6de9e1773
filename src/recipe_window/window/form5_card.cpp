// The card's boxes and commands bound to the card model: whatever the model
// holds is put onto the controls without running their change handlers.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "recipe_window/window/form5.h"
#include "shared/sections/section_toolbars.h"
#include "shared/ui/typing_rules.h"

using recipe_card::Box;
using platform::fromCp1252;
using platform::setComboText;

namespace {
// Copies the card model onto the window's controls, in that direction only. A change made in card_
// is not seen until ShowCardState runs, so handlers change the model first and call it afterwards.
// Texts are written only where they differ, which leaves the caret alone in a box that already
// agrees. The small methods at the end clear the model or hide the pick lists that stand beside
// the boxes.
void setBoxText(QLineEdit* box, const std::string& bytes) {
  const QString text = fromCp1252(bytes);
  if (box->text() == text) return;
  const QSignalBlocker block(box);
  box->setText(text);
}
}  // namespace

void Form5::ShowCardState() {
  const auto& b = card_.boxes;
  // One index is one ingredient line across three boxes: amount, measure and ingredient.
  for (int i = 0; i < recipe_card::kLines; ++i) {
    setBoxText(Text1[i], b.Text1[i]);
    setBoxText(Text4[i], b.Text4[i]);
    setBoxText(Text5[i], b.Text5[i]);
    sections::setBackColor(Text1[i], card_.backColor(Box::Text1, i));
    sections::setBackColor(Text4[i], card_.backColor(Box::Text4, i));
    sections::setBackColor(Text5[i], card_.backColor(Box::Text5, i));
  }
  setBoxText(Text8, b.Text8);
  setBoxText(Text3, b.Text3);
  setBoxText(Text7, b.Text7);
  setBoxText(Text6, b.Text6);
  for (auto [box, which] : {std::pair{Text8, Box::Text8}, std::pair{Text3, Box::Text3},
                            std::pair{Text7, Box::Text7}, std::pair{Text6, Box::Text6}})
    sections::setBackColor(box, card_.backColor(which));
  {
    // The record keeps a line break as CR LF, so the stored directions are turned into their shown
    // form before they are compared with the box.
    const QString directions = recipe_card::directionsShown(b.Text2);
    if (shared_ui::typing::shownText(Text2) != directions) {
      // textChanged of this box runs directionsEdited, which is there for the user's own edits;
      // the blocker keeps this filling out of it.
      const QSignalBlocker block(Text2);
      Text2->setPlainText(directions);
    }
    sections::setBackColor(Text2, card_.backColor(Box::Text2));
  }
  if (Combo4->currentText() != fromCp1252(b.Combo4)) {
    setComboText(Combo4, fromCp1252(b.Combo4));
  }
  sections::setBackColor(Combo4, card_.backColor(Box::Combo4));
  if (Combo1->currentText() != fromCp1252(b.Combo1)) {
    setComboText(Combo1, fromCp1252(b.Combo1));
  }
  if (Combo2->text() != fromCp1252(b.Combo2)) {
    // The blocker sits on the picker's inner line because blocking an object silences only that
    // object's own signals.
    const QSignalBlocker block(Combo2->line());
    Combo2->setText(fromCp1252(b.Combo2));
  }
  Label13->setText(QString::fromStdString(card_.directionsCounter()));
  sections::setForeColor(Label13, card_.directionsCounterColor());

  SSPanel4->setCaption(QString::fromStdString(card_.ModeCaption));
  sections::setForeColor(SSPanel4, card_.modePanelColor());
  // Code that wants the name box shown must set NameBoxVisible; a direct show() would be undone
  // here at the next refresh.
  Text8->setVisible(card_.NameBoxVisible);
  SSPanel5->setVisible(card_.CalculatorVisible);

  const auto& c = card_.commands;
  // A button and its menu action have separate flags, so both must be set to keep them in step, as
  // ResetForCookbook does for Command1 and mOCr.
  Command1->setEnabled(c.Command1);
  mOCr->setEnabled(c.mOCr);
  Command2->setEnabled(c.Command2);
  mOV->setEnabled(c.mOV);
  Command4->setEnabled(c.Command4);
  mODel->setEnabled(c.mODel);
  Command5->setEnabled(c.Command5);
  mOMo->setEnabled(c.mOMo);
  Command6->setEnabled(c.Command6);
  mOSa->setEnabled(c.mOSa);
  Command25->setEnabled(c.Command25);
  mOSpell->setEnabled(c.mOSpell);
  Command7->setEnabled(c.Command7);
  mOP->setEnabled(c.mOP);
  Command8->setEnabled(c.Command8);
  mOCal->setEnabled(c.mOCal);
  mOCo1->setEnabled(c.mOCo1);
  mOex->setEnabled(c.mOex);
  mOIm->setEnabled(c.mOIm);
  toolbars().setSideButtonEnabled(3, c.Toolbar2Delete);
  toolbars().setSideButtonEnabled(4, c.Toolbar2Copy);
  toolbars().setSideButtonEnabled(5, c.Toolbar2Print);
  // This stays last: run earlier, any enabling it changes on these controls would be overwritten
  // by the lines above.
  applyRenameLock();
}

void Form5::ClearCard() { card_.ClearCard(); }

void Form5::HideAmountList() { Combo3->hide(); }

// Text4_GotFocus opens Combo6 for plural measures and Combo5 otherwise. Both are hidden here, so
// callers need not know which one is open.
void Form5::HideMeasureLists() {
  Combo5->hide();
  Combo6->hide();
}
