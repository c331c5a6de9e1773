#pragma once
// The Food Measurement Guide's conversions as data and arithmetic: the 43
// conversion rows, how a typed amount reads, how numbers are written, the
// singular unit texts and the rounding modes. No widgets here.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace food_guides {

// The frames that hold the conversion buttons, from the top of the window down.
enum class ConversionFrame { WeightsAndMeasures, CanSizes, Temperature, EasyEquivalents, HowMuch };
const char* frameName(ConversionFrame f);     // "Frame3D2", ...
const char* frameCaption(ConversionFrame f);  // "Weights and Measures", ...

enum class Formula { Factor, CelsiusToFahrenheit, FahrenheitToCelsius };

struct ConversionRow {
  int index;  // of the option button
  const char* caption;
  ConversionFrame frame;
  int column;  // within its frame, from 0
  Formula formula;
  double factor;
  const char* fromUnit;  // plural
  const char* toUnit;
};
// Every row in the window's order: frame by frame, column by column, top to bottom.
const std::vector<ConversionRow>& conversionRows();
// The row of an option button's index; nullptr for an index without one.
const ConversionRow* conversionRow(int index);
double convert(const ConversionRow& row, double amount);

// The number a text begins with: leading blanks, an optional "-", digits
// with comma separators among them, a point and more digits; 0 when the
// text does not begin with one. `found` tells whether it did.
double readNumber(std::string_view text, bool* found = nullptr);

// Up to 15 significant digits in plain decimals, no trailing zeros, no
// leading zero before the point, no exponent: .5, -.25, 16, 0, .00000000167.
std::string plainNumberText(double x);

// Decimal places of the window's number patterns.
inline constexpr int kAmountPlaces = 24;  // the amount box
inline constexpr int kResultPlaces = 44;  // the result box
inline constexpr int kRangePlaces = 18;   // the range table

// The whole pattern "###,###,...": rounded to a whole number, halves away
// from zero, with thousands separators; a value that comes out zero is "0".
std::string wholePatternText(double x);
// How a place shows a number: zero "0"; a whole value by the whole pattern;
// any other value by the decimal pattern of `places` decimals (always
// with its point, no trailing zeros, thousands separators).
std::string displayNumber(double x, int places);

// A unit text in the singular: "Degrees Celcius" stays, any other text
// ending in "s" loses it.
std::string singularUnitText(std::string_view unit);

enum RoundingMode { kNoRoundingYet = 0, kNoRounding = 1, kWholeNumber = 2, kTenths = 3,
                    kHundredths = 4, kThousandths = 5 };

// Whole Number: the nearest whole number, halves upward (2.5 gives 3, -2.5 gives -2).
double roundWhole(double x);
// 1/10th, 1/100th, 1/1000th (`decimals` 1 to 3): half a unit of the last
// kept decimal added to the magnitude, then its plain text cut after that
// decimal, and the sign put back unless the text reads as zero. Nothing
// when the plain text has no point.
std::optional<std::string> cutResultText(double x, int decimals);

// The amounts of a range table: from `start` up by whole steps to `end`
// (a tolerance of 1e-9 below it), at most 1000.
int rangeCount(double start, double end);
inline constexpr int kMaxRangeAmounts = 1000;

}  // namespace food_guides
