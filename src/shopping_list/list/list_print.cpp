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
    // A heading that runs over a page goes on at the next page's top and is
    // printed once.
    headingAlone_ = true;
    heading();
    top_ = std::round(s_.currentY());
    // A heading that runs over a page or leaves less than half the page for
    // rows is printed once: the pages after it carry rows alone. A column
    // with room for less than two lines takes no part of a row: where the
    // heading leaves less, the rows begin on the next page.
    const bool columnsTooShort = top_ + 2 * s_.textHeight(QString()) > foot();
    headingAlone_ = s_.currentPage() > 1 || !platform::headingRepeats(top_, foot(), kTop);
    int group = 0;
    bool pageFull = columnsTooShort;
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
      const std::vector<platform::PlacedText> row = placeRow(item, amount);
      // A row that would reach below the foot room goes whole to the next
      // column or page where it fits there; one taller than a whole column
      // starts where it is and goes on at the top of the next column's list:
      // the right one of its page, or the left one of the next page.
      const double nextTop = state_ == 0 || !headingAlone_ ? top_ : kTop;
      s_.setCurrentY(std::round(s_.currentY()));
      platform::placeRow(
          s_, row, foot(), top_, nextTop,
          // The row's item and amount by name: clang takes no capture of a structured binding.
          [&, &item = item, &amount = amount](std::vector<platform::PlacedText>& rest) {
            bool whole = true;
            for (size_t k = 0; k < rest.size(); ++k)
              whole = whole && rest[k].lines.size() == row[k].lines.size();
            const double from = itemX();
            if (state_ == 0)
              rightColumn();
            else
              newPage();
            group = 0;
            rest = whole ? placeRow(item, amount) : placeRest(rest, from);
            s_.setCurrentY(top_);
            return top_;
          },
          platform::rowHeight(s_, placeRow(item, amount, state_ == 0 ? 3 : 0)));
      const bool left = state_ == 0;
      const double x = itemX();
      const bool full = s_.currentY() + s_.textHeight(amount) >= foot();
      if (full && !left) {
        pageFull = true;  // no divider for the group that ends the page
      } else if (full) {
        state_ = 2;
        if (++group == 5) {
          s_.setCurrentY(s_.currentY() + 10);
          if (set_.dividers) s_.drawLine(x, s_.currentY(), w_ - 2, s_.currentY());
        }
        group = 0;
      } else if (++group == 5) {
        s_.setCurrentY(s_.currentY() + 10);
        const double y = s_.currentY();
        if (set_.dividers) {
          if (left)
            s_.drawLine(x, y, w_ / 2, y);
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
    platform::printPlaced(s_, centred(QStringLiteral("Shopping List Worksheet"), w_ / 2));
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
  platform::PlacedText centred(const QString& text, double centre) const {
    return platform::placeText(s_, {text, centre, platform::Anchor::Centre, 0, w_, false});
  }

  void newPage() {
    s_.newPage();
    state_ = 0;
    if (!headingAlone_) return heading();
    s_.setCurrentY(kTop);
    top_ = kTop;
  }

  // The rows go on in the right column, under its titles where the page has
  // the left column's.
  void rightColumn() {
    state_ = 3;
    if (!headingAlone_ || s_.currentPage() == titlesPage_) heading();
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
      headingLine({centred(title, w_ / 2)});
      s_.setFontSize(std::max(1.0, set_.font.size - 2));
      headingLine({centred(set_.printDate ? set_.dateLine : QString(), w_ / 2)});
      headingLine({emptyLine()});
      s_.setCurrentY(s_.currentY() + 10);
      s_.setFontSize(set_.font.size);
      // The titles, the empty line under them and the first two lines of
      // the rows stand on one page: a column with room for less than two
      // lines takes no part of a row, and titles stand over rows.
      const double line = s_.textHeight(QString());
      const double titles = 4 * line + 10;
      if (platform::blockMovesOn(s_.currentY(), titles, titles, kTop, kTop, foot())) headingBreak();
      titleLine_ = std::round(s_.currentY());
      titlesPage_ = s_.currentPage();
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
    const size_t k = state_ == 0 ? 0 : 2;
    s_.setCurrentY(titleLine_);
    headingLine({titles_[k], titles_[k + 1]});
    headingLine({emptyLine()});
    s_.setCurrentY(s_.currentY() + 10);
  }

  // The rows' foot: the bottom reserve stays free.
  double foot() const { return h_ - kBottomReserve; }
  // Where the items of a column start, where its amounts are centred and
  // where it ends: the left column in state 0, else the right one.
  struct Column {
    double itemX, centre, end;
  };
  Column column(int state) const {
    const bool left = state == 0;
    return {std::round(left ? w_ / 100 : w_ / 1.97), left ? w_ / 2.5 : w_ / 1.11,
            left ? w_ / 1.97 : w_};
  }
  double itemX() const { return column(state_).itemX; }
  // A line of the heading, placed whole by the row rule; where it does not
  // fit the page it goes on at the next one's top.
  void headingLine(const std::vector<platform::PlacedText>& cells) {
    platform::placeRow(s_, cells, foot(), kTop, kTop, [this] { return headingBreak(); });
  }
  double headingBreak() {
    headingAlone_ = true;
    const double size = s_.fontSize();
    newPage();
    s_.setFontSize(size);
    return s_.currentY();
  }
  platform::PlacedText emptyLine() const { return {QString(), 0, 0, {QString()}}; }

  // A row's item and amount in the current column (or that of `state`), up
  // to the next column's start: the amount centred, kept as far left of its
  // centre as the column's end is right of it, the item up to where the
  // amount starts.
  std::vector<platform::PlacedText> placeRow(const QString& item, const QString& amount) const {
    return placeRow(item, amount, state_);
  }
  std::vector<platform::PlacedText> placeRow(const QString& item, const QString& amount,
                                             int state) const {
    const Column c = column(state);
    // The check box, and the blanks before the item, lead the item: a long
    // item's wrapped lines start where its first word does.
    const QString printed = PrintedItem(item);
    qsizetype lead = kBox.size();
    while (lead < printed.size() && printed.at(lead) == QLatin1Char(' ')) ++lead;
    return placeTexts(c,
                      {printed.mid(lead), c.itemX, platform::Anchor::Start, c.itemX, c.end, false,
                       printed.left(lead)},
                      amount);
  }
  // What is left of a row that goes on in the current column, placed anew
  // there: the item from where its next line starts in the column it leaves
  // (whose item X is `from`), the amount centred again.
  std::vector<platform::PlacedText> placeRest(const std::vector<platform::PlacedText>& rest,
                                              double from) const {
    const Column c = column(state_);
    const double x = c.itemX + rest.front().x - from;
    return placeTexts(c, {rest.front().text, x, platform::Anchor::Start, x, c.end, false},
                      rest.size() > 1 ? rest.back().text : QString());
  }
  std::vector<platform::PlacedText> placeTexts(const Column& c, const platform::LineText& item,
                                               const QString& amount) const {
    std::vector<platform::LineText> texts;
    if (!item.text.isEmpty() || !item.lead.isEmpty()) texts.push_back(item);
    if (!amount.isEmpty())
      texts.push_back(
          {amount, c.centre, platform::Anchor::Centre, 2 * c.centre - c.end, c.end, false});
    return platform::placeOnLine(s_, texts);
  }

  platform::PrintSurface& s_;
  const ListPrintSettings& set_;
  const double w_, h_;
  int state_ = 0;
  double top_ = 0, titleLine_ = 0;
  int titlesPage_ = 0;  // the page of the last titles printed over a left column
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
