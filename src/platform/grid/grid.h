#pragma once
// The grid control of the section windows: a read-only table with one fixed
// header row, a current cell and selection, header-click sorting, a scroll
// tip, colours and a background picture. Its data lives in a GridModel that
// logic code can read; the widget raises the control's notifications.
#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control_events.h"
#include "platform/grid/grid_model.h"

namespace platform {


class Grid : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit Grid(QWidget* parent = nullptr);

  const GridModel& model() const { return model_; }
  // Everything the model holds at once, as a grid made anew with `model`
  // shows it: no notification of the control (SelChange, sorting) is
  // raised; a screen reader hears that the whole table changed.
  void resetTo(const GridModel& model);

  // --- contents -----------------------------------------------------------
  int rows() const { return model_.rows(); }
  void setRows(int n);
  int cols() const { return model_.cols(); }
  void setCols(int n);
  bool removeItem(int row);
  std::optional<int32_t> rowKey(int row) const { return model_.rowKey(row); }
  bool setRowKey(int row, std::optional<int32_t> key) { return model_.setRowKey(row, key); }
  const std::string& textMatrix(int row, int col) const { return model_.textMatrix(row, col); }
  bool setTextMatrix(int row, int col, std::string_view text);
  const std::string& text() const { return model_.text(); }
  bool setText(std::string_view text);

  // --- current cell and selection (a change raises SelChange) -------------
  int row() const { return model_.row(); }
  int col() const { return model_.col(); }
  int rowSel() const { return model_.rowSel(); }
  int colSel() const { return model_.colSel(); }
  bool setRow(int r);
  bool setCol(int c);
  bool setRowSel(int r);
  bool setColSel(int c);
  int topRow() const { return model_.topRow(); }
  void setTopRow(int r);

  // --- layout -------------------------------------------------------------
  int colWidth(int col) const { return model_.colWidth(col); }  // twips
  bool setColWidth(int col, int twips);
  int colAlignment(int col) const { return model_.colAlignment(col); }
  bool setColAlignment(int col, int alignment);
  int fixedAlignment(int col) const { return model_.fixedAlignment(col); }
  bool setFixedAlignment(int col, int alignment);
  // A row's height in twips: its own, or the grid's default (which the
  // header row keeps unless given one). A negative height gives the default back.
  int rowHeight(int row) const;
  bool setRowHeight(int row, int twips);
  // Widget size in twips, for the windows' width and height fractions.
  int32_t widthTwips() const;
  int32_t heightTwips() const;

  // --- appearance ---------------------------------------------------------
  int32_t backColor() const { return model_.backColor(); }
  void setBackColor(int32_t c);
  int32_t foreColor() const { return model_.foreColor(); }
  void setForeColor(int32_t c);
  // The area outside the cells; nothing: the cells' back colour.
  std::optional<int32_t> backColorBkg() const { return backColorBkg_; }
  void setBackColorBkg(std::optional<int32_t> c);
  std::optional<int32_t> cellBackColor(int row, int col) const {
    return model_.cellBackColor(row, col);
  }
  bool setCellBackColor(int row1, int col1, int row2, int col2, std::optional<int32_t> c);
  // A picture file under the cells; a file that cannot be read changes
  // nothing and gives false.
  bool loadPicture(const std::string& path);
  void clearPicture();
  bool hasPicture() const { return !picture_.isNull(); }
  int highLight() const { return model_.highLight(); }
  bool setHighLight(int mode);
  void setScrollTipText(std::string_view text) { scrollTipText_.assign(text); }
  const std::string& scrollTipText() const { return scrollTipText_; }

  // The grid's font as the print panels read it; the name is the one given
  // even where the system shows another face in its place.
  const std::string& fontName() const { return fontName_; }
  double fontSize() const { return fontSize_; }
  bool fontBold() const { return fontBold_; }
  bool fontItalic() const { return fontItalic_; }
  void setGridFont(const std::string& name, double points, bool bold, bool italic);

  // --- design settings ----------------------------------------------------
  // A header click sorts by its column (ascending, then descending).
  bool headerSort() const { return headerSort_; }
  void setHeaderSort(bool on) { headerSort_ = on; }
  // Enter and Space on a data cell raise Click, as a click on the current
  // cell does: a grid whose cells are entered by a click gives the keyboard
  // the same way in.
  bool keyboardClick() const { return keyboardClick_; }
  void setKeyboardClick(bool on) { keyboardClick_ = on; }
  // A scroll tip shows while the thumb of the scroll bar is dragged.
  bool scrollTips() const { return scrollTips_; }
  void setScrollTips(bool on) { scrollTips_ = on; }
  bool extendLastCol() const { return extendLastCol_; }
  void setExtendLastCol(bool on);
  // Cell text wraps at word breaks within its column's width.
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);

  // Where a cell is drawn, in widget pixels (empty when not on screen); the
  // cell under a point, or nothing. Row 0 is the header.
  QRect cellRect(int row, int col) const;
  std::optional<std::pair<int, int>> cellAt(const QPoint& viewportPos) const;
  // A cell's text stands inside its cell in the grid's font, or, where that
  // is too large for the cell (a line or a word wider than the cell, or more
  // lines than its height holds), in the largest smaller size that fits:
  // the box its text takes (empty when it has none) and that font.
  QRect cellTextRect(int row, int col) const;
  QFont cellTextFont(int row, int col) const;

  // --- what a screen reader reads -----------------------------------------
  // The grid is read as a table of the rows and columns that show: a hidden
  // row or a zero-width column is left out. Its rows are the data rows,
  // counted from 0; the header row gives the column headers.
  std::vector<int> shownColumns() const;
  int shownDataRows() const;
  int rowOfTableRow(int tableRow) const;  // -1 outside the table
  int tableRowOf(int row) const;          // -1 for the header and hidden rows
  // Whether the selection is shown, so that a screen reader calls it selected.
  bool selectionShown() const;

 signals:
  // The control's notifications. Mouse positions are twips from the grid's
  // top left; buttons and shift state as in mouse:: and shift::.
  void Click();
  void DblClick();
  void MouseDown(int button, int shift, int x, int y);
  void MouseUp(int button, int shift, int x, int y);
  void GotFocus();
  void KeyDown(int keyCode, int shift);
  void KeyPress(int keyAscii);
  void SelChange();
  void BeforeSort(int col, int order);
  void AfterSort(int col, int order);
  void BeforeScrollTip(int row);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // Heights in pixels: a row's own height, else the default of the font.
  int rowHeightPx(int row) const;
  int defaultRowHeightPx() const;
  bool rowShown(int row) const { return rowHeightPx(row) > 0; }
  int headerHeightPx() const;
  int colLeftPx(int col) const;
  int colWidthPx(int col) const;
  int visibleDataRows(int fromRow) const;
  int lastTopRow() const;
  void updateScrollBars();
  void ensureRowVisible(int row);
  void moveCurrent(int r, int c, bool extend);
  // Runs a model change of the current cell or selection and raises
  // SelChange when it changed anything.
  template <typename F>
  bool changeSelection(F&& change);
  // Screen-reader notifications of what the user or the program changed.
  void notifyCellText(int row, int col);
  void notifyRowCount(int before);
  void notifyColumns(int shownBefore);
  void notifyCurrentCell();
  void notifySelection();
  bool isSecondPressOfDoubleClick(const QMouseEvent* e);
  void sortFromHeader(int col);
  void onSliderMoved(int value);
  // A cell's text as drawn in `cell`: lines, alignment, the area inside
  // the cell's padding and the font that fits it there.
  struct CellText {
    QString text;
    QRect area;
    int flags = 0;
    QFont font;
  };
  CellText cellText(int row, int col, const QRect& cell) const;
  void drawCellText(QPainter& p, int row, int col, const QRect& cell) const;
  // The header's sort direction mark: its half size and its centre in `cell`.
  int sortMarkSize() const;
  QPoint sortMarkCentre(const QRect& cell) const;
  void applyFont();

  GridModel model_;
  QPixmap picture_;
  QColor pictureTone_;
  std::optional<int32_t> backColorBkg_;
  std::string scrollTipText_;
  std::string fontName_ = "MS Sans Serif";
  double fontSize_ = 8.25;
  bool fontBold_ = false;
  bool fontItalic_ = false;
  bool headerSort_ = true;
  bool keyboardClick_ = false;
  bool scrollTips_ = true;
  bool extendLastCol_ = true;
  bool wordWrap_ = false;
  bool dragging_ = false;
  bool afterDoubleClick_ = false;
  bool hasLastPress_ = false;
  quint64 lastPressTime_ = 0;
  Qt::MouseButton lastPressButton_ = Qt::NoButton;
  QPoint lastPressPos_;
  int pressedHeaderCol_ = -1;
};

}  // namespace platform
