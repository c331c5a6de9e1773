#pragma once
// The width measure of the recipe text copy: the shared print font
// (PrintFontSettings of HINFO1) measured through the print layer's font
// mapping, so the columns line up the same on a machine without a printer.
#include "platform/print/print_document.h"
#include "recipe_window/tools/recipe_copy.h"

namespace recipe_tools {

// The print font the print panels share; Times New Roman 12 where a setting is not made.
platform::PrintFont SharedPrintFont();

// Text widths in twips in `font`.
TextWidth PrintFontWidth(const platform::PrintFont& font);

}  // namespace recipe_tools
