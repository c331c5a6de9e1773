/*
 * Checks that bytes and text convert both ways through Windows-1252, and that a character without
 * a byte is reported.
 */
#include <gtest/gtest.h>

#include "platform/codec.h"

using namespace platform;

TEST(Codec, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  bool ok = false;
  EXPECT_EQ(toCp1252(fromCp1252(all), &ok), all);
  EXPECT_TRUE(ok);
}

TEST(Codec, MapsTheWindowsCharacters) {
  // The literal is split before the last e, which the hex escape would otherwise take as another
  // digit.
  struct Case { QString text; std::string bytes; } cases[] = {
      {QString::fromUtf8("€"), "\x80"},
      {QString::fromUtf8("“quoted”"), "\x93quoted\x94"},
      {QString::fromUtf8("crème brûlée"), "cr\xE8me br\xFBl\xE9" "e"},
      {QString::fromUtf8("½ tsp"), "\xBD tsp"},
  };
  for (const auto& c : cases) {
    bool ok = false;
    EXPECT_EQ(toCp1252(c.text, &ok), c.bytes) << c.text.toStdString();
    EXPECT_TRUE(ok);
    EXPECT_EQ(fromCp1252(c.bytes), c.text);
  }
}

TEST(Codec, RefusesCharactersWithoutAByte) {
  // Starts true so the call must clear it: the dash has byte 0x96, but the omega becomes a
  // question mark.
  bool ok = true;
  EXPECT_EQ(toCp1252(QString::fromUtf8("a–Ωb"), &ok), "a\x96?b");
  EXPECT_FALSE(ok);
  EXPECT_FALSE(canEncodeCp1252(U'Ω'));
  EXPECT_FALSE(canEncodeCp1252(U'😀'));
  EXPECT_TRUE(canEncodeCp1252(U'é'));
}
