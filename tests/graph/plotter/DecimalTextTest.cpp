/*
 * Checks that doubles become plain decimal text and read back again. Each text carries at most
 * fifteen significant digits and never uses an exponent, non-finite values write as 0, and the
 * process locale has no effect. The round-trip test ties decimalText to decimalValue, so a change
 * to either must keep both agreeing on the fifteen-digit rounding.
 */
#include "graph/DecimalText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace {

// One value and the exact text expected for it, compared as a whole string, so a sign on zero or a
// trailing zero fails the case.
struct Case {
    double value;
    const char* text;
};

TEST(DecimalText, WritesPlainDecimalsWithAtMostFifteenDigits) {
    // Worked rounding: 123456789012345678 keeps its first fifteen digits, 123456789012346, and the
    // remaining places become zeros, so large values gain trailing zeros rather than an exponent.
    const Case cases[] = {
        {31, "31"},
        {-24, "-24"},
        {0, "0"},
        {-0.0, "0"},
        {2.5, "2.5"},
        {1.0 / 3, "0.333333333333333"},
        {-2.0 / 3, "-0.666666666666667"},
        {138.75, "138.75"},
        {-1316.25, "-1316.25"},
        {0.1 + 0.2, "0.3"},                        // 17-digit residue rounds away
        {0.000015, "0.000015"},
        {3E-17, "0.00000000000000003"},            // never "3E-17"
        {-2.2E-16, "-0.00000000000000022"},
        {1E15, "1000000000000000"},
        {1E20, "100000000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {999999999999999.9, "1000000000000000"},   // rounding carries into a new digit
        {0.00999999999999999999, "0.01"},
        {12.000999999997578, "12.0009999999976"},
    };
    for (const Case& c : cases) EXPECT_EQ(graph::decimalText(c.value), c.text) << c.value;
}

TEST(DecimalText, NonFiniteValuesWriteAsZero) {
    EXPECT_EQ(graph::decimalText(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(graph::decimalText(std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(graph::decimalText(-std::numeric_limits<double>::infinity()), "0");
}

TEST(DecimalText, ReadsBackWithinFifteenDigits) {
    // Extremes such as -1E-300 and 1.7E308 are written without an exponent, so their texts run to
    // hundreds of digits and must still read back.
    const double values[] = {1.0 / 7, -123.456789, 6.02214076E23, 1.602E-19, 2.0 / 3 * 1E-5,
                             std::sqrt(2.0), -1E-300, 1.7E308};
    for (double v : values) {
        const double back = graph::decimalValue(graph::decimalText(v));
        // A relative bound of 5E-15 is half a unit in the fifteenth significant digit when the
        // leading digit is 1, the worst case for fifteen-digit rounding.
        EXPECT_LE(std::abs(back - v), 5E-15 * std::abs(v)) << v;
        // Writing the read-back value gives the same text again, so a second pass through text
        // changes nothing.
        EXPECT_EQ(graph::decimalText(back), graph::decimalText(v)) << v;
    }
}

// A process whose locale writes "," as the decimal mark must not change the
// texts handed to the interpreter.
struct CommaDecimals : std::numpunct<char> {
    // With the marks swapped and groups of three, 1316.25 prints as 1.316,25, which the assertion
    // below relies on.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(DecimalText, IgnoresTheLocaleOfTheProcess) {
    // std::locale::global returns the locale it replaces; it is kept so it can be put back at the
    // end.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    std::ostringstream localised;
    localised.imbue(std::locale());
    localised << 1316.25;
    ASSERT_EQ(localised.str(), "1.316,25");   // the locale is really in force

    EXPECT_EQ(graph::decimalText(-1316.25), "-1316.25");
    EXPECT_EQ(graph::decimalText(138.75), "138.75");
    EXPECT_EQ(graph::decimalValue("138.75"), 138.75);
    // Putting the previous global locale back keeps the comma marks from reaching later tests in
    // the same process.
    std::locale::global(previous);
}

}  // namespace
