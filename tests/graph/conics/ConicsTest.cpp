// The geometry of the ellipse screen's drawings, checked against worked values
// and against the properties that define each element (a focus satisfies the
// focal distance, a tangent meets the ellipse once, the conic passes through
// its points).
#include "graph/conics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace graph::conics;

namespace {

// Worked values are given to four decimals.
constexpr double kFourDecimals = 5e-5;

std::string describe(const Ellipse& e) {
    return "a=" + std::to_string(e.a) + " b=" + std::to_string(e.b) + " h=" + std::to_string(e.h) +
           " k=" + std::to_string(e.k);
}

// ---- foci, vertices, directrices ------------------------------------------------

struct ElementsCase {
    Ellipse ellipse;
    std::array<Point, 2> foci;
    std::array<Point, 4> vertices;
    std::optional<Directrices> directrices;
};

TEST(EllipseElements, WorkedValues) {
    const std::vector<ElementsCase> cases = {
        // The design ellipse: a 5, b 3, centre (-1, 4).
        {{-1, 4, 5, 3}, {{{3, 4}, {-5, 4}}}, {{{-6, 4}, {4, 4}, {-1, 1}, {-1, 7}}},
         Directrices{true, 5.25, -7.25}},
        // Major axis vertical.
        {{-1, 4, 3, 5}, {{{-1, 8}, {-1, 0}}}, {{{-4, 4}, {2, 4}, {-1, -1}, {-1, 9}}},
         Directrices{false, 10.25, -2.25}},
        // A circle: both foci on the centre, no directrix.
        {{2, -3, 4, 4}, {{{2, -3}, {2, -3}}}, {{{-2, -3}, {6, -3}, {2, -7}, {2, 1}}}, std::nullopt},
        // A circle whose radii differ by rounding only (sqr(2)^2 against 2).
        {{0, 0, std::sqrt(2.0) * std::sqrt(2.0), 2}, {{{0, 0}, {0, 0}}},
         {{{-2, 0}, {2, 0}, {0, -2}, {0, 2}}}, std::nullopt},
        // A negative semi-axis names the same ellipse as its magnitude.
        {{-1, 4, -5, 3}, {{{3, 4}, {-5, 4}}}, {{{-6, 4}, {4, 4}, {-1, 1}, {-1, 7}}},
         Directrices{true, 5.25, -7.25}},
        // a = 0: the segment x = h, |y - k| ≤ b; its foci are its ends.
        {{1, 1, 0, 3}, {{{1, 4}, {1, -2}}}, {{{1, 1}, {1, 1}, {1, -2}, {1, 4}}},
         Directrices{false, 4, -2}},
    };
    for (const ElementsCase& c : cases) {
        SCOPED_TRACE(describe(c.ellipse));
        const auto f = foci(c.ellipse);
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(f[i].x, c.foci[i].x, 1e-7) << "focus " << i;
            EXPECT_NEAR(f[i].y, c.foci[i].y, 1e-7) << "focus " << i;
        }
        const auto v = vertices(c.ellipse);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(v[i].x, c.vertices[i].x, 1e-12) << "vertex " << i;
            EXPECT_NEAR(v[i].y, c.vertices[i].y, 1e-12) << "vertex " << i;
        }
        const auto d = directrices(c.ellipse);
        ASSERT_EQ(d.has_value(), c.directrices.has_value());
        if (d) {
            EXPECT_EQ(d->vertical, c.directrices->vertical);
            EXPECT_NEAR(d->first, c.directrices->first, 1e-12);
            EXPECT_NEAR(d->second, c.directrices->second, 1e-12);
        }
    }
}

// Every point of an ellipse has its distance to a focus equal to e times its
// distance to the directrix on the same side; check that on points of the
// outline for a few shapes.
TEST(EllipseElements, FocusDirectrixProperty) {
    const std::vector<Ellipse> ellipses = {{-1, 4, 5, 3}, {-1, 4, 3, 5}, {2, 2, 7, 0.5}, {0, 0, 1, 1.01}};
    for (const Ellipse& el : ellipses) {
        SCOPED_TRACE(describe(el));
        const auto f = foci(el);
        const auto d = directrices(el);
        ASSERT_TRUE(d.has_value());
        const double major = std::max(el.a, el.b);
        const double e = focalDistance(el.a, el.b) / major;
        for (double t = 0; t < 6.28; t += 0.7) {
            const Point p{el.h + el.a * std::cos(t), el.k + el.b * std::sin(t)};
            const double toFocus = std::hypot(p.x - f[0].x, p.y - f[0].y);
            const double toDirectrix = d->vertical ? std::abs(p.x - d->first) : std::abs(p.y - d->first);
            EXPECT_NEAR(toFocus, e * toDirectrix, 1e-9 * major) << "t=" << t;
        }
    }
}

// Semi-axes whose squares overflow still give finite foci and directrices:
// far away, or none for a circle, never infinity or NaN.
TEST(EllipseElements, HugeSemiAxesGiveFiniteFoci) {
    const double huge = 7.7e299;
    struct Case {
        double a, b, c;
    };
    for (const Case& k : std::vector<Case>{{huge, 1, huge}, {1, huge, huge}, {huge, huge, 0},
                                           {1.7e308, 1.7e308, 0}, {-huge, 2, huge}, {huge, huge / 2, huge * 0.8660254037844386}}) {
        SCOPED_TRACE(std::to_string(k.a) + " " + std::to_string(k.b));
        const double c = focalDistance(k.a, k.b);
        ASSERT_TRUE(std::isfinite(c));
        EXPECT_NEAR(c, k.c, 1e-12 * std::max(std::abs(k.a), std::abs(k.b)));
        const Ellipse el{1, 2, k.a, k.b};
        for (const Point& f : foci(el)) {
            EXPECT_TRUE(std::isfinite(f.x));
            EXPECT_TRUE(std::isfinite(f.y));
        }
        // A circle has no directrix; any other shape has two, finite.
        const auto d = directrices(el);
        EXPECT_EQ(d.has_value(), k.c != 0);
        if (d) {
            EXPECT_TRUE(std::isfinite(d->first));
            EXPECT_TRUE(std::isfinite(d->second));
        }
    }
}

TEST(EllipseOutline, RadiusIsTheLongerSemiAxisAspectIsVerticalOverHorizontal) {
    struct Case {
        double a, b;
        std::optional<CircleWithAspect> expected;
    };
    const std::vector<Case> cases = {
        {5, 3, CircleWithAspect{5, 0.6}},
        {3, 5, CircleWithAspect{5, 5.0 / 3}},
        {4, 4, CircleWithAspect{4, 1}},
        {-5, 3, CircleWithAspect{5, 0.6}},
        {0, 3, std::nullopt},      // "2x" in the a box: no aspect can be formed
        {5, 0, std::nullopt},      // "3-3" in the b box: no area
        {0, 0, std::nullopt},
        {5, 1e-12, std::nullopt},  // flattened beyond anything visible
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("a=" + std::to_string(c.a) + " b=" + std::to_string(c.b));
        const auto o = outline(c.a, c.b);
        ASSERT_EQ(o.has_value(), c.expected.has_value());
        if (o) {
            EXPECT_DOUBLE_EQ(o->radius, c.expected->radius);
            EXPECT_DOUBLE_EQ(o->aspect, c.expected->aspect);
        }
    }
}

// ---- conic through four points --------------------------------------------------

struct FourPointsCase {
    const char* name;
    std::array<Point, 4> points;
    SecondDegreeCoefficients expected;
};

const std::vector<FourPointsCase>& fourPointCases() {
    static const std::vector<FourPointsCase> cases = {
        {"design ellipse", {{{-2, 4}, {2, 7}, {-1, -4}, {4, -4}}}, {-1320, 0, -570, 3960, 990, 18360}},
        {"hyperbola x²-y²=9", {{{3, 0}, {-3, 0}, {5, 4}, {5, -4}}}, {768, 0, -768, 0, 0, -6912}},
        {"parabola x=y²", {{{0, 0}, {1, 1}, {1, -1}, {4, 2}}}, {0, 0, -24, 24, 0, 0}},
        {"lines y=1 and y=3", {{{0, 1}, {2, 1}, {5, 1}, {1, 3}}}, {0, 0, -60, 0, 240, -180}},
        {"circle x²+y²=25", {{{3, 4}, {-3, 4}, {5, 0}, {0, -5}}}, {-1080, 0, -1080, 0, 0, 27000}},
        {"lines y=±x", {{{1, 1}, {-1, 1}, {2, -2}, {3, 3}}}, {-60, 0, 60, 0, 0, 0}},
        {"parabola y=x² (no y² term)", {{{0, 0}, {1, 1}, {-1, 1}, {2, 4}}}, {-24, 0, 0, 0, 24, 0}},
        {"lines x=1 and x=3", {{{1, 0}, {1, 2}, {3, 0}, {3, 5}}}, {60, 0, 0, -240, 0, 180}},
        {"collinear points", {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}}, {0, 0, 0, 0, 0, 0}},
        {"two equal points", {{{1, 2}, {1, 2}, {3, -1}, {4, 5}}}, {0, 0, 0, 0, 0, 0}},
        {"decimal coordinates", {{{0.5, 1}, {2, 7}, {-1, -4}, {4, -4}}}, {-1650, 0, 138.75, 4950, -1316.25, -885}},
    };
    return cases;
}

TEST(ConicThroughFourPoints, WorkedCoefficients) {
    for (const FourPointsCase& c : fourPointCases()) {
        SCOPED_TRACE(c.name);
        const SecondDegreeCoefficients k = conicThroughFourPoints(c.points);
        EXPECT_DOUBLE_EQ(k.A, c.expected.A);
        EXPECT_EQ(k.B, 0);
        EXPECT_DOUBLE_EQ(k.C, c.expected.C);
        EXPECT_DOUBLE_EQ(k.D, c.expected.D);
        EXPECT_DOUBLE_EQ(k.E, c.expected.E);
        EXPECT_DOUBLE_EQ(k.F, c.expected.F);
    }
}

double valueAt(const SecondDegreeCoefficients& k, Point p) {
    return k.A * p.x * p.x + k.B * p.x * p.y + k.C * p.y * p.y + k.D * p.x + k.E * p.y + k.F;
}

double largest(const SecondDegreeCoefficients& k) {
    return std::max({std::abs(k.A), std::abs(k.C), std::abs(k.D), std::abs(k.E), std::abs(k.F)});
}

TEST(ConicThroughFourPoints, PassesThroughEveryPointAndFlipsSignWhenTwoAreExchanged) {
    std::vector<std::array<Point, 4>> sets;
    for (const FourPointsCase& c : fourPointCases())
        sets.push_back(c.points);
    sets.push_back({{{std::sqrt(2.0), 3.7}, {-2.25, 1.1}, {0.3, -5.5}, {6.02, 0.75}}});
    sets.push_back({{{-11.5, 11.9}, {12, -0.01}, {0.001, 0.002}, {-7, -7.5}}});
    for (const auto& points : sets) {
        const SecondDegreeCoefficients k = conicThroughFourPoints(points);
        const double scale = std::max(1.0, largest(k)) * 1e-12 * 200;
        for (const Point& p : points)
            EXPECT_NEAR(valueAt(k, p), 0, scale) << "(" << p.x << ", " << p.y << ")";

        std::array<Point, 4> swapped = points;
        std::swap(swapped[1], swapped[3]);
        const SecondDegreeCoefficients s = conicThroughFourPoints(swapped);
        EXPECT_NEAR(s.A, -k.A, scale);
        EXPECT_NEAR(s.C, -k.C, scale);
        EXPECT_NEAR(s.D, -k.D, scale);
        EXPECT_NEAR(s.E, -k.E, scale);
        EXPECT_NEAR(s.F, -k.F, scale);
    }
}

// ---- tangents to x²/a² + y²/b² = 1 -----------------------------------------------

// A non-vertical line y = n + m·x touches the ellipse when n² = a²m² + b²;
// the vertical line x = c when |c| = |a|.
void expectTouches(double a, double b, const Line& line) {
    if (line.vertical) {
        EXPECT_NEAR(std::abs(line.at), std::abs(a), 1e-9 * std::abs(a));
        return;
    }
    const double n2 = line.intercept * line.intercept;
    const double expected = a * a * line.slope * line.slope + b * b;
    EXPECT_NEAR(n2, expected, 1e-9 * std::max(1.0, expected))
        << "y = " << line.intercept << " + " << line.slope << "x";
}

void expectThrough(const Line& line, Point p) {
    if (line.vertical)
        EXPECT_NEAR(line.at, p.x, 1e-12);
    else
        EXPECT_NEAR(line.y(p.x), p.y, 1e-9 * std::max(1.0, std::abs(p.y)));
}

TEST(TangentAtAbscissa, DesignValues) {
    const auto y = ordinatesAtAbscissa(5, 3, 2);
    EXPECT_NEAR(y[0], -2.7495, kFourDecimals);
    EXPECT_NEAR(y[1], 2.7495, kFourDecimals);

    const auto lower = tangentAtPoint(5, 3, {2, y[0]});
    const auto upper = tangentAtPoint(5, 3, {2, y[1]});
    ASSERT_TRUE(lower && upper);
    EXPECT_NEAR(lower->intercept, -3.2733, kFourDecimals);
    EXPECT_NEAR(lower->slope, 0.2619, kFourDecimals);
    EXPECT_NEAR(upper->intercept, 3.2733, kFourDecimals);
    EXPECT_NEAR(upper->slope, -0.2619, kFourDecimals);
}

TEST(TangentAtAbscissa, EveryTangentTouchesAtItsPoint) {
    struct Case {
        double a, b, x0;
    };
    const std::vector<Case> cases = {{5, 3, 2}, {5, 3, -4.9}, {3, 5, 1}, {7, 0.5, 6.99}, {1, 1, 0},
                                     {31, -24, 10}, {5, 3, 5}, {5, 3, -5}};
    for (const Case& c : cases) {
        SCOPED_TRACE("a=" + std::to_string(c.a) + " b=" + std::to_string(c.b) + " x0=" + std::to_string(c.x0));
        for (double y0 : ordinatesAtAbscissa(c.a, c.b, c.x0)) {
            EXPECT_NEAR(c.x0 * c.x0 / (c.a * c.a) + y0 * y0 / (c.b * c.b), 1, 1e-12);
            const auto t = tangentAtPoint(c.a, c.b, {c.x0, y0});
            ASSERT_TRUE(t.has_value());
            expectTouches(c.a, c.b, *t);
            expectThrough(*t, {c.x0, y0});
        }
    }
}

TEST(TangentAtAbscissa, VertexGivesVerticalLineFlatEllipseGivesNone) {
    const auto atVertex = tangentAtPoint(5, 3, {-5, 0});
    ASSERT_TRUE(atVertex.has_value());
    EXPECT_TRUE(atVertex->vertical);
    EXPECT_EQ(atVertex->at, -5);
    // The radicand left slightly below 0 by rounding at a vertex counts as 0.
    const double x0 = std::sqrt(2.0) * std::sqrt(2.0) * 2.5;   // 5 up to rounding
    for (double y : ordinatesAtAbscissa(5, 3, x0))
        EXPECT_TRUE(std::isfinite(y));
    // b = 0 or a = 0: no tangent.
    EXPECT_FALSE(tangentAtPoint(5, 0, {2, 0}).has_value());
    EXPECT_FALSE(tangentAtPoint(0, 3, {0, 3}).has_value());
    EXPECT_FALSE(tangentAtPoint(0, 0, {0, 0}).has_value());
    for (double y : ordinatesAtAbscissa(0, 3, 0))
        EXPECT_EQ(y, 0);
}

// ---- tangents from an exterior point -------------------------------------------

TEST(TangentsFromPoint, DesignPoint) {
    EXPECT_DOUBLE_EQ(exteriorPower(5, 3, {4, 6}), 819);
    const auto t = tangentsFromPoint(5, 3, {4, 6});
    ASSERT_TRUE(t.has_value());
    EXPECT_FALSE((*t)[0].vertical);
    EXPECT_FALSE((*t)[1].vertical);
    EXPECT_NEAR((*t)[0].slope, 0.5131, kFourDecimals);
    EXPECT_NEAR((*t)[0].intercept, 3.9475, kFourDecimals);
    EXPECT_NEAR((*t)[1].slope, -5.8465, kFourDecimals);
    EXPECT_NEAR((*t)[1].intercept, 29.3859, kFourDecimals);
}

// Slopes in the order m1 = (-x0·y0 + √s)/(a² - x0²), m2 = (-x0·y0 - √s)/(a² - x0²),
// whatever the signs.
TEST(TangentsFromPoint, SlopesComeInTheirOrderAndTouch) {
    struct Case {
        double a, b;
        Point p;
    };
    const std::vector<Case> cases = {{5, 3, {4, 6}},   {5, 3, {-4, 6}}, {5, 3, {-4, -6}}, {5, 3, {0, 4}},
                                     {5, 3, {8, 0}},   {5, 3, {-9, 1}}, {3, 5, {2, -7}},  {2, 2, {0, -3}},
                                     {5, 3, {10, 10}}, {1, 6, {0.5, 8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("a=" + std::to_string(c.a) + " b=" + std::to_string(c.b) + " (" + std::to_string(c.p.x) +
                     ", " + std::to_string(c.p.y) + ")");
        const auto t = tangentsFromPoint(c.a, c.b, c.p);
        ASSERT_TRUE(t.has_value());
        const double s = exteriorPower(c.a, c.b, c.p);
        const double lead = c.a * c.a - c.p.x * c.p.x;
        const double m1 = (-c.p.x * c.p.y + std::sqrt(s)) / lead;
        const double m2 = (-c.p.x * c.p.y - std::sqrt(s)) / lead;
        EXPECT_NEAR((*t)[0].slope, m1, 1e-9 * std::max(1.0, std::abs(m1)));
        EXPECT_NEAR((*t)[1].slope, m2, 1e-9 * std::max(1.0, std::abs(m2)));
        for (const Line& line : *t) {
            expectTouches(c.a, c.b, line);
            expectThrough(line, c.p);
        }
    }
}

// A point whose squares leave the doubles: from (10^200, 1) the tangents to
// x²/25 + y²/9 = 1 run almost level, y = 3 and y = -3 within the window;
// from (1, 10^200) almost upright at x = ±5.
TEST(TangentsFromPoint, FarPointsKeepTheirTrueTangents) {
    const auto across = tangentsFromPoint(5, 3, {1e200, 1});
    ASSERT_TRUE(across.has_value());
    std::vector<double> crossings;
    for (const Line& line : *across) {
        ASSERT_FALSE(line.vertical);
        EXPECT_DOUBLE_EQ(line.y(1e200), 1);
        crossings.push_back(line.y(0));
    }
    std::sort(crossings.begin(), crossings.end());
    EXPECT_DOUBLE_EQ(crossings[0], -3);
    EXPECT_DOUBLE_EQ(crossings[1], 3);
    const auto above = tangentsFromPoint(5, 3, {1, 1e200});
    ASSERT_TRUE(above.has_value());
    for (const Line& line : *above) {
        const double at = line.vertical ? line.at : -line.intercept / line.slope;
        EXPECT_NEAR(std::abs(at), 5, 1e-12);
    }
}

TEST(TangentsFromPoint, AboveOrBelowAVertexOneTangentIsVertical) {
    struct Case {
        double a, b;
        Point p;
        int verticalIndex;     // which of the two is x = x0
        double otherSlope;     // (y0² - b²)/(2·x0·y0)
    };
    const std::vector<Case> cases = {
        {5, 3, {5, 6}, 1, 0.45},
        {5, 3, {-5, 6}, 0, -0.45},
        {5, 3, {5, -6}, 0, -0.45},
        {5, 3, {-5, -6}, 1, 0.45},
        {5, 3, {5, 1}, 1, -0.8},                     // the point lies above the vertex, below b
        {5, 3, {5 * (1 + 1e-12), 6}, 1, 0.45},       // at the vertex up to rounding
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("(" + std::to_string(c.p.x) + ", " + std::to_string(c.p.y) + ")");
        const auto t = tangentsFromPoint(c.a, c.b, c.p);
        ASSERT_TRUE(t.has_value());
        const Line& vertical = (*t)[c.verticalIndex];
        const Line& other = (*t)[1 - c.verticalIndex];
        EXPECT_TRUE(vertical.vertical);
        EXPECT_DOUBLE_EQ(vertical.at, c.p.x);
        ASSERT_FALSE(other.vertical);
        EXPECT_NEAR(other.slope, c.otherSlope, 1e-9);
        EXPECT_TRUE(std::isfinite(other.intercept));
        expectTouches(c.a, c.b, other);
        expectThrough(other, c.p);
    }
}

TEST(TangentsFromPoint, PointsOnOrInsideHaveNone) {
    struct Case {
        double a, b;
        Point p;
    };
    const double t = 0.9;
    const std::vector<Case> cases = {
        {5, 3, {0, 3}},                                  // on the ellipse: s = 0
        {5, 3, {5, 0}},                                  // a vertex
        {5, 3, {0, 0}},
        {5, 3, {4.9, 0.1}},
        {5, 3, {5 * std::cos(t), 3 * std::sin(t)}},      // on it up to rounding
        {0, 0, {4, 6}},                                  // after the four points: a = b = 0
        {0, 3, {0, 1}},                                  // on the segment a = 0 flattens to
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("(" + std::to_string(c.p.x) + ", " + std::to_string(c.p.y) + ")");
        EXPECT_FALSE(isExterior(c.a, c.b, c.p));
        EXPECT_FALSE(tangentsFromPoint(c.a, c.b, c.p).has_value());
    }
}

TEST(TangentsFromPoint, FlattenedEllipseGivesTheLinesThroughTheSegmentsEnds) {
    // a = 0: the segment from (0, -3) to (0, 3).
    const auto t = tangentsFromPoint(0, 3, {4, 6});
    ASSERT_TRUE(t.has_value());
    for (const Line& line : *t) {
        ASSERT_FALSE(line.vertical);
        EXPECT_NEAR(std::abs(line.y(0)), 3, 1e-12);
        expectThrough(line, {4, 6});
    }
}

// ---- tangents parallel to a line -----------------------------------------------

TEST(TangentsWithSlope, WorkedValuesAndTouching) {
    struct Case {
        double a, b, m, offset;
    };
    const std::vector<Case> cases = {
        {5, 3, 2, std::sqrt(109.0)},   // the line "2x-6": y = 2x ± 10.4403
        {5, 3, 1, std::sqrt(34.0)},    // "x^2" read as the line y = x
        {5, 3, 0, 3},
        {3, 5, -4, std::sqrt(9.0 * 16 + 25)},
        {0, 0, 2, 0},
    };
    EXPECT_NEAR(std::sqrt(109.0), 10.4403, kFourDecimals);
    for (const Case& c : cases) {
        SCOPED_TRACE("m=" + std::to_string(c.m));
        const auto t = tangentsWithSlope(c.a, c.b, c.m);
        EXPECT_DOUBLE_EQ(t[0].slope, c.m);
        EXPECT_DOUBLE_EQ(t[1].slope, c.m);
        EXPECT_NEAR(t[0].intercept, c.offset, 1e-12);
        EXPECT_NEAR(t[1].intercept, -c.offset, 1e-12);
        for (const Line& line : t)
            expectTouches(c.a, c.b, line);
    }
}

}  // namespace
