// The calendar display options: the settings records' bytes, the calendar
// and the panel's locks.
#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "platform/month_view.h"
#include "platform/units.h"
#include "shared/sections/section_toolbars.h"
#include "shared/settings_store.h"
#include "zcalandar_fixture.h"

using namespace zcalandar_testing;

namespace {
// Records of SWR2.fil are 20 bytes long, and the setting is a 16-bit integer in the first two, low
// byte first. Records 10 to 13 hold the months, the week numbers, the first day and the today
// line.
std::string swr2(const ZcalandarFixture& fx, int record) { return fx.recordBytes("SWR2.fil", 20, record).substr(0, 2); }
}  // namespace

// With nothing stored the settings act as 0, and 0 does not mean the same everywhere: one month,
// week numbers shown, the today line hidden, and weeks from Sunday, which the calendar itself
// counts as day 1.
TEST(ZcalandarCalendar, UnwrittenRecordsGiveOneMonthWithWeekNumbersFromSunday) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  EXPECT_EQ(f.MonthView1->monthColumns(), 1);
  EXPECT_TRUE(f.MonthView1->showWeekNumbers());
  EXPECT_EQ(f.MonthView1->startOfWeek(), 1);
  EXPECT_FALSE(f.MonthView1->showToday());
}

// While the panel is open the Options menu, Copy and the first six side buttons are locked; the
// seventh stays live because it closes the panel. Choices show on the calendar at once, but the
// records are checked only after Close.
TEST(ZcalandarCalendar, ChoicesApplyAtOnceAndCloseStoresThem) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  f.mOCal_Click();
  EXPECT_TRUE(f.SSPanel6->isVisible());
  EXPECT_FALSE(f.mO->isEnabled());
  EXPECT_FALSE(f.mECopy->isEnabled());
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(f.toolbars().sideButton(i)->isEnabled()) << i;
  EXPECT_TRUE(f.toolbars().sideButton(7)->isEnabled());
  const int oneMonth = f.MonthView1->width();
  // The months are stored as the option's index, so index 2 shows three months and is written as
  // 2.
  f.SSOption2[2]->click();
  EXPECT_EQ(f.MonthView1->monthColumns(), 3);
  EXPECT_GT(f.MonthView1->width(), oneMonth);
  // A wider calendar has to be placed again, or it would grow to the right from its old left edge.
  EXPECT_EQ(f.MonthView1->x(), (f.SSPanel1->width() - f.MonthView1->width()) / 2);
  // First days are stored counting from 1, so index 6 gives 7. For the week numbers below, index 1
  // is the choice that hides them.
  f.SSOption4[6]->click();
  f.SSOption3[1]->click();
  EXPECT_EQ(f.MonthView1->startOfWeek(), 7);
  EXPECT_FALSE(f.MonthView1->showWeekNumbers());
  f.toolbars().Toolbar2_ButtonClick(7);  // Close
  EXPECT_FALSE(f.SSPanel6->isVisible());
  EXPECT_TRUE(f.mO->isEnabled());
  // Record 10 starts at 9 * 20 = 180. The length is passed to the string because the literal would
  // otherwise end at its zero byte.
  EXPECT_EQ(fx.folder.bytes("SWR2.fil").substr(180, 2), std::string("\x02\x00", 2));
  EXPECT_EQ(swr2(fx, 11), std::string("\x01\x00", 2));
  EXPECT_EQ(swr2(fx, 12), std::string("\x07\x00", 2));
  // Each activation starts from one month and shows the stored choice again.
  f.MonthView1->setMonthColumns(1);
  f.Form_Activate();
  EXPECT_EQ(f.MonthView1->monthColumns(), 3);
}

// An option's whole face takes the click, not only its circle and letters:
// a click beside "Saturday" chooses it and the calendar starts its weeks
// there.
TEST(ZcalandarCalendar, AClickBesideACaptionChoosesTheOption) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  f.mOCal_Click();
  QRadioButton* saturday = f.SSOption4[6];
  ASSERT_EQ(saturday->text(), QStringLiteral("Saturday"));
  ASSERT_FALSE(saturday->isChecked());
  ASSERT_TRUE(testing_support::clickBesideCaption(saturday));
  EXPECT_TRUE(saturday->isChecked());
  EXPECT_EQ(f.MonthView1->startOfWeek(), 7);
}

// Closing stores what the panel read, not what the calendar shows. The weeks start on day 1 here,
// but record 12 held 0 and must stay 0, since writing 1 would turn a missing choice into a made
// one.
TEST(ZcalandarCalendar, OpenAndCloseWithoutAChoiceWritesBackWhatWasRead) {
  ZcalandarFixture fx;
  ASSERT_TRUE(SettingsStore::writeInteger(settings::CalendarMonthsSetting, 1));
  ASSERT_TRUE(SettingsStore::writeInteger(settings::CalendarTodaySetting, 1));
  auto& f = fx.open();
  EXPECT_EQ(f.MonthView1->monthColumns(), 2);
  EXPECT_TRUE(f.MonthView1->showToday());
  f.mOCal_Click();
  // Record 12 still 0: no first day is chosen in the panel.
  for (QRadioButton* o : f.SSOption4) EXPECT_FALSE(o->isChecked());
  f.Command14_Click();
  EXPECT_EQ(swr2(fx, 10), std::string("\x01\x00", 2));
  EXPECT_EQ(swr2(fx, 12), std::string("\x00\x00", 2));
  EXPECT_EQ(swr2(fx, 13), std::string("\x01\x00", 2));
}

// The months allow 0 to 2 and the first day 1 to 7. A value outside leaves its option group
// without a choice and the calendar as it is with no settings, instead of being clamped to the
// nearest one.
TEST(ZcalandarCalendar, ValuesOutOfRangeSelectNothingAndLeaveTheCalendar) {
  ZcalandarFixture fx;
  ASSERT_TRUE(SettingsStore::writeInteger(settings::CalendarMonthsSetting, 7));
  ASSERT_TRUE(SettingsStore::writeInteger(settings::CalendarFirstDaySetting, 300));
  ASSERT_TRUE(SettingsStore::writeInteger(settings::CalendarWeekNumbersSetting, -3));
  auto& f = fx.open();
  EXPECT_EQ(f.MonthView1->monthColumns(), 1);
  EXPECT_EQ(f.MonthView1->startOfWeek(), 1);
  for (QRadioButton* o : f.SSOption2) EXPECT_FALSE(o->isChecked());
  for (QRadioButton* o : f.SSOption4) EXPECT_FALSE(o->isChecked());
}

TEST(ZcalandarCalendar, TodayLineShowsThePinnedDate) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  f.mOCal_Click();
  f.SSOption5[1]->click();
  auto* line = f.MonthView1->findChild<QLabel*>(QStringLiteral("Today"));
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(f.MonthView1->showToday());
  // The date follows the machine's locale, so the expected text is built with the same short
  // format and not written out.
  EXPECT_EQ(line->text(), QStringLiteral("Today: ") + QLocale().toString(QDate(2024, 3, 5), QLocale::ShortFormat));
}

TEST(ZcalandarCalendar, ThreeMonthsFitTheSmallerDisplay) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  f.mOCal_Click();
  f.SSOption3[0]->click();  // week numbers: the widest months
  f.SSOption2[2]->click();
  // The layout has to come to rest before positions are read.
  settle();
  ASSERT_EQ(f.MonthView1->monthColumns(), 3);
  // The calendar's own geometry is relative to its panel. Mapping it to the window gives one set
  // of coordinates in which it can be compared with the window and with Panel3D1.
  const QRect calendar(f.MonthView1->mapTo(&f, QPoint(0, 0)), f.MonthView1->size());
  EXPECT_TRUE(QRect(QPoint(0, 0), f.SSPanel1->size()).contains(f.MonthView1->geometry()))
      << "calendar " << f.MonthView1->geometry().x() << "+" << f.MonthView1->width() << " in panel "
      << f.SSPanel1->width();
  EXPECT_TRUE(f.rect().contains(calendar)) << calendar.x() << "+" << calendar.width() << " in " << f.width();
  EXPECT_TRUE(QRect(f.Panel3D1->mapTo(&f, QPoint(0, 0)), f.Panel3D1->size()).contains(calendar));
  // Still centred across its panel.
  EXPECT_EQ(f.MonthView1->x(), (f.SSPanel1->width() - f.MonthView1->width()) / 2);
}
