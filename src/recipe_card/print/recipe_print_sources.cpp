/*
 * Gathers what the page engines print from the card model, the shared font settings and the
 * cookbook's data file, and converts each into the engines' own plain types. The engines therefore
 * need no knowledge of boxes, files or records. Stored recipes pass from raw bytes through
 * RecipeRecord::decode to fieldsOf.
 */
#include "recipe_card/print/recipe_print_sources.h"

#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "recipe_card/amount_rules.h"
#include "recipe_card/recipe_files.h"
#include "shared/print_font.h"

namespace recipe_print {

using namespace recipe_card;

AmountRules cardAmountRules() {
  return {[](double value) { return AmountToFractionText(value); },
          [](std::string_view shown) { return FractionToDecimalText(shown); }};
}

PrintFontSettings sharedPrintFont() {
  const print_font::PrintFontValues f = print_font::currentPrintFont();
  PrintFontSettings e;
  e.name = f.name;
  e.size = f.size;
  e.bold = f.bold;
  e.italic = f.italic;
  e.underline = f.underline;
  e.strikethru = f.strikethru;
  e.color = f.color;
  return e;
}

RecipeCardTexts cardTexts(const RecipeCard& card) {
  const CardBoxes& b = card.boxes;
  RecipeCardTexts t;
  t.recipeType = b.Combo1;
  t.indexLine = b.Combo2;
  t.yieldAmount = b.Text6;
  t.yieldUnit = b.Combo4;
  t.cookingTime = b.Text7;
  t.ovenTemp = b.Text3;
  t.amount = b.Text1;
  t.measure = b.Text4;
  t.ingredient = b.Text5;
  t.directions = b.Text2;
  // The engine reads the amount boxes as decimals in this mode and as fractions in any other, so
  // the flag must describe the same moment as the copied texts.
  t.modifyMode = card.mode() == CardMode::Modify;
  return t;
}

RecipeFields fieldsOf(const RecipeRecord& r) {
  namespace f = layout;
  RecipeFields out;
  for (int i = 0; i < kLines; ++i) {
    // Decoding removed the trailing blanks; they are put back here because the engine prints
    // stored fields with their filler.
    out.amount[i] = fixedWidth(r.Amount[i], f::AmountWidth);
    out.measure[i] = fixedWidth(r.Measure[i], f::MeasureWidth);
    out.ingredient[i] = fixedWidth(r.Ingredient[i], f::IngredientWidth);
  }
  out.directions = fixedWidth(r.Directions, f::DirectionsWidth);
  out.ovenTemp = fixedWidth(r.OvenTemp, f::OvenTempWidth);
  out.yieldAmount = fixedWidth(r.YieldAmount, f::YieldAmountWidth);
  out.cookingTime = fixedWidth(r.CookingTime, f::CookingTimeWidth);
  out.yieldUnit = fixedWidth(r.YieldUnit, f::YieldUnitWidth);
  return out;
}

RecipeReader cookbookReader(int cookbook) {
  // The cookbook number is captured by value and the file opened per call, so the reader stays
  // usable after this function returns.
  return [cookbook](int32_t number) -> std::optional<RecipeFields> {
    // Reading never creates a data file that is not there.
    auto file = RecipeDataFile::openExisting(cookbook);
    if (!file) return std::nullopt;
    std::string bytes;
    // The marker is tested on the raw bytes, before the cost of decoding.
    if (!file->readRecordBytes(number, bytes) || !isRecordInUse(bytes)) return std::nullopt;
    return fieldsOf(RecipeRecord::decode(bytes));
  };
}

}  // namespace recipe_print
