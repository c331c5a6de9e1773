#pragma once
// The one date module: today, the system's date formats, the fixed patterns
// the windows show and name files by, and reading a typed or stored date.
// Names are always English, whatever the machine's language, so a file named
// on one machine is read on another.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>

#include <functional>
#include <optional>
#include <string>

namespace shared {

// "USA" when 30 September 2006 written in `shortDateFormat` (a Qt date format
// such as "M/d/yy") begins with the number 9, otherwise "OTHER".
std::string dateOrderFromShortFormat(const QString& shortDateFormat);

// Where a window reads the system's short date format; tests give their own.
using DateFormatSource = std::function<QString()>;

namespace dates {

// Today and the time of day; tests pin them.
QDate today();
QTime now();
void setNowSource(std::function<QDateTime()> source);  // nullptr: the system clock

// The system's short and long date formats (Qt format strings); tests put
// their own in place. An empty format restores the system's.
void setSystemFormats(const QString& shortFormat, const QString& longFormat);
QString shortDateFormat();
QString longDateFormat();

// `pattern` in the program's own letters: d dd ddd dddd, m mm mmm mmmm, yy
// yyyy; every other character stands as it is ("m/d/yy", "ddmmmyy",
// "ddd - mmm dd, yyyy"). "Short Date" and "Long Date" name the system's forms.
QString format(const QDate& date, QStringView pattern);
// h hh, n nn, s ss and "AM/PM" (12-hour clock, literal AM and PM).
QString formatTime(const QTime& time, QStringView pattern);

QString monthAbbreviation(int month);  // 1..12: "Jan".."Dec"
QString monthName(int month);          // "January".."December"
QString dayAbbreviation(int dayOfWeek);  // Qt's 1 (Monday)..7 (Sunday): "Mon".."Sun"
QString dayName(int dayOfWeek);          // "Monday".."Sunday"

// Reads `text` as a date, the one reader for every date box the program
// writes and reads back. In order:
// - the program's own form, day, month and year joined by "/" ("12/9/26",
//   "09/12/26", "9/12/2026"), is read in the order `dateOrder` gives ("USA"
//   month first, else day first) and in no other, so a day-first text never
//   turns year-first on a system that writes its dates year first;
// - a text in the system's short or long form exactly (the forms `format`
//   writes with "Short Date" and "Long Date"), a trailing "." or unit after
//   the year may be missing;
// - otherwise numbers in `dateOrder`'s order, a month written as a name or
//   abbreviation in any case ("Dec/09/26"), a leading day name passed over,
//   a four-digit year first ("2026-12-09"); two numbers are a day of this year.
// A two-digit year lies between 80 years before and 19 years after today.
std::optional<QDate> readDate(QStringView text, const std::string& dateOrder);

// `text` read as a date and shown in the system's long form; a text that
// names no date comes back unchanged.
QString longDate(QStringView text, const std::string& dateOrder);

// A date the program put into one of its boxes, with the text it put there.
struct WrittenDate {
  QString text;
  QDate date;
};
// `text` read as readDate reads it, except that a box still showing what the
// program wrote (perhaps without the trailing "." or unit the box drops)
// reads back the date written: "26/12/19" written in a "yy/M/d" system form
// is 19 December 2026, where the box's own form would read 26 December 2019.
std::optional<QDate> readDate(QStringView text, const std::string& dateOrder,
                              const WrittenDate& written);

}  // namespace dates
}  // namespace shared
