#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

#include "emergency_storage/storage_print.h"
#include "shared/dates.h"
#include "support/recording_surface.h"

using namespace storage;

namespace {

using testing_support::RecordingSurface;

StoragePrintSettings settings(int range, double size = 10) {
  shared::dates::setSystemFormats(QStringLiteral("M/d/yy"), QStringLiteral("dddd, MMMM d, yyyy"));
  StoragePrintSettings s;
  s.range = range;
  s.font.size = size;
  s.caption = QStringLiteral("  Tavolette - Emergency Storage ");
  s.today = QDate(2009, 12, 25);
  return s;
}

std::vector<std::string> texts(const RecordingSurface& s) {
  std::vector<std::string> out;
  for (const auto& op : s.ops)
    if (op.rfind("text", 0) == 0) out.push_back(op.substr(op.find(' ', op.find(' ', op.find(' ', 5) + 1) + 1) + 1));
  return out;
}
size_t countOf(const RecordingSurface& s, const std::string& prefix) {
  return static_cast<size_t>(std::count_if(s.ops.begin(), s.ops.end(),
                                           [&](const std::string& o) { return o.rfind(prefix, 0) == 0; }));
}

// The six title rows marked, rows 5 and 30 with an amount on hand.
PrintSnapshot savedTable() {
  PrintSnapshot t{};
  for (int r = 1; r <= 60; ++r) t[r][1] = "Item " + std::to_string(r);
  for (int r : StorageTitleRows)
    for (int c = 2; c <= 8; ++c) t[r][c] = "*";
  t[5][5] = "4 lbs";
  t[5][6] = "12/25/09";
  t[30][5] = "2";
  return t;
}

}  // namespace

// The page head and the first row, as the layout's golden list. At this
// size a line is shorter than 300 twips, so the heads start on the line
// after the date rather than over it.
TEST(StoragePrint, PageHeadAndFirstRows) {
  RecordingSurface s;
  PrintSnapshot t{};
  t[1][1] = "FOOD";
  for (int c = 2; c <= 8; ++c) t[1][c] = "*";
  t[2][1] = "Rice";
  t[2][3] = "2 lbs";
  RenderStoragePrint(s, t, settings(4));
  const std::vector<std::string> head(s.ops.begin(), s.ops.begin() + 12);
  EXPECT_EQ(head, (std::vector<std::string>{
                      "text 4260 0 12 Tavolette - Emergency Storage",
                      "text 4400 240 10 As of  Friday, December 25, 2009",
                      "line 1 440 12000 440",
                      "text 1150 440 10 Storage",
                      "text 3700 440 10 Number",
                      "text 4850 440 10 Amount",
                      "text 6201 440 10 Total",
                      "text 7543 440 10 Amount",
                      "text 8960 440 10 Last",
                      "text 10144 440 10 Last",
                      "text 11228 440 10 Last",
                      "text 1300 640 10 Item",
                  }));
  for (const char* op : {"text 3900 640 10 In", "text 3700 840 10 Family", "text 5000 640 10 Per",
                         "text 4850 840 10 Person"})
    EXPECT_NE(std::find(s.ops.begin(), s.ops.end(), op), s.ops.end()) << op;
  const auto all = texts(s);
  EXPECT_EQ(std::count(all.begin(), all.end(), "Last"), 3);
  EXPECT_NE(std::find(s.ops.begin(), s.ops.end(), "line 2 1040 11998 1040"),
            s.ops.end());  // under the heads
  EXPECT_NE(std::find(s.ops.begin(), s.ops.end(), "text 300 1060 10 FOOD"), s.ops.end());
  EXPECT_NE(std::find(s.ops.begin(), s.ops.end(), "line 2 1260 11998 1260"),
            s.ops.end());  // rule under row 1
  EXPECT_NE(std::find(s.ops.begin(), s.ops.end(), "text 300 1260 10 Rice"), s.ops.end());
  // Frame and seven separators from under the date line to the last row.
  EXPECT_EQ(countOf(s, "line 2 2 "), 2u);
  EXPECT_EQ(s.ops.back(), "end");
  EXPECT_EQ(s.pages, 1);
}

TEST(StoragePrint, Ranges) {
  const PrintSnapshot t = savedTable();
  const struct { int range; size_t rows; bool lastColumns; size_t lines; } cases[] = {
      {1, 8, false, 4}, {2, 8, true, 7}, {3, 60, false, 4}, {4, 60, true, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.range);
    RecordingSurface s;
    RenderStoragePrint(s, t, settings(c.range, 6));
    const auto all = texts(s);
    const size_t items = static_cast<size_t>(std::count_if(all.begin(), all.end(), [](const std::string& x) {
      return x.rfind("Item ", 0) == 0;
    }));
    EXPECT_EQ(items, c.rows);
    EXPECT_EQ(std::find(all.begin(), all.end(), "12/25/09") != all.end(), c.lastColumns);
    EXPECT_EQ(std::find(all.begin(), all.end(), "Used") != all.end(), c.lastColumns);
    // Separators: vertical lines from the date line down, besides the frame's two sides.
    const size_t verticals = static_cast<size_t>(std::count_if(s.ops.begin(), s.ops.end(), [](const std::string& o) {
      int x1, y1, x2, y2;
      return sscanf(o.c_str(), "line %d %d %d %d", &x1, &y1, &x2, &y2) == 4 && x1 == x2 && x1 > 2 && x1 < 11998;
    }));
    EXPECT_EQ(verticals, c.lines);
  }
  // Range 1 prints the title rows with their "*" and rows 5 and 30.
  RecordingSurface s;
  RenderStoragePrint(s, t, settings(1, 6));
  const auto all = texts(s);
  for (const char* item : {"Item 1", "Item 5", "Item 12", "Item 30", "Item 46"})
    EXPECT_NE(std::find(all.begin(), all.end(), item), all.end()) << item;
  EXPECT_EQ(std::find(all.begin(), all.end(), "Item 6"), all.end());
  EXPECT_EQ(std::count(all.begin(), all.end(), "*"), 6 * 4);
}

TEST(StoragePrint, WithoutGridLinesAndWithoutTheDate) {
  const PrintSnapshot t = savedTable();
  RecordingSurface with, plain, undated;
  RenderStoragePrint(with, t, settings(4));
  auto st = settings(4);
  st.gridLines = false;
  RenderStoragePrint(plain, t, st);
  EXPECT_EQ(countOf(plain, "line"), 0u);
  EXPECT_EQ(texts(plain), texts(with));
  st.asOfDate = false;
  RenderStoragePrint(undated, t, st);
  const auto a = texts(plain), b = texts(undated);
  EXPECT_EQ(a.size(), b.size() + 1);
  // The empty date line keeps its height: every later text stands where it stood.
  EXPECT_EQ(std::vector<std::string>(plain.ops.begin() + 2, plain.ops.end()),
            std::vector<std::string>(undated.ops.begin() + 1, undated.ops.end()));
}

TEST(StoragePrint, ManyPagesInALargeFont) {
  PrintSnapshot t{};
  for (int r = 1; r <= 60; ++r) t[r][1] = "Item " + std::to_string(r);
  RecordingSurface s;
  RenderStoragePrint(s, t, settings(4, 40));
  ASSERT_GT(s.pages, 2);
  const auto all = texts(s);
  EXPECT_EQ(std::count(all.begin(), all.end(), "Tavolette - Emergency Storage"), s.pages);
  // At this size most heads are cut to their columns; the short "Item" is whole.
  EXPECT_EQ(std::count(all.begin(), all.end(), "Item"), s.pages);
  // The frames' bottoms: every page's as deep as the first page's.
  std::vector<int> bottoms;
  for (const auto& o : s.ops) {
    int x1, y1, x2, y2;
    if (sscanf(o.c_str(), "line %d %d %d %d", &x1, &y1, &x2, &y2) == 4 && x1 == 2 && y1 == 2 && x2 == 2)
      bottoms.push_back(y2);
  }
  ASSERT_EQ(static_cast<int>(bottoms.size()), s.pages);
  EXPECT_EQ(bottoms.back(), bottoms.front());
  // A huge font: at most a page per row after the head, whose title and
  // date line take a page each, and an end.
  RecordingSurface huge;
  RenderStoragePrint(huge, t, settings(4, 400));
  EXPECT_LE(huge.pages, 62);
  EXPECT_EQ(huge.ops.back(), "end");
}

TEST(StoragePrint, NoRuleNearTheFoot) {
  PrintSnapshot t{};
  for (int r = 1; r <= 60; ++r) t[r][1] = "Item " + std::to_string(r);
  bool skipped = false;
  for (int size = 10; size <= 40; ++size) {
    RecordingSurface s;
    RenderStoragePrint(s, t, settings(4, size));
    std::vector<int> frameBottoms;
    for (const auto& o : s.ops) {
      int x1, y1, x2, y2;
      if (sscanf(o.c_str(), "line %d %d %d %d", &x1, &y1, &x2, &y2) == 4 && x1 == 2 && y1 == 2 && x2 == 2)
        frameBottoms.push_back(y2);
    }
    size_t rules = 0;
    for (const auto& o : s.ops) {
      int x1, y1, x2, y2;
      if (sscanf(o.c_str(), "line %d %d %d %d", &x1, &y1, &x2, &y2) != 4 || x1 != 2 || x2 != 11998 ||
          y1 != y2 || y1 == 2 || std::count(frameBottoms.begin(), frameBottoms.end(), y1))
        continue;
      ++rules;
      EXPECT_LT(y1, 15000 - 400) << size;
    }
    // One rule under the heads of each page and thirteen category rules, less those skipped.
    if (rules < static_cast<size_t>(s.pages) + 13) skipped = true;
  }
  EXPECT_TRUE(skipped);
}
