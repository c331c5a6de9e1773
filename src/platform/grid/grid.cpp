/*
 * Draws a table of text cells from a GridModel, turns mouse and keyboard input into moves of its
 * current cell and selection, and reports them by signals. Setters change the model first, then
 * ask the viewport to repaint, refit the scroll bar where row count or heights are involved, and
 * tell the accessibility bus what changed. Moves of the current cell and selection go through
 * changeSelection, which compares the state before and after. Painting, hit testing and scrolling
 * share the same pixel helpers for column widths and row heights, so a change to one of those
 * reaches them all. The top row is held both in the model and, counted from 0, in the vertical
 * scroll bar, and the two must agree.
 */
#include "platform/grid/grid.h"

#include <QAccessible>
#include <QFile>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionSlider>
#include <QToolTip>

#include <algorithm>

#include "platform/codec.h"
#include "platform/contrast.h"
#include "platform/focus_moves.h"
#include "platform/grid/grid_accessible.h"
#include "platform/qt_units.h"

namespace platform {
namespace {

// Negative colour numbers name system colours by their index in the low byte.
QColor resolveColor(int32_t c, const QPalette& pal) {
  // Zero and up is a plain colour. 0x80000005 is negative as an int32_t, its low byte is 5, and so
  // it takes the palette's Base; an index not listed takes Window.
  if (c >= 0) return toQColor(c);
  switch (c & 0xFF) {
    case 5: return pal.color(QPalette::Base);
    case 8: return pal.color(QPalette::Text);
    case 13: return pal.color(QPalette::Highlight);
    case 14: return pal.color(QPalette::HighlightedText);
    case 15: return pal.color(QPalette::Button);
    case 18: return pal.color(QPalette::ButtonText);
    default: return pal.color(QPalette::Window);
  }
}

// Cell text: CR (alone or before LF) separates lines, as the program writes them.
// A break at the very end starts no line of its own, so a block of lines
// each ended by CR stands centred as the lines it holds.
QString displayText(const std::string& text) {
  // The pair CR LF has to be replaced before the lone CR, or it would become two breaks.
  // "a\r\nb\r" turns into "a\nb\n" and then "a\nb"; a single break is taken off the end, so a
  // blank last line made by two of them stays.
  QString s = fromCp1252(text);
  s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (s.endsWith(QLatin1Char('\n'))) s.chop(1);
  return s;
}

constexpr int kCellPadding = 2;  // pixels between a cell's edge and its text
}  // namespace

Grid::Grid(QWidget* parent) : QAbstractScrollArea(parent) {
  installGridAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  watchControlFocus(this, [this] { emit GotFocus(); }, nullptr);
  // No sideways scrolling is needed, as colLeftPx shrinks the columns to the room there is.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The bar counts rows, not pixels, so one step is one row.
  verticalScrollBar()->setSingleStep(1);
  verticalScrollBar()->setTracking(true);  // the grid follows the dragged thumb
  connect(verticalScrollBar(), &QScrollBar::sliderMoved, this, &Grid::onSliderMoved);
  connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, [] { QToolTip::hideText(); });
  // Move events come only while a button is held, which is all that dragging a selection needs.
  viewport()->setMouseTracking(false);
  applyFont();
  updateScrollBars();
}

// --- contents ----------------------------------------------------------------

void Grid::setRows(int n) {
  // The old count is kept for notifyRowCount, which runs inside the change so that a reader learns
  // of the new table before it hears of a current cell or selection in it.
  const int before = model_.rows();
  changeSelection([&] {
    model_.setRows(n);
    notifyRowCount(before);
  });
  updateScrollBars();
  viewport()->update();
}

// Takes over a whole model at once, its selection and top row included, without raising SelChange.
// The scroll bar is refitted afterwards because row count and heights may all differ.
void Grid::resetTo(const GridModel& model) {
  model_ = model;
  QAccessibleTableModelChangeEvent e(this, QAccessibleTableModelChangeEvent::ModelReset);
  QAccessible::updateAccessibility(&e);
  updateScrollBars();
  viewport()->update();
}

void Grid::setCols(int n) {
  // Counts the columns with a width, not all of them: adding columns that do not show changes
  // nothing in the table a reader knows.
  const int shownBefore = static_cast<int>(shownColumns().size());
  changeSelection([&] {
    model_.setCols(n);
    notifyColumns(shownBefore);
  });
  viewport()->update();
}

bool Grid::removeItem(int row) {
  bool ok = false;
  // Has to be worked out before the removal, since afterwards the same number names the row that
  // moved up. It is -1 for a row that does not show, whose removal is not told.
  const int tableRow = tableRowOf(row);
  changeSelection([&] {
    ok = model_.removeItem(row);
    if (!ok || tableRow < 0) return;
    QAccessibleTableModelChangeEvent e(this, QAccessibleTableModelChangeEvent::RowsRemoved);
    e.setFirstRow(tableRow);
    e.setLastRow(tableRow);
    QAccessible::updateAccessibility(&e);
  });
  updateScrollBars();
  viewport()->update();
  return ok;
}

bool Grid::setTextMatrix(int row, int col, std::string_view text) {
  // Compared before the write, and only for a real cell, as the old text is gone afterwards.
  // Writing the same text again still succeeds but is not told to a reader.
  const bool same = model_.isCell(row, col) && model_.textMatrix(row, col) == text;
  if (!model_.setTextMatrix(row, col, text)) return false;
  viewport()->update();
  if (!same) notifyCellText(row, col);
  return true;
}

bool Grid::setText(std::string_view text) { return setTextMatrix(row(), col(), text); }

// --- current cell and selection ----------------------------------------------

template <typename F>
bool Grid::changeSelection(F&& change) {
  // Runs `change` and compares the current cell and the selection's far end with what they were.
  // However many of the four values moved, SelChange is raised once, and not at all when they end
  // where they began. It comes last, so its handler finds the model settled and the reader already
  // told.
  const int r = model_.row(), c = model_.col(), rs = model_.rowSel(), cs = model_.colSel();
  change();
  const bool changed = r != model_.row() || c != model_.col() || rs != model_.rowSel() ||
                       cs != model_.colSel();
  if (changed) {
    viewport()->update();
    if (r != model_.row() || c != model_.col()) notifyCurrentCell();
    if (selectionShown()) notifySelection();
    emit SelChange();
  }
  return changed;
}

// The result says whether the model took the row, not whether anything moved: setting the row it
// already has can succeed without SelChange. The three setters below work the same way.
bool Grid::setRow(int r) {
  bool ok = false;
  changeSelection([&] { ok = model_.setRow(r); });
  return ok;
}

bool Grid::setCol(int c) {
  bool ok = false;
  changeSelection([&] { ok = model_.setCol(c); });
  return ok;
}

bool Grid::setRowSel(int r) {
  bool ok = false;
  changeSelection([&] { ok = model_.setRowSel(r); });
  return ok;
}

bool Grid::setColSel(int c) {
  bool ok = false;
  changeSelection([&] { ok = model_.setColSel(c); });
  return ok;
}

void Grid::setTopRow(int r) {
  // lastTopRow is at least kFixedRows, so the bounds are in order as std::clamp requires.
  r = std::clamp(r, GridModel::kFixedRows, lastTopRow());
  model_.setTopRow(r);
  // Bar value 0 stands for the first row under the header. A changed value comes back through
  // scrollContentsBy, which writes the same top row again.
  verticalScrollBar()->setValue(r - GridModel::kFixedRows);
  viewport()->update();
}

// --- layout ------------------------------------------------------------------

bool Grid::setColWidth(int col, int twips) {
  // The list is compared, not just the one width, because columns share the room and one width can
  // decide whether another still has a pixel. A change that hides or shows none of them is
  // repainted but not told.
  const std::vector<int> shownBefore = shownColumns();
  if (!model_.setColWidth(col, twips)) return false;
  viewport()->update();
  if (shownColumns() != shownBefore) {
    QAccessibleTableModelChangeEvent e(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&e);
  }
  return true;
}

bool Grid::setColAlignment(int col, int alignment) {
  if (!model_.setColAlignment(col, alignment)) return false;
  viewport()->update();
  return true;
}

bool Grid::setFixedAlignment(int col, int alignment) {
  if (!model_.setFixedAlignment(col, alignment)) return false;
  viewport()->update();
  return true;
}

// Measured over the whole widget, with frame and scroll bar, not over the viewport.
int32_t Grid::widthTwips() const { return pixelsToTwips(width()); }
int32_t Grid::heightTwips() const { return pixelsToTwips(height()); }

void Grid::setExtendLastCol(bool on) {
  extendLastCol_ = on;
  viewport()->update();
}

// Padding goes above and below the text: a font 16 pixels high gives rows of 20.
int Grid::defaultRowHeightPx() const { return fontMetrics().height() + 2 * kCellPadding; }

int Grid::rowHeightPx(int row) const {
  // A negative height means the row has none of its own and follows the font; 0 is a real height
  // and hides the row.
  const int own = model_.rowHeight(row);
  return own >= 0 ? twipsToPixels(own) : defaultRowHeightPx();
}

int Grid::rowHeight(int row) const {
  const int own = model_.rowHeight(row);
  return own >= 0 ? own : pixelsToTwips(defaultRowHeightPx());
}

bool Grid::setRowHeight(int row, int twips) {
  // rowShown is asked only for a row that exists, and before the change, so the two states can be
  // compared below.
  const bool shownBefore = model_.isCell(row, 0) && rowShown(row);
  if (!model_.setRowHeight(row, twips)) return false;
  updateScrollBars();
  viewport()->update();
  // A row that comes or goes changes the table a screen reader reads.
  if (row >= GridModel::kFixedRows && model_.cols() > 0 && rowShown(row) != shownBefore) {
    QAccessibleTableModelChangeEvent e(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&e);
  }
  return true;
}

void Grid::setWordWrap(bool on) {
  wordWrap_ = on;
  viewport()->update();
}

// With no rows there is no header, and the data area then begins at the top edge.
int Grid::headerHeightPx() const { return model_.rows() > 0 ? rowHeightPx(0) : 0; }

// The columns stand at their own widths while they fit the room a row has
// (the viewport: the grid's face less its frame and, when it shows, the
// vertical scroll bar). Wider together, each keeps its share of that room,
// so the last one ends where the scroll bar begins, never under it.
int Grid::colLeftPx(int col) const {
  // `col` may equal the column count, which gives the right end of the last column; colWidthPx
  // relies on this when it asks for col + 1.
  const int cols = std::clamp(col, 0, model_.cols());
  int set = 0;
  for (int c = 0; c < model_.cols(); ++c) set += twipsToPixels(model_.colWidth(c));
  const int room = viewport()->width();
  if (set <= room || room <= 0) {
    int x = 0;
    for (int c = 0; c < cols; ++c) x += twipsToPixels(model_.colWidth(c));
    return x;
  }
  // Shares the room by widths in twips, rounded to the nearest pixel. Widths of 3000 and 1000 in a
  // room of 201 put the second column at (3000 * 201 * 2 + 4000) / 8000 = 151. Rounding edges
  // rather than widths leaves no gaps between columns, and the 64-bit sums keep the product from
  // overflowing. The total cannot be 0 here, as the widths came to more than a positive room.
  int64_t before = 0, total = 0;
  for (int c = 0; c < model_.cols(); ++c) {
    if (c < cols) before += model_.colWidth(c);
    total += model_.colWidth(c);
  }
  return static_cast<int>((before * room * 2 + total) / (total * 2));
}

int Grid::colWidthPx(int col) const {
  const int left = colLeftPx(col);
  int w = colLeftPx(col + 1) - left;
  // The last column takes its own width, cut to what is left of the viewport or stretched to it.
  // With 80 pixels left and a width of 50 it is 50, or 80 when extendLastCol_ is set. With no room
  // left it keeps its own width.
  if (col == model_.cols() - 1) {
    w = twipsToPixels(model_.colWidth(col));
    const int room = viewport()->width() - left;
    if (room > 0 && (extendLastCol_ || w > room)) w = room;
  }
  return w;
}

int Grid::visibleDataRows(int fromRow) const {
  // Counts rows that fit whole below the header. Hidden rows add no height but are counted, so the
  // result can be added to a row number. It is at least 1, so that paging moves on even when the
  // view is lower than one row.
  const int avail = viewport()->height() - headerHeightPx();
  int used = 0, n = 0;
  for (int r = fromRow; r < model_.rows(); ++r) {
    used += rowHeightPx(r);
    if (used > avail) break;
    ++n;
  }
  return std::max(n, 1);
}

int Grid::lastTopRow() const {
  // Walks up from the end while the rows still fit. With 50 rows of 20 pixels and 100 pixels of
  // room it stops at row 45, from which rows 45 to 49 fill the view. When not even the last row
  // fits, the clamp gives that row; without data rows it gives kFixedRows.
  const int avail = viewport()->height() - headerHeightPx();
  int used = 0, top = model_.rows();
  while (top - 1 >= GridModel::kFixedRows) {
    used += rowHeightPx(top - 1);
    if (used > avail) break;
    --top;
  }
  return std::clamp(top, GridModel::kFixedRows,
                    std::max(GridModel::kFixedRows, model_.rows() - 1));
}

void Grid::updateScrollBars() {
  // To be called after anything that changes the row count, row heights, font or viewport height.
  QScrollBar* bar = verticalScrollBar();
  const int maxTop = lastTopRow();
  // The bar ends at the last useful top row, not at the last row, so at its lower end the view is
  // still full. Shrinking the range can move the bar's value, which sets the model's top row
  // through scrollContentsBy.
  bar->setRange(0, maxTop - GridModel::kFixedRows);
  bar->setPageStep(visibleDataRows(model_.topRow()));
  if (model_.topRow() > maxTop) model_.setTopRow(maxTop);
  bar->setValue(model_.topRow() - GridModel::kFixedRows);
}

void Grid::scrollContentsBy(int /*dx*/, int /*dy*/) {
  // Wheel, thumb and setValue all arrive here. The pixel distances are ignored, as the bar's value
  // already names the row to show first.
  model_.setTopRow(verticalScrollBar()->value() + GridModel::kFixedRows);
  viewport()->update();
}

void Grid::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  // Another height lets a different number of rows fit, so the bar's range and page step change
  // with it.
  updateScrollBars();
}

void Grid::ensureRowVisible(int row) {
  if (row < GridModel::kFixedRows) return;
  if (row < model_.topRow()) {
    setTopRow(row);
    return;
  }
  // Goes down one row at a time, since rows may differ in height. With five equal rows in view,
  // top 10 and row 17 wanted, it stops at 13, which shows 13 to 17. It stops at `row` itself at
  // the latest.
  int top = model_.topRow();
  while (row >= top + visibleDataRows(top) && top < row) ++top;
  if (top != model_.topRow()) setTopRow(top);
}

// In viewport coordinates. Empty for a cell that does not exist and for a row scrolled off above
// or below; a row cut by the lower edge still gets its full height.
QRect Grid::cellRect(int row, int col) const {
  if (!model_.isCell(row, col)) return {};
  const int x = colLeftPx(col), w = colWidthPx(col);
  if (row < GridModel::kFixedRows) return QRect(x, 0, w, headerHeightPx());
  if (row < model_.topRow()) return {};
  int y = headerHeightPx();
  for (int r = model_.topRow(); r < row; ++r) {
    y += rowHeightPx(r);
    if (y >= viewport()->height()) return {};
  }
  return QRect(x, y, w, rowHeightPx(row));
}

std::optional<std::pair<int, int>> Grid::cellAt(const QPoint& p) const {
  // The reverse of cellRect: it adds up the same widths and heights, so the cell found is the one
  // painted there. Columns and rows without size cannot be hit, and a point right of the last
  // column or below the last row gives nothing.
  if (p.x() < 0 || p.y() < 0 || model_.rows() == 0) return std::nullopt;
  int col = -1;
  for (int c = 0, x = 0; c < model_.cols(); ++c) {
    const int w = colWidthPx(c);
    if (p.x() >= x && p.x() < x + w) {
      col = c;
      break;
    }
    x += w;
  }
  if (col < 0) return std::nullopt;
  int y = headerHeightPx();
  if (p.y() < y) return std::pair{0, col};
  for (int r = model_.topRow(); r < model_.rows() && y < viewport()->height(); ++r) {
    const int h = rowHeightPx(r);
    if (p.y() < y + h) return std::pair{r, col};
    y += h;
  }
  return std::nullopt;
}

// --- appearance --------------------------------------------------------------

void Grid::setBackColor(int32_t c) {
  model_.setBackColor(c);
  viewport()->update();
}

// Without a value, the area around the cells takes the cells' own colour.
void Grid::setBackColorBkg(std::optional<int32_t> c) {
  backColorBkg_ = c;
  viewport()->update();
}

void Grid::setForeColor(int32_t c) {
  model_.setForeColor(c);
  viewport()->update();
}

bool Grid::setCellBackColor(int row1, int col1, int row2, int col2, std::optional<int32_t> c) {
  if (!model_.setCellBackColor(row1, col1, row2, col2, c)) return false;
  viewport()->update();
  return true;
}

bool Grid::loadPicture(const std::string& path) {
  if (path.empty()) return false;
  // Loaded into a local first, so a file that cannot be read leaves the present picture in place.
  QPixmap pm;
  if (!pm.load(QFile::decodeName(QByteArray::fromStdString(path)))) return false;
  picture_ = pm;
  // The picture's tone on the whole, what a mark drawn over it stands on.
  pictureTone_ = pm.toImage().scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
  viewport()->update();
  return true;
}

void Grid::clearPicture() {
  picture_ = QPixmap();
  viewport()->update();
}

bool Grid::setHighLight(int mode) {
  // A reader hears of it only when the selection starts or stops being shown at all. Going between
  // Always and WithFocus is just repainted.
  const bool shownBefore = selectionShown();
  if (!model_.setHighLight(mode)) return false;
  viewport()->update();
  if (selectionShown() != shownBefore) notifySelection();
  return true;
}

void Grid::setGridFont(const std::string& name, double points, bool bold, bool italic) {
  fontName_ = name;
  // A size of zero or less falls back to 8.25 points, as QFont takes only positive point sizes.
  fontSize_ = points > 0 ? points : 8.25;
  fontBold_ = bold;
  fontItalic_ = italic;
  applyFont();
}

void Grid::applyFont() {
  QFont f(QString::fromStdString(fontName_));
  f.setPointSizeF(fontSize_);
  f.setBold(fontBold_);
  f.setItalic(fontItalic_);
  // Both need the font: row heights are measured with the grid's, cell text is laid out with the
  // viewport's. Rows without a height of their own change with it, hence the scroll bar after it.
  setFont(f);
  viewport()->setFont(f);
  updateScrollBars();
  viewport()->update();
}

// --- painting ----------------------------------------------------------------

namespace {

// The grid's font, or, where `text` does not fit `area` in it (a line or a
// word wider than the area, or more lines than its height holds), the
// largest smaller size in which it does, so a cell's text is never cut.
QFont fittingFont(const QFont& base, const QRect& area, int flags, const QString& text) {
  auto fits = [&](double points) {
    QFont f(base);
    f.setPointSizeF(points);
    const QRect need = QFontMetrics(f).boundingRect(area, flags, text);
    return need.width() <= area.width() && need.height() <= area.height();
  };
  const double size = base.pointSizeF();
  // A font set in pixels reports a point size of -1 and is returned as it is, since there is no
  // size to search from.
  if (area.isEmpty() || size <= 0 || fits(size)) return base;
  constexpr double kSmallest = 1.0, kStep = 0.25;
  double fitting = kSmallest, tooLarge = size;
  // Halves the gap between a size that fits and one that does not. From 8.25 points, where text
  // fits up to 6, it tries 4.625, 6.4375, 5.53125, 5.984375 and 6.2109375 and returns 5.984375.
  // The lower bound of 1 point is the floor and is not itself tested.
  while (tooLarge - fitting > kStep) {
    const double mid = (fitting + tooLarge) / 2;
    (fits(mid) ? fitting : tooLarge) = mid;
  }
  QFont f(base);
  f.setPointSizeF(fitting);
  return f;
}

}  // namespace

// Works out text, area, flags and font in one place, so that cellTextRect and cellTextFont report
// what drawCellText paints. A cell without text or without size gives an empty result.
Grid::CellText Grid::cellText(int row, int col, const QRect& cell) const {
  CellText out;
  const std::string& text = model_.textMatrix(row, col);
  if (text.empty() || cell.isEmpty()) return out;
  QRect r = cell;
  if (row < GridModel::kFixedRows && col == model_.sortColumn() &&
      model_.sortOrder() != sortorder::None)
    r.setRight(sortMarkCentre(cell).x() - sortMarkSize() - 1);  // left of the direction mark
  const int alignment =
      row < GridModel::kFixedRows ? model_.fixedAlignment(col) : model_.colAlignment(col);
  int h, v;
  // General alignment goes by the content: numbers to the right, other text to the left, both
  // halfway down.
  if (alignment == align::General) {
    h = GridModel::isNumberText(text) ? 2 : 0;
    v = 1;
  } else {
    // The other alignments run down each column of a three by three square: 2 is left bottom, 4
    // the centre, 7 right and halfway down.
    h = alignment / 3;
    v = alignment % 3;
  }
  Qt::Alignment flags = h == 0 ? Qt::AlignLeft : h == 1 ? Qt::AlignHCenter : Qt::AlignRight;
  flags |= v == 0 ? Qt::AlignTop : v == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
  out.flags = int(flags);
  if (wordWrap_) out.flags |= Qt::TextWordWrap;
  out.text = displayText(text);
  // Padding is taken off the sides only; the default row height already holds it above and below.
  out.area = r.adjusted(kCellPadding, 0, -kCellPadding, 0);
  // Comes last, as the fit depends on the area and on whether the text may wrap.
  out.font = fittingFont(viewport()->font(), out.area, out.flags, out.text);
  return out;
}

QRect Grid::cellTextRect(int row, int col) const {
  // For a cell scrolled out of view cellRect is empty, and so is the result.
  const CellText t = cellText(row, col, cellRect(row, col));
  if (t.text.isEmpty() || t.area.isEmpty()) return {};
  return QFontMetrics(t.font).boundingRect(t.area, t.flags, t.text);
}

QFont Grid::cellTextFont(int row, int col) const {
  return cellText(row, col, cellRect(row, col)).font;
}

// Half the width of the triangle, and about its height: 4 for a header of 20 pixels, and no less
// than 3 in a low one.
int Grid::sortMarkSize() const { return std::max(3, headerHeightPx() / 5); }

QPoint Grid::sortMarkCentre(const QRect& cell) const {
  // For a header cell whose right edge is 99 and a mark size of 4 the centre is at 92. The mark
  // then spans 88 to 96, and the text area ends at 87 before its padding.
  return QPoint(cell.right() - kCellPadding - sortMarkSize() - 1, cell.center().y());
}

void Grid::drawCellText(QPainter& p, int row, int col, const QRect& cell) const {
  const CellText t = cellText(row, col, cell);
  if (t.text.isEmpty() || t.area.isEmpty()) return;
  // The painter's font is put back, because the shrunken one belongs to this cell alone.
  const QFont font = p.font();
  p.setFont(t.font);
  p.drawText(t.area, t.flags, t.text);
  p.setFont(font);
}

void Grid::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  const QPalette& pal = palette();
  const QRect area = viewport()->rect();
  // A picture goes before both colours. Cells then let it show through unless they are selected or
  // have a colour of their own.
  if (!picture_.isNull()) {
    p.drawTiledPixmap(area, picture_);
  } else if (backColorBkg_) {
    // The cells in their colour, the rest of the area in its own.
    p.fillRect(area, resolveColor(*backColorBkg_, pal));
    // Measures the block the cells cover, from the header to the last row in view, so the area's
    // colour stays visible beside and below it.
    int w = 0, h = model_.rows() > 0 ? headerHeightPx() : 0;
    for (int c = 0; c < model_.cols(); ++c) w += colWidthPx(c);
    for (int r = model_.topRow(); r < model_.rows() && h < area.height(); ++r) h += rowHeightPx(r);
    p.fillRect(QRect(0, 0, std::min(w, area.width()), std::min(h, area.height())),
               resolveColor(model_.backColor(), pal));
  } else {
    p.fillRect(area, resolveColor(model_.backColor(), pal));
  }
  // The background is painted even when there are no cells to put on it.
  if (model_.rows() == 0 || model_.cols() == 0) return;

  const QColor fore = resolveColor(model_.foreColor(), pal);
  const QColor lines = pal.color(QPalette::Mid);
  // Under WithFocus the answer changes with the focus, which is why both focus events repaint the
  // viewport.
  const bool showHighlight =
      model_.highLight() == highlight::Always ||
      (model_.highLight() == highlight::WithFocus && hasFocus());

  // Header row.
  const int hh = headerHeightPx();
  for (int c = 0, x = 0; c < model_.cols() && x < area.width(); ++c) {
    const int w = colWidthPx(c);
    if (w <= 0) continue;
    QRect cell(x, 0, w, hh);
    x += w;
    p.fillRect(cell, pal.color(QPalette::Button));
    p.setPen(lines);
    // A cell draws its right and lower edges only, so neighbours share a single line.
    p.drawLine(cell.topRight(), cell.bottomRight());
    p.drawLine(cell.bottomLeft(), cell.bottomRight());
    p.setPen(pal.color(QPalette::ButtonText));
    if (c == model_.sortColumn() && model_.sortOrder() != sortorder::None) {
      // The sort direction: a small triangle at the right of the header.
      const int s = sortMarkSize();
      const QPoint m = sortMarkCentre(cell);
      QPainterPath tri;
      // The tip points up for ascending and down for descending. With a size of 4 the base is 8
      // pixels wide and the height is 4.
      if (model_.sortOrder() == sortorder::Ascending) {
        tri.moveTo(m.x() - s, m.y() + s / 2);
        tri.lineTo(m.x() + s, m.y() + s / 2);
        tri.lineTo(m.x(), m.y() - s / 2);
      } else {
        tri.moveTo(m.x() - s, m.y() - s / 2);
        tri.lineTo(m.x() + s, m.y() - s / 2);
        tri.lineTo(m.x(), m.y() + s / 2);
      }
      tri.closeSubpath();
      p.fillPath(tri, pal.color(QPalette::ButtonText));
    }
    drawCellText(p, 0, c, cell);
  }

  // Data rows from the top row down.
  p.setClipRect(QRect(0, hh, area.width(), area.height() - hh));
  // Rows start under the header and stop at the lower edge. The last one may reach past it and is
  // cut by the clip.
  int y = hh;
  for (int r = model_.topRow(); r < model_.rows() && y < area.height(); ++r) {
    const int rh = rowHeightPx(r);
    for (int c = 0, x = 0; c < model_.cols() && x < area.width(); ++c) {
      const int w = colWidthPx(c);
      if (w <= 0) continue;
      QRect cell(x, y, w, rh);
      x += w;
      // The selection covers a cell's own colour, and the text colour below follows the same
      // choice.
      const bool lit = showHighlight && model_.isSelected(r, c);
      const auto back = model_.cellBackColor(r, c);
      if (lit)
        p.fillRect(cell, pal.color(QPalette::Highlight));
      else if (back)
        p.fillRect(cell, resolveColor(*back, pal));
      p.setPen(lines);
      p.drawLine(cell.topRight(), cell.bottomRight());
      p.drawLine(cell.bottomLeft(), cell.bottomRight());
      p.setPen(lit ? pal.color(QPalette::HighlightedText) : fore);
      drawCellText(p, r, c, cell);
      if (hasFocus() && r == model_.row() && c == model_.col()) {
        // A dotted focus rectangle marks the current cell, in a colour that
        // reads on what the cell shows.
        const QColor under = lit            ? pal.color(QPalette::Highlight)
                             : back         ? resolveColor(*back, pal)
                             : hasPicture() ? pictureTone_
                                            : resolveColor(model_.backColor(), pal);
        p.setPen(QPen(focusMarkColor(pal.color(QPalette::Highlight), under), 1, Qt::DotLine));
        // An outline drawn by drawRect reaches one pixel past the rectangle's width and height.
        // For a cell from 0 to 49 it runs from 1 to 48, just inside the grid line at 49.
        p.drawRect(cell.adjusted(1, 1, -2, -2));
      }
    }
    y += rh;
  }
}

// --- mouse -------------------------------------------------------------------

void Grid::moveCurrent(int r, int c, bool extend) {
  // Row and column change within one changeSelection, so a diagonal move raises SelChange once.
  // Extending moves the far end of the selection and leaves the current cell as its anchor.
  changeSelection([&] {
    if (extend) {
      model_.setRowSel(r);
      model_.setColSel(c);
    } else {
      model_.setRow(r);
      model_.setCol(c);
    }
  });
  // Reads the row back from the model, which has the last word on where the move ended.
  ensureRowVisible(extend ? model_.rowSel() : model_.row());
}

bool Grid::isSecondPressOfDoubleClick(const QMouseEvent* e) {
  // The window system's rule: the same button again, soon and near.
  const QStyleHints* hints = QGuiApplication::styleHints();
  const QPoint pos = e->position().toPoint();
  // The times are unsigned, so an earlier timestamp must be ruled out before subtracting, or the
  // difference would wrap to a huge number.
  const bool second = hasLastPress_ && e->button() == lastPressButton_ &&
                      e->timestamp() >= lastPressTime_ &&
                      e->timestamp() - lastPressTime_ <
                          static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
                      (pos - lastPressPos_).manhattanLength() <= hints->mouseDoubleClickDistance();
  // With an interval of 400 ms, presses at 1000, 1300 and 1500 make a double-click of the first
  // two, and the third counts as a first press.
  hasLastPress_ = !second;  // a third press starts again
  lastPressTime_ = e->timestamp();
  lastPressButton_ = e->button();
  lastPressPos_ = pos;
  return second;
}

void Grid::mousePressEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  const auto cell = cellAt(pos);
  // Asked once for every press, whatever the button or place, because the call also records the
  // press for the next one to be compared with.
  const bool second = isSecondPressOfDoubleClick(e);
  pressedHeaderCol_ = -1;
  if (e->button() == Qt::LeftButton && cell) {
    if (cell->first < GridModel::kFixedRows) {
      // A header press is only remembered; the sort waits for the release. The second press of a
      // double-click does not start another.
      if (!second) pressedHeaderCol_ = cell->second;
    } else {
      moveCurrent(cell->first, cell->second, e->modifiers() & Qt::ShiftModifier);
      dragging_ = true;
    }
  }
  // The second press of a double-click raises DblClick in place of MouseDown.
  if (second) return;
  // The current cell is already the one under the mouse when MouseDown runs.
  const QPoint w = viewport()->mapTo(this, pos);
  // The position is given in twips from the corner of the whole grid, not of the viewport, so the
  // frame is counted in.
  emit MouseDown(mouseButton(e->button()), shiftState(e->modifiers()), pixelsToTwips(w.x()),
                 pixelsToTwips(w.y()));
}

void Grid::mouseMoveEvent(QMouseEvent* e) {
  // Only a press on a data cell starts a drag, so one begun on the header selects nothing. Over
  // the header or outside the cells the selection stays as it was.
  if (!dragging_ || !(e->buttons() & Qt::LeftButton)) return;
  if (const auto cell = cellAt(e->position().toPoint());
      cell && cell->first >= GridModel::kFixedRows)
    moveCurrent(cell->first, cell->second, true);
}

void Grid::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  dragging_ = false;
  const QPoint w = viewport()->mapTo(this, pos);
  emit MouseUp(mouseButton(e->button()), shiftState(e->modifiers()), pixelsToTwips(w.x()),
               pixelsToTwips(w.y()));
  if (e->button() != Qt::LeftButton) return;
  // Taken and cleared before Click is raised, so a later release cannot use the same press again.
  const int header = pressedHeaderCol_;
  pressedHeaderCol_ = -1;
  // The release that ends a double-click raises neither Click nor a sort.
  if (afterDoubleClick_) {
    afterDoubleClick_ = false;
    return;
  }
  emit Click();
  // The sort comes after the click, so its after-sort handler has the last word.
  if (header >= 0 && headerSort_) {
    // The release must land on the header cell that was pressed. Pressing one header and letting
    // go on another raises Click but sorts nothing.
    const auto cell = cellAt(pos);
    if (cell && cell->first < GridModel::kFixedRows && cell->second == header)
      sortFromHeader(header);
  }
}

void Grid::mouseDoubleClickEvent(QMouseEvent* e) {
  // Its release raises MouseUp only.
  if (e->button() != Qt::LeftButton) return;
  afterDoubleClick_ = true;
  emit DblClick();
}

void Grid::sortFromHeader(int col) {
  // A column not yet sorted on starts ascending, and further clicks on it alternate between
  // descending and ascending.
  const int order = model_.sortColumn() == col && model_.sortOrder() == sortorder::Ascending
                        ? sortorder::Descending
                        : sortorder::Ascending;
  // The order is fixed before this signal, so both handlers are given the same values. BeforeSort
  // still finds the rows in their old order, AfterSort in the new one.
  emit BeforeSort(col, order);
  model_.sort(col, order);
  viewport()->update();
  // The rows have moved: every data cell may read another text now.
  if (shownDataRows() > 0 && !shownColumns().empty()) {
    QAccessibleTableModelChangeEvent e(this, QAccessibleTableModelChangeEvent::DataChanged);
    e.setFirstRow(0);
    e.setLastRow(shownDataRows() - 1);
    e.setFirstColumn(0);
    e.setLastColumn(static_cast<int>(shownColumns().size()) - 1);
    QAccessible::updateAccessibility(&e);
  }
  emit AfterSort(col, order);
}

// --- keyboard and focus --------------------------------------------------------

void Grid::keyPressEvent(QKeyEvent* e) {
  const int code = keyCode(e);
  // Raised before the grid acts on the key. The model is read afterwards, so a handler that moves
  // the current cell changes where the key leads from.
  if (code != 0) emit KeyDown(code, shiftState(e->modifiers()));

  const bool clickKey = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
  // Enter and Space act as a click when this is switched on and a data row is current. KeyPress is
  // then not raised.
  if (keyboardClick_ && clickKey && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
      model_.row() >= GridModel::kFixedRows && model_.row() < model_.rows()) {
    e->accept();
    emit Click();
    return;
  }

  const int first = GridModel::kFixedRows, last = model_.rows() - 1;
  const bool extend = e->modifiers() & Qt::ShiftModifier;
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  // With Shift the move starts from the far end of the selection, so repeated keys go on
  // stretching it.
  int r = extend ? model_.rowSel() : model_.row();
  int c = extend ? model_.colSel() : model_.col();
  bool nav = true;
  switch (e->key()) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_PageUp: r -= visibleDataRows(model_.topRow()); break;
    case Qt::Key_PageDown: r += visibleDataRows(model_.topRow()); break;
    // Ctrl decides the row only; Home goes to the first column and End to the last with or without
    // it.
    case Qt::Key_Home: if (ctrl) r = first; c = 0; break;
    case Qt::Key_End: if (ctrl) r = last; c = model_.cols() - 1; break;
    default: nav = false;
  }
  if (nav && last >= first && model_.cols() > 0) {
    // Steps past an edge stop there: PageDown by 5 from row 18 of a grid ending at row 20 lands on
    // 20.
    moveCurrent(std::clamp(r, first, last), std::clamp(c, 0, model_.cols() - 1), extend);
    e->accept();
  } else if (!nav) {
    // A key the grid has no use for is left to its parent, yet KeyPress below is still raised for
    // its character.
    e->ignore();
  }

  const std::string typed = toCp1252(e->text());
  // Keys that give no text, or more than one byte, raise nothing. The cast keeps bytes above 127
  // positive: é is 233, not -23.
  if (typed.size() == 1) emit KeyPress(static_cast<unsigned char>(typed[0]));
}

void Grid::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);
  viewport()->update();
  // Sent after the base class has handled the focus, so a reader is led to the current cell rather
  // than left on the grid as a whole.
  notifyCurrentCell();
}

void Grid::focusOutEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusOutEvent(e);
  viewport()->update();
}

// --- what a screen reader reads ---------------------------------------------------

std::vector<int> Grid::shownColumns() const {
  // Goes by pixels, so a column squeezed to nothing counts as hidden as well. A column's place in
  // this list is its number in the reader's table.
  std::vector<int> out;
  for (int c = 0; c < model_.cols(); ++c)
    if (colWidthPx(c) > 0) out.push_back(c);
  return out;
}

// While rows share one height, either every data row shows or none does;
// rows of their own heights are counted one by one (a row of no height is hidden).
int Grid::shownDataRows() const {
  const int n = model_.rows() - GridModel::kFixedRows;
  if (n <= 0) return 0;
  if (!model_.hasRowHeights()) return rowShown(GridModel::kFixedRows) ? n : 0;
  int shown = 0;
  for (int r = GridModel::kFixedRows; r < model_.rows(); ++r)
    if (rowShown(r)) ++shown;
  return shown;
}

int Grid::rowOfTableRow(int tableRow) const {
  if (tableRow < 0) return -1;
  if (!model_.hasRowHeights())
    return tableRow < shownDataRows() ? tableRow + GridModel::kFixedRows : -1;
  // Table rows number the shown data rows from 0. If the second of three data rows is hidden,
  // table row 1 is the third.
  for (int r = GridModel::kFixedRows, t = 0; r < model_.rows(); ++r) {
    if (!rowShown(r)) continue;
    if (t++ == tableRow) return r;
  }
  return -1;
}

int Grid::tableRowOf(int row) const {
  // The reverse of rowOfTableRow; -1 for the header, a hidden row or one outside the grid, so
  // callers must check it before telling of a row.
  if (row < GridModel::kFixedRows || row >= model_.rows()) return -1;
  if (!model_.hasRowHeights()) return shownDataRows() > 0 ? row - GridModel::kFixedRows : -1;
  if (!rowShown(row)) return -1;
  int t = 0;
  for (int r = GridModel::kFixedRows; r < row; ++r)
    if (rowShown(r)) ++t;
  return t;
}

bool Grid::selectionShown() const { return model_.highLight() != highlight::Never; }

void Grid::notifyCellText(int row, int col) {
  const int index = gridChildIndex(*this, row, col);
  if (index < 0) return;
  // A header cell is told as a changed name; a data cell goes as a table change, with the row and
  // column numbers of the reader's table.
  if (row < GridModel::kFixedRows) {
    QAccessibleEvent e(this, QAccessible::NameChanged);
    e.setChild(index);
    QAccessible::updateAccessibility(&e);
    return;
  }
  const std::vector<int> cols = shownColumns();
  const int tc = static_cast<int>(std::find(cols.begin(), cols.end(), col) - cols.begin());
  QAccessibleTableModelChangeEvent e(this, QAccessibleTableModelChangeEvent::DataChanged);
  e.setFirstRow(tableRowOf(row));
  e.setLastRow(tableRowOf(row));
  e.setFirstColumn(tc);
  e.setLastColumn(tc);
  QAccessible::updateAccessibility(&e);
}

void Grid::notifyRowCount(int before) {
  using Change = QAccessibleTableModelChangeEvent;
  // Called once the model has its new count; `before` is the old one.
  const int after = model_.rows();
  if (after == before) return;
  if (before < GridModel::kFixedRows || after < GridModel::kFixedRows) {
    // The header row came or went: every column header with it.
    Change e(this, Change::ModelReset);
    QAccessible::updateAccessibility(&e);
    return;
  }
  // Rows added while no data row shows change nothing a reader can reach.
  if (shownDataRows() == 0 && after > before) return;
  // Rows come and go at the end.
  Change e(this, after > before ? Change::RowsInserted : Change::RowsRemoved);
  // With one fixed row, going from 5 rows to 8 tells of table rows 4 to 6, and going back tells of
  // the same three removed.
  e.setFirstRow(std::min(before, after) - GridModel::kFixedRows);
  e.setLastRow(std::max(before, after) - GridModel::kFixedRows - 1);
  QAccessible::updateAccessibility(&e);
}

void Grid::notifyColumns(int shownBefore) {
  using Change = QAccessibleTableModelChangeEvent;
  const int after = static_cast<int>(shownColumns().size());
  if (after == shownBefore) return;
  // Columns come and go at the end.
  Change e(this, after > shownBefore ? Change::ColumnsInserted : Change::ColumnsRemoved);
  // From 3 shown columns to 5 this names columns 3 and 4.
  e.setFirstColumn(std::min(shownBefore, after));
  e.setLastColumn(std::max(shownBefore, after) - 1);
  QAccessible::updateAccessibility(&e);
}

void Grid::notifyCurrentCell() {
  // Without the focus nothing is told, or a move made by the program would draw the reader away
  // from the control in use.
  if (!hasFocus()) return;
  const int index = gridChildIndex(*this, model_.row(), model_.col());
  if (index < 0) return;
  QAccessibleEvent e(this, QAccessible::Focus);
  e.setChild(index);
  QAccessible::updateAccessibility(&e);
}

void Grid::notifySelection() {
  QAccessibleEvent e(this, QAccessible::SelectionWithin);
  QAccessible::updateAccessibility(&e);
}

// --- scroll tip ----------------------------------------------------------------

void Grid::onSliderMoved(int value) {
  if (!scrollTips_) return;
  const int row = value + GridModel::kFixedRows;
  // The handler gets the row that would be on top and can set the tip's text, which is read only
  // after it returns.
  emit BeforeScrollTip(row);
  QScrollBar* bar = verticalScrollBar();
  // The style is asked where the thumb stands for this value, so the option has to carry the bar's
  // range and steps as well.
  QStyleOptionSlider opt;
  opt.initFrom(bar);
  opt.orientation = Qt::Vertical;
  opt.minimum = bar->minimum();
  opt.maximum = bar->maximum();
  opt.sliderPosition = value;
  opt.sliderValue = value;
  opt.pageStep = bar->pageStep();
  opt.singleStep = bar->singleStep();
  const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt,
                                                   QStyle::SC_ScrollBarSlider, bar);
  const QString tip = fromCp1252(scrollTipText_);
  const QPoint at = bar->mapToGlobal(QPoint(0, thumb.center().y()));
  // The tip stands left of the bar, level with the middle of the thumb: its own text width and 8
  // pixels more are taken off the bar's left edge.
  QToolTip::showText(QPoint(at.x() - QFontMetrics(font()).horizontalAdvance(tip) - 8, at.y()),
                     tip, bar);
}

}  // namespace platform
