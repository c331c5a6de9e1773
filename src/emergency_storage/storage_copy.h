#pragma once
// The storage table as clipboard text: three head lines, then one line per
// row with an item, its cells padded with blanks to fixed stops measured in
// the window's font. Lines end in CR alone.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "emergency_storage/storage_table.h"
#include "shared/text_width.h"

namespace storage {

// Where the text after each of columns 0-6 must start at the least (twips).
inline constexpr std::array<int, 7> kCopyStops{2200, 2600, 3600, 4800, 6000, 7300, 8100};

// `rows`: the grid's data rows as it shows them, in order.
// `width`: twips in the window's display font.
std::string StorageClipboardText(const std::vector<std::array<std::string, kColumns>>& rows,
                                 const text_width::TextWidth& width);

inline constexpr std::string_view kCopiedMessage = "Data has been copied to the Windows Clipboard.";
inline constexpr std::string_view kCopyTitle = "Copy Option";

}  // namespace storage
