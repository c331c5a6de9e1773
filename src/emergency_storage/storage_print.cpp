#include "emergency_storage/storage_print.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/codec.h"
#include "platform/print/print_surface.h"
#include "shared/dates.h"

namespace storage {
namespace {

struct ColumnHead {
  std::vector<const char*> words;  // lines 1-3
  double eight, five;              // X divisors
};
// Column 0's head X; its cells start at page width / 40.
const ColumnHead kHeads[kColumns] = {
    {{"Storage", "Item"}, 8, 6},
    {{"Number", "In", "Family"}, 3, 2.4},
    {{"Amount", "Per", "Person"}, 2.33, 1.75},
    {{"Total", "Amount", "Needed"}, 1.86, 1.35},
    {{"Amount", "On", "Hand"}, 1.53, 1.1},
    {{"Last", "Action", "Date"}, 1.31, 0},
    {{"Last", "Action", "Added"}, 1.16, 0},
    {{"Last", "Action", "Used"}, 1.05, 0},
};
constexpr double kSeparatorsEight[] = {3.48, 2.62, 2.08, 1.67, 1.41, 1.22, 1.1};
constexpr double kSeparatorsFive[] = {2.89, 2.05, 1.53, 1.21};
constexpr int kRuleRows[] = {1, 10, 11, 12, 24, 25, 32, 33, 38, 39, 45, 46, 54};
constexpr double kFootRoom = 400;

class Layout {
 public:
  Layout(platform::PrintSurface& s, const PrintSnapshot& snap, const StoragePrintSettings& st)
      : s_(s), snap_(snap), st_(st), columns_(printsEightColumns(st.range) ? 8 : 5) {}

  void run() {
    s_.discardDocument();
    print_font::setSurfaceFont(s_, st_.font);
    s_.setTextColor(st_.font.color);
    s_.setLineColor(st_.font.color);
    s_.setLineWidth(15);
    s_.zeroMargins();
    s_.startDocument();
    s_.setCurrentY(0);
    pageHead();
    for (int r = 1; r <= kRows; ++r) {
      const std::vector<Cell> cells = rowCells(r);
      // A row that would cross the foot of the page starts the next one whole.
      const bool rowFits =
          s_.currentY() <= rowsTop_ || s_.currentY() + rowHeight(cells) <= s_.pageHeight();
      if (s_.currentY() > s_.pageHeight() - kFootRoom || !rowFits) {
        pageEnd();
        s_.newPage();
        s_.setCurrentY(0);
        pageHead();
      }
      printRow(cells);
      DrawCategoryRule(r);
    }
    const double bottom = firstBottom_ > 0 ? firstBottom_ : s_.currentY();
    if (st_.gridLines) DrawPrintFrame(bottom);
    s_.endDocument();
  }

 private:
  double pw() const { return s_.pageWidth(); }
  double headX(int c) const { return pw() / (columns_ == 8 ? kHeads[c].eight : kHeads[c].five); }
  double columnX(int c) const { return c == 0 ? pw() / 40 : headX(c); }

  void printAt(double x, const QString& text) {
    s_.setCurrentX(x);
    s_.printText(text);
  }
  void printCentred(double x, const QString& text) { printAt(x - s_.textWidth(text) / 2, text); }

  void pageHead() {
    s_.setFontSize(st_.font.size + 2);
    printCentred(pw() / 2, st_.caption.trimmed());
    s_.setFontSize(st_.font.size);
    PrintAsOfLine();
    PrintColumnHeads();
    if (st_.gridLines) s_.drawLine(2, s_.currentY(), pw() - 2, s_.currentY());
    s_.setCurrentY(s_.currentY() + 20);
    rowsTop_ = s_.currentY();
  }

  void PrintAsOfLine() {
    const QString text = QStringLiteral("As of  ") + shared::dates::format(st_.today, u"Long Date");
    const double x = pw() / 2 - s_.textWidth(text) / 2;
    printAt(x, st_.asOfDate ? text : QString());
    separatorTop_ = s_.currentY();
    if (st_.gridLines) s_.drawLine(1, separatorTop_, pw(), separatorTop_);
  }

  void PrintColumnHeads() {
    s_.setCurrentY(s_.currentY() - 300);
    double p[4];
    for (double& y : p) {
      s_.printText(QString());
      y = s_.currentY();
    }
    for (int c = 0; c < columns_; ++c)
      for (size_t k = 0; k < kHeads[c].words.size(); ++k) {
        s_.setCurrentY(p[k]);
        const auto [left, right] = room(c);
        s_.printHeadingIn(QString::fromLatin1(kHeads[c].words[k]), headX(c), left, right);
      }
    s_.setCurrentY(p[3]);
  }

  // A column's head and values keep between its separators, one blank clear
  // of each.
  std::pair<double, double> room(int c) const {
    const double* separators = columns_ == 8 ? kSeparatorsEight : kSeparatorsFive;
    const double blank = s_.textWidth(QStringLiteral(" "));
    const double left = c == 0 ? columnX(0) : pw() / separators[c - 1] + blank;
    const double right = (c == columns_ - 1 ? pw() - 2 : pw() / separators[c]) - blank;
    return {left, right};
  }

  struct Cell {
    QString text;
    double x, right;
  };
  std::vector<Cell> rowCells(int r) const {
    std::vector<Cell> cells;
    const auto& row = snap_[static_cast<size_t>(r)];
    if (printsOnHandRowsOnly(st_.range) && row[OnHand + 1].empty()) return cells;
    for (int c = 0; c < columns_; ++c) {
      const std::string& cell = row[static_cast<size_t>(c) + 1];
      if (cell.empty()) continue;
      const QString text = platform::fromCp1252(cell);
      const auto [left, right] = room(c);
      cells.push_back(
          {text, c == 0 ? left : s_.centredStart(text, columnX(c), left, right), right});
    }
    return cells;
  }

  double rowHeight(const std::vector<Cell>& cells) const {
    double height = 0;
    for (const Cell& c : cells) height = std::max(height, s_.textHeightIn(c.text, c.x, c.right));
    return height;
  }

  void printRow(const std::vector<Cell>& cells) {
    const double y = s_.currentY();
    double next = y;
    for (const Cell& c : cells) {
      s_.setCurrentY(y);
      s_.setCurrentX(c.x);
      s_.printTextIn(c.text, c.right);
      next = std::max(next, s_.currentY());
    }
    s_.setCurrentY(next);
  }

  void DrawCategoryRule(int r) {
    if (!st_.gridLines || std::find(std::begin(kRuleRows), std::end(kRuleRows), r) == std::end(kRuleRows))
      return;
    const double y = s_.currentY();
    if (y < s_.pageHeight() - kFootRoom) s_.drawLine(2, y, pw() - 2, y);
  }

  void pageEnd() {
    const double bottom = s_.currentY();
    if (firstBottom_ == 0) firstBottom_ = bottom;
    if (st_.gridLines) DrawPrintFrame(bottom);
  }

  void DrawPrintFrame(double b) {
    const double w = pw();
    s_.drawLine(2, 2, w - 2, 2);
    s_.drawLine(2, 2, 2, b);
    s_.drawLine(w - 2, 2, w - 2, b);
    s_.drawLine(2, b, w - 2, b);
    if (columns_ == 8) {
      for (double d : kSeparatorsEight) s_.drawLine(w / d, separatorTop_, w / d, b);
    } else {
      for (double d : kSeparatorsFive) s_.drawLine(w / d, separatorTop_, w / d, b);
    }
  }

  platform::PrintSurface& s_;
  const PrintSnapshot& snap_;
  const StoragePrintSettings& st_;
  const int columns_;
  double separatorTop_ = 0;
  double firstBottom_ = 0;
  double rowsTop_ = 0;  // where the rows of the page begin
};

}  // namespace

void RenderStoragePrint(platform::PrintSurface& s, const PrintSnapshot& snapshot,
                        const StoragePrintSettings& settings) {
  Layout(s, snapshot, settings).run();
}

}  // namespace storage
