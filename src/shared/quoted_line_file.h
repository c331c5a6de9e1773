#pragma once
// Sequential files of items, each in double quotes followed by CR LF; an item
// may hold line breaks inside its quotes. Always rewritten whole.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"

class QuotedLineFile {
 public:
  // The bytes of a file holding `items`, in order.
  static std::string encode(const std::vector<std::string>& items);

  // The items of `bytes`, at most `maxItems` (negative: all). A damaged file
  // still gives what can be read: an unclosed quote runs to the end, an item
  // without quotes runs to the next comma or line end.
  static std::vector<std::string> decode(std::string_view bytes, int maxItems = -1);

  // Replaces the file atomically with `items`.
  static platform::IoResult writeFile(const std::string& path,
                                      const std::vector<std::string>& items);

  // Nothing when the file is missing or unreadable.
  static std::optional<std::vector<std::string>> readFile(const std::string& path,
                                                          int maxItems = -1);
};
