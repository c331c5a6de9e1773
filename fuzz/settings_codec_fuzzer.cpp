// The settings encodings from any record bytes: counted string, 16-bit
// integer and tagged value. What is decoded encodes back over the record to
// the same value (and the same bytes where the record was well formed), and
// any text or number written reads back as written. The shell's read rules
// always give a value.
#include <algorithm>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "shared/record_codec.h"
#include "shared/settings_store.h"

using namespace records;

namespace {
size_t u16(std::string_view r) {
  return static_cast<unsigned char>(r[0]) | (static_cast<unsigned char>(r[1]) << 8);
}

// The shell's read rules always give a value.
void rules(const std::string& text, const Variant& value) {
  FUZZ_CHECK(shell_rules::screenModeFromSetting(text) == (text.starts_with("Yes") ? 9 : 0));
  const int16_t hidden = shell_rules::topToolbarHiddenFromSetting(text);
  FUZZ_CHECK(hidden == 0 || hidden == 99);
  const Variant background = shell_rules::mainBackgroundFromSetting(value);
  FUZZ_CHECK(!isEmpty(background));
  if (auto* s = std::get_if<std::string>(&background)) FUZZ_CHECK(!s->empty());
}

void decodedRecord(std::string_view r) {
  const int length = static_cast<int>(r.size());

  const std::string text = decodeCountedString(r);
  if (r.size() < 2) {
    FUZZ_CHECK(text.empty());
    FUZZ_CHECK(decodeInt16(r) == 0);
    FUZZ_CHECK(isEmpty(decodeVariant(r)));
    return;
  }
  FUZZ_CHECK(text.size() <= r.size() - 2);
  FUZZ_CHECK(encodeInt16(decodeInt16(r)) == r.substr(0, 2));
  const Variant value = decodeVariant(r);
  const size_t tag = u16(r);
  if (tag == 3 && r.size() >= 6) {
    FUZZ_CHECK(std::holds_alternative<int32_t>(value));
  } else if (tag == 8) {
    FUZZ_CHECK(std::holds_alternative<std::string>(value));
    FUZZ_CHECK(std::get<std::string>(value).size() <= std::max<size_t>(r.size(), 4) - 4);
  } else {
    FUZZ_CHECK(isEmpty(value));
  }
  rules(text, value);

  // The re-encoding holds for records the size of the program's (10 bytes or more).
  if (r.size() < 10) return;
  const auto encodedText = encodeCountedString(text, length);
  FUZZ_CHECK(encodedText.has_value());
  const std::string textRecord = overlay(std::string(r), *encodedText, length);
  FUZZ_CHECK(textRecord.size() == r.size());
  FUZZ_CHECK(decodeCountedString(textRecord) == text);
  if (u16(r) <= r.size() - 2) FUZZ_CHECK(textRecord == r);

  // A decoded value always fits its own record again.
  const auto encoded = encodeVariant(value, length);
  FUZZ_CHECK(encoded.has_value());
  const std::string valueRecord = overlay(std::string(r), *encoded, length);
  FUZZ_CHECK(valueRecord.size() == r.size());
  FUZZ_CHECK(decodeVariant(valueRecord) == value);
  const bool wellFormed = tag == 0 || tag == 3 || (tag == 8 && u16(r.substr(2)) <= r.size() - 4);
  if (wellFormed) FUZZ_CHECK(valueRecord == r);
}

// The bytes as a value written into each record length the settings files use.
void writtenValue(std::string_view bytes) {
  for (int length : {10, 20, 40}) {
    const std::string old(static_cast<size_t>(length), '\x5A');
    const auto text = encodeCountedString(bytes, length);
    FUZZ_CHECK(text.has_value() == (bytes.size() <= static_cast<size_t>(length - 2)));
    if (text) FUZZ_CHECK(decodeCountedString(overlay(old, *text, length)) == bytes);

    const auto tagged = encodeVariant(std::string(bytes), length);
    FUZZ_CHECK(tagged.has_value() == (bytes.size() <= static_cast<size_t>(length - 4)));
    if (tagged) FUZZ_CHECK(decodeVariant(overlay(old, *tagged, length)) == Variant(std::string(bytes)));

    if (bytes.size() >= 4) {
      int32_t n;
      std::memcpy(&n, bytes.data(), 4);
      const auto number = encodeVariant(n, length);
      FUZZ_CHECK(number.has_value());
      FUZZ_CHECK(decodeVariant(overlay(old, *number, length)) == Variant(n));
      const auto small = static_cast<int16_t>(n);
      FUZZ_CHECK(decodeInt16(overlay(old, encodeInt16(small), length)) == small);
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::bytesOf(data, size);
  decodedRecord(bytes);
  writtenValue(bytes);
  return 0;
}
