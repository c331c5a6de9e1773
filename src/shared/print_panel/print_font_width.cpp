/*
 * Builds the print layer's font from the shared settings and wraps a font as a function that
 * measures Windows-1252 text in twips.
 */
#include "shared/print_panel/print_font_width.h"

#include "platform/codec.h"
#include "platform/print/print_fonts.h"
#include "shared/print_font.h"
#include "platform/text_rules.h"

namespace print_panel {

platform::PrintFont SharedPrintFont() {
  const print_font::PrintFontValues shared = print_font::currentPrintFont();
  platform::PrintFont font;
  // A blank name leaves the default font name of platform::PrintFont in place.
  const std::string_view name = platform::text::trimmed(shared.name);
  if (!name.empty()) font.name = platform::fromCp1252(name);
  // An absurd size measures as the default rather than as nothing.
  if (shared.size > 0 && shared.size <= 1638) font.size = shared.size;
  font.bold = shared.bold;
  font.italic = shared.italic;
  font.underline = shared.underline;
  font.strikethru = shared.strikethru;
  return font;
}

text_width::TextWidth PrintFontWidth(const platform::PrintFont& font) {
  // The font is captured by value, so the measure stays usable after the caller's font is gone.
  return [font](std::string_view text) {
    return platform::textWidthTwips(font, platform::fromCp1252(text));
  };
}

}  // namespace print_panel
