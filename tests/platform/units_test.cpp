/*
 * Checks colour numbers, the conversion between pixels and twips, and the reading of colours from
 * setting texts.
 */
#include <gtest/gtest.h>

#include "platform/units.h"

using namespace platform;

TEST(Units, PaletteAndColourNumbersAreBgr) {
  EXPECT_EQ(QBColor(9), 16711680);  // light blue: blue in the third byte
  EXPECT_EQ(QBColor(12), 255);      // red in the low byte
  // Yellow is full red plus full green: 255 + 255 * 256 = 65535.
  EXPECT_EQ(QBColor(14), 65535);
  EXPECT_EQ(QBColor(7), 12632256);
  EXPECT_EQ(QBColor(0), 0);
  EXPECT_EQ(QBColor(15), 16777215);
  EXPECT_EQ(redOf(rgb(1, 2, 3)), 1);
  EXPECT_EQ(blueOf(16711680), 255);
}

TEST(Units, TwipsHoldWideScreens) {
  EXPECT_EQ(pixelsToTwips(3840), 57600);  // beyond 16 bits
  EXPECT_EQ(twipsToPixels(12000), 800);
  // At 15 twips to a pixel, 7 is under half a pixel and 8 over it, so the result is rounded to
  // nearest.
  EXPECT_EQ(twipsToPixels(7), 0);
  EXPECT_EQ(twipsToPixels(8), 1);
}

TEST(Units, ColourSettingTexts) {
  // A colour must be a whole number from 0 that fits in three bytes; 99999999 exceeds 16777215.
  struct Case { const char* text; std::optional<int32_t> color; } cases[] = {
      {"16711680", 16711680}, {"0", 0}, {"  255 ", 255}, {"Default", std::nullopt},
      {"", std::nullopt},     {"12x", std::nullopt}, {"-5", std::nullopt}, {"99999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseColorSetting(c.text), c.color) << c.text;
}
