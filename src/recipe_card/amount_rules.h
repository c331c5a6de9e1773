#pragma once
// How ingredient amounts are stored (decimal text) and shown on the card
// (a whole number and a kitchen fraction).
#include <array>
#include <string>
#include <string_view>

namespace recipe_card {

// The value of an AmountText: the number the text begins with, 0 when none.
double amountValue(std::string_view amountText);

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
