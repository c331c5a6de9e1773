/*
 * Converts between Qt text and Windows-1252 bytes, with one table for 0x80 to 0x9F that is indexed
 * to decode and searched to encode.
 */
#include "platform/codec.h"

#include <QList>

#include <array>

namespace platform {
namespace {

// 0x80..0x9F; the unassigned bytes keep their own number.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int byteFor(char32_t ch) {
  // U+0081 is not caught here but found in the table, as byte 0x81; U+0080 is in neither place and
  // gives -1.
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<int>(ch);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == ch) return 0x80 + i;
  return -1;
}

}  // namespace

bool canEncodeCp1252(char32_t ch) { return byteFor(ch) >= 0; }

std::string toCp1252(const QString& text, bool* ok) {
  std::string out;
  out.reserve(text.size());
  bool good = true;
  // Walking whole code points makes a character outside the BMP one '?', not two.
  for (char32_t ch : text.toUcs4()) {
    int b = byteFor(ch);
    if (b < 0) {
      good = false;
      b = '?';
    }
    out.push_back(static_cast<char>(b));
  }
  if (ok) *ok = good;
  return out;
}

QString fromCp1252(std::string_view bytes) {
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    out.append(QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b)));
  }
  return out;
}

}  // namespace platform
