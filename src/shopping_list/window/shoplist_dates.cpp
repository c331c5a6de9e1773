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

std::string Shoplist::tripFileName() const {
  const auto date = dates::readDate(Text1[2]->text(), HINFO1::DateOrder);
  if (!date) return {};
  return platform::toCp1252(dates::format(*date, u"ddmmmyy"));
}

void Shoplist::startTripDate() {
  const QDate today = dates::today();
  setCalendarDate(today);
  Text1[2]->setText(tripDateText(today));
}

void Shoplist::newTripDate() {
  Text1[2]->setText(QString());
  Text1[2]->setText(dates::format(dates::today(), u"Short Date"));
}

void Shoplist::openedTripDate(const std::string& fileName) {
  const QString text = platform::fromCp1252(shopping_list::dateTextFromFileName(fileName));
  const auto date = dates::readDate(text, HINFO1::DateOrder);
  Text1[2]->setText(date ? dates::format(*date, openPattern()) : text);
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
  const qsizetype dash = text.indexOf(QLatin1Char('-'));
  const QString part = dash < 0 ? text : text.mid(dash + 1);
  if (const auto date = dates::readDate(part, HINFO1::DateOrder)) setCalendarDate(*date);
}
