#pragma once
// Recipe Select as plain C++: a cookbook's recipe lines of one type, the
// check-box captions of a recipe's ingredients, and the list entries the
// two adding exits make of a ticked caption.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recipe_card/recipe_files.h"

namespace shopping_list {

// Separates an ingredient's name from its amount in a caption.
inline constexpr std::string_view kIngredientArrow = " => ";

// The cookbook this window uses: 1 to 8 as stored, else 1.
int shoplistCookbook(std::string_view stored);

// The non-blank index lines of `type` in `cookbook`, sorted as the list
// shows them; empty for a missing file, which is not created.
std::vector<std::string> recipeLines(std::string_view type, int cookbook);

// The recipe an index line names: nothing when its record number is below
// 1, past the end of the data file or a record not in use. Creates nothing.
std::optional<recipe_card::RecipeRecord> recipeOfLine(std::string_view line, int cookbook);

// The caption of one ingredient line; empty when the line gives no box.
std::string ingredientCaption(std::string_view amount, std::string_view measure, std::string_view ingredient);
// The captions of a recipe's lines that give a box, in line order.
std::vector<std::string> ingredientCaptions(const recipe_card::RecipeRecord& recipe);

// The entry "E&xit and Add All Checked Selections to Item Grid" makes.
std::string ingredientName(std::string_view caption);
// The entry "... And Amount Needed ..." makes.
std::string ingredientEntryWithAmount(std::string_view caption);

}  // namespace shopping_list
