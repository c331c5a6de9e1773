/*
 * Rescales a recipe's amounts, measures and yield to a new yield, working directly on the card it
 * was given. open copies the card's yield to Label20, newYieldKeyUp keeps the typed yield in
 * Text9, and calculate scales the lines by Text9 divided by Label20, so open has to come first. A
 * line goes through ScaleLine, which rounds the product to hundredths, snaps it to a kitchen
 * fraction and picks a singular or plural measure. close turns commands back on according to the
 * card's mode and its AmountsRecalculated mark.
 */
#include "recipe_window/tools/amount_calculator.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/desktop.h"
#include "recipe_card/amount_rules.h"
#include "platform/text_rules.h"

namespace recipe_tools {
namespace {

using recipe_card::kLines;

constexpr const char* kCalculationError =
    "A calculation Error has occured! Most likely an incorreect number was used for the Recipe "
    "Yield or the amount boxes contain an inappropriate number or the maximun amount limit of 999 "
    "was exceeded";

void message(const char* text, const char* title) {
  platform::desktop().msgBox(QString::fromLatin1(text),
                             platform::mb::OKOnly | platform::mb::Information,
                             QString::fromLatin1(title));
}

bool isDigitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }

std::string wholeDigits(uint64_t n) { return std::to_string(n); }

// A kitchen step of a fraction part, tested in single precision.
struct Step {
  const char* decimals;  // what follows the whole number: ".125", "" for none
  int carry;             // 1 when the step is a whole one
};

Step stepOf(float f) {
  if (f < 0.1f) return {"", 0};
  if (f < 0.2f) return {".125", 0};
  if (f < 0.3f) return {".25", 0};
  if (f <= 0.4f) return {".33", 0};
  if (f <= 0.6f) return {".5", 0};
  if (f <= 0.7f) return {".67", 0};
  if (f <= 0.85f) return {".75", 0};
  return {"", 1};
}

// A text shorter than n gives an empty view, so it matches no ending.
std::string_view lastPart(std::string_view s, size_t n) {
  return s.size() >= n ? s.substr(s.size() - n) : std::string_view();
}

}  // namespace

// Gives an empty text for zero, negative and non-finite values, and for those that round to no
// hundredths. Example: .165 prints as 1.65000000000000e-01, so keep is 2, the kept digits make 16
// and the next digit 5 lifts them to 17, giving ".17".
std::string TwoDecimalText(double x) {
  if (!(x > 0) || !std::isfinite(x)) return {};
  // Rounded half up on the number's first 15 significant digits, so that a
  // product that reads .165 rounds to .17 whatever its binary neighbour.
  char buf[64];
  auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14).ptr;
  std::string_view s(buf, static_cast<size_t>(end - buf));
  const size_t e = s.find('e');
  std::string digits;
  for (char c : s.substr(0, e))
    if (c != '.') digits += c;
  int exponent = 0;
  // from_chars rejects a leading plus sign, so it is stepped over; a minus sign is left for it to
  // read.
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exponent);
  // x * 100 = 0.digits * 10^(exponent + 3): its integer part and the digit after it.
  const int keep = exponent + 3;
  // This also keeps hundredths within 17 digits, which a uint64_t holds without overflow.
  if (keep > 17) return {};  // far beyond any amount; never shown
  uint64_t hundredths = 0;
  for (int i = 0; i < keep; ++i)
    hundredths = hundredths * 10 + (i < static_cast<int>(digits.size()) ? digits[i] - '0' : 0);
  // When keep is 0, as for .005, the first digit alone decides the rounding; below that, nothing
  // is left to round.
  const int next = keep >= 0 && keep < static_cast<int>(digits.size()) ? digits[keep] - '0' : 0;
  if (next >= 5) ++hundredths;
  if (hundredths == 0) return {};
  // There is no zero before the point, and a trailing zero is dropped below: 50 hundredths give
  // ".5".
  std::string out = hundredths >= 100 ? wholeDigits(hundredths / 100) : std::string();
  const unsigned cents = static_cast<unsigned>(hundredths % 100);
  if (cents != 0) {
    out += '.';
    out += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) out += static_cast<char>('0' + cents % 10);
  }
  return out;
}

// nullopt means over the limit and makes the calculation fail; an empty text is a valid result,
// for an amount too small for any step. Example: 2.9 has the fraction .9, which carries, so the
// text is "3".
std::optional<std::string> SnappedAmountText(double x) {
  // Far beyond the limit: no need to write it out to know.
  if (!(x < 1e6)) return std::nullopt;
  const double rounded = platform::text::leadingNumber(TwoDecimalText(x));
  const float whole = static_cast<float>(std::floor(rounded));
  const float f = static_cast<float>(rounded - static_cast<double>(whole));
  const Step step = stepOf(f);
  const uint64_t wholePart = static_cast<uint64_t>(whole) + static_cast<uint64_t>(step.carry);
  const bool hasFraction = *step.decimals != '\0';
  const auto limit = static_cast<uint64_t>(kMaxAmount);
  // Tested after the carry, since a fraction above .85 can itself push the whole number past the
  // limit.
  if (wholePart > limit || (wholePart == limit && hasFraction)) return std::nullopt;
  if (wholePart == 0 && !hasFraction) return std::string();
  std::string out = (wholePart > 0 ? wholeDigits(wholePart) : std::string()) + step.decimals;
  // A record keeps 5 characters of an amount. Where the cut would move the
  // amount into another step (100.67 read back as 100.6, a half), the step
  // is written with the one decimal that keeps it.
  const size_t width = recipe_card::layout::AmountWidth;
  if (out.size() > width) {
    // With three whole digits, .33 can simply be cut: 100.33 becomes "100.3", which snaps to .33
    // again when read back. 100.67 becomes "100.7".
    const std::string_view d = step.decimals;
    const char* kept = d == ".67" ? ".7" : d == ".75" ? ".8" : nullptr;
    out = kept ? wholeDigits(wholePart) + kept : out.substr(0, width);
  }
  return out;
}

// Up to 1.1 a final s goes, also before a point: "cups" becomes "cup", "tsps." becomes "tsp.".
// Above 1.1 an s is added, "tsp." becoming "tsps.", unless the trimmed measure has more than 9
// characters. The five words listed come back as given, trailing blanks included.
std::string MeasureForAmount(std::string_view measure, double x) {
  std::string m(platform::text::trimmedRight(measure));
  const size_t n = m.size();
  const std::string up = platform::text::upper(m);
  if (up == "DOZEN" || up == "WHOLE" || up == "SMALL" || up == "MEDIUM" || up == "LARGE")
    return std::string(measure);
  if (x <= 1.1) {
    if (lastPart(m, 1) == "s")
      m.pop_back();
    else if (lastPart(m, 2) == "s.")
      m.replace(n - 2, 2, ".");
  } else if (n >= 1 && n <= 9) {
    if (m.back() != 's' && m.back() != '.')
      m += 's';
    else if (m.back() == '.' && lastPart(m, 2) != "s.")
      m.replace(n - 1, 1, "s.");
  }
  // A blank measure, or one that was just "s", would end up empty here, so the original text is
  // returned.
  return m.empty() ? std::string(measure) : m;
}

// Works on its own earlier result as the yield is typed: "Serving" gains an s above 1, keeps that
// one s on later calls and loses it at 1 or below. A label ending in a closing bracket gets no s.
std::string UnitForYield(std::string_view label, double value) {
  std::string u(label);
  if (value <= 1) {
    if (u.size() >= 2 && u.back() == 's') u.pop_back();
  } else if (!u.empty() && u.back() != 's' && u.back() != ')' && platform::text::upper(u) != "DOZEN") {
    u += 's';
  }
  return u;
}

// Example: .67 with factor 1.5 gives 1.005, which rounds to 1.01 and snaps to "1". amountText
// stays decimal for the next calculation, while shown is a fraction text outside modify mode.
std::optional<ScaledLine> ScaleLine(std::string_view rawAmount, std::string_view measure,
                                    float factor, bool modifyMode) {
  const double x = platform::text::leadingNumber(rawAmount) * static_cast<double>(factor);
  auto amount = SnappedAmountText(x);
  if (!amount) return std::nullopt;
  ScaledLine line;
  line.amountText = *amount;
  line.shown = modifyMode ? line.amountText
                          : recipe_card::AmountToFractionText(platform::text::leadingNumber(line.amountText));
  // The singular or plural form follows the product before any rounding.
  line.measure = MeasureForAmount(measure, x);
  return line;
}

AmountCalculator::AmountCalculator(recipe_card::RecipeCard& card) : card_(card) {}

void AmountCalculator::notify() {
  if (card_.hooks.changed) card_.hooks.changed();
}

// Returns false when the card has no yield; the caption is then put back and the commands are left
// as they were. On success the commands go off until close decides which ones return.
bool AmountCalculator::open() {
  auto& c = card_.commands;
  card_.ModeCaption = "Calculate Amts.";
  if (card_.boxes.Text6.empty()) {
    notify();
    message("There is no current Serving Information\rto perform new calculations on!",
            "Calculate Serving Information");
    card_.ModeCaption = card_.ModifyMode == 1 ? "Modify Recipe" : "View Recipe";
    notify();
    return false;
  }
  Label20 = card_.boxes.Text6;
  Label21 = card_.boxes.Combo4;
  Label24 = Label21;
  Text9.clear();
  card_.CalculatorVisible = true;
  c.Command2 = c.Command4 = c.Command5 = c.Command6 = c.Command7 = c.Command8 = false;
  c.Command25 = false;
  c.mOSpell = c.mOCr = c.mOV = c.mODel = c.mOMo = c.mOSa = c.mOP = c.mOCal = c.mOCo1 = false;
  c.Toolbar2Delete = c.Toolbar2Copy = c.Toolbar2Print = false;
  notify();
  return true;
}

// The returned edit carries the text for the box. Enter leaves Text9 alone, because
// newYieldKeyDown has already calculated with it.
recipe_card::RecipeCard::Edit AmountCalculator::newYieldKeyUp(int keyCode, std::string text) {
  recipe_card::RecipeCard::Edit e;
  if (keyCode == 13) {
    e.text = std::move(text);
    return e;
  }
  // The box's typing limit, for text that came in by other ways than typing.
  if (text.size() > kNewYieldLimit) {
    text.resize(kNewYieldLimit);
    e.caretToEnd = true;
  }
  // Backspace (8) skips these checks, so emptying the box that way still updates the unit label.
  // For other keys just the last character is tested: "12x" becomes "12".
  if (keyCode != 8) {
    if (text.empty()) {
      Text9.clear();
      return e;
    }
    if (!isDigitOrPoint(text.back())) {
      if (text.size() == 1) {
        text.clear();
      } else {
        text.pop_back();
        e.caretToEnd = true;
      }
    }
  }
  Text9 = text;
  e.text = std::move(text);
  Label24 = UnitForYield(Label24, platform::text::leadingNumber(Text9));
  // The card's unit follows the typing at once, before calculate has run.
  card_.boxes.Combo4 = Label24;
  notify();
  return e;
}

bool AmountCalculator::newYieldKeyDown(int keyCode) {
  if (keyCode != 13) return false;
  calculate();
  return true;
}

bool AmountCalculator::swallowsKeyPress(int charCode) { return charCode == 13; }

AmountCalculator::Outcome AmountCalculator::calculate() {
  const double newYield = platform::text::leadingNumber(Text9);
  if (newYield < kMinNewYield || newYield > kMaxNewYield) {
    message("New Yield Amounts can only be between .5 and 999.", "Yield Entry Error");
    Text9.clear();
    notify();
    return Outcome::YieldEntryError;
  }
  // Every line is worked out before anything on the card changes, so a
  // failure leaves the card (and its unsaved mark) exactly as it was.
  auto failed = [] {
    message(kCalculationError, "Amount Calculator Error");
    return Outcome::CalculationError;
  };
  const double current = platform::text::leadingNumber(Label20);
  // Written as a negation so that NaN is refused along with zero and negatives, before the
  // division.
  if (!(current > 0)) return failed();
  const float factor = static_cast<float>(newYield / current);
  // The narrowing to float can turn a tiny ratio into 0 or a huge one into infinity.
  if (!(factor > 0) || !std::isfinite(factor)) return failed();
  std::array<ScaledLine, kLines> lines;
  const bool modify = card_.ModifyMode == 1;
  for (int i = 0; i < kLines; ++i) {
    auto line = ScaleLine(card_.RawAmounts[i], card_.boxes.Text4[i], factor, modify);
    if (!line) return failed();
    lines[i] = std::move(*line);
  }

  card_.boxes.Text6 = Text9;
  for (int i = 0; i < kLines; ++i) {
    card_.boxes.Text1[i] = lines[i].shown;
    // The snapped amounts replace the raw ones, so a second calculation starts from them and
    // rounding can add up.
    card_.RawAmounts[i] = lines[i].amountText;
    card_.boxes.Text4[i] = lines[i].measure;
  }
  card_.AmountsRecalculated = 9;
  // The new yield becomes the base of the next factor, matching the amounts just stored. Going
  // from 4 to 8 and then to 4 scales by 2 and then by .5.
  Label20 = card_.boxes.Text6;
  auto& c = card_.commands;
  c.Command6 = c.Command25 = c.mOSpell = c.mOSa = false;
  notify();
  return Outcome::Calculated;
}

// Returns whether the card is in modify mode.
bool AmountCalculator::close() {
  if (hooks.enableCookbookMenus) hooks.enableCookbookMenus();
  auto& c = card_.commands;
  const bool modify = card_.ModifyMode == 1;
  card_.CalculatorVisible = false;
  c.Command4 = true;
  c.Command5 = c.mOMo = !modify;
  c.mOCr = c.mODel = c.mOCo1 = c.Toolbar2Delete = true;
  c.mOV = false;
  const std::string_view name = card_.boxes.Text8;
  // Copy and Print were turned off by open and stay off for a card with a blank name and an empty
  // Combo2.
  if (name.find_first_not_of(' ') != std::string_view::npos || !card_.boxes.Combo2.empty())
    c.Toolbar2Copy = c.Toolbar2Print = true;
  // The mark 9 set by calculate is enough here even in view mode; in modify mode an earlier change
  // to the recipe also counts. Otherwise these four stay off.
  if ((modify && card_.RecipeChanged == 1) || card_.AmountsRecalculated == 9)
    c.Command6 = c.mOSa = c.Command25 = c.mOSpell = true;
  c.Command7 = c.Command8 = c.mOP = c.mOCal = true;
  card_.ModeCaption = modify ? "Modify Recipe" : "View Recipe";
  notify();
  return modify;
}

}  // namespace recipe_tools
