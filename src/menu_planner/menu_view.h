#pragma once
// The rows of the planner's view grid: the selected day, or it and the
// following days, as the year files hold them. Logic only; the window puts
// the rows into its grid.
#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menu_planner/menu_year_file.h"

namespace menu_planner {

// The number of following days a text asks for: the number it begins with
// (a minus allowed), rounded to the nearest whole number with halves to
// even, at most 31. Below 0 means no day at all.
int followingDays(std::string_view text);

// A meal's cell: each of its lines that is not blank once trailing blanks
// go, followed by a CR; the count of those lines.
std::string mealCell(const DayLines& lines, int meal /*0 breakfast, 1 lunch, 2 dinner*/, int* kept = nullptr);

struct MenuViewRow {
  QString dayText;
  std::array<std::string, 3> cells;  // breakfast, lunch, dinner
  std::optional<int> heightTwips;    // nothing: the grid's default height
  bool saved = false;
};

struct MenuView {
  std::vector<MenuViewRow> rows;
  bool anySaved = false;
};

inline constexpr std::string_view kNoMenuItems = "No menu items were found";
inline constexpr double kLineHeightPart = 0.032;  // of the main panel's height, per line

// The row of a saved day: `panelHeight` twips x 0.032 per line of its
// longest meal, rounded half to even.
int rowHeight(int panelHeightTwips, int lines);

// One day: its date "ddd - dd mmm yyyy" for the date order "OTHER", else
// "ddd - mmm dd, yyyy"; no row when the day was never saved.
MenuView viewOneDay(const QDate& date, const std::string& dateOrder, int panelHeightTwips,
                    YearFileReader& reader);
// The day and the next `following` days (none when negative), each dated
// "ddd - mmm dd, yyyy"; a day never saved says "No menu items were found".
MenuView viewDayRange(const QDate& first, int following, int panelHeightTwips, YearFileReader& reader);

}  // namespace menu_planner
