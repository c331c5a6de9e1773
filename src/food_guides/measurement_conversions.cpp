/*
 * Reads a typed amount as a number, converts it by a row of a constant table and writes numbers as
 * text. Callers chain the steps themselves, typically readNumber, convert, then a rounding or text
 * function; no state passes between calls. The text functions for numbers rest on toDecimal, which
 * keeps 15 significant digits, so binary noise beyond them does not show: 0.1 + 0.2 is written .3.
 * Infinity and NaN become zero there.
 */
#include "food_guides/measurement_conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace food_guides {

// Without a default case a compiler can warn about an enumerator that has no name here. The return
// after the switch serves values outside the enum.
const char* frameName(ConversionFrame f) {
  switch (f) {
    case ConversionFrame::WeightsAndMeasures: return "Frame3D2";
    case ConversionFrame::CanSizes: return "Frame3D1";
    case ConversionFrame::Temperature: return "Frame1";
    case ConversionFrame::EasyEquivalents: return "Frame3D4";
    case ConversionFrame::HowMuch: return "Frame3D5";
  }
  return "";
}

const char* frameCaption(ConversionFrame f) {
  switch (f) {
    case ConversionFrame::WeightsAndMeasures: return "Weights and Measures";
    case ConversionFrame::CanSizes: return "Can Sizes";
    case ConversionFrame::Temperature: return "Temperature";
    case ConversionFrame::EasyEquivalents: return "Easy Equivalents";
    case ConversionFrame::HowMuch: return "How Much = How Many";
  }
  return "";
}

// Built on the first call and not changed afterwards, so pointers into it, such as those from
// conversionRow, stay valid.
const std::vector<ConversionRow>& conversionRows() {
  using F = ConversionFrame;
  constexpr auto X = Formula::Factor;
  // The order is not that of the indexes: 44 follows 17, and 5 comes last. Some factors are
  // rounded, so 3 teaspoons give 1.0002 tablespoons. The temperature rows hold a factor of 0,
  // which convert does not read.
  static const std::vector<ConversionRow> rows = {
      {8, "Teaspoons to TBsp.", F::WeightsAndMeasures, 0, X, 0.3334, "Teaspoons", "Tablespoons"},
      {9, "Tablespoon to Tsp.", F::WeightsAndMeasures, 0, X, 3, "Tablespoons", "Teaspoons"},
      {10, "Tablespoons to Cups", F::WeightsAndMeasures, 0, X, 0.0625, "Tablespoons", "Cups"},
      {11, "Cups to Tablespoons", F::WeightsAndMeasures, 0, X, 16, "Cups", "Tablespoons"},
      {12, "Cups to Ounces", F::WeightsAndMeasures, 1, X, 8, "Cups", "Ounces"},
      {13, "Ounces to Cups", F::WeightsAndMeasures, 1, X, 0.125, "Ounces", "Cups"},
      {14, "Cups to Pints", F::WeightsAndMeasures, 1, X, 0.5, "Cups", "Pints"},
      {15, "Pints to Cups", F::WeightsAndMeasures, 1, X, 2, "Pints", "Cups"},
      {16, "Cups to Quarts", F::WeightsAndMeasures, 2, X, 0.25, "Cups", "Quarts"},
      {17, "Quarts to Cups", F::WeightsAndMeasures, 2, X, 4, "Quarts", "Cups"},
      {44, "Quarts to Gallons", F::WeightsAndMeasures, 2, X, 0.25, "Quarts", "Gallons"},
      {45, "Gallons to Quarts", F::WeightsAndMeasures, 2, X, 4, "Gallons", "Quarts"},
      {38, "Grams to Ounces", F::WeightsAndMeasures, 3, X, 0.035274, "Grams", "Ounces"},
      {41, "Ounces to Grams", F::WeightsAndMeasures, 3, X, 28.349523, "Ounces", "Grams"},
      {0, "8 oz. to Cups", F::CanSizes, 0, X, 1, "8 oz. Cans", "Cups"},
      {1, "14 to 15 oz. to Cups", F::CanSizes, 0, X, 1.75, "14-15 oz. Cans", "Cups"},
      {2, "16 to 17 oz. to Cups", F::CanSizes, 0, X, 2, "16-17 oz. Cans", "Cups"},
      {3, "20 oz. (18 floz) to Cup", F::CanSizes, 0, X, 2.5, "20 oz. Cans", "Cups"},
      {4, "29 oz. to Cups", F::CanSizes, 0, X, 3.5, "29 oz. Cans", "Cups"},
      {18, "Celcius to Fahreheit", F::Temperature, 0, Formula::CelsiusToFahrenheit, 0,
       "Degrees Celcius", "Degrees Fahrenheit"},
      {19, "Fahreheit to Celcius", F::Temperature, 1, Formula::FahrenheitToCelsius, 0,
       "Degrees Fahrenheit", "Degrees Celcius"},
      {20, "Full Square Chocolate to Ounces", F::EasyEquivalents, 0, X, 1, "Full Square", "Ounces"},
      {21, "Cups of Fine Crumbs to Graham Crackers", F::EasyEquivalents, 0, X, 12, "Cups",
       "Graham Crackers"},
      {22, "Cups of Fine Crumbs to Salted Crackers", F::EasyEquivalents, 0, X, 20, "Cups",
       "Salted Crackers"},
      {23, "Tbsp. Cornstarch to Tbsp. Flour", F::EasyEquivalents, 1, X, 2,
       "Tablespoon(s) Cornstarch", "Tablespoon(s) Flour"},
      {24, "Cups of Chopped Nuts to Pounds", F::EasyEquivalents, 1, X, 0.25, "Cups", "Pounds"},
      {25, "Marshmallows to Pounds", F::EasyEquivalents, 1, X, 0.0167, "Marshmallows", "Pounds"},
      {26, "Tablespoons Butter to Ounces", F::HowMuch, 0, X, 0.5, "Tablespoons", "Ounces"},
      {27, "Ounces Butter to Tablespoons", F::HowMuch, 0, X, 2, "Ounces", "Tablespoons"},
      {28, "Sticks of Butter to Cups", F::HowMuch, 0, X, 0.5, "Stick (1/4 lb.)", "Cups"},
      {29, "Slices of Bread to Cups Soft Bread Crumbs", F::HowMuch, 0, X, 0.667, "Bread Slices",
       "Cup(s) Soft Bread Crumbs"},
      {30, "Slices of Bread to Fine Dry Bread Crumbs", F::HowMuch, 0, X, 0.25, "Bread Slices",
       "Cup(s) Fine Dry Bread Crumbs"},
      {31, "Juice of Lemons to Tablespoons", F::HowMuch, 0, X, 3, "Lemons", "Tablespoons"},
      {32, "Grated Peel of Lemons to Teaspoons", F::HowMuch, 0, X, 1, "Lemons", "Teaspoons"},
      {33, "Juice of Oranges to Cups (approx.)", F::HowMuch, 0, X, 0.334, "Oranges", "Cups"},
      {34, "Grated Peel of Oranges to Teaspoons (approx.)", F::HowMuch, 1, X, 2, "Oranges",
       "Teaspoons"},
      {35, "Medium Apples Chopped to Cups (approx.)", F::HowMuch, 1, X, 1, "Medium Apples", "Cups"},
      {36, "Medium Bananas Mashed to Cups (approx.)", F::HowMuch, 1, X, 0.334, "Medium Bananas",
       "Cups"},
      {37, "Medium Onions Chopped to Cups (approx.)", F::HowMuch, 1, X, 0.5, "Medium Onions", "Cups"},
      {49, "Pound of Cheese Shredded to Cups", F::HowMuch, 1, X, 4, "Pounds", "Cups"},
      {50, "Egg Yolks to Cups", F::HowMuch, 1, X, 0.0834, "Egg Yolks", "Cups"},
      {51, "Egg Whites to Cups", F::HowMuch, 1, X, 0.1, "Egg Whites", "Cups"},
      {5, "Pound of In Shell Walnuts to Shelled Cups", F::HowMuch, 1, X, 1.5,
       "lb(s). Walnuts (In Shells)", "Shelled Cups"},
  };
  return rows;
}

// Searches because an index is not a position. The indexes have gaps, so 6 gives nullptr, and they
// must stay unique because the first match wins.
const ConversionRow* conversionRow(int index) {
  for (const auto& r : conversionRows())
    if (r.index == index) return &r;
  return nullptr;
}

double convert(const ConversionRow& row, double a) {
  switch (row.formula) {
    case Formula::CelsiusToFahrenheit: {
      // Floating-point operands matter: 9 / 5 in integers would be 1. An amount of 100 gives 180 +
      // 32 = 212.
      const double nineFifths = 9.0 / 5.0;
      return nineFifths * a + 32;
    }
    case Formula::FahrenheitToCelsius: {
      const double fiveNinths = 5.0 / 9.0;
      // The offset comes off before scaling: 212 gives 180 * 5/9 = 100.
      return (a - 32) * fiveNinths;
    }
    case Formula::Factor: break;
  }
  return a * row.factor;
}

// "  -1,234.5 cups" collects "-1234.5" in clean and stops at the blank after it. Exponents are not
// read, so "1e5" gives 1.
double readNumber(std::string_view text, bool* found) {
  // Cleared first, so each early return below reports failure without further work.
  if (found) *found = false;
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string clean;
  if (i < text.size() && text[i] == '-') {
    clean += '-';
    ++i;
  }
  bool digits = false;
  // Digits, with separators among them once a digit has come.
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      clean += c;
      digits = true;
    } else if (c == ',' && digits) {
      // Commas are dropped wherever they stand after the first digit. One before it ends the
      // number, so ",5" is not read as one.
      continue;
    } else {
      break;
    }
  }
  if (i < text.size() && text[i] == '.') {
    clean += '.';
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      clean += text[i];
      digits = true;
    }
  }
  // Catches an empty text, a lone "-" and a lone ".".
  if (!digits) return 0;
  // "-.5" becomes "-0.5" here, and the next line turns ".5" into "0.5".
  if (clean.front() == '-' && clean.size() > 1 && clean[1] == '.') clean.insert(1, "0");
  if (clean.front() == '.') clean.insert(0, "0");
  double value = 0;
  const auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (ec != std::errc()) return 0;  // beyond the range of a double
  if (found) *found = true;
  return value;
}

namespace {

// A number as decimal digits of at most 15 significant digits.
struct Decimal {
  bool negative = false;
  std::string whole = "0";  // no leading zeros; "0" when below one
  std::string frac;         // no trailing zeros

  bool zero() const { return whole == "0" && frac.empty(); }
};

Decimal toDecimal(double x) {
  Decimal d;
  // Zero and non-finite values keep the default, an unsigned 0.
  if (x == 0 || !std::isfinite(x)) return d;
  char buf[64];
  // One digit before the point and 14 after it make the 15. For 1234.5 the text is
  // "1.23450000000000e+03".
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
  const std::string s(buf, res.ptr);
  const size_t e = s.find('e');
  // Joins the digits around the point, which stands at index 1.
  std::string mant = s.substr(0, 1) + s.substr(2, e - 2);
  const int exp = std::stoi(s.substr(e + 1));
  while (mant.size() > 1 && mant.back() == '0') mant.pop_back();
  d.negative = x < 0;
  if (exp >= 0) {
    // The whole part has exp + 1 digits: 1234.5 has exponent 3 and splits into "1234" and "5". If
    // the trimmed digits run short, as "12" for 1200, zeros fill up.
    const size_t w = static_cast<size_t>(exp) + 1;
    d.whole = mant.substr(0, std::min(w, mant.size()));
    if (d.whole.size() < w) d.whole.append(w - d.whole.size(), '0');
    if (mant.size() > w) d.frac = mant.substr(w);
  } else {
    // 0.05 has exponent -2, so one zero goes before the "5".
    d.frac = std::string(static_cast<size_t>(-exp - 1), '0') + mant;
  }
  return d;
}

// Rounds to `places` decimals, halves up in magnitude.
void roundTo(Decimal& d, int places) {
  if (static_cast<int>(d.frac.size()) <= places) return;
  // Decides on the decimal digits, so 2.675 to two places gives 2.68 although the double lies
  // slightly below.
  const bool up = d.frac[static_cast<size_t>(places)] >= '5';
  d.frac.resize(static_cast<size_t>(places));
  if (up) {
    // Whole and fraction are joined so that a carry can cross the point: 9.96 to one place becomes
    // "99", then "00", then "100", which splits into "10" and "0".
    std::string digits = d.whole + d.frac;
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0; --i) {
      if (digits[static_cast<size_t>(i)] == '9') {
        digits[static_cast<size_t>(i)] = '0';
      } else {
        ++digits[static_cast<size_t>(i)];
        break;
      }
    }
    if (i < 0) digits.insert(0, "1");
    d.whole = digits.substr(0, digits.size() - d.frac.size());
    d.frac = digits.substr(digits.size() - d.frac.size());
  }
  while (!d.frac.empty() && d.frac.back() == '0') d.frac.pop_back();
  while (d.whole.size() > 1 && d.whole.front() == '0') d.whole.erase(0, 1);
}

std::string grouped(const std::string& whole) {
  std::string out;
  const size_t n = whole.size();
  for (size_t i = 0; i < n; ++i) {
    // A comma goes where a multiple of three digits is left: "1234567" gets one before the 2 and
    // one before the 5.
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += whole[i];
  }
  return out;
}

}  // namespace

std::string plainNumberText(double x) {
  const Decimal d = toDecimal(x);
  // Comes before the sign and the dropped leading "0", so the result is neither empty nor a bare
  // "-".
  if (d.zero()) return "0";
  std::string out = d.negative ? "-" : "";
  if (d.whole != "0") out += d.whole;
  if (!d.frac.empty()) out += "." + d.frac;
  return out;
}

std::string wholePatternText(double x) {
  Decimal d = toDecimal(x);
  roundTo(d, 0);
  // Tested after rounding, so -0.4 gives "0" and not "-0".
  if (d.zero()) return "0";
  return (d.negative ? "-" : "") + grouped(d.whole);
}

std::string displayNumber(double x, int places) {
  if (x == 0) return "0";
  // Decided on x before rounding. A fraction that rounds up to a whole number still takes the
  // decimal path and keeps its point: 2.999 to two places gives "3.".
  if (std::trunc(x) == x) return wholePatternText(x);
  Decimal d = toDecimal(x);
  roundTo(d, places);
  if (d.zero()) return "0";
  return (d.negative ? "-" : "") + (d.whole == "0" ? std::string() : grouped(d.whole)) + "." + d.frac;
}

std::string singularUnitText(std::string_view unit) {
  // The empty test must precede back(), which needs a character.
  if (unit == "Degrees Celcius" || unit.empty() || unit.back() != 's') return std::string(unit);
  return std::string(unit.substr(0, unit.size() - 1));
}

// Halves go upward here, unlike in wholePatternText, which writes -2.5 as "-3".
double roundWhole(double x) {
  const double v = std::floor(x + 0.5);
  return v == 0 ? 0.0 : v;  // never a negative zero
}

std::optional<std::string> cutResultText(double x, int decimals) {
  static const double kHalfUnit[] = {0.05, 0.005, 0.0005};
  // Must come before kHalfUnit is indexed with decimals - 1.
  if (decimals < 1 || decimals > 3) return std::nullopt;
  const double m = std::fabs(x);
  const std::string s = " " + plainNumberText(m);
  const size_t dot = s.find('.');
  // Whole amounts end here, and so do infinity and NaN, whose text is "0".
  if (dot == std::string::npos) return std::nullopt;
  const size_t keep = dot + 1 + static_cast<size_t>(decimals);
  // For -2.345 and two decimals, 2.345 + 0.005 gives " 2.35"; the point is at 2, so 5 characters
  // are kept, and the sign returns as "-2.35".
  std::string t = (" " + plainNumberText(m + kHalfUnit[decimals - 1])).substr(0, keep);
  t.erase(0, 1);
  // -0.001 to one decimal leaves ".0", which reads as zero and gets no sign.
  if (x < 0 && readNumber(t) != 0) t.insert(0, "-");
  return t;
}

int rangeCount(double start, double end) {
  // 4.1 - 1.1 comes out just under 3; the tolerance lifts it, so 1.1 to 4.1 counts four amounts
  // and not three.
  const double span = std::floor(end - start + 1e-9);
  // Written as a negation so that NaN is caught along with an end below the start; both give one
  // amount.
  if (!(span >= 0)) return 1;
  // Limited while still a double, so a huge span cannot overflow the int.
  return static_cast<int>(std::min<double>(span + 1, kMaxRangeAmounts));
}

}  // namespace food_guides
