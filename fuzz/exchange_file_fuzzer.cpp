// An exchange file from any bytes, in either layout: a recipe comes out only
// with one of the 22 types and within the card's limits, the file read from
// disk gives the same, and the recipe written as a file of 67 items reads
// back unchanged.
#include <algorithm>

#include "fuzz/fuzz_support.h"
#include "recipe_card/exchange_file.h"
#include "shared/quoted_line_file.h"

using namespace recipe_card;

namespace {
// The recipe as the 67 items of the current layout.
std::vector<std::string> itemsOf(const ExchangeRecipe& r) {
  std::vector<std::string> items{r.type, r.name};
  for (int l = 0; l < kLines; ++l) {
    items.push_back(r.amount[l]);
    items.push_back(r.measure[l]);
    items.push_back(r.ingredient[l]);
  }
  for (const auto* s : {&r.directions, &r.ovenTemp, &r.cookingTime, &r.yieldAmount, &r.yieldUnit})
    items.push_back(*s);
  for (auto& item : items) std::replace(item.begin(), item.end(), '"', '`');
  return items;
}

bool sameRead(const ExchangeRead& a, const ExchangeRead& b) {
  return a.error == b.error && a.recipe == b.recipe;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::bytesOf(data, size);
  const ExchangeRead read = parseExchangeFile(bytes);
  FUZZ_CHECK(read.recipe.has_value() == (read.error == ExchangeError::None));

  fuzz::clearScratchFolder();
  const std::string path = fuzz::scratchFile("recipe.rc1");
  fuzz::writeBytes(path, bytes);
  FUZZ_CHECK(sameRead(readExchangeFile(path), read));
  if (!read.recipe) return 0;

  const ExchangeRecipe& r = *read.recipe;
  FUZZ_CHECK(std::any_of(RecipeTypeList.begin(), RecipeTypeList.end(),
                         [&](const char* t) { return r.type == t; }));
  FUZZ_CHECK(r.name.size() <= limits::Name);
  for (int l = 0; l < kLines; ++l) {
    FUZZ_CHECK(r.amount[l].size() <= limits::Amount);
    FUZZ_CHECK(r.measure[l].size() <= limits::Measure);
    FUZZ_CHECK(r.ingredient[l].size() <= limits::Ingredient);
  }
  FUZZ_CHECK(r.directions.size() <= limits::Directions && r.ovenTemp.size() <= limits::OvenTemp &&
             r.cookingTime.size() <= limits::CookingTime &&
             r.yieldAmount.size() <= limits::YieldAmount);
  if (quoted::decode(bytes).size() < 60) {
    // The older layout's 14 lines leave lines 8-10 and 18-20 of the card empty.
    for (int l : {7, 8, 9, 17, 18, 19})
      FUZZ_CHECK(r.amount[l].empty() && r.measure[l].empty() && r.ingredient[l].empty());
  }

  const ExchangeRead again = parseExchangeFile(quoted::encode(itemsOf(r)));
  FUZZ_CHECK(again.recipe == read.recipe);
  return 0;
}
