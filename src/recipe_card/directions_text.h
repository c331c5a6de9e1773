#pragma once
// The directions between the box, whose lines end in '\n', and the record,
// whose lines end in CR LF.
#include <QString>

#include <string>

namespace recipe_card {

std::string directionsBytes(const QString& shown);
QString directionsShown(const std::string& bytes);

}  // namespace recipe_card
