#pragma once
// The shopping list as clipboard text: "Shopping List", the trip date, the
// column titles, then one line per row with an item: the item padded with
// blanks to a fixed width in the window's font, a tab and the amount. The
// two heading lines end in CR LF, the others in CR alone. Texts are
// Windows-1252 bytes.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace shopping_list {

// Width of a single-byte text in twips, in the window's display font.
using CopyTextWidth = std::function<int(std::string_view)>;

// Where the tab before the amount stands at the least (twips).
inline constexpr int kCopyItemWidth = 2400;

// `dateLine`: the trip date as it is copied (the long date, or the box's
// text when it holds no date). `rows`: the grid's item and amount cells as
// shown, in display order; rows without an item are left out.
std::string ListClipboardText(std::string_view dateLine,
                              const std::vector<std::pair<std::string, std::string>>& rows,
                              const CopyTextWidth& width);

inline constexpr std::string_view kCopiedMessage = "Data has been copied to the Windows Clipboard.";
inline constexpr std::string_view kNotCopiedMessage = "The list could not be copied to the Clipboard.";
inline constexpr std::string_view kCopyTitle = "Copy Option";

}  // namespace shopping_list
