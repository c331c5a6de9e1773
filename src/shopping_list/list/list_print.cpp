#include "shopping_list/list/list_print.h"

#include <algorithm>
#include <cmath>

#include "platform/print/print_surface.h"

namespace shopping_list {

namespace {

constexpr double kBottomReserve = 400;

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
    int group = 0;
    bool pageFull = false;
    for (const auto& [item, amount] : rows) {
      if (item.isEmpty()) continue;
      // A new page or column starts only for a row that will stand on it.
      if (pageFull) {
        s_.newPage();
        state_ = 0;
        heading();
        group = 0;
        pageFull = false;
      }
      if (state_ == 2) {
        state_ = 3;
        heading();
        s_.setCurrentY(top_);
      }
      Row row = placeRow(item, amount);
      // A row that would reach below the foot room goes whole to the next
      // column or page.
      if (std::round(s_.currentY()) > top_ && s_.currentY() + row.height > h_ - kBottomReserve) {
        if (state_ == 0) {
          state_ = 3;
          heading();
          s_.setCurrentY(top_);
        } else {
          s_.newPage();
          state_ = 0;
          heading();
        }
        group = 0;
        row = placeRow(item, amount);
      }
      const double rowY = std::round(s_.currentY());
      const bool left = state_ == 0;
      const double itemX = row.itemX;
      s_.setCurrentY(rowY);
      s_.setCurrentX(itemX);
      s_.printTextIn(row.item, row.itemRight);
      double rowBottom = s_.currentY();
      if (!amount.isEmpty()) {
        s_.setCurrentY(rowY);
        s_.setCurrentX(row.amountX);
        s_.printTextIn(amount, row.amountRight);
        rowBottom = std::max(rowBottom, s_.currentY());
      }
      s_.setCurrentY(rowBottom);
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
    // Each title starts at its place and keeps before its column's line.
    const double blank = s_.textWidth(QStringLiteral(" "));
    const struct {
      const char* text;
      double x, right;
    } titles[] = {{"Grocery Item", w_ / 10, w_ / 3.1},
                  {"Amount", w_ / 2.65, w_ / 2},
                  {"Grocery Item", w_ / 1.65, w_ / 1.2},
                  {"Amount", w_ / 1.128, right}};
    for (const auto& t : titles) {
      const QString text = QString::fromLatin1(t.text);
      s_.setCurrentY(titleLine);
      s_.printHeadingIn(text, t.x + s_.textWidth(text) / 2, t.x, t.right - blank);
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
  void centred(const QString& text, double centre) {
    s_.setCurrentX(centre - s_.textWidth(text) / 2);
    s_.printText(text);
  }

  void heading() {
    s_.zeroMargins();
    s_.setTextColor(set_.font.color);
    s_.setCurrentY(100);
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
    // The column's two heads share its title line, each in the room its
    // column's rows give: the amount's head in the amount's room, the
    // items' head up to a blank before it.
    const QString items = QStringLiteral("Grocery Items");
    const QString amount = QStringLiteral("Amount to Purchase");
    const double blank = s_.textWidth(QStringLiteral(" "));
    const double amountCentre = state_ == 0 ? w_ / 2.5 : w_ / 1.11;
    const double amountRight = columnEnd();
    const double amountLeft = 2 * amountCentre - amountRight;
    const double amountX = s_.centredStart(amount, amountCentre, amountLeft, amountRight);
    s_.setCurrentY(titleLine_);
    s_.printHeadingIn(items, state_ == 0 ? w_ / 6 : w_ / 1.38 - s_.textWidth(items) / 2,
                      state_ == 0 ? 0.0 : w_ / 1.97, amountX - blank);
    s_.setCurrentY(titleLine_);
    s_.printHeadingIn(amount, amountCentre, amountLeft, amountRight);
    s_.printText(QString());
    s_.setCurrentY(s_.currentY() + 10);
  }

  // Where the current column's room ends, a blank before the next column.
  double columnEnd() const {
    return state_ == 0 ? w_ / 1.97 - s_.textWidth(QStringLiteral(" ")) : w_;
  }

  // Where a row's item and amount stand in the current column: the amount
  // around its centre within its room, the item up to a blank before it.
  struct Row {
    QString item;
    double itemX, itemRight, amountX, amountRight, height;
  };
  Row placeRow(const QString& item, const QString& amount) const {
    const bool left = state_ == 0;
    const double blank = s_.textWidth(QStringLiteral(" "));
    const double centre = left ? w_ / 2.5 : w_ / 1.11;
    const double columnEnd = this->columnEnd();
    Row row{PrintedItem(item), std::round(left ? w_ / 100 : w_ / 1.97), columnEnd, 0, columnEnd, 0};
    if (!amount.isEmpty()) {
      // As far left of its centre as the column's end is right of it.
      row.amountX = s_.centredStart(amount, centre, 2 * centre - columnEnd, columnEnd);
      row.itemRight = row.amountX - blank;
    }
    row.height = s_.textHeightIn(row.item, row.itemX, row.itemRight);
    if (!amount.isEmpty())
      row.height = std::max(row.height, s_.textHeightIn(amount, row.amountX, row.amountRight));
    return row;
  }

  platform::PrintSurface& s_;
  const ListPrintSettings& set_;
  const double w_, h_;
  int state_ = 0;
  double top_ = 0, titleLine_ = 0;
};

}  // namespace

QString PrintedItem(const QString& item) {
  QString t = item;
  qsizetype lead = 0;
  while (lead < t.size() && t[lead] == QLatin1Char(' ')) ++lead;
  if (t.size() - lead > 26) t = QStringLiteral("   ") + t.mid(lead, 26);
  return QStringLiteral("[   ]") + t.leftJustified(28, QLatin1Char(' '));
}

void RenderShoppingWorksheet(platform::PrintSurface& s, const ListPrintSettings& settings) {
  ListLayout(s, settings).worksheet();
}

void RenderShoppingList(platform::PrintSurface& s, const std::vector<std::pair<QString, QString>>& rows,
                        const ListPrintSettings& settings) {
  ListLayout(s, settings).run(rows);
}

}  // namespace shopping_list
