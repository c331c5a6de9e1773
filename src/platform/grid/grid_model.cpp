/*
 * Keeps the grid's rows, columns, cursor and colours in memory and checks the numbers handed to it
 * before they reach a vector. Each row holds exactly as many cells as there are columns, so the
 * bounds checks test only the two counts. Changes to the counts and row removal end in one
 * clamping step that brings the cursor, selection and top row back inside the grid. Sorting builds
 * a key per data row, orders the keys, then moves whole rows into a new vector behind the header.
 */
#include "platform/grid/grid_model.h"

#include <algorithm>
#include <charconv>

#include "platform/units.h"
#include "platform/text_rules.h"

namespace platform {
namespace {
// textMatrix returns a reference, so the empty answer for a cell outside the grid needs a string
// that outlives the call.
const std::string kEmpty;

bool validAlignment(int a) { return a >= align::LeftTop && a <= align::General; }

// Sort classes: blank cells, then numbers, then other text.
struct SortKey {
  int kind;  // 0 blank, 1 number, 2 text
  double number;
};

SortKey sortKeyOf(const std::string& s) {
  if (platform::text::trimmed(s).empty()) return {0, 0};
  double v = 0;
  if (GridModel::isNumberText(s, &v)) return {1, v};
  return {2, 0};
}
}  // namespace

GridModel::GridModel() : backColor_(rgb(255, 255, 255)), foreColor_(rgb(0, 0, 0)) {
  // Columns come first, so setRows builds its rows with two cells each. The cursor ends at row 1,
  // column 0, the first data cell.
  setCols(2);
  setRows(2);
}

void GridModel::setRows(int n) {
  n = std::clamp(n, 0, kMaxRows);
  if (n < rows()) {
    rows_.resize(n);
  } else if (n > rows()) {
    rows_.reserve(n);
    while (rows() < n) rows_.push_back(Row{std::vector<Cell>(cols_), -1, std::nullopt});
  }
  clampCursor();
}

void GridModel::setCols(int n) {
  n = std::clamp(n, 0, kMaxCols);
  cols_ = n;
  columns_.resize(n);
  // The sorted column is being dropped, so the sort state must not go on naming it.
  if (sortCol_ >= n) {
    sortCol_ = -1;
    sortOrder_ = sortorder::None;
  }
  // New rows are built with cols_ cells and old ones resized here; isCell relies on this, as it
  // never looks at a row's own length.
  for (auto& r : rows_) r.cells.resize(n);
  clampCursor();
}

// An unset position (-1) takes the first data row or column once there is one, and a position past
// the end takes the last: row 4 becomes 2 when three rows remain. row_ and col_ are fitted before
// rowSel_ and colSel_, which fall back on them.
void GridModel::clampCursor() {
  auto fit = [](int v, int count, int first) {
    if (count == 0) return -1;
    if (v < 0) return std::min(first, count - 1);
    return std::min(v, count - 1);
  };
  row_ = fit(row_, rows(), kFixedRows);
  rowSel_ = fit(rowSel_, rows(), row_);
  col_ = fit(col_, cols_, 0);
  colSel_ = fit(colSel_, cols_, col_);
  // The inner max keeps the upper bound from dropping below kFixedRows when there are no data
  // rows; std::clamp needs its bounds in order.
  topRow_ = std::clamp(topRow_, kFixedRows, std::max(kFixedRows, rows() - 1));
}

bool GridModel::removeItem(int row) {
  if (row < kFixedRows || row >= rows()) return false;
  rows_.erase(rows_.begin() + row);
  // The cursor keeps its number, so it now stands on the row that moved up, or on the last row if
  // the end was removed.
  clampCursor();
  return true;
}

const std::string& GridModel::textMatrix(int row, int col) const {
  if (!isCell(row, col)) return kEmpty;
  return rows_[row].cells[col].text;
}

bool GridModel::setTextMatrix(int row, int col, std::string_view text) {
  if (!isCell(row, col)) return false;
  rows_[row].cells[col].text.assign(text);
  return true;
}

std::optional<int32_t> GridModel::rowKey(int row) const {
  if (row < 0 || row >= rows()) return std::nullopt;
  return rows_[row].key;
}

bool GridModel::setRowKey(int row, std::optional<int32_t> key) {
  if (row < 0 || row >= rows()) return false;
  rows_[row].key = key;
  return true;
}

bool GridModel::setRow(int r) {
  if (r < 0 || r >= rows()) return false;
  row_ = rowSel_ = r;
  return true;
}

bool GridModel::setCol(int c) {
  if (c < 0 || c >= cols_) return false;
  col_ = colSel_ = c;
  return true;
}

bool GridModel::setRowSel(int r) {
  if (r < 0 || r >= rows()) return false;
  rowSel_ = r;
  return true;
}

bool GridModel::setColSel(int c) {
  if (c < 0 || c >= cols_) return false;
  colSel_ = c;
  return true;
}

bool GridModel::isSelected(int row, int col) const {
  return row >= std::min(row_, rowSel_) && row <= std::max(row_, rowSel_) &&
         col >= std::min(col_, colSel_) && col <= std::max(col_, colSel_);
}

int GridModel::rowHeight(int row) const {
  return row >= 0 && row < rows() ? rows_[row].height : -1;
}

bool GridModel::setRowHeight(int row, int twips) {
  if (row < 0 || row >= rows()) return false;
  rows_[row].height = twips < 0 ? -1 : twips;
  // Going back to the default height does not clear this flag.
  if (twips >= 0) hasRowHeights_ = true;
  return true;
}

int GridModel::colWidth(int col) const {
  if (col < 0 || col >= cols_) return 0;
  int w = columns_[col].width;
  return w < 0 ? kDefaultColWidth : w;
}

bool GridModel::setColWidth(int col, int twips) {
  if (col < 0 || col >= cols_) return false;
  columns_[col].width = twips < 0 ? -1 : std::min(twips, 1'000'000);
  return true;
}

int GridModel::colAlignment(int col) const {
  return col >= 0 && col < cols_ ? columns_[col].alignment : align::General;
}

bool GridModel::setColAlignment(int col, int alignment) {
  if (col < 0 || col >= cols_ || !validAlignment(alignment)) return false;
  columns_[col].alignment = alignment;
  return true;
}

int GridModel::fixedAlignment(int col) const {
  return col >= 0 && col < cols_ ? columns_[col].fixedAlignment : align::General;
}

bool GridModel::setFixedAlignment(int col, int alignment) {
  if (col < 0 || col >= cols_ || !validAlignment(alignment)) return false;
  columns_[col].fixedAlignment = alignment;
  return true;
}

std::optional<int32_t> GridModel::cellBackColor(int row, int col) const {
  if (!isCell(row, col)) return std::nullopt;
  return rows_[row].cells[col].back;
}

bool GridModel::setCellBackColor(int row1, int col1, int row2, int col2,
                                 std::optional<int32_t> c) {
  // With both corners inside, the whole block between them is inside, so the loops index without
  // further checks.
  if (!isCell(row1, col1) || !isCell(row2, col2)) return false;
  for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r)
    for (int k = std::min(col1, col2); k <= std::max(col1, col2); ++k) rows_[r].cells[k].back = c;
  return true;
}

bool GridModel::setHighLight(int mode) {
  if (mode < highlight::Never || mode > highlight::WithFocus) return false;
  highLight_ = mode;
  return true;
}

void GridModel::setTopRow(int r) {
  topRow_ = std::clamp(r, kFixedRows, std::max(kFixedRows, rows() - 1));
}

// Accepts one optional sign, digits and at most one point, with blanks around: "-.5" and "7."
// pass, while "1e5", "1,000" and "." do not.
bool GridModel::isNumberText(std::string_view s, double* value) {
  s = platform::text::trimmed(s);
  if (s.empty()) return false;
  size_t i = 0;
  if (s[0] == '-' || s[0] == '+') ++i;
  bool digits = false, point = false;
  for (size_t k = i; k < s.size(); ++k) {
    if (s[k] >= '0' && s[k] <= '9') {
      digits = true;
    } else if (s[k] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (!digits) return false;
  if (value) {
    // from_chars takes neither '+' nor a bare leading point.
    std::string t(s.substr(s[0] == '+' ? 1 : 0));
    // The sign is taken off first so that a leading point is found at t[0]: "-.5" becomes ".5",
    // then "0.5", and the result is negated. The digit check above guarantees that t is not empty
    // here.
    bool neg = !t.empty() && t[0] == '-';
    if (neg) t.erase(0, 1);
    if (t[0] == '.') t.insert(t.begin(), '0');
    double v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    *value = neg ? -v : v;
  }
  return true;
}

bool GridModel::sort(int col, int order) {
  if (col < 0 || col >= cols_) return false;
  if (order != sortorder::Ascending && order != sortorder::Descending) return false;
  // Recorded even when there are too few data rows to reorder. Later edits to the cells do not
  // sort again.
  sortCol_ = col;
  sortOrder_ = order;
  if (rows() <= kFixedRows + 1) return true;

  // Keys are computed once; the comparison is then a strict weak order, so
  // the stable sort keeps rows that compare equal in their old order.
  struct Item {
    SortKey key;
    // Points into rows_, so the rows must stay where they are until the ordering is done.
    const std::string* text;
    size_t index;
  };
  std::vector<Item> items;
  items.reserve(rows() - kFixedRows);
  for (int r = kFixedRows; r < rows(); ++r) {
    const std::string& t = rows_[r].cells[col].text;
    items.push_back({sortKeyOf(t), &t, static_cast<size_t>(r)});
  }
  auto less = [](const Item& a, const Item& b) {
    if (a.key.kind != b.key.kind) return a.key.kind < b.key.kind;
    if (a.key.kind == 1) return a.key.number < b.key.number;
    if (a.key.kind == 2) return platform::text::compareNoCase(*a.text, *b.text) < 0;
    return false;
  };
  if (order == sortorder::Ascending) {
    std::stable_sort(items.begin(), items.end(), less);
  } else {
    // Swapping the arguments, rather than negating the result, leaves equal rows in their old
    // order and the comparison strict. Texts "b", "", "10", "9" come out as "b", "10", "9", "".
    std::stable_sort(items.begin(), items.end(),
                     [&](const Item& a, const Item& b) { return less(b, a); });
  }
  std::vector<Row> sorted;
  sorted.reserve(rows_.size());
  for (int r = 0; r < kFixedRows; ++r) sorted.push_back(std::move(rows_[r]));
  // Each index occurs once in items, so no row is moved from twice.
  for (const Item& it : items) sorted.push_back(std::move(rows_[it.index]));
  rows_ = std::move(sorted);
  return true;
}

}  // namespace platform
