#pragma once
// Amounts are texts that begin with a number and may go on with a unit
// ("2 lbs"). This is the storage table's own number reader: unlike the shared
// leading-number rule, signs, exponents and a leading fraction count here.
#include <optional>
#include <string>
#include <string_view>

namespace storage {

struct NumberRead {
  double value = 0;    // 0 when the text begins with no number; may be infinite
  bool fraction = false;  // "N/D" or "W N/D" after the leading blanks
  size_t end = 0;         // just past the fraction, when there is one
};

// The number a text begins with. Leading blanks are skipped; then a sign,
// digits with one point at most and an exponent, with blanks, tabs and line
// feeds between them skipped; "&H"/"&O" start no number. A leading "N/D" or
// "W N/D" (one blank, D above 0) reads as W + N/D.
NumberRead readNumber(std::string_view text);
inline double numericValue(std::string_view text) { return readNumber(text).value; }

// The text after the first blank of the amount with its leading blanks
// removed; after a leading fraction, the text after the blank that follows
// it. Nothing when there is none (or it is empty).
std::optional<std::string> unitOf(std::string_view amount);

// The value rounded to single precision; nothing when it lies beyond it.
std::optional<float> toSingle(double value);

// "8", "0.5", "12.25", "1.234568E+07": seven significant digits, "." in
// every locale, exponent form from 1E7.
std::string shortForm(float value);
// The same digits with a leading blank (a minus for negative values) and
// no zero before the point: " 8", " .5", "-.5".
std::string paddedForm(float value);


}  // namespace storage
