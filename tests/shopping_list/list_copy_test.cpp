// The list as clipboard text, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shopping_list/list/list_copy.h"

using shopping_list::ListClipboardText;

namespace {

// 100 twips a character.
int fixedWidth(std::string_view s) { return static_cast<int>(s.size()) * 100; }

// The heading's first lines end in CR LF, but the column line and each row after it end in a lone
// CR.
const std::string kHead =
    "Shopping List\r\nWednesday, December 9, 2026\r\n\r\n"
    "          Grocery Items                Amount to Purchase\r";

TEST(ListCopy, LinesPaddedToTheTabStopAndEmptyItemsLeftOut) {
  const std::string wide(30, 'x');  // 3000 twips: no blank added
  const std::vector<std::pair<std::string, std::string>> rows{
      {"Milk", "2 Qt"}, {"", "ignored"}, {" Eggs", ""}, {wide, "1"}, {"", ""}};
  // Items are padded to 2400 twips before the tab: "Milk" is 400 and gets 20 blanks, " Eggs" is
  // 500 and gets 19. An item without an amount keeps its tab, while an amount without an item is
  // dropped with its row.
  EXPECT_EQ(ListClipboardText("Wednesday, December 9, 2026", rows, fixedWidth),
            kHead + "Milk" + std::string(20, ' ') + "\t2 Qt\r" + " Eggs" + std::string(19, ' ') + "\t\r" +
                wide + "\t1\r");
}

TEST(ListCopy, NoItemsGivesTheHeadingOnly) {
  EXPECT_EQ(ListClipboardText("Wednesday, December 9, 2026", {}, fixedWidth), kHead);
  EXPECT_EQ(ListClipboardText("Wednesday, December 9, 2026", {{"", "3"}}, fixedWidth), kHead);
}

TEST(ListCopy, AMeasureThatNeverGrowsStillEnds) {
  // With a width stuck at 0, padding until the text is wide enough would run forever. Only the end
  // is compared, since the number of blanks is not what matters here.
  const std::string text = ListClipboardText("x", {{"Tea", "1"}}, [](std::string_view) { return 0; });
  EXPECT_EQ(text.substr(text.size() - 3), "\t1\r");
}

}  // namespace
