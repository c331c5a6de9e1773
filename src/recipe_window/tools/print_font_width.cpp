/*
 * Turns the shared HINFO1 print settings into a font, and wraps a font in a callable that measures
 * text. The settings are variants, so small readers take a string, number or truth value from
 * whatever type is held. A blank name or a size out of range keeps the font's own default.
 */
#include "recipe_window/tools/print_font_width.h"

#include <string>
#include <variant>

#include "platform/codec.h"
#include "platform/print/print_fonts.h"
#include "shared/hinfo1.h"
#include "shared/text_rules.h"

namespace recipe_tools {
namespace {

std::string textOf(const Variant& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  return {};
}

double numberOf(const Variant& v) {
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* i = std::get_if<int32_t>(&v)) return *i;
  if (const auto* s = std::get_if<std::string>(&v)) return text::leadingNumber(*s);
  return 0;
}

// Text is true when it reads TRUE in any case or leads with a nonzero number: " true " passes, "0"
// does not.
bool truthOf(const Variant& v) {
  if (const auto* b = std::get_if<bool>(&v)) return *b;
  if (const auto* s = std::get_if<std::string>(&v))
    return text::upper(text::trimmed(*s)) == "TRUE" || text::leadingNumber(*s) != 0;
  return numberOf(v) != 0;
}

}  // namespace

platform::PrintFont SharedPrintFont() {
  platform::PrintFont font;
  const std::string name(text::trimmed(textOf(HINFO1::PrintFontName)));
  if (!name.empty()) font.name = platform::fromCp1252(name);
  const double size = numberOf(HINFO1::PrintFontSize);
  // An absurd size measures as the default rather than as nothing.
  if (size > 0 && size <= 1638) font.size = size;
  font.bold = truthOf(HINFO1::PrintFontBold);
  font.italic = truthOf(HINFO1::PrintFontItalic);
  font.underline = truthOf(HINFO1::PrintFontUnderline);
  font.strikethru = truthOf(HINFO1::PrintFontStrikethru);
  return font;
}

TextWidth PrintFontWidth(const platform::PrintFont& font) {
  // The font is captured by value, so the measure outlives a temporary passed in.
  return [font](std::string_view text) {
    return platform::textWidthTwips(font, platform::fromCp1252(text));
  };
}

}  // namespace recipe_tools
