/*
 * Turns the loosely typed PrintFont variants of HINFO1 into one plainly typed record and back, and
 * applies such a record to a print surface. Reading goes through the three coercions, so a setting
 * may hold a number, a text, a truth value or nothing; storing writes one fixed type for each
 * setting.
 */
#include "shared/print_font.h"

#include <cmath>
#include <cstdio>

#include "platform/codec.h"
#include "platform/print/print_surface.h"
#include "platform/text_rules.h"
#include "shared/hinfo1.h"

namespace print_font {

// True counts as -1, not 1, and a double that is infinite or not a number counts as 0, so callers
// can compare the result without a check of their own.
double numberValue(const Variant& v) {
  if (auto* d = std::get_if<double>(&v)) return std::isfinite(*d) ? *d : 0;
  if (auto* i = std::get_if<int32_t>(&v)) return *i;
  if (auto* b = std::get_if<bool>(&v)) return *b ? -1 : 0;
  if (auto* s = std::get_if<std::string>(&v)) return platform::text::leadingNumber(*s);
  return 0;
}

// The words are matched without regard to case or outer blanks; any other text goes by its leading
// number, so "-1" is true and "0" is false.
bool truthValue(const Variant& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  if (auto* s = std::get_if<std::string>(&v)) {
    const std::string u = platform::text::upper(platform::text::trimmed(*s));
    if (u == "TRUE") return true;
    if (u == "FALSE") return false;
  }
  return numberValue(v) != 0;
}

namespace {
// A number as the run time writes it into a text: no trailing zeros, single
// precision where the value is one.
std::string numberText(double d) {
  // Seven significant digits hide the tail of a single-precision value: 10.1 stored as a float
  // widens to about 10.1000004 and is still written "10.1".
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.7g", d);
  return buf;
}
}  // namespace

std::string textValue(const Variant& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* b = std::get_if<bool>(&v)) return *b ? "True" : "False";
  // An unset variant gives an empty text here, though numberValue reads it as 0.
  if (isEmpty(v)) return {};
  return numberText(numberValue(v));
}


PrintFontValues currentPrintFont() {
  PrintFontValues f;
  f.name = textValue(HINFO1::PrintFontName);
  f.size = numberValue(HINFO1::PrintFontSize);
  f.bold = truthValue(HINFO1::PrintFontBold);
  f.italic = truthValue(HINFO1::PrintFontItalic);
  f.underline = truthValue(HINFO1::PrintFontUnderline);
  f.strikethru = truthValue(HINFO1::PrintFontStrikethru);
  const double c = numberValue(HINFO1::PrintFontColor);
  // The range is tested before the cast, because converting a double that does not fit an int32_t
  // is undefined; such a colour becomes 0.
  f.color = c >= -2147483648.0 && c <= 2147483647.0 ? static_cast<int32_t>(c) : 0;
  return f;
}

void storePrintFont(const PrintFontValues& f) {
  HINFO1::PrintFontName = f.name;
  HINFO1::PrintFontSize = static_cast<double>(static_cast<float>(f.size));
  HINFO1::PrintFontBold = f.bold;
  HINFO1::PrintFontItalic = f.italic;
  HINFO1::PrintFontUnderline = f.underline;
  HINFO1::PrintFontStrikethru = f.strikethru;
  HINFO1::PrintFontColor = f.color;
}

void setSurfaceFont(platform::PrintSurface& s, const PrintFontValues& font) {
  s.setFontName(platform::fromCp1252(font.name));
  s.setFontSize(font.size);
  s.setFontBold(font.bold);
  s.setFontItalic(font.italic);
  s.setFontUnderline(font.underline);
  s.setFontStrikethru(font.strikethru);
}

}  // namespace print_font
