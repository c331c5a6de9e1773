// The grid as a screen reader reads it, through Qt's accessibility
// interfaces only.
#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/grid/grid.h"
#include "support/accessibility.h"

using platform::Grid;
using testing_support::AccessibilityEvents;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// A shown window with a line edit above the grid, so the focus has somewhere to come from and to
// go. Grid row 0 is the header and the table interface counts only the data rows below it, so
// table row r is grid row r + 1.
struct ReadGrid {
  QWidget window;
  QLineEdit* other;
  Grid* grid;

  ReadGrid() {
    auto* layout = new QVBoxLayout(&window);
    other = new QLineEdit(&window);
    other->setAccessibleName("Other");
    grid = new Grid(&window);
    grid->setObjectName("Grid1");
    grid->setAccessibleName("Grid1 Search results");
    layout->addWidget(other);
    layout->addWidget(grid);
    window.resize(400, 300);
    fill({{"Item", "Amount"}, {"pear", "2"}, {"Apple", "1"}, {"fig", "Mix well\r\nServe"}});
    window.show();
    // The clicks and rectangles of the tests need a window that is on the screen. ASSERT_TRUE
    // can't stand here, as it returns from the function and a constructor doesn't allow that.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // Takes the column count from the first row, so rows must not be empty and no row may be longer
  // than the first. The size is set before the texts so that each cell exists when it is written.
  void fill(const Rows& rows) {
    grid->setCols(static_cast<int>(rows[0].size()));
    grid->setRows(static_cast<int>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c)
        grid->setTextMatrix(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
  }

  // Asked for afresh at each use and never deleted here: Qt makes the interface on the first
  // query, keeps it and owns it.
  QAccessibleInterface* table() const { return QAccessible::queryAccessibleInterface(grid); }
  QAccessibleTableInterface* tableInterface() const { return table()->tableInterface(); }

  // The header texts, then each row's cell texts, as the table interface gives them.
  Rows read() const {
    QAccessibleTableInterface* t = tableInterface();
    // Starts with one row for the headers, so a grid without rows or columns reads as a single
    // empty row and not as an empty list.
    Rows out(1);
    for (int c = 0; c < t->columnCount(); ++c) out[0].push_back(t->columnDescription(c).toStdString());
    for (int r = 0; r < t->rowCount(); ++r) {
      out.emplace_back();
      for (int c = 0; c < t->columnCount(); ++c)
        out.back().push_back(t->cellAt(r, c)->text(QAccessible::Name).toStdString());
    }
    return out;
  }

  // Counts in table rows, unlike at() below: cell(1, 0) is "Apple" while at(1, 0) is the middle of
  // "pear".
  QAccessibleInterface* cell(int tableRow, int col) const { return tableInterface()->cellAt(tableRow, col); }
  // In the viewport's coordinates, so the clicks must be sent to grid->viewport() and not to the
  // grid. Row 0 gives a point on the header.
  QPoint at(int row, int col) const { return grid->cellRect(row, col).center(); }
};

}  // namespace

TEST(GridAccessible, IsATableWithTheHeaderRowAsColumnHeadersAndItsCellsAsChildren) {
  ReadGrid g;
  QAccessibleInterface* t = g.table();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->role(), QAccessible::Table);
  EXPECT_EQ(t->text(QAccessible::Name), "Grid1 Search results");
  // Stops the test here if there is no table interface, since read() and cell() use it without
  // looking.
  ASSERT_NE(g.tableInterface(), nullptr);
  // Line breaks inside a cell are read as line breaks.
  EXPECT_EQ(g.read(), (Rows{{"Item", "Amount"}, {"pear", "2"}, {"Apple", "1"}, {"fig", "Mix well\nServe"}}));

  // The children: the header's cells, then the data cells row by row.
  ASSERT_EQ(t->childCount(), 8);
  EXPECT_EQ(t->child(1)->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(t->child(1)->text(QAccessible::Name), "Amount");
  // Children are numbered grid row * columns + column with the header counted in: "Apple" in grid
  // row 2, column 0 is 2 * 2 + 0 = 4.
  QAccessibleInterface* apple = t->child(4);
  EXPECT_EQ(apple->role(), QAccessible::Cell);
  EXPECT_EQ(apple->text(QAccessible::Name), "Apple");
  EXPECT_EQ(apple->parent(), t);
  EXPECT_EQ(t->indexOfChild(apple), 4);
  QAccessibleTableCellInterface* c = apple->tableCellInterface();
  ASSERT_NE(c, nullptr);
  // The cell's own row index leaves the header out, so grid row 2 answers 1 here although its
  // child number counted the header.
  EXPECT_EQ(c->rowIndex(), 1);
  EXPECT_EQ(c->columnIndex(), 0);
  ASSERT_EQ(c->columnHeaderCells().size(), 1);
  EXPECT_EQ(c->columnHeaderCells()[0]->text(QAccessible::Name), "Item");
  EXPECT_EQ(c->table(), t);
  // The same cell is the same interface however it is reached.
  EXPECT_EQ(g.cell(1, 0), apple);
  // childAt() takes screen coordinates and rect() gives them, so the point needs no mapping.
  EXPECT_EQ(t->childAt(apple->rect().center().x(), apple->rect().center().y()), apple);
}

TEST(GridAccessible, ReadsWhatTheGridHoldsAfterSortRemovalAndRefill) {
  ReadGrid g;
  QTest::mouseClick(g.grid->viewport(), Qt::LeftButton, {}, g.at(0, 0));  // header sort
  EXPECT_EQ(g.read(), (Rows{{"Item", "Amount"}, {"Apple", "1"}, {"fig", "Mix well\nServe"}, {"pear", "2"}}));

  // Asks for the cell so that its interface exists before its row goes. removeItem(2) takes grid
  // row 2, "fig", so "pear" moves up to table row 1 and table row 2 is no more. The old pointer is
  // not followed afterwards, as nothing here says it outlives the row.
  QAccessibleInterface* lastRow = g.cell(2, 0);
  ASSERT_TRUE(g.grid->removeItem(2));
  EXPECT_EQ(g.read(), (Rows{{"Item", "Amount"}, {"Apple", "1"}, {"pear", "2"}}));
  EXPECT_EQ(g.tableInterface()->rowCount(), 2);
  // A cell whose row has gone is no longer read.
  EXPECT_EQ(g.cell(2, 0), nullptr);
  (void)lastRow;

  // The way the windows refill: header only, then the new rows.
  g.grid->setRows(1);
  EXPECT_EQ(g.read(), (Rows{{"Item", "Amount"}}));
  g.fill({{"Type", "Name", "Page"}, {"Soups", "Leek soup", "12"}});
  EXPECT_EQ(g.read(), (Rows{{"Type", "Name", "Page"}, {"Soups", "Leek soup", "12"}}));

  // A zero-width column is not read; an empty grid has no header either.
  g.grid->setColWidth(1, 0);
  // The shown columns close up: "Page" is grid column 2 but table column 1, and the child count is
  // 2 rows * 2 shown columns = 4.
  EXPECT_EQ(g.read(), (Rows{{"Type", "Page"}, {"Soups", "12"}}));
  EXPECT_EQ(g.table()->childCount(), 4);
  EXPECT_EQ(g.cell(0, 1)->tableCellInterface()->columnIndex(), 1);
  g.grid->setRows(0);
  EXPECT_EQ(g.table()->childCount(), 0);
  EXPECT_EQ(g.tableInterface()->rowCount(), 0);
}

TEST(GridAccessible, CurrentCellAndSelectionFollowTheKeysAndTheMouse) {
  ReadGrid g;
  // Without this the selection checks below would find nothing, since selected cells are read only
  // while the grid shows its selection.
  g.grid->setHighLight(platform::highlight::Always);
  g.window.activateWindow();
  // Widgets get the keyboard focus only in an active window, so the Tab below would prove nothing
  // before this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&g.window));
  g.other->setFocus();
  QTest::keyClick(g.other, Qt::Key_Tab);  // the grid takes the focus by Tab
  ASSERT_TRUE(g.grid->hasFocus());

  // The focused cell as table row and column, or -1, -1 when the grid has no focused child, which
  // keeps a null interface from being followed.
  auto current = [&] {
    QAccessibleInterface* f = g.table()->focusChild();
    if (!f) return std::pair{-1, -1};
    return std::pair{f->tableCellInterface()->rowIndex(), f->tableCellInterface()->columnIndex()};
  };
  auto selected = [&] {
    std::vector<std::string> out;
    for (QAccessibleInterface* c : g.tableInterface()->selectedCells())
      out.push_back(c->text(QAccessible::Name).toStdString());
    return out;
  };
  EXPECT_EQ(current(), (std::pair{0, 0}));

  QTest::keyClick(g.grid, Qt::Key_Down);
  QTest::keyClick(g.grid, Qt::Key_Right);
  EXPECT_EQ(current(), (std::pair{1, 1}));
  QAccessible::State st = g.cell(1, 1)->state();
  EXPECT_TRUE(st.focused);
  EXPECT_TRUE(st.active);
  EXPECT_TRUE(st.selected);
  EXPECT_FALSE(g.cell(0, 1)->state().focused);
  EXPECT_EQ(selected(), (std::vector<std::string>{"1"}));

  // The current cell (1, 1) is the fixed corner: Shift+Left takes in column 0 and Shift+Down takes
  // in row 2, which gives rows 1 to 2 by columns 0 to 1, four cells.
  QTest::keyClick(g.grid, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(g.grid, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(current(), (std::pair{1, 1}));  // the selection grows from the current cell
  EXPECT_EQ(selected(), (std::vector<std::string>{"Apple", "1", "fig", "Mix well\nServe"}));
  // A row counts as selected when all its cells are, as in rows 1 and 2 here. No column does,
  // because row 0 stays outside the selection.
  EXPECT_EQ(g.tableInterface()->selectedRows(), (QList<int>{1, 2}));
  EXPECT_TRUE(g.tableInterface()->isRowSelected(2));
  EXPECT_FALSE(g.tableInterface()->isRowSelected(0));
  EXPECT_EQ(g.tableInterface()->selectedColumnCount(), 0);

  QTest::mouseClick(g.grid->viewport(), Qt::LeftButton, {}, g.at(1, 0));
  EXPECT_EQ(current(), (std::pair{0, 0}));
  EXPECT_EQ(selected(), (std::vector<std::string>{"pear"}));

  // A grid that shows no selection has none to read.
  g.grid->setHighLight(platform::highlight::Never);
  EXPECT_TRUE(selected().empty());
  EXPECT_FALSE(g.cell(0, 0)->state().selected);
  // Focus and selection are told apart: hiding the selection leaves the focused cell focused.
  EXPECT_TRUE(g.cell(0, 0)->state().focused);
  g.other->setFocus();
  EXPECT_EQ(g.table()->focusChild(), nullptr);
  EXPECT_FALSE(g.cell(0, 0)->state().focused);
  EXPECT_TRUE(g.cell(0, 0)->state().active);  // still the current cell
}

TEST(GridAccessible, RaisesTheEventsAScreenReaderFollows) {
  ReadGrid g;
  g.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&g.window));
  g.grid->setFocus();
  // Made only once the grid has the focus, so the events of showing and focusing it don't turn up
  // in the first case.
  AccessibilityEvents events;
  using Change = QAccessibleTableModelChangeEvent;
  // Writes each event as one line of text: a table change with its kind and its row and column
  // ranges, other events with their child number if they name one. A range that doesn't apply
  // stands as -1, so an insertion of rows ends in "cols -1--1".
  auto summary = [&] {
    std::vector<std::string> out;
    for (const auto& e : events.take(g.grid)) {
      std::string s = qAccessibleEventString(e.type);
      if (e.type == QAccessible::TableModelChanged)
        s += " " + std::to_string(e.change) + " rows " + std::to_string(e.firstRow) + "-" +
             std::to_string(e.lastRow) + " cols " + std::to_string(e.firstColumn) + "-" +
             std::to_string(e.lastColumn);
      else if (e.child >= 0)
        s += " " + std::to_string(e.child);
      out.push_back(s);
    }
    return out;
  };
  // The kinds are written as the numbers of Qt's enum, taken from the enum itself so that the
  // expected texts match what summary() builds.
  const std::string dataChanged = "TableModelChanged " + std::to_string(Change::DataChanged);
  const std::string rowsInserted = "TableModelChanged " + std::to_string(Change::RowsInserted);
  const std::string rowsRemoved = "TableModelChanged " + std::to_string(Change::RowsRemoved);
  const std::string colsInserted = "TableModelChanged " + std::to_string(Change::ColumnsInserted);
  const std::string reset = "TableModelChanged " + std::to_string(Change::ModelReset);

  struct Case {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> raised;
  };
  // The cases run in order on one grid and each builds on the last, so moving one changes what the
  // others expect. The arrow key raises no selection event because the selection isn't shown until
  // the next case. The click on grid row 3, column 1 gives child 3 * 2 + 1 = 7. Table changes
  // count data rows only: growing from 4 to 6 grid rows adds grid rows 4 and 5, told as 3-4.
  const Case cases[] = {
      // The focus follows the current cell, child 2 * 2 + 0 = row 2 of the grid.
      {"arrow key", [&] { QTest::keyClick(g.grid, Qt::Key_Down); }, {"Focus 4"}},
      {"selection shown",
       [&] { g.grid->setHighLight(platform::highlight::Always); }, {"SelectionWithin"}},
      {"click", [&] { QTest::mouseClick(g.grid->viewport(), Qt::LeftButton, {}, g.at(3, 1)); },
       {"Focus 7", "SelectionWithin"}},
      {"cell text", [&] { g.grid->setTextMatrix(2, 1, "3"); }, {dataChanged + " rows 1-1 cols 1-1"}},
      {"the same text again", [&] { g.grid->setTextMatrix(2, 1, "3"); }, {}},
      {"header text", [&] { g.grid->setTextMatrix(0, 1, "Count"); }, {"NameChanged 1"}},
      {"rows added", [&] { g.grid->setRows(6); }, {rowsInserted + " rows 3-4 cols -1--1"}},
      {"row removed", [&] { g.grid->removeItem(1); }, {rowsRemoved + " rows 0-0 cols -1--1"}},
      {"column added", [&] { g.grid->setCols(3); }, {colsInserted + " rows -1--1 cols 2-2"}},
      {"emptied", [&] { g.grid->setRows(0); },
       {reset + " rows -1--1 cols -1--1", "SelectionWithin"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // summary() must run after each act, even where nothing is expected, since it takes the events
    // away and leaves the next case a clean start.
    c.act();
    EXPECT_EQ(summary(), c.raised);
  }
}
