/*
 * Loads a slot's recipe list from the index file of its type, and hands the type and recipe texts
 * of all ten slots to the page engine as copies. The type text must be in the slot before
 * fillRecipeList runs, since the file name is built from it.
 */
#include "recipe_card/print/additional_recipe_slots.h"

#include "platform/program_folder.h"
#include "recipe_card/recipe_files.h"
#include "platform/text_rules.h"

namespace recipe_print {

void AdditionalRecipeSlots::clearAll() {
  for (int i = 0; i < kCount; ++i) clearSlot(i);
}

void AdditionalRecipeSlots::clearSlot(int i) { (*this)[i] = AdditionalRecipeSlot{}; }

bool AdditionalRecipeSlots::isBlank(int i) const { return platform::text::trimmed((*this)[i].recipeText).empty(); }

void AdditionalRecipeSlots::fillRecipeList(int i, int cookbook) {
  AdditionalRecipeSlot& slot = (*this)[i];
  // Cleared ahead of the early return, so an unknown type or a failed read cannot leave another
  // type's recipes on offer.
  slot.recipeList.clear();
  slot.recipeText.clear();
  // A typed type names a file only when it starts with one of the 22 prefixes.
  const std::string name = recipe_card::recipeIndexFileName(slot.typeText, cookbook);
  if (name.empty()) return;
  if (auto lines = recipe_card::RecipeIndexFile::readLines(platform::programFile(name)))
    slot.recipeList = std::move(*lines);
}

void AdditionalRecipeSlots::typeTextChanged(int i, const std::string& text) {
  AdditionalRecipeSlot& slot = (*this)[i];
  slot.typeText = text;
  if (platform::text::trimmed(text).empty()) {
    slot.recipeList.clear();
    slot.recipeText.clear();
  }
}

std::array<RecipeSlotTexts, 10> AdditionalRecipeSlots::texts() const {
  std::array<RecipeSlotTexts, 10> out;
  for (int i = 0; i < kCount; ++i) out[static_cast<size_t>(i)] = {(*this)[i].typeText, (*this)[i].recipeText};
  return out;
}

}  // namespace recipe_print
