// The trip date: the date box's texts and rules and the file name it gives.
// The calendar beside it is in shoplist_calendar.cpp.
#include <QLineEdit>

#include "platform/codec.h"
#include "shared/dates.h"
#include "shared/hinfo1.h"
#include "shopping_list/list/list_file.h"
#include "shopping_list/window/shoplist.h"

namespace dates = shared::dates;

namespace {
bool otherOrder() { return HINFO1::DateOrder == "OTHER"; }
// A picked day and the start-up date; an opened file's date.
QString pickPattern() { return otherOrder() ? QStringLiteral("d/m/yy") : QStringLiteral("m/d/yy"); }
QString openPattern() { return otherOrder() ? QStringLiteral("dd/m/yy") : QStringLiteral("m/dd/yy"); }
bool dateCharacter(QChar c) { return c.unicode() >= 47 && c.unicode() <= 57; }  // "/" and digits
}  // namespace

QString Shoplist::tripDateText(const QDate& date) { return dates::format(date, pickPattern()); }

std::optional<QDate> Shoplist::tripDate() const {
  return dates::readDate(Text1[2]->text(), HINFO1::DateOrder, tripWritten_);
}

QString Shoplist::tripDateLine() const {
  const auto date = tripDate();
  return date ? dates::format(*date, u"Long Date") : Text1[2]->text();
}

std::string Shoplist::tripFileName() const {
  const auto date = tripDate();
  if (!date) return {};
  return platform::toCp1252(dates::format(*date, u"ddmmmyy"));
}

void Shoplist::writeTripDate(const QDate& date, const QString& text) {
  // Remembered first: the box's rules read it back as the text goes in.
  tripWritten_ = {text, date};
  Text1[2]->setText(text);
}

void Shoplist::startTripDate() {
  const QDate today = dates::today();
  setCalendarDate(today);
  writeTripDate(today, tripDateText(today));
}

void Shoplist::newTripDate() {
  Text1[2]->setText(QString());
  const QDate today = dates::today();
  writeTripDate(today, dates::format(today, u"Short Date"));
}

void Shoplist::openedTripDate(const std::string& fileName) {
  const QString text = platform::fromCp1252(shopping_list::dateTextFromFileName(fileName));
  if (const auto date = dates::readDate(text, HINFO1::DateOrder))
    writeTripDate(*date, dates::format(*date, openPattern()));
  else
    Text1[2]->setText(text);
}

void Shoplist::Text1_DateChange() {
  const QString text = Text1[2]->text();
  if (text.isEmpty()) return;
  if (text.size() == 1 && !dateCharacter(text[0])) return Text1[2]->clear();
  if (text.size() > 1 && !dateCharacter(text.back())) {
    Text1[2]->setText(text.left(text.size() - 1));  // runs these rules again
    Text1[2]->setCursorPosition(static_cast<int>(Text1[2]->text().size()));
    return;
  }
  // The whole text first: a system short form such as "2026-12-09" holds a
  // dash, and its part after the dash would name another day.
  auto date = tripDate();
  if (const qsizetype dash = text.indexOf(QLatin1Char('-')); !date && dash >= 0)
    date = dates::readDate(text.mid(dash + 1), HINFO1::DateOrder);
  if (date) setCalendarDate(*date);
}
