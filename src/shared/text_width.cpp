#include "shared/text_width.h"

#include <cmath>

namespace text_width {
namespace {
// More blanks than any printed line could need; a width function that
// reports next to nothing for a blank cannot run the padding away.
constexpr size_t kMostBlanks = 2000;
}  // namespace

std::string PadToWidth(std::string s, double target, const TextWidth& width) {
  if (!width) return s;
  const double w = width(s);
  if (!(w < target)) return s;
  const double blank = width(s + ' ') - w;
  if (!(blank > 0)) return s;
  // The count from the widths, then a blank more or less where rounding
  // left the sum on the wrong side of the target.
  const double estimate = std::ceil((target - w) / blank);
  size_t n = estimate < static_cast<double>(kMostBlanks) ? static_cast<size_t>(estimate) : kMostBlanks;
  s.append(n, ' ');
  for (int i = 0; i < 2 && n > 0 && width(std::string_view(s).substr(0, s.size() - 1)) >= target; ++i)
    s.pop_back(), --n;
  for (int i = 0; i < 2 && n < kMostBlanks && width(s) < target; ++i) s += ' ', ++n;
  return s;
}

}  // namespace text_width
