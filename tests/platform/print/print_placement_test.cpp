// The placement rule of the page engines: a text whole at its place unless
// it would meet another, cross its line or leave the page; moved, then
// wrapped or cut, by the least that clears. And rows taller than a page.
#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "platform/print/document_surface.h"
#include "platform/print/print_placement.h"
#include "support/recording_surface.h"

namespace {

using platform::Anchor;
using platform::LineText;
using platform::PlacedText;

struct Expected {
  const char* text;
  double x;
};

// The surface with its margins at 0, in Courier, whose characters are all
// one width.
void useCourier(platform::DocumentSurface& s, double size = 14) {
  s.zeroMargins();
  s.setFontName(QStringLiteral("Courier"));
  s.setFontSize(size);
}

}  // namespace

// On a page 12000 wide, every character 100 wide (10 points).
TEST(PrintPlacement, ATextKeepsItsPlaceUnlessItMeetsALineAnotherTextOrTheEdge) {
  const struct {
    const char* what;
    std::vector<LineText> line;
    std::vector<Expected> placed;
  } cases[] = {
      {"fits between its lines: centred on its X",
       {{"Number", 4000, Anchor::Centre, 3448, 4580, true}},
       {{"Number", 3700}}},
      {"fits exactly from line to line",
       {{"Number", 3700, Anchor::Start, 3700, 4300, true}},
       {{"Number", 3700}}},
      {"crosses its right line: moved left, whole",
       {{"Number", 4400, Anchor::Centre, 3448, 4580, true}},
       {{"Number", 3980}}},
      {"crosses its left line: moved right, whole",
       {{"200 lbs", 3500, Anchor::Centre, 3448, 4580, false}},
       {{"200 lbs", 3448}}},
      {"a head wider than its room: cut to the room around its centre, which it keeps",
       {{"Number", 4000, Anchor::Centre, 3700, 4150, true}},
       {{"Num", 3850}}},
      {"a head narrower than one character: its first character",
       {{"Number", 4000, Anchor::Centre, 4000, 4050, true}},
       {{"N", 4000}}},
      {"a head past the page's edge: moved inside",
       {{"Used", 11900, Anchor::Centre, 0, 99999, true}},
       {{"Used", 11600}}},
      {"trailing blanks are no ink",
       {{"[   ]Milk      ", 120, Anchor::Start, 120, 1100, false}},
       {{"[   ]Milk      ", 120}}},
      {"no lines: each whole while they do not meet",
       {{"Amount to Purchase", 4800, Anchor::Centre, 0, 12000, true},
        {"Grocery Items", 2000, Anchor::Centre, 0, 12000, true},
        {"Grocery Items", 8700, Anchor::End, 0, 12000, true}},
       {{"Amount to Purchase", 3900}, {"Grocery Items", 1350}, {"Grocery Items", 7400}}},
      {"pushed by the page's edge: the one before moves left in turn",
       {{"Items", 9800, Anchor::Start, 0, 12000, true},
        {"Amount to Purchase", 11500, Anchor::Centre, 0, 12000, true}},
       {{"Items", 9700}, {"Amount to Purchase", 10200}}},
      {"no room left before a neighbour: the head before it is cut from its start",
       {{"Grocery Items", 600, Anchor::Start, 0, 12000, true},
        {"Amount", 1000, Anchor::Start, 1000, 12000, true}},
       {{"Groc", 600}, {"Amount", 1000}}},
      {"a text crossing its left line moves right; the one before keeps its room to that line",
       {{"1200 lbs", 3900, Anchor::Centre, 3000, 4250, false},
        {"11/02/09", 4640, Anchor::Centre, 4250, 5500, false}},
       {{"1200 lbs", 3450}, {"11/02/09", 4250}}},
      {"the same with a head before it",
       {{"Amount", 3950, Anchor::Centre, 3000, 4250, true},
        {"Action", 4540, Anchor::Centre, 4250, 5500, true}},
       {{"Amount", 3650}, {"Action", 4250}}},
      {"a text moved right and one moved left by the page's edge after it",
       {{"1200 lbs", 3900, Anchor::Centre, 3000, 4250, false},
        {"lbs", 4200, Anchor::Start, 4250, 12000, false},
        {"Hand", 11900, Anchor::Centre, 4250, 12000, true}},
       {{"1200 lbs", 3450}, {"lbs", 4250}, {"Hand", 11600}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::RecordingSurface s;
    const std::vector<PlacedText> placed = platform::placeOnLine(s, c.line);
    ASSERT_EQ(placed.size(), c.placed.size());
    for (size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i].text.toStdString(), c.placed[i].text);
      EXPECT_DOUBLE_EQ(placed[i].x, c.placed[i].x) << c.placed[i].text;
      EXPECT_EQ(placed[i].lines, QStringList{placed[i].text});
    }
  }
}

// A value wider than its room, measured with the print fonts: it starts at
// its room's left line and wraps before its right one.
TEST(PrintPlacement, AValueWiderThanItsRoomWrapsBetweenItsLines) {
  platform::DocumentSurface s;
  useCourier(s);
  const double glyph = s.textWidth(QStringLiteral("n"));
  const double left = 3000, right = 3000 + 7.5 * glyph;
  const PlacedText p = platform::placeText(
      s, {QStringLiteral("1460 gals water"), 3200, Anchor::Centre, left, right, false});
  EXPECT_EQ(p.x, left);
  EXPECT_EQ(p.lines,
            (QStringList{QStringLiteral("1460"), QStringLiteral("gals"), QStringLiteral("water")}));
  // The same text with room for it stays whole, centred on its X.
  const PlacedText whole = platform::placeText(
      s, {QStringLiteral("1460 gals"), 3200, Anchor::Centre, 2000, 5000, false});
  EXPECT_EQ(whole.lines, QStringList{QStringLiteral("1460 gals")});
  EXPECT_DOUBLE_EQ(whole.x, 3200 - 4.5 * glyph);
}

// The texts after a value wrapped in its room start after its ink, which a
// character wider than the room carries past the room's edge; where its
// lines end inside the room, the next text keeps its own place.
TEST(PrintPlacement, ATextsNeighbourStartsAfterItsInk) {
  platform::DocumentSurface s;
  useCourier(s);
  const double glyph = s.textWidth(QStringLiteral("n"));
  const struct {
    const char* what;
    std::vector<LineText> line;
    QStringList firstLines;
    double nextX;
  } cases[] = {
      {"a room narrower than one character: one letter a line, the amount after it",
       {{"Flour", 2700, Anchor::Start, 2700, 12000, false},
        {"12 1/8", 2700 + glyph / 2, Anchor::Start, 2700, 12000, false}},
       {"F", "l", "o", "u", "r"},
       2700 + glyph},
      {"a value wrapped at its blanks: the text after it keeps its place",
       {{"1460 gals water", 3000, Anchor::Start, 3000, 3000 + 7.5 * glyph, false},
        {"12/25", 3000 + 8 * glyph, Anchor::Start, 3000 + 7.5 * glyph, 12000, false}},
       {"1460", "gals", "water"},
       3000 + 8 * glyph},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<PlacedText> placed = platform::placeOnLine(s, c.line);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].x, c.line[0].x);
    EXPECT_EQ(placed[0].lines, c.firstLines);
    EXPECT_DOUBLE_EQ(placed[1].x, c.nextX);
    EXPECT_EQ(placed[1].lines, QStringList{c.line[1].text});
  }
}

// A row taller than the room a page gives: every text of the row goes on at
// the top of the next page's list, each in its own column, after the page's
// heading; the shorter texts end on the first page.
TEST(PrintPlacement, ARowTallerThanAPageGoesOnInItsColumnsOnTheNextPage) {
  platform::DocumentSurface s;
  useCourier(s);
  s.startDocument();
  const double line = s.textHeight(QString());
  const double listTop = 1000, foot = listTop + 3 * line + 1;
  std::vector<PlacedText> row(2);
  row[0].x = 100;
  row[0].lines = QStringList{"a1", "a2", "a3", "a4", "a5", "a6", "a7"};
  row[1].x = 5000;
  row[1].lines = QStringList{"b1", "b2"};
  int pages = 1;
  s.setCurrentY(listTop);
  platform::printRow(s, row, foot, listTop, [&] {
    s.newPage();
    ++pages;
    s.setCurrentY(0);
    s.printText(QStringLiteral("Heading"));
    return listTop;
  });
  EXPECT_EQ(s.currentY(), listTop + line);  // under "a7"
  ASSERT_EQ(s.document().pageCount(), 3);
  EXPECT_EQ(pages, 3);
  std::vector<std::vector<std::string>> printed(3);
  for (int p = 0; p < 3; ++p)
    for (const auto& run : s.document().pages[static_cast<size_t>(p)].texts)
      printed[static_cast<size_t>(p)].push_back(run.text.toStdString() + " " +
                                                std::to_string(std::lround(run.x)) + " " +
                                                std::to_string(std::lround(run.y - listTop)));
  const auto at = [&](const char* text, double x, int line_) {
    return std::string(text) + " " + std::to_string(std::lround(x)) + " " +
           std::to_string(std::lround(line_ * line));
  };
  EXPECT_EQ(printed[0],
            (std::vector<std::string>{at("a1", 100, 0), at("a2", 100, 1), at("a3", 100, 2),
                                      at("b1", 5000, 0), at("b2", 5000, 1)}));
  EXPECT_EQ(printed[1][0].rfind("Heading ", 0), 0u);
  EXPECT_EQ(std::vector<std::string>(printed[1].begin() + 1, printed[1].end()),
            (std::vector<std::string>{at("a4", 100, 0), at("a5", 100, 1), at("a6", 100, 2)}));
  EXPECT_EQ(std::vector<std::string>(printed[2].begin() + 1, printed[2].end()),
            (std::vector<std::string>{at("a7", 100, 0)}));
  // A font taller than the page's room: one line a page, and an end.
  s.setCurrentY(listTop);
  int more = 0;
  platform::printRow(s, row, listTop + line / 2, listTop, [&] {
    ++more;
    return listTop;
  });
  EXPECT_EQ(more, 6);
}

// A row that begins lower on a page than its rows' top: where its first line
// does not fit above the foot, the whole row begins the next page under its
// heading; where some lines fit, they stand there and the rest go on. No
// page takes a line below its foot, and no cell stands alone on a page.
TEST(PrintPlacement, ARowWithoutRoomForItsFirstLineBeginsTheNextPage) {
  const struct {
    const char* what;
    double linesLeft;                             // between where the row begins and the foot
    std::vector<std::vector<std::string>> pages;  // what each page holds under its heading
  } cases[] = {
      {"half a line left", 0.5, {{}, {"a1 0", "a2 1", "a3 2", "b1 0"}, {"a4 0"}}},
      {"less than a hair short of a line", 0.999, {{}, {"a1 0", "a2 1", "a3 2", "b1 0"}, {"a4 0"}}},
      {"one line left", 1, {{"a1 0", "b1 0"}, {"a2 0", "a3 1", "a4 2"}}},
      {"one and a half lines", 1.5, {{"a1 0", "b1 0"}, {"a2 0", "a3 1", "a4 2"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::DocumentSurface s;
    useCourier(s);
    s.startDocument();
    const double line = s.textHeight(QString());
    const double listTop = 1000, foot = listTop + 3 * line + 1;
    const double rowTop = foot - c.linesLeft * line;
    std::vector<PlacedText> row(2);
    row[0].x = 100;
    row[0].lines = QStringList{"a1", "a2", "a3", "a4"};
    row[1].x = 5000;
    row[1].lines = QStringList{"b1"};
    std::vector<double> tops{rowTop};
    s.setCurrentY(rowTop);
    platform::printRow(s, row, foot, listTop, [&] {
      s.newPage();
      s.setCurrentY(0);
      s.printText(QStringLiteral("Heading"));
      tops.push_back(listTop);
      return listTop;
    });
    const platform::PrintDocument& doc = s.document();
    ASSERT_EQ(static_cast<size_t>(doc.pageCount()), c.pages.size());
    for (size_t p = 0; p < c.pages.size(); ++p) {
      std::vector<std::string> printed;
      for (const auto& run : doc.pages[p].texts) {
        if (run.text == QStringLiteral("Heading")) {
          EXPECT_EQ(run.y, 0);
          continue;
        }
        EXPECT_LE(run.y + line, foot + 1e-6) << run.text.toStdString();
        printed.push_back(run.text.toStdString() + " " +
                          std::to_string(std::lround((run.y - tops[p]) / line)));
      }
      EXPECT_EQ(printed, c.pages[p]) << "page " << p + 1;
    }
  }
}

// What is left of a wrapped text once some of its lines are printed: the
// text from where the next line begins, past the blanks its wrap drops or
// the line break that ends its paragraph; a lead printed before the first
// line counts with it.
TEST(PrintPlacement, WhatIsLeftOfAWrappedTextGoesOnFromItsNextLine) {
  const struct {
    const char* what;
    QString text;
    QStringList lines;
    qsizetype printed;
    QString rest;
  } cases[] = {
      {"nothing printed", "one two three", {"one", "two", "three"}, 0, "one two three"},
      {"a wrap between words", "one two  three", {"one two", "three"}, 1, "three"},
      {"all printed", "one two", {"one", "two"}, 2, ""},
      {"a word cut where its room ends", "abcdefgh ij", {"abcde", "fgh ij"}, 1, "fgh ij"},
      {"a paragraph's end", "one\r\ntwo three", {"one", "two", "three"}, 1, "two three"},
      {"an empty paragraph", "one\r\n\r\n  two", {"one", "", "  two"}, 2, "  two"},
      {"after a lead", "[   ]  milk and eggs", {"[   ]  milk", "and eggs"}, 1, "and eggs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlacedText t;
    t.text = c.text;
    t.lines = c.lines;
    EXPECT_EQ(platform::textAfter(t, c.printed).toStdString(), c.rest.toStdString());
  }
}

// A row taller than its column goes on in the next place the engine gives:
// there the engine may place what is left of each cell anew, in other
// columns, and the row goes on from those cells; a row that moves whole is
// given to it whole.
TEST(PrintPlacement, ARowGoesOnWhereTheEngineGivesTheRestOfItsCells) {
  platform::DocumentSurface s;
  useCourier(s);
  s.startDocument();
  const double line = s.textHeight(QString());
  const double top = 1000, foot = top + 3 * line + 1;
  PlacedText item;
  item.text = QStringLiteral("a1 a2 a3 a4 a5");
  item.x = 100;
  item.indent = 50;
  item.lines = QStringList{"a1", "a2", "a3", "a4", "a5"};
  PlacedText amount;
  amount.text = QStringLiteral("b1 b2");
  amount.x = 3000;
  amount.lines = QStringList{"b1", "b2"};
  std::vector<std::vector<std::string>> given;
  s.setCurrentY(top);
  platform::printRow(s, {item, amount}, foot, top, [&](std::vector<PlacedText>& rest) {
    std::vector<std::string> cells;
    for (const PlacedText& c : rest)
      cells.push_back(c.text.toStdString() + " at " + std::to_string(std::lround(c.x)));
    given.push_back(cells);
    // The next column, 6000 to the right: its item anew, one line a word pair.
    rest = {PlacedText{rest[0].text, rest[0].x + 6000, 0, {"a4 a5"}}};
    return top;
  });
  EXPECT_EQ(given, (std::vector<std::vector<std::string>>{{"a4 a5 at 150", " at 3000"}}));
  std::vector<std::string> printed;
  for (const auto& run : s.document().pages.front().texts)
    printed.push_back(run.text.toStdString() + " " + std::to_string(std::lround(run.x)) + " " +
                      std::to_string(std::lround((run.y - top) / line)));
  EXPECT_EQ(printed, (std::vector<std::string>{"a1 100 0", "a2 150 1", "a3 150 2", "b1 3000 0",
                                               "b2 3000 1", "a4 a5 6150 0"}));
  EXPECT_EQ(s.currentY(), top + line);

  // A row that does not fit what is left but fits the next place moves whole.
  given.clear();
  s.setCurrentY(foot - 1.5 * line);
  platform::placeRow(s, {amount, amount, amount}, foot, top, top,
                     [&](std::vector<PlacedText>& rest) {
                       given.push_back({std::to_string(rest.size()) + " cells of " +
                                        std::to_string(rest.front().lines.size())});
                       return top;
                     });
  EXPECT_EQ(given, (std::vector<std::vector<std::string>>{{"3 cells of 2"}}));
  EXPECT_EQ(s.currentY(), top + 2 * line);
}

// Where a row that does not fit goes, and whether a page's heading repeats:
// on a page whose rows run from 1000 (under the heading) or 100 (alone) to a
// foot at 10000, lines 300 high. A row measured for the next column stands
// there as tall as it is measured, and a heading's block (its titles with the
// first line of the rows under them) moves whole where its part that must
// stand together does not fit.
TEST(PrintPlacement, ARowMovesOnOnlyWhereItFitsThereAndAHeadingRepeatsOverHalfAPage) {
  testing_support::RecordingSurface s;
  s.setFontSize(15);  // lines 300 high
  ASSERT_EQ(s.textHeight(QString()), 300);
  const struct {
    const char* what;
    double y, height, nextTop;
    bool moves;
    double nextHeight = -1;  // as tall there as here
  } rows[] = {
      {"at its page's top, taller than the page", 1000, 12000, 1000, false},
      {"at its page's top, short", 1000, 300, 1000, false},
      {"fits what is left", 5000, 5000, 1000, false},
      {"fits an empty page, not what is left", 5000, 5100, 1000, true},
      {"as tall as an empty page", 5000, 9000, 1000, true},
      {"a hair taller than an empty page: starts where it is", 5000, 9001, 1000, false},
      {"taller than a page under the heading, not than one alone", 5000, 9500, 100, true},
      {"taller than a whole page", 5000, 20000, 100, false},
      {"its first line does not fit above the foot", 9800, 20000, 100, true},
      {"its first line just fits", 9700, 20000, 100, false},
      {"fits an empty page here, not the narrower next column", 5000, 5100, 1000, false, 9300},
      {"taller than a page here, fits the wider next column", 5000, 9500, 1000, true, 8700},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(platform::rowMovesOn(s, r.y, r.height, 1000, r.nextTop, 10000, r.nextHeight),
              r.moves);
  }
  const struct {
    const char* what;
    double y, height, first;
    bool moves;
  } blocks[] = {
      {"titles and a line of rows fit", 9000, 900, 900, false},
      {"titles fit, the line under them does not", 9200, 900, 900, true},
      {"at its page's top, taller than the page", 1000, 12000, 12000, false},
      {"taller than a page, the part kept together fits: it starts here", 9000, 12000, 900, false},
  };
  for (const auto& b : blocks) {
    SCOPED_TRACE(b.what);
    EXPECT_EQ(platform::blockMovesOn(b.y, b.height, b.first, 1000, 100, 10000), b.moves);
  }
  const struct {
    double rowsTop;
    bool repeats;
  } headings[] = {{1000, true}, {5000, true}, {5050, true}, {5051, false}, {9700, false}};
  for (const auto& h : headings) {
    SCOPED_TRACE(h.rowsTop);
    EXPECT_EQ(platform::headingRepeats(h.rowsTop, 10000, 100), h.repeats);
  }
}

namespace {

// Rows of one cell each, the first named "a", `heights[r]` lines tall
// ("a1", "a2" …), placed one after another by the one rule on pages whose
// rows run from 1000 down to a foot `linesAPage` lines of 300 lower. What
// each page holds, line by line; each line stands one under the other from
// the page's top.
std::vector<std::string> placedPages(const std::vector<int>& heights, int linesAPage) {
  testing_support::RecordingSurface s;
  s.setFontSize(15);  // lines 300 high
  const double top = 1000, foot = top + linesAPage * 300;
  s.setCurrentY(top);
  for (size_t r = 0; r < heights.size(); ++r) {
    PlacedText cell;
    cell.x = 100;
    for (int k = 1; k <= heights[r]; ++k)
      cell.lines << QString(QChar('a' + static_cast<int>(r))) + QString::number(k);
    cell.text = cell.lines.join(QLatin1Char(' '));
    platform::placeRow(s, {cell}, foot, top, top, [&] {
      s.newPage();
      return top;
    });
  }
  std::vector<std::string> pages(1);
  int line = 0;
  for (const std::string& op : s.ops) {
    if (op == "page") {
      pages.emplace_back();
      line = 0;
      continue;
    }
    // "text X Y size text"
    std::istringstream in(op);
    std::string kind, text;
    int x = 0, y = 0, size = 0;
    in >> kind >> x >> y >> size >> text;
    EXPECT_EQ(y, top + 300 * line++) << text;
    pages.back() += (pages.back().empty() ? "" : " ") + text;
  }
  return pages;
}

}  // namespace

// Rows of mixed heights on pages of four lines: a row that fits an empty page
// but not what is left moves whole, unless that move would leave the page
// holding a single line, the last line of the row before: then it starts
// where it is and goes on on the next page.
TEST(PrintPlacement, AMoveNeverLeavesAPageHoldingALoneLine) {
  const struct {
    const char* what;
    std::vector<int> heights;
    std::vector<std::string> pages;
  } cases[] = {
      {"a row one line over a page, then a row exactly a page tall: it follows the lone line",
       {5, 4, 1},
       {"a1 a2 a3 a4", "a5 b1 b2 b3", "b4 c1"}},
      {"and again after it",
       {5, 4, 4, 2},
       {"a1 a2 a3 a4", "a5 b1 b2 b3", "b4 c1 c2 c3", "c4 d1 d2"}},
      {"one line over, then a row that fits what is left", {5, 3}, {"a1 a2 a3 a4", "a5 b1 b2 b3"}},
      {"one line over, then a row taller than a page",
       {5, 6},
       {"a1 a2 a3 a4", "a5 b1 b2 b3", "b4 b5 b6"}},
      {"two lines over, then a row a page tall: it moves whole",
       {6, 4},
       {"a1 a2 a3 a4", "a5 a6", "b1 b2 b3 b4"}},
      {"a row of one line, then a row a page tall", {1, 4, 1}, {"a1 b1 b2 b3", "b4 c1"}},
      {"two rows of a line, then a row a page tall: it moves whole",
       {1, 1, 4},
       {"a1 b1", "c1 c2 c3 c4"}},
      {"mixed heights: moves that leave two and three lines",
       {3, 2, 4, 1, 3, 5},
       {"a1 a2 a3", "b1 b2", "c1 c2 c3 c4", "d1 e1 e2 e3", "f1 f2 f3 f4", "f5"}},
      {"mixed heights: a row taller than a page leaves one line, a page-tall row follows it",
       {2, 7, 4, 3},
       {"a1 a2 b1 b2", "b3 b4 b5 b6", "b7 c1 c2 c3", "c4 d1 d2 d3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(placedPages(c.heights, 4), c.pages);
  }
}

// Every run of three rows from one to nine lines tall, on pages of four and
// of five lines: every line prints once, in order; no page takes more than it
// holds; no page but the last holds a single line; and the pages are no more
// than each row starting a page of its own would take.
TEST(PrintPlacement, RowsOfEveryHeightLeaveNoLoneLineAndTakeBoundedPages) {
  for (int linesAPage : {4, 5})
    for (int a = 1; a <= 9; ++a)
      for (int b = 1; b <= 9; ++b)
        for (int c = 1; c <= 9; ++c) {
          const std::vector<int> heights{a, b, c};
          SCOPED_TRACE(std::to_string(linesAPage) + " lines a page, rows " + std::to_string(a) +
                       " " + std::to_string(b) + " " + std::to_string(c));
          const std::vector<std::string> pages = placedPages(heights, linesAPage);
          std::string expected, printed;
          int own = 0;
          for (size_t r = 0; r < heights.size(); ++r) {
            for (int k = 1; k <= heights[r]; ++k)
              expected +=
                  (expected.empty() ? "" : " ") + std::string(1, char('a' + r)) + std::to_string(k);
            own += (heights[r] + linesAPage - 1) / linesAPage;
          }
          for (size_t p = 0; p < pages.size(); ++p) {
            printed += (printed.empty() ? "" : " ") + pages[p];
            const auto lines = std::count(pages[p].begin(), pages[p].end(), ' ') + 1;
            EXPECT_LE(lines, linesAPage) << "page " << p + 1;
            if (p + 1 < pages.size()) {
              EXPECT_GE(lines, 2) << "page " << p + 1 << ": " << pages[p];
            }
          }
          EXPECT_EQ(printed, expected);
          EXPECT_LE(static_cast<int>(pages.size()), own);
          if (::testing::Test::HasFailure()) return;
        }
}

// A line kept on the paper: where the layout puts it, or moved up by the
// least that keeps its whole height on the page.
TEST(PrintPlacement, ALineThatWouldLeaveThePaperMovesUpByTheLeast) {
  platform::DocumentSurface s;
  s.setFontName(QStringLiteral("Courier"));
  s.setFontSize(10);
  const double h = s.pageHeight(), line = s.textHeight(QString());
  ASSERT_GT(line, 200);
  EXPECT_EQ(platform::lineOnPage(s, h - 200, QStringLiteral("Page 3")), h - line);
  EXPECT_EQ(platform::lineOnPage(s, h - line - 50, QStringLiteral("Page 3")), h - line - 50);
  EXPECT_EQ(platform::lineOnPage(s, 0, QStringLiteral("Page 3")), 0);
  s.setFontSize(8);
  ASSERT_LT(s.textHeight(QString()), 200);
  EXPECT_EQ(platform::lineOnPage(s, h - 200, QStringLiteral("Page 3")), h - 200);
}

// The lines of a row taller than its page: before the next page begins, the
// current Y stands under the lowest line printed on the page, whichever cell
// it belongs to, so the page's frame and column lines reach under it.
TEST(PrintPlacement, APageARowLeavesEndsUnderItsLowestLine) {
  testing_support::RecordingSurface s;
  s.setFontSize(15);  // lines 300 high
  std::vector<PlacedText> row(2);
  row[0].x = 100;
  row[0].lines = QStringList{"a1", "a2", "a3", "a4", "a5"};
  row[1].x = 5000;
  row[1].lines = QStringList{"b1"};
  for (size_t last : {size_t{0}, size_t{1}}) {
    SCOPED_TRACE(last);
    std::vector<PlacedText> cells = row;
    if (last == 0) std::swap(cells[0], cells[1]);  // the taller cell printed last or first
    std::vector<double> pageEnds;
    s.setCurrentY(1000);
    platform::printRow(s, cells, 1000 + 3 * 300, 1000, [&] {
      pageEnds.push_back(s.currentY());
      return 1000.0;
    });
    EXPECT_EQ(pageEnds, std::vector<double>{1000 + 3 * 300});
    EXPECT_EQ(s.currentY(), 1000 + 2 * 300);
  }
}

// A cut head keeps the anchor its layout gives it: it is cut to the room at
// its anchor, never moved off it (an anchor outside its room stands at the
// room's nearer end, and the one character a head keeps where not even it
// fits there stands as near its anchor as the room allows); a wrapped
// value's lines start where its first line's text does, after its lead,
// where the room there holds each of its words.
TEST(PrintPlacement, ACutHeadKeepsItsAnchorAndAWrappedValueKeepsToItsLead) {
  testing_support::RecordingSurface s;  // every character 100 wide
  // "Ingredient" is 1000 wide: from 1000 to 2000 by each anchor.
  const struct {
    Anchor anchor;
    double x;
    double left, right;
    Expected placed;
  } heads[] = {
      {Anchor::Start, 1000, 1000, 1850, {"Ingredie", 1000}},
      {Anchor::Start, 1000, 1050, 1900, {"Ingredie", 1050}},
      {Anchor::Start, 1000, 1200, 1850, {"Ingred", 1200}},
      {Anchor::Centre, 1500, 1000, 1850, {"Ingredi", 1150}},
      {Anchor::Centre, 1500, 1000, 1950, {"Ingredien", 1050}},
      {Anchor::Centre, 1500, 1100, 1950, {"Ingredie", 1100}},
      {Anchor::Centre, 1500, 1480, 1950, {"I", 1480}},
      {Anchor::End, 2000, 1150, 2000, {"Ingredie", 1200}},
      {Anchor::End, 2000, 1150, 1900, {"Ingredi", 1200}},
  };
  for (const auto& h : heads) {
    SCOPED_TRACE(std::to_string(static_cast<int>(h.anchor)) + " " + std::to_string(h.left) + "-" +
                 std::to_string(h.right));
    const PlacedText p = platform::placeText(
        s, {QStringLiteral("Ingredient"), h.x, h.anchor, h.left, h.right, true});
    EXPECT_EQ(p.text.toStdString(), h.placed.text);
    EXPECT_EQ(p.x, h.placed.x);
  }
  // Courier at 10 points: the lead about 600 wide, "one" 360, "one two" 840.
  platform::DocumentSurface d;
  useCourier(d, 10);
  const double lead = d.textWidth(QStringLiteral("[ ]  "));
  // Each line's start: 0 at the value's X, 1 after its lead.
  const struct {
    const char* what;
    double room;  // after the lead
    std::vector<Expected> lines;
  } values[] = {
      {"fits whole", 2000, {{"[ ]  one two", 0}}},
      {"wraps after its lead", 500, {{"[ ]  one", 0}, {"two", 1}}},
      {"no room for a word after the lead", 300, {{"[ ]", 0}, {"one two", 0}}},
  };
  for (const auto& v : values) {
    SCOPED_TRACE(v.what);
    const PlacedText p = platform::placeText(
        d, {QStringLiteral("one two"), 1000, Anchor::Start, 1000, 1000 + lead + v.room, false,
            QStringLiteral("[ ]  ")});
    std::vector<std::string> got, want;
    for (qsizetype k = 0; k < p.lines.size(); ++k)
      got.push_back(p.lines[k].toStdString() + " " + std::to_string(std::lround(platform::lineStart(p, k))));
    for (const auto& e : v.lines)
      want.push_back(std::string(e.text) + " " + std::to_string(std::lround(1000 + e.x * lead)));
    EXPECT_EQ(got, want);
  }
}
