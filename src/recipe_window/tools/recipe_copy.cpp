/*
 * Lays the card out as plain text and puts it on the clipboard. The text grows from top to bottom:
 * type and recipe, up to ten ingredient rows, directions, then the cooking and serving sections if
 * they have content. Headings and rows take their ingredient width from the same widest entry,
 * which is why that is found first.
 */
#include "recipe_window/tools/recipe_copy.h"

#include <cmath>

#include "platform/codec.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "shared/hinfo1.h"
#include "platform/text_rules.h"

namespace recipe_tools {
namespace {

using recipe_card::kLines;

constexpr const char* kTab = "\t";
constexpr const char* kNL = "\r\n";
// The Type and Recipe lines and the directions end the other way round.
constexpr const char* kNL2 = "\n\r";

// The trailing blanks count: the whole text is measured to set its column's width, 8 characters
// for the amount in a fixed-width font.
constexpr std::string_view kAmountRef = "Amount  ";
constexpr std::string_view kMeasureRef = "Type         ";
constexpr std::string_view kIngredientRef = "Ingredient  ";

void message(const char* text, const char* title) {
  platform::desktop().msgBox(QString::fromLatin1(text),
                             platform::mb::OKOnly | platform::mb::Information,
                             QString::fromLatin1(title));
}

}  // namespace


std::string RecipeClipboardText(const recipe_card::CardBoxes& card, int copyOption,
                                const TextWidth& width) {
  const bool twoColumns = copyOption == 1;
  // Without a width function everything measures 0, so the ingredient column keeps its reference
  // text.
  auto measure = [&](std::string_view s) { return width ? width(s) : 0.0; };
  auto pad = [&](std::string s, std::string_view like) {
    return PadToWidth(std::move(s), measure(like), width);
  };

  // The widest left-column ingredient sets the ingredient column.
  std::string widest(kIngredientRef);
  // Only the first ten lines stand on the left; the right column's ingredients end their line and
  // need no padding.
  for (int i = 0; i < 10; ++i) {
    std::string ingredient = std::string(platform::text::trimmedRight(card.Text5[i]));
    if (measure(ingredient) > measure(widest)) widest = std::move(ingredient);
  }
  const std::string heading = pad("Ingredient", widest);

  std::string t;
  t += "Type: " + std::string(platform::text::trimmedRight(card.Combo1)) + kNL2;
  t += "Recipe: " + std::string(platform::text::trimmedRight(std::string_view(card.Combo2).substr(0, 45))) + kNL2;
  t += "Ingredients:";
  t += kNL;
  if (twoColumns)
    t += "Amount Type         " + heading + kTab + "Amount Type         Ingredient" + kNL;
  else
    t += "Amount Type          " + heading + kNL;

  for (int k = 0; k < 10; ++k) {
    const int r = k + 10;
    const bool filled = !card.Text1[k].empty() || !card.Text4[k].empty() || !card.Text5[k].empty() ||
                        !card.Text1[r].empty() || !card.Text4[r].empty() || !card.Text5[r].empty();
    if (!filled) continue;
    const std::string a = pad(std::string(platform::text::trimmedRight(card.Text1[k])), kAmountRef);
    const std::string m = pad(std::string(platform::text::trimmedRight(card.Text4[k])), kMeasureRef);
    // The target repeats the same a and m, so the blanks make up just the difference between this
    // ingredient and the widest.
    t += pad(a + m + card.Text5[k], a + m + widest);
    t += twoColumns ? kTab : kNL;
    t += pad(card.Text1[r], kAmountRef) + pad(card.Text4[r], kMeasureRef) + card.Text5[r] + kNL;
  }

  t += kNL;
  t += "Directions:";
  t += kNL;
  t += card.Text2 + kNL2;

  if (!card.Text3.empty() || !card.Text7.empty()) {
    t += "Cooking Information:";
    t += kNL;
    // Byte B0 is the degree sign in Windows-1252, decoded with the rest of the text before it
    // reaches the clipboard.
    if (!card.Text3.empty()) t += "Oven Temperature: " + card.Text3 + "\xB0" + kNL;
    if (!card.Text7.empty()) t += "Cooking Time: " + card.Text7 + kNL;
    t += kNL;
  }
  // A yield unit without a yield prints nothing.
  if (!card.Text6.empty()) {
    t += "Serving Information:";
    t += kNL;
    t += "Yields: " + card.Text6 + " " + card.Combo4 + kNL;
  }
  return t;
}

CopyOutcome CopyRecipeToClipboard(const recipe_card::CardBoxes& card, int copyOption,
                                  const TextWidth& width) {
  // Checked before the clipboard is touched, so a refusal leaves its contents alone. The pointer
  // is reset ahead of either message, as the message box waits for the user.
  if (card.Combo2.empty()) {
    HINFO1::ShowDefaultPointer();
    message("Please, first select Recipe to Copy to Clipboard!", "Copy Recipe to Windows Clipboard");
    return CopyOutcome::NoRecipe;
  }
  platform::doEvents();
  // Setting the text replaces whatever the clipboard held.
  platform::desktop().setClipboardText(platform::fromCp1252(RecipeClipboardText(card, copyOption, width)));
  HINFO1::ShowDefaultPointer();
  message("Recipe has been copied to the Windows Clipboard.", "Copy Option");
  return CopyOutcome::Copied;
}

}  // namespace recipe_tools
