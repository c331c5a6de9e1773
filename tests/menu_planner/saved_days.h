#pragma once
// Planned days for tests: saved into the year files of the program folder in
// use, through the day store, as the window saves them.
#include <QDate>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "menu_planner/menu_year_file.h"

namespace menu_planner_testing {

// The lines given by index (0 to 20), the others empty.
inline menu_planner::DayLines linesOf(std::initializer_list<std::pair<int, const char*>> set) {
  menu_planner::DayLines l;
  for (auto [k, text] : set) l[k] = text;
  return l;
}

inline void saveDay(const QDate& d, std::initializer_list<std::pair<int, const char*>> set) {
  menu_planner::DayStore s;
  s.lines = linesOf(set);
  ASSERT_TRUE(s.SaveDayRecord(d));
}

}  // namespace menu_planner_testing
