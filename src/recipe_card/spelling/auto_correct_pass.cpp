#include "recipe_card/spelling/auto_correct_pass.h"

#include "platform/spelling/spell_text.h"
#include "platform/text_rules.h"

namespace recipe_card {

using platform::spelling::lowerText;

std::optional<std::string> autoCorrectField(std::string_view field, std::string_view misspelling,
                                            std::string_view correction, size_t width) {
  std::string w = " " + std::string(field) + " ";
  if (w.find_first_not_of(' ') == std::string::npos) return std::nullopt;

  const std::string key = " " + std::string(misspelling) + " ";
  const std::string lower = lowerText(" " + std::string(correction) + " ");
  std::string capital = lower;
  if (size_t first = capital.find_first_not_of(' '); first != std::string::npos) {
    capital[first] = platform::text::upper(capital.substr(first, 1))[0];
  }

  // The search goes on after each replacement, so a correction that reads
  // like its misspelling ("i" and "I") is not found again and the pass ends.
  // The closing blank of a replacement may open the next match.
  size_t from = 0;
  for (;;) {
    const size_t at = platform::text::upper(w).find(key, from);
    if (at == std::string::npos) break;
    const char firstChar = w[at + 1];
    const bool capitalised = firstChar == platform::text::upper(std::string_view(&firstChar, 1))[0];
    const std::string& replacement = capitalised ? capital : lower;
    w.replace(at, key.size(), replacement);
    from = at + replacement.size() - 1;
  }

  std::string result(platform::text::trimmed(w));
  if (result.size() > width) result.resize(width);
  return result;
}

}  // namespace recipe_card
