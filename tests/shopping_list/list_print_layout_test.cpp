// The shopping list's printed page measured with the fonts the print layer
// draws with: an item keeps to the room before its amount, and a row to one
// column of one page.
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

#include "platform/print/document_surface.h"
#include "platform/print/print_fonts.h"
#include "shopping_list/list/list_print.h"
#include "support/printed_runs.h"

using namespace shopping_list;

namespace {

ListPrintSettings settings(const char* face, double size) {
  ListPrintSettings set;
  set.familyName = QStringLiteral("Rossi");
  set.dateLine = QStringLiteral("Friday, December 18, 2026");
  set.font.name = face;
  set.font.size = size;
  return set;
}

}  // namespace

// Forty items of the longest printed length with amounts, at sizes where
// they no longer fit beside their amounts: nothing is printed over anything
// else, an item's first line starts at its column with the check box and
// its wrapped lines where its first word does, and each row stands whole in
// one column of one page.
TEST(ListPrintLayout, AnItemLongerThanItsRoomWrapsBeforeItsAmount) {
  std::vector<std::pair<QString, QString>> rows;
  std::set<QString> tags;
  for (int i = 0; i < 40; ++i) {
    // Every word names its row, so each wrapped line tells where it belongs.
    const QString tag = QString(QChar('a' + i / 26)) + QChar('a' + i % 26);
    tags.insert(tag);
    rows.emplace_back(QStringList(9, tag).join(' ').left(26), QStringLiteral("1 3/4 lbs"));
  }
  const struct {
    const char* face;
    double size;
    int orientation;
  } cases[] = {{"Times New Roman", 12, 0},
               {"Times New Roman", 18, 0},
               {"Courier", 20, 0},
               {"Liberation Sans", 24, 1}};
  int wrapped = 0;  // lines after an item's first
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.size));
    platform::DocumentSurface s;
    s.setOrientation(c.orientation);
    const ListPrintSettings set = settings(c.face, c.size);
    RenderShoppingList(s, rows, set);
    const platform::PrintDocument& doc = s.document();
    const double columns[] = {std::round(doc.pageWidth / 100), std::round(doc.pageWidth / 1.97)};
    s.setFontName(QString::fromLatin1(c.face));
    s.setFontSize(c.size);
    const double box = s.textWidth(QStringLiteral("[   ]"));
    std::map<QString, std::set<std::pair<int, int>>> placesOfRow;  // page and column
    for (int p = 0; p < doc.pageCount(); ++p)
      for (const auto& run : doc.pages[static_cast<size_t>(p)].texts) {
        const QString text = run.text;
        const bool first = text.startsWith(QStringLiteral("[   ]"));
        QString word = first ? text.mid(5) : text;
        word = word.trimmed().section(' ', 0, 0);
        if (!tags.count(word)) continue;
        const int column = run.x < doc.pageWidth / 2 ? 0 : 1;
        if (first) {
          EXPECT_EQ(run.x, columns[column]) << text.toStdString();
        } else {
          EXPECT_DOUBLE_EQ(run.x, columns[column] + box) << text.toStdString();
          ++wrapped;
        }
        placesOfRow[word].insert({p, column});
      }
    // The rows, from the first item of each page down (the titles above
    // them are not what this is about).
    std::map<int, double> firstRow;
    for (const auto& [row, places] : placesOfRow)
      for (const auto& [page, x] : places) firstRow.try_emplace(page, 1e9);
    for (const auto& ink : testing_support::inkOf(doc))
      if (firstRow.count(ink.page) && ink.text.startsWith(QStringLiteral("[   ]")))
        firstRow[ink.page] = std::min(firstRow[ink.page], ink.top);
    std::vector<testing_support::Ink> list;
    for (const auto& ink : testing_support::inkOf(doc))
      if (firstRow.count(ink.page) && ink.top >= firstRow[ink.page]) list.push_back(ink);
    EXPECT_EQ(testing_support::overprints(list), std::vector<std::string>{});
    EXPECT_EQ(placesOfRow.size(), 40u);
    for (const auto& [row, places] : placesOfRow) EXPECT_EQ(places.size(), 1u) << row.toStdString();
  }
  EXPECT_GT(wrapped, 0);
}

// The whole list at large fonts in both orientations, titles and column
// heads with the items of both columns: no text is printed over another.
TEST(ListPrintLayout, NothingOnThePageIsPrintedOverAnythingElse) {
  std::vector<std::pair<QString, QString>> rows;
  for (int i = 0; i < 40; ++i)
    rows.emplace_back(QStringLiteral("Tomatoes, canned, diced"), QStringLiteral("1 3/4 lbs"));
  const struct {
    const char* face;
    double size;
    int orientation;
  } cases[] = {{"Courier", 20, 0}, {"Courier", 24, 0}, {"Courier", 20, 1},
               {"Liberation Sans", 24, 1}, {"Times New Roman", 22, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.size) + " orientation " +
                 std::to_string(c.orientation));
    platform::DocumentSurface s;
    s.setOrientation(c.orientation);
    const ListPrintSettings set = settings(c.face, c.size);
    RenderShoppingList(s, rows, set);
    EXPECT_EQ(testing_support::overprints(s.document()), std::vector<std::string>{});
  }
}

// The blank worksheet at large fonts in both orientations: each column title
// keeps to its column, none printed over another.
TEST(ListPrintLayout, NoWorksheetTitleIsPrintedOverAnother) {
  const struct {
    const char* face;
    double size;
    int orientation;
  } cases[] = {{"Courier", 20, 0}, {"Courier", 24, 0}, {"Courier", 24, 1},
               {"Liberation Sans", 24, 0}, {"Times New Roman", 22, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.size) + " orientation " +
                 std::to_string(c.orientation));
    platform::DocumentSurface s;
    s.setOrientation(c.orientation);
    ListPrintSettings set;
    set.font.name = c.face;
    set.font.size = c.size;
    RenderShoppingWorksheet(s, set);
    EXPECT_EQ(testing_support::overprints(s.document()), std::vector<std::string>{});
  }
}

// A column title cut to its room, on the list's first page and on the
// worksheet, at the large sizes in both orientations: it keeps its place,
// its start, its centre or its end as the layout puts it, and is cut to the
// room there (a place beyond the title's neighbour stands at the
// neighbour); only the one character a title keeps where not even it fits
// there may stand off it.
TEST(ListPrintLayout, ACutTitleKeepsItsPlace) {
  // Enough rows to reach the first page's right column, under its titles.
  const std::vector<std::pair<QString, QString>> rows(
      80, {QStringLiteral("Milk"), QStringLiteral("2 gals")});
  enum Anchor { Start, Centre, End };
  int cut = 0;
  for (const char* face : {"Courier", "Times New Roman", "Liberation Sans"})
    for (double size : {18.0, 28.0, 36.0, 48.0, 72.0})
      for (int orientation : {0, 1})
        for (bool sheet : {false, true}) {
          SCOPED_TRACE(std::string(face) + " " + std::to_string(size) + " orientation " +
                       std::to_string(orientation) + (sheet ? " worksheet" : " list"));
          platform::DocumentSurface s;
          s.setOrientation(orientation);
          const ListPrintSettings set = settings(face, size);
          if (sheet)
            RenderShoppingWorksheet(s, set);
          else
            RenderShoppingList(s, rows, set);
          const platform::PrintDocument& doc = s.document();
          const double w = doc.pageWidth;
          const struct {
            const char* title;
            Anchor anchor;
            double x;
          } list[] = {{"Grocery Items", Centre, w / 6},
                      {"Amount to Purchase", Centre, w / 2.5},
                      {"Grocery Items", End, w / 1.38},
                      {"Amount to Purchase", Centre, w / 1.11}},
            worksheet[] = {{"Grocery Item", Start, w / 10},
                           {"Amount", Start, w / 2.65},
                           {"Grocery Item", Start, w / 1.65},
                           {"Amount", Start, w / 1.128}};
          // The titles in the order they stand on their line, on the first
          // page that holds them.
          std::vector<platform::TextRun> runs;
          for (const auto& page : doc.pages) {
            for (const auto& run : page.texts)
              if (run.font.size == size && !run.text.isEmpty() &&
                  (QStringLiteral("Grocery Items").startsWith(run.text) ||
                   QStringLiteral("Amount to Purchase").startsWith(run.text)) &&
                  (runs.empty() || run.y == runs.front().y))
                runs.push_back(run);
            if (!runs.empty()) break;
          }
          std::sort(runs.begin(), runs.end(),
                    [](const auto& a, const auto& b) { return a.x < b.x; });
          // The right column's titles stand on the first page where it
          // repeats its heading.
          ASSERT_TRUE(runs.size() == 4u || (!sheet && runs.size() == 2u));
          const auto end = [&](size_t k) {
            return runs[k].x + platform::textWidthTwips(runs[k].font, runs[k].text);
          };
          for (size_t k = 0; k < runs.size(); ++k) {
            const auto& t = (sheet ? worksheet : list)[k];
            const platform::TextRun& run = runs[k];
            SCOPED_TRACE(run.text.toStdString());
            ASSERT_TRUE(QString::fromLatin1(t.title).startsWith(run.text));
            if (run.text == QLatin1String(t.title) || run.text.size() == 1) continue;
            ++cut;
            const double at = t.anchor == Start    ? run.x
                              : t.anchor == Centre ? (run.x + end(k)) / 2
                                                   : end(k);
            EXPECT_NEAR(
                at,
                std::clamp(t.x, k > 0 ? end(k - 1) : 0.0, k + 1 < runs.size() ? runs[k + 1].x : w),
                1e-6);
          }
        }
  EXPECT_GT(cut, 0);
}

namespace {

bool hasRun(const platform::PrintPage& page, const QString& text, double x) {
  return std::any_of(page.texts.begin(), page.texts.end(), [&](const platform::TextRun& run) {
    return run.text == text && std::abs(run.x - x) < 0.01;
  });
}

}  // namespace

// At the panel's default font and the ordinary sizes, the column titles and
// the worksheet's titles print whole, at their places where printed there
// they meet nothing (a title past the paper's edge moves inside it), and
// every item and amount that fits beside the other prints on one line where
// the layout puts it, in both columns.
TEST(ListPrintLayout, AtOrdinarySizesTitlesAndRowsStandWholeAtTheirPlaces) {
  std::vector<std::pair<QString, QString>> rows;
  const QString names[] = {QStringLiteral("Milk"), QStringLiteral("Eggs, large"),
                           QStringLiteral("Tomatoes, canned, diced")};
  const QString amounts[] = {QStringLiteral("2 gals"), QStringLiteral("1 3/4 lbs"), QString()};
  for (int i = 0; i < 120; ++i) rows.emplace_back(names[i % 3], amounts[i % 3]);
  const struct {
    const char* face;
    double size;
  } cases[] = {{"Courier", 14},
               {"Courier", 12},
               {"Courier", 16},
               {"Times New Roman", 12},
               {"Times New Roman", 16}};
  const QString items = QStringLiteral("Grocery Items"),
                amount = QStringLiteral("Amount to Purchase");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.size));
    platform::DocumentSurface s;
    const ListPrintSettings set = settings(c.face, c.size);
    RenderShoppingList(s, rows, set);
    const platform::PrintDocument& doc = s.document();
    const double w = doc.pageWidth;
    const auto width = [&](const QString& t) { return s.textWidth(t); };
    ASSERT_GT(doc.pageCount(), 1);
    // The titles' places; the last one kept inside the page.
    const double places[] = {w / 6 - width(items) / 2, w / 2.5 - width(amount) / 2,
                             w / 1.38 - width(items),
                             std::min(w / 1.11 - width(amount) / 2, w - width(amount))};
    const QString titles[] = {items, amount, items, amount};
    bool apart = true;
    for (int k = 0; k < 3; ++k) apart = apart && places[k] + width(titles[k]) <= places[k + 1];
    for (size_t p = 0; p < doc.pages.size(); ++p)
      for (int k = 0; k < (p == 0 ? 4 : 2); ++k) {
        if (apart) {
          EXPECT_TRUE(hasRun(doc.pages[p], titles[k], places[k])) << k;
        } else {
          EXPECT_TRUE(
              std::any_of(doc.pages[p].texts.begin(), doc.pages[p].texts.end(),
                          [&](const platform::TextRun& run) { return run.text == titles[k]; }))
              << k;
        }
      }
    // At the default font the titles meet nothing where the layout puts them.
    if (c.size == 14) {
      EXPECT_TRUE(apart);
    }
    const platform::PrintPage& first = doc.pages[0];
    // Every row of the first page, on one line in its column.
    int left = 0, right = 0;
    for (const auto& run : first.texts) {
      if (run.text.startsWith(QStringLiteral("[   ]"))) {
        EXPECT_TRUE(std::find_if(std::begin(names), std::end(names),
                                 [&](const QString& n) { return run.text == PrintedItem(n); }) !=
                    std::end(names))
            << run.text.toStdString();
        if (run.x == std::round(w / 100)) {
          ++left;
        } else if (run.x == std::round(w / 1.97)) {
          ++right;
        } else {
          ADD_FAILURE() << run.text.toStdString() << " at " << run.x;
        }
      }
      if (run.text == amounts[0] || run.text == amounts[1]) {
        EXPECT_TRUE(run.x == w / 2.5 - width(run.text) / 2 ||
                    run.x == w / 1.11 - width(run.text) / 2)
            << run.text.toStdString() << " at " << run.x;
      }
    }
    EXPECT_GT(left, 10);
    EXPECT_GT(right, 10);

    RenderShoppingWorksheet(s, set);
    const platform::PrintPage& sheet = s.document().pages[0];
    const QString item = QStringLiteral("Grocery Item"), just = QStringLiteral("Amount");
    EXPECT_TRUE(hasRun(sheet, item, w / 10));
    EXPECT_TRUE(hasRun(sheet, just, w / 2.65));
    EXPECT_TRUE(hasRun(sheet, item, w / 1.65));
    EXPECT_TRUE(hasRun(sheet, just, w / 1.128));
  }
}

// An item taller than what a page leaves for the list under its heading goes
// on at the top of the next page's list, in its own column, and every
// column's first line on a page stands where that page's list begins: under
// the column titles on a page that carries them, at the page's top where the
// heading prints once; nothing reaches into the page's foot room.
TEST(ListPrintLayout, ARowTallerThanAPageGoesOnUnderTheNextPagesHeading) {
  const QString long_ = QStringLiteral("Tomatoes, canned, diced, no salt added");
  const std::vector<std::pair<QString, QString>> rows(6, {long_, QString()});
  for (const char* face : {"Courier", "Times New Roman"}) {
    SCOPED_TRACE(face);
    platform::DocumentSurface s;
    const ListPrintSettings set = settings(face, 72);
    RenderShoppingList(s, rows, set);
    const platform::PrintDocument& doc = s.document();
    ASSERT_GT(doc.pageCount(), 1);
    EXPECT_EQ(testing_support::offThePage(doc, doc.pageHeight - 400), std::vector<std::string>{});
    EXPECT_EQ(testing_support::overprints(doc), std::vector<std::string>{});
    // The list's top on the first page of items: where the first item's
    // first line stands; on the others the same under the column titles, or
    // the page's top without them.
    const double columns[] = {std::round(doc.pageWidth / 100), std::round(doc.pageWidth / 1.97)};
    const auto isTitle = [](const QString& text) {
      return !text.isEmpty() && (QStringLiteral("Grocery Items").startsWith(text) ||
                                 QStringLiteral("Amount to Purchase").startsWith(text));
    };
    double top = doc.pageHeight;
    for (const platform::PrintPage& page : doc.pages) {
      for (const auto& run : page.texts)
        if (run.text.startsWith(QStringLiteral("[   ]"))) top = std::min(top, run.y);
      if (top < doc.pageHeight) break;
    }
    QString printed;
    for (const platform::PrintPage& page : doc.pages) {
      EXPECT_EQ(page.texts.at(0).y, 100);  // the heading's title or titles, or the first row
      const bool headed =
          std::any_of(page.texts.begin(), page.texts.end(),
                      [&](const platform::TextRun& run) { return isTitle(run.text); });
      const double pageTop = headed ? top : 100;
      std::set<double> started;
      for (const auto& run : page.texts) {
        const bool inColumn = std::any_of(std::begin(columns), std::end(columns), [&](double x) {
          return run.x >= x && run.x < x + doc.pageWidth / 2.5;
        });
        if (!inColumn || run.text.trimmed().isEmpty() || isTitle(run.text) || run.y < pageTop)
          continue;
        if (started.insert(run.x < doc.pageWidth / 2 ? 0 : 1).second) {
          EXPECT_EQ(run.y, pageTop) << run.text.toStdString();
        }
        printed += run.text;
      }
    }
    EXPECT_EQ(printed.remove(QLatin1Char(' ')).toStdString(),
              PrintedItem(long_).repeated(6).remove(QLatin1Char(' ')).toStdString());
  }
}

// A long list at the largest sizes the panel offers, in both orientations:
// each page after the first carries the whole heading or none of it (where
// the heading and one line of items cannot share a page, it stands once, its
// column titles on the page of the items under them), no page holds a lone
// cell or a piece of the heading, nothing is printed over anything else or
// into the foot room, and every item and amount prints once, in order. A
// heading repeated leaves at least half the page for rows, so the list runs
// to tens of pages, not hundreds; the counts are reported.
TEST(ListPrintLayout, AtTheLargestSizesNoPageHoldsALoneCellOrAPieceOfTheHeading) {
  std::vector<std::pair<QString, QString>> rows;
  QString items, amounts;
  for (int i = 0; i < 120; ++i) {
    // Lower-case letters and amounts of the figures 1, 3 and 4 only, which
    // no text of the heading is.
    const QString tag = QString(QChar('a' + i / 26)) + QChar('a' + i % 26);
    rows.emplace_back(tag + QStringLiteral(" flour ") + tag, QStringLiteral("1 3/4"));
    items += PrintedItem(rows.back().first);
    amounts += rows.back().second;
  }
  static const QRegularExpression itemPiece(QStringLiteral("^[a-z\\[\\] ]+$"));
  static const QRegularExpression amountPiece(QStringLiteral("^[134/ ]+$"));
  for (double size : {14.0, 56.0, 72.0})
    for (int orientation : {0, 1}) {
      SCOPED_TRACE(std::to_string(size) + " orientation " + std::to_string(orientation));
      platform::DocumentSurface s;
      s.setOrientation(orientation);
      RenderShoppingList(s, rows, settings("Courier", size));
      const platform::PrintDocument& doc = s.document();
      std::printf("[ list      ] %g pt orientation %d: %d pages\n", size, orientation,
                  doc.pageCount());
      EXPECT_LT(doc.pageCount(), 100);
      EXPECT_EQ(testing_support::overprints(doc), std::vector<std::string>{});
      EXPECT_EQ(testing_support::offThePage(doc, doc.pageHeight - 400), std::vector<std::string>{});
      EXPECT_EQ(testing_support::lonePages(doc), std::vector<std::string>{});
      QString printedItems, printedAmounts;
      bool rowsBefore = false;  // a page before this one holds rows
      for (size_t p = 0; p < doc.pages.size(); ++p) {
        std::vector<QString> heading;
        double firstRow = doc.pageHeight;
        for (const auto& run : doc.pages[p].texts) {
          if (run.text.trimmed().isEmpty()) continue;
          if (amountPiece.match(run.text).hasMatch() || itemPiece.match(run.text).hasMatch()) {
            (amountPiece.match(run.text).hasMatch() ? printedAmounts : printedItems) += run.text;
            firstRow = std::min(firstRow, run.y);
          } else {
            heading.push_back(run.text);
          }
        }
        const bool headingRunsOn = !rowsBefore;
        rowsBefore = rowsBefore || firstRow < doc.pageHeight;
        if (p == 0 || heading.empty()) continue;
        // Under a repeated heading the rows have at least half of what a
        // page of rows alone holds, from 100 to the foot room.
        const double foot = doc.pageHeight - 400;
        EXPECT_GE(foot - firstRow, (foot - 100) / 2) << "page " << p + 1;
        // The first page's heading that runs on: its column titles over the
        // first items.
        for (const char* word : headingRunsOn ? std::vector<const char*>{"G"}
                                              : std::vector<const char*>{"Rossi", "Friday", "G"})
          EXPECT_TRUE(std::any_of(heading.begin(), heading.end(),
                                  [&](const QString& t) { return t.startsWith(word); }))
              << word << " on page " << p + 1;
      }
      EXPECT_EQ(printedItems.remove(QLatin1Char(' ')).toStdString(),
                QString(items).remove(QLatin1Char(' ')).toStdString());
      EXPECT_EQ(printedAmounts.remove(QLatin1Char(' ')).toStdString(),
                QString(amounts).remove(QLatin1Char(' ')).toStdString());
    }
}

namespace {

// Rows whose item and amount are words of one doubled letter, the row's
// name: "aa" is the first row.
std::vector<std::pair<QString, QString>> namedRows(int count, int itemWords, int amountWords) {
  std::vector<std::pair<QString, QString>> rows;
  for (int i = 0; i < count; ++i) {
    const QString word(2, QChar('a' + i % 26));
    rows.emplace_back(QStringList(itemWords, word).join(' '),
                      QStringList(amountWords, word).join(' '));
  }
  return rows;
}

}  // namespace

// Rows taller than a page at 72 pt, in both orientations: each row starts
// where the one before it ends, in its column or the next, so no page holds
// the lone last line of a row that the next could have followed; the rows do
// run over pages.
TEST(ListPrintLayout, ARowTallerThanAPageLeavesNoLoneLine) {
  for (int orientation : {0, 1}) {
    SCOPED_TRACE(orientation);
    platform::DocumentSurface s;
    s.setOrientation(orientation);
    RenderShoppingList(s, namedRows(12, 8, 12), settings("Courier", 72));
    const platform::PrintDocument& doc = s.document();
    EXPECT_EQ(testing_support::loneLines(doc, testing_support::namedRow),
              std::vector<std::string>{});
    EXPECT_EQ(testing_support::overprints(doc), std::vector<std::string>{});
    EXPECT_EQ(testing_support::offThePage(doc, doc.pageHeight - 400), std::vector<std::string>{});
    EXPECT_TRUE(testing_support::aNamedRowRunsOver(doc));
  }
}

// Rows taller than a column under the repeated heading at 48 pt landscape:
// a row that runs past its column's foot goes on at the top of the next
// column, the right one of its page or the left one of the next page, so
// every page but the last carries rows in both columns; every item and
// amount prints once, in order.
TEST(ListPrintLayout, ARowTallerThanAColumnGoesOnInTheNextColumn) {
  for (const char* face : {"Liberation Sans", "Times New Roman", "Courier"})
    for (int amountWords : {7, 9, 11}) {
      SCOPED_TRACE(std::string(face) + " " + std::to_string(amountWords));
      platform::DocumentSurface s;
      s.setOrientation(1);
      const auto rows = namedRows(40, 4, amountWords);
      RenderShoppingList(s, rows, settings(face, 48));
      const platform::PrintDocument& doc = s.document();
      EXPECT_EQ(testing_support::overprints(doc), std::vector<std::string>{});
      EXPECT_EQ(testing_support::offThePage(doc, doc.pageHeight - 400), std::vector<std::string>{});
      std::vector<int> oneColumn;
      QString printed;
      for (int p = 0; p < doc.pageCount(); ++p) {
        bool columns[2] = {false, false};
        for (const auto& run : doc.pages[static_cast<size_t>(p)].texts)
          if (!testing_support::namedRow(run.text).isEmpty()) {
            columns[run.x < doc.pageWidth / 2 ? 0 : 1] = true;
            printed += run.text;
          }
        if (p + 1 < doc.pageCount() && !(columns[0] && columns[1])) oneColumn.push_back(p + 1);
      }
      EXPECT_EQ(oneColumn, std::vector<int>{});
      QString expected;
      for (const auto& [item, amount] : rows) expected += PrintedItem(item) + amount;
      // Each row's item and amount pieces, row after row.
      const auto letters = [](QString t) {
        t.remove(QRegularExpression(QStringLiteral("[^a-z]")));
        return t.toStdString();
      };
      EXPECT_EQ(letters(printed), letters(expected));
    }
}

// A heading that runs over the page (a long family name at the largest
// sizes) or leaves no line for the rows under it: each of its texts stands
// whole on one page, its lines, empty ones included, placed by the list and
// none carried by the surface onto the top of the next page; the column
// titles stand on the page of the first rows, and every page without them
// begins its rows at the top of the list, Y 100.
TEST(ListPrintLayout, AHeadingThatRunsOverThePageStaysWhole) {
  int over = 0;  // cases whose heading leaves the first page without rows
  for (const char* face : {"Courier", "Times New Roman", "Liberation Sans"})
    for (double size : {60.0, 64.0, 68.0, 72.0})
      for (int orientation : {0, 1}) {
        SCOPED_TRACE(std::string(face) + " " + std::to_string(size) + " orientation " +
                     std::to_string(orientation));
        platform::DocumentSurface s;
        s.setOrientation(orientation);
        ListPrintSettings set = settings(face, size);
        set.familyName = QStringLiteral("Abcdefghijklmno");
        RenderShoppingList(s, namedRows(12, 3, 1), set);
        const platform::PrintDocument& doc = s.document();
        EXPECT_EQ(testing_support::overprints(doc), std::vector<std::string>{});
        EXPECT_EQ(testing_support::offThePage(doc, doc.pageHeight - 400),
                  std::vector<std::string>{});
        // The title and the date line, each the only text of its size.
        for (double textSize : {size + 2, size - 2})
          EXPECT_EQ(testing_support::pagesOf(
                        doc, [&](const platform::TextRun& r) { return r.font.size == textSize; })
                        .size(),
                    1u)
              << textSize;
        const auto isTitle = [&](const platform::TextRun& r) {
          return r.font.size == size && !r.text.isEmpty() &&
                 (QStringLiteral("Grocery Items").startsWith(r.text) ||
                  QStringLiteral("Amount to Purchase").startsWith(r.text));
        };
        for (int p = 0; p < doc.pageCount(); ++p) {
          SCOPED_TRACE(p + 1);
          const auto& texts = doc.pages[static_cast<size_t>(p)].texts;
          double titles = -1, firstRow = doc.pageHeight;
          for (const auto& run : texts) {
            EXPECT_GE(run.y, 100) << '"' << run.text.toStdString() << '"';
            if (isTitle(run)) titles = run.y;
            if (!testing_support::namedRow(run.text).isEmpty() ||
                run.text.startsWith(QLatin1Char('[')))
              firstRow = std::min(firstRow, run.y);
          }
          if (p == 0 && firstRow == doc.pageHeight) ++over;
          if (titles >= 0) {
            EXPECT_LT(firstRow, doc.pageHeight) << "titles without rows";
          } else if (firstRow < doc.pageHeight) {
            EXPECT_EQ(firstRow, 100);
          }
        }
      }
  EXPECT_GT(over, 0);
}

// Lists whose first row and the rows after it stand from one line to more
// than a column at the largest sizes, in both orientations, with and without
// a long family name: a row that fits an empty column but not what is left
// of this one moves whole, except where that would leave the column holding
// the lone last line of the row before: then it starts under that line. No
// column holds a lone line the next row could have followed; no column with
// room for less than two lines under its top holds any part of a row; and on
// a page that carries column titles, every column holding rows has its own
// titles over them.
TEST(ListPrintLayout, AColumnHoldsNoLoneLineNoSliverAndItsTitles) {
  std::set<std::string> met;
  for (double size : {48.0, 64.0, 72.0})
    for (int orientation : {0, 1})
      for (const char* family : {"", "Castellano-Mu\u00f1oz Family"})
        for (int first = 1; first <= 12; ++first)
          for (int rows : {1, 4, 7, 8, 9, 10, 12}) {
            SCOPED_TRACE(std::to_string(size) + " orientation " + std::to_string(orientation) +
                         (*family ? " with the family name" : "") + ", amounts of " +
                         std::to_string(first) + " and " + std::to_string(rows) + " words");
            std::vector<std::pair<QString, QString>> list;
            for (int i = 0; i < 6; ++i)
              list.emplace_back(
                  QString::fromStdString(testing_support::namedText(char('a' + i), 2, 2)),
                  QString::fromStdString(
                      testing_support::namedText(char('a' + i), 2, i == 0 ? first : rows)));
            platform::DocumentSurface s;
            s.setOrientation(orientation);
            ListPrintSettings set = settings("Courier", size);
            set.familyName = QString::fromUtf8(family);
            RenderShoppingList(s, list, set);
            const platform::PrintDocument& doc = s.document();
            const double w = doc.pageWidth, foot = doc.pageHeight - 400;
            const auto columns = testing_support::placesOf(
                doc, 2, [&](const platform::TextRun& run) { return run.x < w / 2 ? 0 : 1; });
            EXPECT_EQ(testing_support::loneLines(columns, testing_support::namedRow),
                      std::vector<std::string>{});
            if (!testing_support::rowsKeptUnderALoneLine(columns, testing_support::namedRow)
                     .empty())
              met.insert("a row kept under a lone line");
            // The column titles, in the list's size (the heading's title is larger).
            const auto isTitle = [&](const platform::TextRun& run) {
              return run.font.size == size && !run.text.isEmpty() &&
                     (QStringLiteral("Grocery Items").startsWith(run.text) ||
                      QStringLiteral("Amount to Purchase").startsWith(run.text));
            };
            // Where each column's titles stand; -1 where it has none.
            std::vector<double> titles(columns.size(), -1);
            for (size_t c = 0; c < columns.size(); ++c)
              for (const auto* run : columns[c].runs)
                if (isTitle(*run)) titles[c] = run->y;
            for (size_t c = 0; c < columns.size(); ++c) {
              double firstRow = doc.pageHeight, line = 0;
              for (const auto* run : columns[c].runs)
                if (!testing_support::namedRow(run->text).isEmpty()) {
                  firstRow = std::min(firstRow, run->y);
                  line = platform::lineHeightTwips(run->font);
                }
              if (firstRow == doc.pageHeight) continue;
              const std::string where =
                  "page " + std::to_string(columns[c].page + 1) + (c % 2 ? " right" : " left");
              EXPECT_GE(foot - firstRow, 2 * line) << where << ": a sliver of a row";
              // The page carries titles (its columns are c and c ^ 1).
              if (titles[c] < 0 && titles[c ^ 1] < 0) continue;
              EXPECT_GE(titles[c], 0) << where << ": rows without their titles";
              EXPECT_LT(titles[c], firstRow) << where;
              // The first page's right column under titles, where the pages
              // after it carry none: a heading printed once.
              if (c == 1 && columns.size() > 2 &&
                  std::all_of(titles.begin() + 2, titles.end(), [](double t) { return t < 0; }))
                met.insert("the right titles of a heading printed once");
            }
            if (::testing::Test::HasFailure()) return;
          }
  EXPECT_EQ(met, (std::set<std::string>{"a row kept under a lone line",
                                        "the right titles of a heading printed once"}));
}
