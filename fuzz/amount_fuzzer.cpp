// The amount texts: the leading-number reader, the card's fraction text of
// an amount and the decimal text of a fraction. The number read is never
// negative or NaN, and a fraction text shown for an amount goes back to a
// decimal text that shows as the same fraction.
#include <cmath>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "recipe_card/amount_rules.h"
#include "platform/text_rules.h"

using namespace recipe_card;

namespace {
// Below this the whole number and its eighths are exact in single precision.
constexpr double kExact = 1e6;

void shownAndBack(double value) {
  const std::string shown = AmountToFractionText(value);
  if (!(value >= 0 && value < kExact)) return;
  const std::string decimal = FractionToDecimalText(shown);
  FUZZ_CHECK(AmountToFractionText(amountValue(decimal)) == shown);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::bytesOf(data, size);

  const double value = platform::text::leadingNumber(text);
  FUZZ_CHECK(value >= 0 && !std::isnan(value));
  FUZZ_CHECK(amountValue(text) == value);
  shownAndBack(value);

  const std::string decimal = FractionToDecimalText(text);
  if (text.find('/') == std::string_view::npos) FUZZ_CHECK(decimal == text);
  shownAndBack(amountValue(decimal));

  // The bytes as a number of any value: infinities, NaN, negatives.
  if (size >= sizeof(double)) {
    double any;
    std::memcpy(&any, data, sizeof any);
    shownAndBack(any);
  }
  return 0;
}
