#pragma once
// The planner's printed menus: the selected day alone, or it and the
// following days, each day a block with its date and the three meal columns
// under a page heading. Draws one whole document on a print surface.
#include <QDate>
#include <QString>

#include <string>

#include "menu_planner/menu_year_file.h"
#include "platform/print/print_surface.h"
#include "shared/print_font.h"

namespace menu_print {

struct MenuPrintOptions {
  print_font::PrintFontValues font;  // the shared print font; its colour as shown
  bool printDate = true;             // "Print Date on each page"
  bool gridLines = true;             // "Print Grid Lines"
  std::string familyName;            // Windows-1252; empty for none
  QDate today;                       // for "Printed on "
  bool currentDateOnly = true;       // else the range
  QDate selected;                    // the selected day
  std::string following;             // the number-of-days box as typed
};

// The print panel's range caption.
QString rangeCaption(bool currentDateOnly);

inline constexpr const char* kNoDayEntries = "No menu items were found for this date.";

enum class Outcome { Drawn, NothingToPrint };

// RenderMenuPrint: the whole document anew. A single day never saved gives
// NothingToPrint after the page heading, which ends the document. Each year
// file is read once through `reader`.
Outcome RenderMenuPrint(platform::PrintSurface& surface, const MenuPrintOptions& options,
                        menu_planner::YearFileReader& reader);

}  // namespace menu_print
