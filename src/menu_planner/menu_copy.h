#pragma once
// The selected day's menu as clipboard text: a heading with the date, the
// column headings and the screen's rows in three columns, the first two
// padded with blanks to line up in the measured font. Texts are
// Windows-1252 bytes.
#include <string>

#include "menu_planner/menu_year_file.h"
#include "shared/text_width.h"

namespace menu_planner {

// `longDate` is the selected date as the window shows it; `screen` the 21
// lines as they stand, untrimmed. A row whose three texts are empty is left
// out. Every line ends with CR LF.
std::string dayMenuClipboardText(const std::string& longDate, const DayLines& screen,
                                 const text_width::TextWidth& width);

}  // namespace menu_planner
