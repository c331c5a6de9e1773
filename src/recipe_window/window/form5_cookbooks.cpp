// The eight cookbooks: the "Select Cook&book" menu, the choice of the
// current cookbook, the Cookbook Titles panel, and the window's fresh start
// after each of them.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/grid/grid.h"
#include "recipe_card/cookbook_titles.h"
#include "recipe_window/window/form5.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"

using platform::fromCp1252;
using platform::toCp1252;

void Form5::LoadCookbookMenu() {
  for (int i = 1; i <= 8; ++i) {
    // The title as stored; an "&" in it is shown, not taken as an access key.
    QString title = fromCp1252(recipe_card::CookbookTitles::title(i));
    title.replace(QLatin1Char('&'), QStringLiteral("&&"));
    mOCB1[i]->setText(QStringLiteral("Cookbook #%1 - ").arg(i) + title);
  }
  platform::doEvents();
}

void Form5::DisableCookbookMenus() {
  mOCB->setEnabled(false);
  mOCB->menuAction()->setEnabled(false);
  mOCBTle->setEnabled(false);
}

void Form5::EnableCookbookMenus() {
  mOCB->setEnabled(true);
  mOCB->menuAction()->setEnabled(true);
  mOCBTle->setEnabled(true);
}

bool Form5::askSaveBeforeReplacingCard() {
  card_.SaveAnswer = 0;
  if (!card_.hasUnsavedWork()) return true;
  card_.PromptSaveRecipe();
  ShowCardState();
  return card_.SaveAnswer != platform::Cancel && HINFO1::MsgAnswer != HINFO1::mark::NameMissing;
}

void Form5::ResetAfterReload() {
  // No line, record number or search of the cookbook before survives.
  for (QComboBox* c : {Combo1, Combo3, Combo4, Combo5, Combo6, Combo7}) c->clear();
  Combo2->clear();
  for (QListWidget* l : {List1, List2, List3}) l->clear();
  HideAmountList();
  HideMeasureLists();
  card_.forgetTypeIndex();
  for (platform::Grid* g : {Grid1, Grid2}) {
    g->setRows(1);
    g->hide();
  }
  Label7->clear();
  Label32->clear();
  for (QWidget* w : std::initializer_list<QWidget*>{SSPanel2, SSPanel6, SSPanel7, SSPanel8, SSPanel9})
    w->hide();
  for (QAction* a : {mOCr, mOV, mOCal, mOMo, mOP, mODel, mOSa, mO1, mO2, mO3, mO4, mO8})
    a->setVisible(true);
  mEdit->setEnabled(true);
  mOsr->setChecked(false);
  SelectedResultRow = 0;
  EnableCookbookMenus();
  Panel3D1->show();
}

void Form5::ResetForCookbook() {
  ResetAfterReload();
  // Nothing of the card before is kept: its type, its recipe's line and its
  // mode belong to the cookbook left, and so would every command on them.
  startCardAfresh();
  Form_Load();
  card_.commands.Command1 = card_.commands.mOCr = true;
  card_.commands.Command2 = card_.commands.mOV = true;
  ShowCardState();
  SSPanel3->hide();
  toolbars().setStatusText(windowTitle());
  platform::doEvents();
  Command2->setFocus();
}

void Form5::mOCB1_Click(int index) {
  if (index < 1 || index > 8) return;
  if (!askSaveBeforeReplacingCard()) return;
  // The choice is stored first: a choice that cannot be stored would be
  // read back as the old cookbook by the fresh start.
  if (!recipe_card::CookbookTitles::writeCurrent(index)) {
    platform::desktop().msgBox(
        QStringLiteral("The cookbook choice could not be saved.  The settings file cannot be written."),
        platform::mb::OKOnly | platform::mb::Exclamation, QStringLiteral("Recipe Files"));
    return;
  }
  ClearCard();
  HINFO1::CurrentCookbook = static_cast<int16_t>(index);
  ResetForCookbook();
}

void Form5::mOCBTle_Click() {
  const auto titles = recipe_card::CookbookTitles::readAll();
  for (int i = 0; i < 8; ++i) Text17[i]->setText(fromCp1252(titles[i]));
  platform::doEvents();
  SSPanel12->show();
  SSPanel12->raise();
  Text17[0]->setFocus();
}

void Form5::SSCommand3_Click() {
  EnableCookbookMenus();
  SSPanel12->hide();
}

void Form5::SSCommand4_Click() {
  if (!askSaveBeforeReplacingCard()) return;
  EnableCookbookMenus();
  recipe_card::CookbookTitles::Titles titles;
  for (int i = 0; i < 8; ++i) titles[i] = toCp1252(Text17[i]->text());
  if (!recipe_card::CookbookTitles::writeAll(titles)) {
    // The typed titles stay in the open panel.
    platform::desktop().msgBox(
        QStringLiteral("The cookbook titles could not be saved.  The settings file cannot be written."),
        platform::mb::OKOnly | platform::mb::Exclamation, QStringLiteral("Cookbook Titles"));
    return;
  }
  SSPanel12->hide();
  platform::doEvents();
  ResetAfterReload();
  Form_Load();
  // The card keeps its command and its type. In View it stands as a fresh
  // View leaves it, with the type's recipes to choose from (the load has
  // emptied the card); in Create the names listed are the type's index
  // again, as a save adds to it.
  const recipe_card::CardMode mode = card_.mode();
  if (!card_.boxes.Combo1.empty() && mode == recipe_card::CardMode::View) {
    ShowCardState();
    mOV_Click();
  } else if (!card_.boxes.Combo1.empty() && mode == recipe_card::CardMode::Create) {
    card_.readTypeIndex();
    showTypeLinesInPickers();
    ShowCardState();
  }
  platform::doEvents();
  toolbars().setStatusText(windowTitle());
}
