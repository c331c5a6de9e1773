#pragma once
// The grid's contents and state as plain data: cells, current cell and
// selection, column widths and alignments, colours, highlight mode, sorting.
// Logic code reads it without a widget; the Grid widget shows it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Cell alignments by their numbers: horizontal third by vertical third, and
// 9 "general" (text at the left, numbers at the right, vertically centred).
namespace align {
constexpr int LeftTop = 0, LeftCenter = 1, LeftBottom = 2, CenterTop = 3, CenterCenter = 4,
              CenterBottom = 5, RightTop = 6, RightCenter = 7, RightBottom = 8, General = 9;
}

// Sort orders as the sort notifications carry them.
namespace sortorder {
constexpr int None = 0, Ascending = 1, Descending = 2;
}

// Selection-highlight modes.
namespace highlight {
constexpr int Never = 0, Always = 1, WithFocus = 2;
}

class GridModel {
 public:
  static constexpr int kFixedRows = 1;  // row 0 is the header row; no fixed column
  static constexpr int kDefaultColWidth = 960;  // twips
  // Absurd counts are held to these, so a bad value cannot exhaust memory.
  static constexpr int kMaxRows = 500'000;
  static constexpr int kMaxCols = 500;

  GridModel();

  // Row and column counts. A smaller count drops rows (columns) from the
  // end, a larger one adds empty ones; negative counts are taken as 0.
  int rows() const { return static_cast<int>(rows_.size()); }
  void setRows(int n);
  int cols() const { return cols_; }
  void setCols(int n);

  // Removes a data row; the rows below move up. The header row stays.
  bool removeItem(int row);

  // A number the program keeps with a row: it moves with the row through
  // sorting and removal. New rows have none.
  std::optional<int32_t> rowKey(int row) const;
  bool setRowKey(int row, std::optional<int32_t> key);

  // Cell text (single-byte program text). Reading outside the grid gives ""
  // and writing there changes nothing and returns false.
  bool isCell(int row, int col) const {
    return row >= 0 && row < rows() && col >= 0 && col < cols_;
  }
  const std::string& textMatrix(int row, int col) const;
  bool setTextMatrix(int row, int col, std::string_view text);
  const std::string& text() const { return textMatrix(row_, col_); }
  bool setText(std::string_view text) { return setTextMatrix(row_, col_, text); }

  // Current cell and the far corner of the selection. Setting the current
  // row (column) also collapses the selection's far row (column) onto it.
  // -1 while the grid has no rows (columns).
  int row() const { return row_; }
  int col() const { return col_; }
  int rowSel() const { return rowSel_; }
  int colSel() const { return colSel_; }
  bool setRow(int r);
  bool setCol(int c);
  bool setRowSel(int r);
  bool setColSel(int c);
  bool isSelected(int row, int col) const;

  // Column width in twips; a negative width gives the column the default.
  int colWidth(int col) const;
  bool setColWidth(int col, int twips);

  // A row's own height in twips; -1 while it has the grid's default height.
  // A negative height gives the row the default again.
  int rowHeight(int row) const;
  bool setRowHeight(int row, int twips);
  // Whether any row was ever given a height of its own.
  bool hasRowHeights() const { return hasRowHeights_; }

  // Alignment of a column's data cells and of its header cell.
  int colAlignment(int col) const;
  bool setColAlignment(int col, int alignment);
  int fixedAlignment(int col) const;
  bool setFixedAlignment(int col, int alignment);

  // Colours are BGR numbers; negative numbers name system colours.
  int32_t backColor() const { return backColor_; }
  void setBackColor(int32_t c) { backColor_ = c; }
  int32_t foreColor() const { return foreColor_; }
  void setForeColor(int32_t c) { foreColor_ = c; }
  // A cell's own background; nothing when it shows the grid's.
  std::optional<int32_t> cellBackColor(int row, int col) const;
  // Colours (or, with nothing, uncolours) the block between two corners,
  // which may be given in any order; false when a corner is outside.
  bool setCellBackColor(int row1, int col1, int row2, int col2, std::optional<int32_t> c);

  int highLight() const { return highLight_; }
  bool setHighLight(int mode);

  // The first data row shown under the header.
  int topRow() const { return topRow_; }
  void setTopRow(int r);

  // Sorts the data rows by a column, stably: empty cells first, then
  // numbers by value, then other text without regard to case (descending
  // reverses that). Rows move whole, with their cell colours; the current
  // cell and the selection keep their row numbers.
  bool sort(int col, int order);
  int sortColumn() const { return sortCol_; }
  int sortOrder() const { return sortOrder_; }

  // Whether a cell's text counts as a number for general alignment and sorting.
  static bool isNumberText(std::string_view s, double* value = nullptr);

 private:
  struct Cell {
    std::string text;
    std::optional<int32_t> back;
  };
  // A row keeps its cells together so that sorting and removal move all of
  // a row's properties at once; per-row properties (a height) belong here.
  struct Row {
    std::vector<Cell> cells;
    int height = -1;
    std::optional<int32_t> key;
  };
  struct Column {
    int width = -1;
    int alignment = align::General;
    int fixedAlignment = align::General;
  };

  void clampCursor();

  std::vector<Row> rows_;
  std::vector<Column> columns_;
  int cols_ = 0;
  int row_ = -1, col_ = -1, rowSel_ = -1, colSel_ = -1;
  int topRow_ = kFixedRows;
  int32_t backColor_;
  int32_t foreColor_;
  int highLight_ = highlight::Never;
  int sortCol_ = -1;
  int sortOrder_ = sortorder::None;
  bool hasRowHeights_ = false;
};

}  // namespace platform
