#include <gtest/gtest.h>

#include "platform/spelling/scripted_spelling.h"
#include "recipe_card/spelling/auto_correct_list.h"
#include "recipe_card/spelling/auto_correct_pass.h"

using namespace recipe_card;

TEST(AutoCorrectList, HandsThePairsToTheComponentInTheirOrder) {
  platform::spelling::SpellComponent c(nullptr, nullptr);
  LoadAutoCorrectList(c);
  ASSERT_EQ(c.autoCorrectCount(), 243u);
  struct Entry {
    size_t position;  // 1-based, as the list counts
    const char* misspelling;
    const char* correction;
  };
  for (const Entry& e : std::vector<Entry>{{1, "ABBOUT", "ABOUT"},
                                           {17, "ALOT", "A LOT"},
                                           {101, "I", "I"},
                                           {157, "RECCOMEND", "RECOMMEND"},
                                           {158, "RECIEVE", "RECEIVE"},
                                           {159, "RECCOMEND", "RECOMMEND"},
                                           {196, "TEH", "THE"},
                                           {201, "THEIR ARE", "THERE ARE"},
                                           {243, "YUOR", "YOUR"}}) {
    EXPECT_EQ(c.autoCorrectMisspelling(e.position - 1), e.misspelling) << e.position;
    EXPECT_EQ(c.autoCorrectCorrection(e.position - 1), e.correction) << e.position;
  }
  for (const auto& p : autoCorrectPairs()) {
    EXPECT_FALSE(p.misspelling.empty());
    EXPECT_FALSE(p.correction.empty());
  }
}

TEST(AutoCorrectPass, OnePairOverOneField) {
  struct Case {
    const char* field;
    const char* misspelling;
    const char* correction;
    const char* result;
  };
  const std::vector<Case> cases = {
      {"teh flour", "TEH", "THE", "the flour"},
      {"Teh flour", "TEH", "THE", "The flour"},
      {"TEH flour", "TEH", "THE", "The flour"},
      {"sift teh", "TEH", "THE", "sift the"},
      {"teh teh teh", "TEH", "THE", "the the the"},
      {"teh, flour", "TEH", "THE", "teh, flour"},
      {"(teh) teh.", "TEH", "THE", "(teh) teh."},
      {"tehteh", "TEH", "THE", "tehteh"},
      {"alot of salt", "ALOT", "A LOT", "a lot of salt"},
      {"Alot of salt", "ALOT", "A LOT", "A lot of salt"},
      {"their are two", "THEIR ARE", "THERE ARE", "there are two"},
      {"Their are two", "THEIR ARE", "THERE ARE", "There are two"},
      {"their  are two", "THEIR ARE", "THERE ARE", "their  are two"},
      // Nothing to replace: the field is still written back trimmed.
      {"   2 eggs  ", "TEH", "THE", "2 eggs"},
      // The case rule lower-cases every correction of a word typed in lower
      // case, so "i" stays "i"; the search goes on after the replacement and ends.
      {"i think i said i", "I", "I", "i think i said i"},
      {"I said", "I", "I", "I said"},
      // Windows-1252 capitals count as capitals.
      {"\xC9teh", "\xC9TEH", "ETH", "Eth"},
  };
  for (const Case& c : cases) {
    auto r = autoCorrectField(c.field, c.misspelling, c.correction, 35);
    ASSERT_TRUE(r.has_value()) << c.field;
    EXPECT_EQ(*r, c.result) << c.field;
  }
}

TEST(AutoCorrectPass, BlankFieldsArePassedOverAndLongResultsCut) {
  EXPECT_FALSE(autoCorrectField("", "TEH", "THE", 35).has_value());
  EXPECT_FALSE(autoCorrectField("    ", "TEH", "THE", 35).has_value());
  // 35 characters grow by one and are cut to the box's 35.
  const std::string field = "alot of chopped fresh basil, minced";
  ASSERT_EQ(field.size(), 35u);
  EXPECT_EQ(*autoCorrectField(field, "ALOT", "A LOT", 35), "a lot of chopped fresh basil, mince");
  EXPECT_EQ(*autoCorrectField(field, "ALOT", "A LOT", 1000), "a lot of chopped fresh basil, minced");
}

TEST(AutoCorrectPass, DirectionsMatchOnlyBetweenBlanks) {
  // A line break touches the word, so it is no match there.
  EXPECT_EQ(*autoCorrectField("Mix teh eggs.\r\nteh oven", "TEH", "THE", 1000),
            "Mix the eggs.\r\nteh oven");
}
