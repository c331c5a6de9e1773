// The storage table's printed page measured with the fonts the print layer
// draws with: values keep to their columns and rows to their pages.
#include <gtest/gtest.h>

#include <QStringList>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "emergency_storage/storage_print.h"
#include "platform/print/document_surface.h"
#include "shared/dates.h"
#include "support/printed_runs.h"

using namespace storage;

namespace {

StoragePrintSettings settings(int range, const char* face, double size) {
  shared::dates::setSystemFormats(QStringLiteral("M/d/yy"), QStringLiteral("dddd, MMMM d, yyyy"));
  StoragePrintSettings s;
  s.range = range;
  s.font.name = face;
  s.font.size = size;
  s.caption = QStringLiteral("Emergency Storage");
  s.today = QDate(2009, 12, 25);
  return s;
}

// The column separators of a layout, as fractions of the page width, with
// the page's edges around them.
std::vector<double> columnEdges(double pw, int range) {
  const std::vector<double> eight{3.48, 2.62, 2.08, 1.67, 1.41, 1.22, 1.1};
  const std::vector<double> five{2.89, 2.05, 1.53, 1.21};
  std::vector<double> edges{0};
  for (double d : printsEightColumns(range) ? eight : five) edges.push_back(pw / d);
  edges.push_back(pw);
  return edges;
}

}  // namespace

// Values wider than their columns at a large font: each stays between its
// column's lines, wrapping there, and no value is printed over another; a
// value that fits keeps its centre.
TEST(StoragePrintLayout, AValueWiderThanItsColumnStaysBetweenItsLines) {
  PrintSnapshot t{};
  t[2] = {"", "Wheat, hard red winter", "4", "300 lbs", "1200 lbs", "365 gals", "12/25/2009",
          "1460 gals", "300 lbs"};
  t[3] = {"", "Water", "4", "365 gals", "1460 gals", "2", "12/25/2009", "1 gal", "1200 lbs"};
  const struct {
    const char* face;
    double size;
    int orientation;
    int range;
  } cases[] = {{"Courier", 20, 1, 4},
               {"Times New Roman", 20, 1, 4},
               {"Courier", 14, 0, 4},
               {"Liberation Sans", 24, 0, 3},
               {"Courier", 28, 1, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.size) + " range " +
                 std::to_string(c.range));
    platform::DocumentSurface s;
    s.setOrientation(c.orientation);
    RenderStoragePrint(s, t, settings(c.range, c.face, c.size));
    const platform::PrintDocument& doc = s.document();
    ASSERT_EQ(doc.pageCount(), 1);
    const std::vector<double> edges = columnEdges(doc.pageWidth, c.range);
    double firstRow = 0, secondRow = 0;
    for (const auto& ink : testing_support::inkOf(doc)) {
      if (ink.text.startsWith(QStringLiteral("Wheat"))) firstRow = ink.top;
      if (ink.text == QStringLiteral("Water")) secondRow = ink.top;
    }
    ASSERT_GT(firstRow, 0);
    std::vector<testing_support::Ink> values;
    for (const auto& ink : testing_support::inkOf(doc))
      if (ink.top >= firstRow) values.push_back(ink);
    EXPECT_EQ(testing_support::overprints(values), std::vector<std::string>{});
    for (const auto& ink : values) {
      size_t column = 0;
      while (column + 1 < edges.size() && ink.left >= edges[column + 1]) ++column;
      EXPECT_LE(ink.right, edges[column + 1]) << ink.text.toStdString() << " crosses a column line";
    }
    // Some value of the first row does wrap at this size.
    EXPECT_GT(secondRow - firstRow, s.textHeight(QString()) + 1);
    // A value that fits keeps its centre.
    const double familyX = doc.pageWidth / (printsEightColumns(c.range) ? 3 : 2.4);
    int family = 0;
    for (const auto& run : doc.pages[0].texts)
      if (run.text == QStringLiteral("4")) {
        EXPECT_DOUBLE_EQ(run.x, familyX - s.textWidth(run.text) / 2);
        ++family;
      }
    EXPECT_EQ(family, 2);
  }
}

// A long table at a large font: each row stands whole on one page.
TEST(StoragePrintLayout, ARowThatDoesNotFitOnThePageStartsTheNext) {
  PrintSnapshot t{};
  std::set<std::string> tags;
  for (int r = 1; r <= 60; ++r) {
    // Every word names its row, so each wrapped line tells where it belongs.
    const std::string tag{char('a' + r / 26), char('a' + r % 26)};
    tags.insert(tag);
    t[static_cast<size_t>(r)] = {"",  tag + " " + tag + " " + tag, tag, tag + " " + tag,
                                 tag, tag + " " + tag + " " + tag, tag, tag,
                                 tag};
  }
  for (double size : {18.0, 20.0, 24.0, 28.0}) {
    SCOPED_TRACE(size);
    platform::DocumentSurface s;
    s.setOrientation(1);
    RenderStoragePrint(s, t, settings(4, "Courier", size));
    const platform::PrintDocument& doc = s.document();
    ASSERT_GT(doc.pageCount(), 2);
    std::map<std::string, std::set<int>> pagesOfRow;
    for (const auto& ink : testing_support::inkOf(doc)) {
      const std::string word = ink.text.section(QLatin1Char(' '), 0, 0).toStdString();
      if (tags.count(word)) pagesOfRow[word].insert(ink.page);
    }
    EXPECT_EQ(pagesOfRow.size(), 60u);
    for (const auto& [row, pages] : pagesOfRow) EXPECT_EQ(pages.size(), 1u) << row;
  }
}

// The whole page at large fonts in both orientations, titles and column
// heads with the values: no text is printed over another; a head wider than
// its column is cut there, on its own line.
TEST(StoragePrintLayout, NothingOnThePageIsPrintedOverAnythingElse) {
  PrintSnapshot t{};
  t[2] = {"", "Wheat, hard red winter", "4", "300 lbs", "1200 lbs", "365 gals", "12/25/2009",
          "1460 gals", "300 lbs"};
  const struct {
    const char* face;
    double size;
    int orientation;
    int range;
  } cases[] = {{"Courier", 20, 1, 4},     {"Courier", 24, 1, 4}, {"Courier", 20, 0, 4},
               {"Liberation Sans", 24, 0, 3}, {"Times New Roman", 22, 1, 3},
               {"Courier", 22, 0, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.size) + " orientation " +
                 std::to_string(c.orientation) + " range " + std::to_string(c.range));
    platform::DocumentSurface s;
    s.setOrientation(c.orientation);
    RenderStoragePrint(s, t, settings(c.range, c.face, c.size));
    EXPECT_EQ(testing_support::overprints(s.document()), std::vector<std::string>{});
  }
}
