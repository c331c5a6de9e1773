/*
 * Checks the way from an amount's stored decimal text to the fraction shown on screen, and back.
 * amountValue() reads the number, AmountToFractionText() rounds its fraction part to one of a few
 * bands, and FractionToDecimalText() turns a shown text into decimals. Tables cover the band
 * limits by example, and one test compares every short decimal text with integer arithmetic.
 */
#include <gtest/gtest.h>

#include <string>

#include "recipe_card/amount_rules.h"

using namespace recipe_card;

TEST(AmountText, ValueIsTheNumberTheTextBeginsWith) {
  EXPECT_DOUBLE_EQ(amountValue(""), 0);
  EXPECT_DOUBLE_EQ(amountValue(".5"), 0.5);
  EXPECT_DOUBLE_EQ(amountValue("1.2.3"), 1.2);
  EXPECT_DOUBLE_EQ(amountValue("x1"), 0);
}

TEST(AmountToFractionText, TheBandsAndTheirBoundaries) {
  // The limits 0.1, 0.2 and 0.3 belong to the band above them, but 0.4, 0.6, 0.7 and 0.85 to the
  // band below. So 0.3 and 0.4 both show 1/3. Under 0.1 the fraction vanishes, and over 0.85 it
  // carries into the whole: 2.9 shows 3.
  struct Case { const char* amount; const char* shown; } cases[] = {
      {"", ""},          {"1.5", "1 1/2"},  {"0.5", "1/2"},   {"2", "2"},
      {"12.75", "12 3/4"}, {"0.33", "1/3"}, {"0.34", "1/3"},  {"1.3", "1 1/3"},
      {"0.25", "1/4"},   {"0.125", "1/8"},  {"0.67", "2/3"},  {"0.06", ""},
      {"0.875", "1"},    {"2.9", "3"},      {"2.05", "2"},    {"0.1", "1/8"},
      {"0.2", "1/4"},    {"0.3", "1/3"},    {"0.4", "1/3"},   {"0.41", "1/2"},
      {"0.6", "1/2"},    {"0.61", "2/3"},   {"0.7", "2/3"},   {"0.71", "3/4"},
      {"0.85", "3/4"},   {"0.86", "1"},     {"0.099", ""},    {"0.199", "1/8"},
      {"0.299", "1/4"},  {"12.12", "12 1/8"}, {"99.85", "99 3/4"}, {"9999.9", "10000"},
      {"1.2.3", "1 1/4"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AmountToFractionText(amountValue(c.amount)), c.shown) << c.amount;
}

// Past single precision the whole would be infinite: the largest value is shown instead.
TEST(AmountToFractionText, AmountsBeyondSinglePrecisionAreNeverInf) {
  const std::string largest = "340282346638528859811704183484516925440";
  // The first and last lie just past the single-precision limit of about 3.4e38; the middle one
  // still fits a double.
  for (const std::string& text : {std::string(39, '9'), std::string(300, '9') + ".5", std::string("4") + std::string(38, '0')})
    EXPECT_EQ(AmountToFractionText(amountValue(text)), largest) << text;
  EXPECT_EQ(AmountToFractionText(1e300), largest);
}

// The single-precision tests must give the exact decimal band for every
// amount text that a record can hold.
TEST(AmountToFractionText, SinglePrecisionAgreesWithExactDecimalsForEveryStoredText) {
  // Indexed by band. Band 7 has no word because it adds one to the whole instead.
  const char* words[] = {"", "1/8", "1/4", "1/3", "1/2", "2/3", "3/4"};
  auto exact = [&](long long whole, long long frac, long long scale) {
    // Thresholds in thousandths compared exactly: frac / scale against t / 1000.
    auto lt = [&](long long t) { return frac * 1000 < t * scale; };
    auto le = [&](long long t) { return frac * 1000 <= t * scale; };
    // Tested from the lowest band up, so the first match wins. For .85, frac is 85 and scale 100:
    // 85 * 1000 <= 850 * 100 holds with equality and gives band 6, 3/4.
    int band = lt(100) ? 0 : lt(200) ? 1 : lt(300) ? 2 : le(400) ? 3 : le(600) ? 4 : le(700) ? 5
             : le(850) ? 6 : 7;
    if (band == 7) return std::to_string(whole + 1);
    std::string w = words[band];
    if (whole > 0) return w.empty() ? std::to_string(whole) : std::to_string(whole) + " " + w;
    return w;
  };
  int checked = 0;
  // Every text of up to 5 characters: i integer digits, a point, f fraction digits.
  for (int intDigits = 0; intDigits <= 4; ++intDigits) {
    // With four integer digits and the point there is no room for a fraction digit, so that round
    // adds no texts.
    for (int fracDigits = 1; intDigits + 1 + fracDigits <= 5; ++fracDigits) {
      long long scale = 1;
      for (int k = 0; k < fracDigits; ++k) scale *= 10;
      long long wholeMax = 1;
      for (int k = 0; k < intDigits; ++k) wholeMax *= 10;
      for (long long whole = 0; whole < wholeMax || (intDigits == 0 && whole == 0); ++whole) {
        for (long long frac = 0; frac < scale; ++frac) {
          std::string f = std::to_string(frac);
          // Restores the leading zeros that to_string drops: 5 with three fraction digits becomes
          // 005, meaning .005 and not .5.
          f.insert(0, static_cast<size_t>(fracDigits) - f.size(), '0');
          std::string text = (intDigits ? std::to_string(whole) : "") + "." + f;
          ASSERT_EQ(AmountToFractionText(amountValue(text)), exact(whole, frac, scale)) << text;
          ++checked;
        }
        if (intDigits == 0) break;
      }
    }
  }
  // Guards against loops that silently test nothing; as written they produce 43210 texts.
  EXPECT_GT(checked, 10000);
}

TEST(FractionToDecimalText, DisplayTextBackToDecimals) {
  // Thirds, sixths and sixteenths are cut to two decimals, while eighths keep three. A whole of 0
  // is dropped, and a fraction that is not recognised, such as 5/9 or /2, comes back unchanged.
  struct Case { const char* shown; const char* decimal; } cases[] = {
      {"1 1/2", "1.5"}, {"1/3", ".33"}, {"12 3/4", "12.75"}, {"3", "3"}, {"", ""},
      {"1/16", ".06"}, {"2 7/8", "2.875"}, {"1/6", ".17"}, {"5/9", "5/9"}, {"/2", "/2"},
      {"0 1/2", ".5"}, {"1 1/8", "1.125"},
  };
  for (const auto& c : cases) EXPECT_EQ(FractionToDecimalText(c.shown), c.decimal) << c.shown;
}

TEST(FractionPickerValues, EntriesAndTheAmountsTheyWrite) {
  ASSERT_EQ(FractionPickerValues.size(), 14u);
  EXPECT_STREQ(FractionPickerValues[0].entry, "1/8");
  EXPECT_STREQ(FractionPickerValues[0].amount, "0.125");
  EXPECT_STREQ(FractionPickerValues[9].entry, "1 1/3");
  EXPECT_STREQ(FractionPickerValues[9].amount, "1.33");
  EXPECT_STREQ(FractionPickerValues[13].amount, "2");
  for (const auto& v : FractionPickerValues) {
    // Amount texts in a record are at most 5 characters long. Rounded amounts still lead back to
    // their entry: 1.33 has .33 in the band up to 0.4 and shows 1 1/3.
    EXPECT_LE(std::string(v.amount).size(), 5u);
    // Each entry's amount shows again as the entry.
    EXPECT_EQ(AmountToFractionText(amountValue(v.amount)), v.entry) << v.entry;
  }
}
