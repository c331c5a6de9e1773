/*
 * Pins the clock and the system date formats for as long as the fixture lives, and reads results
 * from the program folder's files, so that a test compares what was stored and not what the window
 * shows. A day is looked up in two steps, the raw record bytes and then the decoded lines. A date
 * choice sets the calendar's value and runs its handler.
 */
#include "zcalandar_fixture.h"

#include <QApplication>
#include <QTest>

#include "platform/month_view.h"
#include "shared/dates.h"
#include "shared/quoted_line_file.h"

ZcalandarFixture::ZcalandarFixture() : SectionFixture(shell::Section::MenuPlanner) {
  shared::dates::setNowSource([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 30)); });
  shared::dates::setSystemFormats(QStringLiteral("M/d/yy"), QStringLiteral("dddd, MMMM d, yyyy"));
}

ZcalandarFixture::~ZcalandarFixture() {
  // The time source is held outside the fixture, so a later test would otherwise start with this
  // one's clock.
  shared::dates::setNowSource(nullptr);
  shared::dates::setSystemFormats(QString(), QString());
}

std::string ZcalandarFixture::record(int day, int month, int year) const {
  return recordBytes(menu_planner::yearFileName(year).c_str(), menu_planner::kDayRecordLength,
                     menu_planner::DayRecordNumber(day, month));
}

std::optional<menu_planner::DayLines> ZcalandarFixture::saved(int day, int month, int year) const {
  const std::string r = record(day, month, year);
  // A record beyond the file's end and a record not marked as saved both come back as nothing.
  if (r.empty()) return std::nullopt;
  auto d = menu_planner::decodeDayRecord(r);
  if (!d.saved) return std::nullopt;
  return d.lines;
}

std::vector<std::string> ZcalandarFixture::listItems(const char* name) const {
  return QuotedLineFile::decode(folder.bytes(name));
}

namespace zcalandar_testing {

void chooseDate(Zcalandar& f, const QDate& d) {
  f.MonthView1->setValue(d);
  // The handler gets the same day as both ends of the selection.
  f.MonthView1_SelChange(d, d);
  settle();
}

}  // namespace zcalandar_testing
