/*
 * Builds the amount text one key press at a time: each press takes the box's text and returns the
 * new text, with no state kept in between.
 */
#include "shopping_list/list/amount_keys.h"

#include "platform/text_rules.h"

namespace shopping_list {

const char* measureCaption(int index) {
  static const char* const kCaptions[kMeasureKeys] = {
      "Bag(s)",  "Bottle(s)", "Box(es)",   "Can(s)",     "Carton(s)", "Dozen",    "Gallon(s)",
      "Loaf(es)", "Liter(s)", "Ounce(s)", "Package(s)", "Pint(s)",   "Pound(s)", "Quart(s)"};
  return index >= 0 && index < kMeasureKeys ? kCaptions[index] : "";
}

std::string measureWord(std::string_view caption, double amount) {
  if (caption.size() == 5) return std::string(caption);  // "Dozen"
  const bool es = caption == "Box(es)" || caption == "Loaf(es)";
  // Takes off "(es)" or "(s)": "Box(es)" gives "Box", "Can(s)" gives "Can".
  const size_t cut = es ? 4 : 3;
  const std::string singular(caption.substr(0, caption.size() > cut ? caption.size() - cut : 0));
  if (amount < 2) return singular;
  if (caption == "Box(es)") return "Boxes";
  if (caption == "Loaf(es)") return "Loafes";
  return singular + "s";
}

std::string pressDigit(std::string_view box, int digit) {
  std::string text(box);
  // With digit 5, "12" becomes "125", while "0" and the six-character "2 Bags" both become "5".
  if (!(platform::text::leadingNumber(text) > 0) || text.size() > 4) text.clear();
  text += static_cast<char>('0' + digit);
  return text;
}

std::string pressMeasure(std::string_view box, int index) {
  std::string text(box);
  if (text.size() > 4) text.clear();
  // The number is read after the length check, so an emptied text no longer decides the plural.
  const std::string word = measureWord(measureCaption(index), platform::text::leadingNumber(text));
  return text + " " + word;
}

}  // namespace shopping_list
