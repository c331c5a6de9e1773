/*
 * Pins the byte layout of fixed-size records. Strings carry a two-byte little-endian length, and
 * variants put a two-byte tag before that length or before an integer; a value too big for the
 * record encodes to nothing, while empty input decodes to an empty string or zero.
 */
#include <gtest/gtest.h>

#include "shared/record_codec.h"

using namespace records;
using namespace std::string_literals;

TEST(RecordCodec, CountedString) {
  EXPECT_EQ(CountedStringRecord::encode("Yes", 20), "\x03\x00Yes"s);
  EXPECT_EQ(CountedStringRecord::encode("", 20), "\x00\x00"s);
  EXPECT_EQ(CountedStringRecord::encode(std::string(18, 'a'), 20)->size(), 20u);
  // The two length bytes count towards the 20: 18 characters fill the record exactly, 19 would
  // need 21.
  EXPECT_FALSE(CountedStringRecord::encode(std::string(19, 'a'), 20));
  EXPECT_EQ(CountedStringRecord::decode("\x03\x00YesXXXX"s), "Yes");
  EXPECT_EQ(CountedStringRecord::decode(std::string(20, '\0')), "");
  // A damaged length reads only as far as the record goes.
  EXPECT_EQ(CountedStringRecord::decode("\xFF\x00"
                                        "abc"s),
            "abc");
  EXPECT_EQ(CountedStringRecord::decode(""), "");
}

TEST(RecordCodec, Integer) {
  EXPECT_EQ(encodeInt16(-2), "\xFE\xFF"s);
  EXPECT_EQ(decodeInt16("\xFE\xFF"s), -2);
  EXPECT_EQ(decodeInt16("\x0A\x00"s), 10);
  EXPECT_EQ(decodeInt16(""), 0);
}

TEST(RecordCodec, VariantExamples) {
  // 16711680 is 0x00FF0000, so its bytes after tag 3 are 00 00 FF 00.
  struct Case { Variant value; std::string bytes; } cases[] = {
      {std::string("Def"), "\x08\x00\x03\x00" "Def"s},
      {int32_t{16711680}, "\x03\x00\x00\x00\xFF\x00"s},
      {std::string("WP10"), "\x08\x00\x04\x00WP10"s},
      {Variant{}, "\x00\x00"s},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VariantRecord::encode(c.value, 10), c.bytes);
    EXPECT_EQ(VariantRecord::decode(c.bytes + std::string(10 - c.bytes.size(), '\0')), c.value);
  }
  EXPECT_FALSE(VariantRecord::encode(std::string("1234567"), 10));  // 6 characters at most
  EXPECT_FALSE(VariantRecord::encode(3.5, 10));
  EXPECT_EQ(VariantRecord::decode("\x05\x00\x01\x02"s), Variant{});  // a tag never written
}

TEST(RecordCodec, OverlayKeepsTheRestOfTheRecord) {
  // Four new bytes replace 05 00 H e, and the six after them stay.
  EXPECT_EQ(overlay("\x05\x00HelloXYZ"s, "\x02\x00Hi"s, 10), "\x02\x00HilloXYZ"s);
  EXPECT_EQ(overlay("ab"s, "\x01\x00x"s, 6), "\x01\x00x\0\0\0"s);
}
