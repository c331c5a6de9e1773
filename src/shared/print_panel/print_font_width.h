#pragma once
// The width measure of the text copies: the shared print font
// (PrintFontSettings of HINFO1) measured through the print layer's font
// mapping, so the columns line up the same on a machine without a printer.
#include "platform/print/print_document.h"
#include "shared/text_width.h"

namespace print_panel {

// The print font the print panels share; Times New Roman 12 where a setting is not made.
platform::PrintFont SharedPrintFont();

// Text widths in twips in `font`.
text_width::TextWidth PrintFontWidth(const platform::PrintFont& font);

}  // namespace print_panel
