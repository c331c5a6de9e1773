/*
 * Pins down how numbers are read from the start of a text, with and without a sign, and how
 * Windows-1252 text is compared, capitalised and trimmed. The tables favour malformed input, since
 * these functions return a value for any text and report no error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "platform/text_rules.h"

TEST(TextRules, LeadingNumber) {
  // Spaces are skipped even between digits, so ` 1 2` is 12. A second point, a letter or a slash
  // ends the number, and a minus sign gives 0 here.
  struct Case { const char* text; double value; } cases[] = {
      {"1.5", 1.5}, {"1.2.3", 1.2}, {" 1 2", 12}, {"", 0}, {"abc", 0}, {".25", 0.25},
      {"3 cups", 3}, {"2e5", 2}, {"-4", 0}, {"0.06", 0.06}, {"12.", 12}, {".", 0}, {"1/2", 1},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(platform::text::leadingNumber(c.text), c.value) << c.text;

  // Past a double's range: a huge number is the largest there is, never 0.
  const std::string huge(400, '9'), tiny = "0." + std::string(400, '0') + "1";
  EXPECT_EQ(platform::text::leadingNumber(huge), std::numeric_limits<double>::max());
  EXPECT_EQ(platform::text::leadingNumber(huge + ".5"), std::numeric_limits<double>::max());
  EXPECT_EQ(platform::text::leadingNumber(tiny), 0);
}

TEST(TextRules, SignedLeadingNumber) {
  // One minus may stand apart from its digits, but a second one leaves no number.
  struct Case { const char* text; double value; } cases[] = {
      {"-5", -5}, {"  -2.5", -2.5}, {"- 3", -3}, {"5-", 5}, {"--5", 0}, {"-", 0},
      {"abc", 0}, {"1e9", 1}, {"3.5", 3.5}, {"", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(platform::text::signedLeadingNumber(c.text), c.value) << c.text;
}

TEST(TextRules, CaseBlindStableOrder) {
  // Apple and apple compare equal, so the stable sort keeps their input order. The literals are
  // split because the c of clair would be read as part of the hex escape.
  std::vector<std::string> names = {"banana", "Apple", "apple", "Cherry", "\xC9" "clair", "\xE9" "clair"};
  std::stable_sort(names.begin(), names.end(), platform::text::lessNoCase);
  EXPECT_EQ(names, (std::vector<std::string>{"Apple", "apple", "banana", "Cherry", "\xC9" "clair",
                                             "\xE9" "clair"}));
  EXPECT_EQ(platform::text::upper("full1 \xE9"), "FULL1 \xC9");
  EXPECT_EQ(platform::text::trimmed("  a b  "), "a b");
}
