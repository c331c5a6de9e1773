/*
 * Checks how AmountCalculator scales a RecipeCard from the yield it shows to a new one. The
 * fixture puts a recipe on the card, opens the panel, enters a new yield and calls calculate();
 * the card's boxes and raw amounts are then compared with expected text. Card and calculator share
 * state: a successful run rewrites amounts, measures and yield, and the next run starts from
 * those. Message boxes go to a scripted desktop, so an expected answer is queued before the call
 * that asks. The last test follows a scaled card into the record file.
 */
#include <gtest/gtest.h>

#include "recipe_card/amount_rules.h"
#include "recipe_card/card_model.h"
#include "recipe_card/card_test_support.h"
#include "recipe_window/tools/amount_calculator.h"
#include "shared/hinfo1.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"

using namespace recipe_card;
using namespace recipe_tools;
using testing_support::DesktopCall;
using testing_support::ScriptedDesktop;
using testing_support::TempProgramFolder;

namespace {

// Compared as one whole string, so a change to any character of the message, spelling included,
// fails the test that uses it.
const QString kCalcError =
    "A calculation Error has occured! Most likely an incorreect number was used for the Recipe "
    "Yield or the amount boxes contain an inappropriate number or the maximun amount limit of 999 "
    "was exceeded";

// GoogleTest builds a new fixture for each TEST_F, but the rows of a table inside one test share
// the same card, panel and message log.
class CalculatorTest : public ::testing::Test {
 protected:
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  RecipeCard card;
  // Built from card, so card has to be declared before it: members are initialised in the order of
  // their declaration.
  AmountCalculator calc{card};

  // A recipe shown in View mode, as loading it leaves the card.
  void showRecipe(const std::string& yield, const std::string& unit = "Servings") {
    card.enterViewMode();
    card.boxes.Combo2 = formIndexLine("Stew", 1);
    // Kept as text so that a test can put in a yield that is no number. An empty one already stops
    // open(), while " " or "abc" gets past it and fails in calculate().
    card.boxes.Text6 = yield;
    card.boxes.Combo4 = unit;
    card.CurrentRecordNumber = 1;
    card.enableRecordCommands();
  }
  void setLine(int line, const std::string& raw, const std::string& measure = "") {
    card.RawAmounts[line] = raw;
    card.boxes.Text1[line] = AmountToFractionText(amountValue(raw));
    card.boxes.Text4[line] = measure;
  }
  AmountCalculator::Outcome scaleTo(const std::string& newYield) {
    // Fills the box directly, so the key handler that adjusts the yield unit does not run on this
    // path.
    calc.Text9 = newYield;
    return calc.calculate();
  }
  void expectOneMessage(const QString& text, const QString& title) {
    auto boxes = desktop.callsOf(DesktopCall::MsgBox);
    // ASSERT leaves only this helper, which is enough to keep boxes[0] from being read when no box
    // was shown. The log adds up over a test, so a loop that calls this must clear it after each
    // row.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text);
    EXPECT_EQ(boxes[0].title, title);
    EXPECT_EQ(boxes[0].buttons, platform::mb::OKOnly | platform::mb::Information);
  }
};

// One row of the scaling table: raw x next / current, then moved to a kitchen step. For .33 x 6 /
// 4 = .495 the step is 1/2, stored as .5.
struct SnapCase {
  const char* raw;
  const char* current;
  const char* next;
  const char* shown;   // the amount box in View mode
  const char* stored;  // the raw amount afterwards
};

}  // namespace

TEST_F(CalculatorTest, AmountsAreScaledAndSnappedToKitchenSteps) {
  // The product is first rounded to two decimals, then its fraction part picks the step: below .1
  // it is dropped, .1 to .19 gives 1/8, from .2 up to the next band 1/4, .3 to .4 1/3, .41 to .6
  // 1/2, .61 to .7 2/3, .71 to .85 3/4, and from .86 the next whole number. Because rounding comes
  // first, .095 still reaches 1/8 while .094 vanishes. A result of zero leaves an empty text, not
  // "0".
  const SnapCase cases[] = {
      {"1", "4", "2", "1/2", ".5"},
      {"3", "4", "2", "1 1/2", "1.5"},
      {".125", "4", "2", "", ""},  // .0625 is rounded away
      {".33", "4", "6", "1/2", ".5"},
      {".67", "1", "3", "2", "2"},  // 2.01
      {".86", "1", "1", "1", "1"},
      {".99", "1", "1", "1", "1"},
      {".095", "1", "1", "1/8", ".125"},  // rounds to .1
      {".094", "1", "1", "", ""},
      {"12", "1", "1", "12", "12"},
      {"", "4", "8", "", ""},
      // Band edges of the fraction part.
      {"2.09", "1", "1", "2", "2"},
      {"2.1", "1", "1", "2 1/8", "2.125"},
      {"2.19", "1", "1", "2 1/8", "2.125"},
      {"2.2", "1", "1", "2 1/4", "2.25"},
      {"2.3", "1", "1", "2 1/3", "2.33"},
      {"2.4", "1", "1", "2 1/3", "2.33"},
      {"2.41", "1", "1", "2 1/2", "2.5"},
      {"2.6", "1", "1", "2 1/2", "2.5"},
      {"2.61", "1", "1", "2 2/3", "2.67"},
      {"2.7", "1", "1", "2 2/3", "2.67"},
      {"2.71", "1", "1", "2 3/4", "2.75"},
      {"2.85", "1", "1", "2 3/4", "2.75"},
      {"2.86", "1", "1", "3", "3"},
      // An amount that must fit the record's five characters keeps its step.
      {"50.33", "1", "2", "100 2/3", "100.7"},
      {"50.37", "1", "2", "100 3/4", "100.8"},
      {"50.06", "1", "2", "100 1/8", "100.1"},
      {"5.06", "1", "2", "10 1/8", "10.12"},
      {"499.5", "1", "2", "999", "999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.raw) + " x " + c.next + "/" + c.current);
    // Has to run for each row: the previous calculation left its new yield on the card, and the
    // next one would divide by that.
    showRecipe(c.current);
    setLine(6, c.raw, "cup");
    ASSERT_TRUE(calc.open());
    ASSERT_EQ(scaleTo(c.next), AmountCalculator::Outcome::Calculated);
    EXPECT_EQ(card.boxes.Text1[6], c.shown);
    // The stored text has at most five characters and can be coarser than the box: 50.33 x 2 =
    // 100.66 shows 100 2/3, but 100.67 would need six, so 100.7 is stored.
    EXPECT_EQ(card.RawAmounts[6], c.stored);
    // Every other line stays empty.
    EXPECT_EQ(card.RawAmounts[5], "");
    EXPECT_EQ(card.boxes.Text1[7], "");
    desktop.clearCalls();
  }
  // A half in the third decimal goes up, the zero before the point is left out, and 2.5 gets no
  // padding zero.
  EXPECT_EQ(TwoDecimalText(0.375), ".38");
  EXPECT_EQ(TwoDecimalText(2.5), "2.5");
  EXPECT_EQ(TwoDecimalText(0.165), ".17");
}

TEST_F(CalculatorTest, ModifyModeKeepsDecimalsInTheAmountBoxes) {
  showRecipe("4");
  setLine(0, ".33", "cup");
  setLine(1, "4", "cup");
  setLine(2, "1", "cup");
  card.enterModifyMode();
  ASSERT_TRUE(calc.open());
  ASSERT_EQ(scaleTo("2"), AmountCalculator::Outcome::Calculated);
  EXPECT_EQ(card.boxes.Text1[0], ".125");  // .165 -> .17
  EXPECT_EQ(card.boxes.Text1[1], "2");
  EXPECT_EQ(card.boxes.Text1[2], ".5");
  // The second run starts from the first one's results at yield 2: 2 x 3 / 2 = 3 and .5 x 3 / 2 =
  // .75.
  ASSERT_EQ(scaleTo("3"), AmountCalculator::Outcome::Calculated);
  EXPECT_EQ(card.boxes.Text1[1], "3");
  EXPECT_EQ(card.boxes.Text1[2], ".75");
  EXPECT_TRUE(calc.close());  // the focus goes to the first amount box
  EXPECT_EQ(card.ModeCaption, "Modify Recipe");
  // These two stay off when the panel closes in Modify mode; closing in View mode turns them on
  // again.
  EXPECT_FALSE(card.commands.Command5);
  EXPECT_FALSE(card.commands.mOMo);
}

TEST_F(CalculatorTest, TwoCalculationsScaleTheSteppedAmounts) {
  showRecipe("4", "Cup");
  setLine(0, ".33", "cup");
  ASSERT_TRUE(calc.open());
  ASSERT_EQ(scaleTo("2"), AmountCalculator::Outcome::Calculated);  // .165 -> .17 -> 1/8
  EXPECT_EQ(card.RawAmounts[0], ".125");
  EXPECT_EQ(card.boxes.Text1[0], "1/8");
  EXPECT_EQ(calc.Label20, "2");
  // The card's yield has to move with the amounts. If it stayed at 4, the next run would scale the
  // already halved amounts by 4 / 4.
  EXPECT_EQ(card.boxes.Text6, "2");
  ASSERT_EQ(scaleTo("4"), AmountCalculator::Outcome::Calculated);
  // Scaled from the stepped amount: .125 x 4 / 2 = .25. Going back to the first yield therefore
  // does not bring back .33; an unrounded .165 would have doubled to 1/3.
  EXPECT_EQ(card.RawAmounts[0], ".25");
  EXPECT_EQ(card.boxes.Text1[0], "1/4");
  EXPECT_EQ(calc.Label20, "4");
}

// Above 1.1 a measure gains an s, placed before a closing period; at 1.1 or less it loses one.
// Size words, whole, dozen, tablespoon and teaspoons stay as they are above 1.1, yet dozens at 1
// still becomes dozen. There are no spelling rules, so dash gives dashs and dashes gives dashe.
// Only a small s is cut, a lone s is kept, and blanks at the end are removed.
TEST_F(CalculatorTest, MeasuresFollowTheProductBeforeRounding) {
  struct Case {
    const char* measure;
    double x;
    const char* after;
  } cases[] = {
      {"cup", 2, "cups"},       {"dash", 2, "dashs"},      {"dashes", 1, "dashe"},
      {"lb.", 2, "lbs."},       {"lbs.", 1, "lb."},        {"Tbsp.", 2, "Tbsps."},
      {"Tbsps.", 2, "Tbsps."},  {"cups", 2, "cups"},       {"cups", 0, "cup"},
      {"cups", 1.1, "cup"},     {"cup", 1.1000001, "cups"}, {"small", 3, "small"},
      {"Medium", 3, "Medium"},  {"LARGE", 3, "LARGE"},     {"whole", 3, "whole"},
      {"Dozen", 3, "Dozen"},    {"dozens", 1, "dozen"},     {"tablespoon", 3, "tablespoon"},
      {"teaspoons", 3, "teaspoons"}, {"pinch of", 3, "pinch ofs"}, {"", 3, ""},
      {"", 0, ""},              {"s", 1, "s"},             {"cup  ", 2, "cups"},
      {"cup  ", 1, "cup"},      {"CUPS", 1, "CUPS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.measure) + " at " + std::to_string(c.x));
    EXPECT_EQ(MeasureForAmount(c.measure, c.x), c.after);
  }
  // Through the calculator: a product of exactly 1.1 is singular though it shows 1 1/8.
  showRecipe("1");
  // The product 1.1 x 1 / 1 decides the measure before it is stepped to 1.125. Judged by the
  // stepped amount, which is above 1.1, the measure would stay cups.
  setLine(0, "1.1", "cups");
  setLine(1, "", "cups");
  setLine(2, "2", "large");
  ASSERT_TRUE(calc.open());
  ASSERT_EQ(scaleTo("1"), AmountCalculator::Outcome::Calculated);
  EXPECT_EQ(card.boxes.Text1[0], "1 1/8");
  EXPECT_EQ(card.boxes.Text4[0], "cup");
  EXPECT_EQ(card.boxes.Text4[1], "cup");  // a measure without an amount
  EXPECT_EQ(card.boxes.Text4[2], "large");
}

TEST_F(CalculatorTest, TheUnitLabelFollowsTheNewYieldAsItIsTyped) {
  // Serving(s) already covers both forms and stays at any value tried, but Casserole(s lacks the
  // closing bracket, so it ends in a plain s and is cut to "Casserole(" at 1.
  struct Case {
    const char* label;
    double value;
    const char* after;
  } units[] = {
      {"Pieces", 1, "Piece"},       {"Pieces", 0.5, "Piece"},      {"Serving(s)", 1, "Serving(s)"},
      {"Serving(s)", 5, "Serving(s)"}, {"Dozen", 5, "Dozen"},     {"dozen", 5, "dozen"},
      {"Cup", 3, "Cups"},           {"Cups", 3, "Cups"},           {"Casserole(s", 1, "Casserole("},
      {"s", 0, "s"},                {"", 3, ""},                   {"Loaf", 1, "Loaf"},
  };
  for (const auto& c : units) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(UnitForYield(c.label, c.value), c.after);
  }

  // The rows run in order on one open panel and hand on the unit: the lone A shows a change to Cup
  // only because the row before it left Cups. Reordering them changes what they prove.
  struct Key {
    int keyCode;
    const char* boxHolds;  // the text after the key went in
    const char* text;      // the box afterwards
    // True when the handler took characters back and some text remains, so the caret must be put
    // behind it; false for an accepted key and for an emptied box.
    bool caretToEnd;
    const char* unit;      // Label24 and the card's yield unit afterwards
  } keys[] = {
      {'2', "2", "2", false, "Cups"},
      {0xBF, "2/", "2", true, "Cups"},  // a slash goes at once
      {' ', "2 ", "2", true, "Cups"},
      {'A', "2A", "2", true, "Cups"},
      {'A', "A", "", false, "Cup"},  // a first letter empties the box
      {'1', "1", "1", false, "Cup"},
      {'.', "1.", "1.", false, "Cup"},
      {'5', "1.5", "1.5", false, "Cups"},
      {'7', "1.577", "1.577", false, "Cups"},
      {'7', "1.5777", "1.577", true, "Cups"},  // five characters at most
      {8, "", "", false, "Cup"},  // emptied with Backspace: singular
  };
  showRecipe("4", "Cup");
  ASSERT_TRUE(calc.open());
  EXPECT_EQ(calc.Label24, "Cup");
  for (const auto& k : keys) {
    SCOPED_TRACE(k.boxHolds);
    auto e = calc.newYieldKeyUp(k.keyCode, k.boxHolds);
    EXPECT_EQ(e.text, k.text);
    EXPECT_EQ(calc.Text9, k.text);
    EXPECT_EQ(e.caretToEnd, k.caretToEnd);
    EXPECT_EQ(calc.Label24, k.unit);
    EXPECT_EQ(card.boxes.Combo4, k.unit);
  }
  // Another key on an empty box leaves the unit alone.
  calc.Label24 = "Cups";
  card.boxes.Combo4 = "Cups";
  // The last row left Cup, so Cups is set by hand first. Key code 8 made the unit singular on an
  // empty box; this one must not.
  calc.newYieldKeyUp(46, "");
  EXPECT_EQ(calc.Label24, "Cups");
  // Enter runs the calculation on key down and is swallowed on key press.
  EXPECT_TRUE(AmountCalculator::swallowsKeyPress(13));
  EXPECT_FALSE(AmountCalculator::swallowsKeyPress('1'));
  calc.Text9 = "8";
  // The result tells the caller that the key was used. The card showed 4 before, so the 8 in Text6
  // proves that the calculation itself ran too.
  EXPECT_TRUE(calc.newYieldKeyDown(13));
  EXPECT_EQ(card.boxes.Text6, "8");
  EXPECT_FALSE(calc.newYieldKeyDown('8'));
}

// Both limits are valid themselves: .5 and 999 pass, .49 and 1000 do not. Empty text and text
// without a number are refused with the same message as 0.
TEST_F(CalculatorTest, NewYieldsOutsideHalfTo999AreRefused) {
  struct Case {
    const char* text;
    bool accepted;
  } cases[] = {{".5", true}, {"999", true}, {"0.5", true}, {".4", false}, {"1000", false},
               {"", false},  {"abc", false}, {"0", false}, {".49", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    showRecipe("4");
    setLine(0, "1", "cup");
    ASSERT_TRUE(calc.open());
    // Queued before scaleTo() because the box opens inside calculate(). Accepted rows queue
    // nothing and must show nothing.
    if (!c.accepted) desktop.answerMsgBox(platform::OK, "between .5 and 999");
    const auto outcome = scaleTo(c.text);
    if (c.accepted) {
      EXPECT_EQ(outcome, AmountCalculator::Outcome::Calculated);
      EXPECT_TRUE(desktop.callsOf(DesktopCall::MsgBox).empty());
    } else {
      EXPECT_EQ(outcome, AmountCalculator::Outcome::YieldEntryError);
      expectOneMessage("New Yield Amounts can only be between .5 and 999.", "Yield Entry Error");
      EXPECT_EQ(calc.Text9, "");
      EXPECT_EQ(card.RawAmounts[0], "1");
      EXPECT_EQ(card.boxes.Text6, "4");
      // Accepted rows before this one marked the same card with 9, so a 0 here also depends on the
      // mark having been cleared since.
      EXPECT_EQ(card.AmountsRecalculated, 0);
    }
    desktop.clearCalls();
  }
}

TEST_F(CalculatorTest, AFailedCalculationLeavesTheCardAsItWas) {
  struct Case {
    const char* name;
    const char* currentYield;
    const char* bigRaw;  // line 12's amount
    // Together with the current yield this can pass the limit even for a small amount: 1 x 999 /
    // .0001 = 9990000.
    const char* newYield;
  } cases[] = {
      {"yield 0", "0", "1", "2"},
      {"yield without a number", "abc", "1", "2"},
      {"blank yield", " ", "1", "2"},
      {"line past 999", "1", "500", "2"},
      {"line just past 999", "1", "999.1", "1"},
      {"huge line", "1", "9999999", "999"},
      {"tiny yield", ".0001", "1", "999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    showRecipe(c.currentYield, "Cups");
    setLine(0, "1", "cup");
    setLine(11, c.bigRaw, "lb.");
    // A first calculation already scaled the card: its mark must survive.
    card.AmountsRecalculated = 9;
    ASSERT_TRUE(calc.open());
    // Taken after open(), which itself switches commands off and changes the caption. A copy from
    // before it would make those changes look like traces of the failed calculation.
    const CardBoxes boxesBefore = card.boxes;
    const auto rawBefore = card.RawAmounts;
    const CardCommands commandsBefore = card.commands;
    const std::string label20 = calc.Label20;
    desktop.answerMsgBox(platform::OK, "calculation Error");
    EXPECT_EQ(scaleTo(c.newYield), AmountCalculator::Outcome::CalculationError);
    expectOneMessage(kCalcError, "Amount Calculator Error");
    EXPECT_EQ(card.boxes.Text1, boxesBefore.Text1);
    EXPECT_EQ(card.boxes.Text4, boxesBefore.Text4);
    EXPECT_EQ(card.boxes.Text6, boxesBefore.Text6);
    EXPECT_EQ(card.boxes.Combo4, boxesBefore.Combo4);
    EXPECT_EQ(card.RawAmounts, rawBefore);
    EXPECT_EQ(calc.Label20, label20);
    EXPECT_EQ(card.AmountsRecalculated, 9);
    EXPECT_EQ(card.commands.Command6, commandsBefore.Command6);
    EXPECT_EQ(card.commands.mOSa, commandsBefore.mOSa);
    desktop.clearCalls();
  }
}

TEST_F(CalculatorTest, OpeningNeedsAYield) {
  // An empty yield is turned down before the card changes: the caption stays, the panel stays
  // hidden and the command that opens it stays enabled.
  showRecipe("");
  desktop.answerMsgBox(platform::OK, "no current Serving Information");
  EXPECT_FALSE(calc.open());
  expectOneMessage("There is no current Serving Information\rto perform new calculations on!",
                   "Calculate Serving Information");
  EXPECT_FALSE(card.CalculatorVisible);
  EXPECT_EQ(card.ModeCaption, "View Recipe");
  EXPECT_TRUE(card.commands.Command8);
  desktop.clearCalls();

  showRecipe("6", "Muffins");
  // Stands for an entry left from earlier use, to show that open() empties the box.
  calc.Text9 = "3";
  EXPECT_TRUE(calc.open());
  EXPECT_EQ(card.ModeCaption, "Calculate Amts.");
  EXPECT_TRUE(card.CalculatorVisible);
  EXPECT_EQ(calc.Label20, "6");
  EXPECT_EQ(calc.Label21, "Muffins");
  EXPECT_EQ(calc.Label24, "Muffins");
  EXPECT_EQ(calc.Text9, "");
  const CardCommands& c = card.commands;
  // These stay off as long as the panel is open. close() settles them anew by mode, so not all
  // return: mOV is still off afterwards in View mode.
  for (bool on : {c.Command2, c.Command4, c.Command5, c.Command6, c.Command7, c.Command8, c.Command25,
                  c.mOSpell, c.mOCr, c.mOV, c.mODel, c.mOMo, c.mOSa, c.mOP, c.mOCal, c.mOCo1,
                  c.Toolbar2Delete, c.Toolbar2Copy, c.Toolbar2Print})
    EXPECT_FALSE(on);
}

TEST_F(CalculatorTest, ACalculationIsUnsavedWorkThatClosingOffersToSave) {
  bool menusEnabled = false;
  calc.hooks.enableCookbookMenus = [&] { menusEnabled = true; };
  showRecipe("4", "Servings");
  setLine(0, "1", "cup");

  // Closing without a calculation offers no save.
  ASSERT_TRUE(calc.open());
  // False means that the focus does not go to the first amount box, as it does after closing in
  // Modify mode.
  EXPECT_FALSE(calc.close());
  EXPECT_FALSE(card.commands.Command6);
  EXPECT_TRUE(menusEnabled);

  ASSERT_TRUE(calc.open());
  ASSERT_EQ(scaleTo("8"), AmountCalculator::Outcome::Calculated);
  EXPECT_EQ(card.AmountsRecalculated, 9);
  EXPECT_TRUE(card.hasUnsavedWork());
  EXPECT_EQ(card.boxes.Text1[0], "2");
  EXPECT_EQ(card.boxes.Text4[0], "cups");
  // Save and spelling wait for the panel to close.
  EXPECT_FALSE(card.commands.Command6 || card.commands.mOSa || card.commands.Command25 ||
               card.commands.mOSpell);

  EXPECT_FALSE(calc.close());
  const CardCommands& c = card.commands;
  EXPECT_FALSE(card.CalculatorVisible);
  EXPECT_EQ(card.ModeCaption, "View Recipe");
  EXPECT_TRUE(c.Command6 && c.mOSa && c.Command25 && c.mOSpell);
  EXPECT_TRUE(c.Command4 && c.Command5 && c.mOMo && c.Command7 && c.Command8 && c.mOP && c.mOCal);
  EXPECT_TRUE(c.mOCr && c.mODel && c.mOCo1 && c.Toolbar2Delete && c.Toolbar2Copy && c.Toolbar2Print);
  EXPECT_FALSE(c.mOV);

  desktop.answerMsgBox(platform::Cancel, "Save Current Recipe");
  // The question comes up although the card is in View mode, because the calculation counts as
  // unsaved work. Cancel is handed back to the caller as the result.
  EXPECT_EQ(card.PromptSaveRecipe(), platform::Cancel);
}

TEST_F(CalculatorTest, SaveAfterACalculationRewritesTheShownRecipeInPlace) {
  using card_testing::indexFile;
  // HINFO1 is state shared across tests, so the cookbook is set here and not taken from whatever
  // ran before.
  HINFO1::CurrentCookbook = 1;
  const std::string type = "Soups and sauces";
  const RecipeRecord stew =
      card_testing::recipe("beef", "1.5").line(11, ".33", "lb.", "carrots").yield("4", "Bowls");
  const RecipeRecord other = card_testing::recipe("barley", "2");
  ASSERT_TRUE(card_testing::CookbookBuilder()
                  .recipe(type, "Barley Soup", 1, other)
                  .recipe(type, "Beef Stew", 2, stew)
                  .write());
  const std::string index = indexFile({formIndexLine("Barley Soup", 1), formIndexLine("Beef Stew", 2)});

  card.boxes.Combo1 = type;
  card.SelectedRecipeType = type;
  card.enterViewMode();
  ASSERT_TRUE(card.readTypeIndex());
  // The index lists Barley Soup first, so entry 1 is Beef Stew, whose record number is 2.
  ASSERT_TRUE(card.showRecipe(card.List1[1]));
  ASSERT_EQ(card.CurrentRecordNumber, 2);

  ASSERT_TRUE(calc.open());
  // Typed key by key so that the unit follows: 1 turns Bowls into Bowl and 12 turns it back, which
  // is why the saved unit is Bowls again.
  calc.newYieldKeyUp('1', "1");
  calc.newYieldKeyUp('2', "12");
  ASSERT_EQ(calc.calculate(), AmountCalculator::Outcome::Calculated);
  // The save command is off while the panel is open, so closing comes before saving.
  calc.close();
  ASSERT_EQ(card.SaveCommand(), SaveOutcome::Saved);

  RecipeRecord scaled = stew;
  scaled.Amount[0] = "4.5";
  scaled.Measure[0] = "cups";
  scaled.Amount[10] = "1";  // .99
  scaled.Measure[10] = "lb.";
  scaled.YieldAmount = "12";
  scaled.YieldUnit = "Bowls";
  // Comparing the whole file shows that record 1 is untouched and record 2 was rewritten in its
  // old place, not appended.
  EXPECT_EQ(folder.bytes("Recipe2.db1"), other.encode() + scaled.encode());
  EXPECT_EQ(folder.bytes("Soupnfil.db1"), index);
  EXPECT_EQ(card.AmountsRecalculated, 0);
  EXPECT_EQ(card.ModeCaption, "View Recipe");
}
