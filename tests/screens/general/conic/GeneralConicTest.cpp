// The general conics screen's reading of an equation: the coefficients the
// probes find, the invariants and the kind they name, and the drawing chosen
// for it, checked on the screen's examples and on equations whose decimal
// coefficients leave rounding residue.
#include "screens/general/generalConic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace geral;

namespace {

ReadEquation read(const std::string& typed) {
    clsEquation interpreter;
    return readEquation(interpreter, typed);
}

Coefficients coefficientsOf(const std::string& typed) {
    const ReadEquation r = read(typed);
    EXPECT_EQ(r.problem, graph::EquationProblem::None) << typed;
    EXPECT_EQ(r.failure, "") << typed;
    return r.coefficients;
}

struct AnalysisCase {
    std::string equation;
    double delta, j;
    std::optional<double> quotient;   // Δ/J rounded, none when J = 0
    double k;
    Kind kind;
};

}  // namespace

TEST(Analysis, WorkedExamples) {
    const std::vector<AnalysisCase> cases = {
        {"x^2+y^2+2x+10y+26=0", 0, 1, 0, 26, Kind::Ponto},
        {"3x^2+xy-2y^2-12x-2y+12=0", 0, -6.25, 0, -25, Kind::RectasConcorrentes},
        {"5x^2+5y^2+6x*y-4x+4y-1=0", -80, 16, -5, -18, Kind::Elipse},
        {"x^2+2xy+y^2-2x-2y+1=0", 0, 0, std::nullopt, 0, Kind::RectasCoincidentes},
        {"5x^2-2xy-5y^2+4x-20y-20=0", 80, -26, -3.077, -104, Kind::Hipérbole},
        {"x^2+2xy+2y^2+6y+9=0", 0, 1, 0, 18, Kind::Ponto},
        {"x^2+2xy+y^2+3x+3y+2=0", 0, 0, std::nullopt, -0.5, Kind::RectasParalelas},
        {"5x^2-4xy+y^2-16x+4y+20=0", 0, 1, 0, 52, Kind::Ponto},
        {"2x^2+2xy+y^2+8x+6y+10=0", 0, 1, 0, 5, Kind::Ponto},
        {"x^2+y^2+1=0", 1, 1, 1, 2, Kind::ElipseImaginária},
        {"x^2+1=0", 0, 0, std::nullopt, 1, Kind::RectasImagináriasParalelas},
        // "," is no decimal mark for the interpreter; "." is, whatever the locale.
        {"0.5x^2+0.5y^2-2=0", -0.5, 0.25, -2, -2, Kind::Elipse},
    };
    for (const AnalysisCase& c : cases) {
        SCOPED_TRACE(c.equation);
        const Invariants v = significantInvariants(coefficientsOf(c.equation));
        EXPECT_NEAR(v.Delta, c.delta, 1e-12);
        EXPECT_NEAR(v.J, c.j, 1e-12);
        EXPECT_NEAR(v.K, c.k, 1e-12);
        const std::optional<double> q = roundedQuotient(v);
        ASSERT_EQ(q.has_value(), c.quotient.has_value());
        if (q) EXPECT_DOUBLE_EQ(*q, *c.quotient);
        EXPECT_EQ(kindOf(v), c.kind);
    }
}

TEST(Analysis, ParabolaExampleSevenAndTheOtherKindsByRow) {
    EXPECT_EQ(kindOf(coefficientsOf("9x^2-24xy+16y^2-34x-38y+51=0")), Kind::Parábola);
    // Every row of the table, by its invariants alone.
    EXPECT_EQ(kindOf(Invariants{1, -1, 0, 1}), Kind::Hipérbole);
    EXPECT_EQ(kindOf(Invariants{1, 0, 0, 1}), Kind::Parábola);
    EXPECT_EQ(kindOf(Invariants{-1, 1, 0, 2}), Kind::Elipse);
    EXPECT_EQ(kindOf(Invariants{1, 1, 0, -2}), Kind::Elipse);
    EXPECT_EQ(kindOf(Invariants{1, 1, 0, 2}), Kind::ElipseImaginária);
    EXPECT_EQ(kindOf(Invariants{0, -1, 5, 0}), Kind::RectasConcorrentes);
    EXPECT_EQ(kindOf(Invariants{0, 1, 5, 2}), Kind::Ponto);
    EXPECT_EQ(kindOf(Invariants{0, 0, -1, 1}), Kind::RectasParalelas);
    EXPECT_EQ(kindOf(Invariants{0, 0, 0, 1}), Kind::RectasCoincidentes);
    EXPECT_EQ(kindOf(Invariants{0, 0, 1, 1}), Kind::RectasImagináriasParalelas);
    EXPECT_STREQ(kindText(Kind::RectasImagináriasParalelas), "duas rectas imaginárias paralelas.");
    EXPECT_STREQ(kindText(Kind::Elipse), "uma elipse.");
}

// Decimal coefficients leave residue in the terms the student never wrote and
// in invariants that are 0; the kind is that of the exact coefficients.
TEST(Analysis, RoundingResidueIsNoTerm) {
    const Coefficients parabola = coefficientsOf("y=0.1x^2+0.3x+0.7");
    // The probes leave an xy term the student never wrote: compared exactly,
    // J = -B²/4 would be below 0 and the parabola a hyperbola.
    ASSERT_NE(invariants(parabola).J, 0);
    EXPECT_EQ(kindOf(parabola), Kind::Parábola);
    EXPECT_EQ(significantInvariants(parabola).J, 0);
    EXPECT_EQ(plotCase(parabola), PlotCase::OneBranch);

    const Coefficients parallel = coefficientsOf("0.3x^2+0.6xy+0.3y^2+0.7x+0.7y+0.1=0");
    ASSERT_NE(invariants(parallel).J, 0);
    const Invariants v = significantInvariants(parallel);
    EXPECT_EQ(v.Delta, 0);
    EXPECT_EQ(v.J, 0);
    EXPECT_NEAR(v.K, -0.185, 1e-12);
    EXPECT_EQ(kindOf(v), Kind::RectasParalelas);
    EXPECT_FALSE(roundedQuotient(v).has_value());
}

// Whole coefficients far apart in size are exact, not residue: a circle of
// radius about 10^6 is no pair of coincident lines.
TEST(Analysis, WholeCoefficientsOfWideSpreadKeepTheirKind) {
    struct Row {
        std::string equation;
        double delta, j;
        Kind kind;
    };
    const std::vector<Row> rows = {
        {"x^2+y^2=999999999999", -999999999999, 1, Kind::Elipse},
        {"999999999999x^2+y^2=1", -999999999999, 999999999999, Kind::Elipse},
        {"x^2+y^2+999999999999=0", 999999999999, 1, Kind::ElipseImaginária},
        {"x^2-y^2=999999999999", 999999999999, -1, Kind::Hipérbole},
        {"x^2+999999999999y=0", -999999999999.0 * 999999999999.0 / 4, 0, Kind::Parábola},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.equation);
        const Invariants v = significantInvariants(coefficientsOf(r.equation));
        EXPECT_DOUBLE_EQ(v.Delta, r.delta);
        EXPECT_DOUBLE_EQ(v.J, r.j);
        EXPECT_EQ(kindOf(v), r.kind);
    }
    EXPECT_EQ(plotCase(coefficientsOf("x^2+y^2=999999999999")), PlotCase::TwoBranches);
    EXPECT_EQ(verticalLines(coefficientsOf("x^2-1000000000000=0")), (std::vector<double>{1e6, -1e6}));
}

TEST(Analysis, QuotientRoundsHalfToEven) {
    EXPECT_DOUBLE_EQ(*roundedQuotient({5, 400, 0, 0}), 0.012);    // 0.0125
    EXPECT_DOUBLE_EQ(*roundedQuotient({15, 400, 0, 0}), 0.038);   // 0.0375
    EXPECT_DOUBLE_EQ(*roundedQuotient({-5, 400, 0, 0}), -0.012);
    EXPECT_DOUBLE_EQ(*roundedQuotient({80, -26, 0, 0}), -3.077);
    EXPECT_FALSE(roundedQuotient({3, 0, 0, 0}).has_value());
}

TEST(ReadingTheEquation, ChecksAndUnreadableText) {
    EXPECT_EQ(read("   ").problem, graph::EquationProblem::Empty);
    EXPECT_EQ(read("x^2+y^2<4").problem, graph::EquationProblem::Inequality);
    EXPECT_EQ(read("x^2+y^2").problem, graph::EquationProblem::NoRightSide);
    EXPECT_EQ(read("x^2+z^2=1").failure, "Variável não definida: z");
    EXPECT_EQ(read("(x^2+y^2=1").failure, "Número de parênteses incorrecto.");
    // An undefined point is a number like any other: no failure.
    EXPECT_EQ(read("sqr(x-5)+y^2=1").failure, "");
    // "yx" is a name, not a product.
    EXPECT_EQ(read("yx=1").failure, "Variável não definida: yx");
}

TEST(PlotChoice, Cases) {
    struct Row {
        std::string equation;
        PlotCase plot;
    };
    const std::vector<Row> rows = {
        {"x^2+y^2+2x+10y+26=0", PlotCase::Point},
        {"x^2+y^2=0", PlotCase::Point},
        {"x^2+y^2+1=0", PlotCase::TwoBranches},
        {"5x^2+5y^2+6x*y-4x+4y-1=0", PlotCase::TwoBranches},
        {"15x^2+20xy+7x-4y-2=0", PlotCase::OneBranch},
        {"x^2-4=0", PlotCase::NoY},
        {"x^2+4=0", PlotCase::NoY},
        {"2x-3=0", PlotCase::Line},
        {"5=0", PlotCase::None},
    };
    for (const Row& r : rows) EXPECT_EQ(plotCase(coefficientsOf(r.equation)), r.plot) << r.equation;
}

TEST(PlotChoice, CentresAndLines) {
    struct Centre {
        std::string equation;
        double x, y;
    };
    for (const Centre& c : std::vector<Centre>{{"x^2+y^2+2x+10y+26=0", -1, -5},
                                               {"5x^2-4xy+y^2-16x+4y+20=0", 4, 6},
                                               {"x^2+2xy+2y^2+6y+9=0", 3, -3},
                                               {"2x^2+2xy+y^2+8x+6y+10=0", -1, -2},
                                               {"x^2+y^2=0", 0, 0}}) {
        const Point p = centre(coefficientsOf(c.equation));
        EXPECT_NEAR(p.x, c.x, 1e-12) << c.equation;
        EXPECT_NEAR(p.y, c.y, 1e-12) << c.equation;
    }
    EXPECT_EQ(verticalLines(coefficientsOf("x^2-4=0")), (std::vector<double>{2, -2}));
    EXPECT_EQ(verticalLines(coefficientsOf("2x^2-8=0")), (std::vector<double>{2, -2}));
    EXPECT_EQ(verticalLines(coefficientsOf("x^2-2x+1=0")), (std::vector<double>{1, 1}));
    EXPECT_TRUE(verticalLines(coefficientsOf("x^2+4=0")).empty());
    EXPECT_EQ(verticalLines(coefficientsOf("2x-3=0")), (std::vector<double>{1.5}));
    EXPECT_TRUE(verticalLines(coefficientsOf("5=0")).empty());
    EXPECT_TRUE(verticalLines(coefficientsOf("x^2+y^2=1")).empty());
}
// Whole coefficients too large for exact invariants: what cancels in them is
// still no invariant, so the degenerate conics keep their kind.
TEST(Analysis, LargeWholeCoefficientsOfDegenerateConics) {
    struct Row {
        std::string equation;
        Kind kind;
    };
    for (const Row& r : std::vector<Row>{{"(123456x-654321y+111111)^2=0", Kind::RectasCoincidentes},
                                         {"(123456x-654321y+111111)*(3x+y)=0", Kind::RectasConcorrentes},
                                         {"(1000x+1000y)^2=1000000", Kind::RectasParalelas}})
        EXPECT_EQ(kindOf(coefficientsOf(r.equation)), r.kind) << r.equation;
}
