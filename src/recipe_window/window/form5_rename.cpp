// The recipe name change panel: a new name for the shown recipe's line in
// its type's name index; the recipe file is not touched.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/desktop.h"
#include "platform/units.h"
#include "recipe_window/window/form5.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"
#include "shared/sections/window_color_ui.h"
#include "platform/text_rules.h"

using recipe_card::SaveOutcome;
using platform::fromCp1252;
using platform::toCp1252;

namespace {
constexpr const char* kCaption = "Recipe Name Change\r";
}

std::vector<QWidget*> Form5::renameLocked() const {
  std::vector<QWidget*> w{Combo1, Combo2, Command1, Command3, Command4, Command5, Command7,
                          Command8, Command16, Text2, Text3, Text6, Text7, Combo4};
  for (int i = 0; i < recipe_card::kLines; ++i) {
    w.push_back(Text1[i]);
    w.push_back(Text4[i]);
    w.push_back(Text5[i]);
  }
  return w;
}

void Form5::applyRenameLock() {
  if (SSPanel10->isHidden()) return;
  for (QWidget* w : renameLocked()) w->setEnabled(false);
  for (QMenu* m : {mO, mEdit, mU}) {
    m->setEnabled(false);
    m->menuAction()->setEnabled(false);
  }
  toolbars().setSideButtonEnabled(4, false);
}

void Form5::mOChange_Click() {
  SaveOutcome saved = SaveOutcome::NotAsked;
  card_.SaveAnswer = 0;
  if (card_.hasUnsavedWork()) {
    // Yes saves the shown recipe in place and keeps it on the card.
    card_.SaveInPlace = 88;
    card_.PromptSaveRecipe(&saved);
  }
  card_.SaveInPlace = 0;
  ShowCardState();
  if (card_.SaveAnswer == platform::Cancel) {
    card_.SaveAnswer = 0;
    return;
  }
  DisableCookbookMenus();
  card_.ModeCaption = "Name Change";
  card_.RecipeChanged = card_.AmountsRecalculated = 0;
  SSPanel10->setCaption(QString::fromLatin1(kCaption));
  Text15->setText(Combo2->text().left(40));
  Text16->setText(QString());
  Command23->setEnabled(false);
  SSPanel10->show();
  SSPanel10->raise();
  applyRenameLock();
  ShowCardState();
  Text16->setFocus();
  card_.SkipSelectPrompt = 99;
}

void Form5::Text16_Change() { Command23->setEnabled(true); }

// The new-name box stands out in the highlight colour while it has the focus.
void Form5::Text16_GotFocus() { sections::setBackColor(Text16, platform::QBColor(14)); }

void Form5::Text16_LostFocus() { sections::setBackColor(Text16, sections::backColor(Text11)); }

void Form5::Command23_Click() {
  // A name of blanks only is no name.
  if (platform::text::trimmed(toCp1252(Text16->text())).empty()) {
    platform::desktop().msgBox(QStringLiteral("No Change Recipe Name has been entered!"),
                               platform::mb::OKOnly | platform::mb::Information,
                               QStringLiteral("Recipe Name Change"));
    Text16->setFocus();
    return;
  }
  HINFO1::ShowBusyPointer();
  EnableCookbookMenus();
  const bool renamed = card_.renameShownRecipe(toCp1252(Text16->text()).substr(0, 41));
  HINFO1::ShowDefaultPointer();
  if (!renamed) {
    // The user has been told; the card and its recipe stay as they were.
    Command24_Click();
    return;
  }
  ClearCard();
  card_.ModeCaption = "View Recipe";
  Command24_Click();
  Combo2->clear();
  Command2_Click();
}

void Form5::Command24_Click() {
  EnableCookbookMenus();
  Text15->clear();
  Text16->clear();
  SSPanel10->hide();
  for (QWidget* w : renameLocked()) w->setEnabled(true);
  for (QMenu* m : {mO, mEdit, mU}) {
    m->setEnabled(true);
    m->menuAction()->setEnabled(true);
  }
  auto& c = card_.commands;
  c.Command1 = c.Command4 = c.Command5 = c.Command7 = c.Command8 = true;
  c.Toolbar2Copy = !platform::text::trimmed(card_.boxes.Text8).empty() || !Combo2->text().isEmpty();
  card_.ModeCaption = "View Recipe";
  ShowCardState();
  Command3->setFocus();
  card_.SkipSelectPrompt = 99;
}
