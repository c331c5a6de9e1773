#pragma once
// The storage table: 60 rows of items and category headings by 8 columns of
// texts, its nine category views and what each view shows and enables.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

inline constexpr int kRows = 60;
inline constexpr int kColumns = 8;

// Columns.
enum Column : int {
  Item = 0, Family = 1, PerPerson = 2, TotalNeeded = 3, OnHand = 4,
  ActionDate = 5, AmountAdded = 6, AmountUsed = 7,
};

inline constexpr std::array<int, 6> StorageTitleRows{1, 12, 25, 33, 39, 46};
inline constexpr std::string_view NotApplicableMark = "*";
bool isTitleRow(int row);

// Rows 1-60 by columns 0-7; every cell a single-byte text, empty = no value.
class StorageTable {
 public:
  const std::string& cell(int row, int col) const { return cells_[index(row, col)]; }
  void set(int row, int col, std::string text) { cells_[index(row, col)] = std::move(text); }
  void clear();

 private:
  static size_t index(int row, int col) { return static_cast<size_t>((row - 1) * kColumns + col); }
  std::array<std::string, kRows * kColumns> cells_;
};

struct StorageCategory {
  int index;
  std::string_view caption;
  int first, last;
  int titleRow;  // 0: none
};
inline constexpr std::array<StorageCategory, 9> StorageCategories{{
    {0, "&All", 1, 60, 0},
    {1, "&Food", 1, 10, 1},
    {2, "&Water", 11, 11, 0},
    {3, "&Equip.", 12, 24, 12},
    {4, "&Bedding", 25, 32, 25},
    {5, "&Clothing", 33, 38, 33},
    {6, "Fuel/&L.", 39, 45, 39},
    {7, "Pe&rs.", 46, 54, 46},
    {8, "&Misc.", 55, 60, 0},
}};

// The shown view: its category and table rows. Grid row g shows table row
// g + first - 1.
struct StorageView {
  int category = 0, first = 0, last = 0;

  // An index outside 0-8 changes nothing.
  void SetCategoryRows(int index);
  bool isAll() const { return category == 0; }
  int rowCount() const { return last >= first && first > 0 ? last - first + 1 : 0; }
  int tableRow(int gridRow) const { return gridRow + first - 1; }
  int gridRow(int tableRow) const { return tableRow - first + 1; }
  bool shows(int tableRow) const { return tableRow >= first && tableRow <= last && first > 0; }
};

// The data rows the view shows, table texts unchanged, in grid order.
std::vector<std::array<std::string, kColumns>> ShowStorageRows(const StorageTable& table,
                                                               const StorageView& view);

// Row 0 of the grid: the header lines joined by CR alone; the date column
// names its order ("OTHER" day first).
std::string columnHeader(int col, std::string_view dateOrder);
// Each column's share of the grid's width (they add up to 0.97).
inline constexpr std::array<double, kColumns> kColumnShares{0.21, 0.09, 0.11, 0.11,
                                                            0.11, 0.12, 0.11, 0.11};
enum class CellAlign { LeftCenter, Center };
inline CellAlign dataAlignment(int col) { return col == 0 ? CellAlign::LeftCenter : CellAlign::Center; }

// The category switch. A switch to a category with unsaved changes asks
// this (Yes/No/Cancel, question icon, Yes the default); "&All" never asks.
inline constexpr std::string_view kSwitchQuestion =
    "These button are for review only!\rSave changes made to Food Storage data before this action?";
inline constexpr std::string_view kStorageTitle = "Food Storage";
bool SwitchAsksToSave(int index, int dataChanged);
enum class SwitchAction {
  Stop,          // Cancel: view and DataChanged stay
  SaveFirst,     // Yes: save, then switch
  ReloadFirst,   // No: read the files back, dropping the changes, then switch
  Switch,        // not asked
};
// `answer` is the message box's answer when asked, ignored otherwise.
SwitchAction SwitchDecision(int index, int dataChanged, int answer);

// What a view enables. In a category view the commands that change the
// table are off; the Input Box keeps its state there.
struct ViewEnableSet {
  bool save;      // Command6, mOS
  bool changers;  // Text2, mOClr, mOAA, mOID, mOPrt, Command1, Command4, Command5
  bool enableInputBox;  // Text1 enabled; false: left as it is
  std::array<bool, 9> categoryButtons;  // the shown view's own button is off
};
ViewEnableSet EnableSetFor(int index);

}  // namespace storage
