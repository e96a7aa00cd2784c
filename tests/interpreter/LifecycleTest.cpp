// The interpreter object: stale and parsed states, errors raised again, the
// variables, and a parse that every rebinding reuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "interpreter/RandomSource.h"
#include "interpreter/clsEquation.h"

namespace {

// Runs `action` and gives the error it raises; fails the test if none.
template <class Action>
InterpreterError Raised(Action action) {
    // Gives the caught error by value so the caller can inspect it after the action's object has
    // changed again.
    try {
        action();
    } catch (const InterpreterError& e) {
        return e;
    }
    // When nothing was thrown, the failure is recorded and a placeholder numbered 0 is returned so
    // the caller's checks fail instead of crashing.
    ADD_FAILURE() << "no error was raised";
    return InterpreterError(0, "");
}

// A new object reads 0 from Solution without raising, although Solve on the same fresh object
// raises an invalid expression.
TEST(Lifecycle, NewObjectGivesZeroWithoutEvaluating) {
    clsEquation eq;
    EXPECT_EQ(eq.Solution(), 0);
    EXPECT_EQ(eq.Equation(), "");
    EXPECT_FALSE(eq.Graus());
}

// "", " " and "=" all come to nothing once spaces and "=" are skipped, so each fails like an
// object with no text.
TEST(Lifecycle, NothingToEvaluateIsAnInvalidExpression) {
    clsEquation fresh;
    EXPECT_EQ(Raised([&] { fresh.Solve(); }).number(), ErrInvalidExpression);
    for (const char* text : {"", " ", "="}) {
        clsEquation eq;
        eq.Equation(text);
        const InterpreterError e = Raised([&] { eq.Solve(); });
        EXPECT_EQ(e.number(), ErrInvalidExpression) << "'" << text << "'";
        EXPECT_EQ(e.description(), "Expressão inválida");
        EXPECT_EQ(e.source(), "Interpretador");
    }
}

// A domain failure does not throw; Solution keeps giving UndefinedValue until a rebinding makes
// the object stale and the next Solution evaluates again, here giving 2.
TEST(Lifecycle, DomainFailureUntilARebindingClearsIt) {
    clsEquation eq;
    eq.Equation("sqr(x)");
    eq.Var("x", -4);
    EXPECT_NO_THROW(eq.Solve());
    EXPECT_EQ(eq.Solution(), UndefinedValue);
    EXPECT_EQ(eq.Solution(), UndefinedValue);
    eq.Var("x", 4);
    EXPECT_EQ(eq.Solution(), 2);
}

// The error is stored and raised again by Solution without evaluating; binding y, a name the
// object did not have, makes it stale and lets the next Solution succeed.
TEST(Lifecycle, ErrorIsRaisedAgainBySolution) {
    clsEquation eq;
    eq.Equation("y+1");
    eq.Var("x", 1);
    const InterpreterError first = Raised([&] { eq.Solve(); });
    EXPECT_EQ(first.number(), ErrUndefinedVariable);
    EXPECT_EQ(first.description(), "Variável não definida: y");
    EXPECT_STREQ(first.what(), "Variável não definida: y");
    const InterpreterError again = Raised([&] { eq.Solution(); });
    EXPECT_EQ(again.number(), ErrUndefinedVariable);
    EXPECT_EQ(again.description(), first.description());
    // Binding never fails, and the next evaluation succeeds.
    EXPECT_NO_THROW(eq.Var("y", 2));
    EXPECT_EQ(eq.Solution(), 3);
}

// A parse error survives both Solve and Solution; only setting a new text parses again.
TEST(Lifecycle, ParseErrorIsRaisedAgainUntilTheTextChanges) {
    clsEquation eq;
    eq.Equation("(2+3");
    EXPECT_EQ(Raised([&] { eq.Solve(); }).number(), ErrParentheses);
    EXPECT_EQ(Raised([&] { eq.Solution(); }).number(), ErrParentheses);
    EXPECT_EQ(Raised([&] { eq.Solve(); }).number(), ErrParentheses);
    eq.Equation("(2+3)");
    EXPECT_EQ(eq.Solution(), 5);
}

TEST(Lifecycle, ArithmeticErrorsKeepTheirNumbersAndSource) {
    struct {
        const char* text;
        int number;
        const char* description;
    } cases[] = {{"(-8)^(1/3)", 5, "Argumento inválido."},
                 {"10^400", 6, "Capacidade excedida."},
                 {"7\\0.4", 11, "Divisão por zero."}};
    for (const auto& c : cases) {
        clsEquation eq;
        eq.Equation(c.text);
        const InterpreterError e = Raised([&] { eq.Solution(); });
        EXPECT_EQ(e.number(), c.number) << c.text;
        EXPECT_EQ(e.description(), c.description) << c.text;
        EXPECT_EQ(e.source(), "Interpretador") << c.text;
    }
}

// The text is kept lower-cased, which is why the upper-case X reaches the binding made as "x".
TEST(Lifecycle, TextIsKeptInLowerCase) {
    clsEquation eq;
    eq.Equation("SQR(4)+X");
    eq.Var("x", 1);
    EXPECT_EQ(eq.Equation(), "sqr(4)+x");
    EXPECT_EQ(eq.Solution(), 3);
}

// Names are case-folded for both binding and reading, non-ASCII letters included, so "Ção" and
// "ção" share one binding.
TEST(Variables, NamesIgnoreCase) {
    clsEquation eq;
    eq.Var("X", 2);
    eq.Equation("x+1");
    EXPECT_EQ(eq.Solution(), 3);
    EXPECT_EQ(eq.Var("x"), 2);
    eq.Var("x", 5);  // replaces the binding made as "X"
    EXPECT_EQ(eq.Var("X"), 5);
    EXPECT_EQ(eq.Solution(), 6);
    eq.Var("Ção", 7);
    EXPECT_EQ(eq.Var("ção"), 7);
}

TEST(Variables, UnboundNamesReadAsZeroAndRemoveQuietly) {
    clsEquation eq;
    EXPECT_EQ(eq.Var("never"), 0);
    EXPECT_NO_THROW(eq.VarRemove("never"));
    eq.Var("x", -3.5);
    EXPECT_EQ(eq.Var("x"), -3.5);
}

// After removal Var still reads 0 but evaluation fails, so reading 0 never shows that a name is
// bound.
TEST(Variables, RemovingOrClearingMakesTheObjectStale) {
    clsEquation eq;
    eq.Equation("x+1");
    eq.Var("x", 1);
    EXPECT_EQ(eq.Solution(), 2);
    eq.VarRemove("X");
    EXPECT_EQ(eq.Var("x"), 0);
    EXPECT_EQ(Raised([&] { eq.Solution(); }).number(), ErrUndefinedVariable);
    eq.Var("x", 2);
    EXPECT_EQ(eq.Solution(), 3);
    eq.VarClear();
    EXPECT_EQ(eq.Var("x"), 0);
    EXPECT_EQ(Raised([&] { eq.Solution(); }).description(), "Variável não definida: x");
}

// The constant wins in the text, yet the variable named e keeps its own value of 5.
TEST(Variables, ConstantsAreNeverHidden) {
    clsEquation eq;
    eq.Var("e", 5);
    eq.Var("pi", 5);
    eq.Equation("e+pi");
    EXPECT_EQ(eq.Solution(), 2.718281828 + 3.14159265358979);
    EXPECT_EQ(eq.Var("e"), 5);
}

// The flag is only stored: sin(pi/2) is still taken in radians and gives 1.
TEST(Graus, IsStoredButAnglesStayInRadians) {
    clsEquation eq;
    eq.Graus(true);
    EXPECT_TRUE(eq.Graus());
    eq.Equation("sin(pi/2)");
    EXPECT_EQ(eq.Solution(), 1);
}

// "rnd" shows whether an evaluation took place: each one draws anew.
TEST(Lifecycle, OnlyAStaleObjectEvaluatesInSolution) {
    interpreter::random::Reset();
    clsEquation eq;
    eq.Equation("rnd");
    const double first = eq.Solution();
    EXPECT_EQ(eq.Solution(), first);  // current: no evaluation
    eq.Graus(false);                  // an unchanged flag changes nothing
    EXPECT_EQ(eq.Solution(), first);
    eq.Graus(true);
    const double second = eq.Solution();
    EXPECT_NE(second, first);
    eq.Solve();  // Solve evaluates whether stale or not
    EXPECT_NE(eq.Solution(), second);
    eq.Var("x", 1);
    EXPECT_NE(eq.Solution(), second);
}

// 2401 points from -12 to 12 in steps of 0.01, each expected to match pow(x,3)-13x+12 exactly.
TEST(Lifecycle, RebindingReusesTheParseAtEveryPoint) {
    clsEquation eq;
    eq.Equation("x^3-13x+12");
    for (int i = -1200; i <= 1200; ++i) {
        const double x = i / 100.0;
        eq.Var("x", x);
        ASSERT_EQ(eq.Solution(), std::pow(x, 3) - 13 * x + 12) << x;
    }
}

// d mirrors the radicand of the text, -(-24x) is 24x and 2*21 is 42; a negative d expects an
// undefined point, and requiring at least one such point makes sure both branches are exercised.
TEST(Lifecycle, BranchOfThePlotterFollowsItsFormula) {
    clsEquation eq;
    eq.Equation("(-(-24*x)+sqr((-24*x)^2-4*21*(31*x^2-39)))/(2*21)");
    int undefined = 0;
    for (int i = -1200; i <= 1200; ++i) {
        const double x = i / 100.0;
        eq.Var("x", x);
        eq.Solve();
        const double d = (-24 * x) * (-24 * x) - 84 * (31 * (x * x) - 39);
        if (d < 0) {
            ++undefined;
            EXPECT_EQ(eq.Solution(), UndefinedValue) << x;
        } else {
            EXPECT_EQ(eq.Solution(), (24 * x + std::sqrt(d)) / 42) << x;
        }
    }
    EXPECT_GT(undefined, 0);
}

TEST(Lifecycle, SettingATextAgainParsesIt) {
    clsEquation eq;
    eq.Var("x", 2);
    eq.Equation("x*x");
    EXPECT_EQ(eq.Solution(), 4);
    eq.Equation("x+x+x");
    EXPECT_EQ(eq.Solution(), 6);
    eq.Equation("x+x+x");
    EXPECT_EQ(eq.Solution(), 6);
}

// A copy carries the text and bindings but evaluates with its own bindings, so rebinding one
// leaves the other's value alone.
TEST(Lifecycle, CopiesEvaluateOnTheirOwn) {
    clsEquation eq;
    eq.Equation("2x");
    eq.Var("x", 1);
    EXPECT_EQ(eq.Solution(), 2);
    clsEquation copy = eq;
    copy.Var("x", 10);
    EXPECT_EQ(copy.Solution(), 20);
    EXPECT_EQ(eq.Solution(), 2);
    eq.Var("x", 3);
    EXPECT_EQ(eq.Solution(), 6);
}

}  // namespace
