#pragma once
// The shopping list file of one trip date: every grid row below the header
// as two quoted items, the item cell then the amount cell. Opening turns
// the pairs back into entries in the file's order.
#include <string>
#include <string_view>
#include <vector>

namespace shopping_list {

inline constexpr int kMaxListFileItems = 20000;  // more is no list this program wrote
inline constexpr size_t kMaxFieldLength = 30;    // items and amounts read back are cut to this

// A grid cell as a list file item. A double quote would end its item early
// and shift every pair after it, so it is written as a single quote.
std::string listFileItem(std::string_view cell);

// The file's items for grid rows 1 to the last (a platform::Grid or
// GridModel), as they show: each row's item cell, then its amount cell.
template <class G>
std::vector<std::string> listFileItems(const G& grid) {
  std::vector<std::string> items;
  items.reserve(static_cast<size_t>(grid.rows()) * 2);
  for (int r = 1; r < grid.rows(); ++r) {
    items.push_back(listFileItem(grid.textMatrix(r, 0)));
    items.push_back(listFileItem(grid.textMatrix(r, 1)));
  }
  return items;
}

// List1 entries from a file's items, two at a time: the item without its
// leading blanks and cut to 30, the amount cut to 30 ("" when the file
// ends before it). A pair without an item is dropped.
std::vector<std::string> entriesFromItems(const std::vector<std::string>& items);

struct ListFileRead {
  enum Status { Ok, Unreadable, TooLarge } status = Unreadable;
  std::vector<std::string> entries;
};
// Reads the file first, at most what the most items of a list take (a file
// going on past that is TooLarge); nothing is created.
ListFileRead readListFile(const std::string& path);

// A list file name: it begins with a number above 0 and ends in ".lst" in
// any case (trailing blanks ignored).
bool isValidListFileName(std::string_view name);

// The trip date a file name stands for, as text: month, day and year from
// "09Dec26.Lst" give "Dec/09/26".
std::string dateTextFromFileName(std::string_view name);

}  // namespace shopping_list
