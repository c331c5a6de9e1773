/*
 * Checks how dates are written with a pattern and read back from text, given the user's order,
 * "USA" or "OTHER", and the system's formats. The fixture pins the clock and both system formats
 * before each of its tests, so results depend neither on the day nor on the machine. Several tests
 * then set other system formats over the pinned ones, and the teardown clears whatever was set
 * last. The first test needs no pins, since its function gets the format as an argument.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "shared/dates.h"

TEST(DateOrder, MonthFirstIsUSAEverythingElseOTHER) {
  struct Case { const char* format; const char* order; };
  const Case cases[] = {
      {"M/d/yy", "USA"},      {"MM/dd/yyyy", "USA"}, {"M-d-yyyy", "USA"},
      {"d/M/yy", "OTHER"},    {"dd.MM.yyyy", "OTHER"}, {"yyyy-MM-dd", "OTHER"},
      {"yy/MM/dd", "OTHER"},  {"d MMM yyyy", "OTHER"}, {"MMM d, yyyy", "OTHER"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shared::dateOrderFromShortFormat(QString::fromLatin1(c.format)), c.order) << c.format;
}

namespace {

namespace dates = shared::dates;

// Pins today and the system's formats for one test.
class DatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pinned year matters beyond now() and today(): it completes a text without a year, so
    // "3/5" reads as 2026-03-05, and it anchors the window for two-digit years.
    dates::setNowSource([] { return QDateTime(QDate(2026, 12, 9), QTime(13, 5, 0)); });
    dates::setSystemFormats(u"M/d/yy"_qs, u"dddd, MMMM d, yyyy"_qs);
  }
  void TearDown() override {
    // The setters are free functions whose effect outlives the fixture object, so leftovers would
    // reach later tests in the same process.
    dates::setNowSource(nullptr);
    dates::setSystemFormats({}, {});
  }
};

TEST_F(DatesTest, PatternsUseFixedEnglishNames) {
  const QDate d(2024, 3, 5);  // a Tuesday
  struct Case { const char16_t* pattern; const char16_t* shown; };
  // In these patterns a lower-case m is the month: m gives 3, mm gives 03, mmm gives Mar. "Short
  // Date" and "Long Date" stand for the pinned system formats, which write the month as a capital
  // M.
  const Case cases[] = {
      {u"m/d/yy", u"3/5/24"},         {u"dd/m/yy", u"05/3/24"},
      {u"mm/dd/yy", u"03/05/24"},     {u"ddmmmyy", u"05Mar24"},
      {u"ddd - mmm dd, yyyy", u"Tue - Mar 05, 2024"},
      {u"ddd - dd mmm yyyy", u"Tue - 05 Mar 2024"},
      {u"mm/dd/yyyy", u"03/05/2024"},  {u"Long Date", u"Tuesday, March 5, 2024"},
      {u"Short Date", u"3/5/24"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(dates::format(d, c.pattern), QString::fromUtf16(c.shown))
        << QString::fromUtf16(c.pattern).toStdString();
  EXPECT_EQ(dates::format(QDate(2026, 12, 9), u"ddmmmyy"), u"09Dec26"_qs);
}

TEST_F(DatesTest, ClockShowsTwelveHoursWithLiteralMarks) {
  struct Case { QTime time; const char16_t* shown; };
  // Hours 0 and 12 both show as 12, so only the mark tells them apart; nn is the minutes.
  const Case cases[] = {{QTime(0, 7), u"12:07 AM"},  {QTime(9, 30), u"9:30 AM"},
                        {QTime(12, 0), u"12:00 PM"}, {QTime(23, 59), u"11:59 PM"}};
  for (const auto& c : cases)
    EXPECT_EQ(dates::formatTime(c.time, u"h:nn AM/PM"), QString::fromUtf16(c.shown));
  EXPECT_EQ(dates::now(), QTime(13, 5));
  EXPECT_EQ(dates::today(), QDate(2026, 12, 9));
}

TEST_F(DatesTest, ReadsTypedAndStoredDates) {
  struct Case { const char16_t* text; const char* order; QDate date; };
  // The order decides only where the text leaves it open: "12/09/26" under USA and "09/12/26"
  // under OTHER are both 9 December. A month name or a leading four-digit year settles it, so
  // "Dec/09/26" and "dec/09/26" give the same day under either order.
  const Case cases[] = {
      {u"12/09/26", "USA", QDate(2026, 12, 9)},
      {u"12/9/26", "USA", QDate(2026, 12, 9)},
      // the user's order first, whatever the system's short form
      {u"09/12/26", "OTHER", QDate(2026, 12, 9)},
      {u"25/12/26", "OTHER", QDate(2026, 12, 25)},
      {u"Dec/09/26", "USA", QDate(2026, 12, 9)},
      {u"dec/09/26", "OTHER", QDate(2026, 12, 9)},
      {u"DECEMBER 9, 2026", "USA", QDate(2026, 12, 9)},
      {u"Wednesday, December 9, 2026", "USA", QDate(2026, 12, 9)},
      {u"2026-12-09", "OTHER", QDate(2026, 12, 9)},
      {u"3/5", "USA", QDate(2026, 3, 5)},
      // two-digit years: 80 years back, 19 ahead of 2026
      {u"1/1/45", "USA", QDate(2045, 1, 1)},
      {u"1/1/46", "USA", QDate(1946, 1, 1)},
      {u"1/1/00", "USA", QDate(2000, 1, 1)},
  };
  for (const auto& c : cases) {
    const auto read = dates::readDate(c.text, c.order);
    // An assertion, not an expectation: it leaves the test before the next line dereferences an
    // empty optional.
    ASSERT_TRUE(read.has_value()) << QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ(*read, c.date) << QString::fromUtf16(c.text).toStdString();
  }
}

TEST_F(DatesTest, TextsThatNameNoDate) {
  // Some fail on range, not on shape: 13/13/26 has no month in either order, and 2/30/26 names a
  // day February lacks.
  for (const char16_t* text : {u"", u"/", u"12/", u"13/13/26", u"2/30/26", u"List",
                               u"Jan/Feb/26", u"1/2/3/4", u"12/09/26 x", u"0Jan26",
                               u"99999/1/1", u"12:30"})
    EXPECT_FALSE(dates::readDate(text, "USA").has_value()) << QString::fromUtf16(text).toStdString();
  // longDate hands back unchanged a text it can't read.
  EXPECT_EQ(dates::longDate(u"not a date", "USA"), u"not a date"_qs);
  EXPECT_EQ(dates::longDate(u"12/9/26", "USA"), u"Wednesday, December 9, 2026"_qs);
}

// The forms the program writes its boxes in, on systems whose short form
// puts the month, the day or the year first (Qt's data for those systems).
TEST_F(DatesTest, EveryFormTheProgramWritesReadsBack) {
  // 31 January can't pass with day and month swapped, while 9 December would silently become 12
  // September. 1999 lies inside the two-digit window of 1946 to 2045, so "99" comes back as 1999;
  // 2028 adds a leap day.
  const QDate days[] = {QDate(2026, 12, 9), QDate(2026, 1, 31), QDate(2031, 2, 28),
                        QDate(1999, 11, 12), QDate(2028, 2, 29)};
  for (const char* name : {"en_US", "en_GB", "de_DE", "fr_FR", "en_CA", "sv_SE", "ja_JP",
                           "hu_HU", "zh_CN", "ko_KR", "bg_BG", "lt_LT", "C"}) {
    const QLocale l = std::string_view(name) == "C" ? QLocale::c() : QLocale(QString::fromLatin1(name));
    const QString shortFormat = l.dateFormat(QLocale::ShortFormat);
    dates::setSystemFormats(shortFormat, l.dateFormat(QLocale::LongFormat));
    // The order comes from the same short format that was just set, because it picks the written
    // forms below and is also what readDate is told.
    const std::string order = shared::dateOrderFromShortFormat(shortFormat);
    const bool other = order == "OTHER";
    // The trip date, the storage date, the shopping list's New and the
    // planner's caption.
    const std::u16string_view forms[] = {other ? u"d/m/yy" : u"m/d/yy", other ? u"dd/m/yy" : u"m/dd/yy",
                                         other ? u"dd/mm/yy" : u"mm/dd/yy", u"Short Date", u"Long Date"};
    for (const QDate& day : days)
      for (const auto form : forms) {
        const QString text = dates::format(day, form);
        // Compares the optional itself, so a text that can't be read fails here with its message
        // instead of being dereferenced.
        EXPECT_EQ(dates::readDate(text, order), day)
            << name << " " << shortFormat.toStdString() << ": " << text.toStdString();
      }
  }
}

// The date box drops a trailing "." or unit and keeps at most 12 characters.
TEST_F(DatesTest, TheSystemShortFormReadsWithoutItsTail) {
  struct Case { const char16_t* shortFormat; const char16_t* text; QDate date; };
  // Each text lacks what its format ends in: "2026. 12. 09" has lost the last dot, and "9.12.26"
  // the quoted letter and its dot. "26. 12. 9" reads year first although the order passed is
  // OTHER, so here the system's form decides.
  const Case cases[] = {
      {u"yyyy. MM. dd.", u"2026. 12. 09", QDate(2026, 12, 9)},
      {u"yy. M. d.", u"26. 12. 9", QDate(2026, 12, 9)},
      {u"d.MM.yy '\u0433'.", u"9.12.26", QDate(2026, 12, 9)},
      {u"dd.MM.yy", u"09.12.26", QDate(2026, 12, 9)},
      {u"yyyy-MM-dd", u"2026-12-09", QDate(2026, 12, 9)},
  };
  for (const auto& c : cases) {
    dates::setSystemFormats(QString::fromUtf16(c.shortFormat), u"dddd, MMMM d, yyyy"_qs);
    EXPECT_EQ(dates::readDate(c.text, "OTHER"), c.date) << QString::fromUtf16(c.text).toStdString();
  }
}

// A day-first text stays day first on a year-first system, or names no date.
TEST_F(DatesTest, ADayFirstTextNeverTurnsYearFirst) {
  struct Case { const char16_t* shortFormat; const char16_t* text; std::optional<QDate> date; };
  // With yy/M/d, "26/12/19" could be 19 December 2026 but must read as 26 December 2019. "31/2/26"
  // has no day-first date, and must not fall back to 26 February 2031.
  const Case cases[] = {
      {u"yyyy-MM-dd", u"9/12/26", QDate(2026, 12, 9)},
      {u"yyyy/MM/dd", u"09/12/26", QDate(2026, 12, 9)},
      {u"yy/M/d", u"9/12/26", QDate(2026, 12, 9)},
      {u"yy/M/d", u"26/12/19", QDate(2019, 12, 26)},
      {u"yy/M/d", u"31/2/26", std::nullopt},
      {u"yyyy-MM-dd", u"31/2/26", std::nullopt},
      // not the program's own form (a one-digit year): the system's
      {u"yy/M/d", u"26/12/9", QDate(2026, 12, 9)},
  };
  for (const auto& c : cases) {
    dates::setSystemFormats(QString::fromUtf16(c.shortFormat), u"dddd, MMMM d, yyyy"_qs);
    EXPECT_EQ(dates::readDate(c.text, "OTHER"), c.date)
        << QString::fromUtf16(c.shortFormat).toStdString() << ": " << QString::fromUtf16(c.text).toStdString();
  }
}

// A box reads back the date the program wrote into it while it shows that
// text, less a tail the box dropped; any other text is read as usual.
TEST_F(DatesTest, ABoxReadsBackWhatWasWrittenIntoIt) {
  dates::setSystemFormats(u"yy/M/d"_qs, u"yyyy MMMM d"_qs);
  // The written text keeps its final dot, so the cases can show it both whole and with that tail
  // dropped.
  const dates::WrittenDate written{u"26/12/19."_qs, QDate(2026, 12, 19)};
  struct Case { const char16_t* text; std::optional<QDate> date; };
  // Only the first two count as the written text. "26/12/18" falls back to day first, giving 26
  // December 2018; "26/12/1" has a one-digit year, so the system's year-first form applies. An
  // empty box gives no date, although something was written into it.
  const Case cases[] = {
      {u"26/12/19.", QDate(2026, 12, 19)},
      {u"26/12/19", QDate(2026, 12, 19)},
      {u"26/12/18", QDate(2018, 12, 26)},  // no longer what was written
      {u"26/12/1", QDate(2026, 12, 1)},    // a digit lost is another text
      {u"", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(dates::readDate(c.text, "OTHER", written), c.date) << QString::fromUtf16(c.text).toStdString();
  // The same text with no written date to match reads day first, which shows that the 2026 result
  // above came from the remembered date.
  EXPECT_EQ(dates::readDate(u"26/12/19", "OTHER", {}), QDate(2019, 12, 26));
}

TEST_F(DatesTest, DayFirstSystemFormatReadsDayFirst) {
  dates::setSystemFormats(u"dd/MM/yyyy"_qs, u"d MMMM yyyy"_qs);
  EXPECT_EQ(dates::readDate(u"09/12/26", "OTHER"), QDate(2026, 12, 9));
  // "Short Date" follows the system's four-digit year here, where the pinned format gave two
  // digits.
  EXPECT_EQ(dates::format(QDate(2026, 12, 9), u"Short Date"), u"09/12/2026"_qs);
  EXPECT_EQ(dates::format(QDate(2026, 12, 9), u"Long Date"), u"9 December 2026"_qs);
}

}  // namespace
