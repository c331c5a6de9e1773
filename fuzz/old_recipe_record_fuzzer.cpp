// A recipe record of the older layout (1545 bytes, 14 lines) from any bytes:
// decoding then encoding gives the record back, and its conversion to the
// current layout keeps every member on its line.
#include "fuzz/fuzz_support.h"
#include "recipe_card/old_conversion.h"

using namespace recipe_card;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto fields = fuzz::recipeFields(kOldLines, 800);
  const std::string_view bytes = fuzz::bytesOf(data, size);

  const OldRecipeRecord old = OldRecipeRecord::decode(bytes);
  const std::string encoded = old.encode();
  FUZZ_CHECK(encoded.size() == kOldRecordLength);
  FUZZ_CHECK(encoded == fuzz::paddedRecord(bytes, kOldRecordLength, fields));
  FUZZ_CHECK(OldRecipeRecord::decode(encoded).encode() == encoded);

  const RecipeRecord current = old.toCurrent();
  const std::string currentBytes = current.encode();
  FUZZ_CHECK(currentBytes.size() == kRecipeRecordLength);
  RecipeRecord back = RecipeRecord::decode(currentBytes);
  FUZZ_CHECK(back.SlotMarker == rtrimField(std::string_view(current.SlotMarker).substr(0, 5)));
  back.SlotMarker = current.SlotMarker;
  FUZZ_CHECK(back == current);
  for (int l = 0; l < kLines; ++l) {
    // Older lines 1-7 stay, 8-14 move to 11-17; the rest of the card is empty.
    const int from = l < 7 ? l : (l >= 10 && l < 17 ? l - 3 : -1);
    FUZZ_CHECK(current.Amount[l] == (from < 0 ? "" : old.Amount[from]));
    FUZZ_CHECK(current.Measure[l] == (from < 0 ? "" : old.Measure[from]));
    FUZZ_CHECK(current.Ingredient[l] == (from < 0 ? "" : old.Ingredient[from]));
  }
  FUZZ_CHECK(current.Directions == old.Directions && current.OvenTemp == old.OvenTemp &&
             current.YieldAmount == old.YieldAmount && current.CookingTime == old.CookingTime &&
             current.YieldUnit == old.YieldUnit);
  return 0;
}
