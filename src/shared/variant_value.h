#pragma once
// The run time's Variant, as far as the program uses it: Empty, a truth
// value, a 32-bit integer, a number or a text (single-byte).
#include <cstdint>
#include <string>
#include <variant>

using Variant = std::variant<std::monostate, bool, int32_t, double, std::string>;

inline bool isEmpty(const Variant& v) { return std::holds_alternative<std::monostate>(v); }
