#include "emergency_storage/storage_print.h"

#include <algorithm>
#include <vector>

#include "platform/codec.h"
#include "platform/print/print_placement.h"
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
constexpr double kRowsAloneTop = 20;  // where the rows of a page without the head begin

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
    // A head that runs over a page or leaves less than half the page for
    // rows is printed once: the pages after it carry rows alone, and where it
    // leaves no line the rows begin on the next page.
    const bool noLineUnderHead = rowsTop_ + s_.textHeight(QString()) > s_.pageHeight();
    headAlone_ = s_.currentPage() > 1 ||
                 !platform::headingRepeats(rowsTop_, s_.pageHeight(), kRowsAloneTop);
    bool headPageOnly = noLineUnderHead;
    for (int r = 1; r <= kRows; ++r) {
      const std::vector<platform::PlacedText> cells = rowCells(r);
      if ((headPageOnly && !cells.empty()) || s_.currentY() > s_.pageHeight() - kFootRoom) {
        nextPage();
        headPageOnly = false;
      }
      // A row that would cross the foot of the page starts the next one
      // whole where it fits there; one taller than a whole page starts where
      // it is and goes on there in its columns.
      if (!cells.empty())
        platform::placeRow(s_, cells, s_.pageHeight(), rowsTop_,
                           headAlone_ ? kRowsAloneTop : rowsTop_, [this] { return nextPage(); });
      DrawCategoryRule(r);
    }
    // The last page's frame stands as low as the first page's, and under its
    // own lowest line where that is lower.
    const double bottom =
        firstBottom_ > 0 ? std::max(firstBottom_, s_.currentY()) : s_.currentY();
    if (st_.gridLines) DrawPrintFrame(bottom);
    s_.endDocument();
  }

 private:
  double pw() const { return s_.pageWidth(); }
  double headX(int c) const { return pw() / (columns_ == 8 ? kHeads[c].eight : kHeads[c].five); }
  double columnX(int c) const { return c == 0 ? pw() / 40 : headX(c); }

  // Ends the page and begins the next under its head; the rows begin at
  // the Y returned.
  double nextPage() {
    pageEnd();
    s_.newPage();
    s_.setCurrentY(0);
    if (!headAlone_) {
      pageHead();
    } else {
      // Rows alone, inside the frame's top line; the column lines run from it.
      separatorTop_ = 2;
      rowsTop_ = kRowsAloneTop;
      s_.setCurrentY(rowsTop_);
    }
    return rowsTop_;
  }

  // A line of the head centred on the page, kept inside it, placed whole by
  // the row rule; where it does not fit the page it goes on at the next.
  void printCentred(const QString& text) {
    platform::placeRow(
        s_, {platform::placeText(s_, {text, pw() / 2, platform::Anchor::Centre, 0, pw(), false})},
        s_.pageHeight(), 0, 0, [this] { return headBreak(); });
  }

  // A head that runs over a page: the page is closed with its frame, its
  // column lines not yet begun, and the head goes on at the next page's top.
  double headBreak() {
    separatorTop_ = s_.currentY();
    pageEnd();
    s_.newPage();
    s_.setCurrentY(0);
    return 0;
  }

  void pageHead() {
    s_.setFontSize(st_.font.size + 2);
    printCentred(st_.caption.trimmed());
    s_.setFontSize(st_.font.size);
    PrintAsOfLine();
    PrintColumnHeads();
    if (st_.gridLines) s_.drawLine(2, s_.currentY(), pw() - 2, s_.currentY());
    s_.setCurrentY(s_.currentY() + 20);
    rowsTop_ = s_.currentY();
  }

  void PrintAsOfLine() {
    const QString text = QStringLiteral("As of  ") + shared::dates::format(st_.today, u"Long Date");
    printCentred(st_.asOfDate ? text : QString());
    separatorTop_ = s_.currentY();
    if (st_.gridLines) s_.drawLine(1, separatorTop_, pw(), separatorTop_);
  }

  void PrintColumnHeads() {
    // Up 300, but the heads start no higher than the line under the date.
    const double underDate = s_.currentY();
    const double lineHeight = s_.textHeight(QString());
    double top = std::max(underDate - 300, underDate - lineHeight);
    // The heads stand together, with the rule under them and the first line
    // of the rows: where they would cross the foot, they begin the next
    // page, their column lines from its top.
    const double heads = 5 * lineHeight + 20;
    if (platform::blockMovesOn(top, heads, heads, 0, -lineHeight, s_.pageHeight()) &&
        3 * lineHeight <= s_.pageHeight()) {
      headBreak();
      top = -lineHeight;
      separatorTop_ = 2;
    }
    s_.setCurrentY(top);
    double p[4];
    for (double& y : p) {
      // An empty paragraph above the paper's top is passed over.
      if (s_.currentY() < 0)
        s_.setCurrentY(s_.currentY() + lineHeight);
      else
        s_.printText(QString());
      y = s_.currentY();
    }
    for (size_t k = 0; k < 3; ++k) {
      std::vector<platform::LineText> line;
      for (int c = 0; c < columns_; ++c)
        if (k < kHeads[c].words.size())
          line.push_back({QString::fromLatin1(kHeads[c].words[k]), headX(c),
                          platform::Anchor::Centre, left(c), right(c), true});
      for (const platform::PlacedText& head : platform::placeOnLine(s_, line)) {
        s_.setCurrentY(p[k]);
        platform::printPlaced(s_, head);
      }
    }
    s_.setCurrentY(p[3]);
  }

  // A column's room: from its left separator (column 0: the frame) to its
  // right one (the last column: the frame).
  double left(int c) const { return c == 0 ? 2 : separator(c - 1); }
  double right(int c) const { return c == columns_ - 1 ? pw() - 2 : separator(c); }
  double separator(int k) const {
    return pw() / (columns_ == 8 ? kSeparatorsEight : kSeparatorsFive)[k];
  }

  std::vector<platform::PlacedText> rowCells(int r) const {
    std::vector<platform::LineText> cells;
    const auto& row = snap_[static_cast<size_t>(r)];
    if (printsOnHandRowsOnly(st_.range) && row[OnHand + 1].empty()) return {};
    for (int c = 0; c < columns_; ++c) {
      const std::string& cell = row[static_cast<size_t>(c) + 1];
      if (cell.empty()) continue;
      cells.push_back({platform::fromCp1252(cell), columnX(c),
                       c == 0 ? platform::Anchor::Start : platform::Anchor::Centre, left(c),
                       right(c), false});
    }
    return platform::placeOnLine(s_, cells);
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
    if (separatorTop_ >= b) return;  // a page of the head's top alone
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
  double rowsTop_ = 0;      // where the rows of the page begin
  bool headAlone_ = false;  // the pages after the first carry no head
};

}  // namespace

void RenderStoragePrint(platform::PrintSurface& s, const PrintSnapshot& snapshot,
                        const StoragePrintSettings& settings) {
  Layout(s, snapshot, settings).run();
}

}  // namespace storage
