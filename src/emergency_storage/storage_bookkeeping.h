#pragma once
// The storage window's state apart from its controls, and the amount
// bookkeeping: entries written into the table, totals needed for the family
// size, amounts on hand after additions and uses. Each operation writes the
// table and reports the cells it wrote, in the forms the grid and the table
// keep, and the cell it leaves current.
#include <string>
#include <string_view>
#include <vector>

#include "emergency_storage/storage_table.h"

namespace storage {

struct StorageModel {
  StorageTable table;
  StorageView view;
  int DataChanged = 0;   // 1 while the table or the family size is unsaved
  int InputColumn = 0;   // column of the pending entry
  int InputRow = 0;      // grid row of the pending entry
  int EntryBusy = 0;     // 99 while the window loads

  // Empties the table, the view, the flags and the entry fields, and the
  // shared module's scratch number and answer.
  void ResetStorageState();
};

struct CellWrite {
  int row;  // table row
  int col;
  std::string grid;   // what the grid shows
  std::string table;  // what the table keeps
};

struct Outcome {
  std::vector<CellWrite> writes;
  int currentRow = 0, currentCol = 0;  // table row and column left current
  bool tooLarge = false;  // a number beyond single precision was refused
};

inline constexpr std::string_view kEntryTitle = "Food Storage Entry";
inline constexpr std::string_view kTooLargeMessage = "The amount is too large.";

// Every item row with an amount per person above 0 gets the family size in
// column 1 and the total needed in column 3. Nothing while a category view
// is shown (the "&All" button enabled). A row whose numbers leave single
// precision is left as it was and reported.
Outcome RecomputeTotalsNeeded(StorageModel& m, std::string_view familyText, bool allButtonEnabled);
// Columns 1-3 of the row emptied.
Outcome ClearRowAmounts(StorageModel& m, int row);
// The added amount of column 6 put on hand (column 4), column 7 emptied.
Outcome ApplyAmountAdded(StorageModel& m, int row);
// The used amount of column 7 taken off hand, column 6 emptied.
Outcome ApplyAmountUsed(StorageModel& m, int row);

struct CommitOutcome : Outcome {
  enum class Focus { InputBox, Grid, SaveOrAll } focus = Focus::SaveOrAll;
  std::string inputBoxText;  // the Input Box after the commit
};
// The Input Box's text written into cell (row, col) of the All view and the
// bookkeeping of that column run.
CommitOutcome CommitInputBox(StorageModel& m, std::string_view text, int row, int col,
                             std::string_view familyText, bool allButtonEnabled);

// "&Clear Last Action Columns" after Yes: columns 5-7 of every row whose
// column 5 is not "*" emptied; DataChanged set when a row was.
inline constexpr std::string_view kClearQuestion =
    "Delete All Last Action Data,\r(Last 3 Columns of Data)?";
inline constexpr std::string_view kClearTitle = "Delete Data";
inline constexpr std::string_view kClearStatus = "Clear Last Action Columns";
Outcome ClearLastActionColumns(StorageModel& m);

// "*" in columns 1-7 of the six title rows.
Outcome MarkTitleRows(StorageModel& m);

}  // namespace storage
