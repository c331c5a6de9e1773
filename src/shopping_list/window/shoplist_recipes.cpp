// The Recipe Select screen: a cookbook, a type and a recipe of the Recipe
// File's files, its ingredients ticked and added with or without amounts.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <cmath>

#include "platform/codec.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/text_rules.h"
#include "recipe_card/cookbook_titles.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"
#include "shared/settings_store.h"
#include "shopping_list/list/recipe_select.h"
#include "shopping_list/window/shoplist.h"

using platform::fromCp1252;
using platform::toCp1252;

namespace {
// A menu caption shows "&" as it stands.
QString literalAmpersands(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }
}  // namespace

void Shoplist::LoadCookbookChoice() {
  HINFO1::ShoplistCookbook =
      static_cast<int16_t>(shopping_list::shoplistCookbook(SettingsStore::readText(settings::ShoppingCookbookSetting)));
  const auto titles = recipe_card::CookbookTitles::readAll();
  // The titles read count from 0 and CookbookTitleList from 1, so cookbook 1 comes from titles[0].
  // The list must be filled before CkbkTitle builds the menu captions from it.
  for (int k = 1; k <= 8; ++k) CookbookTitleList[k] = std::string(platform::text::trimmed(titles[k - 1]));
  CkbkTitle();
  for (int k = 1; k <= 8; ++k) mOCB1[k]->setChecked(k == HINFO1::ShoplistCookbook);
}

void Shoplist::CkbkTitle() {
  // The number is filled in before the title is joined on, so a "%1" inside a title is left alone.
  // A title such as "Fish & Chips" goes in as "Fish && Chips", or the menu would take the
  // ampersand as a shortcut mark.
  for (int k = 1; k <= 8; ++k)
    mOCB1[k]->setText(QStringLiteral("Cookbook #%1 - ").arg(k) + literalAmpersands(fromCp1252(CookbookTitleList[k])));
}

QString Shoplist::recipeSelectStatus() const {
  const int k = HINFO1::ShoplistCookbook;
  // A cookbook number outside 1 to 8 gives an empty title instead of reading past the list.
  // Ampersands are not doubled, since this is not a menu caption.
  return windowTitle() + QStringLiteral("     Recipe Select from Cookbook #%1 - ").arg(k) +
         fromCp1252(k >= 1 && k <= 8 ? CookbookTitleList[k] : std::string());
}

void Shoplist::mOR_Click() {
  // An unchecked item means the screen is closed, so this branch opens it. The cookbook menu mOCB
  // is enabled only for as long as the screen is open.
  if (!mOR->isChecked()) {
    mOCB->setEnabled(true);
    listRecipeTypes();
    SSPanel5->show();
    SSPanel5->raise();
    mOR->setChecked(true);
    mOSel->setEnabled(false);
    DisableListMenus();
    toolbars().setStatusText(recipeSelectStatus());
    Command1[13]->setFocus();
  } else {
    mOCB->setEnabled(false);
    SSPanel5->hide();
    mOR->setChecked(false);
    mOSel->setEnabled(true);
    EnableListMenus();
    toolbars().setStatusText(windowTitle());
  }
}

// The setting is written with a leading space, so choosing cookbook 3 stores " 3". The result of
// the write is ignored, and the choice holds for this session even if it could not be saved.
void Shoplist::mOCB1_Click(int index) {
  // Only a choice writes the setting.
  (void)SettingsStore::writeText(settings::ShoppingCookbookSetting, " " + std::to_string(index));
  // Must be set before the status text is built. The later lookups of recipe lines and recipes
  // read it too.
  HINFO1::ShoplistCookbook = static_cast<int16_t>(index);
  PrepareRecipeSelect();
  for (int k = 1; k <= 8; ++k) mOCB1[k]->setChecked(k == index);
  Combo2->setFocus();
  toolbars().setStatusText(recipeSelectStatus());
}

// Recipes and ingredients on show belong to the previous cookbook, so everything below the type
// choice is emptied and a type has to be chosen again.
void Shoplist::PrepareRecipeSelect() {
  for (QCheckBox* c : SSCheck2) {
    c->setText(QString());
    c->setChecked(false);
    c->hide();
  }
  Label8->hide();
  Combo3->clear();
  listRecipeTypes();
}

void Shoplist::listRecipeTypes() {
  Combo2->clear();
  for (const char* type : recipe_card::RecipeTypeList) Combo2->addItem(fromCp1252(type));
  // Filling the box makes its first type current, which would look like a choice. Index -1 shows
  // none, in step with the emptied RecipeTypeChosen.
  Combo2->setCurrentIndex(-1);
  RecipeTypeChosen.clear();
}

void Shoplist::hideIngredientBoxes() {
  for (QCheckBox* c : SSCheck2) {
    c->hide();
    c->setChecked(false);
  }
  // Unticking from code does not run SSCheck2_Click, so the two add buttons are switched off here.
  Command1[11]->setEnabled(false);
  Command1[12]->setEnabled(false);
}

void Shoplist::Combo2_Click() {
  hideIngredientBoxes();
  RecipeTypeChosen = toCp1252(Combo2->currentText());
  QStringList lines;
  for (const auto& line : shopping_list::recipeLines(RecipeTypeChosen, HINFO1::ShoplistCookbook))
    lines.push_back(fromCp1252(line));
  Combo3->clear();
  Combo3->addItems(lines);
  // Leaves the recipe box without a selection, so the first recipe does not appear to be chosen
  // already.
  Combo3->setCurrentIndex(-1);
  // RecipeTypeChosen is set by now; moving the focus earlier would make Combo3_GotFocus ask for a
  // type and send the user back.
  Combo3->setFocus();
}

void Shoplist::Combo3_GotFocus() {
  if (!RecipeTypeChosen.empty()) return;
  platform::desktop().msgBox(QStringLiteral("First Select Recipe Type!"),
                             platform::mb::OKOnly + platform::mb::Information, QStringLiteral("Recipe Select"));
  Combo2->setFocus();
}

void Shoplist::Combo3_Click() {
  platform::doEvents();
  const auto recipe = shopping_list::recipeOfLine(toCp1252(Combo3->currentText()), HINFO1::ShoplistCookbook);
  // A line that matches no recipe leaves the earlier RecipeSelectRecord and its ingredients as
  // they are.
  if (!recipe) return;
  RecipeSelectRecord = *recipe;
  ShowRecipeIngredients();
  Command1[11]->raise();
  Command1[13]->raise();
  Command1[13]->setFocus();
}

void Shoplist::ShowRecipeIngredients() {
  // All boxes are hidden first, so a recipe with fewer ingredients than the last one leaves no old
  // boxes showing.
  hideIngredientBoxes();
  const auto captions = shopping_list::ingredientCaptions(RecipeSelectRecord);
  // Stops at the shorter of the two: 12 captions and 10 boxes would show the first 10, and 5
  // captions would show 5 boxes.
  for (size_t n = 0; n < captions.size() && n < SSCheck2.size(); ++n) {
    SSCheck2[n]->setText(fromCp1252(captions[n]));
    SSCheck2[n]->show();
  }
  Label8->show();
}

void Shoplist::SSCheck2_Click(int) {
  HideCalendar();
  bool any = false;
  for (QCheckBox* c : SSCheck2)
    if ((any = c->isChecked())) break;
  // One ticked ingredient is enough to enable both add buttons; unticking the last one disables
  // them again.
  Command1[11]->setEnabled(any);
  Command1[12]->setEnabled(any);
}

void Shoplist::AddCheckedIngredients() {
  HINFO1::ShowBusyPointer();
  for (QCheckBox* c : SSCheck2) {
    if (!c->isChecked()) continue;
    // The caption is the only source of the entry, and ingredientName reduces it to the name. The
    // captions must therefore stay in place until the loop is done.
    list.append(shopping_list::ingredientName(toCp1252(c->text())));
    c->setChecked(false);
    ListChanged = 1;
  }
  ClearIngredientChecks();
  BuildAlphabeticalList();
  HINFO1::ShowDefaultPointer();
}

void Shoplist::AddCheckedIngredientsWithAmounts() {
  HINFO1::ShowBusyPointer();
  for (QCheckBox* c : SSCheck2) {
    // The one real difference from AddCheckedIngredients: the caption is turned into an entry that
    // keeps the amount.
    if (c->isChecked()) list.append(shopping_list::ingredientEntryWithAmount(toCp1252(c->text())));
    c->setChecked(false);
  }
  ListChanged = 1;
  ClearIngredientChecks();
  BuildAlphabeticalList();
  HINFO1::ShowDefaultPointer();
}

// Goes further than hideIngredientBoxes: it also blanks the captions, empties the recipe box and
// closes the screen. Both add methods call it only after they have read the captions.
void Shoplist::ClearIngredientChecks() {
  for (QCheckBox* c : SSCheck2) {
    c->setText(QString());
    c->setChecked(false);
    c->hide();
  }
  Label8->hide();
  SSPanel5->hide();
  Combo3->clear();
}
