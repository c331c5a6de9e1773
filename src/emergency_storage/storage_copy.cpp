/*
 * Joins the rows' texts into lines under three fixed head lines, padding the line to a stop
 * measured in the display font before the next cell is added.
 */
#include "emergency_storage/storage_copy.h"

namespace storage {

std::string StorageClipboardText(const std::vector<std::array<std::string, kColumns>>& rows,
                                 const text_width::TextWidth& width) {
  auto blanks = [](int n) { return std::string(static_cast<size_t>(n), ' '); };
  std::string out;
  out += "Storage" + blanks(19) + "Number  Amount     Total" + blanks(10) +
         "Amount         Last              Last       Last\r";
  out += "Item" + blanks(25) + "In" + blanks(11) + "Per" + blanks(12) + "Amount     On" + blanks(17) +
         "Action          Amount  Amount\r";
  out += blanks(32) + "Family   Person       Needed      Hand             Date             Added    Used\r";
  for (const auto& row : rows) {
    if (row[0].empty()) continue;
    std::string line;
    for (int c = 0; c < kColumns; ++c) {
      const std::string& text = row[static_cast<size_t>(c)];
      // A cell holding the mark adds no text but is still padded, so the cells after it keep their
      // columns. The eighth cell ends the line unpadded, as there are seven stops.
      if (text != NotApplicableMark) line += text;
      if (c < kColumns - 1)
        line = text_width::PadToWidth(std::move(line), kCopyStops[static_cast<size_t>(c)], width);
    }
    out += line + "\r";
  }
  return out;
}

}  // namespace storage
