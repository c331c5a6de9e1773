#pragma once
// Which comes first in the user's short date, month or day.
#include <QString>

#include <functional>
#include <string>

namespace shared {

// "USA" when 30 September 2006 written in `shortDateFormat` (a QLocale date
// format such as "M/d/yy") begins with the number 9, otherwise "OTHER".
std::string dateOrderFromShortFormat(const QString& shortDateFormat);

// The system's short date format; tests put their own in its place.
using DateFormatSource = std::function<QString()>;
QString systemShortDateFormat();

}  // namespace shared
