#pragma once
// How ingredient amounts are stored (decimal text) and shown on the card
// (a whole number and a kitchen fraction).
#include <array>
#include <string>
#include <string_view>

namespace recipe_card {

// The value of an AmountText: the number the text begins with, 0 when none.
double amountValue(std::string_view amountText);

// The whole number and kitchen fraction of an amount value as the card
// shows them: the whole already carried up where the fraction rounds it.
// Banded in single precision, which for every stored amount text (up to 5
// characters) is the band of the exact decimal, so a stored amount reads
// the same wherever it is shown.
struct KitchenAmount {
  double whole;
  const char* word;  // "" for none
};
KitchenAmount kitchenAmount(double value);

// The card text of an amount value: "1 1/2", "2", "1/3", "".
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
