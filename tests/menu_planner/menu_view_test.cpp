/*
 * Checks how saved meals turn into menu rows, from parsing the day count through building cell
 * text and row heights to whole views of one day or a range. The view tests create a temporary
 * program folder, put days in it, then pass a year file reader to the view call and inspect the
 * returned rows.
 */
#include <gtest/gtest.h>

#include "menu_planner/menu_view.h"
#include "menu_planner/saved_days.h"
#include "shared/dates.h"
#include "support/program_folder_fixture.h"

using namespace menu_planner;
using menu_planner_testing::linesOf;
using menu_planner_testing::saveDay;
using testing_support::TempProgramFolder;

namespace {

constexpr int kPanel = 7200;

}  // namespace

TEST(MenuView, FollowingDaysReadsTheLeadingNumber) {
  // Halves go to the even neighbour (2.5 gives 2, 3.5 gives 4), an exponent is ignored, and
  // results stay within -1 to 31.
  struct Case { std::string text; int days; } cases[] = {
      {"40", 31}, {"", 0}, {"abc", 0}, {"0", 0}, {"-1", -1}, {"-5", -1}, {"2.5", 2}, {"3.5", 4},
      {"1e9", 1}, {"99999999999", 31}, {std::string(300, '7'), 31}, {" 7 days", 7}, {"31", 31}};
  for (const auto& c : cases) EXPECT_EQ(followingDays(c.text), c.days) << c.text;
}

TEST(MenuView, CellsKeepTheLinesThatAreNotBlank) {
  const DayLines l = linesOf({{0, "Eggs"}, {1, "   "}, {2, "Toast  "}, {16, "Pie"}});
  int kept = 0;
  EXPECT_EQ(mealCell(l, 0, &kept), "Eggs\rToast\r");
  EXPECT_EQ(kept, 2);
  EXPECT_EQ(mealCell(l, 1, &kept), "");
  EXPECT_EQ(kept, 0);
  EXPECT_EQ(mealCell(l, 2), "Pie\r");
  // Height scales with the kept lines: 7200 * 0.032 * 2 = 460.8, which becomes 461.
  EXPECT_EQ(rowHeight(kPanel, 2), 461);  // 460.8
  EXPECT_EQ(rowHeight(kPanel, 0), 0);
}

TEST(MenuView, OneDayFollowsTheDateOrder) {
  TempProgramFolder folder;
  saveDay(QDate(2024, 3, 5), {{0, "Eggs"}, {2, "Toast"}});
  for (const auto& [order, text] : {std::pair{"OTHER", "Tue - 05 Mar 2024"}, std::pair{"USA", "Tue - Mar 05, 2024"}}) {
    YearFileReader reader;
    const MenuView v = viewOneDay(QDate(2024, 3, 5), order, kPanel, reader);
    ASSERT_EQ(v.rows.size(), 1u);
    EXPECT_EQ(v.rows[0].dayText, QString::fromLatin1(text));
    EXPECT_EQ(v.rows[0].cells[0], "Eggs\rToast\r");
    EXPECT_EQ(v.rows[0].heightTwips, 461);
  }
  YearFileReader reader;
  // A single unsaved day yields no row, whereas a range gives it a row with a message.
  EXPECT_TRUE(viewOneDay(QDate(2024, 3, 6), "USA", kPanel, reader).rows.empty());
}

TEST(MenuView, ARangeAcrossTheYearEndReadsEachFileOnce) {
  TempProgramFolder folder;
  saveDay(QDate(2024, 12, 30), {{7, "Soup"}});
  saveDay(QDate(2024, 12, 31), {});
  YearFileReader reader(true);
  // Three following days plus the start day make four rows, ending on 2 January.
  const MenuView v = viewDayRange(QDate(2024, 12, 30), 3, kPanel, reader);
  ASSERT_EQ(v.rows.size(), 4u);
  EXPECT_TRUE(v.anySaved);
  EXPECT_EQ(v.rows[0].dayText, QStringLiteral("Mon - Dec 30, 2024"));
  EXPECT_EQ(v.rows[0].cells[1], "Soup\r");
  EXPECT_EQ(v.rows[1].heightTwips, 0);  // saved with every line blank
  EXPECT_EQ(v.rows[2].dayText, QStringLiteral("Wed - Jan 01, 2025"));
  EXPECT_EQ(v.rows[2].cells[0], "No menu items were found");
  // No height at all marks a day never saved; zero means saved but blank.
  EXPECT_EQ(v.rows[2].heightTwips, std::nullopt);
  EXPECT_EQ(reader.filesRead(), 2);
  EXPECT_TRUE(folder.exists(" 2025.Mnu"));
  EXPECT_EQ(folder.bytes(" 2025.Mnu"), "");

  YearFileReader none;
  // A count of -1, which followingDays returns for negative text, produces no rows.
  EXPECT_TRUE(viewDayRange(QDate(2024, 12, 30), -1, kPanel, none).rows.empty());
}

TEST(MenuView, ADamagedRecordIsADayNeverSaved) {
  TempProgramFolder folder;
  std::string bytes(52 * 700, '\0');
  bytes += encodeDayRecord(linesOf({{0, "Eggs"}})).substr(0, 650);  // cut before its status
  folder.write(" 2024.Mnu", bytes);
  YearFileReader reader;
  const MenuView v = viewDayRange(QDate(2024, 3, 5), 0, kPanel, reader);
  ASSERT_EQ(v.rows.size(), 1u);
  EXPECT_FALSE(v.anySaved);
  EXPECT_EQ(v.rows[0].cells[0], "No menu items were found");
}
