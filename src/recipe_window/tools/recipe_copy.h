#pragma once
// The recipe shown on the card as plain text for the clipboard, with the
// ingredients in two columns side by side or in one column. Columns are
// lined up with blanks, measured by a text-width function (the print font's
// widths in the program, a fixed width in tests). Texts are Windows-1252 bytes.
//
// The window's copy command (mOCo1_Click) shows "Copy Option" in status
// panel 1, hides the pick lists, shows the busy pointer and Copyfrm1, then
// calls CopyRecipeToClipboard with HINFO1::CopyOption and the measure
// PrintFontWidth(SharedPrintFont()) (shared/print_panel/print_font_width.h), and afterwards
// shows its caption in status panel 1 again.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "recipe_card/card_model.h"
#include "shared/text_width.h"

namespace recipe_tools {

// The width measure and the padding the planner's copy shares.
using text_width::TextWidth;
using text_width::PadToWidth;

// The clipboard text of the card: two columns when copyOption is 1, one column otherwise.
std::string RecipeClipboardText(const recipe_card::CardBoxes& card, int copyOption,
                                const TextWidth& width);

enum class CopyOutcome { NoRecipe, Copied };

// The copy command after Copyfrm1: the text onto the clipboard and the message, or the no-recipe message.
CopyOutcome CopyRecipeToClipboard(const recipe_card::CardBoxes& card, int copyOption,
                                  const TextWidth& width);

}  // namespace recipe_tools
