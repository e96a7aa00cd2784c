/*
 * Writes a double as positional decimal text: std::to_chars gives the scientific form with 15
 * significant digits, the mantissa's trailing zeros are dropped, and the exponent places the
 * decimal point; decimalValue reads such text back with std::from_chars.
 */
#include "graph/DecimalText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace graph {

std::string decimalText(double value) {
    if (!std::isfinite(value) || value == 0) return "0";

    // Scientific form with 15 significant digits: "-d.ddddddddddddddde+XX".
    // std::to_chars rounds correctly and never looks at the locale.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                            std::chars_format::scientific, SignificantDigits - 1);
    // A conversion failure also yields "0", like a zero or non-finite value.
    if (error != std::errc()) return "0";
    const std::string scientific(buffer, end);

    const bool negative = scientific.front() == '-';
    const std::size_t mantissaStart = negative ? 1 : 0;
    const std::size_t exponentMark = scientific.find('e');
    std::string digits;
    for (std::size_t i = mantissaStart; i < exponentMark; ++i)
        if (scientific[i] != '.') digits += scientific[i];
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int exponent = std::atoi(scientific.c_str() + exponentMark + 1);

    // Positional expansion: the first digit stands at 10^exponent.
    std::string text = negative ? "-" : "";
    // 3E-17 has exponent -17, so integerDigits is -16 and the text is "0.", sixteen zeros, then
    // "3"; 1E20 gives "1" and twenty zeros; 2.5 splits its digits "25" after one digit.
    const int integerDigits = exponent + 1;
    if (integerDigits <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-integerDigits), '0');
        text += digits;
    } else if (static_cast<std::size_t>(integerDigits) >= digits.size()) {
        text += digits;
        text.append(static_cast<std::size_t>(integerDigits) - digits.size(), '0');
    } else {
        text += digits.substr(0, static_cast<std::size_t>(integerDigits));
        text += '.';
        text += digits.substr(static_cast<std::size_t>(integerDigits));
    }
    return text;
}

double decimalValue(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer is not checked, so a text that starts with a valid number reads as that
    // number.
    return error == std::errc() ? value : 0;
}

}  // namespace graph
