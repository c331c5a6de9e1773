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
  platform::printRow(s, row, foot, [&] {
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
  platform::printRow(s, row, listTop + line / 2, [&] {
    ++more;
    return listTop;
  });
  EXPECT_EQ(more, 6);
}
