/*
 * Applies the panels' rules to the shared print font: which name and styles a source font gives,
 * when the size is reset, how both are displayed, and the Auto Size search. The opening rules
 * write straight into HINFO1, while the search touches only the measurer it is given and leaves
 * its caller to store the size returned.
 */
#include "shared/print_panel/print_font_rules.h"

#include <cmath>

#include "shared/hinfo1.h"
#include "platform/text_rules.h"

namespace print_panel {

bool isScreenFont(std::string_view name) { return name == "MS Sans Serif" || name == "MS Serif"; }

// The missing printer is tested first, so "Courier" wins even over a usable source name.
std::string defaultPrintFontName(std::string_view sourceName, bool printerInstalled) {
  if (!printerInstalled) return "Courier";
  if (isScreenFont(sourceName) || platform::text::trimmed(sourceName).empty()) return "Times New Roman";
  return std::string(sourceName);
}

void applyDefaultPrintFont(const PrintPanelValues& values, const FontSource& source,
                           bool printerInstalled, bool takeUnderline) {
  // The size is stored as a text here but as a number in defaultSizeWhenUnset; numberValue and
  // textValue accept both.
  if (values.screenFontSetsSize && isScreenFont(source.name))
    HINFO1::PrintFontSize = std::string(values.defaultSizeText);
  HINFO1::PrintFontName = defaultPrintFontName(source.name, printerInstalled);
  HINFO1::PrintFontBold = source.bold;
  HINFO1::PrintFontItalic = source.italic;
  if (takeUnderline) HINFO1::PrintFontUnderline = source.underline;
}

void defaultSizeWhenUnset(const PrintPanelValues& values) {
  if (!(numberValue(HINFO1::PrintFontSize) > 0))
    HINFO1::PrintFontSize = platform::text::leadingNumber(values.defaultSizeText);
}

std::string nameDisplayText(const Variant& name) { return " " + textValue(name); }
std::string sizeDisplayText(const Variant& size) { return " " + textValue(size); }

// Grows past the fit, then shrinks back. If a letter run measured 10 per point on a page of 105, a
// start at 8 would step to 11 (110, too wide), and the second pass would step down to 10 (100) and
// return 10.
double autoSizeFontSize(SizeMeasurer& m, int letters, const std::function<void()>& afterStep) {
  // One size step; false when it cannot be taken or changes nothing.
  double width = 0;
  auto step = [&](double by) {
    const double before = m.fontSize();
    const double next = before + by;
    if (!(next >= kAutoSizeSmallest && next <= kAutoSizeLargest)) return false;
    m.setFontSize(next);
    if (afterStep) afterStep();
    const double widthBefore = width;
    width = m.probeWidth(letters);
    // A step counts only if both size and width changed; otherwise the loops could repeat without
    // getting nearer the page width.
    return m.fontSize() != before && width != widthBefore;
  };

  for (int pass = 0; pass < 2; ++pass) {
    m.zeroMargins();
    width = m.probeWidth(letters);
    const double page = m.pageWidth();
    if (page > width) {
      while (static_cast<float>(page) > width)
        if (!step(+1)) break;
      continue;  // the second pass shrinks back past the fit
    }
    while (page < width)
      if (!step(-1)) break;
    break;
  }
  const double found = std::floor(m.fontSize());
  return std::isfinite(found) ? found : 0;
}

}  // namespace print_panel
