// The recipe print options of the print panel: the four page layouts, the
// amount format, and the Select Additional Recipes panel whose ten slots
// print two recipes to a page.
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/events.h"
#include "recipe_window/window/form5.h"
#include "shared/hinfo1.h"
#include "shared/print_panel/print_preview_panel.h"

namespace {
// While HINFO1::MsgAnswer holds this value, SSOption83_Click returns without changing the layout
// or drawing.
constexpr double kLoadingMarker = print_panel::kLoadingMarker;
constexpr int16_t kAdditionalShown = 88;
}  // namespace

void Form5::selectLayoutOption(int index) {
  // Selected by code: layout and button follow, nothing is drawn yet.
  SSOption83[index]->setChecked(true);
  PrintLayout = static_cast<int16_t>(index + 1);
  // Layouts 3 and 4 use half a page, which leaves room for another recipe; 1 and 2 do not.
  SSPanel80->SSCommand80[4]->setEnabled(PrintLayout >= 3);
}

void Form5::SSOption83_Click(int index) {
  if (HINFO1::MsgAnswer == kLoadingMarker) return;
  PrintLayout = static_cast<int16_t>(index + 1);
  SSPanel80->SSCommand80[4]->setEnabled(PrintLayout >= 3);
  if (SelectedRecipesMode != 0)
    RenderSelectedRecipes();
  else
    RenderRecipePage();
}

void Form5::SSOption80_Click(int index) {
  PrintAsFractions = static_cast<int16_t>(index);
  if (SelectedRecipesMode != 0)
    RenderSelectedRecipes();
  else
    RenderRecipePage();
}

void Form5::clearSlot(int slot) {
  AdditionalRecipeSlots.clearSlot(slot);
  platform::setComboText(Combo8[slot], QString());
  Combo9[slot]->clear();
}

void Form5::setSlotTexts(int slot, const QString& type, const QString& recipe) {
  platform::setComboText(Combo8[slot], type);
  // Must run before the recipe is looked up, because it fills the slot's recipe list. A name not
  // found there gives index -1 and leaves the recipe box without a choice.
  Combo8_Click(slot);
  Combo9[slot]->setCurrentIndex(Combo9[slot]->findText(recipe, Qt::MatchExactly));
}

void Form5::SelectAdditionalRecipes() {
  if (SelectedRecipesMode == 0) {
    // The recipe on the card takes the half of page one its layout names.
    const int mine = PrintLayout == 4 ? 1 : 0;
    clearSlot(1 - mine);
    setSlotTexts(mine, Combo1->currentText(), Combo2->text());
  }
  SSPanel13->show();
  SSPanel13->raise();
  SSPanel13->setFocus();
}

void Form5::SSCommand5_Click() {
  HINFO1::MsgAnswer = kLoadingMarker;
  for (QRadioButton* o : SSOption83) {
    o->setEnabled(false);
    // An exclusive group does not let its checked button be unchecked, so exclusiveness is lifted
    // for the moment it takes to clear each one.
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
  }
  HINFO1::MsgAnswer = 0;
  SelectedRecipesMode = kAdditionalShown;
  RenderSelectedRecipes();
  platform::doEvents();
  SSPanel13->hide();
}

// The slots keep their contents; only the panel goes away.
void Form5::SSCommand6_Click() { SSPanel13->hide(); }

void Form5::Combo8_Click(int index) {
  AdditionalRecipeSlots[index].typeText = platform::toCp1252(Combo8[index]->currentText());
  AdditionalRecipeSlots.fillRecipeList(index, HINFO1::CurrentCookbook);
  Combo9[index]->clear();
  for (const std::string& line : AdditionalRecipeSlots[index].recipeList)
    Combo9[index]->addItem(platform::fromCp1252(line));
  // Adding to an empty list box selects the first line by itself; -1 undoes that, so the user has
  // to choose a recipe.
  Combo9[index]->setCurrentIndex(-1);
  Combo9[index]->setFocus();
}

void Form5::Combo8_Change(int index) {
  const QString text = Combo8[index]->currentText();
  AdditionalRecipeSlots.typeTextChanged(index, platform::toCp1252(text));
  if (text.trimmed().isEmpty()) Combo9[index]->clear();
}

void Form5::Combo9_Click(int index) {
  AdditionalRecipeSlots[index].recipeText = platform::toCp1252(Combo9[index]->currentText());
  // The focus moves on to Print Preview only while the panel is up.
  if (!SSPanel13->isHidden()) SSCommand5->setFocus();
}
