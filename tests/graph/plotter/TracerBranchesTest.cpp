#include "graph/TracerBranches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using graph::Coefficients;
using graph::CurveCase;

struct CaseOf {
    Coefficients c;
    CurveCase expected;
};

TEST(CurveCase, FirstCaseThatHolds) {
    const CaseOf cases[] = {
        {{31, -24, 21, 0, 0, -39}, CurveCase::TwoBranches},
        {{1, 0, 1, 0, 0, 1}, CurveCase::TwoBranches},
        {{0, 0, -24, 24, 0, 0}, CurveCase::TwoBranches},     // x = y², C only
        {{0, 1, 0, 0, 0, -1}, CurveCase::OneBranch},         // x·y = 1
        {{0, 0, 0, 0, 1, -2}, CurveCase::OneBranch},         // y = 2
        {{-3, 0, 0, 2, 1, 0}, CurveCase::OneBranch},         // y = 3x² - 2x
        {{1, 0, 0, 0, 0, -4}, CurveCase::VerticalLines},
        {{1, 0, 0, -2, 0, 1}, CurveCase::VerticalLines},
        {{0, 0, 0, 1, 0, -3}, CurveCase::VerticalLine},
        {{0, 0, 0, 0, 0, 7}, CurveCase::Nothing},
        {{0, 0, 0, 0, 0, 0}, CurveCase::Nothing},
    };
    for (const CaseOf& c : cases)
        EXPECT_EQ(graph::curveCase(c.c), c.expected)
            << c.c.A << ' ' << c.c.B << ' ' << c.c.C << ' ' << c.c.D << ' ' << c.c.E << ' ' << c.c.F;
}

TEST(CurveCase, ResidueAgainstTheLargestCoefficientCountsAsZero) {
    // '0.1x^2+0.1y+0.3x=0.7' probed without care leaves C of about 3E-17.
    const Coefficients probed{0.1, 2E-18, 3E-17, 0.3, 0.1, -0.7};
    const Coefficients cleaned = graph::withoutResidue(probed);
    EXPECT_EQ(cleaned.C, 0);
    EXPECT_EQ(cleaned.B, 0);
    EXPECT_EQ(cleaned.A, 0.1);
    EXPECT_EQ(cleaned.F, -0.7);
    EXPECT_EQ(graph::curveCase(cleaned), CurveCase::OneBranch);

    // The tolerance is relative: a curve whose coefficients are all small
    // keeps them.
    const Coefficients small{1E-12, 0, 0, 0, 0, -4E-12};
    EXPECT_EQ(graph::withoutResidue(small).A, 1E-12);
    EXPECT_EQ(graph::curveCase(graph::withoutResidue(small)), CurveCase::VerticalLines);

    // A coefficient just above the tolerance is kept.
    const Coefficients kept{1, 0, 2E-9, 0, 0, -1};
    EXPECT_EQ(graph::withoutResidue(kept).C, 2E-9);

    // A whole coefficient is what was typed, never residue, however small
    // beside the others ('x^2+y^2=1000000000000000', '2x^2+y^2=...'); a
    // fraction that small still is.
    const Coefficients wide{2, 0, 1, 0, 0, -1E15};
    const Coefficients wideCleaned = graph::withoutResidue(wide);
    EXPECT_EQ(wideCleaned.A, 2);
    EXPECT_EQ(wideCleaned.C, 1);
    EXPECT_EQ(graph::curveCase(wideCleaned), CurveCase::TwoBranches);
    const Coefficients fraction{0.5, 0, 1E-3, 0, 0, -1E15};
    EXPECT_EQ(graph::withoutResidue(fraction).A, 0);
    EXPECT_EQ(graph::withoutResidue(fraction).C, 0);
}

TEST(CurveCase, NonFiniteCoefficientsAreRecognised) {
    EXPECT_TRUE(graph::allFinite({1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(graph::allFinite({1, 2, std::numeric_limits<double>::infinity(), 4, 5, 6}));
    EXPECT_FALSE(graph::allFinite({1, 2, 3, 4, 5, std::numeric_limits<double>::quiet_NaN()}));
}

TEST(BranchTexts, AsTheInterpreterReadsThem) {
    const Coefficients ellipse{31, -24, 21, 0, 0, -39};
    EXPECT_EQ(graph::twoBranchText(ellipse, graph::Branch::Plus),
              "(-(-24*x+(0))+sqr((-24*x+(0))^2-4*(21)*(31*x^2+(0)*x+(-39))))/(2*(21))");
    EXPECT_EQ(graph::twoBranchText(ellipse, graph::Branch::Minus),
              "(-(-24*x+(0))-sqr((-24*x+(0))^2-4*(21)*(31*x^2+(0)*x+(-39))))/(2*(21))");

    const Coefficients fourPoints{-1320, 0, -570, 3960, 990, 18360};
    EXPECT_EQ(graph::twoBranchText(fourPoints, graph::Branch::Plus),
              "(-(0*x+(990))+sqr((0*x+(990))^2-4*(-570)*(-1320*x^2+(3960)*x+(18360))))/(2*(-570))");

    const Coefficients decimals{1, 0, 138.75, 0, -1316.25, 0};
    EXPECT_EQ(graph::twoBranchText(decimals, graph::Branch::Plus),
              "(-(0*x+(-1316.25))+sqr((0*x+(-1316.25))^2-4*(138.75)*(1*x^2+(0)*x+(0))))/(2*(138.75))");

    EXPECT_EQ(graph::oneBranchText({0, 1, 0, 0, 0, -1}), "(-(0)*x^2-(0)*x-(-1))/(1*x+(0))");
    EXPECT_EQ(graph::oneBranchText({0, 0, 0, 0, 1, -2}), "(-(0)*x^2-(0)*x-(-2))/(0*x+(1))");
}

struct Lines {
    Coefficients c;
    std::vector<double> abscissas;
};

TEST(VerticalLines, RootsInTheirOrder) {
    const Lines cases[] = {
        {{1, 0, 0, 0, 0, -4}, {-2, 2}},
        {{-1, 0, 0, 0, 0, 4}, {2, -2}},      // (-D - √d)/(2A) first, whatever the sign of A
        {{1, 0, 0, 0, 0, 4}, {}},            // d < 0
        {{1, 0, 0, -2, 0, 1}, {1, 1}},       // d = 0: the same line twice
        {{0, 0, 0, 1, 0, -3}, {3}},
        {{0, 0, 0, 2, 0, -25}, {12.5}},      // beyond the axis end, in the margin
        {{1, 0, 1, 0, 0, -1}, {}},           // not a case of vertical lines
        {{0, 0, 0, 0, 0, 0}, {}},
    };
    for (const Lines& c : cases) EXPECT_EQ(graph::verticalLineAbscissas(c.c), c.abscissas);
}

// ---- sweeps through the interpreter -----------------------------------------

struct Dot {
    double x, y;
};

std::vector<Dot> sweep(const std::string& text) {
    clsEquation interpreter;
    std::vector<Dot> dots;
    graph::sweepBranch(interpreter, text, [&](double x, double y) { dots.push_back({x, y}); });
    return dots;
}

TEST(Sweep, RunsItsTwentyFourThousandAndOneAbscissasAsARunningSum) {
    const std::vector<Dot> dots = sweep("x-x");
    ASSERT_EQ(dots.size(), 24001u);
    EXPECT_EQ(dots.front().x, -12);
    EXPECT_EQ(dots.back().x, 11.999999999997579);
    double nearestToZero = 1;
    for (const Dot& d : dots) {
        EXPECT_NE(d.x, 0);
        if (std::abs(d.x) < std::abs(nearestToZero)) nearestToZero = d.x;
    }
    EXPECT_NEAR(nearestToZero, -1.21E-12, 0.01E-12);
}

TEST(Sweep, KeepsOnlyValuesStrictlyInsideTheWindow) {
    EXPECT_EQ(sweep("12").size(), 0u);
    EXPECT_EQ(sweep("-12").size(), 0u);
    EXPECT_EQ(sweep("11.999").size(), 24001u);
    EXPECT_EQ(sweep("sqr(x)").size(), 12000u);          // undefined for x < 0, and x misses 0
    EXPECT_EQ(sweep("sqr(-1-x^2)").size(), 0u);         // undefined everywhere
    EXPECT_EQ(sweep("(x+1)/(0*x)").size(), 0u);         // division by zero never gives a dot
}

TEST(Sweep, AnErrorAtOneAbscissaOnlyCostsItsDot) {
    // exp(1000·x) overflows (an error) for x > 0.71 and is 0 below 0.
    const std::vector<Dot> dots = sweep("exp(1000*x)");
    ASSERT_FALSE(dots.empty());
    EXPECT_LT(dots.back().x, 0.01);
    EXPECT_NEAR(dots.front().x, -12, 1E-9);
    EXPECT_EQ(sweep("y").size(), 0u);   // an undefined variable at every x
}

TEST(Sweep, BranchesFollowTheCurve) {
    const Coefficients ellipse{31, -24, 21, 0, 0, -39};
    const auto onEllipse = [&](const Dot& d) {
        return std::abs(31 * d.x * d.x - 24 * d.x * d.y + 21 * d.y * d.y - 39) < 1E-9;
    };
    const std::vector<Dot> upper = sweep(graph::twoBranchText(ellipse, graph::Branch::Plus));
    const std::vector<Dot> lower = sweep(graph::twoBranchText(ellipse, graph::Branch::Minus));
    ASSERT_FALSE(upper.empty());
    ASSERT_EQ(upper.size(), lower.size());
    for (std::size_t i = 0; i < upper.size(); ++i) {
        EXPECT_TRUE(onEllipse(upper[i])) << upper[i].x << ", " << upper[i].y;
        EXPECT_TRUE(onEllipse(lower[i])) << lower[i].x << ", " << lower[i].y;
        EXPECT_GE(upper[i].y, lower[i].y);   // C > 0: the + branch is the upper half
    }

    const std::vector<Dot> hyperbola = sweep(graph::oneBranchText({0, 1, 0, 0, 0, -1}));
    for (const Dot& d : hyperbola) EXPECT_NEAR(d.x * d.y, 1, 1E-9);
    // |1/x| < 12 for 1/12 < |x| <= 12, less the guarded division near 0.
    EXPECT_NEAR(static_cast<double>(hyperbola.size()), 2 * (12000 - 83), 2);

    EXPECT_EQ(sweep(graph::twoBranchText({1, 0, 1, 0, 0, 0}, graph::Branch::Plus)).size(), 0u);
    EXPECT_EQ(sweep(graph::twoBranchText({1, 0, 1, 0, 0, 1}, graph::Branch::Minus)).size(), 0u);
}

}  // namespace
