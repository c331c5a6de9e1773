#pragma once
// Rules for reading and ordering the single-byte texts of the program.
#include <string>
#include <string_view>

namespace platform::text {

// The number a text begins with: blanks are skipped anywhere, then digits
// with at most one point; no sign, no exponent; 0 when there is none.
// "1.2.3" is 1.2, " 1 2" is 12.
double leadingNumber(std::string_view s);
// The same with an optional minus before the digits (after leading blanks):
// "-5" is -5, "- 2.5" is -2.5, "5-" is 5.
double signedLeadingNumber(std::string_view s);

// Compares without regard to case (Windows-1252 letters included).
int compareNoCase(std::string_view a, std::string_view b);
inline bool lessNoCase(std::string_view a, std::string_view b) { return compareNoCase(a, b) < 0; }

std::string upper(std::string_view s);
std::string_view trimmed(std::string_view s);       // blanks off both ends
std::string_view trimmedLeft(std::string_view s);   // blanks off the start (LTrim)
std::string_view trimmedRight(std::string_view s);  // blanks off the end (RTrim)

}  // namespace platform::text
