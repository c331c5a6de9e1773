#pragma once
// The recipe page engines: one recipe in four layouts, the blank worksheet,
// and up to ten chosen recipes two to a page. Each draws one whole document
// on a print surface from plain inputs; texts are Windows-1252 bytes as the
// card and the recipe files hold them.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/print/print_surface.h"

namespace recipe_print {

// The print font the print panels share (PrintFontSettings).
struct PrintFontSettings {
  std::string name = "Times New Roman";
  double size = 12;
  bool bold = false, italic = false, underline = false, strikethru = false;
  int32_t color = 0;  // BGR
};

// The amount rules the engines print with.
struct AmountRules {
  // AmountToFractionText: "1 1/2", "3", "1/3", or empty below 0.1.
  std::function<std::string(double value)> amountToFractionText;
  // FractionToDecimalText: "1 1/2" gives "1.5"; text without "/" unchanged.
  std::function<std::string(std::string_view shown)> fractionToDecimalText;
};

// The recipe card's boxes as they stand.
struct RecipeCardTexts {
  std::string recipeType;   // Combo1
  std::string indexLine;    // Combo2: the shown recipe's index line
  std::string yieldAmount;  // Text6
  std::string yieldUnit;    // Combo4
  std::string cookingTime;  // Text7
  std::string ovenTemp;     // Text3
  // Text1, Text4, Text5: amount, measure and ingredient of lines 1-20 (index = line - 1).
  std::array<std::string, 20> amount, measure, ingredient;
  std::string directions;   // Text2
  // CardMode is "Modify Recipe": the amount boxes hold the stored decimal
  // texts; otherwise they show fractions.
  bool modifyMode = false;
};

struct RecipePageOptions {
  int16_t printLayout = 1;       // 1 full page two columns, 2 full page one column, 3 top half, 4 bottom half
  int16_t printAsFractions = 0;  // 0 fractions, 1 decimals
  PrintFontSettings font;
  std::string printedOnDate;     // today in the "Short Date" format, for the footer
};

void RenderRecipePage(platform::PrintSurface& surface, const RecipeCardTexts& card,
                      const RecipePageOptions& options, const AmountRules& rules);

// The drawing of the blank worksheet. The print panel around it (disabling
// "&Select Additional Recipes", the font displays, showing the panel) is the
// window's part.
void RenderWorksheet(platform::PrintSurface& surface, const PrintFontSettings& font);

// A recipe's record fields as stored, each blank-padded to its width.
struct RecipeFields {
  std::array<std::string, 20> amount;      // 5 each
  std::array<std::string, 20> measure;     // 10 each
  std::array<std::string, 20> ingredient;  // 35 each
  std::string directions;                  // 1000
  std::string ovenTemp;                    // 4
  std::string yieldAmount;                 // 5
  std::string cookingTime;                 // 20
  std::string yieldUnit;                   // 11
};

// One slot of the selection panel: its type box and its recipe box.
struct RecipeSlotTexts {
  std::string typeText;    // Combo8
  std::string recipeText;  // Combo9: the chosen index line
};

// The stored recipe of a record number, or nothing when the number leads to
// no stored recipe (past the end of the file, a free record, unreadable).
using RecipeReader = std::function<std::optional<RecipeFields>(int32_t recordNumber)>;

struct SelectedRecipesOptions {
  int16_t printAsFractions = 0;
  PrintFontSettings font;
};

// Draws the chosen recipes two to a page. A blank slot, or one whose line
// leads to no stored recipe, takes no place. Returns the layout of the last
// recipe drawn (3 top half, 4 bottom half), nothing when none was.
std::optional<int16_t> RenderSelectedRecipes(platform::PrintSurface& surface,
                                             const std::array<RecipeSlotTexts, 10>& chosen,
                                             const SelectedRecipesOptions& options,
                                             const AmountRules& rules, const RecipeReader& read);

}  // namespace recipe_print
