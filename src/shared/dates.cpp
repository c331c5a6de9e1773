/*
 * Reads typed dates, writes dates and times by pattern, and supplies the current day and the date
 * formats, which callers can override. Reading goes from strict to lenient: the slash form, then
 * the system's short and long formats, then a scan of words and numbers. The readers share
 * validDate for the range check and fullYear for short years, so their results depend on the
 * current day. Names are English whatever the system's language.
 */
#include "shared/dates.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/text_rules.h"

namespace shared {

// The sample's day, month and year cannot be confused: "M/d/yy" gives "9/30/06", while "d.M.yyyy"
// gives "30.9.2006" and so "OTHER".
std::string dateOrderFromShortFormat(const QString& shortDateFormat) {
  const QString shown = QLocale::c().toString(QDate(2006, 9, 30), shortDateFormat);
  return platform::text::leadingNumber(shown.toStdString()) == 9 ? "USA" : "OTHER";
}

namespace dates {
namespace {

// An empty function stands for the real clock. The static inside the function exists from the
// first call on, whichever caller comes first.
std::function<QDateTime()>& nowSource() {
  static std::function<QDateTime()> source;
  return source;
}
QString& shortOverride() {
  static QString format;
  return format;
}
QString& longOverride() {
  static QString format;
  return format;
}

QDateTime currentDateTime() {
  return nowSource() ? nowSource()() : QDateTime::currentDateTime();
}

constexpr std::array<const char*, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
// Monday comes first because QDate::dayOfWeek() numbers it 1; dayName subtracts one to index here.
constexpr std::array<const char*, 7> kDays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                              "Friday", "Saturday", "Sunday"};

QString twoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

// Only the text is lowered for the comparison, so `c` must be passed in lower case.
int runLength(QStringView s, qsizetype i, QChar c) {
  int n = 0;
  while (i + n < s.size() && s[i + n].toLower() == c) ++n;
  return n;
}

// 1..12 when `word` is a month's name or an abbreviation of at least three
// letters, 0 otherwise.
int monthOfWord(const QString& word) {
  // Three letters are enough to tell the months apart; "Ju" would fit both June and July. Longer
  // beginnings such as "Sept" match too.
  if (word.size() < 3) return 0;
  for (int m = 0; m < 12; ++m)
    if (QString::fromLatin1(kMonths[m]).startsWith(word, Qt::CaseInsensitive)) return m + 1;
  return 0;
}

bool isDayWord(const QString& word) {
  if (word.size() < 3) return false;
  for (const char* d : kDays)
    if (QString::fromLatin1(d).startsWith(word, Qt::CaseInsensitive)) return true;
  return false;
}

// The digit count is kept because the value alone loses leading zeros: "26" is a short year,
// "0026" is not.
struct Number {
  int value;
  int digits;
};

// One- and two-digit years fall in the hundred years from 80 before this year to 19 after it. In
// 2026, 45 gives 2045, but 46 first gives 2046 and is moved back to 1946. The upward step matters
// late in a century: in 2090, 05 becomes 2105.
int fullYear(const Number& n) {
  if (n.digits > 2) return n.value;
  const int base = today().year();
  int year = base / 100 * 100 + n.value;
  if (year > base + 19) year -= 100;
  if (year < base - 80) year += 100;
  return year;
}

// QDate refuses days such as 30 February but takes years below 100, so those are refused here;
// "0026" therefore gives no date.
std::optional<QDate> validDate(int y, int m, int d) {
  const QDate date(y, m, d);
  if (!date.isValid() || y < 100) return std::nullopt;
  return date;
}

// Anything but "OTHER" is read month first.
QString programOrder(const std::string& dateOrder) {
  return dateOrder == "OTHER" ? u"dmy"_qs : u"mdy"_qs;
}

// Two or three numbers in `order`'s sequence ("mdy", "dmy"); two numbers are
// a day and a month of this year.
std::optional<QDate> byOrder(const std::vector<Number>& n, const QString& order) {
  if (n.size() == 3) {
    int d = 0, m = 0, y = 0;
    for (int i = 0; i < 3; ++i) {
      if (order[i] == u'd') d = n[i].value;
      if (order[i] == u'm') m = n[i].value;
      if (order[i] == u'y') y = fullYear(n[i]);
    }
    return validDate(y, m, d);
  }
  // With "mdy", "9/30" is 30 September; with "dmy" the month would be 30 and there is no date, as
  // the order is never swapped to make one fit.
  if (n.size() != 2) return std::nullopt;
  const bool monthFirst = order.indexOf(u'm') < order.indexOf(u'd');
  const int m = monthFirst ? n[0].value : n[1].value;
  const int d = monthFirst ? n[1].value : n[0].value;
  return validDate(today().year(), m, d);
}

// The numbers of a text in the form the program writes its own date boxes
// in: day and month of one or two digits and a year of two or four, joined by
// "/" alone.
std::optional<std::vector<Number>> inProgramForm(const QString& text) {
  // split keeps empty parts, so "9//26" has three parts and is refused by the empty check below.
  const QStringList parts = text.split(u'/');
  if (parts.size() != 3) return std::nullopt;
  std::vector<Number> numbers;
  for (const QString& part : parts) {
    if (part.isEmpty() || part.size() > 4) return std::nullopt;
    for (QChar c : part)
      if (c < u'0' || c > u'9') return std::nullopt;
    numbers.push_back(Number{part.toInt(), static_cast<int>(part.size())});
  }
  // Only the digit counts are checked here; whether the day and month exist is left to validDate.
  const bool shortField = numbers[0].digits <= 2 && numbers[1].digits <= 2;
  const bool year = numbers[2].digits == 2 || numbers[2].digits == 4;
  if (!shortField || !year) return std::nullopt;
  return numbers;
}

// `format` without what follows its last field: the date box drops a
// trailing "." or a unit after the year ("yyyy. MM. dd." shows as
// "yyyy. MM. dd").
QString withoutTrailingLiterals(const QString& format) {
  // Steps back to the last field letter: "d.M.yy 'r.'" becomes "d.M.yy". A format with no field
  // letter comes out empty, and inSystemForm skips it.
  qsizetype end = format.size();
  while (end > 0) {
    const QChar c = format[end - 1];
    if (c == u'd' || c == u'M' || c == u'y') break;
    --end;
  }
  return format.left(end);
}

// "yyyy" contains "yy" as well, hence the second test.
bool twoDigitYear(const QString& format) {
  return format.contains(u"yy"_qs) && !format.contains(u"yyyy"_qs);
}

// `text` read exactly in a system date format (English names, as `format`
// writes them), whole or without its trailing literals.
std::optional<QDate> inSystemForm(const QString& text, const QString& format) {
  if (text.isEmpty() || format.isEmpty()) return std::nullopt;
  for (const QString& f : {format, withoutTrailingLiterals(format)}) {
    if (f.isEmpty()) continue;
    const QDate read = QLocale::c().toDate(text, f);
    if (!read.isValid()) continue;
    if (!twoDigitYear(f)) return validDate(read.year(), read.month(), read.day());
    // Qt puts a two-digit year in the 1900s by default, so only its last two digits are kept and
    // fullYear picks the century: 1926 becomes 2026 when read in 2026.
    return validDate(fullYear(Number{read.year() % 100, 2}), read.month(), read.day());
  }
  return std::nullopt;
}

// Any other text: numbers in the user's order, a month written as a word, a
// leading day name, a four-digit year first.
std::optional<QDate> leniently(const QString& text, const std::string& dateOrder) {
  std::vector<Number> numbers;
  int month = 0;
  bool dayNameSeen = false;
  for (qsizetype i = 0; i < text.size();) {
    const QChar c = text[i];
    if (c.isDigit()) {
      Number n{0, 0};
      while (i < text.size() && text[i].isDigit()) {
        // The value stops growing after nine digits so that it cannot overflow an int; the count
        // goes on, and the length check after the scan refuses the text.
        if (n.digits < 9) n.value = n.value * 10 + text[i].digitValue();
        ++n.digits;
        ++i;
      }
      numbers.push_back(n);
    } else if (c.isLetter()) {
      const qsizetype start = i;
      while (i < text.size() && text[i].isLetter()) ++i;
      const QString word = text.mid(start, i - start);
      if (const int m = monthOfWord(word); m != 0 && month == 0) {
        month = m;
      } else if (numbers.empty() && month == 0 && !dayNameSeen && isDayWord(word)) {
        // A day name counts only once and before any number or month, and is not compared with the
        // date that results.
        dayNameSeen = true;
      } else {
        // Any other word ends the reading, including a second month or the "th" of "9th".
        return std::nullopt;
      }
    } else if (c == u'/' || c == u'-' || c == u'.' || c == u',' || c.isSpace()) {
      // Separators are skipped in any number and mixture, so "Wed., Dec. 9, 2026" is read.
      ++i;
    } else {
      return std::nullopt;
    }
  }
  for (const Number& n : numbers)
    if (n.digits > 4) return std::nullopt;

  if (month != 0) {
    // A single number beside a month is the day, in this year; "December 2026" gives no date,
    // since 2026 is no day.
    if (numbers.size() == 1) return validDate(today().year(), month, numbers[0].value);
    if (numbers.size() != 2) return std::nullopt;
    // A year written first ("2026 Dec 9") has more than two digits or exceeds any day.
    const bool yearFirst = numbers[0].digits > 2 || numbers[0].value > 31;
    const Number& day = yearFirst ? numbers[1] : numbers[0];
    const Number& year = yearFirst ? numbers[0] : numbers[1];
    return validDate(fullYear(year), month, day.value);
  }
  // More than two digits in front mean year, month, day whatever the user's order, as in
  // "2026-12-09".
  if (numbers.size() == 3 && numbers[0].digits > 2)
    return validDate(numbers[0].value, numbers[1].value, numbers[2].value);
  // Text without numbers, such as an empty one or a lone day name, ends here as no date, because
  // byOrder needs two or three.
  return byOrder(numbers, programOrder(dateOrder));
}

}  // namespace

QDate today() { return currentDateTime().date(); }
QTime now() { return currentDateTime().time(); }
// Setting an empty function brings back the system clock.
void setNowSource(std::function<QDateTime()> source) { nowSource() = std::move(source); }

// Each format is overridden separately; an empty one returns to the system's own.
void setSystemFormats(const QString& shortFormat, const QString& longFormat) {
  shortOverride() = shortFormat;
  longOverride() = longFormat;
}
QString shortDateFormat() {
  return shortOverride().isEmpty() ? QLocale::system().dateFormat(QLocale::ShortFormat)
                                   : shortOverride();
}
QString longDateFormat() {
  return longOverride().isEmpty() ? QLocale::system().dateFormat(QLocale::LongFormat)
                                  : longOverride();
}

QString monthAbbreviation(int month) { return monthName(month).left(3); }
// A month outside 1 to 12 gives an empty string, and so does its abbreviation.
QString monthName(int month) {
  return month >= 1 && month <= 12 ? QString::fromLatin1(kMonths[month - 1]) : QString();
}
QString dayAbbreviation(int dayOfWeek) { return dayName(dayOfWeek).left(3); }
QString dayName(int dayOfWeek) {
  return dayOfWeek >= 1 && dayOfWeek <= 7 ? QString::fromLatin1(kDays[dayOfWeek - 1]) : QString();
}

QString format(const QDate& date, QStringView pattern) {
  // The system's own forms, with English names (the C locale's).
  if (pattern == u"Short Date") return QLocale::c().toString(date, shortDateFormat());
  if (pattern == u"Long Date") return QLocale::c().toString(date, longDateFormat());
  QString out;
  // Runs of d, m and y in either case are fields, and all else is copied. There is no quoting, so
  // these letters cannot stand as plain text. For 9 December 2026, "ddd d-mmm-yy" gives "Wed
  // 9-Dec-26".
  for (qsizetype i = 0; i < pattern.size();) {
    const QChar c = pattern[i].toLower();
    if (c != u'd' && c != u'm' && c != u'y') {
      out += pattern[i++];
      continue;
    }
    const int n = runLength(pattern, i, c);
    i += n;
    if (c == u'd') {
      out += n == 1   ? QString::number(date.day())
             : n == 2 ? twoDigits(date.day())
             : n == 3 ? dayAbbreviation(date.dayOfWeek())
                      : dayName(date.dayOfWeek());
    } else if (c == u'm') {
      out += n == 1   ? QString::number(date.month())
             : n == 2 ? twoDigits(date.month())
             : n == 3 ? monthAbbreviation(date.month())
                      : monthName(date.month());
    } else {
      out += n <= 2 ? twoDigits(date.year() % 100) : QString::number(date.year());
    }
  }
  return out;
}

QString formatTime(const QTime& time, QStringView pattern) {
  // The mark anywhere in the pattern turns all its hours to the twelve-hour clock, so this must be
  // known before the first field is written.
  const bool twelveHour = pattern.contains(u"AM/PM", Qt::CaseInsensitive);
  QString out;
  for (qsizetype i = 0; i < pattern.size();) {
    if (pattern.mid(i, 5).compare(u"AM/PM", Qt::CaseInsensitive) == 0) {
      const bool upper = pattern[i].isUpper();
      const QString mark = time.hour() < 12 ? u"AM"_qs : u"PM"_qs;
      out += upper ? mark : mark.toLower();
      i += 5;
      continue;
    }
    const QChar c = pattern[i].toLower();
    // Minutes are "n"; an "m" is copied as it stands.
    if (c != u'h' && c != u'n' && c != u's') {
      out += pattern[i++];
      continue;
    }
    const int n = runLength(pattern, i, c);
    i += n;
    int value = c == u'n' ? time.minute() : c == u's' ? time.second() : time.hour();
    // Hours 0 and 12 both show as 12, and 13 as 1: "h:nn AM/PM" writes 00:05 as "12:05 AM".
    if (c == u'h' && twelveHour) value = value % 12 == 0 ? 12 : value % 12;
    out += n >= 2 ? twoDigits(value) : QString::number(value);
  }
  return out;
}

// Once the slash form matches, its answer is final: "30/9/26" read month first gives no date, and
// the system formats are not tried.
std::optional<QDate> readDate(QStringView text, const std::string& dateOrder) {
  const QString trimmed = text.trimmed().toString();
  // The program's own forms ("m/d/yy", "d/m/yy", "dd/m/yy"...) are read in the
  // user's order and only so: a day-first text must never become year-first
  // because the system writes its own dates year first.
  if (const auto numbers = inProgramForm(trimmed))
    return byOrder(*numbers, programOrder(dateOrder));
  if (auto date = inSystemForm(trimmed, shortDateFormat())) return date;
  if (auto date = inSystemForm(trimmed, longDateFormat())) return date;
  return leniently(trimmed, dateOrder);
}

std::optional<QDate> readDate(QStringView text, const std::string& dateOrder,
                              const WrittenDate& written) {
  // Text that is still what was written, or its beginning with no digit cut off, returns the
  // stored date and so keeps its century: "9/30/26" written for 1926 stays 1926. Cutting
  // "9/30/2026" to "9/30/20" drops digits, so the text is read afresh.
  if (written.date.isValid() && !text.isEmpty() && written.text.startsWith(text)) {
    const QStringView dropped = QStringView(written.text).mid(text.size());
    if (std::none_of(dropped.begin(), dropped.end(), [](QChar c) { return c.isDigit(); }))
      return written.date;
  }
  return readDate(text, dateOrder);
}

QString longDate(QStringView text, const std::string& dateOrder) {
  const auto date = readDate(text, dateOrder);
  // Text that cannot be read as a date comes back unchanged, with its surrounding spaces.
  return date ? format(*date, u"Long Date") : text.toString();
}

}  // namespace dates
}  // namespace shared
