/*
 * Reads a scanner number token as a double whatever the locale: it checks for a digit and at most
 * one ",", copies the text with "." in place of the mark, and parses the copy with std::from_chars
 * in fixed format, which takes no exponent.
 */
#include "interpreter/NumberText.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "interpreter/Arithmetic.h"
#include "interpreter/clsEquation.h"

namespace interpreter {

int ReadNumberText(std::string_view text, double& value) {
    const auto mark = text.find(',');
    const bool hasDigit = std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!hasDigit || (mark != std::string_view::npos && text.find(',', mark + 1) != std::string_view::npos))
        return ErrInvalidExpression;

    std::string decimal(text);
    if (mark != std::string_view::npos) decimal[mark] = '.';
    double v = 0;
    const auto [end, ec] = std::from_chars(decimal.data(), decimal.data() + decimal.size(), v,
                                           std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Out of range either way: beyond the largest Double when a digit
        // before the mark is not 0, else below the smallest.
        const std::string_view whole = text.substr(0, mark);
        // With no mark, substr takes the whole text, so a long run of digits beyond the range
        // counts as overflow.
        if (whole.find_first_not_of('0') != std::string_view::npos) return Overflow;
        value = 0;
        return 0;
    }
    // A text that from_chars cannot read to its end, such as "1,5x", is invalid.
    if (ec != std::errc() || end != decimal.data() + decimal.size()) return ErrInvalidExpression;
    value = v;
    return 0;
}

}  // namespace interpreter
