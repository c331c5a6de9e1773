/*
 * Keeps one meal's item list in memory in step with its file. load fills items_ from the file;
 * learn, add and remove each work on a copy, which rewrite writes out first and puts into memory
 * only when the write succeeds. A load that fails leaves readable_ false, and nothing is written
 * from then on until a later load succeeds.
 */
#include "menu_planner/meal_item_list.h"

#include <algorithm>

#include "platform/program_folder.h"
#include "platform/text_rules.h"
#include "shared/quoted_line_file.h"

namespace menu_planner {

const char* mealFileName(Meal m) {
  switch (m) {
    case Meal::Breakfast: return "Menu1.Fil";
    case Meal::Lunch: return "Menu2.Fil";
    case Meal::Dinner: return "Menu3.Fil";
  }
  // Reached only by a value outside the enum, such as a cast number; it is treated as breakfast.
  return "Menu1.Fil";
}

const char* mealName(Meal m) {
  switch (m) {
    case Meal::Breakfast: return "Breakfast";
    case Meal::Lunch: return "Lunch";
    case Meal::Dinner: return "Dinner";
  }
  return "Breakfast";
}

Meal mealOfLine(int lineIndex) {
  if (lineIndex < 7) return Meal::Breakfast;
  if (lineIndex < 14) return Meal::Lunch;
  return Meal::Dinner;
}

std::string listItemText(std::string_view typed) { return QuotedLineFile::carried(typed); }

bool MealItemList::load() {
  items_.clear();
  readable_ = true;
  const std::string path = platform::programFile(mealFileName(meal_));
  // A list with no file yet is empty, not unreadable: readable_ stays true, so a later add can
  // still write the file.
  if (path.empty() || !platform::pathTaken(path)) return true;
  auto read = QuotedLineFile::readFile(path, kMaxMealItems);
  if (!read) {
    readable_ = false;
    lastError_ = "the file could not be read";
    return false;
  }
  items_ = std::move(*read);
  return true;
}

std::vector<std::string> MealItemList::shownItems() const {
  std::vector<std::string> shown = items_;
  std::stable_sort(shown.begin(), shown.end(), platform::text::lessNoCase);
  return shown;
}

MealItemList::Outcome MealItemList::rewriteWith(std::string item) {
  std::vector<std::string> grown = items_;
  grown.push_back(std::move(item));
  std::stable_sort(grown.begin(), grown.end(), platform::text::lessNoCase);
  return rewrite(std::move(grown));
}

MealItemList::Outcome MealItemList::rewrite(std::vector<std::string> items) {
  if (!readable_) return Outcome::WriteFailed;  // lastError_ says why
  const std::string path = platform::programFile(mealFileName(meal_));
  platform::IoResult r = path.empty() ? platform::IoResult::failure("no list file")
                                      : QuotedLineFile::writeFile(path, items);
  if (!r) {
    lastError_ = r.message;
    return Outcome::WriteFailed;  // the list stays what its file holds
  }
  lastError_.clear();
  items_ = std::move(items);
  return Outcome::Changed;
}

MealItemList::Outcome MealItemList::learn(std::string_view typed) {
  if (typed.size() < 2 || !readable_) return Outcome::Unchanged;
  const std::string item = listItemText(typed);
  // Trailing blanks are trimmed for the comparison only: "Toast  " matches a held "toast", but a
  // new item goes into the list with its blanks.
  const std::string key = platform::text::upper(platform::text::trimmedRight(item));
  for (const auto& i : items_)
    if (platform::text::upper(platform::text::trimmedRight(i)) == key) return Outcome::Unchanged;
  if (count() >= kFullMealList) return Outcome::Unchanged;
  return rewriteWith(item);
}

MealItemList::Outcome MealItemList::add(std::string_view typed) {
  const std::string item = listItemText(typed);
  const std::string key = platform::text::upper(item);
  for (const auto& i : items_)
    if (platform::text::upper(i) == key) return Outcome::Refused;
  // The duplicate check comes first, so a full list answers Refused for an item it holds and Full
  // for a new one.
  if (count() >= kFullMealList) return Outcome::Full;
  return rewriteWith(item);
}

MealItemList::Outcome MealItemList::remove(std::string_view text) {
  const std::string key = platform::text::upper(listItemText(text));
  std::vector<std::string> kept = items_;
  bool removed = false;
  if (kept.size() > 1) {
    auto it = std::find_if(kept.begin(), kept.end(),
                           [&](const std::string& i) { return platform::text::upper(i) == key; });
    if (it != kept.end()) {
      kept.erase(it);
      removed = true;
    }
  }
  // rewrite answers Changed for any successful write, even of the same items, so the outcome is
  // taken from removed instead.
  const Outcome o = rewrite(std::move(kept));
  if (o == Outcome::WriteFailed) return o;
  return removed ? Outcome::Changed : Outcome::Unchanged;
}

}  // namespace menu_planner
