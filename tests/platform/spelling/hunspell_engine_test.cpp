#include <gtest/gtest.h>

#include <algorithm>

#include "platform/spelling/spell_engine.h"

using namespace platform::spelling;

TEST(MainDictionary, KnowsFlourAndSuggestsItForFlowr) {
  auto engine = openMainDictionary();
  ASSERT_NE(engine, nullptr) << "the American English Hunspell dictionary is missing";
  EXPECT_TRUE(engine->isCorrect("flour"));
  EXPECT_TRUE(engine->isCorrect("Flour"));
  EXPECT_FALSE(engine->isCorrect("flowr"));
  auto s = engine->suggest("flowr");
  EXPECT_NE(std::find(s.begin(), s.end(), "flour"), s.end());
  // Windows-1252 text reaches the UTF-8 dictionary whole: the typographic
  // apostrophe reads like the plain one.
  EXPECT_TRUE(engine->isCorrect("don\x92t"));
}

TEST(MainDictionary, MissingFilesGiveNoEngine) {
  EXPECT_EQ(openHunspell("/nonexistent/en_US.aff", "/nonexistent/en_US.dic"), nullptr);
}
