#pragma once
// The record encodings of the settings files, index files and backup
// information files, as pure functions over the bytes of one record.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shared/variant_value.h"

namespace records {

// A 16-bit little-endian length, then the characters. Longer than the
// record can hold (L - 2) is refused: nothing is returned.
std::optional<std::string> encodeCountedString(std::string_view text, int recordLength);
// A length beyond the record is read as far as the record goes.
std::string decodeCountedString(std::string_view record);

std::string encodeInt16(int16_t value);
int16_t decodeInt16(std::string_view record);

// Tag 0 Empty, 3 a 32-bit integer, 8 a text. Only Empty, int32_t and text
// can be stored; other values and texts too long are refused.
std::optional<std::string> encodeVariant(const Variant& value, int recordLength);
Variant decodeVariant(std::string_view record);

// `encoded` laid over `old` (the record's previous bytes, zeros when new):
// the bytes after the encoding keep what was there.
std::string overlay(std::string old, std::string_view encoded, int recordLength);

}  // namespace records
