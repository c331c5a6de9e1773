/*
 * Renders shopping lists and blank worksheets onto a recording surface and compares the recorded
 * drawing operations, held as strings, with exact page positions. A text entry reads x, y, font
 * size and words; a line entry reads its two end points; "page" and "end" mark page breaks and the
 * finish. One surface often serves several renders in a test, and the checks index from the start
 * of the recording, so each render has to leave only its own operations and page count behind.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

#include "shopping_list/list/list_print.h"
#include "support/recording_surface.h"

using namespace shopping_list;

namespace {

using testing_support::RecordingSurface;

ListPrintSettings settings(const QString& family = QStringLiteral("Smith")) {
  ListPrintSettings s;
  s.familyName = family;
  s.dateLine = QStringLiteral("Wednesday, December 9, 2026");
  s.font.size = 10;
  return s;
}

std::vector<std::pair<QString, QString>> items(int n) {
  std::vector<std::pair<QString, QString>> rows;
  // Amounts are the item number modulo ten, so they stay one digit wide and their centred x is the
  // same in every row: Item10 has amount 0.
  for (int i = 1; i <= n; ++i) rows.emplace_back(QStringLiteral("Item%1").arg(i), QStringLiteral("%1").arg(i % 10));
  return rows;
}

// Matches plain text from the start of the entry, so a prefix ending inside a number also catches
// longer numbers.
std::vector<std::string> opsStarting(const RecordingSurface& s, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& op : s.ops)
    if (op.rfind(prefix, 0) == 0) out.push_back(op);
  return out;
}

std::string item(int n) { return PrintedItem(QStringLiteral("Item%1").arg(n)).toStdString(); }

TEST(ListPrint, HeadingWithAndWithoutFamilyNameAndDate) {
  RecordingSurface s;
  RenderShoppingList(s, items(1), settings());
  // The expected numbers follow from characters ten twips wide and lines twenty high per point, on
  // a page 12000 wide. The heading has 27 characters at size 12, so 3240 twips, and (12000 - 3240)
  // / 2 gives 4380.
  EXPECT_EQ(s.ops, (std::vector<std::string>{
                       "text 4380 100 12 Smith Grocery Shopping List",
                       "text 4920 340 8 Wednesday, December 9, 2026",
                       "text 1350 670 10 Grocery Items",
                       "text 3900 670 10 Amount to Purchase",
                       "text 120 1080 10 " + item(1),
                       "text 4750 1080 10 1",
                       "end"}));

  ListPrintSettings noName = settings(QString());
  noName.printDate = false;
  RenderShoppingList(s, items(1), noName);
  // The date's line stays empty: nothing below it moves.
  EXPECT_EQ(s.ops[0], "text 4740 100 12 Grocery Shopping List");
  EXPECT_EQ(s.ops[1], "text 1350 670 10 Grocery Items");
  EXPECT_EQ(s.ops[3], "text 120 1080 10 " + item(1));
}

TEST(ListPrint, GapAndDividerAfterEveryFifthPrintedItem) {
  // Empty items are neither printed nor counted, wherever they stand.
  auto rows = items(6);
  rows.insert(rows.begin(), {QString(), QString()});
  // Stands between Item2 and Item3 and has an amount but no name. If either empty row were
  // counted, the divider would come before Item5 and the y values below would differ.
  rows.insert(rows.begin() + 3, {QString(), QStringLiteral("9")});
  for (bool dividers : {true, false}) {
    SCOPED_TRACE(dividers);
    RecordingSurface s;
    ListPrintSettings set = settings();
    set.dividers = dividers;
    RenderShoppingList(s, rows, set);
    EXPECT_EQ(opsStarting(s, "line"),
              dividers ? std::vector<std::string>{"line 120 2090 6000 2090"} : std::vector<std::string>{});
    // 10 twips above the divider, 3 below.
    EXPECT_EQ(opsStarting(s, "text 120 2093"), std::vector<std::string>{"text 120 2093 10 " + item(6)});
    EXPECT_EQ(opsStarting(s, "text 120").size(), 6u);
  }
}

TEST(ListPrint, ColumnsAndPagesBeginOnlyForAnotherRow) {
  // Five rows fill a column on this short page.
  RecordingSurface s;
  // Rows start at 1080 and are 200 high, so the fifth ends at 2080 and its divider falls at 2090.
  s.height = 2600;
  RenderShoppingList(s, items(5), settings());
  // The fifth row that fills the left column: the divider across the page,
  // and no right-column titles over nothing.
  EXPECT_EQ(opsStarting(s, "line"), std::vector<std::string>{"line 120 2090 11998 2090"});
  size_t titles = 0;
  for (const auto& op : s.ops) titles += op.find("Grocery Items") != std::string::npos;
  EXPECT_EQ(titles, 1u);
  EXPECT_EQ(s.pages, 1);

  RenderShoppingList(s, items(10), settings());
  EXPECT_EQ(s.pages, 1);  // no page holding only a heading
  // Right column: titles ending at W/1.38, amounts centred on W/1.11; its
  // fifth row fills the page and gets no divider.
  EXPECT_EQ(opsStarting(s, "text 7395 670 10 Grocery Items").size(), 1u);
  EXPECT_EQ(opsStarting(s, "text 9910 670 10 Amount to Purchase").size(), 1u);
  EXPECT_EQ(opsStarting(s, "text 6091 1080 10 " + item(6)).size(), 1u);
  EXPECT_EQ(opsStarting(s, "text 10760 1080 10 6").size(), 1u);
  // The one divider is the left column's, drawn once Item6 needs the right column.
  EXPECT_EQ(opsStarting(s, "line").size(), 1u);

  RenderShoppingList(s, items(11), settings());
  EXPECT_EQ(s.pages, 2);
  const auto afterPage = std::find(s.ops.begin(), s.ops.end(), "page");
  ASSERT_NE(afterPage, s.ops.end());
  EXPECT_EQ(afterPage[1], "text 4380 100 12 Smith Grocery Shopping List");
  // The last row records its item, then its amount, then "end", which puts the item third from the
  // back.
  EXPECT_EQ(s.ops[s.ops.size() - 3], "text 120 1080 10 " + item(11));
}

TEST(ListPrint, ThousandsOfRowsAllPrintInOrder) {
  RecordingSurface s;
  RenderShoppingList(s, items(3000), settings());
  std::vector<std::string> printed;
  // The leading blank in the search belongs to the position fields before the item; the cut then
  // starts at the bracket, leaving just what PrintedItem returns.
  for (const auto& op : s.ops)
    if (op.find(" [   ]") != std::string::npos) printed.push_back(op.substr(op.find("[   ]")));
  ASSERT_EQ(printed.size(), 3000u);
  for (int i : {0, 1234, 2999}) EXPECT_EQ(printed[static_cast<size_t>(i)], item(i + 1));
  EXPECT_GT(s.pages, 20);
}

TEST(ListPrint, ItemsInTheirFieldAndLongItemsCut) {
  // The field after the brackets is 28 characters: Milk gets 24 blanks, and two blanks with 26
  // letters fill it exactly. The 32-character item loses its digits and comes out behind three
  // blanks instead of two.
  const struct {
    const char* item;
    std::string printed;
  } cases[] = {
      {"Milk", "[   ]Milk" + std::string(24, ' ')},
      {"  Tea", "[   ]  Tea" + std::string(23, ' ')},
      {"  abcdefghijklmnopqrstuvwxyz", "[   ]  abcdefghijklmnopqrstuvwxyz"},  // 26 aside the blanks
      {"  abcdefghijklmnopqrstuvwxyz0123", "[   ]   abcdefghijklmnopqrstuvwxyz"},
  };
  for (const auto& c : cases) EXPECT_EQ(PrintedItem(QString::fromLatin1(c.item)).toStdString(), c.printed) << c.item;
}

}  // namespace

namespace {

// Y of every rule across the page (from x 2).
std::vector<int> rulesAcross(const RecordingSurface& s) {
  std::vector<int> ys;
  for (const auto& op : s.ops)
    if (op.rfind("line 2 ", 0) == 0 && op.find(" 11995 ") != std::string::npos) ys.push_back(std::stoi(op.substr(7)));
  return ys;
}

TEST(ListWorksheet, TitleColumnsAndRowsThatFitAboveTheReserve) {
  RecordingSurface s;
  RenderShoppingWorksheet(s, settings());
  // Title at the top at size 12, its rule 20 below; titles 20 further.
  EXPECT_EQ(s.ops[1], "text 4620 0 12 Shopping List Worksheet");
  const auto titles = opsStarting(s, "text");
  EXPECT_EQ(titles, (std::vector<std::string>{"text 4620 0 12 Shopping List Worksheet",
                                              "text 1200 280 10 Grocery Item", "text 4528 280 10 Amount",
                                              "text 7272 280 10 Grocery Item", "text 10638 280 10 Amount"}));
  const auto small = rulesAcross(s);
  ASSERT_GT(small.size(), 3u);
  EXPECT_EQ(small[0], 2);
  EXPECT_EQ(small[1], 260);
  // Column titles at 280 are 200 high, and 20 more brings their rule to 500; the first row then
  // adds 200 + 100 to reach 800.
  EXPECT_EQ(small[2], 500);
  EXPECT_EQ(small[3], 800);  // one line + 100 a row
  EXPECT_LT(small.back(), 15000 - 400);
  EXPECT_EQ(s.ops.back(), "end");
  // The last upright runs from the title rule down to the final row's rule, so the columns don't
  // hang below the table.
  EXPECT_EQ(s.ops[s.ops.size() - 2], "line 10000 260 10000 " + std::to_string(small.back()));

  ListPrintSettings large = settings();
  large.font.size = 20;
  RenderShoppingWorksheet(s, large);
  const auto big = rulesAcross(s);
  // Larger type makes taller rows, so fewer fit above the same reserve, still on one page.
  EXPECT_LT(big.size(), small.size());
  EXPECT_LT(big.back(), 15000 - 400);
  EXPECT_EQ(s.pages, 1);
}

TEST(ListWorksheet, NoRowFitsAndTheLinesEndAtTheBottom) {
  RecordingSurface s;
  // The first row's rule would fall at 800, but the 400 reserve leaves room only down to 500.
  s.height = 900;
  RenderShoppingWorksheet(s, settings());
  EXPECT_EQ(rulesAcross(s).size(), 3u);  // top border, title rule, column-title rule
  // The third number separates the left border from the top one, which also starts at 2, 2 but
  // runs to 11995. With no row rule to end at, the border goes down to 700.
  EXPECT_EQ(opsStarting(s, "line 2 2 2"), std::vector<std::string>{"line 2 2 2 700"});
}

}  // namespace
