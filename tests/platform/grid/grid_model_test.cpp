/*
 * Checks the grid's data without any window: its size, current cell, selection, sorting, and the
 * colours, heights and keys kept for its rows. Most tests start from a model with a header in row
 * 0 and texts in column 0, change it, and read the column back. Column 1 holds each row's starting
 * position, so a test can tell where a row came from even when texts are equal. What runs through
 * the tests is that whatever belongs to a row moves with it, that rows added later start blank,
 * and that indexes outside the grid are refused without harm to the rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/grid/grid_model.h"

using platform::GridModel;
namespace align = platform::align;
namespace sortorder = platform::sortorder;

namespace {

// The size is set before the texts because writes outside the grid are refused. cols must be at
// least 2 for the positions in column 1 to be kept.
GridModel withColumn(const std::vector<std::string>& data, int cols = 2) {
  GridModel m;
  m.setCols(cols);
  m.setRows(static_cast<int>(data.size()) + 1);
  m.setTextMatrix(0, 0, "Header");
  for (size_t i = 0; i < data.size(); ++i) {
    m.setTextMatrix(static_cast<int>(i) + 1, 0, data[i]);
    m.setTextMatrix(static_cast<int>(i) + 1, 1, std::to_string(i));  // original position
  }
  return m;
}

std::vector<std::string> column(const GridModel& m, int col) {
  std::vector<std::string> out;
  // Starts at 1 to leave the header out; a model with only a header gives an empty list.
  for (int r = 1; r < m.rows(); ++r) out.push_back(m.textMatrix(r, col));
  return out;
}

}  // namespace

TEST(GridModel, RowCountDropsFromTheEndAndAddsEmptyRows) {
  GridModel m = withColumn({"a", "b", "c"});
  // Colours row 2, which the next line cuts off together with its text; only the header and "a"
  // remain.
  m.setCellBackColor(2, 0, 2, 1, 255);
  m.setRows(2);
  EXPECT_EQ(column(m, 0), (std::vector<std::string>{"a"}));
  m.setRows(4);
  EXPECT_EQ(column(m, 0), (std::vector<std::string>{"a", "", ""}));

  // Cutting to the header and growing back leaves empty, uncoloured rows.
  m.setCellBackColor(1, 0, 3, 1, 255);
  m.setRows(1);
  m.setRows(4);
  EXPECT_EQ(m.textMatrix(0, 0), "Header");
  for (int r = 1; r < 4; ++r) {
    EXPECT_EQ(m.textMatrix(r, 0), "");
    EXPECT_FALSE(m.cellBackColor(r, 1).has_value());
  }
}

TEST(GridModel, TheCurrentCellStaysInsideTheGrid) {
  GridModel m = withColumn({"a", "b", "c", "d"});
  ASSERT_TRUE(m.setRow(4));
  ASSERT_TRUE(m.setCol(1));
  // Rows 0 to 2 remain, so the current row 4 is pulled back to the last one, 2, and the end of the
  // selection with it.
  m.setRows(3);
  EXPECT_EQ(m.row(), 2);
  EXPECT_EQ(m.rowSel(), 2);
  m.setCols(1);
  EXPECT_EQ(m.col(), 0);
  EXPECT_EQ(m.text(), "b");
  m.setRows(0);
  // With no rows there is no current cell: its row is -1, its text reads empty and writing to it
  // is refused.
  EXPECT_EQ(m.row(), -1);
  EXPECT_EQ(m.text(), "");
  EXPECT_FALSE(m.setText("x"));
  m.setRows(3);
  EXPECT_EQ(m.row(), 1);  // the first data row again
}

TEST(GridModel, CellsOutsideTheGridReadEmptyAndRefuseWrites) {
  GridModel m = withColumn({"a"});
  // The grid is 2 by 2, so the cases step just past each of its four sides and then far beyond.
  struct Case { int row, col; } cases[] = {{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {1000000, 1000000}};
  for (auto c : cases) {
    EXPECT_EQ(m.textMatrix(c.row, c.col), "") << c.row << "," << c.col;
    EXPECT_FALSE(m.setTextMatrix(c.row, c.col, "x"));
    // The second corner 0, 0 lies inside the grid, yet the whole range is refused because its
    // first corner doesn't.
    EXPECT_FALSE(m.setCellBackColor(c.row, c.col, 0, 0, 255));
  }
  for (int bad : {-1, 2, 99}) {
    EXPECT_FALSE(m.setRow(bad));
    EXPECT_FALSE(m.setRowSel(bad));
    EXPECT_FALSE(m.setCol(bad));
    EXPECT_FALSE(m.setColSel(bad));
  }
  // The refused calls left the current cell where the model first put it, on the first data row.
  EXPECT_EQ(m.row(), 1);
  EXPECT_EQ(m.col(), 0);
}

TEST(GridModel, RemovingARowMovesTheRowsBelowUp) {
  GridModel m = withColumn({"a", "b", "c"});
  m.setCellBackColor(3, 0, 3, 0, 255);
  EXPECT_TRUE(m.removeItem(2));
  EXPECT_EQ(column(m, 0), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(m.cellBackColor(2, 0), 255);  // the colour moved up with its row
  EXPECT_FALSE(m.removeItem(0));          // the header row stays
  // Only rows 0 to 2 are left after the first removal, so 3 is now one past the end.
  EXPECT_FALSE(m.removeItem(3));
  EXPECT_EQ(m.textMatrix(0, 0), "Header");
  ASSERT_TRUE(m.setRow(2));
  EXPECT_TRUE(m.removeItem(2));
  EXPECT_EQ(m.row(), 1);  // the current row was the last one
}

TEST(GridModel, SettingTheCurrentCellCollapsesTheSelection) {
  GridModel m = withColumn({"a", "b", "c"}, 3);
  m.setRow(1);
  m.setCol(0);
  // The selection is the rectangle from the current cell to rowSel and colSel. Here it is row 1,
  // columns 0 to 2; setRowSel(3) then stretches it to rows 1 to 3.
  m.setColSel(2);  // the whole row
  EXPECT_TRUE(m.isSelected(1, 2));
  EXPECT_FALSE(m.isSelected(2, 0));
  m.setRowSel(3);
  EXPECT_TRUE(m.isSelected(3, 1));
  // Moves the row and its selection end to 2 but leaves colSel at 2, so the selection is still
  // several columns wide until setCol() collapses that too.
  m.setRow(2);
  EXPECT_EQ(m.rowSel(), 2);
  EXPECT_EQ(m.colSel(), 2);  // only the row collapses
  m.setCol(1);
  EXPECT_EQ(m.colSel(), 1);
  EXPECT_TRUE(m.isSelected(2, 1));
  EXPECT_FALSE(m.isSelected(2, 0));
}

TEST(GridModel, AbsurdValuesAreRefusedOrHeldToLimits) {
  GridModel m;
  // Sizes are held to their limits, negative ones to 0 and huge ones to the maximum, while the bad
  // alignments, highlight modes and sorts further down are refused and change nothing.
  m.setRows(-5);
  EXPECT_EQ(m.rows(), 0);
  m.setCols(-1);
  EXPECT_EQ(m.cols(), 0);
  m.setCols(1'000'000);
  EXPECT_EQ(m.cols(), GridModel::kMaxCols);
  m.setCols(2);
  m.setRows(2'000'000'000);
  EXPECT_EQ(m.rows(), GridModel::kMaxRows);
  m.setRows(3);
  EXPECT_FALSE(m.setColAlignment(0, 10));
  EXPECT_FALSE(m.setColAlignment(0, -1));
  EXPECT_FALSE(m.setFixedAlignment(5, align::CenterCenter));
  EXPECT_EQ(m.colAlignment(0), align::General);
  EXPECT_FALSE(m.setHighLight(3));
  EXPECT_EQ(m.highLight(), platform::highlight::Never);
  EXPECT_FALSE(m.sort(0, 7));
  // With two columns, 0 and 1, column 2 is the first one outside.
  EXPECT_FALSE(m.sort(2, sortorder::Ascending));
}

TEST(GridModel, ColumnWidthsAreTwipsWithADefault) {
  GridModel m;
  // A new model already has two columns: 0 and 1 have a width, while 2 is refused and reads as 0.
  EXPECT_EQ(m.colWidth(0), GridModel::kDefaultColWidth);
  EXPECT_TRUE(m.setColWidth(1, 2430));
  EXPECT_EQ(m.colWidth(1), 2430);
  // -1 isn't stored as a width; it gives the column its default back.
  m.setColWidth(1, -1);
  EXPECT_EQ(m.colWidth(1), GridModel::kDefaultColWidth);
  EXPECT_FALSE(m.setColWidth(2, 100));
  EXPECT_EQ(m.colWidth(2), 0);
}

TEST(GridModel, SortingIsStableAndIgnoresCase) {
  struct Case {
    const char* name;
    std::vector<std::string> cells;
    int order;
    std::vector<std::string> sorted;
    std::vector<std::string> origin;  // column 1: where each row came from
  } cases[] = {
      {"case-blind, equal texts keep their order",
       {"  banana", "  Apple", "  apple", "  APPLE", "  Cherry"}, sortorder::Ascending,
       {"  Apple", "  apple", "  APPLE", "  banana", "  Cherry"}, {"1", "2", "3", "0", "4"}},
      {"descending keeps equal texts in their order too",
       {"b", "A", "a", "c"}, sortorder::Descending,
       {"c", "b", "A", "a"}, {"3", "0", "1", "2"}},
      {"blank cells first, numbers by value, then text",
       {"10", "", "9", "2 lbs", " ", "1.5", "-3"}, sortorder::Ascending,
       {"", " ", "-3", "1.5", "9", "10", "2 lbs"}, {"1", "4", "6", "5", "2", "0", "3"}},
      {"blank cells last when descending",
       {"", "x", "", "3"}, sortorder::Descending,
       {"x", "3", "", ""}, {"1", "3", "0", "2"}},
      {"accented capitals sort with their small letters",
       {"\xE9t\xE9", "\xC9T\xC9", "ete"}, sortorder::Ascending,
       {"ete", "\xE9t\xE9", "\xC9T\xC9"}, {"2", "0", "1"}},
  };
  // The origin column shows what the texts alone can't: in the descending case "A" (1) still comes
  // before "a" (2), so descending is not the ascending result reversed. In the mixed case 9 comes
  // before 10 by value, where a comparison as text would put "10" first, and "2 lbs" counts as
  // text.
  for (const auto& c : cases) {
    GridModel m = withColumn(c.cells);
    ASSERT_TRUE(m.sort(0, c.order)) << c.name;
    EXPECT_EQ(column(m, 0), c.sorted) << c.name;
    EXPECT_EQ(column(m, 1), c.origin) << c.name;
    EXPECT_EQ(m.textMatrix(0, 0), "Header") << c.name;
    EXPECT_EQ(m.sortColumn(), 0);
    EXPECT_EQ(m.sortOrder(), c.order);
  }
}

TEST(GridModel, SortingMovesRowsWholeAndLeavesTheCursor) {
  GridModel m = withColumn({"b", "a"});
  m.setCellBackColor(1, 0, 1, 1, 255);  // row "b" marked
  // The current cell stands on "a" in row 2. The sort swaps the two rows, so the colour goes to
  // row 2 with "b" while the current row number doesn't change.
  m.setRow(2);
  m.setCol(1);
  ASSERT_TRUE(m.sort(0, sortorder::Ascending));
  EXPECT_EQ(m.cellBackColor(2, 1), 255);
  EXPECT_FALSE(m.cellBackColor(1, 0).has_value());
  EXPECT_EQ(m.row(), 2);  // the row number stays; it now shows "b"
  EXPECT_EQ(m.textMatrix(m.row(), 0), "b");
}

TEST(GridModel, NumberTexts) {
  // Spaces around the number, a sign and a missing leading digit are accepted; exponents,
  // fractions, a second point and a sign or point without digits are not.
  struct Case { const char* text; bool number; double value; } cases[] = {
      {"12", true, 12}, {" 1 ", true, 1}, {"-3.5", true, -3.5}, {"+.5", true, 0.5},
      {".", false, 0},  {"1.2.3", false, 0}, {"1 1/2", false, 0}, {"", false, 0},
      {"1e5", false, 0}, {"-", false, 0}};
  for (const auto& c : cases) {
    double v = 0;
    EXPECT_EQ(GridModel::isNumberText(c.text, &v), c.number) << c.text;
    // The value is compared only for texts that are numbers; for the others the test asks nothing
    // of it.
    if (c.number) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
  }
}

TEST(GridModel, RowHeightsBelongToTheirRows) {
  GridModel m = withColumn({"b", "a", "c"});
  EXPECT_EQ(m.rowHeight(0), -1);  // the default until given
  EXPECT_FALSE(m.hasRowHeights());
  EXPECT_TRUE(m.setRowHeight(1, 600));
  // 0 is a height of its own and is kept, unlike a negative one, which stands for the default.
  EXPECT_TRUE(m.setRowHeight(3, 0));
  EXPECT_TRUE(m.hasRowHeights());
  EXPECT_FALSE(m.setRowHeight(4, 100));
  EXPECT_FALSE(m.setRowHeight(-1, 100));
  EXPECT_EQ(m.rowHeight(4), -1);

  // Rows move whole: "b" keeps its height wherever it goes.
  ASSERT_TRUE(m.sort(0, sortorder::Ascending));
  EXPECT_EQ(column(m, 0), (std::vector<std::string>{"a", "b", "c"}));
  // "b" went from row 1 to row 2 with its 600, and "c" stayed in row 3 with its 0. Removing "a"
  // then brings "b" back to row 1.
  EXPECT_EQ(m.rowHeight(2), 600);
  EXPECT_EQ(m.rowHeight(3), 0);
  EXPECT_TRUE(m.removeItem(1));
  EXPECT_EQ(m.rowHeight(1), 600);

  // A negative height gives the default back; new rows start with it.
  EXPECT_TRUE(m.setRowHeight(1, -5));
  EXPECT_EQ(m.rowHeight(1), -1);
  m.setRows(6);
  EXPECT_EQ(m.rowHeight(5), -1);
}

TEST(GridModel, RowKeysMoveWithTheirRows) {
  GridModel m = withColumn({"c", "a", "b"});
  // Gives "c" 10, "a" 20 and "b" 30, so after the sort the keys read 20, 30, 10 from the top.
  for (int r = 1; r <= 3; ++r) m.setRowKey(r, r * 10);
  ASSERT_TRUE(m.sort(0, sortorder::Ascending));
  EXPECT_EQ(m.rowKey(1), 20);  // "a"
  EXPECT_EQ(m.rowKey(3), 10);  // "c"
  ASSERT_TRUE(m.removeItem(1));
  EXPECT_EQ(m.rowKey(1), 30);  // "b" moved up with its key
  // Two data rows were left, so rows 3 and 4 are new. Row 3 held "c" and its key before the
  // removal, and nothing of that may show up again.
  m.setRows(5);
  EXPECT_FALSE(m.rowKey(3).has_value());  // a new row has none
  EXPECT_FALSE(m.rowKey(4).has_value());
  EXPECT_FALSE(m.rowKey(9).has_value());  // outside the grid
  EXPECT_FALSE(m.setRowKey(9, 1));
}
