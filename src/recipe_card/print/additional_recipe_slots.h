#pragma once
// The ten slots of "Select Additional Recipes": a recipe type and a recipe
// chosen from that type's name index in the current cookbook.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "recipe_card/print/recipe_print.h"

namespace recipe_print {

struct AdditionalRecipeSlot {
  std::string typeText;                 // Combo8's text
  std::vector<std::string> recipeList;  // Combo9's list: the index file's lines in order
  std::string recipeText;               // Combo9's text, the chosen line
};

class AdditionalRecipeSlots {
 public:
  static constexpr int kCount = 10;

  AdditionalRecipeSlot& operator[](int i) { return slots_.at(static_cast<size_t>(i)); }
  const AdditionalRecipeSlot& operator[](int i) const { return slots_.at(static_cast<size_t>(i)); }

  void clearAll();
  void clearSlot(int i);
  // A slot is blank when its chosen recipe, trimmed, is empty.
  bool isBlank(int i) const;

  // Combo8_Click: the recipe list of slot i becomes the non-blank lines of
  // the type's index file in `cookbook`; the choice is cleared. A missing
  // file, or a type that is none of the 22, leaves the list empty.
  void fillRecipeList(int i, int cookbook);
  // Combo8_Change: a type text that is empty when trimmed clears the list.
  void typeTextChanged(int i, const std::string& text);

  std::array<RecipeSlotTexts, 10> texts() const;

 private:
  std::array<AdditionalRecipeSlot, kCount> slots_;
};

}  // namespace recipe_print
