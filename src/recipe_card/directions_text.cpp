/*
 * Converts the directions' line ends and character encoding from box to record and back.
 */
#include "recipe_card/directions_text.h"

#include "platform/codec.h"

namespace recipe_card {

std::string directionsBytes(const QString& shown) {
  std::string bytes = platform::toCp1252(shown);
  std::string out;
  out.reserve(bytes.size() + 16);
  for (char c : bytes) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

QString directionsShown(const std::string& bytes) {
  QString s = platform::fromCp1252(bytes);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Must follow the CR LF step; run first, it would make two breaks of each pair.
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

}  // namespace recipe_card
