/*
 * Classifies and folds single Windows-1252 bytes, and builds the word search and the caseless
 * comparison on that. One byte is one character, so offsets and lengths stay true.
 */
#include "platform/spelling/spell_text.h"

namespace platform::spelling {
namespace {

// Capitals lie 32 below their small letters, except 0x8A, 0x8C and 0x8E, which lie 16 below, and
// 0x9F, whose partner is 0xFF. 0xD7 is the multiplication sign and stays.
unsigned char lowerByte(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x8A || c == 0x8C || c == 0x8E) return c + 16;
  if (c == 0x9F) return 0xFF;
  return c;
}

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
// 0x92 is the curly apostrophe.
bool isApostrophe(unsigned char c) { return c == '\'' || c == 0x92; }
bool isWordByte(unsigned char c) { return isLetter(c) || isDigit(c); }

}  // namespace

bool isLetter(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  if (c >= 0xC0 && c != 0xD7 && c != 0xF7) return true;
  return c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E ||
         c == 0x9F;
}

std::string lowerText(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(lowerByte(static_cast<unsigned char>(c)));
  return out;
}

bool equalNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (lowerByte(static_cast<unsigned char>(a[i])) != lowerByte(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// A run with a digit is read to its end and dropped whole, so "350F flour" from 0 gives start 5,
// length 5, not the "F". An apostrophe counts only between word bytes: "cooks'" yields "cooks".
std::optional<WordSpan> nextWord(std::string_view text, size_t from) {
  size_t i = from;
  const size_t n = text.size();
  auto at = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  while (i < n) {
    while (i < n && !isWordByte(at(i))) ++i;
    if (i >= n) break;
    size_t start = i;
    bool digits = false;
    while (i < n) {
      if (isWordByte(at(i))) {
        digits = digits || isDigit(at(i));
        ++i;
      } else if (isApostrophe(at(i)) && i + 1 < n && isWordByte(at(i + 1))) {
        ++i;  // don't, chef's
      } else {
        break;
      }
    }
    if (!digits) return WordSpan{start, i - start};
  }
  return std::nullopt;
}

}  // namespace platform::spelling
