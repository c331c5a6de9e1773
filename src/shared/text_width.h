#pragma once
// Lining up columns of clipboard text with blanks, by a measure of text
// width: the print font's widths in the program, a fixed width in tests.
// Texts are Windows-1252 bytes.
#include <functional>
#include <string>
#include <string_view>

namespace text_width {

// The width of a text; an empty function measures nothing.
using TextWidth = std::function<double(std::string_view text)>;

// Blanks appended to `s` one at a time while it is narrower than `target`;
// a string already that wide is kept.
std::string PadToWidth(std::string s, double target, const TextWidth& width);

}  // namespace text_width
