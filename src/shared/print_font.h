#pragma once
// The print font the print panels share for the run: the seven PrintFont*
// variants of HINFO1, read as the run time coerces them and written as one.
#include <cstdint>
#include <string>

#include "shared/variant_value.h"

namespace platform {
class PrintSurface;
}

namespace print_font {

// The font settings as the engines take them.
struct PrintFontValues {
  std::string name;  // Windows-1252
  double size = 0;
  bool bold = false, italic = false, underline = false, strikethru = false;
  int32_t color = 0;  // as stored: a system colour stays one
};

// A variant read as the run time coerces it: a number as it is, a text by
// the number it begins with ("12" is 12), anything else 0.
double numberValue(const Variant& v);
bool truthValue(const Variant& v);
std::string textValue(const Variant& v);

// HINFO1's seven settings, read and written as one.
PrintFontValues currentPrintFont();
void storePrintFont(const PrintFontValues& font);

// The print control's font: name, size, bold, italic, underline and strikethrough.
void setSurfaceFont(platform::PrintSurface& s, const PrintFontValues& font);

}  // namespace print_font
