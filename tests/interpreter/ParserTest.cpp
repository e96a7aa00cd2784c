// The scanner's tokens and priorities, the order of the evaluation steps, and
// the slot walk of the worked example.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReferenceEvaluator.h"
#include "interpreter/Scanner.h"
#include "interpreter/clsEquation.h"

namespace {

using interpreter::Parse;

// Collects the token texts in scan order, so that a whole scan can be compared with one vector.
std::vector<std::string> TextsOf(const interpreter::ParsedText& parsed) {
    std::vector<std::string> texts;
    for (const auto& t : parsed.tokens) texts.push_back(t.text);
    return texts;
}

// A multiplication is put between 2 and x and between 3 and "(". Numbers get priority 0, and a
// bracket adds 7 to what it holds: the inner x is 6+7=13, "+" is 1+7=8, and the brackets are 7.
TEST(Parser, WorkedExampleTokensPrioritiesAndOrder) {
    const auto parsed = Parse("2x^2-3(x+1)");
    EXPECT_EQ(TextsOf(parsed),
              (std::vector<std::string>{"2", "*", "x", "^", "2", "-", "3", "*", "(", "x", "+", "1", ")"}));
    std::vector<int> priorities;
    for (const auto& t : parsed.tokens) priorities.push_back(t.priority);
    EXPECT_EQ(priorities, (std::vector<int>{0, 3, 6, 5, 0, 1, 0, 3, 7, 13, 8, 0, 7}));
    // The order lists positions by falling priority, ties left to right, and leaves out priority
    // 0. It is 0-based, hence the +1. The ")" at 13 comes right after its "(" at 9, both of
    // priority 7.
    std::vector<int> order;
    for (int p : parsed.order) order.push_back(p + 1);
    EXPECT_EQ(order, (std::vector<int>{10, 11, 9, 13, 3, 4, 2, 8, 6}));
}

// With x = 2 the walk gives 2·2^2 − 3·(2+1) = 8 − 9 = −1. Step 4, the ")" at 13, has no entry
// because the step for "(" takes the next order entry as its closing bracket.
TEST(SlotWalk, WorkedExampleStepByStep) {
    std::vector<reference::TraceEntry> trace;
    const auto outcome = reference::Evaluate("2x^2-3(x+1)", {{"x", 2}}, &trace);
    ASSERT_EQ(outcome.kind, reference::Outcome::Kind::Value);
    EXPECT_EQ(outcome.value, -1);
    const std::vector<reference::TraceEntry> expected{
        {1, 10, "x"}, {2, 11, "+"}, {3, 9, "("}, {5, 3, "x"}, {6, 4, "^"}, {7, 2, "*"}, {8, 8, "*"}, {9, 6, "-"}};
    ASSERT_EQ(trace.size(), expected.size());
    for (std::size_t i = 0; i < trace.size(); ++i) {
        EXPECT_EQ(trace[i].k, expected[i].k) << i;
        EXPECT_EQ(trace[i].p, expected[i].p) << i;
        EXPECT_EQ(trace[i].text, expected[i].text) << i;
    }
}

struct ScanCase {
    std::string text;
    std::vector<std::string> tokens;
};

class Scanning : public testing::TestWithParam<ScanCase> {};

TEST_P(Scanning, GivesTokens) { EXPECT_EQ(TextsOf(Parse(GetParam().text)), GetParam().tokens); }

// Spaces are dropped, so "sin x" joins into one name, and "=" is dropped too. "." becomes ",", and
// a comma gives an empty token. A "-" at the start or after "*", "," or "(" becomes "~". No
// multiplication is put after ")".
INSTANTIATE_TEST_SUITE_P(Texts, Scanning, testing::Values(
    ScanCase{"2x", {"2", "*", "x"}}, ScanCase{"2 x", {"2", "*", "x"}}, ScanCase{"x2", {"x2"}},
    ScanCase{"2x3", {"2", "*", "x3"}}, ScanCase{"x.5", {"x,5"}}, ScanCase{"2.5", {"2,5"}},
    ScanCase{"sin (x)", {"sin(", "x", ")"}}, ScanCase{"sin x", {"sinx"}}, ScanCase{"x y", {"xy"}},
    ScanCase{"1,5", {"1", "", "5"}}, ScanCase{"2(x)", {"2", "*", "(", "x", ")"}},
    ScanCase{"(x)2", {"(", "x", ")", "2"}}, ScanCase{"(x)y", {"(", "x", ")", "y"}},
    ScanCase{"-x", {"~", "x"}}, ScanCase{"(1)-2", {"(", "1", ")", "-", "2"}},
    ScanCase{"x-2", {"x", "-", "2"}}, ScanCase{"5 - 3", {"5", "-", "3"}},
    ScanCase{"2*-3", {"2", "*", "~", "3"}}, ScanCase{"a,-b", {"a", "", "~", "b"}},
    ScanCase{"(-1)", {"(", "~", "1", ")"}}, ScanCase{"raíz(4)", {"raz(", "4", ")"}},
    ScanCase{"1e5", {"1", "*", "e5"}}, ScanCase{"x=2", {"x2"}}, ScanCase{"log10(x)", {"log10(", "x", ")"}},
    ScanCase{"7\\2%3", {"7", "\\", "2", "%", "3"}}, ScanCase{"", {}}, ScanCase{" = ", {}}));

// Each nesting adds 7: x inside two brackets is 6+14=20, and "^" inside "f(" is 5+7=12, so a name
// ending in "(" opens a group as "(" does.
TEST(Parser, PrioritiesRiseBySevenPerGroup) {
    const auto parsed = Parse("((x))-f(y^2)");
    std::vector<int> priorities;
    for (const auto& t : parsed.tokens) priorities.push_back(t.priority);
    // ( ( x ) ) - f( y ^ 2 )
    EXPECT_EQ(priorities, (std::vector<int>{7, 14, 20, 14, 7, 1, 7, 13, 12, 0, 7}));
}

TEST(Parser, TokensBeforeTheirOpeningBracketAreNoSteps) {
    // ")" drives the base below 0: nothing of priority 0 or less is a step.
    EXPECT_TRUE(Parse(")x(").order.empty());
    EXPECT_EQ(Parse(")x+1(").order.size(), 0u);
}

// Only unequal counts raise, so ")x(" above parses, while "((" and ")" raise as a missing bracket
// does.
TEST(Parser, UnequalBracketsRaise) {
    for (const char* text : {"(2+3", "2+3)", "((", ")"}) {
        try {
            Parse(text);
            ADD_FAILURE() << text;
        } catch (const InterpreterError& e) {
            EXPECT_EQ(e.number(), ErrParentheses) << text;
            EXPECT_EQ(e.description(), "Número de parênteses incorrecto.");
            EXPECT_EQ(e.source(), "Interpretador");
        }
    }
}

TEST(LowerCase, FoldsAsciiAndAccentedCapitals) {
    EXPECT_EQ(interpreter::LowerCase("SQR(4)+X"), "sqr(4)+x");
    EXPECT_EQ(interpreter::LowerCase("RAÍZ ÁÉÍÓÚÇÃÕ"), "raíz áéíóúçãõ");
    EXPECT_EQ(interpreter::LowerCase("2×3"), "2×3");  // the multiplication sign has no small form
    // A stray lead byte leaves the next character to the ASCII rule.
    EXPECT_EQ(interpreter::LowerCase("\xC3X\xC3"), "\xC3x\xC3");
}

}  // namespace
