#pragma once
// Numbers written into expression texts.
//
// The interpreter reads digits with "." as the decimal mark and knows no
// exponent notation ("2.2E-16" would read as 2.2 times the constant e, minus
// 16), so every number a handler pastes into an expression is written here:
// rounded to at most 15 significant digits, no trailing zeros, "." as the
// decimal mark, no thousands separator, always in positional form. The
// writing never depends on the locale of the process.
#include <string>

namespace graph {

// Most significant digits a written number keeps: every double rounded to 15
// digits reads back as the same 15-digit decimal.
constexpr int SignificantDigits = 15;

// 31 -> "31", -24 -> "-24", 0 and -0 -> "0", 2.5 -> "2.5",
// 1/3 -> "0.333333333333333", 3E-17 -> "0.00000000000000003",
// 1E20 -> "100000000000000000000".
// The value must be finite; a NaN or an infinity gives "0" (callers keep
// non-finite values out of their texts before writing them).
std::string decimalText(double value);

// Reads back a number so written ("." as the decimal mark whatever the
// locale); a text that is no such number gives 0.
double decimalValue(const std::string& text);

// The value as it reads back once written: rounded to 15 significant digits.
inline double asWritten(double value) { return decimalValue(decimalText(value)); }

}  // namespace graph
