#pragma once
// The shopping list as two lists: List1 in the order entered (the master
// copy) and List2 alphabetical, each alphabetical entry carrying its List1
// position. The grid shows one of them; each grid row keeps the List1
// position of the entry it shows as its row key, so edits reach the right
// entry in either order and after a header sort.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shopping_list {

inline constexpr size_t kItemWidth = 30;   // an item with an amount is padded to this
inline constexpr size_t kShownItem = 26;   // what the grid and printouts show of an item
inline constexpr size_t kSortedWidth = 60; // an alphabetical entry before its position
inline constexpr int kMinGridRows = 16;    // the header and 15 data rows
inline constexpr int kClearedGridRows = 15;

inline constexpr const char* kItemHeader = "Grocery Item";
inline constexpr const char* kAmountHeader = "Amount to Purchase";
inline constexpr const char* kCountHeader = "Grocery Items = ";

// A List1 entry: the item alone, or the item (cut to 30) padded to 30
// followed by the amount. The item is left-trimmed.
std::string makeEntry(std::string_view item, std::string_view amount);
// The item as shown: its first 26 characters, trimmed.
std::string entryItem(std::string_view entry);
// The amount: the characters from 31 on, trimmed ("" for a bare entry).
std::string entryAmount(std::string_view entry);
// A List2 entry: the entry padded to 60, then its position in digits.
std::string sortedEntry(std::string_view entry, size_t position);
// The position a List2 entry carries: every digit from character 61 on,
// so lists past 1000 entries work. Nothing when there is none.
std::optional<size_t> sortedPosition(std::string_view sorted);

enum class DisplayOrder : int16_t { AsEntered = 0, Alphabetical = 1 };

class ShoppingList {
 public:
  std::vector<std::string> List1;
  std::vector<std::string> List2;

  size_t size() const { return List1.size(); }
  bool empty() const { return List1.empty(); }
  void clear();
  void append(std::string entry) { List1.push_back(std::move(entry)); }

  // Rebuilds List2 from List1: whole entries compared without regard to
  // case, so a bare entry comes before the same item with an amount.
  void BuildAlphabeticalList();

  // The entries in display order, each with its List1 position.
  struct Shown {
    std::string_view entry;
    size_t position;
  };
  std::vector<Shown> inOrder(DisplayOrder order) const;

  // Replaces the entry at List1 position `key`; appends when there is no
  // key (an empty row) or the key is past the end.
  void store(std::optional<int32_t> key, std::string entry);
  // Removes the entry at List1 position `key`; false when there is none.
  bool remove(std::optional<int32_t> key);
};

// The grid's rows after a refill for n entries.
inline int gridRowsFor(size_t n) { return n > 15 ? static_cast<int>(n) + 1 : kMinGridRows; }

// Shows the list on a grid (a platform::Grid or GridModel): the rows for
// the entry count, the count header, "  " + item and the amount in each
// row, each row keyed by its entry's List1 position, the rows after the
// last entry empty and keyless. Leaves the current cell at row n, column 1
// (row 0, column 0 for an empty list).
template <class G>
void FillItemGrid(const ShoppingList& list, DisplayOrder order, G& grid) {
  const size_t n = list.size();
  const int rows = gridRowsFor(n);
  grid.setRows(rows);
  grid.setTextMatrix(0, 0, kCountHeader + std::to_string(n));
  const auto shown = list.inOrder(order);
  for (int r = 1; r < rows; ++r) {
    const size_t i = static_cast<size_t>(r - 1);
    if (i < shown.size()) {
      grid.setTextMatrix(r, 0, "  " + entryItem(shown[i].entry));
      grid.setTextMatrix(r, 1, entryAmount(shown[i].entry));
      grid.setRowKey(r, static_cast<int32_t>(shown[i].position));
    } else {
      grid.setTextMatrix(r, 0, "");
      grid.setTextMatrix(r, 1, "");
      grid.setRowKey(r, std::nullopt);
    }
  }
  if (n == 0) {
    grid.setRow(0);
    grid.setCol(0);
  } else {
    grid.setRow(static_cast<int>(n));
    grid.setCol(1);
  }
}

}  // namespace shopping_list
