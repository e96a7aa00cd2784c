// What the three constructions share, apart from any screen: counting loops
// of single precision, the corner of a dot picture, and the real-time pace.
#include <gtest/gtest.h>

#include <chrono>

#include "graph/construction/countingLoops.h"
#include "graph/construction/framePace.h"

namespace c = construcao;

// A loop runs while its counter has not passed its end: an end met exactly
// is included, one missed by rounding is not, and a loop whose start is
// already past its end runs no pass at all.
TEST(Loops, EndIncludedWhenReached) {
    EXPECT_EQ(c::passagens({0.0f, 1.0f, 0.25f}), 5);
    EXPECT_EQ(c::valorFinal({0.0f, 1.0f, 0.25f}), 1.25f);
    EXPECT_EQ(c::passagens({1.0f, 0.0f, -0.25f}), 5);
    // 0.1 is not a binary fraction: ten steps of it overshoot 1 in single
    // precision, so the pass at 1 is lost.
    EXPECT_EQ(c::passagens({0.0f, 1.0f, 0.1f}), 10);
    EXPECT_GT(c::valorFinal({0.0f, 1.0f, 0.1f}), 1.0f);
    EXPECT_EQ(c::passagens({2.0f, 1.0f, 0.5f}), 0);
    EXPECT_EQ(c::valorFinal({2.0f, 1.0f, 0.5f}), 2.0f);
    EXPECT_EQ(c::passagens({-1.0f, 1.0f, -0.5f}), 0);
}

// The counter is a float advanced by a float: every value the body sees is
// the sum so far in single precision, not start + n·step.
TEST(Loops, CounterAddsInSinglePrecision) {
    float expected = 9.5f;
    int n = 0;
    c::percorrer({9.5f, 9.0f, -0.001f}, [&](float y) {
        EXPECT_EQ(y, expected) << n;
        expected += -0.001f;
        ++n;
    });
    EXPECT_EQ(n, c::passagens({9.5f, 9.0f, -0.001f}));
}

TEST(Corners, DotPictureCentredOnItsPoint) {
    EXPECT_EQ(c::cantoDoDisco({2.0f, 0.0f}, 0.25), (c::Ponto{1.75f, 0.25f}));
    EXPECT_EQ(c::cantoDoDisco({-5.0f, 0.0f}, 0.26), (c::Ponto{-5.26f, 0.26f}));
}

// ---------------------------------------------------------------------------
// The pace

namespace {
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

double elapsedMs(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}
}  // namespace

TEST(Pace, FramesLastAtLeastTheirTime) {
    int shown = 0;
    const auto start = Clock::now();
    c::Ritmo ritmo(milliseconds(1), milliseconds(1000), [&] { ++shown; });
    for (int i = 0; i < 30; ++i) ritmo.pausa();
    EXPECT_GE(elapsedMs(start), 30.0);
    EXPECT_EQ(ritmo.quadros(), 30);
    EXPECT_EQ(shown, 0);
}

TEST(Pace, NoFrameTimeNoWait) {
    int shown = 0;
    const auto start = Clock::now();
    c::Ritmo ritmo(nanoseconds::zero(), nanoseconds::zero(), [&] { ++shown; });
    for (int i = 0; i < 100000; ++i) ritmo.pausa();
    EXPECT_LT(elapsedMs(start), 1000.0);
    // Shown at every pause when there is no interval between showings.
    EXPECT_EQ(shown, 100000);
}

TEST(Pace, ShownAtMostOnceAnInterval) {
    int shown = 0;
    const auto start = Clock::now();
    c::Ritmo ritmo(milliseconds(1), milliseconds(5), [&] { ++shown; });
    for (int i = 0; i < 40; ++i) ritmo.pausa();
    const double elapsed = elapsedMs(start);
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, elapsed / 5.0 + 1);
}
