/*
 * Checks where a click on the storage grid leads, without any window: RouteGridClick takes the
 * facts of the click and returns the message, the cell to edit and what to do with the calendar.
 * The view is decided first, then title marks, the item name and the amount on hand.
 */
#include <gtest/gtest.h>

#include "emergency_storage/storage_entry.h"

using namespace storage;
using M = GuidanceMessage;

// A click on each column of a named row, an unnamed row and a title row.
TEST(StorageEntry, ClickRouting) {
  // A click on the total in column 3 goes to column 2, the amount it is computed from. Column 7
  // needs a number above zero on hand: "5 lbs" passes, "" and "0" do not. A title row is known by
  // the "*" in the clicked cell, blanks around it allowed, so its name in column 0 can still be
  // edited.
  const struct {
    const char* item;
    const char* cell;
    const char* onHand;
    int col;
    M message;
    bool activate;
    int currentCol, inputColumn;
    bool calendar;
  } cases[] = {
      {"Rice", "", "5", 0, M::None, true, 0, 0, false},
      {"Rice", "", "5", 1, M::None, false, 0, 1, false},
      {"Rice", "", "5", 2, M::None, true, 2, 2, false},
      {"Rice", "", "5", 3, M::None, true, 2, 2, false},
      {"Rice", "", "5", 4, M::None, true, 0, 0, false},
      {"Rice", "12/25/09", "5", 5, M::None, true, 5, 5, true},
      {"Rice", "", "5", 6, M::None, true, 6, 6, false},
      {"Rice", "", "5 lbs", 7, M::None, true, 7, 7, false},
      {"Rice", "", "", 7, M::NoAmountOnHand, false, 7, 7, false},
      {"Rice", "", "0", 7, M::NoAmountOnHand, false, 7, 7, false},
      {"", "", "", 0, M::None, true, 0, 0, false},
      {"", "", "", 1, M::ItemNameFirst, false, 0, 1, false},
      {"  ", "", "", 1, M::None, false, 0, 1, false},  // blanks count as a name here
      {"", "", "", 2, M::ItemNameFirst, true, 0, 0, false},
      {"  ", "", "", 3, M::ItemNameFirst, true, 0, 0, false},
      {"", "", "", 4, M::None, true, 0, 0, false},
      {"", "", "", 5, M::ItemNameFirst, false, 0, 5, false},
      {"", "", "", 6, M::ItemNameFirst, true, 0, 0, false},
      {"FOOD", "*", "*", 3, M::None, false, 0, 0, false},
      {"FOOD", " * ", "*", 7, M::None, false, 0, 0, false},
      {"FOOD", "FOOD", "*", 0, M::None, true, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " column " + std::to_string(c.col));
    const ClickRoute r = RouteGridClick({false, 9, c.col, c.cell, c.item, c.onHand, 0}, 0);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.activate, c.activate);
    EXPECT_EQ(r.currentCol, c.currentCol);
    EXPECT_EQ(r.inputColumn, c.inputColumn);
    EXPECT_EQ(r.showCalendar, c.calendar);
    // An unnamed row clicked in column 5 neither shows nor hides the calendar.
    EXPECT_EQ(r.hideCalendar, c.col != 5);
    // For clicks on title marks the input row is left unchecked.
    if (c.cell[0] != '*' && c.cell[0] != ' ') {
      EXPECT_EQ(r.inputRow, 9);
    }
  }
  // In a category view every click only shows the message.
  for (int col = 0; col < 8; ++col) {
    // The row has a name and an amount on hand, so only the view can cause the message.
    const ClickRoute r = RouteGridClick({true, 3, col, "x", "Rice", "5", 0}, 0);
    EXPECT_EQ(r.message, M::AllViewOnly);
    EXPECT_FALSE(r.activate);
  }
}

TEST(StorageEntry, ClickAfterAnAmountPerPersonIsSwallowed) {
  // A pending column of 2, 3 or 4 uses up the click: the input row stays at the 2 passed in rather
  // than the clicked 4, yet the current column still moves to 6.
  for (int pending : {2, 3, 4}) {
    const ClickRoute r = RouteGridClick({false, 4, 6, "", "Rice", "", pending}, 2);
    EXPECT_FALSE(r.activate);
    EXPECT_EQ(r.inputColumn, 0);
    EXPECT_EQ(r.inputRow, 2);
    EXPECT_EQ(r.currentCol, 6);
  }
  // The same click with nothing pending goes through.
  EXPECT_TRUE(RouteGridClick({false, 4, 6, "", "Rice", "", 0}, 2).activate);
  EXPECT_EQ(InputBoxLimit(0), 20);
  EXPECT_EQ(InputBoxLimit(6), 8);
}
