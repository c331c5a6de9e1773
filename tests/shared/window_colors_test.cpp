/*
 * Checks how stored setting texts become colours, panel choices and grid backgrounds, and how
 * colours go back to text. The readers are driven by tables: a row holds one stored text and the
 * result it must give, and the loop prints that text when a row fails. The last test asks whether
 * a colour clashes with a list of refused ones.
 */
#include <gtest/gtest.h>

#include "shared/window_colors.h"

using namespace window_colors;

TEST(ColorNumber, ReadsStoredTexts) {
  struct Case {
    const char* text;
    std::optional<int32_t> color;
  } cases[] = {
      {"12632256", 12632256},
      {"0", 0},
      {"  255  ", 255},
      {"16777215", 16777215},
      {"16777216", std::nullopt},            // no such colour
      {"-2147483633", kSystemButtonFace},    // a system colour
      {"-2147483643", kSystemWindow},
      {"-2147483600", std::nullopt},         // past the system colours
      {"-1", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"Default", std::nullopt},
      {"12a", std::nullopt},
      {"1.5", std::nullopt},
      {"- 5", std::nullopt},
      {"\x01\xff", std::nullopt},
  };
  // The quotes keep the empty and blank rows visible in a failure message.
  for (const auto& c : cases) EXPECT_EQ(parseColorNumber(c.text), c.color) << '"' << c.text << '"';
}

TEST(ColorNumber, WritesDigitsWithMinusForSystemColours) {
  EXPECT_EQ(formatColorNumber(12632256), "12632256");
  EXPECT_EQ(formatColorNumber(0), "0");
  EXPECT_EQ(formatColorNumber(kSystemButtonFace), "-2147483633");
  // A round trip: the text written for a system colour must read back as the same number.
  EXPECT_EQ(parseColorNumber(formatColorNumber(kSystemInfoBackground)), kSystemInfoBackground);
}

TEST(PanelSetting, DefaultIsTheExactWord) {
  using K = PanelSetting::Kind;
  struct Case {
    const char* stored;
    // When false, only blanks at the end are ignored, so "Default   " matches and "  Default" does
    // not; true drops the leading ones too.
    bool trimBoth;
    K kind;
    int32_t color;
  } cases[] = {
      {"Default", false, K::Default, 0},
      {"Default   ", false, K::Default, 0},
      {"default", false, K::Unusable, 0},
      {"DEFAULT", false, K::Unusable, 0},
      {"  Default", false, K::Unusable, 0},
      {"  Default", true, K::Default, 0},
      {"8421376", false, K::Color, 8421376},
      {"-2147483633", false, K::Color, kSystemButtonFace},
      {"", false, K::Unusable, 0},
      {"garbage", false, K::Unusable, 0},
  };
  for (const auto& c : cases) {
    auto s = readPanelSetting(c.stored, c.trimBoth);
    EXPECT_EQ(s.kind, c.kind) << c.stored;
    // The colour is compared for every kind, so a Default or Unusable result must leave it 0.
    EXPECT_EQ(s.color, c.color) << c.stored;
  }
  EXPECT_EQ(panelSettingText(true, 255), "Default");
  EXPECT_EQ(panelSettingText(false, 255), "255");
}

TEST(GridBackground, PicturesOnlyByKnownName) {
  using K = GridBackground::Kind;
  struct Case {
    const char* stored;
    // NoPicture is for a text that begins like a picture name but is not a known one, such as WP17
    // or WP03; "blue" is Unusable instead.
    K kind;
    const char* picture;
    int32_t color;
  } cases[] = {
      {"WP3", K::Picture, "WP3", 0},
      {"wp16   ", K::Picture, "wp16", 0},
      {"WP1", K::Picture, "WP1", 0},
      {"WP17", K::NoPicture, "", 0},
      {"WP0", K::NoPicture, "", 0},
      {"WP03", K::NoPicture, "", 0},
      {"WP/../x", K::NoPicture, "", 0},
      {" WP3", K::NoPicture, "", 0},  // the picture test trims, the name does not
      {"Default", K::Default, "", 0},
      {"16711680", K::Color, "", 16711680},
      {"", K::Unusable, "", 0},
      {"blue", K::Unusable, "", 0},
  };
  for (const auto& c : cases) {
    auto g = readGridBackground(c.stored);
    EXPECT_EQ(g.kind, c.kind) << c.stored;
    // The name keeps its stored case and loses the blanks at its end: "wp16   " gives "wp16".
    EXPECT_EQ(g.picture, c.picture) << c.stored;
    EXPECT_EQ(g.color, c.color) << c.stored;
  }
}

TEST(ConflictCheck, RefusesTheRecipeWindowsColours) {
  for (int32_t c : kRecipeRefusedColors) EXPECT_TRUE(colorConflicts(c, kRecipeRefusedColors));
  EXPECT_FALSE(colorConflicts(kLightGrey, kRecipeRefusedColors));
  EXPECT_FALSE(colorConflicts(255, std::span<const int32_t>{}));
}
