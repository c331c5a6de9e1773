// The calendar's display options: one to three months, week numbers, the
// first day of the week and today's date, kept in four settings records and
// stored when their panel closes.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "menu_planner/window/zcalandar.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/month_view.h"
#include "shared/sections/section_toolbars.h"
#include "shared/settings_store.h"

namespace {

// Selects the option of `index`, or none when the index is outside the group.
template <size_t N>
void selectOption(const std::array<QRadioButton*, N>& group, int index) {
  for (QRadioButton* o : group) {
    // Qt ignores unchecking the checked button of an exclusive group, so exclusivity is lifted
    // while each button is cleared. Without this the old option would stay checked when the index
    // selects none.
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
  }
  if (index >= 0 && index < static_cast<int>(N)) group[static_cast<size_t>(index)]->setChecked(true);
}

}  // namespace

void Zcalandar::readCalendarOptions(bool firstDayZeroIsSunday) {
  CalendarMonths = SettingsStore::readInteger(settings::CalendarMonthsSetting);
  CalendarWeekNumbers = SettingsStore::readInteger(settings::CalendarWeekNumbersSetting);
  CalendarFirstDay = SettingsStore::readInteger(settings::CalendarFirstDaySetting);
  // A stored 0 becomes 1 only at start-up, where Form_Load passes true. mOCal_Click passes false,
  // so 0 stays 0 and the panel shows no day chosen; closing it without a pick stores 0 again.
  if (firstDayZeroIsSunday && CalendarFirstDay == 0) CalendarFirstDay = 1;
  CalendarToday = SettingsStore::readInteger(settings::CalendarTodaySetting);
  // Selecting from code stores and applies as a click does.
  selectOption(SSOption2, CalendarMonths);
  selectOption(SSOption3, CalendarWeekNumbers);
  // The field counts days from 1 and the buttons from 0: 7 checks button 6, and an unchosen 0
  // gives -1, which checks none.
  selectOption(SSOption4, CalendarFirstDay - 1);
  selectOption(SSOption5, CalendarToday);
  ApplyCalendarOptions();
}

void Zcalandar::ApplyCalendarOptions() {
  // Both values must be in range or neither is applied, and the view keeps what it had. Months 2
  // gives three columns; week numbers read backwards, 0 showing them and 1 hiding them.
  if (CalendarMonths >= 0 && CalendarMonths <= 2 && CalendarWeekNumbers >= 0 && CalendarWeekNumbers <= 1) {
    MonthView1->setMonthColumns(CalendarMonths + 1);
    MonthView1->setShowWeekNumbers(CalendarWeekNumbers == 0);
  }
  // 0, never chosen in the panel, shows weeks from Sunday as the load reads it.
  if (CalendarFirstDay == 0)
    MonthView1->setStartOfWeek(1);
  else if (CalendarFirstDay >= 1 && CalendarFirstDay <= 7)
    MonthView1->setStartOfWeek(CalendarFirstDay);
  MonthView1->setShowToday(CalendarToday != 0);
  // Last, because the panel layout measures the calendar with the columns and week numbers just
  // set.
  placePanels();
}

void Zcalandar::SSOption2_Click(int index) {
  CalendarMonths = static_cast<int16_t>(index);
  ApplyCalendarOptions();
}

void Zcalandar::SSOption3_Click(int index) {
  CalendarWeekNumbers = static_cast<int16_t>(index);
  ApplyCalendarOptions();
}

void Zcalandar::SSOption4_Click(int index) {
  CalendarFirstDay = static_cast<int16_t>(index + 1);
  ApplyCalendarOptions();
}

void Zcalandar::SSOption5_Click(int index) {
  CalendarToday = static_cast<int16_t>(index);
  ApplyCalendarOptions();
}

// Side buttons 1 to 6, mO and mECopy stay off while the panel is open; Command14_Click turns them
// back on.
void Zcalandar::mOCal_Click() {
  for (int i = 1; i <= 6; ++i) toolbars().setSideButtonEnabled(i, false);
  toolbars().setStatusText(QStringLiteral("Calendar Display Options"));
  readCalendarOptions(false);
  mO->setEnabled(false);
  mECopy->setEnabled(false);
  SSPanel6->show();
  SSPanel6->raise();
  Command14->setFocus();
}

// Escape ends here too, through Form_KeyPress, so it stores the choices as well. The writes stop
// at the first failure, with earlier records already written; the panel closes either way and the
// choices stay on the calendar.
void Zcalandar::Command14_Click() {
  const bool stored = SettingsStore::writeInteger(settings::CalendarMonthsSetting, CalendarMonths) &&
                      SettingsStore::writeInteger(settings::CalendarWeekNumbersSetting, CalendarWeekNumbers) &&
                      SettingsStore::writeInteger(settings::CalendarFirstDaySetting, CalendarFirstDay) &&
                      SettingsStore::writeInteger(settings::CalendarTodaySetting, CalendarToday);
  if (!stored)
    platform::desktop().msgBox(
        QStringLiteral("The calendar options could not be saved.  The settings file cannot be written."),
        platform::mb::OKOnly | platform::mb::Exclamation, QStringLiteral("Calendar Display Options"));
  mO->setEnabled(true);
  mECopy->setEnabled(true);
  SSPanel6->hide();
  for (int i = 1; i <= 6; ++i) toolbars().setSideButtonEnabled(i, true);
  toolbars().setStatusText(windowTitle());
}
