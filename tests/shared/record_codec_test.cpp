#include <gtest/gtest.h>

#include "shared/record_codec.h"

using namespace records;
using namespace std::string_literals;

TEST(RecordCodec, CountedString) {
  EXPECT_EQ(encodeCountedString("Yes", 20), "\x03\x00Yes"s);
  EXPECT_EQ(encodeCountedString("", 20), "\x00\x00"s);
  EXPECT_EQ(encodeCountedString(std::string(18, 'a'), 20)->size(), 20u);
  EXPECT_FALSE(encodeCountedString(std::string(19, 'a'), 20));
  EXPECT_EQ(decodeCountedString("\x03\x00YesXXXX"s), "Yes");
  EXPECT_EQ(decodeCountedString(std::string(20, '\0')), "");
  // A damaged length reads only as far as the record goes.
  EXPECT_EQ(decodeCountedString("\xFF\x00" "abc"s), "abc");
  EXPECT_EQ(decodeCountedString(""), "");
}

TEST(RecordCodec, Integer) {
  EXPECT_EQ(encodeInt16(-2), "\xFE\xFF"s);
  EXPECT_EQ(decodeInt16("\xFE\xFF"s), -2);
  EXPECT_EQ(decodeInt16("\x0A\x00"s), 10);
  EXPECT_EQ(decodeInt16(""), 0);
}

TEST(RecordCodec, VariantExamples) {
  struct Case { Variant value; std::string bytes; } cases[] = {
      {std::string("Def"), "\x08\x00\x03\x00" "Def"s},
      {int32_t{16711680}, "\x03\x00\x00\x00\xFF\x00"s},
      {std::string("WP10"), "\x08\x00\x04\x00WP10"s},
      {Variant{}, "\x00\x00"s},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(encodeVariant(c.value, 10), c.bytes);
    EXPECT_EQ(decodeVariant(c.bytes + std::string(10 - c.bytes.size(), '\0')), c.value);
  }
  EXPECT_FALSE(encodeVariant(std::string("1234567"), 10));  // 6 characters at most
  EXPECT_FALSE(encodeVariant(3.5, 10));
  EXPECT_EQ(decodeVariant("\x05\x00\x01\x02"s), Variant{});  // a tag never written
}

TEST(RecordCodec, OverlayKeepsTheRestOfTheRecord) {
  EXPECT_EQ(overlay("\x05\x00HelloXYZ"s, "\x02\x00Hi"s, 10), "\x02\x00HilloXYZ"s);
  EXPECT_EQ(overlay("ab"s, "\x01\x00x"s, 6), "\x01\x00x\0\0\0"s);
}
