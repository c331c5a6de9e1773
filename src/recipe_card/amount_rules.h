#pragma once
// How ingredient amounts are stored (decimal text) and shown on the card
// (a whole number and a kitchen fraction).
#include <array>
#include <string>
#include <string_view>

namespace recipe_card {

// The value of an AmountText: the number the text begins with, 0 when none.
double amountValue(std::string_view amountText);

// The kitchen fraction of the part of an amount after its whole number:
// its word ("" for none) and whether the part rounds the whole up. Tested
// in the precision of T (the card uses single precision).
struct FractionBand {
  const char* word;
  bool roundsUp;
};
template <class T>
FractionBand fractionBand(T fraction) {
  if (fraction < T(0.1)) return {"", false};
  if (fraction < T(0.2)) return {"1/8", false};
  if (fraction < T(0.3)) return {"1/4", false};
  if (fraction <= T(0.4)) return {"1/3", false};
  if (fraction <= T(0.6)) return {"1/2", false};
  if (fraction <= T(0.7)) return {"2/3", false};
  if (fraction <= T(0.85)) return {"3/4", false};
  return {"", true};
}

// The card text of an amount value, banded in single precision: "1 1/2", "2", "1/3", "".
std::string AmountToFractionText(double value);

// Display text back to decimal text: "1 1/2" -> "1.5", "1/3" -> ".33"; no "/" leaves it unchanged.
std::string FractionToDecimalText(std::string_view text);

// One entry of the fraction pick list and the amount it writes into the box.
struct FractionPickerValue {
  const char* entry;   // "1 1/3"
  const char* amount;  // "1.33"
};
extern const std::array<FractionPickerValue, 14> FractionPickerValues;

}  // namespace recipe_card
