#pragma once
// The drawing shared by the single recipe page and the chosen recipes.
#include <array>
#include <optional>
#include <string>

#include "recipe_card/print/recipe_print.h"

namespace recipe_print {

// A recipe ready to draw: every text as it is to print.
struct RecipeDrawing {
  std::string typeText;   // trimmed and centred as the type title
  std::string indexLine;  // its first 45 characters, trimmed, are the name title
  std::optional<std::string> yields, cookingTime, ovenTemp;  // whole fact lines, when printed
  std::array<std::string, 20> amount, measure, ingredient;  // per line, as printed
  std::array<bool, 20> lineEmpty{};  // amount, measure and ingredient all blank
  std::string directions;
};

int16_t normalLayout(int16_t layout);  // an unknown layout draws as layout 1
bool blankAfterTrim(std::string_view s);
// Discard, preview on, font and colours, margins 0, document start.
void startRecipeDocument(platform::PrintSurface& s, const PrintFontSettings& font);
// From the start of the recipe to its directions, in `layout` at body size `fontSize`.
void drawRecipe(platform::PrintSurface& s, const RecipeDrawing& r, int16_t layout, double fontSize);
// How far below the current Y the recipe's type title to its directions
// would reach, drawing nothing; page breaks are not counted.
double recipeHeight(platform::PrintSurface& s, const RecipeDrawing& r, int16_t layout,
                    double fontSize);

}  // namespace recipe_print
