#pragma once
// Where the page engines' inputs come from in the program: the card model,
// the cookbook's data file and the amount rules.
#include "recipe_card/card_model.h"
#include "recipe_card/print/recipe_print.h"

namespace recipe_print {

// The card's amount rules (AmountToFractionText, FractionToDecimalText).
AmountRules cardAmountRules();

// The print font the print panels share (HINFO1), as the engines take it.
PrintFontSettings sharedPrintFont();

// The card's boxes as the recipe page prints them.
RecipeCardTexts cardTexts(const recipe_card::RecipeCard& card);

// Reads chosen recipes from `cookbook`'s data file: nothing for a record past
// the end, a free record or one that cannot be read.
RecipeReader cookbookReader(int cookbook);

// A stored record's fields, each blank-padded to its width as in the file.
RecipeFields fieldsOf(const recipe_card::RecipeRecord& record);

}  // namespace recipe_print
