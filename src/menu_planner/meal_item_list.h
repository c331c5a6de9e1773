#pragma once
// The three meal item lists ("Menu1.Fil" breakfast, "Menu2.Fil" lunch,
// "Menu3.Fil" dinner): quoted-item files beside the program, learned from
// the typed menu lines and edited in the Edit Lists panel. Logic only.
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"

namespace menu_planner {

enum class Meal { Breakfast = 1, Lunch = 2, Dinner = 3 };

const char* mealFileName(Meal m);
// Lines 0-6 breakfast, 7-13 lunch, 14-20 dinner.
Meal mealOfLine(int lineIndex);
// "Breakfast", "Lunch", "Dinner".
const char* mealName(Meal m);

// A list the program writes never holds more items than this: a full list
// learns nothing and the panel's add is refused, so the file stays as it is.
inline constexpr int kFullMealList = 1000;
// The most items a list is read with: a list written longer elsewhere still
// shows, and Delete can bring it down, without a huge file costing memory.
inline constexpr int kMaxMealItems = 10000;

// The text as a list holds it: as typed, unless the file could not give it
// back (a double quote beside a comma), when its quotes become apostrophes.
std::string listItemText(std::string_view typed);

class MealItemList {
 public:
  explicit MealItemList(Meal m) : meal_(m) {}
  Meal meal() const { return meal_; }

  // Reads the file; a missing file is an empty list, a damaged one gives
  // what can be read, a long one its first kMaxMealItems items (each cut to
  // QuotedLineFile::kLongestItem). Creates nothing, rewrites nothing. False
  // when the file is there but cannot be read (a folder, a fifo, no right to
  // read it): the list is empty and is never written over, so that nothing
  // the file holds is lost.
  bool load();
  bool readable() const { return readable_; }
  // In the file's order (the order a Delete keeps).
  const std::vector<std::string>& items() const { return items_; }
  // In the order the list boxes show: alphabetical without regard to case,
  // equal items in file order.
  std::vector<std::string> shownItems() const;
  int count() const { return static_cast<int>(items_.size()); }

  enum class Outcome { Unchanged, Changed, Refused, Full, WriteFailed };
  // Learns a typed menu line: passed over when shorter than 2 characters,
  // when the list holds it already (trailing blanks and case ignored) or
  // when the list is full; otherwise added and the file rewritten in shown
  // order.
  Outcome learn(std::string_view typed);
  // The panel's add: refused when the list holds it already (case ignored,
  // blanks counted), Full when it holds kFullMealList items or more;
  // otherwise added and the file rewritten in shown order.
  Outcome add(std::string_view typed);
  // The panel's delete: the first item equal to `text` (case ignored,
  // blanks counted) goes unless it is the only one; the file is rewritten
  // in file order in any case. Unchanged when nothing was removed.
  Outcome remove(std::string_view text);

  // The last failed write, for the caller's message.
  const std::string& lastError() const { return lastError_; }

 private:
  Outcome rewrite(std::vector<std::string> items);
  // The items and `item`, rewritten in shown order.
  Outcome rewriteWith(std::string item);

  Meal meal_;
  bool readable_ = true;
  std::vector<std::string> items_;
  std::string lastError_;
};

}  // namespace menu_planner
