#include "menu_planner/print/menu_print.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "menu_planner/menu_view.h"
#include "platform/codec.h"
#include "platform/text_rules.h"
#include "shared/dates.h"

namespace menu_print {

QString rangeCaption(bool currentDateOnly) {
  return currentDateOnly ? QStringLiteral("Current Date will be printed")
                         : QStringLiteral("Current Date Plus will be printed");
}

namespace {

using menu_planner::DayLines;
constexpr double kGap = 10;
constexpr double kThin = 15, kThick = 30;

class MenuPage {
 public:
  MenuPage(platform::PrintSurface& s, const MenuPrintOptions& o) : s_(s), o_(o) {}

  Outcome currentDate(menu_planner::YearFileReader& reader);
  Outcome dateRange(menu_planner::YearFileReader& reader);

 private:
  double pw() const { return s_.pageWidth(); }
  double ph() const { return s_.pageHeight(); }
  void start(bool singleDay);
  void pageHeading();
  void centred(const QString& text);
  void rule(double y) { s_.drawLine(2, y, pw() - 2, y); }
  void dayHeading();
  // A meal item's text and the room its column gives it.
  struct Cell {
    QString text;  // empty when the line is
    double x, right;
  };
  std::array<Cell, 3> rowCells(const DayLines& lines, int r) const;
  // How tall a menu row stands; 0 when its three lines are empty.
  double rowHeight(const DayLines& lines, int r) const;
  double headingHeight() const;
  // One menu row.
  void menuRow(const DayLines& lines, int r);
  void breakBlock(bool repeatHeader);
  void columnLines();
  void pageBorder();
  void pageNumber();
  void pageBreak();
  QString dayHeaderText() const {
    return QLatin1Char(' ') + dayText_ + (continued_ ? QStringLiteral(" [Continued]") : QString());
  }

  platform::PrintSurface& s_;
  const MenuPrintOptions& o_;
  double size_ = 0;
  // The layout marks, twips.
  double blockTop_ = 0, ruleTop_ = 0, blockBottom_ = 0, ruleBottom_ = 0, rowTop_ = 0;
  // Where the page's first block and the block's first row stand.
  double pageTop_ = 0, firstRowTop_ = 0;
  bool continued_ = false;
  QString dayText_;
};

void MenuPage::start(bool singleDay) {
  s_.setPreview(true);
  s_.discardDocument();
  print_font::setSurfaceFont(s_, o_.font);
  size_ = o_.font.size;
  if (singleDay && s_.fontSize() != size_) {
    // A size the control refuses: its whole part.
    size_ = std::trunc(size_);
    s_.setFontSize(size_);
  }
  s_.setTextColor(o_.font.color);
  s_.zeroMargins();
  s_.startDocument();
  pageHeading();
}

void MenuPage::centred(const QString& text) {
  s_.setCurrentX(pw() / 2 - s_.textWidth(text) / 2);
  s_.printText(text);
}

void MenuPage::pageHeading() {
  s_.setCurrentY(0);
  s_.setTextColor(o_.font.color);
  s_.setFontSize(size_ + 2);
  const QString menu = QStringLiteral("Menu Planner");
  centred(o_.familyName.empty() ? menu : platform::fromCp1252(o_.familyName) + QLatin1Char(' ') + menu);
  s_.setFontSize(size_ - 2);
  const QString printed = QStringLiteral("Printed on ") + shared::dates::format(o_.today, u"Long Date");
  if (o_.printDate) {
    centred(printed);
  } else {
    s_.setCurrentX(pw() / 2 - s_.textWidth(printed) / 2);
    s_.printText(QString());  // the line keeps its place
  }
  s_.setCurrentY(s_.currentY() + kGap);
  blockTop_ = s_.currentY();
  pageTop_ = blockTop_;
  s_.setFontSize(size_);
}

void MenuPage::dayHeading() {
  s_.setCurrentY(blockTop_);
  if (o_.gridLines) rule(s_.currentY());
  s_.setLineWidth(kThin);
  s_.setCurrentX(30);
  s_.printText(dayHeaderText());
  s_.setCurrentY(s_.currentY() + kGap);
  if (o_.gridLines) rule(s_.currentY());
  ruleTop_ = s_.currentY();
  s_.setCurrentY(s_.currentY() + kGap);
  rowTop_ = s_.currentY();
  const struct {
    const char* title;
    double centre;
  } titles[3] = {{"Breakfast", pw() / 6.5}, {"Lunch", pw() / 2.05}, {"Dinner", pw() / 1.22}};
  for (const auto& t : titles) {
    s_.setCurrentY(rowTop_);
    const QString title = QString::fromLatin1(t.title);
    s_.setCurrentX(t.centre - s_.textWidth(title) / 2);
    s_.printText(title);
  }
  s_.setCurrentY(s_.currentY() + kGap);
  if (o_.gridLines) rule(s_.currentY());
  s_.setCurrentY(s_.currentY() + kGap);
  rowTop_ = s_.currentY();
  firstRowTop_ = rowTop_;
  blockBottom_ = s_.currentY();
}

double MenuPage::headingHeight() const {
  // The date line and the titles, each with the gaps around its rule.
  return s_.textHeightIn(dayHeaderText(), 30, pw()) + s_.textHeight(QString()) + 4 * kGap;
}

std::array<MenuPage::Cell, 3> MenuPage::rowCells(const DayLines& lines, int r) const {
  // A column ends as far before its line as the next column starts after it.
  const double gap = pw() / 2.95 - pw() / 3.04;
  const struct {
    int line;
    double x, right;
    bool blank;
  } columns[3] = {{r - 1, 30, pw() / 3.04 - gap, true},
                  {r + 6, pw() / 2.95, pw() / 1.52 - gap, false},
                  {r + 13, pw() / 1.5, pw() - 2 - gap, false}};
  std::array<Cell, 3> cells;
  for (size_t i = 0; i < cells.size(); ++i) {
    const auto& c = columns[i];
    const std::string_view text = platform::text::trimmedRight(lines[c.line]);
    cells[i] = {text.empty()
                    ? QString()
                    : (c.blank ? QStringLiteral(" ") : QString()) + platform::fromCp1252(text),
                c.x, c.right};
  }
  return cells;
}

double MenuPage::rowHeight(const DayLines& lines, int r) const {
  double height = 0;
  for (const Cell& c : rowCells(lines, r))
    if (!c.text.isEmpty()) height = std::max(height, s_.textHeightIn(c.text, c.x, c.right));
  return height;
}

void MenuPage::menuRow(const DayLines& lines, int r) {
  // Each item wraps within its own column, and the row ends at the lowest
  // line any of them reached, so no item is printed over another.
  double lowest = rowTop_;
  for (const Cell& c : rowCells(lines, r)) {
    if (c.text.isEmpty()) continue;
    s_.setCurrentX(c.x);
    s_.setCurrentY(rowTop_);
    s_.printTextIn(c.text, c.right);
    lowest = std::max(lowest, s_.currentY());
  }
  s_.setCurrentY(lowest);
  rowTop_ = lowest;
}

void MenuPage::columnLines() {
  if (ruleTop_ >= 200) {
    for (double x : {pw() / 3.04, pw() / 1.52}) s_.drawLine(x, ruleTop_, x, ruleBottom_);
  }
  ruleTop_ = 0;
  ruleBottom_ = 0;
}

void MenuPage::pageBorder() {
  s_.setLineWidth(kThick);
  const double r = pw() - 2;
  s_.drawLine(2, 2, r, 2);
  s_.drawLine(2, 2, 2, blockBottom_);
  s_.drawLine(r, 2, r, blockBottom_);
  s_.drawLine(2, blockBottom_, r, blockBottom_);
  s_.setLineWidth(kThin);
}

void MenuPage::pageNumber() {
  if (s_.fontSize() > 10) s_.setFontSize(10);
  const QString text = QStringLiteral("Page %1").arg(s_.currentPage());
  s_.setCurrentX(pw() / 2 - s_.textWidth(text) / 2);
  s_.setCurrentY(ph() - 200);
  // The number stands at the paper's foot, lower than a paragraph may go:
  // for this line the bottom margin gives way.
  s_.setMarginBottom(-ph());
  s_.printText(text);
  s_.setMarginBottom(0);
  s_.setFontSize(size_);
}

void MenuPage::pageBreak() {
  pageNumber();
  s_.newPage();
  pageHeading();
}

void MenuPage::breakBlock(bool repeatHeader) {
  blockBottom_ = std::max(blockBottom_, s_.currentY());
  ruleBottom_ = std::max(ruleBottom_, s_.currentY());
  if (o_.gridLines) {
    columnLines();
    pageBorder();
  }
  pageBreak();
  if (repeatHeader) {
    continued_ = true;
    s_.setLineWidth(kThick);
    blockTop_ = s_.currentY();
    dayHeading();
    continued_ = false;
    s_.setLineWidth(kThin);
  }
  // After the seventh row the next block starts under the new heading.
  blockBottom_ = s_.currentY();
  rowTop_ = s_.currentY();
}

Outcome MenuPage::currentDate(menu_planner::YearFileReader& reader) {
  start(true);
  const auto day = reader.day(o_.selected);
  if (!day) {
    // The heading alone makes a finished document.
    s_.endDocument();
    return Outcome::NothingToPrint;
  }
  dayText_ = shared::dates::format(o_.selected, u"Long Date");
  dayHeading();
  dayText_.clear();
  for (int r = 1; r <= 7; ++r) menuRow(*day, r);
  blockBottom_ = s_.currentY();
  ruleBottom_ = blockBottom_;
  if (o_.gridLines) {
    columnLines();
    pageBorder();
  }
  s_.endDocument();
  return Outcome::Drawn;
}

Outcome MenuPage::dateRange(menu_planner::YearFileReader& reader) {
  start(false);
  blockBottom_ = s_.currentY();
  const int n = menu_planner::followingDays(o_.following);
  const double rowLimit = ph() - 700, blockLimit = ph() - 1200;
  // A row stands whole on one page, above the page number.
  const double rowRoom = ph() - 200;
  for (int i = 0; i <= n; ++i) {
    continued_ = false;
    const QDate date = o_.selected.addDays(i);
    dayText_ = shared::dates::format(date, u"Long Date");
    if (const auto day = reader.day(date)) {
      s_.setLineWidth(kThick);
      // The day's header goes with its first row.
      double firstRow = 0;
      for (int r = 1; r <= 7 && firstRow == 0; ++r) firstRow = rowHeight(*day, r);
      const bool headerAlone =
          blockBottom_ > pageTop_ && blockBottom_ + headingHeight() + firstRow > rowRoom;
      if (s_.currentY() >= blockLimit || blockBottom_ >= blockLimit || headerAlone) {
        pageBreak();
        blockBottom_ = s_.currentY();
      }
      blockTop_ = blockBottom_;
      dayHeading();
      s_.setLineWidth(kThin);
      blockBottom_ = s_.currentY();
      rowTop_ = s_.currentY();
      for (int r = 1; r <= 7; ++r) {
        // A row that does not fit on what is left of the page moves whole
        // to the next one, under the day's repeated header.
        const double height = rowHeight(*day, r);
        if (height > 0 && rowTop_ > firstRowTop_ && rowTop_ + height > rowRoom) breakBlock(true);
        menuRow(*day, r);
        if (s_.currentY() < rowLimit && blockBottom_ < rowLimit) continue;
        breakBlock(r != 7);
      }
      blockBottom_ = std::max(blockBottom_, s_.currentY());
      ruleBottom_ = std::max(ruleBottom_, s_.currentY());
      if (o_.gridLines) columnLines();
    } else {
      s_.setLineWidth(kThick);
      s_.setCurrentY(blockBottom_);
      if (o_.gridLines) rule(s_.currentY());
      // The date keeps to the room before the message, like a breakfast item.
      const double dateRight = pw() / 3.04 - (pw() / 2.95 - pw() / 3.04);
      const QString dateText = QLatin1Char(' ') + dayText_;
      const QString message = QString::fromLatin1(kNoDayEntries);
      const double height = std::max(s_.textHeightIn(dateText, 30, dateRight),
                                     s_.textHeightIn(message, pw() / 2.95, pw()));
      const bool fits = s_.currentY() <= pageTop_ || s_.currentY() + kGap + height <= rowRoom;
      if (s_.currentY() >= rowLimit || !fits) {
        pageBreak();
        if (o_.gridLines) rule(s_.currentY());
        blockBottom_ = s_.currentY();
      }
      s_.setCurrentY(s_.currentY() + kGap);
      s_.setCurrentX(30);
      rowTop_ = s_.currentY();
      s_.printTextIn(dateText, dateRight);
      const double dateBottom = s_.currentY();
      s_.setCurrentY(rowTop_);
      s_.setCurrentX(pw() / 2.95);
      s_.printText(message);
      blockBottom_ = std::max(dateBottom, s_.currentY());
      s_.setCurrentY(blockBottom_);
    }
    if (o_.gridLines) pageBorder();
  }
  if (s_.currentPage() > 1) pageNumber();
  s_.endDocument();
  return Outcome::Drawn;
}

}  // namespace

Outcome RenderMenuPrint(platform::PrintSurface& surface, const MenuPrintOptions& options,
                        menu_planner::YearFileReader& reader) {
  MenuPage page(surface, options);
  return options.currentDateOnly ? page.currentDate(reader) : page.dateRange(reader);
}

}  // namespace menu_print
