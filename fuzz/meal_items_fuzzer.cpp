// A meal item list of any bytes: it is read within its bounds, and what was
// read, written back with one item learned and read again, is the same list.
#include "fuzz/fuzz_support.h"
#include "menu_planner/meal_item_list.h"
#include "shared/quoted_line_file.h"

using menu_planner::Meal;
using menu_planner::MealItemList;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::bytesOf(data, size);
  fuzz::clearScratchFolder();
  fuzz::writeBytes(fuzz::scratchFile("Menu2.Fil"), bytes);
  MealItemList l(Meal::Lunch);
  l.load();
  FUZZ_CHECK(l.count() <= menu_planner::kMaxMealItems);
  for (const auto& i : l.items()) FUZZ_CHECK(i.size() <= QuotedLineFile::kLongestItem);
  FUZZ_CHECK(fuzz::readBytes(fuzz::scratchFile("Menu2.Fil")) == bytes);  // reading writes nothing

  const auto outcome = l.learn("Zz fuzz \"item\"");
  FUZZ_CHECK(outcome == MealItemList::Outcome::Changed || outcome == MealItemList::Outcome::Unchanged);
  MealItemList again(Meal::Lunch);
  again.load();
  if (outcome == MealItemList::Outcome::Changed && l.count() <= menu_planner::kMaxMealItems)
    FUZZ_CHECK(again.items() == l.items());
  FUZZ_CHECK(fuzz::scratchEntries() == std::vector<std::string>{"Menu2.Fil"});
  return 0;
}
