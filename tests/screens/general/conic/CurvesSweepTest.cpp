// The sweep of t behind the polar and parametric curves: how many points a
// range gives, and the ranges that must end at once or at the cap.
#include "screens/general/curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace geral;

namespace {

std::int64_t pointsOf(double first, double last, double step) {
    std::int64_t called = 0;
    const std::int64_t n = varrerT(first, last, step, [&](double) { ++called; });
    EXPECT_EQ(n, called);
    return n;
}

}  // namespace

TEST(Sweep, DesignRanges) {
    const double pi = piDosIntervalos();
    EXPECT_EQ(pi, 3.141592653589793);
    EXPECT_EQ(pointsOf(0, 2 * pi, PassoPolar), 62832);
    EXPECT_EQ(pointsOf(-2 * pi, 2 * pi, PassoParamétrico), 12567);
}

TEST(Sweep, RangesThatEndAtOnce) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(pointsOf(2 * piDosIntervalos(), 0, PassoPolar), 0);
    EXPECT_EQ(pointsOf(0, inf, PassoPolar), 0);
    EXPECT_EQ(pointsOf(std::nan(""), 1, PassoPolar), 0);
    // Adding the step no longer moves t: one point, then the end.
    EXPECT_EQ(pointsOf(1e13, 1e13 + 1, PassoPolar), 1);
}

TEST(Sweep, AnUndefinedEndDrawsTenMillionPoints) {
    EXPECT_EQ(pointsOf(0, 1000, PassoPolar), MáximoDePontos);
}

TEST(Sweep, TheRunningSumIsTheT) {
    std::vector<double> ts;
    varrerT(0, 0.0003, PassoPolar, [&](double t) { ts.push_back(t); });
    ASSERT_EQ(ts.size(), 3u);   // 0.0001 added three times overshoots 0.0003
    EXPECT_EQ(ts[1], 0.0001);
    EXPECT_EQ(ts[2], 0.0001 + 0.0001);
}
