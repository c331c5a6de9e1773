#pragma once
// The print font that the print panels share for the run (the PrintFont*
// variables of HINFO1) and the rules the panels apply to it: the default font
// at every opening, the size at opening, the displays, and Auto Size. Plain
// C++; no widgets.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "shared/print_font.h"
#include "shared/print_panel/print_panel_values.h"
#include "shared/variant_value.h"

namespace print_panel {

using print_font::currentPrintFont;
using print_font::numberValue;
using print_font::PrintFontValues;
using print_font::storePrintFont;
using print_font::textValue;
using print_font::truthValue;

// What a window's control shows as its font.
struct FontSource {
  std::string name;  // Windows-1252
  bool bold = false, italic = false, underline = false;
  int32_t color = 0;
};

// The two screen fonts that no printer prints.
bool isScreenFont(std::string_view name);

// The name the default printer takes for the source's font: a screen font
// (or no name) gives "Times New Roman", any other name stands; with no
// printer at all the name is "Courier".
std::string defaultPrintFontName(std::string_view sourceName, bool printerInstalled);

// ApplyDefaultPrintFont and the size rule at opening: name, bold and italic
// from the source (underline too when asked), the size reset where the
// window's values say so. Size, strikethrough and colour otherwise stand.
void applyDefaultPrintFont(const PrintPanelValues& values, const FontSource& source,
                           bool printerInstalled, bool takeUnderline = false);
// Opening step: a size not above 0 (unset counts as 0) becomes the default.
void defaultSizeWhenUnset(const PrintPanelValues& values);

// The name and size displays: a blank, then the value as the run time
// writes it (12 shows " 12", 10.5 shows " 10.5", the text "12" " 12").
std::string nameDisplayText(const Variant& name);
std::string sizeDisplayText(const Variant& size);

// What Auto Size asks of the print control.
class SizeMeasurer {
 public:
  virtual ~SizeMeasurer() = default;
  virtual void zeroMargins() = 0;
  virtual double pageWidth() = 0;
  virtual double fontSize() = 0;
  virtual void setFontSize(double points) = 0;
  virtual double probeWidth(int letters) = 0;  // that many letters "n" in the current font
};

// Font sizes Auto Size may step through.
inline constexpr double kAutoSizeSmallest = 1;
inline constexpr double kAutoSizeLargest = 1000;

// AutoSizePrintFont's search: the largest size, in whole steps from the
// control's current size, at which `letters` letters "n" are no wider than
// the page. Returns the whole part of the size found. The search stops at the
// ends of the size range and at a step that changes neither the size nor the
// width, so a control that ignores sizes or cannot measure ends it too.
// `afterStep` runs after every size step.
double autoSizeFontSize(SizeMeasurer& m, int letters, const std::function<void()>& afterStep = {});

}  // namespace print_panel
