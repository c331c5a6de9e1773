#pragma once
// Sequential files of items, each in double quotes followed by CR LF; an item
// may hold line breaks inside its quotes. Always rewritten whole.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"

class QuotedLineFile {
 public:
  // Far longer than any item the program writes (its entry boxes take 30
  // characters or so); a longer item read is cut to it.
  static constexpr size_t kLongestItem = 255;

  // The bytes of a file holding `items`, in order. An item with a double
  // quote cannot stand inside quotes: it is written bare, which reads back
  // unchanged, unless it also holds what ends a bare item (a comma, a line
  // break, blanks at its ends), when its double quotes become apostrophes.
  static std::string encode(const std::vector<std::string>& items);
  // The item as the file will give it back once written.
  static std::string carried(std::string_view item);

  // The items of `bytes`, at most `maxItems` (negative: all), each cut to
  // `longest` bytes. A damaged file still gives what can be read: an unclosed
  // quote runs to the end, an item without quotes runs to the next comma or
  // line end.
  static std::vector<std::string> decode(std::string_view bytes, int maxItems = -1,
                                         size_t longest = std::string_view::npos);

  // Replaces the file atomically with `items`.
  static platform::IoResult writeFile(const std::string& path,
                                      const std::vector<std::string>& items);

  // Nothing when the file is missing, unreadable or no regular file. With a
  // count, only as much of the file is read as that many items of at most
  // kLongestItem bytes take; a file past it gives what that much holds.
  static std::optional<std::vector<std::string>> readFile(const std::string& path,
                                                          int maxItems = -1);
  // The bytes read for `maxItems` items.
  static size_t readLimit(int maxItems);
};
