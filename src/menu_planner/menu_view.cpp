/*
 * Turns saved days into grid rows. Both views ask the reader for a day's lines and pass them to
 * savedRow, which builds the cells through mealCell and takes the row's height from the fullest
 * one. They differ for a day that was not saved: one gives no row, the other a row with a notice.
 */
#include "menu_planner/menu_view.h"

#include <algorithm>
#include <cmath>

#include "platform/text_rules.h"
#include "shared/dates.h"

namespace menu_planner {

int followingDays(std::string_view text) {
  const double v = std::nearbyint(platform::text::signedLeadingNumber(text));
  // The limits are applied to the double, before the cast, so a huge typed number cannot overflow
  // the int. "2.5" gives 2, "3.5" gives 4 and "40" gives 31.
  if (v > 31) return 31;
  if (v < -1) return -1;
  return static_cast<int>(v);
}

std::string mealCell(const DayLines& lines, int meal, int* kept) {
  std::string cell;
  int n = 0;
  for (int k = meal * kLinesPerMeal; k < (meal + 1) * kLinesPerMeal; ++k) {
    const std::string_view line = platform::text::trimmedRight(lines[k]);
    if (line.empty()) continue;
    cell.append(line);
    cell.push_back('\r');
    ++n;
  }
  if (kept) *kept = n;
  return cell;
}

// Rounding comes after the multiplication: a panel of 7300 and 3 lines give 700.8, so 701, where
// rounding 233.6 per line first would give 702.
int rowHeight(int panelHeightTwips, int lines) {
  return static_cast<int>(std::nearbyint(panelHeightTwips * kLineHeightPart * lines));
}

namespace {

MenuViewRow savedRow(const QString& dayText, const DayLines& lines, int panelHeightTwips) {
  MenuViewRow row;
  row.dayText = dayText;
  row.saved = true;
  int most = 0;
  for (int m = 0; m < 3; ++m) {
    int kept = 0;
    row.cells[m] = mealCell(lines, m, &kept);
    most = std::max(most, kept);
  }
  row.heightTwips = rowHeight(panelHeightTwips, most);
  return row;
}

}  // namespace

MenuView viewOneDay(const QDate& date, const std::string& dateOrder, int panelHeightTwips,
                    YearFileReader& reader) {
  MenuView view;
  const auto lines = reader.day(date);
  if (!lines) return view;
  const QString text =
      shared::dates::format(date, dateOrder == "OTHER" ? u"ddd - dd mmm yyyy" : u"ddd - mmm dd, yyyy");
  view.rows.push_back(savedRow(text, *lines, panelHeightTwips));
  view.anySaved = true;
  return view;
}

MenuView viewDayRange(const QDate& first, int following, int panelHeightTwips, YearFileReader& reader) {
  MenuView view;
  // The first day counts too: a following of 2 gives three rows, 0 gives one and -1 none.
  for (int i = 0; i <= following; ++i) {
    const QDate d = first.addDays(i);
    const QString text = shared::dates::format(d, u"ddd - mmm dd, yyyy");
    if (const auto lines = reader.day(d)) {
      view.rows.push_back(savedRow(text, *lines, panelHeightTwips));
      view.anySaved = true;
    } else {
      MenuViewRow row;
      row.dayText = text;
      row.cells[0] = std::string(kNoMenuItems);
      view.rows.push_back(std::move(row));
    }
  }
  return view;
}

}  // namespace menu_planner
