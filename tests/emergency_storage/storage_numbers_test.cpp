/*
 * Checks how storage amounts are read from typed text and written back: the leading number, the
 * unit after it, the two text forms of a result and the single-precision limit. The reader takes
 * what it can from the front of the text and gives 0 where there is no number.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "emergency_storage/storage_numbers.h"

using namespace storage;

TEST(StorageNumbers, ReadsTheLeadingNumber) {
  // One blank before a fraction adds it to the whole number, so "2 1/2" is 2.5. Otherwise blanks
  // between digits are skipped: "1 2" is 12, and "2  1/2" with two blanks is 21. A zero divisor is
  // ignored, and a date reads as its first fraction, 12/25.
  const struct { const char* text; double value; } cases[] = {
      {"2 lbs", 2},        {".5", 0.5},           {"  -3.5 gals", -3.5}, {"+4", 4},
      {"1E3", 1000},       {"2.5e-1", 0.25},      {"2 Eggs", 2},         {"1 2", 12},
      {"1.2.3", 1.2},      {"- 5", -5},           {"abc", 0},            {"", 0},
      {"&H1F", 0},         {"&O17", 0},           {"1/2 gal", 0.5},      {"2 1/2 lbs", 2.5},
      {"3/4", 0.75},       {"5/0", 5},            {"2  1/2", 21},        {"1.5/2", 1.5},
      {"\t7\n", 7},        {"12/25/09", 12.0 / 25}, {".", 0},            {"-", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(numericValue(c.text), c.value) << c.text;
  // Overflow gives infinity, which toSingle then refuses.
  EXPECT_TRUE(std::isinf(numericValue("1E400")));
}

TEST(StorageNumbers, UnitIsWhatFollowsTheFirstBlankOrTheFraction) {
  // Only the first blank after the number splits, so "10 #10 cans" keeps "#10 cans". Text without
  // a number in front has no unit.
  const struct { const char* text; const char* unit; } cases[] = {
      {"2 lbs", "lbs"},          {"  2 lbs", "lbs"}, {"5", nullptr},           {"5 ", nullptr},
      {"2 1/2 lbs", "lbs"},      {"1/2 gal", "gal"}, {"1/2", nullptr},         {"10 #10 cans", "#10 cans"},
      {"300 lbs of wheat", "lbs of wheat"},          {"lbs", nullptr},
  };
  for (const auto& c : cases) {
    const auto unit = unitOf(c.text);
    if (c.unit) {
      ASSERT_TRUE(unit) << c.text;
      EXPECT_EQ(*unit, c.unit) << c.text;
    } else {
      EXPECT_FALSE(unit) << c.text;
    }
  }
}

TEST(StorageNumbers, ShortAndPaddedForms) {
  // The padded form puts a blank where a minus would stand and drops the zero before the point.
  // Both forms round to seven digits.
  const struct { float value; const char* shortText; const char* padded; } cases[] = {
      {8, "8", " 8"},
      {0.5f, "0.5", " .5"},
      {12.25f, "12.25", " 12.25"},
      {1234567, "1234567", " 1234567"},
      {12345678, "1.234568E+07", " 1.234568E+07"},
      {0, "0", " 0"},
      {-0.5f, "-0.5", "-.5"},
      {1.5f, "1.5", " 1.5"},
      {0.1f, "0.1", " .1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shortForm(c.value), c.shortText) << c.value;
    EXPECT_EQ(paddedForm(c.value), c.padded) << c.value;
  }
}

TEST(StorageNumbers, SinglePrecisionLimit) {
  // The largest single is about 3.4028E38, just above this value.
  EXPECT_TRUE(toSingle(3.4e38));
  EXPECT_FALSE(toSingle(1e39));
  EXPECT_FALSE(toSingle(-1e39));
  EXPECT_FALSE(toSingle(INFINITY));
}
