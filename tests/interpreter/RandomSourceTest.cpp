// The pseudo-random source: single-precision values in [0, 1), the constant
// "rnd" that draws without reseeding, and the functions that reseed from the
// time of day before each draw.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "interpreter/RandomSource.h"
#include "interpreter/clsEquation.h"

namespace {

namespace rnd = interpreter::random;

// The time the source reads while FrozenClock is installed; tests move it to change what a reseed
// sees.
std::uint64_t frozenTime = 0;
std::uint64_t FrozenClock() { return frozenTime; }

// Each test starts from a known state and a clock it controls.
class RandomSource : public testing::Test {
protected:
    // The clock is installed before Reset, so each test starts from the fixed seed with a clock it
    // controls.
    void SetUp() override {
        rnd::SetClock(&FrozenClock);
        frozenTime = 1234567;
        rnd::Reset();
    }
    // Passing nullptr gives the source back its own clock, which the real-clock test below relies
    // on.
    void TearDown() override { rnd::SetClock(nullptr); }

    static double Evaluate(const std::string& text) {
        clsEquation eq;
        eq.Equation(text);
        return eq.Solution();
    }
};

// True when v survives a round trip through float, that is, when it carries no more than single
// precision.
bool IsSingle(double v) { return static_cast<double>(static_cast<float>(v)) == v; }

TEST_F(RandomSource, ConstantGivesSinglePrecisionValuesInUnitInterval) {
    std::set<double> seen;
    for (int i = 0; i < 2000; ++i) {
        const double v = Evaluate("rnd");
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 1);
        ASSERT_TRUE(IsSingle(v)) << v;
        seen.insert(v);
    }
    EXPECT_GT(seen.size(), 1990u);
}

TEST_F(RandomSource, StartsFromTheSameSeed) {
    const double a = Evaluate("rnd"), b = Evaluate("rnd");
    rnd::Reset();
    EXPECT_EQ(Evaluate("rnd"), a);
    EXPECT_EQ(Evaluate("rnd"), b);
}

// The two constants draw left to right, so "rnd-rnd" is the first draw minus the second.
TEST_F(RandomSource, TwoConstantsInOneTextAreSuccessiveValues) {
    const double u1 = rnd::Draw(), u2 = rnd::Draw();
    rnd::Reset();
    EXPECT_EQ(Evaluate("rnd-rnd"), u1 - u2);
}

TEST_F(RandomSource, ConstantNeverReadsTheClock) {
    const double a = Evaluate("rnd");
    rnd::Reset();
    frozenTime = 987654321;
    EXPECT_EQ(Evaluate("rnd"), a);
}

TEST_F(RandomSource, FunctionsReseedFromTheClockBeforeDrawing) {
    rnd::ReseedFromClock();
    const double u = rnd::Draw();
    rnd::Reset();
    const double v = Evaluate("rnd(1)");
    EXPECT_EQ(v, static_cast<float>(20.0 * u - 10.0));
    rnd::Reset();
    frozenTime = 7654321;
    EXPECT_NE(Evaluate("rnd(1)"), v);
}

// The clock stays frozen through all 100 evaluations, yet each one must give a value of its own.
TEST_F(RandomSource, RepeatedReseedsFromOneClockReadingStillDiffer) {
    std::set<double> seen;
    for (int i = 0; i < 100; ++i) seen.insert(Evaluate("rnd(1)"));
    EXPECT_EQ(seen.size(), 100u);
}

TEST_F(RandomSource, FunctionRangesWithTheRealClock) {
    rnd::SetClock(nullptr);
    std::set<double> dice;
    for (int i = 0; i < 3000; ++i) {
        const double r = Evaluate("rnd(1)");
        ASSERT_GE(r, -10);
        ASSERT_LT(r, 10);
        ASSERT_TRUE(IsSingle(r));
        const double between = Evaluate("random(2,3)");
        ASSERT_GE(between, 2);
        ASSERT_LT(between, 3);
        const double die = Evaluate("rand(6)");
        ASSERT_EQ(die, static_cast<int>(die));
        ASSERT_GE(die, 0);
        ASSERT_LE(die, 5);
        dice.insert(die);
    }
    EXPECT_EQ(dice.size(), 6u);
}

// Draw stays below 1, so u·10 indexes buckets 0 to 9, and each bucket must hold 10000 ± 1000.
TEST_F(RandomSource, ValuesAreSpreadEvenly) {
    int buckets[10] = {};
    const int n = 100000;
    for (int i = 0; i < n; ++i) ++buckets[static_cast<int>(rnd::Draw() * 10)];
    for (int b : buckets) EXPECT_NEAR(b, n / 10, n / 100);
}

}  // namespace
