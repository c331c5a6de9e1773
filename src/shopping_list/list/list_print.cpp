#include "shopping_list/list/list_print.h"

#include <algorithm>
#include <cmath>

#include "platform/print/print_placement.h"
#include "platform/print/print_surface.h"

namespace shopping_list {

namespace {

constexpr double kBottomReserve = 400;
constexpr double kTop = 100;  // where a page's heading, or its rows without one, begin
const QString kBox = QStringLiteral("[   ]");  // the check box before each item

// One layout pass; `state` 0 is the left column, 2 a left column just
// filled, 3 the right column.
class ListLayout {
 public:
  ListLayout(platform::PrintSurface& s, const ListPrintSettings& set)
      : s_(s), set_(set), w_(s.pageWidth()), h_(s.pageHeight()) {}

  void run(const std::vector<std::pair<QString, QString>>& rows) {
    start();
    heading();
    top_ = std::round(s_.currentY());
    // A heading that runs over a page or leaves less than half the page for
    // rows is printed once: the pages after it carry rows alone, and where it
    // leaves no line the rows begin on the next page.
    const bool noLineUnderHeading = top_ + s_.textHeight(QString()) > h_ - kBottomReserve;
    headingAlone_ =
        s_.currentPage() > 1 || !platform::headingRepeats(top_, h_ - kBottomReserve, kTop);
    int group = 0;
    bool pageFull = noLineUnderHeading;
    for (const auto& [item, amount] : rows) {
      if (item.isEmpty()) continue;
      // A new page or column starts only for a row that will stand on it.
      if (pageFull) {
        newPage();
        group = 0;
        pageFull = false;
      }
      if (state_ == 2) {
        rightColumn();
        s_.setCurrentY(top_);
      }
      std::vector<platform::PlacedText> row = placeRow(item, amount);
      // A row that would reach below the foot room goes whole to the next
      // column or page where it fits there; one taller than a whole page
      // starts where it is and goes on from the top of the next page's list
      // in its own column.
      const double nextTop = state_ == 0 || !headingAlone_ ? top_ : kTop;
      if (platform::rowMovesOn(s_, s_.currentY(), platform::rowHeight(s_, row), top_,
                               nextTop, h_ - kBottomReserve)) {
        if (state_ == 0) {
          rightColumn();
          s_.setCurrentY(top_);
        } else {
          newPage();
        }
        group = 0;
        row = placeRow(item, amount);
      }
      s_.setCurrentY(std::round(s_.currentY()));
      platform::printRow(s_, row, h_ - kBottomReserve, top_, [&] {
        // On in the same column of the next page, the right one under its titles.
        const bool right = state_ != 0;
        newPage();
        if (right) rightColumn();
        group = 0;
        return top_;
      });
      const bool left = state_ == 0;
      const double itemX = row.front().x;
      const bool full = s_.currentY() + s_.textHeight(amount) >= h_ - kBottomReserve;
      if (full && !left) {
        pageFull = true;  // no divider for the group that ends the page
      } else if (full) {
        state_ = 2;
        if (++group == 5) {
          s_.setCurrentY(s_.currentY() + 10);
          if (set_.dividers) s_.drawLine(itemX, s_.currentY(), w_ - 2, s_.currentY());
        }
        group = 0;
      } else if (++group == 5) {
        s_.setCurrentY(s_.currentY() + 10);
        const double y = s_.currentY();
        if (set_.dividers) {
          if (left)
            s_.drawLine(itemX, y, w_ / 2, y);
          else
            s_.drawLine(w_ / 2, y, w_ - 2, y);
        }
        s_.setCurrentY(y + 3);
        group = 0;
      }
    }
    s_.endDocument();
  }

  void worksheet() {
    start();
    const double right = w_ - 5;
    double bottom = std::round(h_ - 200);
    s_.drawLine(2, 2, right, 2);
    s_.setFontSize(set_.font.size + 2);
    s_.setCurrentY(0);
    centred(QStringLiteral("Shopping List Worksheet"), w_ / 2);
    s_.setCurrentY(s_.currentY() + 20);
    const double titleRule = s_.currentY();
    s_.drawLine(2, titleRule, right, titleRule);
    s_.setCurrentY(titleRule + 20);
    const double titleLine = s_.currentY();
    s_.setFontSize(set_.font.size);
    // Each title starts at its place, between its column's lines.
    const QString item = QStringLiteral("Grocery Item"), amount = QStringLiteral("Amount");
    using platform::Anchor;
    for (const platform::PlacedText& title :
         platform::placeOnLine(s_, {{item, w_ / 10, Anchor::Start, 2, w_ / 3.1, true},
                                    {amount, w_ / 2.65, Anchor::Start, w_ / 3.1, w_ / 2, true},
                                    {item, w_ / 1.65, Anchor::Start, w_ / 1.99, w_ / 1.2, true},
                                    {amount, w_ / 1.128, Anchor::Start, w_ / 1.2, right, true}})) {
      s_.setCurrentY(titleLine);
      platform::printPlaced(s_, title);
    }
    s_.setCurrentY(s_.currentY() + 20);
    s_.drawLine(2, s_.currentY(), right, s_.currentY());
    s_.setCurrentY(s_.currentY() + 100);
    // A row is ruled only when its rule stays above the bottom reserve.
    while (s_.currentY() + s_.textHeight(QString()) < h_ - kBottomReserve) {
      s_.printText(QString());
      const double y = s_.currentY();
      s_.drawLine(2, y, right, y);
      bottom = std::round(y);
      s_.setCurrentY(y + 100);
    }
    s_.drawLine(2, 2, 2, bottom);
    s_.drawLine(right, 2, right, bottom);
    for (double x : {w_ / 3.1, w_ / 2, w_ / 1.99, w_ / 1.2}) s_.drawLine(x, titleRule, x, bottom);
    s_.endDocument();
  }

 private:
  // A fresh document in the print font, its colour for text and lines,
  // measured from the paper's edges.
  void start() {
    s_.discardDocument();
    print_font::setSurfaceFont(s_, set_.font);
    s_.setTextColor(set_.font.color);
    s_.setLineColor(set_.font.color);
    s_.zeroMargins();
    s_.startDocument();
  }
  // A line centred on the page, kept inside it.
  void centred(const QString& text, double centre) {
    platform::printPlaced(
        s_, platform::placeText(s_, {text, centre, platform::Anchor::Centre, 0, w_, false}));
  }

  void newPage() {
    s_.newPage();
    state_ = 0;
    if (!headingAlone_) return heading();
    s_.setCurrentY(kTop);
    top_ = kTop;
  }

  // The rows go on in the right column, under its titles where the page has
  // a heading.
  void rightColumn() {
    state_ = 3;
    if (!headingAlone_) heading();
  }

  void heading() {
    s_.zeroMargins();
    s_.setTextColor(set_.font.color);
    s_.setCurrentY(kTop);
    if (state_ == 0) {
      const QString title = set_.familyName.isEmpty()
                                ? QStringLiteral("Grocery Shopping List")
                                : set_.familyName + QStringLiteral(" Grocery Shopping List");
      s_.setFontSize(set_.font.size + 2);
      centred(title, w_ / 2);
      s_.setFontSize(std::max(1.0, set_.font.size - 2));
      centred(set_.printDate ? set_.dateLine : QString(), w_ / 2);
      s_.printText(QString());
      s_.setCurrentY(s_.currentY() + 10);
      s_.setFontSize(set_.font.size);
      titleLine_ = std::round(s_.currentY());
    }
    // Both columns' titles share one line, where nothing else stands: each
    // is printed whole unless it would meet the next or leave the page.
    if (titles_.empty()) {
      const QString items = QStringLiteral("Grocery Items");
      const QString amount = QStringLiteral("Amount to Purchase");
      const double itemsCentre = std::max(w_ / 1.97, w_ / 1.38 - s_.textWidth(items) / 2);
      using platform::Anchor;
      titles_ =
          platform::placeOnLine(s_, {{items, w_ / 6, Anchor::Centre, 0, w_, true},
                                     {amount, w_ / 2.5, Anchor::Centre, w_ / 6, w_, true},
                                     {items, w_ / 1.38, Anchor::End, w_ / 1.97, w_, true},
                                     {amount, w_ / 1.11, Anchor::Centre, itemsCentre, w_, true}});
    }
    for (size_t k = state_ == 0 ? 0 : 2, end = k + 2; k < end; ++k) {
      s_.setCurrentY(titleLine_);
      platform::printPlaced(s_, titles_[k]);
    }
    s_.printText(QString());
    s_.setCurrentY(s_.currentY() + 10);
  }

  // A row's item and amount in the current column, up to the next column's
  // start: the amount centred, kept as far left of its centre as the
  // column's end is right of it, the item up to where the amount starts.
  std::vector<platform::PlacedText> placeRow(const QString& item, const QString& amount) const {
    const bool left = state_ == 0;
    const double centre = left ? w_ / 2.5 : w_ / 1.11;
    const double columnEnd = left ? w_ / 1.97 : w_;
    const double itemX = std::round(left ? w_ / 100 : w_ / 1.97);
    // The check box, and the blanks before the item, lead the item: a long
    // item's wrapped lines start where its first word does.
    const QString printed = PrintedItem(item);
    qsizetype lead = kBox.size();
    while (lead < printed.size() && printed.at(lead) == QLatin1Char(' ')) ++lead;
    using platform::Anchor;
    std::vector<platform::LineText> texts{{printed.mid(lead), itemX, Anchor::Start, itemX,
                                           columnEnd, false, printed.left(lead)}};
    if (!amount.isEmpty())
      texts.push_back({amount, centre, Anchor::Centre, 2 * centre - columnEnd, columnEnd, false});
    return platform::placeOnLine(s_, texts);
  }

  platform::PrintSurface& s_;
  const ListPrintSettings& set_;
  const double w_, h_;
  int state_ = 0;
  double top_ = 0, titleLine_ = 0;
  bool headingAlone_ = false;                 // the pages after the first carry no heading
  std::vector<platform::PlacedText> titles_;  // the four column titles, as placed
};

}  // namespace

QString PrintedItem(const QString& item) {
  QString t = item;
  qsizetype lead = 0;
  while (lead < t.size() && t[lead] == QLatin1Char(' ')) ++lead;
  if (t.size() - lead > 26) t = QStringLiteral("   ") + t.mid(lead, 26);
  return kBox + t.leftJustified(28, QLatin1Char(' '));
}

void RenderShoppingWorksheet(platform::PrintSurface& s, const ListPrintSettings& settings) {
  ListLayout(s, settings).worksheet();
}

void RenderShoppingList(platform::PrintSurface& s, const std::vector<std::pair<QString, QString>>& rows,
                        const ListPrintSettings& settings) {
  ListLayout(s, settings).run(rows);
}

}  // namespace shopping_list
