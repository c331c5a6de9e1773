/*
 * Writes recipe files in the older record layout, converts them in place and checks the bytes as
 * well as the card that opens them. Detection decides whether there is work; conversion then
 * writes the current layout and puts it in place of Recipe2.db1 as its last step. Record numbers
 * must survive, because index lines point at recipes by number. The cookbook number is shared
 * global state and decides whether the file is looked at.
 */
#include <gtest/gtest.h>

#include "card_test_support.h"
#include "platform/file_io.h"
#include "recipe_card/card_model.h"
#include "recipe_card/old_conversion.h"
#include "shared/hinfo1.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"

using namespace recipe_card;
using namespace card_testing;
using testing_support::DesktopCall;
using testing_support::ScriptedDesktop;
using testing_support::TempProgramFolder;

namespace {

OldRecipeRecord oldRecipe(int n) {
  OldRecipeRecord r;
  for (int l = 0; l < kOldLines; ++l) {
    // Amounts equal the older line number and ingredients name both recipe and line, so a moved
    // line can be traced after conversion.
    r.Amount[l] = std::to_string(l + 1);
    r.Measure[l] = "m" + std::to_string(l + 1);
    r.Ingredient[l] = "recipe " + std::to_string(n) + " line " + std::to_string(l + 1);
  }
  r.Directions = std::string(800, 'd');
  r.OvenTemp = "350";
  r.YieldAmount = "6";
  r.CookingTime = "20 min";
  r.YieldUnit = "Servings";
  r.SlotMarker = "Full";
  return r;
}

// Recipes at 1, 2 and 5; record 3 holds an old deleted recipe, record 4 was never used.
std::string olderFile() {
  OldRecipeRecord gone = oldRecipe(3);
  // The empty marker alone makes this recipe a deleted one; its other fields stay filled, so the
  // test can tell that they are wiped.
  gone.SlotMarker = "";
  return oldRecipe(1).encode() + oldRecipe(2).encode() + gone.encode() +
         std::string(kOldRecordLength, '\0') + oldRecipe(5).encode();
}

class ConversionTest : public ::testing::Test {
 protected:
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  void SetUp() override { HINFO1::CurrentCookbook = 1; }
};

}  // namespace

TEST_F(ConversionTest, OlderRecipesKeepTheirNumbersInTheCurrentLayout) {
  folder.write("Recipe2.db1", olderFile());
  ASSERT_TRUE(DetectOldDatabase());
  int last = 0;
  ASSERT_TRUE(ConvertOldDatabase([&](int r) { last = r; }));
  // The progress callback ends at 30000 although the file holds five records.
  EXPECT_EQ(last, 30000);
  EXPECT_FALSE(folder.exists("Recipe3.db1"));
  const std::string now = folder.bytes("Recipe2.db1");
  ASSERT_EQ(now.size(), 5u * 2045);
  // Deleted and unused records become 2045 zero bytes rather than being closed up, which keeps
  // recipe 5 at number 5.
  EXPECT_EQ(record(3, now, 0, 2045), std::string(2045, '\0'));
  EXPECT_EQ(record(4, now, 0, 2045), std::string(2045, '\0'));
  EXPECT_FALSE(DetectOldDatabase());

  // An index line pointing at 5 still opens recipe 5.
  ASSERT_TRUE(CookbookBuilder().indexLines("Breads", {formIndexLine("Fifth", 5)}).write());
  RecipeCard card;
  card.boxes.Combo1 = "Breads";
  card.enterViewMode();
  card.readTypeIndex();
  ASSERT_TRUE(card.showRecipe(card.List1.at(0)));
  for (int l = 1; l <= 7; ++l) EXPECT_EQ(card.boxes.Text5[l - 1], "recipe 5 line " + std::to_string(l));
  for (int l = 11; l <= 17; ++l)
    EXPECT_EQ(card.boxes.Text5[l - 1], "recipe 5 line " + std::to_string(l - 3));
  for (int l : {8, 9, 10, 18, 19, 20}) EXPECT_EQ(card.boxes.Text5[l - 1], "") << l;
  EXPECT_EQ(card.boxes.Text2, std::string(800, 'd'));
  EXPECT_EQ(record(5, now, 100, 1000), std::string(800, 'd') + std::string(200, ' '));
  EXPECT_EQ(record(5, now, 2040, 5), "Full1");
  EXPECT_EQ(card.boxes.Combo4, "Servings");
  EXPECT_EQ(card.RawAmounts[10], "8");
}

TEST_F(ConversionTest, OtherCookbooksTouchNoFile) {
  folder.write("Recipe2.db1", olderFile());
  HINFO1::CurrentCookbook = 2;
  EXPECT_FALSE(DetectOldDatabase());
  // Having nothing to convert counts as success, so true does not mean that a file was rewritten.
  EXPECT_TRUE(ConvertOldDatabase());
  EXPECT_EQ(folder.bytes("Recipe2.db1"), olderFile());
  EXPECT_FALSE(folder.exists("Recipe3.db1"));
}

TEST_F(ConversionTest, ACurrentFileWithFullAtAProbedOffsetIsLeftAlone) {
  // Record 2's directions hold "Full " exactly where the older layout's
  // second marker would be (byte 3085 of the file).
  RecipeRecord one = recipe("a"), two = recipe("b");
  // Record 2 starts at byte 2045 and its directions 100 bytes later; 940 more reach 3085, which is
  // 1540 + 1545 in the older layout. A match at that one offset must not be enough for detection.
  two.Directions = std::string(940, 'x') + "Full and hearty";
  std::string data = one.encode() + two.encode();
  ASSERT_EQ(data.substr(1540 + 1545, 5), "Full ");
  folder.write("Recipe2.db1", data);
  EXPECT_FALSE(DetectOldDatabase());
  EXPECT_TRUE(ConvertOldDatabase());
  EXPECT_EQ(folder.bytes("Recipe2.db1"), data);
  // A missing file is no older file, and the probe does not create it.
  TempProgramFolder empty;
  EXPECT_FALSE(DetectOldDatabase());
  EXPECT_FALSE(empty.exists("Recipe2.db1"));
}

TEST_F(ConversionTest, AFailureMidConversionLeavesTheOlderFile) {
  for (auto failing : {platform::FileOp::Write, platform::FileOp::Sync, platform::FileOp::Rename}) {
    folder.write("Recipe2.db1", olderFile());
    // Whichever step fails, the older file must stay byte for byte and still be detected, so the
    // conversion can be run again.
    platform::setFaultHook([failing](platform::FileOp op, const std::string&) { return op == failing; });
    desktop.answerMsgBox(platform::OK, "could not be converted");
    EXPECT_FALSE(ConvertOldDatabase());
    platform::setFaultHook(nullptr);
    EXPECT_EQ(folder.bytes("Recipe2.db1"), olderFile());
    EXPECT_FALSE(folder.exists("Recipe3.db1"));
    EXPECT_TRUE(DetectOldDatabase());
  }
  // The last step, the older file's replacement, fails too.
  platform::setFaultHook([](platform::FileOp op, const std::string& path) {
    // Other renames pass here; just the one that involves Recipe2.db1 fails, after the new data
    // has been written.
    return op == platform::FileOp::Rename && path.ends_with("Recipe2.db1");
  });
  desktop.answerMsgBox(platform::OK, "could not be converted");
  EXPECT_FALSE(ConvertOldDatabase());
  platform::setFaultHook(nullptr);
  EXPECT_EQ(folder.bytes("Recipe2.db1"), olderFile());
  EXPECT_FALSE(folder.exists("Recipe3.db1"));
}
