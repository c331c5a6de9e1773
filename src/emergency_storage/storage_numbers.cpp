/*
 * Reads the number at the start of an amount text, splits off its unit and turns single-precision
 * values back into text. readNumber tries a leading fraction first and otherwise gathers the
 * characters that count into a blank-free string for strtod_l. Reading works in double and may
 * give infinity; toSingle is the gate to pass before a value goes to shortForm or paddedForm.
 */
#include "emergency_storage/storage_numbers.h"
#include "platform/text_rules.h"

#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace storage {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Digits only, from i; the position after them, or i when there are none.
size_t digitsFrom(std::string_view s, size_t i) {
  while (i < s.size() && isDigit(s[i])) ++i;
  return i;
}

// The "C" numeric locale makes "." the decimal point whatever the user's settings are. It is
// created on the first call and kept for the life of the program.
double parseClean(const std::string& clean) {
  static locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
  return strtod_l(clean.c_str(), nullptr, c);
}

// "N/D" or "W N/D" at i; D above 0.
bool readFraction(std::string_view s, size_t i, NumberRead& out) {
  const size_t w = digitsFrom(s, i);
  if (w == i) return false;
  auto fractionAt = [&](size_t n, double whole) {
    const size_t nEnd = digitsFrom(s, n);
    if (nEnd == n || nEnd >= s.size() || s[nEnd] != '/') return false;
    const size_t dEnd = digitsFrom(s, nEnd + 1);
    if (dEnd == nEnd + 1) return false;
    const double num = parseClean(std::string(s.substr(n, nEnd - n)));
    const double den = parseClean(std::string(s.substr(nEnd + 1, dEnd - nEnd - 1)));
    if (!(den > 0)) return false;
    out.value = whole + num / den;
    out.fraction = true;
    out.end = dEnd;
    return true;
  };
  if (w < s.size() && s[w] == '/') return fractionAt(i, 0);
  if (w + 1 < s.size() && s[w] == ' ' && isDigit(s[w + 1]))
    return fractionAt(w + 1, parseClean(std::string(s.substr(i, w - i))));
  return false;
}

}  // namespace

NumberRead readNumber(std::string_view s) {
  NumberRead out;
  size_t i = 0;
  while (i < s.size() && isSkipped(s[i])) ++i;
  if (i >= s.size() || s[i] == '&') return out;
  if (readFraction(s, i, out)) return out;

  std::string clean;
  auto skip = [&] { while (i < s.size() && isSkipped(s[i])) ++i; };
  if (s[i] == '+' || s[i] == '-') {
    clean.push_back(s[i++]);
    skip();
  }
  bool digits = false, point = false;
  while (i < s.size()) {
    if (isDigit(s[i])) {
      clean.push_back(s[i++]);
      digits = true;
    } else if (s[i] == '.' && !point) {
      clean.push_back(s[i++]);
      point = true;
    } else if (isSkipped(s[i])) {
      ++i;
    } else {
      break;
    }
  }
  // A lone sign or point is no number and leaves the value 0.
  if (!digits) return out;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    // An exponent only when digits follow: "2 Eggs" is 2.
    size_t j = i + 1;
    std::string exponent = "E";
    while (j < s.size() && isSkipped(s[j])) ++j;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
    while (j < s.size() && isSkipped(s[j])) ++j;
    if (j < s.size() && isDigit(s[j])) {
      while (j < s.size() && (isDigit(s[j]) || isSkipped(s[j]))) {
        if (isDigit(s[j])) exponent.push_back(s[j]);
        ++j;
      }
      clean += exponent;
    }
  }
  out.value = parseClean(clean);
  return out;
}

std::optional<std::string> unitOf(std::string_view amount) {
  std::string_view t = platform::text::trimmedLeft(amount);
  const NumberRead n = readNumber(t);
  // Without this cut the first blank of "1 1/2 cups" would give "1/2 cups". The rest after the
  // fraction is " cups", whose first blank gives "cups". The offset fits because the number was
  // read from the same trimmed text.
  if (n.fraction) t = t.substr(n.end);
  const size_t blank = t.find(' ');
  if (blank == std::string_view::npos || blank + 1 >= t.size()) return std::nullopt;
  return std::string(t.substr(blank + 1));
}

std::optional<float> toSingle(double value) {
  // Values up to half an ulp past the largest single still round to it.
  constexpr double kLimit = 3.4028235677973366e38;
  // The limit itself is refused too: it lies halfway and would round to infinity.
  if (!std::isfinite(value) || std::fabs(value) >= kLimit) return std::nullopt;
  return static_cast<float>(value);
}

std::string shortForm(float value) {
  char buf[40];
  // Seven digits hide what widening to double brings out: 0.1f becomes 0.10000000149 and is
  // written "0.1".
  const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value),
                               std::chars_format::general, 7);
  std::string s(buf, r.ptr);
  for (char& c : s)
    if (c == 'e') c = 'E';
  if (s == "-0") s = "0";
  return s;
}

std::string paddedForm(float value) {
  std::string s = shortForm(value);
  const bool negative = !s.empty() && s.front() == '-';
  if (negative) s.erase(0, 1);
  // The sign is taken off first so that "-0.5" also meets this test and ends as "-.5". A plain "0"
  // has no point after it and stays.
  if (s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
  return (negative ? "-" : " ") + s;
}

}  // namespace storage
