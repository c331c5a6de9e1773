#pragma once
// Windows-1252, the single-byte text of every program file. File text stays
// as bytes (std::string) in the logic, so lengths, cuts and paddings count bytes.
#include <QString>
#include <string>
#include <string_view>

namespace platform {

// True when the character has a Windows-1252 byte.
bool canEncodeCp1252(char32_t ch);

// Encodes text; a character with no byte becomes '?' and clears *ok.
std::string toCp1252(const QString& text, bool* ok = nullptr);

// Every byte decodes; the five bytes Windows-1252 leaves unassigned map to
// the control characters of the same number, so a round trip keeps them.
QString fromCp1252(std::string_view bytes);

}  // namespace platform
