/*
 * Pins down how committing the input box rewrites one row of the storage table, and how the bulk
 * operations recompute, clear or reset it. Each case starts from a fresh StorageModel, seeds cells
 * straight into its table, makes the call, then checks two results apart: the text kept in the
 * model and the writes returned for the grid. They are checked apart because one cell can hold "
 * 4" in the table and show "4" in the grid.
 */
#include <gtest/gtest.h>

#include <optional>

#include "emergency_storage/storage_bookkeeping.h"
#include "shared/hinfo1.h"

using namespace storage;
using Focus = CommitOutcome::Focus;

namespace {

constexpr int kRow = 2;

// A null grid leaves the grid write unchecked for that cell; an empty string demands a write that
// blanks it. In the before lists grid is ignored.
struct Cell {
  int col;
  const char* table;
  const char* grid = nullptr;  // when the commit writes it
};

struct Case {
  const char* name;
  const char* family;
  std::vector<Cell> before;  // row kRow
  int col;
  const char* typed;
  std::vector<Cell> after;
  Focus focus = Focus::SaveOrAll;
  bool tooLarge = false;
};

// The last write wins, as it would on a grid that applies them in order. No write at all gives
// nullopt, which differs from a write of "".
std::optional<std::string> gridWrite(const Outcome& o, int row, int col) {
  std::optional<std::string> last;
  for (const auto& w : o.writes)
    if (w.row == row && w.col == col) last = w.grid;
  return last;
}

}  // namespace

// Each case commits one typed text into row 2 of the All view.
TEST(StorageBookkeeping, CommitTable) {
  // Columns are 1 family, 2 per person, 3 total, 4 on hand, 6 added, 7 used. With family 4, "2
  // lbs" gives 4 x 2 = " 8 lbs". Adding "5" to an empty column 4 borrows the unit of the total "
  // 24 gals" and gives "5 gals"; using "0.5" of "1 gals" leaves ".5 gals", and using 7 of 5
  // empties the cell. "1E38" fits single precision, but four times that does not, so it is the
  // product that is refused.
  const Case cases[] = {
      {"total with unit", "4", {}, 2, "2 lbs", {{1, " 4", "4"}, {2, "2 lbs"}, {3, " 8 lbs", "8 lbs"}}},
      {"fraction of a person", "3", {}, 2, "0.5 gals", {{3, " 1.5 gals", "1.5 gals"}}},
      {"short form below 1", "2", {}, 2, ".25 gals", {{1, " 2", "2"}, {3, " .5 gals", "0.5 gals"}}},
      {"leading fraction", "4", {}, 2, "2 1/2 lbs", {{3, " 10 lbs", "10 lbs"}}},
      {"no unit, no trailing blank", "2", {}, 2, "5", {{3, " 10", "10"}}},
      {"empty family", "", {}, 2, "2 lbs", {{1, " 0", "0"}, {3, " 0 lbs", "0 lbs"}}},
      {"zero clears the row", "4", {{1, " 4"}, {2, "2 lbs"}, {3, " 8 lbs"}, {4, "3 lbs"}}, 2, "0",
       {{1, "", ""}, {2, "", ""}, {3, "", ""}, {4, "3 lbs"}}, Focus::InputBox},
      {"empty clears the row", "4", {{2, "2 lbs"}, {3, " 8 lbs"}}, 2, "", {{2, ""}, {3, ""}}, Focus::InputBox},
      {"no number clears the row", "4", {{2, "2 lbs"}}, 2, "some", {{2, ""}}, Focus::InputBox},
      {"add to empty", "4", {{3, " 24 gals"}, {7, "3"}}, 6, "5", {{4, "5 gals", "5 gals"}, {6, "5"}, {7, "", ""}}},
      {"add a half", "4", {{3, " 24 gals"}, {4, "5 gals"}}, 6, "0.5", {{4, "5.5 gals"}}},
      {"add a typed fraction", "4", {{3, " 24 gals"}, {4, "5 gals"}}, 6, "1/2", {{4, "5.5 gals"}}},
      {"add without total", "4", {}, 6, "5", {{4, "5"}}},
      {"padded total after a switch", "4", {{3, " 8 lbs"}, {4, "1 lbs"}}, 6, "2", {{4, "3 lbs"}}},
      {"leading blanks dropped", "4", {}, 6, "  5", {{6, "5", "5"}, {4, "5"}}},
      {"use part", "4", {{3, " 24 gals"}, {4, "1 gals"}, {6, "9"}}, 7, "0.5", {{4, ".5 gals"}, {6, "", ""}}},
      {"use more than on hand", "4", {{3, " 24 gals"}, {4, "5 gals"}, {6, "5"}}, 7, "7",
       {{4, "", ""}, {6, "", ""}, {7, "7"}}},
      {"empty addition", "4", {{4, "5 gals"}, {6, "2"}}, 6, "", {{6, ""}, {4, "5 gals"}}},
      {"negative refused", "4", {{4, "5 gals"}}, 6, "-5", {{6, ""}, {4, "5 gals"}}, Focus::Grid},
      {"huge amount per person", "4", {{2, "2 lbs"}, {3, " 8 lbs"}}, 2, "1E39",
       {{2, "2 lbs"}, {3, " 8 lbs"}}, Focus::Grid, true},
      {"huge product", "4", {}, 2, "1E38", {{2, ""}, {3, ""}}, Focus::Grid, true},
      {"huge family", "1E39", {}, 2, "2", {{1, ""}, {2, ""}}, Focus::Grid, true},
      {"huge sum", "4", {{4, "3E38"}}, 6, "3E38", {{4, "3E38"}, {6, ""}}, Focus::Grid, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StorageModel m;
    for (const auto& b : c.before) m.table.set(kRow, b.col, b.table);
    const CommitOutcome o = CommitInputBox(m, c.typed, kRow, c.col, c.family, false);
    for (const auto& a : c.after) {
      EXPECT_EQ(m.table.cell(kRow, a.col), a.table) << "column " << a.col;
      if (a.grid) {
        // The placeholder makes a missing write fail even where the expected text is "".
        EXPECT_EQ(gridWrite(o, kRow, a.col).value_or("(none)"), a.grid) << "column " << a.col;
      }
    }
    EXPECT_EQ(o.focus, c.focus);
    EXPECT_EQ(o.tooLarge, c.tooLarge);
    // Typed text marks the data changed unless focus goes back to the input box. So "0" empties
    // the row and leaves the flag 0, while the refused "-5" still sets it to 1.
    EXPECT_EQ(m.DataChanged, c.typed[0] && c.focus != Focus::InputBox ? 1 : 0);
  }
}

TEST(StorageBookkeeping, CurrentCellAfterEachColumn) {
  StorageModel m;
  // The calls below share this model and run in order: the amount on hand must exist before column
  // 7 can take from it.
  m.table.set(kRow, 4, "5");
  EXPECT_EQ(CommitInputBox(m, "2", kRow, 6, "1", false).currentCol, 7);
  EXPECT_EQ(CommitInputBox(m, "1", kRow, 7, "1", false).currentCol, 6);
  const CommitOutcome totals = CommitInputBox(m, "2", kRow, 2, "1", false);
  EXPECT_EQ(totals.currentRow, 60);  // the loop's last row
  EXPECT_EQ(CommitInputBox(m, "Rice", kRow, 0, "1", false).currentCol, 0);
  EXPECT_EQ(m.table.cell(kRow, 0), "Rice");
  // Item names keep their leading blanks, unlike the added amounts in column 6.
  EXPECT_EQ(CommitInputBox(m, "  Beans", kRow, 0, "1", false).inputBoxText, "  Beans");
}

TEST(StorageBookkeeping, RecomputeSkipsTitleRowsAndCategoryViews) {
  StorageModel m;
  // Title rows get an amount too, so only the title check can keep them out of the recompute.
  for (int r = 1; r <= kRows; ++r) m.table.set(r, 2, "1 lbs");
  EXPECT_TRUE(RecomputeTotalsNeeded(m, "3", true).writes.empty());
  const Outcome o = RecomputeTotalsNeeded(m, "3", false);
  // Of the 60 rows 6 are titles; each of the other 54 gets a family number and a total.
  EXPECT_EQ(o.writes.size(), 54u * 2);
  for (int r = 1; r <= kRows; ++r)
    EXPECT_EQ(m.table.cell(r, 3), isTitleRow(r) ? "" : " 3 lbs") << r;
  m.table.set(5, 2, "");
  m.table.set(5, 1, "x");
  RecomputeTotalsNeeded(m, "2", false);
  EXPECT_EQ(m.table.cell(5, 1), "x");  // rows without an amount keep theirs
}

TEST(StorageBookkeeping, ClearLastActionColumns) {
  StorageModel m;
  // The marks in the title rows show whether the clear strays into them.
  for (int r : StorageTitleRows)
    for (int c = 1; c < kColumns; ++c) m.table.set(r, c, "*");
  for (int r = 1; r <= kRows; ++r)
    if (!isTitleRow(r)) {
      m.table.set(r, 4, "5 lbs");
      m.table.set(r, 5, "12/25/09");
      m.table.set(r, 6, "1");
      m.table.set(r, 7, "2");
    }
  const Outcome o = ClearLastActionColumns(m);
  // Columns 5, 6 and 7 of 54 rows make 162 writes; the amount on hand in column 4 is not among
  // them.
  EXPECT_EQ(o.writes.size(), 54u * 3);
  EXPECT_EQ(m.DataChanged, 1);
  EXPECT_EQ(m.table.cell(2, 5), "");
  EXPECT_EQ(m.table.cell(2, 4), "5 lbs");
  EXPECT_EQ(m.table.cell(12, 6), "*");
}

TEST(StorageBookkeeping, ResetEmptiesEverything) {
  StorageModel m;
  m.table.set(3, 3, "x");
  m.view = {4, 25, 32};
  m.DataChanged = 1;
  m.InputColumn = 2;
  m.InputRow = 7;
  // These two are static, outside the model, so the reset has to reach beyond its own fields.
  HINFO1::MsgAnswer = 6;
  HINFO1::ScratchNumber = 3;
  m.ResetStorageState();
  EXPECT_EQ(m.table.cell(3, 3), "");
  // The fields set above are all positive, so one left as it was would show in the sum.
  EXPECT_EQ(m.view.category + m.view.first + m.view.last + m.DataChanged + m.InputColumn + m.InputRow, 0);
  EXPECT_EQ(HINFO1::MsgAnswer, 0);
  EXPECT_EQ(HINFO1::ScratchNumber, 0);
}
