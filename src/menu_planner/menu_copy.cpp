/*
 * Lays the day's three meals out as tab-separated columns, measuring texts with the caller's width
 * function to pad the first two; Dinner ends the row and needs no padding.
 */
#include "menu_planner/menu_copy.h"

namespace menu_planner {

std::string dayMenuClipboardText(const std::string& longDate, const DayLines& screen,
                                 const text_width::TextWidth& width) {
  // Without a width function each measure is 0, so the column widths are 0 too.
  const auto measure = [&](const std::string& s) { return width ? width(s) : 0.0; };
  // A column is as wide as the widest of its heading and its seven texts.
  const auto columnWidth = [&](const char* heading, int first) {
    double widest = measure(heading);
    for (int r = 0; r < kLinesPerMeal; ++r) widest = std::max(widest, measure(screen[first + r]));
    return widest;
  };
  const double breakfast = columnWidth("Breakfast", 0);
  const double lunch = columnWidth("Lunch", kLinesPerMeal);
  const auto row = [&](const std::string& b, const std::string& l, const std::string& d) {
    return text_width::PadToWidth(b, breakfast, width) + '\t' + text_width::PadToWidth(l, lunch, width) +
           '\t' + d + "\r\n";
  };
  std::string text = "Menu Planner for  " + longDate + ":\r\n\r\n";
  text += row("Breakfast", "Lunch", "Dinner");
  for (int r = 0; r < kLinesPerMeal; ++r) {
    const std::string& b = screen[r];
    const std::string& l = screen[r + kLinesPerMeal];
    const std::string& d = screen[r + 2 * kLinesPerMeal];
    if (b.empty() && l.empty() && d.empty()) continue;
    text += row(b, l, d);
  }
  return text;
}

}  // namespace menu_planner
