/*
 * Tells date orders apart by writing a sample date in the given pattern, so day-first and
 * year-first patterns alike come out as "OTHER".
 */
#include "shared/date_order.h"

#include <QDate>
#include <QLocale>

#include "platform/text_rules.h"

namespace shared {

std::string dateOrderFromShortFormat(const QString& shortDateFormat) {
  const QString shown = QLocale::c().toString(QDate(2006, 9, 30), shortDateFormat);
  return platform::text::leadingNumber(shown.toStdString()) == 9 ? "USA" : "OTHER";
}

QString systemShortDateFormat() { return QLocale::system().dateFormat(QLocale::ShortFormat); }

}  // namespace shared
