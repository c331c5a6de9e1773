/*
 * Checks the text that copying a recipe puts on the clipboard, and the command around it.
 * RecipeClipboardText turns the card's boxes into text in two columns for layout 1 and one column
 * otherwise, padding cells through a width function passed in. Most tests pass a width of one per
 * character, so expected rows can be written as exact runs of blanks. The command tests then add
 * the missing recipe choice, the message boxes and the change of line breaks on the way to the
 * clipboard.
 */
#include <gtest/gtest.h>

#include "platform/codec.h"
#include "recipe_card/card_model.h"
#include "recipe_card/recipe_files.h"
#include "recipe_window/tools/recipe_copy.h"
#include "support/scripted_desktop.h"

using namespace recipe_card;
using namespace recipe_tools;
using testing_support::DesktopCall;
using testing_support::ScriptedDesktop;

namespace {

std::string sp(size_t n) { return std::string(n, ' '); }

// Every character one unit wide, as on a typewriter.
const TextWidth kFixed = [](std::string_view s) { return static_cast<double>(s.size()); };

// The gap before Ingredient is nine blanks here and ten in the one-column heading. The left
// Ingredient is padded to twelve, the least width of that column; the right one is not padded.
const std::string kTwoColumnHeading =
    "Amount Type" + sp(9) + "Ingredient  \tAmount Type" + sp(9) + "Ingredient\r\n";
const std::string kOneColumnHeading = "Amount Type" + sp(10) + "Ingredient  \r\n";
// These lines end in LF CR, while the ingredient rows end in CR LF. The order matters because the
// layouts are compared byte for byte.
const std::string kHead =
    "Type: Cakes, frostings, and fillings\n\rRecipe: Carrot Cake\n\rIngredients:\r\n";

CardBoxes carrotCake() {
  CardBoxes b;
  b.Combo1 = "Cakes, frostings, and fillings  ";
  b.Combo2 = RecipeIndexLine::form("Carrot Cake", 7);
  b.Text1[0] = "1 1/2 ";
  b.Text4[0] = "cups";
  b.Text5[0] = "flour  ";
  b.Text1[10] = "2  ";
  b.Text4[10] = "tsp. ";
  b.Text5[10] = "salt  ";
  b.Text2 = "Mix.\r\nBake.";
  b.Text3 = "350";
  b.Text6 = "8";
  b.Combo4 = "Serving(s)";
  return b;
}

// Cells are 8, 13 and 12 wide: 5 + 3 for the amount, 4 + 9 for the measure, 5 + 7 for the
// ingredient.
const std::string kRow1 = "1 1/2" + sp(3) + "cups" + sp(9) + "flour" + sp(7);
// The amount and measure are trimmed before padding, but the right-hand ingredient keeps the two
// blanks it has in the box.
const std::string kRow11 = "2" + sp(7) + "tsp." + sp(9) + "salt  \r\n";
// The degree sign is the single byte B0 in this text; the command test finds it on the clipboard
// as the character U+00B0.
const std::string kTail =
    "\r\nDirections:\r\nMix.\r\nBake.\n\r"
    "Cooking Information:\r\nOven Temperature: 350\xB0\r\n\r\n"
    "Serving Information:\r\nYields: 8 Serving(s)\r\n";

}  // namespace

TEST(RecipeCopyText, BothLayoutsByteForByte) {
  const CardBoxes b = carrotCake();
  EXPECT_EQ(RecipeClipboardText(b, 1, kFixed), kHead + kTwoColumnHeading + kRow1 + "\t" + kRow11 + kTail);
  // One column has the same cells in the same order; only the tab between the two lines of a pair
  // becomes a line end.
  const std::string oneColumn = kHead + kOneColumnHeading + kRow1 + "\r\n" + kRow11 + kTail;
  EXPECT_EQ(RecipeClipboardText(b, 2, kFixed), oneColumn);
  // Anything but 1 is one column.
  EXPECT_EQ(RecipeClipboardText(b, 0, kFixed), oneColumn);
}

TEST(RecipeCopyText, RowsComeInPairsOfLeftAndRightLines) {
  CardBoxes b = carrotCake();
  b.Text1[0] = b.Text4[0] = b.Text5[0] = "";
  b.Text1[10] = b.Text4[10] = b.Text5[10] = "";
  b.Text1[1] = "2";
  b.Text5[1] = "eggs";
  b.Text5[11] = "nuts";
  b.Text1[13] = "3";  // only line 14: its pair with line 4
  b.Text4[13] = "large";
  b.Text5[13] = "eggs";
  b.Text5[4] = " ";  // a blank counts as filled
  const std::string row2 = "2" + sp(7) + sp(13) + "eggs" + sp(8);
  const std::string row12 = sp(21) + "nuts\r\n";
  const std::string row14 = "3" + sp(7) + "large" + sp(8) + "eggs\r\n";
  const std::string row15 = sp(21) + "\r\n";
  EXPECT_EQ(RecipeClipboardText(b, 1, kFixed),
            kHead + kTwoColumnHeading + row2 + "\t" + row12 + sp(33) + "\t" + row14 + sp(33) +
                "\t" + row15 + kTail);
  // One column keeps the order of the pairs, 2, 12, 4, 14, and does not run through the left lines
  // first. The empty half of a pair still takes a line of blanks.
  EXPECT_EQ(RecipeClipboardText(b, 2, kFixed),
            kHead + kOneColumnHeading + row2 + "\r\n" + row12 + sp(33) + "\r\n" + row14 + sp(33) +
                "\r\n" + row15 + kTail);
}

TEST(RecipeCopyText, EmptyCardAndOptionalBlocks) {
  CardBoxes b;
  b.Combo1 = "Breads";
  b.Combo2 = RecipeIndexLine::form("Rye", 3);
  b.Combo4 = "Loaves";  // a unit without a yield gives no serving block
  const std::string head = "Type: Breads\n\rRecipe: Rye\n\rIngredients:\r\n";
  // The ingredient heading and the directions block appear even with nothing to put in them; the
  // cooking and serving blocks do not.
  EXPECT_EQ(RecipeClipboardText(b, 1, kFixed),
            head + kTwoColumnHeading + "\r\nDirections:\r\n\n\r");
  EXPECT_EQ(RecipeClipboardText(b, 2, kFixed),
            head + kOneColumnHeading + "\r\nDirections:\r\n\n\r");

  // One filled cooking box is enough for the block, and the line of the empty one is left out.
  b.Text7 = "1 hour";
  EXPECT_EQ(RecipeClipboardText(b, 2, kFixed),
            head + kOneColumnHeading +
                "\r\nDirections:\r\n\n\rCooking Information:\r\nCooking Time: 1 hour\r\n\r\n");
  b.Text3 = "400";
  b.Text6 = "2";
  EXPECT_EQ(RecipeClipboardText(b, 2, kFixed),
            head + kOneColumnHeading +
                "\r\nDirections:\r\n\n\rCooking Information:\r\nOven Temperature: 400\xB0\r\n"
                "Cooking Time: 1 hour\r\n\r\nServing Information:\r\nYields: 2 Loaves\r\n");
}

TEST(RecipeCopyText, LongNamesWidenTheIngredientColumn) {
  CardBoxes b;
  const std::string name41 = "Grandmother's Famous Chocolate Layer Cake";
  ASSERT_EQ(name41.size(), 41u);
  b.Combo1 = "Cakes, frostings, and fillings";
  // The index line joins the name with a record number; the copied text must hold all 41
  // characters of the name and nothing of the number.
  b.Combo2 = RecipeIndexLine::form(name41, 12345);
  const std::string long35 = "unsweetened dark chocolate, chopped";
  ASSERT_EQ(long35.size(), 35u);
  b.Text1[0] = "4";
  b.Text4[0] = "oz.";
  // 35 is more than the least width of 12, so the left column grows to exactly 35: the heading
  // gets 25 blanks and butter 29.
  b.Text5[0] = long35;
  b.Text5[2] = "butter";
  b.Text5[12] = long35 + "";  // a right-column ingredient never widens the column
  const std::string text = RecipeClipboardText(b, 1, kFixed);
  const std::string expected =
      "Type: Cakes, frostings, and fillings\n\rRecipe: " + name41 + "\n\rIngredients:\r\n" +
      "Amount Type" + sp(9) + "Ingredient" + sp(25) + "\tAmount Type" + sp(9) + "Ingredient\r\n" +
      "4" + sp(7) + "oz." + sp(10) + long35 + "\t" + sp(21) + "\r\n" +
      sp(21) + "butter" + sp(29) + "\t" + sp(21) + long35 + "\r\n" +
      "\r\nDirections:\r\n\n\r";
  EXPECT_EQ(text, expected);
}

TEST(RecipeCopyText, ColumnsFollowWidthsNotCharacterCounts) {
  // W twice as wide as a blank, i half as wide.
  const TextWidth proportional = [](std::string_view s) {
    double w = 0;
    for (char c : s) w += c == 'W' ? 2 : c == 'i' ? 0.5 : 1;
    return w;
  };
  CardBoxes b;
  b.Combo2 = RecipeIndexLine::form("Test", 1);
  b.Text5[0] = "WWWWWWWWWW";              // 10 characters, 20 wide
  // Counted in characters this would be the longest ingredient and set the column to 22. Measured,
  // it is narrower than the ten W's, which set it to 20.
  b.Text5[1] = "iiiiiiiiiiiiiiiiiiiiii";  // 22 characters, 11 wide
  const std::string text = RecipeClipboardText(b, 2, proportional);
  // "Ingredient" holds two i's: 9 wide, padded with 11 blanks to reach 20.
  EXPECT_NE(text.find("Amount Type" + sp(10) + "Ingredient" + sp(11) + "\r\n"), std::string::npos);
  // Blanks are whole steps, so the target may be passed: three give 5, four give 6. Text that is
  // already wide enough is returned uncut.
  EXPECT_EQ(PadToWidth("ab", 5.5, proportional), "ab" + sp(4));
  EXPECT_EQ(PadToWidth("abcdef", 5.5, proportional), "abcdef");
  // A width function that reports no width for a blank adds none.
  EXPECT_EQ(PadToWidth("a", 10, [](std::string_view s) { return s.empty() ? 0.0 : 1.0; }), "a");
  // Without a measure nothing is padded: the heading is the bare word.
  b.Text5[0] = "flour";
  EXPECT_NE(RecipeClipboardText(b, 2, {}).find("Amount Type" + sp(10) + "Ingredient\r\nflour\r\n"),
            std::string::npos);
}

TEST(RecipeCopyCommand, CopiesTheTextWithNewLinesAndReports) {
  ScriptedDesktop desktop;
  const CardBoxes b = carrotCake();
  desktop.answerMsgBox(platform::OK, "copied");
  EXPECT_EQ(CopyRecipeToClipboard(b, 1, kFixed), CopyOutcome::Copied);
  auto set = desktop.callsOf(DesktopCall::ClipboardSet);
  ASSERT_EQ(set.size(), 1u);
  // The model's breaks (CR LF and LF CR) reach the clipboard as one LF each.
  EXPECT_FALSE(set[0].text.contains(QLatin1Char('\r')));
  EXPECT_TRUE(set[0].text.contains(QStringLiteral("350\u00B0\n")));
  EXPECT_TRUE(set[0].text.startsWith(QStringLiteral("Type: Cakes, frostings, and fillings\nRecipe")));
  auto boxes = desktop.callsOf(DesktopCall::MsgBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Recipe has been copied to the Windows Clipboard.");
  EXPECT_EQ(boxes[0].title, "Copy Option");
  EXPECT_EQ(boxes[0].buttons, platform::mb::OKOnly | platform::mb::Information);
  // The busy pointer must be gone once the command returns.
  EXPECT_FALSE(desktop.busyPointer());
}

TEST(RecipeCopyCommand, NoRecipeChosenLeavesTheClipboardAlone) {
  ScriptedDesktop desktop;
  desktop.setClipboardText("earlier");
  // Drops the set call made just above, so that the later check counts only what the command does.
  desktop.clearCalls();
  CardBoxes b = carrotCake();
  // The other boxes stay filled, so the missing recipe choice alone has to stop the copy.
  b.Combo2.clear();
  desktop.answerMsgBox(platform::OK, "first select Recipe");
  EXPECT_EQ(CopyRecipeToClipboard(b, 1, kFixed), CopyOutcome::NoRecipe);
  EXPECT_TRUE(desktop.callsOf(DesktopCall::ClipboardSet).empty());
  EXPECT_EQ(desktop.clipboardText(), "earlier");
  auto boxes = desktop.callsOf(DesktopCall::MsgBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Please, first select Recipe to Copy to Clipboard!");
  EXPECT_EQ(boxes[0].title, "Copy Recipe to Windows Clipboard");
  EXPECT_EQ(boxes[0].buttons, platform::mb::OKOnly | platform::mb::Information);
}
