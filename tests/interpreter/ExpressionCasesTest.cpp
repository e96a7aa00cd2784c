// The expression language, case by case: each text with its bindings and the
// value, the undefined point or the error it must give. Every case is also
// run through the plain slot walk, so that the table checks both evaluators.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "InterpreterTestSupport.h"
#include "interpreter/Errors.h"
#include "interpreter/FunctionLibrary.h"

namespace {

// Rounded decimal that the interpreter uses for pi, so cases compare against it and not against
// the double nearest to pi; HaveTheirExactBitPatterns checks that the two differ.
constexpr double Pi = 3.14159265358979;  // the language's "pi"
constexpr double E = 2.718281828;        // the language's "e"
// Expected value for "arccos(0)" and "arccotg(1)"-style cases, derived through the library atan so
// those cases pin the interpreter's right angle to this exact double and not to Pi/2.
const double RightAngle = 2 * std::atan(1.0);

// One table row: the text, the variables bound before evaluating, and the outcome both evaluators
// must reach; a zero tolerance demands the same bits through SameBits, anything else uses
// EXPECT_NEAR.
struct Case {
    std::string text;
    Bindings vars;
    Outcome expected;
    double tolerance = 0;  // 0: the very Double
};

Case Val(std::string text, double value, Bindings vars = {}, double tolerance = 0) {
    Outcome o;
    o.kind = Outcome::Kind::Value;
    o.value = value;
    return {std::move(text), std::move(vars), o, tolerance};
}

// The interpreter reports an undefined point as the plain value UndefinedValue while the slot walk
// reports Kind::Undefined, and the test accepts each form only from its own evaluator.
Case Undef(std::string text, Bindings vars = {}) {
    Outcome o;
    o.kind = Outcome::Kind::Undefined;
    return {std::move(text), std::move(vars), o};
}

// An empty description falls back to interpreter::DescriptionOf(number), so a case spells one out
// only when it carries a name, as in "Variável não definida: y".
Case Err(std::string text, int number, std::string description = {}, Bindings vars = {}) {
    Outcome o;
    o.kind = Outcome::Kind::Error;
    o.number = number;
    o.description = description.empty() ? interpreter::DescriptionOf(number) : std::move(description);
    return {std::move(text), std::move(vars), o};
}

// gtest calls this to label a failing parameter, so the output shows the text and each binding,
// e.g. "'-x' x=3".
void PrintTo(const Case& c, std::ostream* os) {
    *os << "'" << c.text << "'";
    for (const auto& [name, value] : c.vars) *os << " " << name << "=" << value;
}

class Expression : public testing::TestWithParam<Case> {};

// The kind is asserted first because nothing else is comparable across kinds; an Undefined
// expectation then checks nothing more, a value is compared bitwise or within the tolerance, and
// an error by both number and description.
void ExpectOutcome(const Outcome& actual, const Case& c, const char* who) {
    const Outcome& expected = c.expected;
    ASSERT_EQ(actual.kind, expected.kind) << who << " gave " << actual;
    if (expected.kind == Outcome::Kind::Value) {
        if (c.tolerance == 0)
            EXPECT_TRUE(SameBits(actual.value, expected.value))
                << who << " gave " << actual.value << ", not " << expected.value;
        else
            EXPECT_NEAR(actual.value, expected.value, c.tolerance) << who;
    }
    if (expected.kind == Outcome::Kind::Error) {
        EXPECT_EQ(actual.number, expected.number) << who;
        EXPECT_EQ(actual.description, expected.description) << who;
    }
}

TEST_P(Expression, Evaluates) {
    const Case& c = GetParam();
    Outcome actual = Interpret(c.text, c.vars);
    // Interpret folds an undefined point into a value equal to UndefinedValue, so a true 1000 such
    // as "10^3" passes here too; only the slot walk below tells the two apart.
    if (c.expected.kind == Outcome::Kind::Undefined) {
        ASSERT_EQ(actual.kind, Outcome::Kind::Value) << actual;
        EXPECT_EQ(actual.value, UndefinedValue);
    } else {
        ExpectOutcome(actual, c, "the interpreter");
    }
    // The slot walk is compared against the raw case, so it must report Kind::Undefined itself
    // rather than 1000.
    ExpectOutcome(reference::Evaluate(c.text, c.vars), c, "the slot walk");
}

const Bindings X3{{"x", 3}};

// Traced: "2^3^2" is (2^3)^2 = 64; "7%3*2" is 7%(3*2) = 1; "2*7%4" is 14%4 = 2; "2x^2-3(x+1)" with
// x=2 is 8-9 = -1.
INSTANTIATE_TEST_SUITE_P(OperatorsAndPriorities, Expression, testing::Values(
    Val("1+2", 3), Val("5-7", -2), Val("2*3", 6), Val("7/2", 3.5), Val("2^10", 1024),
    Val("2+3*4", 14), Val("(2+3)*4", 20), Val("2*3^2", 18), Val("8-3-2", 3), Val("8/4/2", 1),
    Val("2^3^2", 64),                   // one priority runs from left to right
    Val("7%3*2", 1),                    // "%" binds more weakly than "*"
    Val("7%3+1", 2), Val("10-7%4", 7), Val("2*7%4", 2),
    Val("2x^2-3(x+1)", -1, {{"x", 2}}),
    Val("((2))", 2), Val("((1+2)*(3+4))", 21),
    Val("10^3", 1000)));                // the same value as the undefined one

// A minus standing where an operand belongs binds between "^" and "*": "-2^2" is -(4) and "2*-3"
// is -6, but straight after "^" it is an error, and "7%-3" is 7%(-3) = 1.
INSTANTIATE_TEST_SUITE_P(UnaryMinus, Expression, testing::Values(
    Val("-2^2", -4),                    // weaker than "^"
    Val("2*-3", -6),                    // stronger than "*"
    Err("2^-1", ErrInvalidExpression),  // "^" meets the "~" where its operand should be
    Val("2^(-1)", 0.5),
    Err("--2", ErrInvalidExpression), Val("-(-2)", 2),
    Err("+5", ErrInvalidExpression),    // no unary plus
    Val("-5+2", -3), Val("(-3)^2", 9), Val("-x", -3, X3), Val("3--2", 5),
    Err("3-+2", ErrInvalidExpression),
    Val("-b ^ 2", -9, {{"b", 3}}),
    Val("7%-3", 1),
    Val("~5", 5)));                     // "~" is not typed: it is skipped

// A number followed by a name or "(" multiplies, but digits after a name belong to the name, so
// "x2" is one name and "1e5" is 1 times the name e5; a name followed by "(" is a call, hence "x
// (2)" asks for a function x.
INSTANTIATE_TEST_SUITE_P(ImplicitProducts, Expression, testing::Values(
    Val("2x", 6, X3), Val("2 x", 6, X3), Val("2(x+1)", 8, X3), Val("2 (3)", 6),
    Val("2pi", 2 * Pi), Val("3cos(0)", 3),
    Val("x2", 7, {{"x", 3}, {"x2", 7}}),
    Err("x2", ErrUndefinedVariable, "Variável não definida: x2", X3),
    Val("2x3", 8, {{"x3", 4}}),
    Val("(x+1)y", 2, {{"x", 1}, {"y", 5}}),  // nothing multiplies after ")"
    Err("(x+1)y", ErrUndefinedVariable, "Variável não definida: y", {{"x", 1}}),
    Val("(1)(2)", 1), Val("sin(0)cos(0)", 0),
    Err("1e5", ErrUndefinedVariable, "Variável não definida: e5", X3),
    Val("1e5", 3, {{"e5", 3}}),
    Err("pi2", ErrUndefinedVariable, "Variável não definida: pi2"),
    Err("x (2)", ErrUndefinedFunction, "Função não definida: x()", X3)));

// Spaces, tabs, line breaks, brackets, "=" and non-ASCII letters are dropped before names are
// formed, so "s i n(0)" calls sin, "x=2" names x2, "raíz" becomes raz and "1 2" reads 12; upper
// case is folded to lower.
INSTANTIATE_TEST_SUITE_P(SkippedCharacters, Expression, testing::Values(
    Val("1 2", 12), Val("  7  ", 7), Val("\t3\n", 3), Val("[2]", 2), Val("2 ^ 3", 8),
    Val("sin (0)", 0), Val("s i n(0)", 0),
    Err("sin x", ErrUndefinedVariable, "Variável não definida: sinx", X3),
    Err("x=2", ErrUndefinedVariable, "Variável não definida: x2", X3),
    Val("x=2", 7, {{"x2", 7}}),
    Err("raíz(4)", ErrUndefinedFunction, "Função não definida: raz()"),
    Err("", ErrInvalidExpression), Err(" ", ErrInvalidExpression), Err("=", ErrInvalidExpression),
    Val("SQR(4)+X", 3, {{"x", 1}})));

// Outside a call only the first item of a comma list is the value: "1,5" gives 1 and "(1,2)+10"
// gives 1. An empty item is skipped, so ",5" gives 5, and "()" or "(,)" gives 0; "sqr(4,9)" uses
// only its first argument.
INSTANTIATE_TEST_SUITE_P(CommasAndLeftovers, Expression, testing::Values(
    Val("1,5", 1), Val("(1,2)", 1), Val(",5", 5), Val("5,", 5),
    Err(",", ErrInvalidExpression), Err(",,,", ErrInvalidExpression),
    Val("()", 0), Val("(,)", 0),
    Val("min(3,1,2)", 2), Val("min(5)", 5), Val("min(3,,2)", 2),
    Val("min(3,1,2)+1", 2),             // "+" takes the leftover 1; slot 1 holds the call
    Val("(1,2)+10", 1),
    Val("max(1,2,3)", 3), Val("sqr(4,9)", 2),
    Undef("5,1/0"),                     // a leftover's step still runs
    Val("(5,1.2.3)", 5)));              // a leftover is never read

// A leading or trailing point is accepted, and a second point is an error. 400 zeros after a 1
// overflow with error 6, while a 1 after 400 zeros reads as 0, and 30 digits read as the nearest
// double.
INSTANTIATE_TEST_SUITE_P(NumberReading, Expression, testing::Values(
    Val("2.5", 2.5), Val(".5", 0.5), Val("5.", 5), Val("007", 7), Val("0.1", 0.1),
    Val("123456789012345678901234567890", 123456789012345678901234567890.0),
    Err("1.2.3", ErrInvalidExpression), Err(".", ErrInvalidExpression),
    Err("1.2.3,5", ErrInvalidExpression),
    Err("x.5", ErrUndefinedVariable, "Variável não definida: x,5", {{"x", 1}, {"x.5", 2}}),
    Err("1" + std::string(400, '0'), 6),
    Val("0." + std::string(400, '0') + "1", 0),
    Err("sqr(1.2.3)", ErrInvalidExpression)));

// Names are case-folded, so "PI" is pi; binding e or pi changes neither, and typing the decimal
// gives the very same bits as the constant.
INSTANTIATE_TEST_SUITE_P(Constants, Expression, testing::Values(
    Val("pi", Pi), Val("e", E), Val("PI", Pi),
    Val("e", E, {{"e", 5}}), Val("pi", Pi, {{"pi", 5}}),  // a variable never hides a constant
    Val("3.14159265358979", Pi)));

// A "/", "\\" or "%" missing an operand gives an undefined point, where "+", "*", "^" or "-" raise
// an error. Any divisor whose size is at most 0.000001 counts as zero: 0.0000001, 0.000001 and
// -0.000001 give undefined, while 0.000002 gives 500000. "+/0" is undefined but "+/2" fails,
// because the divisor is guarded before the missing dividend is noticed.
INSTANTIATE_TEST_SUITE_P(DivisorGuard, Expression, testing::Values(
    Undef("5/"), Undef("/5"), Undef("5\\"), Undef("\\5"), Undef("5%"), Undef("%5"),
    Err("5+", ErrInvalidExpression), Err("*5", ErrInvalidExpression), Err("5^", ErrInvalidExpression),
    Err("5-", ErrInvalidExpression), Err("-", ErrInvalidExpression),
    Undef("1/x", {{"x", 0}}), Undef("1/x", {{"x", 0.0000001}}), Undef("1/x", {{"x", 0.000001}}),
    Undef("1/x", {{"x", -0.000001}}), Val("1/x", 500000, {{"x", 0.000002}}),
    Val("1/x", 1 / -0.0000011, {{"x", -0.0000011}}),
    Undef("5\\x", {{"x", 0.0000005}}), Undef("5%x", {{"x", 0}}),
    Undef("(1/0)+y"),                   // undefined before y is looked up
    Err("1/0+y", ErrUndefinedVariable, "Variável não definida: y"),
    Undef("+/0"),                       // the divisor is guarded before the dividend is read
    Err("+/2", ErrInvalidExpression),
    Undef("+/x", {{"x", 0}}), Err("+/x", ErrInvalidExpression, {}, {{"x", 2}})));

// Operands are rounded half to even before dividing: 7.5 becomes 8 and 8\2 = 4, 6.5 becomes 6, and
// 2.5\1 gives 2. A divisor of 0.4 rounds to 0 and raises 11, while 0.6 rounds to 1. Quotients and
// remainders truncate toward zero (-7\2 = -3, -7%3 = -1), and a rounded operand or quotient
// outside the 32-bit range raises 6.
INSTANTIATE_TEST_SUITE_P(IntegerDivision, Expression, testing::Values(
    Val("7\\2", 3), Val("-7\\2", -3), Val("7.5\\2", 4), Val("6.5\\2", 3),
    Val("7%3", 1), Val("-7%3", -1),
    Err("7\\0.4", 11), Err("7%0.4", 11), Val("7\\0.6", 7),
    Val("0.5\\1", 0), Val("1.5\\1", 2), Val("2.5\\1", 2), Val("-2.5\\1", -2),
    Val("7\\2.5", 3), Val("7\\3.5", 1),
    Val("2147483647.4\\1", 2147483647), Err("2147483647.5\\1", 6),
    Val("-2147483648.5\\1", -2147483648.0),
    Err("-2147483648\\-1", 6), Val("(-2147483648)%(-1)", 0)));

// A result beyond the double range raises 6 instead of giving infinity: 1e150 squared is 1e300 and
// fine, 1e160 squared fails, and 1e305/0.00001 fails. A non-integer power of a negative base, or 0
// to a negative power, raises 5, and 0^0 is 1.
INSTANTIATE_TEST_SUITE_P(PowersAndOverflow, Expression, testing::Values(
    Err("10^400", 6), Err("10^308*10", 6), Err("10^308+10^308", 6), Err("0-10^308-10^308", 6),
    Err("(-8)^(1/3)", 5), Err("0^(-1)", 5), Val("0^0", 1), Val("(-2)^3", -8), Val("(-2)^2", 4),
    Val("2^0.5", std::pow(2.0, 0.5)), Val("x^2", 1e150 * 1e150, {{"x", 1e150}}),
    Err("x^2", 6, {}, {{"x", 1e160}}), Err("x^y", 5, {}, {{"x", -2}, {"y", 0.5}}),
    Err("x/0.00001", 6, {}, {{"x", 1e305}}), Val("x/0.00001", 1e300 / 0.00001, {{"x", 1e300}})));

// Kept as a named vector so that EveryNameHasCases can search its texts. Angles are radians
// ("sin(90)" is the sine of 90 radians), and "log" is the natural logarithm. "mod" rounds like
// "\\": mod(7.5,2) is 8 mod 2 = 0. The inverse functions give an undefined point at their domain's
// edges, e.g. arcsin(1) and arccos(-1). graus and rad use rounded factors, so graus(pi) is
// 180.00000000006, not 180. An empty argument list raises ErrInvalidArgument naming the function
// with "()", even for an unknown name.
const std::vector<Case> FunctionCases{
    Val("abs(-2)", 2), Val("abs(3)", 3),
    Val("arctg(1)", std::atan(1.0)), Val("atn(-1)", std::atan(-1.0)),
    Val("cos(0)", 1), Val("cos(pi)", std::cos(Pi)),
    Val("exp(1)", std::exp(1.0)), Err("exp(1000)", 6), Val("exp(-1000)", 0),
    Val("fix(-2.5)", -2), Val("fix(2.5)", 2), Val("int(-2.5)", -3), Val("int(2.5)", 2),
    Val("log(100)", 4.60517018598809, {}, 1e-13),  // the natural logarithm
    Val("ln(e)", std::log(E)), Undef("log(0)"), Undef("ln(-2)"),
    Val("sgn(-3)", -1), Val("sgn(0)", 0), Val("sgn(2.5)", 1),
    Val("sin(90)", std::sin(90.0)), Val("sin(rad(90))", 1), Val("sen(0)", 0),
    Val("sqr(4)", 2), Val("sqr(5)", std::sqrt(5.0)), Undef("sqr(-1)"), Undef("sqr(x)", {{"x", -4}}),
    Val("tg(1)", std::tan(1.0)), Val("tan(0)", 0),
    Val("min(2,5)", 2), Val("max(2,5)", 5), Val("min(4)", 4), Val("max(4)", 4),
    Val("mod(7,3)", 1), Val("mod(-7,3)", -1), Val("mod(7.5,2)", 0),
    Err("mod(5,0.4)", 11), Err("mod(5,0)", 11), Err("mod(3000000000,2)", 6),
    Val("logn(8,2)", 3), Err("logn(2,1)", 11), Undef("logn(8,0)"), Undef("logn(0,2)"), Undef("logn(-8,2)"),
    Val("sec(0)", 1), Val("sec(1)", 1 / std::cos(1.0)),
    Err("cosec(0)", 11), Val("cosec(1)", 1 / std::sin(1.0)),
    Err("cotan(0)", 11), Val("cotg(1)", 1 / std::tan(1.0)),
    Val("arcsin(0.5)", std::asin(0.5), {}, 1e-15), Val("arcsen(-0.5)", std::asin(-0.5), {}, 1e-15),
    Undef("arcsin(1)"), Undef("arcsen(-1)"), Undef("arcsin(2)"), Err("arcsin(x)", 6, {}, {{"x", 1e200}}),
    Val("arccos(0.5)", std::acos(0.5), {}, 1e-15), Val("arccos(0)", RightAngle),
    Undef("arccos(1)"), Undef("arccos(-1)"),
    Val("arcsec(1)", 0), Val("arcsec(-1)", 4 * std::atan(1.0)), Val("arcsec(2)", std::acos(0.5), {}, 1e-15),
    Undef("arcsec(0.5)"),
    Val("arccosec(2)", std::asin(0.5), {}, 1e-15), Val("arccosec(-2)", -std::asin(0.5), {}, 1e-15),
    Undef("arccosec(1)"), Undef("arccosec(-1)"), Undef("arccosec(0)"),
    Val("arccotg(1)", RightAngle - std::atan(1.0)), Val("arccotan(0)", RightAngle),
    Val("sinh(1)", std::sinh(1.0), {}, 1e-15), Val("senh(-1)", std::sinh(-1.0), {}, 1e-15),
    Val("cosh(1)", std::cosh(1.0), {}, 1e-15), Err("sinh(710)", 6), Err("cosh(-710)", 6),
    Val("tgh(1)", std::tanh(1.0), {}, 1e-15), Val("tanh(-0.5)", std::tanh(-0.5), {}, 1e-15),
    Err("tanh(1000)", 6), Err("tgh(-1000)", 6),
    Val("sech(1)", 1 / std::cosh(1.0), {}, 1e-15), Err("sech(800)", 6),
    Val("cosech(1)", 1 / std::sinh(1.0), {}, 1e-15), Undef("cosech(0)"),
    Err("cosech(0.00000000000000000001)", 11),  // e^a - e^-a rounds to exactly 0
    Val("cotgh(1)", 1 / std::tanh(1.0), {}, 1e-15), Val("cotanh(-2)", 1 / std::tanh(-2.0), {}, 1e-15),
    Undef("cotgh(0)"), Err("cotanh(710)", 6),
    Val("arcsinh(1)", std::asinh(1.0), {}, 1e-15), Val("arcsenh(-1)", std::asinh(-1.0), {}, 1e-15),
    Err("arcsinh(-100000000)", 5),      // the sum rounds to 0
    Val("arccosh(1)", 0), Val("arccosh(2)", std::acosh(2.0), {}, 1e-15),
    Undef("arccosh(-2)"), Undef("arccosh(0.5)"),
    Val("arctgh(0.5)", std::atanh(0.5), {}, 1e-15), Val("arctanh(-0.5)", std::atanh(-0.5), {}, 1e-15),
    Undef("arctgh(1)"), Undef("arctanh(-1)"), Undef("arctanh(2)"),
    Val("arcsech(0.5)", std::acosh(2.0), {}, 1e-15), Val("arcsech(1)", 0),
    Undef("arcsech(-0.5)"), Undef("arcsech(0)"), Undef("arcsech(2)"),
    Val("arccosech(1)", std::asinh(1.0), {}, 1e-15), Val("arccosech(-2)", std::asinh(-0.5), {}, 1e-15),
    Undef("arccosech(0)"),
    Val("arccotgh(2)", std::atanh(0.5), {}, 1e-15), Val("arccotanh(-2)", std::atanh(-0.5), {}, 1e-15),
    Undef("arccotgh(1)"), Undef("arccotanh(0.5)"), Undef("arccotgh(-1)"),
    Val("log10(100)", 2), Val("log10(0.001)", std::log(0.001) / std::log(10.0)), Undef("log10(0)"),
    Val("log2(8)", std::log(8.0) / std::log(2.0)), Val("log2(1024)", 10, {}, 1e-14), Undef("log2(-1)"),
    Val("graus(pi)", 180.00000000006, {}, 1e-11), Val("graus(pi)", Pi * 57.2957795131),
    Val("rad(180)", 3.14159265359100, {}, 1e-14), Val("rad(180)", 180 * 0.01745329251995),
    Val("mant(-2.25)", 0.75), Val("mant(2.75)", 0.75), Val("mant(3)", 0),
    Val("max(1,sqr(4))", 2), Undef("max(1,sqr(-1))"),
    Err("f(2)", ErrUndefinedFunction, "Função não definida: f()"),
    Err("sin()", ErrInvalidArgument, "Argumento inválido na expressão: sin()"),
    Err("rnd()", ErrInvalidArgument, "Argumento inválido na expressão: rnd()"),
    Err("f()", ErrInvalidArgument, "Argumento inválido na expressão: f()"),
    Err("sin(,)", ErrInvalidArgument, "Argumento inválido na expressão: sin()")};
INSTANTIATE_TEST_SUITE_P(Functions, Expression, testing::ValuesIn(FunctionCases));

// Brackets are counted before anything is evaluated, so "(2+3" and "2+3)" fail on the count alone;
// ")x(" has equal counts and only fails when evaluated, and "2*()" is 0 because "()" is 0.
INSTANTIATE_TEST_SUITE_P(Parentheses, Expression, testing::Values(
    Err("(2+3", ErrParentheses, "Número de parênteses incorrecto."),
    Err("2+3)", ErrParentheses, "Número de parênteses incorrecto."),
    Err("((", ErrParentheses), Err(")", ErrParentheses),
    Err(")x(", ErrInvalidExpression, {}, X3),  // passes the count, fails when evaluated
    Err("(+)", ErrInvalidExpression), Val("2*()", 0)));

// The constants are rounded decimals, not the Doubles nearest to pi and e.
TEST(Constants, HaveTheirExactBitPatterns) {
    // A fresh object with a text set evaluates on its first Solution; bit_cast exposes the exact
    // pattern, so no rounding of the comparison can hide a change.
    const auto bits = [](const char* text) {
        clsEquation eq;
        eq.Equation(text);
        return std::bit_cast<std::uint64_t>(eq.Solution());
    };
    EXPECT_EQ(bits("pi"), 0x400921FB54442D11u);
    EXPECT_EQ(bits("e"), 0x4005BF0A8B04919Bu);
    EXPECT_NE(bits("pi"), std::bit_cast<std::uint64_t>(3.141592653589793));
}

// Every function name the language knows has cases above, but the three
// that draw from the pseudo-random source, which have tests of their own.
TEST(FunctionNames, EveryNameHasCases) {
    // 56 names map onto 43 functions (checked at the end), so several names are spellings of one
    // function, such as sin and sen; each token must still appear only once.
    EXPECT_EQ(interpreter::FunctionNames().size(), 56u);
    std::set<std::string> names;
    std::set<interpreter::Function> functions;
    for (const auto& n : interpreter::FunctionNames()) {
        EXPECT_TRUE(names.insert(std::string(n.token)).second) << n.token << " twice";
        functions.insert(n.function);
        // Functions that draw pseudo-random numbers have no fixed value to tabulate, so they are
        // left out of this search.
        if (interpreter::DrawsRandom(n.function)) continue;
        // A token counts where it starts the text or follows a non-letter, so "sin" inside
        // "arcsin" does not count; only the preceding character is checked, so "sin" at the start
        // of "sinh(1)" does.
        const auto named = [&](const Case& c) {
            for (auto at = c.text.find(n.token); at != std::string::npos; at = c.text.find(n.token, at + 1))
                if (at == 0 || !std::isalpha(static_cast<unsigned char>(c.text[at - 1]))) return true;
            return false;
        };
        EXPECT_TRUE(std::any_of(FunctionCases.begin(), FunctionCases.end(), named)) << n.token;
    }
    EXPECT_EQ(functions.size(), 43u);
}

}  // namespace
