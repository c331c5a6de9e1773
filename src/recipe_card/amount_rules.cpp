#include "recipe_card/amount_rules.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text_rules.h"

namespace recipe_card {

double amountValue(std::string_view amountText) { return platform::text::leadingNumber(amountText); }

namespace {
// The kitchen fraction of the part of an amount after its whole number:
// its word ("" for none) and whether the part rounds the whole up.
struct FractionBand {
  const char* word;
  bool roundsUp;
};
FractionBand fractionBand(float fraction) {
  if (fraction < 0.1f) return {"", false};
  if (fraction < 0.2f) return {"1/8", false};
  if (fraction < 0.3f) return {"1/4", false};
  if (fraction <= 0.4f) return {"1/3", false};
  if (fraction <= 0.6f) return {"1/2", false};
  if (fraction <= 0.7f) return {"2/3", false};
  if (fraction <= 0.85f) return {"3/4", false};
  return {"", true};
}
}  // namespace

KitchenAmount kitchenAmount(double value) {
  // Past single precision the whole would be infinite: such an amount is
  // shown as the largest value single precision holds, never as "inf".
  if (!(value <= std::numeric_limits<float>::max())) value = std::numeric_limits<float>::max();
  // The bands are tested in single precision, as the card always did; for
  // texts of up to 5 characters that gives the exact decimal band, where a
  // fraction taken in double precision (1.2 - 1 = 0.19999...) falls under
  // its edge.
  float whole = static_cast<float>(std::floor(value));
  const float frac = static_cast<float>(value - static_cast<double>(whole));
  const FractionBand band = fractionBand(frac);
  if (band.roundsUp) whole += 1;
  return {static_cast<double>(whole), band.word};
}

std::string AmountToFractionText(double value) {
  const KitchenAmount amount = kitchenAmount(value);
  if (!(amount.whole > 0)) return amount.word;
  // Digits through to_chars: the process locale never changes them.
  char digits[64];
  auto end = std::to_chars(digits, digits + sizeof digits, amount.whole, std::chars_format::fixed, 0).ptr;
  std::string out(digits, end);
  if (*amount.word) {
    out += ' ';
    out += amount.word;
  }
  return out;
}

namespace {
struct FractionWord {
  const char* word;
  const char* decimal;
};
constexpr FractionWord kFractionWords[] = {
    {"1/16", ".06"}, {"1/8", ".125"}, {"1/6", ".17"}, {"1/4", ".25"}, {"1/3", ".33"},
    {"1/2", ".5"},   {"2/3", ".67"},  {"3/4", ".75"}, {"7/8", ".875"}};

// A number's digits without blanks, exponent or trailing zeros.
std::string plainDigits(double v) {
  char buf[400];
  auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6).ptr;
  std::string s(buf, end);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}
}  // namespace

std::string FractionToDecimalText(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::string(text);
  // The fraction word starts one character before the slash; the whole
  // number is what stands before it. A slash at the very start has none.
  const size_t numerator = slash == 0 ? 0 : slash - 1;
  const double whole = amountValue(text.substr(0, numerator));
  std::string fraction(text.substr(numerator));
  for (const auto& f : kFractionWords)
    if (fraction == f.word) {
      fraction = f.decimal;
      break;
    }
  return (whole > 0 ? plainDigits(whole) : std::string()) + fraction;
}

const std::array<FractionPickerValue, 14> FractionPickerValues = {{
    {"1/8", "0.125"}, {"1/4", "0.25"}, {"1/3", "0.33"}, {"1/2", "0.5"}, {"2/3", "0.67"},
    {"3/4", "0.75"}, {"1", "1"}, {"1 1/8", "1.125"}, {"1 1/4", "1.25"}, {"1 1/3", "1.33"},
    {"1 1/2", "1.5"}, {"1 2/3", "1.67"}, {"1 3/4", "1.75"}, {"2", "2"}}};

}  // namespace recipe_card
