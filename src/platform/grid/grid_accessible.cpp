/*
 * Presents the grid to screen readers as a table: one interface for the widget and one for each
 * cell that has been asked for. Cells hold no text or state of their own; they read the grid at
 * every call, so they follow its contents without being updated. Three numberings meet here: grid
 * rows and columns, table rows and columns that leave out what is hidden, and a single child index
 * that runs row by row with the header first. The two conversion functions at the end tie them
 * together and also decide whether a cell exists at all. Nothing is offered to screen readers
 * until the factory has been installed.
 */
#include "platform/grid/grid_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/accessible_reach.h"
#include "platform/codec.h"
#include "platform/grid/grid.h"

namespace platform {
namespace {

// Rows from here up to the first data row are a single one, so code below tells header from data
// by comparing with this number.
constexpr int kHeader = GridModel::kFixedRows - 1;  // the header row's number

// Position of a value in a list, or -1 when absent. With shown columns 0, 2 and 3, grid column 3
// is table column 2 and hidden column 1 gives -1.
int indexIn(const std::vector<int>& v, int x) {
  const auto it = std::find(v.begin(), v.end(), x);
  return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

// A cell read as its text, with the program's CR line breaks as new lines.
QString spokenText(const std::string& text) {
  QString s = fromCp1252(text);
  // The pair has to go first: replacing lone CRs before it would turn each CR LF into two line
  // breaks.
  s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

class GridAccessible;

// One cell, by its row and column in the grid: after a sort or a refill it
// reads whatever that place holds.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  GridCellAccessible(Grid* grid, int row, int col) : grid_(grid), row_(row), col_(col) {}
  Grid* grid() const { return grid_.data(); }
  int row() const { return row_; }
  int col() const { return col_; }

  // Worked out afresh at each call, so a cell turns invalid when its row or column is hidden or
  // removed, and valid again if that place comes back.
  bool isValid() const override { return grid_ && gridChildIndex(*grid_, row_, col_) >= 0; }
  // Cells have no object of their own; the cache keys them by their number.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table() ? table()->window() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return table(); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (!grid_ || t != QAccessible::Name) return {};
    return spokenText(grid_->textMatrix(row_, col_));
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!grid_) return {};
    const QRect r = grid_->cellRect(row_, col_);
    if (r.isEmpty()) return {};
    return QRect(grid_->viewport()->mapToGlobal(r.topLeft()), r.size());
  }

  QAccessible::Role role() const override {
    return row_ == kHeader ? QAccessible::ColumnHeader : QAccessible::Cell;
  }

  QAccessible::State state() const override {
    QAccessible::State st;
    if (!grid_) return st;
    if (!grid_->isVisible()) st.invisible = true;
    if (grid_->cellRect(row_, col_).isEmpty()) st.offscreen = true;
    // The header leaves here, before the focusable and selectable flags, because it takes no part
    // in the current cell or the selection.
    if (row_ == kHeader) return readAsInReach(st, grid_);
    st.focusable = true;
    st.selectable = true;
    const bool current = row_ == grid_->row() && col_ == grid_->col();
    st.active = current;  // the current cell
    // The current cell stays active while the keyboard is elsewhere, but counts as focused only
    // while the grid itself has the focus.
    st.focused = current && grid_->hasFocus();
    st.selected = isSelected();
    return readAsInReach(st, grid_);
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    // The cast matters: the table cell part lies at its own address inside the object, and a void
    // pointer to the whole object would be misread by the caller.
    if (t == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  // QAccessibleTableCellInterface
  bool isSelected() const override {
    return grid_ && row_ != kHeader && grid_->selectionShown() &&
           grid_->model().isSelected(row_, col_);
  }
  // Defined after GridAccessible, whose cell store it needs.
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override {
    return grid_ ? indexIn(grid_->shownColumns(), col_) : -1;
  }
  int rowIndex() const override { return grid_ ? grid_->tableRowOf(row_) : -1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override {
    return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
  }

 private:
  // Becomes null when the widget is destroyed, which is why the methods test it before use: a
  // reader may still hold the cell then.
  QPointer<Grid> grid_;
  int row_, col_;
};

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridAccessible(Grid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

  // Cells have no QObject whose end would remove them from the accessibility cache, so the table
  // that registered them must delete them.
  ~GridAccessible() override {
    for (const auto& kept : cells_) QAccessible::deleteAccessibleInterface(kept.second);
  }

  Grid* grid() const { return static_cast<Grid*>(widget()); }

  // The cell at a grid row and column, made once and kept.
  QAccessibleInterface* cell(int row, int col) const {
    if (gridChildIndex(*grid(), row, col) < 0) return nullptr;
    const auto key = std::pair{row, col};
    // The kept number may no longer lead to an interface; then a new cell is made and its number
    // replaces the old one.
    if (const auto it = cells_.find(key); it != cells_.end())
      if (QAccessibleInterface* iface = QAccessible::accessibleInterface(it->second))
        return iface;
    auto* iface = new GridCellAccessible(grid(), row, col);
    cells_[key] = QAccessible::registerAccessibleInterface(iface);
    return iface;
  }

  int childCount() const override {
    const int cols = static_cast<int>(grid()->shownColumns().size());
    // The added one is the header row: 5 shown data rows and 3 shown columns give (5 + 1) * 3 = 18
    // children.
    return grid()->rows() > kHeader ? (grid()->shownDataRows() + 1) * cols : 0;
  }
  QAccessibleInterface* child(int index) const override {
    const auto at = gridCellOfChild(*grid(), index);
    return at ? cell(at->first, at->second) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // An interface of another kind, or a cell of another grid, is not a child and gives -1.
    const auto* c = dynamic_cast<const GridCellAccessible*>(child);
    if (!c || c->grid() != grid()) return -1;
    return gridChildIndex(*grid(), c->row(), c->col());
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = grid()->viewport()->mapFromGlobal(QPoint(x, y));
    const auto hit = grid()->cellAt(at);
    return hit ? cell(hit->first, hit->second) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (!grid()->hasFocus()) return nullptr;
    return cell(grid()->row(), grid()->col());
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // QAccessibleTableInterface, in table rows (the data rows) and columns
  // (those that show).
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    const std::vector<int> cols = grid()->shownColumns();
    const int r = grid()->rowOfTableRow(row);
    if (r < 0 || column < 0 || column >= static_cast<int>(cols.size())) return nullptr;
    return cell(r, cols[column]);
  }
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> out;
    if (!grid()->selectionShown()) return out;
    const GridModel& m = grid()->model();
    // The selection can run upwards from the current row, so its ends are put in order first; the
    // lower bound keeps header cells out of the result.
    const int r1 = std::max(std::min(m.row(), m.rowSel()), GridModel::kFixedRows);
    const int r2 = std::max(m.row(), m.rowSel());
    const std::vector<int> cols = grid()->shownColumns();
    for (int r = r1; r <= r2; ++r) {
      if (grid()->tableRowOf(r) < 0) continue;
      for (int c : cols)
        if (m.isSelected(r, c)) out.push_back(cell(r, c));
    }
    return out;
  }
  QString columnDescription(int column) const override {
    const std::vector<int> cols = grid()->shownColumns();
    if (column < 0 || column >= static_cast<int>(cols.size()) || grid()->rows() <= kHeader)
      return {};
    return spokenText(grid()->textMatrix(kHeader, cols[column]));
  }
  QString rowDescription(int) const override { return {}; }
  int columnCount() const override { return static_cast<int>(grid()->shownColumns().size()); }
  int rowCount() const override { return grid()->shownDataRows(); }
  int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
  int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
  QList<int> selectedColumns() const override {
    QList<int> out;
    for (int c = 0; c < columnCount(); ++c)
      if (isColumnSelected(c)) out.push_back(c);
    return out;
  }
  QList<int> selectedRows() const override {
    QList<int> out;
    if (!grid()->selectionShown()) return out;
    const GridModel& m = grid()->model();
    // No lower bound is needed here, since the header and hidden rows have no table row and drop
    // out by the -1.
    for (int r = std::min(m.row(), m.rowSel()); r <= std::max(m.row(), m.rowSel()); ++r)
      if (const int t = grid()->tableRowOf(r); t >= 0 && isRowSelected(t)) out.push_back(t);
    return out;
  }
  bool isColumnSelected(int column) const override {
    const int n = rowCount();
    // Without this test an empty table would go on to ask for table rows 0 and -1.
    if (n == 0 || !grid()->selectionShown()) return false;
    const std::vector<int> cols = grid()->shownColumns();
    if (column < 0 || column >= static_cast<int>(cols.size())) return false;
    const GridModel& m = grid()->model();
    // Only the first and last shown data rows are looked at, which is enough as long as the
    // selection is one unbroken block.
    return m.isSelected(grid()->rowOfTableRow(0), cols[column]) &&
           m.isSelected(grid()->rowOfTableRow(n - 1), cols[column]);
  }
  bool isRowSelected(int row) const override {
    const int r = grid()->rowOfTableRow(row);
    const std::vector<int> cols = grid()->shownColumns();
    // The empty test also protects the front and back calls below, which need at least one shown
    // column.
    if (r < 0 || cols.empty() || !grid()->selectionShown()) return false;
    return grid()->model().isSelected(r, cols.front()) &&
           grid()->model().isSelected(r, cols.back());
  }
  // The window's handlers decide what a chosen row means; a screen reader
  // chooses the way a user does, with the keyboard.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }

  void modelChange(QAccessibleTableModelChangeEvent* e) override {
    // Changed contents leave every place as it was, and cells read their text live, so none has to
    // go.
    if (e->modelChangeType() == QAccessibleTableModelChangeEvent::DataChanged) return;
    // Cells are kept by their place; those whose place has gone are let go.
    for (auto it = cells_.begin(); it != cells_.end();) {
      // The test uses the grid as it stands now, so the event must be sent after the rows or
      // columns have changed.
      if (gridChildIndex(*grid(), it->first.first, it->first.second) < 0) {
        QAccessible::deleteAccessibleInterface(it->second);
        it = cells_.erase(it);
      } else {
        ++it;
      }
    }
  }

 private:
  // Keyed by grid row and column, not table positions, so hiding another row does not shift the
  // entries. Mutable because const lookups add cells on first request.
  mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

// Hands out the same header cell object the table keeps for that column; a header cell has no
// header above it.
QList<QAccessibleInterface*> GridCellAccessible::columnHeaderCells() const {
  if (!grid_ || row_ == kHeader) return {};
  auto* t = dynamic_cast<GridAccessible*>(table());
  if (QAccessibleInterface* header = t ? t->cell(kHeader, col_) : nullptr) return {header};
  return {};
}

// Qt offers each installed factory the class name and object; null leaves other classes to the
// other factories. The name check is what makes the cast to Grid valid.
QAccessibleInterface* gridFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("platform::Grid") && object && object->isWidgetType())
    return new InReachOnly<GridAccessible>(static_cast<Grid*>(object));
  return nullptr;
}

}  // namespace

void installGridAccessibility() {
  // A local static is initialised once, so later calls install nothing more.
  static const bool installed = [] {
    QAccessible::installFactory(gridFactory);
    return true;
  }();
  (void)installed;
}

// Child number of a grid cell, or -1 if it is hidden or out of range. With shown columns 0, 2 and
// 3, the cell in table row 1 and grid column 2 is (1 + 1) * 3 + 1 = 7.
int gridChildIndex(const Grid& grid, int row, int col) {
  const std::vector<int> cols = grid.shownColumns();
  const int c = indexIn(cols, col);
  if (c < 0 || row < kHeader || row >= grid.rows()) return -1;
  int r = 0;  // the header's cells come first
  if (row != kHeader) {
    const int t = grid.tableRowOf(row);
    if (t < 0) return -1;
    r = t + 1;
  }
  return r * static_cast<int>(cols.size()) + c;
}

// The reverse of gridChildIndex, and the two must keep the same order. With the same three
// columns, index 7 gives 7 / 3 = 2, so table row 1, and 7 % 3 = 1, so grid column 2.
std::optional<std::pair<int, int>> gridCellOfChild(const Grid& grid, int index) {
  const std::vector<int> cols = grid.shownColumns();
  if (index < 0 || cols.empty() || grid.rows() <= kHeader) return std::nullopt;
  const int n = static_cast<int>(cols.size());
  const int r = index / n;
  // Equality is allowed because row 0 is the header: with 5 data rows and 3 columns, index 17 is
  // in row 5, the last one, and 18 falls outside.
  if (r > grid.shownDataRows()) return std::nullopt;
  return std::pair{r == 0 ? kHeader : grid.rowOfTableRow(r - 1), cols[index % n]};
}

}  // namespace platform
