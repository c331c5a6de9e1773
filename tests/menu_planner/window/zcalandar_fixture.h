#pragma once
// The Menu Planner opened from a main screen in a fresh program folder, with
// a scripted desktop and today pinned to Tuesday, 5 March 2024, 9:07 AM.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <string>
#include <vector>

#include "menu_planner/menu_year_file.h"
#include "menu_planner/saved_days.h"
#include "menu_planner/window/zcalandar.h"
#include "support/section_fixture.h"
#include "support/user_input.h"

using TestZcalandar = testing_support::PopupRecorder<Zcalandar>;
using testing_support::settle;

struct ZcalandarFixture : testing_support::SectionFixture<Zcalandar> {
  ZcalandarFixture();
  ~ZcalandarFixture();

  // The stored record of a day of 2024, or empty past the file's end.
  std::string record(int day, int month, int year = 2024) const;
  // The day as the year file holds it; nothing when never saved.
  std::optional<menu_planner::DayLines> saved(int day, int month, int year = 2024) const;
  // The items of a meal list file as it stands.
  std::vector<std::string> listItems(const char* name) const;
};

namespace zcalandar_testing {
using menu_planner_testing::saveDay;
using testing_support::choose;
using testing_support::click;
using testing_support::enter;
using testing_support::focused;
using testing_support::typeInto;
// A user's choice of a date on the calendar.
void chooseDate(Zcalandar& f, const QDate& d);
}  // namespace zcalandar_testing
