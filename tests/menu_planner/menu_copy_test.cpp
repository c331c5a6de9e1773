/*
 * Checks a day's menu as clipboard text: a heading, the meal titles, then tab-separated rows.
 * Breakfast and lunch cells are padded to their column's widest text; dinner, the last column, is
 * not.
 */
#include <gtest/gtest.h>

#include "menu_planner/menu_copy.h"

using namespace menu_planner;

namespace {
// Every byte one unit wide.
const text_width::TextWidth kFixed = [](std::string_view s) { return static_cast<double>(s.size()); };
const std::string kHead = "Menu Planner for  Tuesday, March 5, 2024:\r\n\r\n";
}  // namespace

TEST(MenuCopy, OnlyOneLunchLine) {
  DayLines l;
  l[9] = "Soup";
  EXPECT_EQ(dayMenuClipboardText("Tuesday, March 5, 2024", l, kFixed),
            kHead + "Breakfast\tLunch\tDinner\r\n" + "         \tSoup \t\r\n");
}

TEST(MenuCopy, EmptyRowsAreLeftOutAndBlanksCount) {
  DayLines l;
  l[1] = "Eggs";
  l[3] = "Toast and jam";  // wider than its heading
  l[10] = "Stew";
  l[17] = "  ";            // a row of blanks is a row
  EXPECT_EQ(dayMenuClipboardText("Tuesday, March 5, 2024", l, kFixed),
            kHead + "Breakfast    \tLunch\tDinner\r\n" + "Eggs         \t     \t\r\n" +
                "Toast and jam\tStew \t  \r\n");
}

TEST(MenuCopy, WithoutAMeasureNothingIsPadded) {
  DayLines l;
  l[0] = "Eggs";
  EXPECT_EQ(dayMenuClipboardText("", l, {}), "Menu Planner for  :\r\n\r\nBreakfast\tLunch\tDinner\r\nEggs\t\t\r\n");
}
