// The Food Measurement Guide's engine without widgets: the conversion
// table, number reading and writing, rounding, Single Entry and the range
// table, driven through the handlers the window calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "food_guides/measurement_guide.h"

using namespace food_guides;

namespace {

// The window opened and activated, then `mode` chosen from the menu.
MeasurementGuide opened(int mode = kHundredths) {
  // Load and Activate come first, as activation resets the rounding to 1/100th; a mode chosen
  // earlier would be lost. For the same reason kHundredths needs no click and falls to the default
  // branch.
  MeasurementGuide g;
  g.Load();
  g.Activate();
  switch (mode) {
    case kNoRounding: g.mORNo_Click(); break;
    case kWholeNumber: g.mORNum_Click(); break;
    case kTenths: g.mORTen_Click(); break;
    case kThousandths: g.mORThou_Click(); break;
    default: break;
  }
  return g;
}

// The user enters the amount box, types, and clicks a conversion button.
void typeAndConvert(MeasurementGuide& g, const std::string& typed, int index) {
  // The order matters: entering the box clears the old selection and result and lets the next
  // conversion rewrite the amount with separators. The text is then set directly in screen, which
  // stands in for the widgets.
  g.Text1_GotFocus();
  g.screen.Text1 = typed;
  g.Option3D1_Click(index);
}

MeasurementGuide range(const std::string& from, const std::string& to, int index,
                       int mode = kHundredths) {
  MeasurementGuide g = opened(mode);
  // Switching to Multiple Entry keeps the rounding mode that opened() has chosen, so the mode can
  // be set first.
  g.mODo_Click();
  g.Text1_GotFocus();
  g.screen.Text1 = from;
  g.Text2_GotFocus();
  g.screen.Text2 = to;
  g.Option3D1_Click(index);
  return g;
}

}  // namespace

TEST(MeasurementConversions, TheTableHoldsTheFortyThreeRowsInWindowOrder) {
  const auto& all = conversionRows();
  ASSERT_EQ(all.size(), 43u);
  // The set drops duplicates, so 43 entries here mean that no two rows share an index.
  std::set<int> indexes;
  for (const auto& r : all) indexes.insert(r.index);
  EXPECT_EQ(indexes.size(), 43u);
  // The numbering has gaps. A lookup in a gap returns null, which callers must check before using
  // the row.
  for (int unused : {6, 7, 39, 40, 42, 43, 46, 47, 48, 52}) EXPECT_EQ(conversionRow(unused), nullptr);
  struct Case {
    int index;
    const char* caption;
    double amount, result;
    const char* from;
    const char* to;
  };
  // Results are compared exactly, so each expected value is written with the same arithmetic as
  // the conversion. (0 - 32) * (5.0 / 9.0) and (0 - 32) * 5.0 / 9.0 may differ in the last bit.
  const Case cases[] = {
      {8, "Teaspoons to TBsp.", 3, 3 * 0.3334, "Teaspoons", "Tablespoons"},
      {41, "Ounces to Grams", 2, 2 * 28.349523, "Ounces", "Grams"},
      {3, "20 oz. (18 floz) to Cup", 2, 5, "20 oz. Cans", "Cups"},
      {18, "Celcius to Fahreheit", 100, 212, "Degrees Celcius", "Degrees Fahrenheit"},
      {19, "Fahreheit to Celcius", 0, (0 - 32) * (5.0 / 9.0), "Degrees Fahrenheit", "Degrees Celcius"},
      {25, "Marshmallows to Pounds", 10, 10 * 0.0167, "Marshmallows", "Pounds"},
      {29, "Slices of Bread to Cups Soft Bread Crumbs", 3, 3 * 0.667, "Bread Slices", "Cup(s) Soft Bread Crumbs"},
      {5, "Pound of In Shell Walnuts to Shelled Cups", 2, 3, "lb(s). Walnuts (In Shells)", "Shelled Cups"},
  };
  for (const auto& c : cases) {
    const ConversionRow* r = conversionRow(c.index);
    // Stops the test here, as the lines below read through the pointer.
    ASSERT_NE(r, nullptr) << c.index;
    EXPECT_STREQ(r->caption, c.caption);
    EXPECT_EQ(convert(*r, c.amount), c.result) << c.caption;
    EXPECT_STREQ(r->fromUnit, c.from);
    EXPECT_STREQ(r->toUnit, c.to);
  }
  // The frames' button counts, and the order within "How Much = How Many".
  std::map<ConversionFrame, int> perFrame;
  std::vector<int> howMuch;
  for (const auto& r : all) {
    ++perFrame[r.frame];
    if (r.frame == ConversionFrame::HowMuch) howMuch.push_back(r.index);
  }
  // The five counts, 14, 5, 2, 6 and 16, add up to the 43 rows, so no row belongs to a frame
  // outside these.
  EXPECT_EQ(perFrame[ConversionFrame::WeightsAndMeasures], 14);
  EXPECT_EQ(perFrame[ConversionFrame::CanSizes], 5);
  EXPECT_EQ(perFrame[ConversionFrame::Temperature], 2);
  EXPECT_EQ(perFrame[ConversionFrame::EasyEquivalents], 6);
  EXPECT_EQ(perFrame[ConversionFrame::HowMuch], 16);
  // The order is that of the table and not of the indexes: row 5 comes last, after 51. Sorting the
  // rows by index would change it.
  EXPECT_EQ(howMuch, (std::vector<int>{26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 49, 50, 51, 5}));
}

TEST(MeasurementConversions, ReadingANumber) {
  struct Case {
    const char* text;
    double value;
    bool found;
  };
  // Commas after the first digit are skipped wherever they stand, so 12,34 reads as 1234, but a
  // leading comma means no number. Reading stops at a second point or at a letter: 1.2.3 gives 1.2
  // and 1e5 gives 1. A minus must touch the number.
  const Case cases[] = {
      {"2", 2, true},          {"  1,234.5abc", 1234.5, true}, {"-2", -2, true},
      {"-.5", -0.5, true},     {".25", 0.25, true},            {"1.2.3", 1.2, true},
      {"12,34", 1234, true},   {"", 0, false},                 {"abc", 0, false},
      {",5", 0, false},        {"-", 0, false},                {" - 5", 0, false},
      {"--5", 0, false},       {"1e5", 1, true},               {"0", 0, true},
  };
  for (const auto& c : cases) {
    // Starts as the opposite of the expected answer, so a readNumber that failed to set it would
    // be noticed.
    bool found = !c.found;
    EXPECT_EQ(readNumber(c.text, &found), c.value) << c.text;
    EXPECT_EQ(found, c.found) << c.text;
  }
}

TEST(MeasurementConversions, WritingNumbers) {
  struct Plain {
    double x;
    const char* text;
  };
  // Numbers carry at most 15 significant digits, no zero before the point and no exponent: 2/3
  // ends in a rounded 7, and 1.67E-9 is written out in full. Negative zero loses its sign.
  const Plain plain[] = {{0.5, ".5"},          {-0.25, "-.25"},     {16, "16"},
                         {0, "0"},             {-0.0, "0"},         {0.0625, ".0625"},
                         {-160.0 / 9, "-17.7777777777778"},         {1.67E-9, ".00000000167"},
                         {1e15, "1000000000000000"},                {1234.5, "1234.5"},
                         {2.0 / 3, ".666666666666667"}};
  for (const auto& c : plain) EXPECT_EQ(plainNumberText(c.x), c.text) << c.text;

  struct Shown {
    double x;
    int places;
    const char* text;
  };
  // The same number texts with commas between thousands in the whole part only. Decimals stay
  // ungrouped, and a value below 1 still has no leading zero.
  const Shown shown[] = {{1234.5, kAmountPlaces, "1,234.5"},   {0.5, kAmountPlaces, ".5"},
                         {0, kResultPlaces, "0"},               {19752, kResultPlaces, "19,752"},
                         {-1234567.25, kRangePlaces, "-1,234,567.25"},
                         {1e15, kResultPlaces, "1,000,000,000,000,000"},
                         {1.67E-9, kRangePlaces, ".00000000167"}};
  for (const auto& c : shown) EXPECT_EQ(displayNumber(c.x, c.places), c.text) << c.text;

  // Halves go away from zero here: 2.5 gives 3 and -2.5 gives -3. This differs from roundWhole,
  // which turns -2.5 into -2, so the two cannot replace each other.
  const Plain whole[] = {{1.5, "2"}, {0.5, "1"}, {2.5, "3"}, {-2.5, "-3"}, {0.4, "0"}, {-0.4, "0"},
                         {1234567, "1,234,567"}};
  for (const auto& c : whole) EXPECT_EQ(wholePatternText(c.x), c.text) << c.text;
}

TEST(MeasurementConversions, SingularUnits) {
  // At most one final s is dropped; an s inside the text, as in Cup(s) or Degrees, stays. Degrees
  // Celcius ends in s and is still kept whole, so simply cutting the last letter would be wrong.
  const std::pair<const char*, const char*> cases[] = {
      {"Cups", "Cup"},
      {"14-15 oz. Cans", "14-15 oz. Can"},
      {"Bread Slices", "Bread Slice"},
      {"Cup(s) Soft Bread Crumbs", "Cup(s) Soft Bread Crumb"},
      {"Egg Whites", "Egg White"},
      {"Degrees Celcius", "Degrees Celcius"},
      {"Degrees Fahrenheit", "Degrees Fahrenheit"},
      {"Full Square", "Full Square"},
      {"Stick (1/4 lb.)", "Stick (1/4 lb.)"},
      {"lb(s). Walnuts (In Shells)", "lb(s). Walnuts (In Shells)"},
      {"Tablespoon(s) Cornstarch", "Tablespoon(s) Cornstarch"},
      {"", ""},
  };
  for (const auto& [plural, single] : cases) EXPECT_EQ(singularUnitText(plural), single) << plural;
}

TEST(MeasurementConversions, RoundingCutsTheTextOfTheMagnitude) {
  struct Case {
    double x;
    int decimals;
    std::optional<std::string> text;
  };
  // The text is cut to the length it had before rounding. 9.97 to one decimal may use three
  // characters, as in 9.9; the carry makes it 10.0, and the cut leaves "10." with its point. A
  // whole number has nothing to cut and gives no text, and a result of zero loses its minus.
  const Case cases[] = {
      {9.97, 1, "10."},   {99.96, 1, "100."},  {0.96, 1, "1."},     {2.675, 2, "2.68"},
      {0.0625, 2, ".06"}, {1.0002, 2, "1.00"}, {16, 2, std::nullopt},
      {-160.0 / 9, 1, "-17.8"}, {-160.0 / 9, 2, "-17.78"}, {-160.0 / 9, 3, "-17.778"},
      {-10.03, 1, "-10.0"}, {-0.04, 1, ".0"}, {-0.96, 1, "-1."}, {-4, 3, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(cutResultText(c.x, c.decimals), c.text) << c.x << " " << c.decimals;

  // Halves go up, towards positive infinity: 2.5 becomes 3, but -2.5 becomes -2 and -0.5 becomes
  // 0.
  const std::pair<double, double> whole[] = {{2.5, 3}, {-2.5, -2}, {-17.78, -18}, {0.25, 0}, {0.75, 1}, {-0.4, 0}, {-0.5, 0}};
  for (const auto& [x, v] : whole) {
    EXPECT_EQ(roundWhole(x), v) << x;
    // Negative zero compares equal to 0, so the line above cannot see it. The sign is checked
    // separately because it could show up as a minus in the text.
    EXPECT_FALSE(std::signbit(roundWhole(x)) && v == 0) << x;
  }
}

TEST(MeasurementGuide, SingleEntryShowsTheLineAsTheUserReadsIt) {
  struct Case {
    const char* name;
    const char* typed;
    int index;
    int mode;
    std::string amount, from, result, to;
  };
  // An empty box, a text without a number and a negative amount outside the temperatures all
  // convert as 1. In these rows units other than degrees turn singular at 1 and below, so .06 is
  // followed by Cup. Trailing zeros go too: 3 teaspoons give 1.0002, cut to 1.00 and shown as 1.
  const Case cases[] = {
      {"2 Cups to Tablespoons", "2", 11, kHundredths, "2", "Cups = ", "32", "Tablespoons"},
      {"1 Tablespoons to Cups", "1", 10, kHundredths, "1", "Tablespoon = ", ".06", "Cup"},
      {"3 Teaspoons to TBsp.", "3", 8, kHundredths, "3", "Teaspoons = ", "1", "Tablespoon"},
      {"0 C", "0", 18, kHundredths, "0", "Degrees Celcius = ", "32", "Degrees Fahrenheit"},
      {"0 F no rounding", "0", 19, kNoRounding, "0", "Degrees Fahrenheit = ", "-17.7777777777778", "Degrees Celcius"},
      {"0 F whole", "0", 19, kWholeNumber, "0", "Degrees Fahrenheit = ", "-18", "Degrees Celcius"},
      {"0 F tenths", "0", 19, kTenths, "0", "Degrees Fahrenheit = ", "-17.8", "Degrees Celcius"},
      {"0 F hundredths", "0", 19, kHundredths, "0", "Degrees Fahrenheit = ", "-17.78", "Degrees Celcius"},
      {"0 F thousandths", "0", 19, kThousandths, "0", "Degrees Fahrenheit = ", "-17.778", "Degrees Celcius"},
      {"-5 C", "-5", 18, kHundredths, "-5", "Degrees Celcius = ", "23", "Degrees Fahrenheit"},
      {"-5 F", "-5", 19, kHundredths, "-5", "Degrees Fahrenheit = ", "-20.56", "Degrees Celcius"},
      {"-40 C", "-40", 18, kHundredths, "-40", "Degrees Celcius = ", "-40", "Degrees Fahrenheit"},
      {"empty box, Cups to Pints", "", 14, kHundredths, "1", "Cup = ", ".5", "Pint"},
      {"typed text, not a number", "abc", 11, kHundredths, "1", "Cup = ", "16", "Tablespoons"},
      {"negative, not a temperature", "-3", 11, kHundredths, "1", "Cup = ", "16", "Tablespoons"},
      {"1234.5 Cups to Tablespoons", "1234.5", 11, kHundredths, "1,234.5", "Cups = ", "19,752", "Tablespoons"},
      {"a negative cut carrying to a whole", "13.946", 19, kTenths, "13.946", "Degrees Fahrenheit = ", "-10",
       "Degrees Celcius"},
      {"a cut carrying to a whole", "19.94", 14, kTenths, "19.94", "Cups = ", "10", "Pints"},
      {"a whole thousand", "1000", 12, kHundredths, "1,000", "Cups = ", "8,000", "Ounces"},
      {"ten digits by the largest factor", "9999999999", 41, kNoRounding, "9,999,999,999",
       "Ounces = ", "283,495,229,971.651", "Grams"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MeasurementGuide g = opened(c.mode);
    typeAndConvert(g, c.typed, c.index);
    const auto& s = g.screen;
    EXPECT_EQ(s.Text1, c.amount);
    EXPECT_EQ(s.Label2, c.from);
    EXPECT_EQ(s.Panel3D1, c.result);
    EXPECT_EQ(s.Label3, c.to);
    // Joined with &&, so a failure does not tell which of the four flags was off.
    EXPECT_TRUE(s.Panel3D1Visible && s.Label2Visible && s.Label3Visible && s.Label3BesideResult);
    EXPECT_EQ(s.selectedButton, c.index);
    EXPECT_EQ(g.SelectedConversion, c.index);
    // Separators make the text longer than what was typed, so the box changes to the limit for
    // formatted text once the amount is rewritten.
    EXPECT_EQ(s.Text1Limit, kFormattedLimit);
  }
  // Without entering the box the amount is not rewritten.
  MeasurementGuide g = opened();
  g.Option3D1_Click(14);
  EXPECT_EQ(g.screen.Text1, "1");
  EXPECT_EQ(g.screen.Panel3D1, ".5");
  // Text1_GotFocus was not called in this case, so the limit for typed text is still in force.
  EXPECT_EQ(g.screen.Text1Limit, kTypedLimit);
}

TEST(MeasurementGuide, TheFormattedAmountIsReadBackAndOneButtonStaysSelected) {
  MeasurementGuide g = opened();
  // 1234.5 times 16 is 19752. The box now holds 1,234.5, which the next conversion has to read
  // with its comma.
  typeAndConvert(g, "1234.5", 11);
  EXPECT_EQ(g.screen.Panel3D1, "19,752");
  g.Text1_GotFocus();
  // Entering the box takes back the selection and the result, because the amount may be about to
  // change. -1 stands for no button.
  EXPECT_EQ(g.screen.selectedButton, -1);
  EXPECT_FALSE(g.screen.Panel3D1Visible);
  EXPECT_EQ(g.screen.Text1Limit, kTypedLimit);
  g.Option3D1_Click(12);
  EXPECT_EQ(g.screen.Text1, "1,234.5");
  // 1234.5 times 8. Had reading stopped at the comma, the amount would be 1 and the result 8.
  EXPECT_EQ(g.screen.Panel3D1, "9,876");
  // A click on another frame's button moves the one selection.
  g.Option3D1_Click(35);
  EXPECT_EQ(g.screen.selectedButton, 35);
  EXPECT_EQ(g.screen.Panel3D1, "1,234.5");
}

TEST(MeasurementGuide, EnterInTheAmountBoxOnlyHints) {
  MeasurementGuide g = opened();
  // Puts the focus on Exit first. As long as the engine believes it is there, Enter in the amount
  // box is not answered.
  g.Command2_GotFocus();
  g.screen.Text1 = "5";
  EXPECT_FALSE(g.Text1_KeyDown(13));  // the focus never left Exit
  g.Command2_LostFocus();
  // Only now does the same key return true: the focus has left Exit and the box holds a number
  // above zero.
  EXPECT_TRUE(g.Text1_KeyDown(13));
  EXPECT_FALSE(g.Text1_KeyDown(9));
  // Zero, an empty box, a text and a negative number all return false, so Enter gives its hint
  // only for an amount above zero.
  for (const char* text : {"0", "", "abc", "-2"}) {
    g.screen.Text1 = text;
    EXPECT_FALSE(g.Text1_KeyDown(13)) << text;
  }
  // Even the Enter that returned true converted nothing; a conversion still takes a click on a
  // button.
  EXPECT_FALSE(g.screen.Panel3D1Visible);
}

TEST(MeasurementGuide, RangeTables) {
  using Rows = std::vector<std::array<std::string, 2>>;
  struct Case {
    const char* name;
    const char* from;
    const char* to;
    int index;
    int mode;
    Rows heading_and_rows;  // the heading first
    std::string endBox;
  };
  // Amounts rise by 1 from the beginning and stop before passing the end, so .5 to 3 ends at 2.5
  // and the ending box keeps 3. The cases ending in .01 and .03 guard the last row, as such
  // fractions are not exact in binary. With an empty or zero ending box the table has two amounts,
  // the beginning and one more.
  const Case cases[] = {
      {"1 to 3", "1", "3", 11, kHundredths,
       {{"Cups", "Tablespoons"}, {"1", "16"}, {"2", "32"}, {"3", "48"}}, "3"},
      {"0 to 2 C", "0", "2", 18, kHundredths,
       {{"Degrees Celcius", "Degrees Fahrenheit"}, {"0", "32"}, {"1", "33.8"}, {"2", "35.6"}}, "2"},
      {"5 to 2 swapped", "5", "2", 11, kHundredths,
       {{"Cups", "Tablespoons"}, {"2", "32"}, {"3", "48"}, {"4", "64"}, {"5", "80"}}, "2"},
      {".01 to 2.01", ".01", "2.01", 11, kHundredths,
       {{"Cups", "Tablespoons"}, {".01", ".16"}, {"1.01", "16.16"}, {"2.01", "32.16"}}, "2.01"},
      {".03 to 3.03", ".03", "3.03", 11, kHundredths,
       {{"Cups", "Tablespoons"}, {".03", ".48"}, {"1.03", "16.48"}, {"2.03", "32.48"}, {"3.03", "48.48"}},
       "3.03"},
      {".5 to 3", ".5", "3", 14, kHundredths,
       {{"Cups", "Pints"}, {".5", ".25"}, {"1.5", ".75"}, {"2.5", "1.25"}}, "3"},
      {".5 to 3 whole", ".5", "3", 14, kWholeNumber,
       {{"Cups", "Pints"}, {".5", "0"}, {"1.5", "1"}, {"2.5", "1"}}, "3"},
      {".4 to 3 whole", ".4", "3", 14, kWholeNumber,
       {{"Cups", "Pints"}, {".4", "0"}, {"1.4", "1"}, {"2.4", "1"}}, "3"},
      {"-20 to -17 C", "-20", "-17", 18, kTenths,
       {{"Degrees Celcius", "Degrees Fahrenheit"}, {"-20", "-4"}, {"-19", "-2.2"}, {"-18", "-.4"}, {"-17", "1.4"}},
       "-17"},
      {"empty ending box", "1", "", 11, kHundredths, {{"Cups", "Tablespoons"}, {"1", "16"}, {"2", "32"}}, "2"},
      {"empty ending box, temperature", "-20", "", 18, kHundredths,
       {{"Degrees Celcius", "Degrees Fahrenheit"}, {"-20", "-4"}, {"-19", "-2.2"}}, "-19"},
      {"ending box at zero", "3", "0", 11, kHundredths,
       {{"Cups", "Tablespoons"}, {"3", "48"}, {"4", "64"}}, "4"},
      {"beginning not a number", "x", "2", 11, kHundredths,
       {{"Cups", "Tablespoons"}, {"1", "16"}, {"2", "32"}}, "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MeasurementGuide g = range(c.from, c.to, c.index, c.mode);
    // Compares the whole table with its heading, so a missing or extra row fails as well.
    // Whole-number mode rounds the results only: 1.5 Cups stays 1.5 while .75 becomes 1.
    EXPECT_EQ(g.screen.Grid1, c.heading_and_rows);
    EXPECT_EQ(g.screen.Text2, c.endBox);
    EXPECT_TRUE(g.screen.Panel3D2Visible);
    // A range table replaces the line of Single Entry, so none of that line's parts may remain
    // visible beside it.
    EXPECT_FALSE(g.screen.Label2Visible || g.screen.Label3Visible || g.screen.Panel3D1Visible);
  }
  // The boxes keep their texts when swapped.
  EXPECT_EQ(range("5", "2", 11).screen.Text1, "5");
  // -20 to -10: eleven amounts, each once.
  const MeasurementGuide t = range("-20", "-10", 18);
  // Eleven amounts and the heading make twelve rows. The assertion also protects the access to row
  // 11 below.
  ASSERT_EQ(t.screen.Grid1.size(), 12u);
  EXPECT_EQ(t.screen.Grid1[11], (std::array<std::string, 2>{"-10", "14"}));
}

TEST(MeasurementGuide, RangeTablesStopAtAThousandAmounts) {
  int busy = 0, calls = 0;
  // 1001 is the smallest ending that goes over the limit, while 5000 lies far beyond it. Both have
  // to end at the same amount.
  for (const char* end : {"5000", "1001"}) {
    SCOPED_TRACE(end);
    MeasurementGuide g = opened();
    // Counts +1 for on and -1 for off, so a total of 0 shows that each switch to the busy pointer
    // was undone.
    g.busyPointer = [&](bool on) {
      busy += on ? 1 : -1;
      ++calls;
    };
    g.mODo_Click();
    g.Text1_GotFocus();
    g.screen.Text1 = "1";
    g.screen.Text2 = end;
    g.Option3D1_Click(11);
    // The ending box is rewritten to the last amount shown, without a comma, while the table's own
    // text for it has one.
    EXPECT_EQ(g.screen.Text2, "1000");
    // One thousand amounts and the heading; row 1000 is therefore the last one.
    ASSERT_EQ(g.screen.Grid1.size(), 1001u);
    EXPECT_EQ(g.screen.Grid1[1000], (std::array<std::string, 2>{"1,000", "16,000"}));
  }
  EXPECT_EQ(busy, 0);
  // Two tables, each switching the pointer on once and off once. Switching it for each row would
  // give far more calls.
  EXPECT_EQ(calls, 4);
}

TEST(MeasurementGuide, RoundingItemsRepeatTheConversion) {
  // Single Entry: every item repeats the conversion with its mode.
  MeasurementGuide s = opened();
  typeAndConvert(s, "2", 8);  // .6668
  EXPECT_EQ(s.screen.Panel3D1, ".67");
  // The order is part of the test: each item differs from the mode before it, and the last one
  // leaves 1/10th checked, which is verified after the loop.
  const std::pair<void (MeasurementGuide::*)(), const char*> single[] = {
      {&MeasurementGuide::mORThou_Click, ".667"}, {&MeasurementGuide::mORNo_Click, ".6668"},
      {&MeasurementGuide::mORNum_Click, "1"},     {&MeasurementGuide::mORTen_Click, ".7"}};
  for (const auto& [item, shown] : single) {
    (s.*item)();
    EXPECT_EQ(s.screen.Panel3D1, shown);
    // Exactly one item is checked at a time, so choosing one must clear the previous one.
    EXPECT_EQ(std::count(s.screen.rounding.begin(), s.screen.rounding.end(), true), 1);
  }
  EXPECT_TRUE(s.screen.rounding[kTenths]);

  // A closed range table: the decimal items fill it again, the others do not.
  struct Case {
    void (MeasurementGuide::*item)();
    bool shownAgain;
    const char* first;
  };
  const Case cases[] = {{&MeasurementGuide::mORTen_Click, true, ".3"},
                        {&MeasurementGuide::mORThou_Click, true, ".333"},
                        {&MeasurementGuide::mORNo_Click, false, nullptr},
                        {&MeasurementGuide::mORNum_Click, false, nullptr},
                        {&MeasurementGuide::mORHun_Click, false, nullptr}};  // already checked
  for (const auto& c : cases) {
    // A new table for each item, made at 1/100th. Sharing one would let the mode set by the
    // previous item decide what the next one does.
    MeasurementGuide g = range("1", "3", 8);
    EXPECT_EQ(g.screen.Grid1[1][1], ".33");
    // Lets the test tell whether the grid was filled again. The texts alone could not show it,
    // since a refill under the same mode looks the same.
    const int version = g.screen.gridVersion;
    g.Command1_Click();
    EXPECT_FALSE(g.screen.Panel3D2Visible);
    (g.*c.item)();
    EXPECT_EQ(g.screen.Panel3D2Visible, c.shownAgain);
    if (c.shownAgain) {
      EXPECT_EQ(g.screen.Grid1[1][1], c.first);
    } else {
      EXPECT_EQ(g.screen.gridVersion, version);
    }
  }
  // 1/100th refills a table closed under another mode.
  MeasurementGuide tenths = range("1", "3", 8, kTenths);
  tenths.Command1_Click();
  // Unlike the case above, the mode really changes here, from 1/10th to 1/100th, so the closed
  // table is filled and shown again.
  tenths.mORHun_Click();
  EXPECT_TRUE(tenths.screen.Panel3D2Visible);
  EXPECT_EQ(tenths.screen.Grid1[1][1], ".33");

  // With the table open, No Rounding repeats it.
  MeasurementGuide open = range("1", "3", 8);
  // This item leaves a closed table closed, so its effect depends on whether the table is open.
  open.mORNo_Click();
  EXPECT_EQ(open.screen.Grid1[1][1], ".3334");

  // No conversion selected: the item only checks and sets its mode.
  MeasurementGuide none = opened();
  typeAndConvert(none, "2", 11);
  // Entering the box clears the selection left by the conversion, so the item has nothing to
  // repeat. The new 3 must stay unconverted.
  none.Text1_GotFocus();
  none.screen.Text1 = "3";
  none.mORTen_Click();
  EXPECT_EQ(none.RoundingMode, kTenths);
  EXPECT_TRUE(none.screen.rounding[kTenths]);
  EXPECT_FALSE(none.screen.Panel3D1Visible);
  // The old result text is emptied as well as hidden, so it cannot come back when the panel is
  // shown again.
  EXPECT_EQ(none.screen.Panel3D1, "");
}

TEST(MeasurementGuide, EntryModesAndActivationStartAfresh) {
  MeasurementGuide g = opened();
  g.mODo_Click();
  EXPECT_EQ(g.screen.Label1, kMultipleEntryLabel);
  EXPECT_TRUE(g.screen.Label4Visible && g.screen.Text2Visible);
  EXPECT_FALSE(g.screen.mOS);
  EXPECT_TRUE(g.screen.mODo);
  EXPECT_TRUE(g.screen.focusAmountBox);
  g.Text1_GotFocus();
  g.screen.Text1 = "1";
  g.screen.Text2 = "4";
  g.Option3D1_Click(11);
  g.mORThou_Click();
  ASSERT_TRUE(g.screen.Panel3D2Visible);

  // Back to Single Entry: boxes emptied, ending box gone.
  MeasurementGuide s = g;
  s.mOS_Click();
  EXPECT_EQ(s.screen.Label1, kSingleEntryLabel);
  EXPECT_EQ(s.screen.Text1, "");
  EXPECT_EQ(s.screen.Text2, "");
  EXPECT_FALSE(s.screen.Label4Visible || s.screen.Text2Visible);
  EXPECT_TRUE(s.screen.Label2Visible);
  // Changing the entry mode keeps the rounding, whereas the activation below sets it back to
  // 1/100th.
  EXPECT_EQ(s.RoundingMode, kThousandths);  // the mode survives

  // A new activation: the engine and the controls in the reset state.
  const int version = g.screen.gridVersion;
  g.Activate();
  EXPECT_EQ(g.screen.Label1, "Conversion Amount:");
  EXPECT_EQ(g.screen.rounding, (std::array<bool, 6>{false, false, false, false, true, false}));  // 1/100th
  EXPECT_TRUE(g.screen.mOS && !g.screen.mODo);
  EXPECT_FALSE(g.screen.Label4Visible || g.screen.Text2Visible || g.screen.Panel3D1Visible ||
               g.screen.Panel3D2Visible || g.screen.Label3Visible);
  EXPECT_EQ(g.screen.selectedButton, -1);
  EXPECT_EQ(g.screen.Text1, "");
  // The activation itself counts as one new version of the grid, so a window that follows the
  // number will update its table.
  EXPECT_EQ(g.screen.gridVersion, version + 1);
  EXPECT_EQ(g.RoundingMode, kHundredths);
  EXPECT_EQ(g.EntryMode, 0);
  // After a reset the conversion number is 0 but the selected button is -1, so the two must not be
  // compared with each other.
  EXPECT_EQ(g.SelectedConversion, 0);
  // ... and converts in Single Entry at 1/100th.
  typeAndConvert(g, "1", 8);
  // 1 times 0.3334 cut at 1/100th. Had the earlier 1/1000th mode survived, the text would be .333.
  EXPECT_EQ(g.screen.Panel3D1, ".33");
}
