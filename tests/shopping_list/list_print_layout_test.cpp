// The shopping list's printed page measured with the fonts the print layer
// draws with: an item keeps to the room before its amount, and a row to one
// column of one page.
#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/print/document_surface.h"
#include "shopping_list/list/list_print.h"
#include "support/printed_runs.h"

using namespace shopping_list;

// Forty items of the longest printed length with amounts, at sizes where
// they no longer fit beside their amounts: nothing is printed over anything
// else, every line of an item starts at its column, and each row stands
// whole in one column of one page.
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
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.size));
    platform::DocumentSurface s;
    s.setOrientation(c.orientation);
    ListPrintSettings set;
    set.familyName = QStringLiteral("Rossi");
    set.dateLine = QStringLiteral("Friday, December 18, 2026");
    set.font.name = c.face;
    set.font.size = c.size;
    RenderShoppingList(s, rows, set);
    const platform::PrintDocument& doc = s.document();
    const double columns[] = {std::round(doc.pageWidth / 100), std::round(doc.pageWidth / 1.97)};
    std::map<QString, std::set<std::pair<int, double>>> placesOfRow;  // page and column
    for (int p = 0; p < doc.pageCount(); ++p)
      for (const auto& run : doc.pages[static_cast<size_t>(p)].texts) {
        const QString text = run.text;
        QString word = text.startsWith(QStringLiteral("[   ]")) ? text.mid(5) : text;
        word = word.trimmed().section(' ', 0, 0);
        if (!tags.count(word)) continue;
        EXPECT_TRUE(run.x == columns[0] || run.x == columns[1])
            << text.toStdString() << " at " << run.x;
        placesOfRow[word].insert({p, run.x});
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
    ListPrintSettings set;
    set.familyName = QStringLiteral("Rossi");
    set.dateLine = QStringLiteral("Friday, December 18, 2026");
    set.font.name = c.face;
    set.font.size = c.size;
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
