#pragma once
// Words and letter case in Windows-1252 text, as the spelling check sees them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::spelling {

bool isLetter(unsigned char c);
std::string lowerText(std::string_view s);
bool equalNoCase(std::string_view a, std::string_view b);

struct WordSpan {
  size_t start = 0;
  size_t length = 0;
};

// The next word at or after `from`: letters with apostrophes inside them.
// Runs holding digits ("350F", "9x13") are passed over, they are no words.
std::optional<WordSpan> nextWord(std::string_view text, size_t from);

}  // namespace platform::spelling
