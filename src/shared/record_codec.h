#pragma once
// The record encodings of the settings files, index files and backup
// information files, as pure functions over the bytes of one record.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shared/variant_value.h"

namespace records {

// A 16-bit little-endian length, then the characters.
struct CountedStringRecord {
  // Longer than the record can hold (L - 2) is refused: nothing is returned.
  static std::optional<std::string> encode(std::string_view text, int recordLength);
  // A length beyond the record is read as far as the record goes.
  static std::string decode(std::string_view record);
};

std::string encodeInt16(int16_t value);
int16_t decodeInt16(std::string_view record);

// A tagged value: tag 0 Empty, 3 a 32-bit integer, 8 a text.
struct VariantRecord {
  // Only Empty, int32_t and text can be stored; other values and texts too
  // long are refused.
  static std::optional<std::string> encode(const Variant& value, int recordLength);
  static Variant decode(std::string_view record);
};

// `encoded` laid over `old` (the record's previous bytes, zeros when new):
// the bytes after the encoding keep what was there.
std::string overlay(std::string old, std::string_view encoded, int recordLength);

}  // namespace records
