#include "shared/dates.h"

#include <QLocale>

#include <array>
#include <vector>

#include "platform/text_rules.h"

namespace shared {

std::string dateOrderFromShortFormat(const QString& shortDateFormat) {
  const QString shown = QLocale::c().toString(QDate(2006, 9, 30), shortDateFormat);
  return platform::text::leadingNumber(shown.toStdString()) == 9 ? "USA" : "OTHER";
}

namespace dates {
namespace {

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
constexpr std::array<const char*, 7> kDays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                              "Friday", "Saturday", "Sunday"};

QString twoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

int runLength(QStringView s, qsizetype i, QChar c) {
  int n = 0;
  while (i + n < s.size() && s[i + n].toLower() == c) ++n;
  return n;
}

// 1..12 when `word` is a month's name or an abbreviation of at least three
// letters, 0 otherwise.
int monthOfWord(const QString& word) {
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

struct Number {
  int value;
  int digits;
};

int fullYear(const Number& n) {
  if (n.digits > 2) return n.value;
  const int base = today().year();
  int year = base / 100 * 100 + n.value;
  if (year > base + 19) year -= 100;
  if (year < base - 80) year += 100;
  return year;
}

std::optional<QDate> validDate(int y, int m, int d) {
  const QDate date(y, m, d);
  if (!date.isValid() || y < 100) return std::nullopt;
  return date;
}

// The order of day, month and year in a Qt date format: "mdy", "dmy", "ymd"…
QString fieldOrder(const QString& format) {
  QString order;
  for (QChar c : format) {
    const QChar f = c == u'M' ? u'm' : c == u'd' ? u'd' : c == u'y' ? u'y' : QChar();
    if (!f.isNull() && !order.contains(f)) order += f;
  }
  return order.size() == 3 ? order : QString();
}

std::optional<QDate> byOrder(const std::vector<Number>& n, const QString& order) {
  if (order.size() != 3) return std::nullopt;
  if (n.size() == 3) {
    int d = 0, m = 0, y = 0;
    for (int i = 0; i < 3; ++i) {
      if (order[i] == u'd') d = n[i].value;
      if (order[i] == u'm') m = n[i].value;
      if (order[i] == u'y') y = fullYear(n[i]);
    }
    return validDate(y, m, d);
  }
  // Two numbers: a day and a month of this year, in the order's sequence.
  const bool monthFirst = order.indexOf(u'm') < order.indexOf(u'd');
  const int m = monthFirst ? n[0].value : n[1].value;
  const int d = monthFirst ? n[1].value : n[0].value;
  return validDate(today().year(), m, d);
}

}  // namespace

QDate today() { return currentDateTime().date(); }
QTime now() { return currentDateTime().time(); }
void setNowSource(std::function<QDateTime()> source) { nowSource() = std::move(source); }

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
    if (c != u'h' && c != u'n' && c != u's') {
      out += pattern[i++];
      continue;
    }
    const int n = runLength(pattern, i, c);
    i += n;
    int value = c == u'n' ? time.minute() : c == u's' ? time.second() : time.hour();
    if (c == u'h' && twelveHour) value = value % 12 == 0 ? 12 : value % 12;
    out += n >= 2 ? twoDigits(value) : QString::number(value);
  }
  return out;
}

std::optional<QDate> readDate(QStringView text, const std::string& dateOrder) {
  std::vector<Number> numbers;
  int month = 0;
  bool dayNameSeen = false;
  for (qsizetype i = 0; i < text.size();) {
    const QChar c = text[i];
    if (c.isDigit()) {
      Number n{0, 0};
      while (i < text.size() && text[i].isDigit()) {
        if (n.digits < 9) n.value = n.value * 10 + text[i].digitValue();
        ++n.digits;
        ++i;
      }
      numbers.push_back(n);
    } else if (c.isLetter()) {
      const qsizetype start = i;
      while (i < text.size() && text[i].isLetter()) ++i;
      const QString word = text.mid(start, i - start).toString();
      if (const int m = monthOfWord(word); m != 0 && month == 0) {
        month = m;
      } else if (numbers.empty() && month == 0 && !dayNameSeen && isDayWord(word)) {
        dayNameSeen = true;
      } else {
        return std::nullopt;
      }
    } else if (c == u'/' || c == u'-' || c == u'.' || c == u',' || c.isSpace()) {
      ++i;
    } else {
      return std::nullopt;
    }
  }
  for (const Number& n : numbers)
    if (n.digits > 4) return std::nullopt;

  if (month != 0) {
    if (numbers.size() == 1) return validDate(today().year(), month, numbers[0].value);
    if (numbers.size() != 2) return std::nullopt;
    // A year written first ("2026 Dec 9") has more than two digits or exceeds any day.
    const bool yearFirst = numbers[0].digits > 2 || numbers[0].value > 31;
    const Number& day = yearFirst ? numbers[1] : numbers[0];
    const Number& year = yearFirst ? numbers[0] : numbers[1];
    return validDate(fullYear(year), month, day.value);
  }
  if (numbers.size() != 2 && numbers.size() != 3) return std::nullopt;
  if (numbers.size() == 3 && numbers[0].digits > 2)
    return validDate(numbers[0].value, numbers[1].value, numbers[2].value);
  if (auto date = byOrder(numbers, fieldOrder(shortDateFormat()))) return date;
  return byOrder(numbers, dateOrder == "OTHER" ? u"dmy"_qs : u"mdy"_qs);
}

QString longDate(QStringView text, const std::string& dateOrder) {
  const auto date = readDate(text, dateOrder);
  return date ? format(*date, u"Long Date") : text.toString();
}

}  // namespace dates
}  // namespace shared
