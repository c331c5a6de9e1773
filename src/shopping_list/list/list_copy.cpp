#include "shopping_list/list/list_copy.h"

namespace shopping_list {

std::string ListClipboardText(std::string_view dateLine,
                              const std::vector<std::pair<std::string, std::string>>& rows,
                              const CopyTextWidth& width) {
  std::string out = "Shopping List\r\n";
  out += dateLine;
  out += "\r\n\r\n";
  out += std::string(10, ' ') + "Grocery Items" + std::string(16, ' ') + "Amount to Purchase\r";
  for (const auto& [item, amount] : rows) {
    if (item.empty()) continue;
    std::string line = item;
    // A measure that never grows would pad forever: stop at one blank per twip.
    for (int guard = 0; width && width(line) < kCopyItemWidth && guard < kCopyItemWidth; ++guard) line += ' ';
    out += line;
    out += '\t';
    out += amount;
    out += '\r';
  }
  return out;
}

}  // namespace shopping_list
