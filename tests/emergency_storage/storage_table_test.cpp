/*
 * Checks the storage table's view arithmetic and decisions without opening a window. A StorageView
 * takes its first and last table rows from a category index, and ShowStorageRows uses the view to
 * pick rows out of a StorageTable. The remaining tests cover what a switch between views does with
 * unsaved changes, which controls each view enables, and the column headers, widths and
 * alignments.
 */
#include <gtest/gtest.h>

#include "emergency_storage/storage_table.h"

using namespace storage;

TEST(StorageViews, RowsOfEachCategory) {
  // Index 0 spans the whole table, while 1 to 8 split it without gap or overlap: 10 + 1 + 13 + 8 +
  // 6 + 7 + 9 + 6 = 60 rows.
  const struct { int index; int first, last, count; } cases[] = {
      {0, 1, 60, 60}, {1, 1, 10, 10}, {2, 11, 11, 1}, {3, 12, 24, 13}, {4, 25, 32, 8},
      {5, 33, 38, 6}, {6, 39, 45, 7}, {7, 46, 54, 9}, {8, 55, 60, 6},
  };
  StorageTable table;
  for (int r = 1; r <= kRows; ++r) table.set(r, 0, "row " + std::to_string(r));
  for (const auto& c : cases) {
    StorageView v;
    v.category = c.index;
    v.SetCategoryRows(c.index);
    EXPECT_EQ(v.first, c.first) << c.index;
    EXPECT_EQ(v.last, c.last) << c.index;
    const auto rows = ShowStorageRows(table, v);
    ASSERT_EQ(static_cast<int>(rows.size()), c.count) << c.index;
    EXPECT_EQ(rows.front()[0], "row " + std::to_string(c.first));
    // Grid rows count from 1 below the header, so the last one maps to first + count - 1; for
    // category 3 that is 12 + 13 - 1 = 24.
    EXPECT_EQ(v.tableRow(static_cast<int>(rows.size())), c.last);
  }
  StorageView v;
  v.SetCategoryRows(8);
  v.category = 8;
  v.SetCategoryRows(9);  // outside 0-8: unchanged
  EXPECT_EQ(v.first, 55);
  EXPECT_FALSE(v.isAll());
  EXPECT_EQ(v.tableRow(1), 55);
  // The reverse mapping: 60 - 55 + 1 = 6.
  EXPECT_EQ(v.gridRow(60), 6);
  EXPECT_TRUE(v.shows(55));
  EXPECT_FALSE(v.shows(54));
}

TEST(StorageViews, ShownRowsKeepTheTableTexts) {
  StorageTable table;
  table.set(11, 1, " 4");
  StorageView v;
  v.category = 2;
  v.SetCategoryRows(2);
  EXPECT_EQ(ShowStorageRows(table, v).at(0)[1], " 4");
}

TEST(StorageViews, SwitchDecision) {
  using A = SwitchAction;
  // The answer counts only when the question is asked, which takes both a change and a category
  // other than 0.
  const struct { int index, changed, answer; bool asks; A action; } cases[] = {
      {1, 0, 0, false, A::Switch},     {1, 1, 2, true, A::Stop},
      {1, 1, 6, true, A::SaveFirst},   {1, 1, 7, true, A::ReloadFirst},
      {0, 1, 0, false, A::Switch},     {0, 0, 0, false, A::Switch},
      {8, 1, 2, true, A::Stop},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SwitchAsksToSave(c.index, c.changed), c.asks) << c.index << c.changed;
    EXPECT_EQ(SwitchDecision(c.index, c.changed, c.answer), c.action) << c.index << c.changed << c.answer;
  }
}

TEST(StorageViews, EnableSets) {
  const ViewEnableSet all = EnableSetFor(0);
  EXPECT_TRUE(all.save && all.changers && all.enableInputBox);
  EXPECT_FALSE(all.categoryButtons[0]);
  for (int i = 1; i < 9; ++i) EXPECT_TRUE(all.categoryButtons[static_cast<size_t>(i)]);
  const ViewEnableSet water = EnableSetFor(2);
  EXPECT_FALSE(water.save || water.changers || water.enableInputBox);
  EXPECT_TRUE(water.categoryButtons[0]);
  EXPECT_FALSE(water.categoryButtons[2]);
}

TEST(StorageViews, HeadersAndShares) {
  EXPECT_EQ(columnHeader(0, "USA"), " \rStorage\rItem");
  EXPECT_EQ(columnHeader(5, "USA"), "Last\rAction\rDate\r(mm/dd/yy)");
  EXPECT_EQ(columnHeader(5, "OTHER"), "Last\rAction\rDate\r(dd/mm/yy)");
  double sum = 0;
  for (double s : kColumnShares) sum += s;
  // The shares are binary fractions, so their sum is compared within a tolerance.
  EXPECT_NEAR(sum, 0.97, 1e-9);
  EXPECT_EQ(dataAlignment(0), CellAlign::LeftCenter);
  EXPECT_EQ(dataAlignment(3), CellAlign::Center);
}
