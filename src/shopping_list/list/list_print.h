#pragma once
// The shopping list as a printed page: a centred heading with the family
// name and the trip date, column titles, and the items behind a "[   ]" box
// with their amounts, two columns to a page, with a gap and an optional
// divider after every fifth item of a column; and the blank ruled
// worksheet. Drawn on the print control in twips from the paper's edges.
#include <QString>

#include "shared/print_font.h"

#include <utility>
#include <vector>

namespace platform {
class PrintSurface;
}

namespace shopping_list {

struct ListPrintSettings {
  QString familyName;
  QString dateLine;        // the trip date as printed (long date, or the box's text)
  bool dividers = true;    // after every fifth item
  bool printDate = true;   // else an empty line stands in its place
  // The shared print font; its colour, as shown, for text and lines.
  print_font::PrintFontValues font{"Times New Roman", 12};
};

// `rows`: the grid's item and amount cells as shown, in display order; rows
// without an item are skipped.
void RenderShoppingList(platform::PrintSurface& s, const std::vector<std::pair<QString, QString>>& rows,
                        const ListPrintSettings& settings);

// The blank ruled worksheet, one page, in the print font of `settings`
// (its list options unused): as many rows as fit above H - 400.
void RenderShoppingWorksheet(platform::PrintSurface& s, const ListPrintSettings& settings);

// The item as printed: the box, then the item in a 28-character field;
// items over 26 characters (leading blanks aside) are cut to 26 behind three blanks.
QString PrintedItem(const QString& item);

}  // namespace shopping_list
