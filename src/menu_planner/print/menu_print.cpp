#include "menu_planner/print/menu_print.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "menu_planner/menu_view.h"
#include "platform/codec.h"
#include "platform/print/print_placement.h"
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
  // Where a block breaks after a row, and before a new day block.
  double rowLimit() const { return ph() - 700; }
  double blockLimit() const { return ph() - 1200; }
  // A row stands whole on one page, above the page number.
  double rowRoom() const { return numberTop_; }
  void start(bool singleDay);
  void pageHeading();
  // The page's edges, or its border when one is drawn.
  double leftEdge() const { return o_.gridLines ? 2 : 0; }
  double rightEdge() const { return o_.gridLines ? pw() - 2 : pw(); }
  // A line of a heading, placed whole by the row rule; where it does not
  // fit the page it goes on through headingBreak.
  void headingLine(const std::vector<platform::PlacedText>& cells);
  // A heading that runs over a page prints once: the page is closed with
  // its border and number, and the heading goes on at the next page's top.
  double headingBreak();
  void rule(double y) { s_.drawLine(2, y, pw() - 2, y); }
  platform::PlacedText dayHeader() const;
  // The day's date, and the meal titles with the first line of the rows
  // under them on one page.
  void dayHeading();
  // The meal items of a row, as they print; none when its lines are empty.
  std::vector<platform::PlacedText> rowCells(const DayLines& lines, int r) const;
  // How tall a menu row stands; 0 when its three lines are empty.
  double rowHeight(const DayLines& lines, int r) const;
  double headingHeight() const;
  // Where the rows of the next page begin: under the repeated page heading
  // and the day's continued header, or at the top of a page of rows alone.
  double nextRowsTop();
  // One menu row, from the row mark; a row taller than the page goes on
  // on the next one, in its own columns under the repeated header.
  void menuRow(const DayLines& lines, int r);
  void breakBlock(bool repeatHeader);
  // The rows of a day under its header. `more` tells whether anything
  // follows the block in the document.
  void dayRows(const DayLines& lines, bool more);
  // A day without entries: its date and the note beside it.
  void emptyDay();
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
  // Where the page's first block and the block's first row stand, and
  // where the page's first line does.
  double pageTop_ = 0, firstRowTop_ = 0, pageStart_ = 0;
  // Where the page's first row, or first day without entries, stands; -1
  // until one stands on it.
  double pageRowsTop_ = -1;
  // Where the page number stands: at the paper's foot, whole on it.
  double numberTop_ = 0;
  bool continued_ = false;
  // The page heading and a day's heading leave less than half the page for
  // rows: they are printed once, and the pages after carry rows alone.
  bool headingAlone_ = false;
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
  s_.setFontSize(std::min(size_, 10.0));
  numberTop_ = platform::lineOnPage(s_, ph() - 200, QString());
  s_.setFontSize(size_);
  pageHeading();
}

void MenuPage::headingLine(const std::vector<platform::PlacedText>& cells) {
  platform::placeRow(s_, cells, rowRoom(), pageStart_, kGap, [this] { return headingBreak(); });
}

double MenuPage::headingBreak() {
  headingAlone_ = true;
  const double size = s_.fontSize(), width = s_.lineWidth();
  // No column lines: the day's titles are still to come.
  ruleTop_ = 0;
  ruleBottom_ = 0;
  blockBottom_ = std::max(blockBottom_, s_.currentY());
  if (o_.gridLines) pageBorder();
  pageBreak();
  blockBottom_ = s_.currentY();
  s_.setFontSize(size);
  s_.setLineWidth(width);
  return s_.currentY();
}

void MenuPage::pageHeading() {
  s_.setCurrentY(0);
  pageStart_ = 0;
  s_.setTextColor(o_.font.color);
  s_.setFontSize(size_ + 2);
  const QString menu = QStringLiteral("Menu Planner");
  const QString title =
      o_.familyName.empty() ? menu : platform::fromCp1252(o_.familyName) + QLatin1Char(' ') + menu;
  headingLine({platform::placeText(
      s_, {title, pw() / 2, platform::Anchor::Centre, leftEdge(), rightEdge()})});
  s_.setFontSize(size_ - 2);
  const QString printed = QStringLiteral("Printed on ") + shared::dates::format(o_.today, u"Long Date");
  if (o_.printDate) {
    headingLine({platform::placeText(
        s_, {printed, pw() / 2, platform::Anchor::Centre, leftEdge(), rightEdge()})});
  } else {
    // The line keeps its place.
    const double x = pw() / 2 - s_.textWidth(printed) / 2;
    headingLine({{QString(), x, x, {QString()}}});
  }
  s_.setCurrentY(s_.currentY() + kGap);
  blockTop_ = s_.currentY();
  pageTop_ = blockTop_;
  s_.setFontSize(size_);
}

platform::PlacedText MenuPage::dayHeader() const {
  return platform::placeText(
      s_, {dayHeaderText(), 30, platform::Anchor::Start, leftEdge(), rightEdge()});
}

void MenuPage::dayHeading() {
  if (!headingAlone_) {
    const bool continued = continued_;
    continued_ = true;  // the longest heading this day has
    headingAlone_ = !platform::headingRepeats(pageTop_ + headingHeight(), rowRoom(), kGap);
    continued_ = continued;
  }
  s_.setCurrentY(blockTop_);
  // The date stands whole on one page, under its rule.
  const platform::PlacedText header = dayHeader();
  if (platform::rowMovesOn(s_, s_.currentY(), platform::rowHeight(s_, {header}), pageStart_, kGap,
                           rowRoom()))
    headingBreak();
  if (o_.gridLines) rule(s_.currentY());
  s_.setLineWidth(kThin);
  headingLine({header});
  // The titles go with the first line of the rows they head.
  const double line = s_.textHeight(QString());
  const double titlesHeight = line + 4 * kGap;
  if (platform::blockMovesOn(s_.currentY(), titlesHeight + line, titlesHeight + line, pageStart_,
                             kGap, rowRoom()))
    headingBreak();
  s_.setCurrentY(s_.currentY() + kGap);
  if (o_.gridLines) rule(s_.currentY());
  ruleTop_ = s_.currentY();
  s_.setCurrentY(s_.currentY() + kGap);
  // Each title centred over its column, kept between the column's lines.
  using platform::Anchor;
  const double a = pw() / 3.04, b = pw() / 1.52;
  headingLine(platform::placeOnLine(
      s_, {{QStringLiteral("Breakfast"), pw() / 6.5, Anchor::Centre, leftEdge(), a, true},
           {QStringLiteral("Lunch"), pw() / 2.05, Anchor::Centre, a, b, true},
           {QStringLiteral("Dinner"), pw() / 1.22, Anchor::Centre, b, rightEdge(), true}}));
  s_.setCurrentY(s_.currentY() + kGap);
  if (o_.gridLines) rule(s_.currentY());
  s_.setCurrentY(s_.currentY() + kGap);
  rowTop_ = s_.currentY();
  firstRowTop_ = rowTop_;
  blockBottom_ = s_.currentY();
}

double MenuPage::headingHeight() const {
  // The date line and the titles, each with the gaps around its rule.
  const double line = s_.textHeight(QString());
  return static_cast<double>(dayHeader().lines.size()) * line + line + 4 * kGap;
}

std::vector<platform::PlacedText> MenuPage::rowCells(const DayLines& lines, int r) const {
  // Each item between its column's lines. The breakfast item is printed
  // after a blank: its room and its wrapped lines start where its first
  // word does.
  const double blank = s_.textWidth(QStringLiteral(" "));
  const double a = pw() / 3.04, b = pw() / 1.52;
  const struct {
    int line;
    double x, left, right, lead;
  } columns[3] = {{r - 1, 30, leftEdge(), a, blank},
                  {r + 6, pw() / 2.95, a, b, 0},
                  {r + 13, pw() / 1.5, b, rightEdge(), 0}};
  std::vector<platform::LineText> items;
  std::vector<double> leads;
  for (const auto& c : columns) {
    const std::string_view text = platform::text::trimmedRight(lines[c.line]);
    if (text.empty()) continue;
    items.push_back({platform::fromCp1252(text), c.x + c.lead, platform::Anchor::Start,
                     c.left + c.lead, c.right});
    leads.push_back(c.lead);
  }
  auto cells = platform::placeOnLine(s_, items);
  for (size_t i = 0; i < cells.size(); ++i) {
    if (leads[i] == 0) continue;
    cells[i].x -= leads[i];
    for (QString& line : cells[i].lines) line.prepend(QLatin1Char(' '));
  }
  return cells;
}

double MenuPage::rowHeight(const DayLines& lines, int r) const {
  return platform::rowHeight(s_, rowCells(lines, r));
}

double MenuPage::nextRowsTop() {
  if (headingAlone_) return kGap;
  const bool continued = continued_;
  continued_ = true;
  const double top = pageTop_ + headingHeight();
  continued_ = continued;
  return top;
}

void MenuPage::menuRow(const DayLines& lines, int r) {
  // The items stand side by side, each in its own column, and the row ends
  // under the tallest, so no item is printed over another. A row that does
  // not fit on what is left of the page moves whole to the next one, under
  // the day's repeated header; a row taller than a page starts where it is.
  const std::vector<platform::PlacedText> cells = rowCells(lines, r);
  if (cells.empty()) return;
  s_.setCurrentY(rowTop_);
  if (pageRowsTop_ < 0) pageRowsTop_ = rowTop_;
  platform::placeRow(
      s_, cells, rowRoom(), firstRowTop_, nextRowsTop(),
      [this](std::vector<platform::PlacedText>&) {
        breakBlock(true);
        pageRowsTop_ = s_.currentY();
        return s_.currentY();
      },
      -1, pageRowsTop_);
  rowTop_ = s_.currentY();
}

void MenuPage::columnLines() {
  // On a page of rows alone the lines run from the border's top.
  if (ruleTop_ >= 200 || (headingAlone_ && ruleTop_ > 0)) {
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
  s_.setCurrentY(numberTop_);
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
  pageRowsTop_ = -1;
  if (!headingAlone_) return pageHeading();
  s_.setCurrentY(kGap);
  pageStart_ = kGap;
  blockTop_ = s_.currentY();
  pageTop_ = blockTop_;
}

void MenuPage::breakBlock(bool repeatHeader) {
  blockBottom_ = std::max(blockBottom_, s_.currentY());
  ruleBottom_ = std::max(ruleBottom_, s_.currentY());
  if (o_.gridLines) {
    columnLines();
    pageBorder();
  }
  pageBreak();
  if (headingAlone_) {
    firstRowTop_ = s_.currentY();  // the rows go on alone
    ruleTop_ = 2;                  // under the border's top, their column lines from it
  } else if (repeatHeader) {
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

void MenuPage::dayRows(const DayLines& lines, bool more) {
  s_.setLineWidth(kThin);
  blockBottom_ = s_.currentY();
  rowTop_ = s_.currentY();
  for (int r = 1; r <= 7; ++r) {
    menuRow(lines, r);
    if (s_.currentY() < rowLimit() && blockBottom_ < rowLimit()) continue;
    bool rowsToCome = false;
    for (int k = r + 1; k <= 7 && !rowsToCome; ++k) rowsToCome = rowHeight(lines, k) > 0;
    if (!rowsToCome && !more) break;  // no page of the heading alone
    breakBlock(r != 7);
  }
  blockBottom_ = std::max(blockBottom_, s_.currentY());
  ruleBottom_ = std::max(ruleBottom_, s_.currentY());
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
  dayRows(*day, false);
  if (o_.gridLines) {
    columnLines();
    pageBorder();
  }
  // A day that ran over pages numbers them as a range does.
  if (s_.currentPage() > 1) pageNumber();
  s_.endDocument();
  return Outcome::Drawn;
}

void MenuPage::emptyDay() {
  s_.setLineWidth(kThick);
  s_.setCurrentY(blockBottom_);
  if (o_.gridLines) rule(s_.currentY());
  // The date stands whole on its line, wrapped only within the page. The
  // note keeps its place beside it when both are whole there; otherwise it
  // moves past the date, later on the same line or onto the line under it,
  // and left from its place by the least that keeps it whole on the page.
  const double left = leftEdge(), right = rightEdge();
  const QString dateText = QLatin1Char(' ') + dayText_;
  const QString note = QString::fromLatin1(kNoDayEntries);
  const double line = s_.textHeight(QString());
  const double dateHeight = s_.textHeightIn(dateText, 30, right);
  const double dateEnd = dateHeight > line ? right : 30 + s_.textWidth(dateText);
  const double noteWidth = s_.textWidth(note);
  const double afterDate = dateEnd + s_.textWidth(QStringLiteral(" "));
  double noteX = std::min(std::max(pw() / 2.95, afterDate), right - noteWidth);
  double noteDown = 0;
  if (noteX < afterDate || dateHeight > line) {
    noteDown = dateHeight;
    noteX = std::max(left, std::min(pw() / 2.95, right - noteWidth));
  }
  const double height = std::max(dateHeight, noteDown + s_.textHeightIn(note, noteX, right));
  const bool fits = s_.currentY() <= pageTop_ || s_.currentY() + kGap + height <= rowRoom();
  if (s_.currentY() >= rowLimit() || !fits) {
    pageBreak();
    if (o_.gridLines) rule(s_.currentY());
    blockBottom_ = s_.currentY();
  }
  s_.setCurrentY(s_.currentY() + kGap);
  rowTop_ = s_.currentY();
  if (pageRowsTop_ < 0) pageRowsTop_ = rowTop_;
  s_.setCurrentX(30);
  s_.printTextIn(dateText, right);
  s_.setCurrentY(rowTop_ + noteDown);
  s_.setCurrentX(noteX);
  s_.printTextIn(note, right);
  blockBottom_ = std::max(rowTop_ + dateHeight, s_.currentY());
  s_.setCurrentY(blockBottom_);
}

Outcome MenuPage::dateRange(menu_planner::YearFileReader& reader) {
  start(false);
  blockBottom_ = s_.currentY();
  const int n = menu_planner::followingDays(o_.following);
  for (int i = 0; i <= n; ++i) {
    continued_ = false;
    const QDate date = o_.selected.addDays(i);
    dayText_ = shared::dates::format(date, u"Long Date");
    if (const auto day = reader.day(date)) {
      s_.setLineWidth(kThick);
      // The day's header goes with its first row, unless that would leave
      // the page holding the lone last line of the day before.
      double firstRow = 0;
      for (int r = 1; r <= 7 && firstRow == 0; ++r) firstRow = rowHeight(*day, r);
      const bool headerAlone =
          blockBottom_ > pageTop_ && blockBottom_ + headingHeight() + firstRow > rowRoom() &&
          !(pageRowsTop_ >= 0 && platform::holdsOneLine(s_, blockBottom_, pageRowsTop_));
      if (s_.currentY() >= blockLimit() || blockBottom_ >= blockLimit() || headerAlone) {
        pageBreak();
        blockBottom_ = s_.currentY();
      }
      blockTop_ = blockBottom_;
      dayHeading();
      dayRows(*day, i < n);
      if (o_.gridLines) columnLines();
    } else {
      emptyDay();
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
