// The storage table's printed page measured with the fonts the print layer
// draws with: values keep to their columns and rows to their pages.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cmath>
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

namespace {

// A row of values a user's table holds, each narrower than its column at
// the default font.
PrintSnapshot ordinaryRow() {
  PrintSnapshot t{};
  t[2] = {"", "Wheat", "4", "100 lbs", "300 lbs", "14 gals", "11/02/09", "25 lbs", "2 gals"};
  return t;
}

bool hasRun(const platform::PrintPage& page, const QString& text, double x, double y = -1) {
  for (const auto& run : page.texts)
    if (run.text == text && std::abs(run.x - x) < 0.01 && (y < 0 || std::abs(run.y - y) < 0.01))
      return true;
  return false;
}

const double kHeadEight[] = {8, 3, 2.33, 1.86, 1.53, 1.31, 1.16, 1.05};
const double kHeadFive[] = {6, 2.4, 1.75, 1.35, 1.1};
const std::vector<std::vector<const char*>> kHeadWords = {
    {"Storage", "Item"},           {"Number", "In", "Family"}, {"Amount", "Per", "Person"},
    {"Total", "Amount", "Needed"}, {"Amount", "On", "Hand"},   {"Last", "Action", "Date"},
    {"Last", "Action", "Added"},   {"Last", "Action", "Used"}};

// Whether a page carries the head: the title at the paper's top.
bool hasHead(const platform::PrintPage& page) {
  return std::any_of(page.texts.begin(), page.texts.end(), [](const platform::TextRun& run) {
    return run.y == 0 && run.text.startsWith(QStringLiteral("Emergency"));
  });
}

// Where a page's rows begin: under the rule under its heads.
double rowsTopOf(const platform::PrintPage& page) {
  double top = 1e9;
  for (const auto& rule : page.lines)
    if (rule.x1 == 2 && rule.y1 == rule.y2 && rule.y1 > 2) top = std::min(top, rule.y1 + 20);
  return top;
}

}  // namespace

// At the print panel's default font and the ordinary sizes, every head word
// prints whole, centred on its column's X, and every value that fits between
// its column's lines prints on one line at its place: the layout's positions.
TEST(StoragePrintLayout, AtOrdinarySizesHeadsAndValuesStandWholeAtTheirPlaces) {
  const PrintSnapshot t = ordinaryRow();
  const struct {
    const char* face;
    double size;
    int range;
  } cases[] = {{"Courier", 14, 4}, {"Courier", 12, 4},         {"Courier", 16, 4},
               {"Courier", 14, 3}, {"Times New Roman", 12, 4}, {"Times New Roman", 16, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.size) + " range " +
                 std::to_string(c.range));
    platform::DocumentSurface s;
    RenderStoragePrint(s, t, settings(c.range, c.face, c.size));
    const platform::PrintDocument& doc = s.document();
    ASSERT_EQ(doc.pageCount(), 1);
    const platform::PrintPage& page = doc.pages[0];
    const double pw = doc.pageWidth;
    const int columns = printsEightColumns(c.range) ? 8 : 5;
    const std::vector<double> edges = columnEdges(pw, c.range);
    for (int col = 0; col < columns; ++col) {
      const double x = pw / (columns == 8 ? kHeadEight[col] : kHeadFive[col]);
      const double left = col == 0 ? 2 : edges[static_cast<size_t>(col)],
                   right = col + 1 == columns ? pw - 2 : edges[static_cast<size_t>(col) + 1];
      // Each text that fits between its column's lines: on one line,
      // centred on its X, or moved by the least that keeps it between its
      // lines where centred it would cross one. At the default font every
      // head and value fits.
      const auto expectWholeAt = [&](const QString& text, double start) {
        const double width = s.textWidth(text);
        if (width > right - left) {
          EXPECT_GT(c.size, 14) << text.toStdString() << " is wider than its column";
          return;
        }
        EXPECT_TRUE(hasRun(page, text, std::clamp(start, left, right - width)))
            << text.toStdString() << " of column " << col;
      };
      for (const char* word : kHeadWords[static_cast<size_t>(col)]) {
        const QString w = QString::fromLatin1(word);
        expectWholeAt(w, x - s.textWidth(w) / 2);
      }
      const QString value = QString::fromStdString(t[2][static_cast<size_t>(col) + 1]);
      if (col == 0) {
        EXPECT_TRUE(hasRun(page, value, pw / 40));
        continue;
      }
      expectWholeAt(value, x - s.textWidth(value) / 2);
    }
  }
}

// The column heads start where the layout puts them, 300 twips above the
// line after the "As of" date, but no higher than that line: at small sizes
// they are printed neither over the date nor through the rule under it.
TEST(StoragePrintLayout, TheHeadsStartNoHigherThanTheLineAfterTheDate) {
  const PrintSnapshot t = ordinaryRow();
  for (double size : {6.0, 8.0, 10.0, 12.0, 14.0, 16.0}) {
    SCOPED_TRACE(size);
    platform::DocumentSurface s;
    RenderStoragePrint(s, t, settings(4, "Courier", size));
    const platform::PrintPage& page = s.document().pages[0];
    double underDate = -1, number = -1;
    for (const auto& run : page.texts) {
      if (run.text.startsWith(QStringLiteral("As of"))) underDate = run.y + s.textHeight(QString());
      if (run.text == QStringLiteral("Number")) number = run.y;
    }
    ASSERT_GT(underDate, 0);
    ASSERT_GT(number, 0);
    const double line = s.textHeight(QString());
    EXPECT_DOUBLE_EQ(number, std::max(underDate - 300 + line, underDate));
    // The rule under the date lies above every head.
    for (const auto& rule : page.lines)
      if (rule.x1 == 1 && rule.y1 == rule.y2) {
        EXPECT_LE(rule.y1, number);
      }
  }
}

// At large sizes up to the largest the panel offers, nothing is printed past
// the paper's edges (a column's text moves left inside the page, a head too
// narrow for one character prints its first) and a row taller than what a
// page leaves for rows goes on at the top of the next page's rows, in its own
// columns, under the page's head.
TEST(StoragePrintLayout, ARowTallerThanAPageGoesOnUnderTheNextPagesHead) {
  PrintSnapshot t{};
  t[2] = {"",           "a b c d e f g h i j k l m n o p q r s t u v w x y z",
          "4",          "300 lbs",
          "1200 lbs",   "365 gals",
          "12/25/2009", "1460 gals",
          "300 lbs"};
  const struct {
    const char* face;
    double size;
    int orientation;
    bool asOfDate;
  } cases[] = {{"Courier", 48, 0, true},
               {"Courier", 48, 1, true},
               {"Courier", 72, 0, false},
               {"Courier", 72, 1, false},
               {"Times New Roman", 72, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.size) + " orientation " +
                 std::to_string(c.orientation));
    platform::DocumentSurface s;
    s.setOrientation(c.orientation);
    StoragePrintSettings st = settings(4, c.face, c.size);
    st.asOfDate = c.asOfDate;
    RenderStoragePrint(s, t, st);
    const platform::PrintDocument& doc = s.document();
    ASSERT_GT(doc.pageCount(), 1);
    EXPECT_EQ(testing_support::offThePage(doc, doc.pageHeight), std::vector<std::string>{});
    EXPECT_EQ(testing_support::overprints(doc), std::vector<std::string>{});
    const std::vector<double> edges = columnEdges(doc.pageWidth, 4);
    // Where a page's rows begin: under the rule under its heads, or inside
    // the frame's top on a page of rows alone.
    const auto rowsTopOfPage = [&](size_t p) {
      return p > 0 && !hasHead(doc.pages[p]) ? 20.0 : rowsTopOf(doc.pages[p]);
    };
    const bool headOnce = !hasHead(doc.pages.back());
    for (size_t p = 0; p < doc.pages.size(); ++p) {
      const platform::PrintPage& page = doc.pages[p];
      // The page's head: its title, every head word at least by its first
      // character, and the rule under the heads, where the rows begin. A
      // head printed once stands on the first page alone.
      EXPECT_EQ(hasHead(page), p == 0 || !headOnce) << "page " << p + 1;
      if (p > 0 && headOnce) continue;
      const double rowsTop = rowsTopOf(page);
      ASSERT_LT(rowsTop, doc.pageHeight) << "page " << p + 1;
      for (size_t col = 0; col < 8; ++col)
        for (const char* word : kHeadWords[col]) {
          bool found = false;
          for (const auto& run : page.texts)
            found = found || (!run.text.isEmpty() && run.y < rowsTop &&
                              QString::fromLatin1(word).startsWith(run.text));
          EXPECT_TRUE(found) << word << " on page " << p + 1;
        }
    }
    // Every value whole, line after line between its column's lines, each
    // page's part of it starting where that page's rows begin.
    for (size_t col = 0; col < 8; ++col) {
      QString printed;
      for (size_t p = 0; p < doc.pages.size(); ++p) {
        const platform::PrintPage& page = doc.pages[p];
        const double rowsTop = rowsTopOfPage(p);
        bool first = true;
        for (const auto& run : page.texts) {
          if (run.y < rowsTop || run.text.isEmpty() || run.x < edges[col] ||
              run.x >= edges[col + 1])
            continue;
          if (first && p > 0) {
            EXPECT_DOUBLE_EQ(run.y, rowsTop) << run.text.toStdString();
          }
          first = false;
          printed += run.text;
        }
      }
      EXPECT_EQ(printed.remove(QLatin1Char(' ')).toStdString(),
                QString::fromStdString(t[2][col + 1]).remove(QLatin1Char(' ')).toStdString());
    }
  }
}

namespace {

// A value of the table as the tests fill it: lower-case letters and blanks
// only, so it is told apart from the head, whose words, title and date all
// carry a capital or a digit.
bool isValue(const QString& text) {
  static const QRegularExpression value(QStringLiteral("^[a-z ]+$"));
  return value.match(text).hasMatch();
}

}  // namespace

// A full table at the largest sizes the panel offers, with the date line and
// without, in both orientations: each page after the first carries the whole
// head or none of it (where the head and one line of rows cannot share a
// page, the head stands once), no page holds a lone cell, letter or piece of
// the head, nothing is printed over anything else or below the paper, and
// every value prints once, in its column, in the order of the rows. A head
// repeated leaves at least half the page for rows, and every page's frame and
// column lines reach under its lowest line. The page counts are reported.
TEST(StoragePrintLayout, AtTheLargestSizesNoPageHoldsALoneCellOrAPieceOfTheHead) {
  PrintSnapshot t{};
  for (int r = 1; r <= kRows; ++r) {
    const QString tag = QString(QChar('a' + r / 26)) + QChar('a' + r % 26);
    const std::string name = (tag + QStringLiteral(" wheat flour ") + tag).toStdString();
    const std::string value =
        (tag + QStringLiteral(" ") + tag + tag).toStdString();  // 8 characters
    t[static_cast<size_t>(r)] = {"",    name, tag.toStdString(), value, value, value, value,
                                 value, value};
  }
  const struct {
    double size;
    int orientation;
    bool asOfDate;
    const char* caption;
  } cases[] = {{14, 0, true, "Emergency Storage"},
               {14, 1, true, "Emergency Storage"},
               {56, 0, true, "Emergency Storage"},
               {56, 0, false, "Emergency Storage"},
               {56, 1, true, "Emergency Storage"},
               {72, 0, true, "Emergency Storage"},
               {72, 1, true, "Emergency Storage"},
               {72, 0, false, "Emergency Storage"},
               {72, 1, false, "Emergency Storage"},
               {56, 1, false, "Emergency Storage"},
               // A head that runs over the first page.
               {72, 0, true, "Tavolette - Emergency Storage"},
               {72, 1, true, "Tavolette - Emergency Storage"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " orientation " + std::to_string(c.orientation) +
                 (c.asOfDate ? " with the date " : " without the date ") + c.caption);
    platform::DocumentSurface s;
    s.setOrientation(c.orientation);
    StoragePrintSettings st = settings(4, "Courier", c.size);
    st.asOfDate = c.asOfDate;
    st.caption = QString::fromLatin1(c.caption);
    RenderStoragePrint(s, t, st);
    const platform::PrintDocument& doc = s.document();
    EXPECT_EQ(testing_support::overprints(doc), std::vector<std::string>{});
    EXPECT_EQ(testing_support::offThePage(doc, doc.pageHeight), std::vector<std::string>{});
    EXPECT_EQ(testing_support::lonePages(doc), std::vector<std::string>{});
    std::printf("[ storage   ] %g pt orientation %d%s: %d pages\n", c.size, c.orientation,
                c.asOfDate ? " with the date" : "", doc.pageCount());
    const std::vector<double> separators = columnEdges(doc.pageWidth, 4);
    for (size_t p = 0; p < doc.pages.size(); ++p) {
      const platform::PrintPage& page = doc.pages[p];
      double lowest = 0, firstValue = doc.pageHeight;
      for (const auto& run : page.texts)
        if (isValue(run.text)) {
          lowest = std::max(lowest, run.y + platform::lineHeightTwips(run.font));
          firstValue = std::min(firstValue, run.y);
        }
      if (lowest == 0) continue;
      if (p > 0 && hasHead(page)) {
        EXPECT_GE(doc.pageHeight - firstValue, (doc.pageHeight - 20) / 2) << "page " << p + 1;
      }
      // The frame's sides and every column line, down to under the lowest line.
      for (size_t k = 0; k + 1 < separators.size(); ++k) {
        const double x = k == 0 ? 2 : separators[k];
        double bottom = 0;
        for (const auto& l : page.lines)
          if (l.x1 == x && l.x2 == x) bottom = std::max({bottom, l.y1, l.y2});
        EXPECT_GE(bottom, lowest) << "line at " << x << " on page " << p + 1;
      }
    }
    // The pages before the first row may share the head between them.
    bool rowsBegun = false;
    for (size_t p = 0; p < doc.pages.size(); ++p) {
      const platform::PrintPage& page = doc.pages[p];
      std::vector<QString> head;
      for (const auto& run : page.texts)
        if (!run.text.trimmed().isEmpty() && !isValue(run.text)) head.push_back(run.text);
      const bool begun = rowsBegun;
      rowsBegun = rowsBegun || std::any_of(page.texts.begin(), page.texts.end(),
                                           [](const platform::TextRun& run) {
                                             return isValue(run.text);
                                           });
      if (head.empty() || !begun) continue;
      EXPECT_TRUE(std::any_of(page.texts.begin(), page.texts.end(),
                              [](const platform::TextRun& run) { return isValue(run.text); }))
          << "the head alone again on page " << p + 1;
      EXPECT_TRUE(std::any_of(
          head.begin(), head.end(),
          [&](const QString& text) { return QString::fromLatin1(c.caption).startsWith(text); }))
          << "page " << p + 1;
      for (const auto& words : kHeadWords)
        for (const char* word : words)
          EXPECT_TRUE(std::any_of(
              head.begin(), head.end(),
              [&](const QString& text) { return QString::fromLatin1(word).startsWith(text); }))
              << word << " on page " << p + 1;
    }
    // Each column's values, page after page and line after line.
    const std::vector<double> edges = columnEdges(doc.pageWidth, 4);
    for (size_t col = 0; col < 8; ++col) {
      QString printed, expected;
      for (const auto& page : doc.pages) {
        std::vector<std::pair<double, QString>> lines;
        for (const auto& run : page.texts)
          if (isValue(run.text) && run.x >= edges[col] && run.x < edges[col + 1])
            lines.emplace_back(run.y, run.text);
        std::stable_sort(lines.begin(), lines.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& line : lines) printed += line.second;
      }
      for (int r = 1; r <= kRows; ++r)
        expected += QString::fromStdString(t[static_cast<size_t>(r)][col + 1]);
      EXPECT_EQ(printed.remove(QLatin1Char(' ')).toStdString(),
                expected.remove(QLatin1Char(' ')).toStdString())
          << "column " << col;
    }
  }
}

// At the default font, the longest name the table takes, totals, amounts on
// hand and dates of eight characters and the short amounts of the narrower
// columns print whole on one line: centred on their column's X, or moved by
// the least that keeps them between its lines; the name at its place unless
// it needs the room from the frame.
TEST(StoragePrintLayout, AtTheDefaultFontEveryValueTheTableTakesPrintsOnOneLine) {
  PrintSnapshot t{};
  t[1] = {
      "",      "Wheat, hard red wint", "4", "300 lbs", "1200 lbs", "1200 lbs", "11/02/09", "25 lbs",
      "2 gals"};
  t[2] = {"", "Wheat", "12", "14 gals", "365 gals", "1460 gal", "12/25/09", "1 gal", "14 lbs"};
  t[3] = {"",     "Powdered milk, nonfa", "4", "12 lbs", "1460 gal", "300 lbs", "1/2/09", "300 lb",
          "1 gal"};
  for (int orientation : {0, 1}) {
    SCOPED_TRACE(orientation);
    platform::DocumentSurface s;
    s.setOrientation(orientation);
    RenderStoragePrint(s, t, settings(4, "Courier", 14));
    const platform::PrintDocument& doc = s.document();
    ASSERT_EQ(doc.pageCount(), 1);
    const platform::PrintPage& page = doc.pages[0];
    const double pw = doc.pageWidth;
    const std::vector<double> edges = columnEdges(pw, 4);
    double rowY = -1;
    for (int r = 1; r <= 3; ++r) {
      for (size_t col = 0; col < 8; ++col) {
        const QString value = QString::fromStdString(t[static_cast<size_t>(r)][col + 1]);
        const double width = s.textWidth(value);
        const double left = col == 0 ? 2 : edges[col], right = col == 7 ? pw - 2 : edges[col + 1];
        const double start = col == 0 ? pw / 40 : pw / kHeadEight[col] - width / 2;
        const double x = std::clamp(start, left, right - width);
        EXPECT_TRUE(hasRun(page, value, x, col == 0 ? -1 : rowY))
            << value.toStdString() << " of row " << r << " column " << col;
        if (col == 0)
          for (const auto& run : page.texts)
            if (run.text == value) rowY = run.y;
      }
    }
    EXPECT_EQ(testing_support::overprints(doc), std::vector<std::string>{});
  }
}

// Rows taller than a page at 72 pt in both orientations: each row starts
// where the one before it ends, so no page holds the lone last line of a row
// that the next could have followed; the rows do run over pages.
TEST(StoragePrintLayout, ARowTallerThanAPageLeavesNoLoneLine) {
  PrintSnapshot t{};
  for (int r = 1; r <= 8; ++r) {
    const std::string word(3, char('a' + r));  // one to a line in either orientation
    std::string name = word;
    for (int w = 1; w < 12; ++w) name += " " + word;
    t[static_cast<size_t>(r)] = {"", name, "", "", "", "", "", "", ""};
  }
  for (int orientation : {0, 1}) {
    SCOPED_TRACE(orientation);
    platform::DocumentSurface s;
    s.setOrientation(orientation);
    RenderStoragePrint(s, t, settings(4, "Courier", 72));
    const platform::PrintDocument& doc = s.document();
    EXPECT_EQ(testing_support::loneLines(doc, testing_support::namedRow),
              std::vector<std::string>{});
    EXPECT_EQ(testing_support::overprints(doc), std::vector<std::string>{});
    EXPECT_TRUE(testing_support::aNamedRowRunsOver(doc));
  }
}

// A head that runs over the page (a long caption at the largest sizes): it
// goes on through the printout's own page break, so every page carries its
// frame; its title and its date line each stand whole on one page, and the
// column heads on the page of the first rows under them.
TEST(StoragePrintLayout, AHeadThatRunsOverThePageGoesOnThroughThePageBreak) {
  PrintSnapshot t{};
  for (int r = 1; r <= 6; ++r) {
    const std::string word(2, char('a' + r));
    t[static_cast<size_t>(r)] = {"", word, "", word, "", "", "", "", ""};
  }
  int broken = 0;  // cases whose head runs over its first page
  for (const char* face : {"Courier", "Times New Roman", "Liberation Sans"})
    for (double size : {64.0, 68.0, 72.0})
      for (int orientation : {0, 1}) {
        SCOPED_TRACE(std::string(face) + " " + std::to_string(size) + " orientation " +
                     std::to_string(orientation));
        platform::DocumentSurface s;
        s.setOrientation(orientation);
        StoragePrintSettings st = settings(4, face, size);
        st.caption = QStringLiteral("Abcdefghijklmno Emergency Storage Planner");
        RenderStoragePrint(s, t, st);
        const platform::PrintDocument& doc = s.document();
        EXPECT_EQ(testing_support::overprints(doc), std::vector<std::string>{});
        EXPECT_EQ(testing_support::offThePage(doc, doc.pageHeight), std::vector<std::string>{});
        for (int p = 0; p < doc.pageCount(); ++p) {
          const auto& lines = doc.pages[static_cast<size_t>(p)].lines;
          EXPECT_TRUE(std::any_of(
              lines.begin(), lines.end(),
              [](const platform::LineRun& l) { return l.x1 == 2 && l.x2 == 2 && l.y1 == 2; }))
              << "no frame on page " << p + 1;
        }
        // The title, the only text of its size; the date line, by its words.
        EXPECT_EQ(testing_support::pagesOf(
                      doc, [&](const platform::TextRun& r) { return r.font.size == size + 2; })
                      .size(),
                  1u);
        const QStringList date = QStringLiteral("As of Friday, December 25, 2009").split(' ');
        EXPECT_EQ(testing_support::pagesOf(
                      doc,
                      [&](const platform::TextRun& r) {
                        const QStringList words = r.text.split(' ', Qt::SkipEmptyParts);
                        return !words.isEmpty() &&
                               std::all_of(words.begin(), words.end(),
                                           [&](const QString& w) { return date.contains(w); });
                      })
                      .size(),
                  1u);
        // The heads' page: its first head line over rows.
        const auto heads = testing_support::pagesOf(doc, [&](const platform::TextRun& r) {
          return r.font.size == size && !r.text.isEmpty() &&
                 QStringLiteral("Storage").startsWith(r.text);
        });
        const auto rows = testing_support::pagesOf(doc, [](const platform::TextRun& r) {
          return !testing_support::namedRow(r.text).isEmpty();
        });
        ASSERT_EQ(heads.size(), 1u);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(heads.front(), rows.front());
        if (heads.front() > 0) ++broken;
      }
  EXPECT_GT(broken, 0);
}

// Rows from one line to more than a page at 72 pt in both orientations: a row
// that fits an empty page but not what is left of this one moves whole,
// except where that would leave the page holding the lone last line of the
// row before: then it starts under that line. No page holds a lone line the
// next row could have followed, and rows do start under such a line.
TEST(StoragePrintLayout, ARowThatFitsAPageNeverLeavesALoneLineBehind) {
  bool kept = false;
  for (int orientation : {0, 1})
    for (int first = 1; first <= 12; ++first)
      for (int rows = 1; rows <= 12; ++rows) {
        SCOPED_TRACE("orientation " + std::to_string(orientation) + " rows of " +
                     std::to_string(first) + " and " + std::to_string(rows) + " words");
        PrintSnapshot t{};
        for (int r = 1; r <= 8; ++r)  // the item alone, which names the row
          t[static_cast<size_t>(r)][1] =
              testing_support::namedText(char('a' + r), 3, r == 1 ? first : rows);
        platform::DocumentSurface s;
        s.setOrientation(orientation);
        RenderStoragePrint(s, t, settings(4, "Courier", 72));
        const auto pages = testing_support::pagePlaces(s.document());
        EXPECT_EQ(testing_support::loneLines(pages, testing_support::namedRow),
                  std::vector<std::string>{});
        kept = kept ||
               !testing_support::rowsKeptUnderALoneLine(pages, testing_support::namedRow).empty();
        if (::testing::Test::HasFailure()) return;
      }
  EXPECT_TRUE(kept);
}
