/*
 * Tests the path from a typed equation to conic coefficients. prepareEquation checks the text and
 * rewrites it as left minus right, and the probe-text helpers append bracketed subtractions of
 * known terms. probeCoefficients evaluates the prepared text with a clsEquation interpreter to
 * recover A to F. withoutResidue and curveCase then clean those values and choose how the curve is
 * drawn. Each probing case makes its own interpreter.
 */
#include "graph/PlotterEquation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "graph/TracerBranches.h"

namespace {

using graph::EquationProblem;

// One typed text, the problem expected, and the expression expected; in every case listed, the
// expression is empty whenever a problem is reported.
struct Typed {
    const char* typed;
    EquationProblem problem;
    const char* expression;
};

TEST(PrepareEquation, ChecksAndRewritesAsLeftMinusRight) {
    // Only the exact lower-case pair xy gets a * inserted, scanning left to right, so xxyy becomes
    // xx*yy while yx and capitals stay as typed. A missing side becomes an empty pair of brackets,
    // as in x^2-().
    const Typed cases[] = {
        {"31x^2-24x*y+21y^2-39=0", EquationProblem::None, "31x^2-24x*y+21y^2-39-(0)"},
        {"x^2+y^2=1", EquationProblem::None, "x^2+y^2-(1)"},
        {"x^2=", EquationProblem::None, "x^2-()"},
        {"=4", EquationProblem::None, "-(4)"},
        {"  x y = 1  ", EquationProblem::None, "x*y-(1)"},
        {"5x^2-25xy+5y^2=0", EquationProblem::None, "5x^2-25x*y+5y^2-(0)"},
        {"xxyy=1", EquationProblem::None, "xx*yy-(1)"},        // left to right, no overlap
        {"xyxy=1", EquationProblem::None, "x*yx*y-(1)"},
        {"2yx=1", EquationProblem::None, "2yx-(1)"},          // only the lower-case pair
        {"2XY=1", EquationProblem::None, "2XY-(1)"},
        {"2xY=1", EquationProblem::None, "2xY-(1)"},
        {"x=y=2", EquationProblem::None, "x-(y=2)"},          // the right part keeps its "="
        {"", EquationProblem::Empty, ""},
        {"     ", EquationProblem::Empty, ""},
        {"x^2+y^2<4", EquationProblem::Inequality, ""},
        {"x>=1", EquationProblem::Inequality, ""},
        {"x^2+y^2", EquationProblem::NoRightSide, ""},
        {"  x ", EquationProblem::NoRightSide, ""},
    };
    for (const Typed& c : cases) {
        const graph::PreparedEquation prepared = graph::prepareEquation(c.typed);
        EXPECT_EQ(prepared.problem, c.problem) << '"' << c.typed << '"';
        EXPECT_EQ(prepared.expression, c.expression) << '"' << c.typed << '"';
    }
}

// The texts are compared character by character, so problemMessage must return them exactly as the
// screen shows them.
TEST(PrepareEquation, MessagesOfTheInputChecks) {
    EXPECT_STREQ(graph::problemMessage(EquationProblem::Empty), "Deve escrever uma equação.");
    EXPECT_STREQ(graph::problemMessage(EquationProblem::Inequality),
                 "Inequações não são expressões válidas.");
    EXPECT_STREQ(graph::problemMessage(EquationProblem::NoRightSide),
                 "Falta o segundo membro na equação.");
}

TEST(ProbeTexts, WorkedExampleOfTheDesignEquation) {
    // T is the prepared design equation; withoutConstantTerm leaves it as it is and appends
    // -(-39), the subtraction of its constant term.
    const std::string T = "31x^2-24x*y+21y^2-39-(0)";
    const std::string G = graph::withoutConstantTerm(T, -39);
    EXPECT_EQ(G, "31x^2-24x*y+21y^2-39-(0)-(-39)");
    // The second and fourth numbers are exactly four times the first and third, 124 = 4·31 and 84
    // = 4·21, and D and E come out 0.
    const graph::PureTerms terms = graph::pureTerms(31, 124, 21, 84);
    EXPECT_EQ(terms.A, 31);
    EXPECT_EQ(terms.D, 0);
    EXPECT_EQ(terms.C, 21);
    EXPECT_EQ(terms.E, 0);
    // Every coefficient after the first sits in its own brackets, so a negative value cannot merge
    // with the plus sign in front of it.
    EXPECT_EQ(graph::withoutPureTerms(G, terms),
              "31x^2-24x*y+21y^2-39-(0)-(-39)-(31*x^2+(21)*y^2+(0)*x+(0)*y)");
}

TEST(ProbeTexts, NumbersNeedingAnExponentAreWrittenInFull) {
    // Numbers in probe texts follow decimalText: 2.2E-16 is written out in full, and 1/3 is cut to
    // fifteen digits.
    EXPECT_EQ(graph::withoutConstantTerm("x-(0)", 2.2E-16), "x-(0)-(0.00000000000000022)");
    EXPECT_EQ(graph::withoutPureTerms("g", {1E16, -0.5, 1.0 / 3, 0}),
              "g-(10000000000000000*x^2+(-0.5)*y^2+(0.333333333333333)*x+(0)*y)");
}

// ---- probing through the interpreter ---------------------------------------

struct Probed {
    // expected holds A to F of Ax²+Bxy+Cy²+Dx+Ey+F, as the design equation's row {31, -24, 21, 0,
    // 0, -39} shows.
    const char* typed;
    graph::Coefficients expected;
};

TEST(ProbeCoefficients, SecondDegreeEquationsGiveTheirCoefficients) {
    // Worked check for y=x^3: y = 3x² - 2x gives 0, 1 and 8 at x = 0, 1 and 2, the same values as
    // x³.
    const Probed cases[] = {
        {"31x^2-24x*y+21y^2-39=0", {31, -24, 21, 0, 0, -39}},
        {"x=3", {0, 0, 0, 1, 0, -3}},
        {"y=2", {0, 0, 0, 0, 1, -2}},
        {"x^2=4", {1, 0, 0, 0, 0, -4}},
        {"x^2=", {1, 0, 0, 0, 0, 0}},
        {"x y=1", {0, 1, 0, 0, 0, -1}},
        {"X^2+Y^2=4", {1, 0, 1, 0, 0, -4}},     // the interpreter ignores case
        {"y=x^3", {-3, 0, 0, 2, 1, 0}},         // the parabola through x = 0, 1, 2 of y = x³
        {"0=0", {0, 0, 0, 0, 0, 0}},
        {"1000=x^2+y^2", {-1, 0, -1, 0, 0, 1000}},   // a true 1000 is no undefined value
        {"250x^2+y^2=1", {250, 0, 1, 0, 0, -1}},     // G(2,0) = 1000
        {"1000xy+y^2=1", {0, 1000, 1, 0, 0, -1}},    // H(1,1) = 1000
        {"2x^2+4y^2-2x-8y+9-4xy=0", {2, -4, 4, -2, -8, 9}},
        {"37x^2+32x*y+13y^2-42*sqr(5)*x-6*sqr(5)*y=0",
         {37, 32, 13, -42 * std::sqrt(5.0), -6 * std::sqrt(5.0), 0}},
    };
    for (const Probed& c : cases) {
        clsEquation interpreter;
        const graph::PreparedEquation prepared = graph::prepareEquation(c.typed);
        ASSERT_EQ(prepared.problem, EquationProblem::None) << c.typed;
        const graph::ProbedCoefficients probed =
            graph::probeCoefficients(interpreter, prepared.expression);
        // Both flags set and an empty failure text mean that every probe returned a value.
        EXPECT_TRUE(probed.pureTermsFound) << c.typed;
        EXPECT_TRUE(probed.mixedTermFound) << c.typed;
        EXPECT_EQ(probed.failure, "") << c.typed;
        const graph::Coefficients& got = probed.coefficients;
        // An absolute tolerance of 1E-9 allows for rounding in probe values up to about 1000, the
        // largest reached here, as in 250x^2+y^2=1.
        const double tolerance = 1E-12 * 1000;
        EXPECT_NEAR(got.A, c.expected.A, tolerance) << c.typed;
        EXPECT_NEAR(got.B, c.expected.B, tolerance) << c.typed;
        EXPECT_NEAR(got.C, c.expected.C, tolerance) << c.typed;
        EXPECT_NEAR(got.D, c.expected.D, tolerance) << c.typed;
        EXPECT_NEAR(got.E, c.expected.E, tolerance) << c.typed;
        EXPECT_NEAR(got.F, c.expected.F, tolerance) << c.typed;
    }
}

// With integer coefficients the recovered values are compared for equality, not within a
// tolerance.
TEST(ProbeCoefficients, DesignEquationIsExact) {
    clsEquation interpreter;
    const graph::ProbedCoefficients probed =
        graph::probeCoefficients(interpreter, "31x^2-24x*y+21y^2-39-(0)");
    EXPECT_EQ(probed.coefficients.A, 31);
    EXPECT_EQ(probed.coefficients.B, -24);
    EXPECT_EQ(probed.coefficients.C, 21);
    EXPECT_EQ(probed.coefficients.D, 0);
    EXPECT_EQ(probed.coefficients.E, 0);
    EXPECT_EQ(probed.coefficients.F, -39);
}

// A refused equation: whether the pure-term probes still succeeded before the failure, and the
// failure text expected.
struct Refused {
    const char* typed;
    bool pureTermsFound;
    const char* failure;
};

TEST(ProbeCoefficients, EquationsThatCannotBeProbedSayWhy) {
    // Errors found by the interpreter pass through in its own words, while a missing value at a
    // probe point gives NotSecondDegree.
    const Refused cases[] = {
        {"x=y=2", false, "Variável não definida: y2"},
        {"2yx=1", false, "Variável não definida: yx"},
        {"2XY=1", false, "Variável não definida: xy"},
        {"x^2+z=1", false, "Variável não definida: z"},
        {"f(x)=1", false, "Função não definida: f()"},
        {"(x^2=1", false, "Número de parênteses incorrecto."},
        {"y=1/x", false, graph::NotSecondDegree},              // no value at the origin
        {"y=log(x)", false, graph::NotSecondDegree},
        {"y=sqr(x-1)", false, graph::NotSecondDegree},
        {"y=1/(x*y-1)", true, graph::NotSecondDegree},         // only at (1,1)
    };
    for (const Refused& c : cases) {
        clsEquation interpreter;
        const graph::PreparedEquation prepared = graph::prepareEquation(c.typed);
        ASSERT_EQ(prepared.problem, EquationProblem::None) << c.typed;
        const graph::ProbedCoefficients probed =
            graph::probeCoefficients(interpreter, prepared.expression);
        EXPECT_EQ(probed.pureTermsFound, c.pureTermsFound) << c.typed;
        // No refused case sets mixedTermFound, including the one that fails only after the pure
        // terms were found.
        EXPECT_FALSE(probed.mixedTermFound) << c.typed;
        EXPECT_EQ(probed.failure, c.failure) << c.typed;
    }
}

TEST(ProbeCoefficients, RoundingResidueIsNegligibleForTheCaseChoice) {
    // Parabolas y = f(x): their y² coefficient must come out as 0 once the
    // residue of the 15-digit probe values is cleaned, or nothing is drawn.
    for (const char* typed : {"0.1x^2+0.1y+0.3x=0.7", "x^2+sqr(2)*y=1", "y=x^2/3+x/7"}) {
        clsEquation interpreter;
        const graph::ProbedCoefficients probed =
            graph::probeCoefficients(interpreter, graph::prepareEquation(typed).expression);
        ASSERT_TRUE(probed.mixedTermFound) << typed;
        const graph::Coefficients cleaned = graph::withoutResidue(probed.coefficients);
        EXPECT_EQ(cleaned.C, 0) << typed;
        EXPECT_EQ(cleaned.B, 0) << typed;
        EXPECT_EQ(graph::curveCase(cleaned), graph::CurveCase::OneBranch) << typed;
    }
}

}  // namespace
