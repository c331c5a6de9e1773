// The placement rule of the page engines: a text whole at its place unless
// it would meet another, cross its line or leave the page; moved, then
// wrapped or cut, by the least that clears. And rows taller than a page.
#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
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
      {"a head wider than its room: cut at its last whole character, around its centre",
       {{"Number", 4000, Anchor::Centre, 3700, 4150, true}},
       {{"Numb", 3750}}},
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
      {"no room left before a neighbour: the head before it is cut",
       {{"Grocery Items", 600, Anchor::Start, 0, 12000, true},
        {"Amount", 1000, Anchor::Start, 1000, 12000, true}},
       {{"Grocery It", 0}, {"Amount", 1000}}},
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
  s.zeroMargins();
  s.setFontName(QStringLiteral("Courier"));
  s.setFontSize(14);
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
  s.zeroMargins();
  s.setFontName(QStringLiteral("Courier"));
  s.setFontSize(14);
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
  s.zeroMargins();
  s.setFontName(QStringLiteral("Courier"));
  s.setFontSize(14);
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
    s.zeroMargins();
    s.setFontName(QStringLiteral("Courier"));
    s.setFontSize(14);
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
