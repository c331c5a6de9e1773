/*
 * Reads numbers from the front of single-byte texts, compares and upper-cases them by Windows-1252
 * letters, and strips blanks from their ends. The signed reader takes off one minus and leaves the
 * rest to the unsigned one. Nothing here depends on the process locale. The trimming functions
 * return views into the caller's text, which must outlive them.
 */
#include "platform/text_rules.h"

#include <charconv>
#include <limits>

namespace platform::text {
namespace {
// Capitals 0xC0 to 0xDE sit 32 below their small letters, except 0xD7, the multiplication sign.
// The remaining accented pairs are irregular, so 0x8A becomes 0x9A. upperByte is the exact mirror.
unsigned char lowerByte(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  if (c == 0x8A || c == 0x8C || c == 0x8E) return c + 16;  // Š Œ Ž
  if (c == 0x9F) return 0xFF;                              // Ÿ
  return c;
}
unsigned char upperByte(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  if (c == 0x9A || c == 0x9C || c == 0x9E) return c - 16;
  if (c == 0xFF) return 0x9F;
  return c;
}
}  // namespace

double signedLeadingNumber(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  if (i < s.size() && s[i] == '-') return -leadingNumber(s.substr(i + 1));
  return leadingNumber(s.substr(i));
}

double leadingNumber(std::string_view s) {
  std::string digits;
  bool point = false;
  for (char c : s) {
    if (c == ' ' || c == '\t') continue;
    if (c >= '0' && c <= '9') {
      digits.push_back(c);
    } else if (c == '.' && !point) {
      point = true;
      digits.push_back(c);
    } else {
      break;
    }
  }
  // A lone point has no digit to convert and counts as 0.
  if (digits.find_first_of("0123456789") == std::string::npos) return 0;
  if (digits.front() == '.') digits.insert(digits.begin(), '0');
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    // Past the range of a double: a whole part of that many digits is the
    // largest number there is, never 0; a fraction that small is 0.
    const size_t whole = digits.find('.');
    // Without a point, find gives npos and substr keeps the whole text.
    const std::string_view w = std::string_view(digits).substr(0, whole);
    return w.find_first_not_of('0') != std::string_view::npos ? std::numeric_limits<double>::max() : 0;
  }
  return value;
}

// Bytes compare as unsigned, so accented letters follow the ASCII ones. When one text begins the
// other, the shorter comes first: "Pie" before "pies".
int compareNoCase(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = lowerByte(static_cast<unsigned char>(a[i]));
    unsigned char y = lowerByte(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string upper(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(upperByte(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trimmed(std::string_view s) { return trimmedRight(trimmedLeft(s)); }

std::string_view trimmedLeft(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

std::string_view trimmedRight(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace platform::text
