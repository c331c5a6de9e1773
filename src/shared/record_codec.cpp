/*
 * Turns values into the bytes of one record and back, with numbers stored low byte first. The
 * encoders that return an optional refuse with nullopt, while decoding too few bytes gives an
 * empty or zero value instead of failing. Encoders return just the bytes they need, which overlay
 * can lay into a full-length record.
 */
#include "shared/record_codec.h"

namespace records {
namespace {
// Gives 0 when the two bytes are not both there. The unsigned char casts keep bytes above 0x7F
// from being sign-extended; hex 34 12 reads as 0x1234.
uint16_t u16(std::string_view r, size_t at) {
  if (r.size() < at + 2) return 0;
  return static_cast<uint16_t>(static_cast<unsigned char>(r[at]) |
                               (static_cast<unsigned char>(r[at + 1]) << 8));
}
void putU16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
}  // namespace

std::optional<std::string> CountedStringRecord::encode(std::string_view text, int recordLength) {
  // Testing for less than 2 first keeps a negative difference out of the cast. A length of 10
  // takes up to 8 characters.
  if (recordLength < 2 || text.size() > static_cast<size_t>(recordLength - 2)) return std::nullopt;
  std::string out;
  putU16(out, static_cast<uint16_t>(text.size()));
  out.append(text);
  return out;
}

std::string CountedStringRecord::decode(std::string_view record) {
  size_t n = u16(record, 0);
  // substr throws when its start lies past the end, so a shorter record has to leave here.
  if (record.size() < 2) return {};
  return std::string(record.substr(2, n));
}

std::string encodeInt16(int16_t value) {
  std::string out;
  putU16(out, static_cast<uint16_t>(value));
  return out;
}

int16_t decodeInt16(std::string_view record) { return static_cast<int16_t>(u16(record, 0)); }

std::optional<std::string> VariantRecord::encode(const Variant& value, int recordLength) {
  std::string out;
  if (isEmpty(value)) {
    putU16(out, 0);
  } else if (auto* i = std::get_if<int32_t>(&value)) {
    if (recordLength < 6) return std::nullopt;
    putU16(out, 3);
    auto u = static_cast<uint32_t>(*i);
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((u >> (8 * k)) & 0xFF));
  } else if (auto* s = std::get_if<std::string>(&value)) {
    // Below 4 the cast wraps to a huge number that no text exceeds, so the second test does the
    // refusing.
    if (s->size() > static_cast<size_t>(recordLength - 4) || recordLength < 4) return std::nullopt;
    putU16(out, 8);
    putU16(out, static_cast<uint16_t>(s->size()));
    out.append(*s);
  } else {
    return std::nullopt;
  }
  return out;
}

Variant VariantRecord::decode(std::string_view record) {
  switch (u16(record, 0)) {
    case 3: {
      if (record.size() < 6) return std::monostate{};
      uint32_t u = 0;
      for (int k = 0; k < 4; ++k) u |= static_cast<uint32_t>(static_cast<unsigned char>(record[2 + k])) << (8 * k);
      return static_cast<int32_t>(u);
    }
    case 8: {
      size_t n = u16(record, 2);
      if (record.size() < 4) return std::string();
      return std::string(record.substr(4, n));
    }
    default:  // Empty, or a tag the program never writes
      return std::monostate{};
  }
}

std::string overlay(std::string old, std::string_view encoded, int recordLength) {
  old.resize(static_cast<size_t>(recordLength), '\0');
  // Old "ABCDEF" with encoded "xy" and length 6 gives "xyCDEF".
  old.replace(0, encoded.size(), encoded);
  return old;
}

}  // namespace records
