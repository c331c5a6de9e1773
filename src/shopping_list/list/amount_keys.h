#pragma once
// The Amount Entry Panel's keys: digits and measure words composing an
// amount such as "2 Bags" in the amount box.
#include <string>
#include <string_view>

namespace shopping_list {

inline constexpr int kMeasureKeys = 14;
// The measure keys' captions, index 0 to 13.
const char* measureCaption(int index);
// The word a measure key appends: singular below 2, plural from 2 on.
std::string measureWord(std::string_view caption, double amount);

// The box's text after digit key `digit`: a text that is not a positive
// number or is longer than 4 characters starts over.
std::string pressDigit(std::string_view box, int digit);
// The box's text after measure key `index`: a blank and the word, after
// a text longer than 4 characters is emptied.
std::string pressMeasure(std::string_view box, int index);

}  // namespace shopping_list
