/*
 * Turns a stored decimal colour text into a number and refuses whatever is not plain digits.
 */
#include "platform/units.h"

#include <cctype>

namespace platform {

std::optional<int32_t> parseColorSetting(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
    // Tested at each digit, so a long text stops well before 64 bits could overflow.
    if (value > 0xFFFFFF) return std::nullopt;
  }
  return static_cast<int32_t>(value);
}

}  // namespace platform
