// The scanner's 16-bit limits: a text too long or nested too deeply raises
// the overflow error (6); anything within them evaluates, however long.
#include <gtest/gtest.h>

#include <string>

#include "interpreter/clsEquation.h"

namespace {

std::string Repeat(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

std::string Nested(int depth, const std::string& inside) {
    return Repeat("(", depth) + inside + Repeat(")", depth);
}

// One row of the limits table; error 0 means the text must evaluate to value.
struct LimitCase {
    const char* label;
    std::string text;
    int error;     // 0: evaluates to value
    double value;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.label; }

class Limits : public testing::TestWithParam<LimitCase> {};

// A throw is checked by its number alone; a value is accepted only when no error was expected.
TEST_P(Limits, RaiseOverflowOnlyPastThem) {
    const LimitCase& c = GetParam();
    clsEquation eq;
    eq.Equation(c.text);
    eq.Var("x", 3);
    eq.Var("a", 3);
    try {
        const double v = eq.Solution();
        EXPECT_EQ(c.error, 0) << "gave " << v;
        EXPECT_EQ(v, c.value);
    } catch (const InterpreterError& e) {
        EXPECT_EQ(e.number(), c.error) << e.description();
    }
}

// The single trailing space that makes 32768 characters raises 6, so skipped characters still
// count toward the length. Nesting around a name allows one level less than around a number.
// "2a,", repeated with a bound to 3, gives 6 because only the first comma item is the value.
INSTANTIATE_TEST_SUITE_P(Scanner, Limits, testing::Values(
    LimitCase{"32767 characters", "1" + Repeat("+1", 16383), 0, 16384},
    LimitCase{"32768 characters", "1" + Repeat("+1", 16383) + " ", 6, 0},
    LimitCase{"32767 accented characters", Repeat("é", 32767), ErrInvalidExpression, 0},
    LimitCase{"32768 accented characters", Repeat("é", 32768), 6, 0},
    LimitCase{"depth 4681 around a number", Nested(4681, "1"), 0, 1},
    LimitCase{"depth 4682", Nested(4682, "1"), 6, 0},
    LimitCase{"depth 4680 around a name", Nested(4680, "x"), 0, 3},
    LimitCase{"depth 4681 around a name", Nested(4681, "x"), 6, 0},
    LimitCase{"many closing brackets first", Repeat(")", 5000) + Repeat("(", 5000), 6, 0},
    LimitCase{"only opening brackets", Repeat("(", 32767), 6, 0},
    LimitCase{"32764 tokens", Repeat("2a,", 8191), 0, 6},
    LimitCase{"32768 tokens", Repeat("2a,", 8192), 6, 0},
    LimitCase{"deeply nested calls", Nested(0, Repeat("sqr(", 4000) + "1" + Repeat(")", 4000)), 0, 1},
    LimitCase{"long sum of names", "x" + Repeat("+x", 10000), 0, 30003}));

}  // namespace
