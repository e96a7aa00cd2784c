// The geometry of the hyperbola screen, checked against worked values and
// against the properties that define each element: a focus at distance c, a
// tangent that meets the hyperbola in one double point and passes where it
// should.
#include "screens/hyperbola/hyperbola.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace hyperbola;

namespace {

constexpr double kTight = 1e-12;
constexpr Position H = Position::Horizontal;
constexpr Position V = Position::Vertical;

// The value of the centred hyperbola's equation, minus 1, at a point.
double residue(Position position, double a, double b, Point p) {
    const double xs = p.x * p.x / (a * a), ys = p.y * p.y / (b * b);
    return (position == H ? xs - ys : ys - xs) - 1;
}

// Where the line y = m·x + n meets the centred hyperbola, the quadratic in x
// has a double root: its discriminant, relative to its coefficients, is 0.
double touchingDiscriminant(Position position, double a, double b, const Line& t) {
    const double a2 = a * a, b2 = b * b, m = t.slope, n = t.intercept;
    // Horizontal: (b² - a²m²)x² - 2a²mn·x - a²(n² + b²) = 0.
    // Vertical:   (a²m² - b²)x² + 2a²mn·x + a²(n² - b²) = 0.
    double A, B, C;
    if (position == H) {
        A = b2 - a2 * m * m, B = -2 * a2 * m * n, C = -a2 * (n * n + b2);
    } else {
        A = a2 * m * m - b2, B = 2 * a2 * m * n, C = a2 * (n * n - b2);
    }
    const double scale = std::max({B * B, std::abs(4 * A * C), 1.0});
    return (B * B - 4 * A * C) / scale;
}

}  // namespace

// ---- the elements -------------------------------------------------------------

TEST(HyperbolaElements, DefaultLeftEquation) {
    const Hyperbola hb{H, 0, 0, 3, 4};
    EXPECT_DOUBLE_EQ(focalDistance(3, 4), 5);
    EXPECT_DOUBLE_EQ(eccentricity(hb), 5.0 / 3);
    const auto f = foci(hb);
    EXPECT_DOUBLE_EQ(f[0].x, 5);
    EXPECT_DOUBLE_EQ(f[1].x, -5);
    EXPECT_DOUBLE_EQ(f[0].y, 0);
    const auto v = vertices(hb);
    EXPECT_DOUBLE_EQ(v[0].x, 3);
    EXPECT_DOUBLE_EQ(v[1].x, -3);
    const auto d = directrices(hb);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->vertical);
    EXPECT_DOUBLE_EQ(d->first, 1.8);
    EXPECT_DOUBLE_EQ(d->second, -1.8);
    const auto s = asymptotes(hb);
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ((*s)[0].slope, 4.0 / 3);
    EXPECT_DOUBLE_EQ((*s)[1].slope, -4.0 / 3);
    EXPECT_DOUBLE_EQ((*s)[1].y(12), -16);
}

TEST(HyperbolaElements, TranslatedVerticalEquation) {
    // y²/9 - x²/16 = 1 about (1, -2): the transverse axis is x = 1.
    const Hyperbola hb{V, 1, -2, 4, 3};
    EXPECT_DOUBLE_EQ(eccentricity(hb), 5.0 / 3);
    const auto f = foci(hb);
    EXPECT_DOUBLE_EQ(f[0].x, 1);
    EXPECT_DOUBLE_EQ(f[0].y, 3);
    EXPECT_DOUBLE_EQ(f[1].y, -7);
    const auto v = vertices(hb);
    EXPECT_DOUBLE_EQ(v[0].y, 1);
    EXPECT_DOUBLE_EQ(v[1].y, -5);
    const auto d = directrices(hb);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->vertical);
    EXPECT_DOUBLE_EQ(d->first, -2 + 1.8);
    EXPECT_DOUBLE_EQ(d->second, -2 - 1.8);
    const auto s = asymptotes(hb);
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ((*s)[0].y(1), -2);          // through the centre
    EXPECT_DOUBLE_EQ((*s)[0].slope, 0.75);
    // Every focus lies at distance c from the centre, on the transverse axis.
    for (const Hyperbola& g : {Hyperbola{H, 2, 1, 1.5, 7}, Hyperbola{V, -3, 4, 0.2, 6}}) {
        const double c = focalDistance(g.a, g.b);
        for (const Point& p : foci(g)) EXPECT_NEAR(std::hypot(p.x - g.h, p.y - g.k), c, kTight);
    }
}

TEST(HyperbolaElements, HugeSemiAxesGiveFiniteElements) {
    // Semi-axes too large to square: the foci and directrices stay numbers.
    for (const Hyperbola& hb : {Hyperbola{H, 0, 0, 1e300, 4}, Hyperbola{V, 0, 0, 3, 1e300},
                                Hyperbola{H, 0, 0, 1e300, 1e300}}) {
        for (const Point& p : foci(hb)) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        const auto d = directrices(hb);
        ASSERT_TRUE(d);
        EXPECT_TRUE(std::isfinite(d->first) && std::isfinite(d->second));
    }
    // Ordinary semi-axes keep the exact value.
    EXPECT_EQ(focalDistance(3, 4), 5);
}

// ---- the points of a given abscissa --------------------------------------------

TEST(HyperbolaTangents, OrdinatesAtAbscissa) {
    EXPECT_DOUBLE_EQ(*ordinateAtAbscissa(H, 3, 4, 6), std::sqrt(48.0));
    EXPECT_DOUBLE_EQ(*ordinateAtAbscissa(H, 3, 4, -6), std::sqrt(48.0));
    EXPECT_EQ(*ordinateAtAbscissa(H, 3, 4, 3), 0);
    EXPECT_FALSE(ordinateAtAbscissa(H, 3, 4, 2));
    EXPECT_FALSE(ordinateAtAbscissa(H, 3, 4, 0));
    // A vertex typed as an expression that rounds: √2·√2 against 2.
    EXPECT_EQ(*ordinateAtAbscissa(H, 2, 1, std::sqrt(2.0) * std::sqrt(2.0)), 0);
    // The vertical hyperbola has two points at every abscissa.
    EXPECT_DOUBLE_EQ(*ordinateAtAbscissa(V, 3, 4, 0), 4);
    EXPECT_DOUBLE_EQ(*ordinateAtAbscissa(V, 3, 4, 6), std::sqrt(80.0));
    // Squares beyond the doubles: the ordinate is found wherever it is a
    // number, and is nothing only where it is too large for one.
    EXPECT_DOUBLE_EQ(*ordinateAtAbscissa(H, 3, 1e300, 6), 1e300 * std::sqrt(3.0));
    EXPECT_DOUBLE_EQ(*ordinateAtAbscissa(V, 3, 4, 1e300), 4e300 / 3);
    EXPECT_DOUBLE_EQ(*ordinateAtAbscissa(V, 3, 4, 1e200), 4e200 / 3);
    EXPECT_DOUBLE_EQ(*ordinateAtAbscissa(H, 3, 4, -1e200), 4e200 / 3);
    EXPECT_EQ(*ordinateAtAbscissa(H, 3, 1e300, 3), 0);
    EXPECT_FALSE(ordinateAtAbscissa(H, 3, 1e300, 2));
    EXPECT_FALSE(ordinateAtAbscissa(V, 3, 4, 1.5e308));   // y0 = 2E308
    // Its tangent there, with no square on the way: the asymptote's slope and
    // an intercept of b²/y0.
    const Line far = tangentAtPoint(V, 3, 4, {1e200, 4e200 / 3});
    EXPECT_DOUBLE_EQ(far.slope, 4.0 / 3);
    EXPECT_DOUBLE_EQ(far.intercept, 12e-200);
    const Line huge = tangentAtPoint(H, 3, 1e300, {6, 1e300 * std::sqrt(3.0)});
    EXPECT_DOUBLE_EQ(huge.y(6), 1e300 * std::sqrt(3.0));
    EXPECT_DOUBLE_EQ(huge.y(1.5), 0);   // it crosses the axis at a²/x0
}

TEST(HyperbolaTangents, TangentAtPointTouchesThere) {
    // The worked tangent at (6, √48) of x²/9 - y²/16 = 1.
    const double y0 = std::sqrt(48.0);
    const Line t = tangentAtPoint(H, 3, 4, {6, y0});
    EXPECT_DOUBLE_EQ(t.slope, 96 / (9 * y0));
    EXPECT_DOUBLE_EQ(t.intercept, -16 / y0);
    // Its mirror image in the x axis.
    const Line u = tangentAtPoint(H, 3, 4, {6, -y0});
    EXPECT_DOUBLE_EQ(u.slope, -t.slope);
    EXPECT_DOUBLE_EQ(u.intercept, -t.intercept);
    // The vertex: a vertical line.
    const Line v = tangentAtPoint(H, 3, 4, {3, 0});
    EXPECT_TRUE(v.vertical);
    EXPECT_EQ(v.at, 3);
    // Horizontal tangents at the vertices of the vertical hyperbola.
    const Line top = tangentAtPoint(V, 3, 4, {0, 4});
    EXPECT_EQ(top.slope, 0);
    EXPECT_EQ(top.intercept, 4);
    for (Position position : {H, V}) {
        for (double x0 : {-11.0, -4.0, 3.5, 7.25}) {
            const auto y = ordinateAtAbscissa(position, 3, 4, x0);
            ASSERT_TRUE(y);
            for (double y0 : {*y, -*y}) {
                const Line line = tangentAtPoint(position, 3, 4, {x0, y0});
                EXPECT_NEAR(line.y(x0), y0, 1e-9);
                EXPECT_NEAR(touchingDiscriminant(position, 3, 4, line), 0, 1e-9);
            }
        }
    }
}

// ---- tangents from a point -------------------------------------------------------

TEST(HyperbolaTangents, FromAPointWorkedValues) {
    EXPECT_DOUBLE_EQ(exteriorPower(H, 3, 4, {2, 1}), 89);
    const auto left = tangentsFromPoint(H, 3, 4, {2, 1});
    ASSERT_TRUE(left);
    EXPECT_NEAR((*left)[0].slope, (std::sqrt(89.0) - 2) / 5, kTight);
    EXPECT_NEAR((*left)[1].slope, (-2 - std::sqrt(89.0)) / 5, kTight);
    EXPECT_DOUBLE_EQ(exteriorPower(V, 3, 4, {2, 1}), 199);
    const auto right = tangentsFromPoint(V, 3, 4, {2, 1});
    ASSERT_TRUE(right);
    EXPECT_NEAR((*right)[0].slope, (2 + std::sqrt(199.0)) / 13, kTight);
    EXPECT_NEAR((*right)[1].slope, (2 - std::sqrt(199.0)) / 13, kTight);
}

TEST(HyperbolaTangents, FromAPointThatIsNotExterior) {
    // On the curve (a vertex), inside a branch, and on the vertical
    // hyperbola's curve.
    EXPECT_FALSE(tangentsFromPoint(H, 3, 4, {3, 0}));
    EXPECT_FALSE(tangentsFromPoint(H, 3, 4, {8, 0}));
    EXPECT_FALSE(tangentsFromPoint(V, 3, 4, {0, 4}));
    EXPECT_FALSE(tangentsFromPoint(V, 3, 4, {0, -9}));
    // The centre of a flattened hyperbola (a = 0): no tangents, no division.
    EXPECT_FALSE(tangentsFromPoint(V, 0, 4, {0, 0}));
}

// Points whose squares leave the doubles: each tangent still passes through
// the point and has n² = b² - a²m² (vertical) or a²m² - b² (horizontal).
TEST(HyperbolaTangents, FromAFarPoint) {
    // From (10^200, 1) to y²/16 - x²/9 = 1: near the vertices, y = 4 and
    // y = -4 within the window, slopes -3E-200 and 5E-200.
    const auto right = tangentsFromPoint(V, 3, 4, {1e200, 1});
    ASSERT_TRUE(right);
    std::vector<double> intercepts;
    for (const Line& line : *right) {
        ASSERT_FALSE(line.vertical);
        EXPECT_DOUBLE_EQ(line.slope, (1 - line.intercept) / 1e200);
        intercepts.push_back(line.intercept);
    }
    std::sort(intercepts.begin(), intercepts.end());
    EXPECT_DOUBLE_EQ(intercepts[0], -4);
    EXPECT_DOUBLE_EQ(intercepts[1], 4);
    // Both coordinates huge (inf - inf in D): slopes near 1, n² = 16 - 9.
    const auto diagonal = tangentsFromPoint(V, 3, 4, {1e200, 1e200});
    ASSERT_TRUE(diagonal);
    for (const Line& line : *diagonal) EXPECT_NEAR(std::abs(line.intercept), std::sqrt(7.0), 1e-12);
    // Far above the left hyperbola: the upright tangents at its vertices.
    const auto above = tangentsFromPoint(H, 3, 4, {1, 1e200});
    ASSERT_TRUE(above);
    for (const Line& line : *above) {
        const double crossing = line.vertical ? line.at : -line.intercept / line.slope;
        EXPECT_NEAR(std::abs(crossing), 3, 1e-12);
    }
    // Inside a branch however far: no tangents.
    EXPECT_FALSE(tangentsFromPoint(H, 3, 4, {1e200, 1}));
    EXPECT_FALSE(tangentsFromPoint(V, 3, 4, {1, 1e200}));
}

TEST(HyperbolaTangents, FromAPointAboveAVertex) {
    // p² = a²: the vertical line x = p and the line of slope (q² + b²)/(2pq).
    for (double q : {2.0, -5.0}) {
        const auto t = tangentsFromPoint(H, 3, 4, {3, q});
        ASSERT_TRUE(t);
        int vertical = 0;
        for (const Line& line : *t) {
            if (line.vertical) {
                ++vertical;
                EXPECT_EQ(line.at, 3);
            } else {
                EXPECT_NEAR(line.slope, (q * q + 16) / (6 * q), kTight);
                EXPECT_NEAR(line.y(3), q, kTight);
            }
        }
        EXPECT_EQ(vertical, 1);
    }
}

TEST(HyperbolaTangents, FromAPointTouchAndPassThrough) {
    const std::vector<Point> points = {{2, 1}, {-1, 6}, {0.5, -0.25}, {-7, 10}, {3 + 1e-7, 1}, {11, -12}};
    for (Position position : {H, V}) {
        for (const Point& p : points) {
            const auto t = tangentsFromPoint(position, 3, 4, p);
            if (!t) {
                EXPECT_LE(exteriorPower(position, 3, 4, p), 0);
                continue;
            }
            for (const Line& line : *t) {
                if (line.vertical) continue;
                ASSERT_TRUE(std::isfinite(line.slope));
                EXPECT_NEAR(line.y(p.x), p.y, 1e-9 * std::max(1.0, std::abs(p.y)));
                EXPECT_NEAR(touchingDiscriminant(position, 3, 4, line), 0, 1e-7);
            }
        }
    }
    EXPECT_NEAR(residue(H, 3, 4, {3, 0}), 0, kTight);
}

// ---- parallel tangents ---------------------------------------------------------------

TEST(HyperbolaTangents, WithASlope) {
    const auto left = tangentsWithSlope(H, 3, 4, 2);
    ASSERT_TRUE(left);
    EXPECT_DOUBLE_EQ((*left)[0].intercept, std::sqrt(20.0));
    EXPECT_DOUBLE_EQ((*left)[1].intercept, -std::sqrt(20.0));
    EXPECT_EQ((*left)[0].slope, 2);
    EXPECT_DOUBLE_EQ(parallelRadicand(V, 3, 4, 2), -20);
    // A slope whose square leaves the doubles: steeper than the asymptotes,
    // so the vertical hyperbola has no such tangent, the horizontal one two
    // almost upright at its vertices.
    EXPECT_FALSE(tangentsWithSlope(V, 3, 4, 1e200));
    EXPECT_FALSE(tangentsWithSlope(V, 3, 4, -1e200));
    const auto steep = tangentsWithSlope(H, 3, 4, 1e200);
    ASSERT_TRUE(steep);
    EXPECT_DOUBLE_EQ((*steep)[0].intercept, 3e200);
    EXPECT_DOUBLE_EQ((*steep)[1].intercept, -3e200);
    EXPECT_FALSE(tangentsWithSlope(V, 3, 4, 2));
    EXPECT_FALSE(tangentsWithSlope(H, 3, 4, 1));
    // The slope of an asymptote: both tangents are the asymptote.
    const auto asymptote = tangentsWithSlope(H, 2, 2, 1);
    ASSERT_TRUE(asymptote);
    EXPECT_EQ((*asymptote)[0].intercept, 0);
    EXPECT_EQ((*asymptote)[1].intercept, 0);
    // ... also when the slope comes out a hair off through rounding.
    EXPECT_TRUE(tangentsWithSlope(V, std::sqrt(2.0), std::sqrt(2.0), 1 + 1e-15));
    for (Position position : {H, V}) {
        for (double m : {-3.0, 0.25, 5.0}) {
            const auto t = tangentsWithSlope(position, 3, 4, m);
            if (!t) continue;
            for (const Line& line : *t) EXPECT_NEAR(touchingDiscriminant(position, 3, 4, line), 0, 1e-9);
        }
    }
}
