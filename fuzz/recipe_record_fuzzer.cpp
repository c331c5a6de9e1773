// A recipe record of the current layout (2045 bytes) from any bytes: decoding
// then encoding gives the record back, padded with blanks, and the in-use
// test agrees before and after.
#include "fuzz/fuzz_support.h"
#include "recipe_card/recipe_files.h"

using namespace recipe_card;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto fields = fuzz::recipeFields(kLines, layout::DirectionsWidth);
  const std::string_view bytes = fuzz::bytesOf(data, size);

  const RecipeRecord rec = RecipeRecord::decode(bytes);
  const std::string encoded = rec.encode();
  FUZZ_CHECK(encoded.size() == kRecipeRecordLength);
  FUZZ_CHECK(encoded == fuzz::paddedRecord(bytes, kRecipeRecordLength, fields));
  FUZZ_CHECK(RecipeRecord::decode(encoded) == rec);

  FUZZ_CHECK(isRecordInUse(encoded) == isRecordInUse(bytes));
  FUZZ_CHECK(isRecordInUse(encoded) == isInUseMarker(rec.SlotMarker));
  FUZZ_CHECK(!isRecordInUse(RecipeRecord::deleted().encode()));
  return 0;
}
