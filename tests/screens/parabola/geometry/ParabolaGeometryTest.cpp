// The geometry of the parabola screen's drawings, checked against worked
// values and against the properties that define each element (a focus lies
// as far from the vertex as the directrix, a curve passes through its points,
// a tangent meets its parabola once and passes through its point).
#include "screens/parabola/parabola.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace parabola;

namespace {

constexpr double kClose = 1e-9;

void expectLine(const Line& line, double slope, double intercept) {
    EXPECT_FALSE(line.vertical);
    EXPECT_NEAR(line.slope, slope, kClose);
    EXPECT_NEAR(line.intercept, intercept, kClose);
}

// ---- reduced parabolas ----------------------------------------------------------

TEST(ReducedParabola, ElementsOfBothAxes) {
    // x² = 4y: focus (0, 1), directrix y = -1, axis x = 0.
    const Elementos v = elementos(Eixo::Vertical, 4, 0, 0);
    EXPECT_DOUBLE_EQ(v.foco.x, 0);
    EXPECT_DOUBLE_EQ(v.foco.y, 1);
    expectLine(v.directriz, 0, -1);
    EXPECT_TRUE(v.eixo.vertical);
    EXPECT_DOUBLE_EQ(v.eixo.at, 0);
    // y² = 4x: focus (1, 0), directrix x = -1, axis y = 0.
    const Elementos h = elementos(Eixo::Horizontal, 4, 0, 0);
    EXPECT_DOUBLE_EQ(h.foco.x, 1);
    EXPECT_DOUBLE_EQ(h.foco.y, 0);
    EXPECT_TRUE(h.directriz.vertical);
    EXPECT_DOUBLE_EQ(h.directriz.at, -1);
    expectLine(h.eixo, 0, 0);
    // Moved and opening the other way: (y - 3)² = -2(x - 1).
    const Elementos m = elementos(Eixo::Horizontal, -2, 1, 3);
    EXPECT_DOUBLE_EQ(m.vértice.x, 1);
    EXPECT_DOUBLE_EQ(m.vértice.y, 3);
    EXPECT_DOUBLE_EQ(m.foco.x, 0.5);
    EXPECT_DOUBLE_EQ(m.directriz.at, 1.5);
}

TEST(ReducedParabola, CurveTextsPasteTheTypedTexts) {
    EXPECT_EQ(ramoHorizontal(" 4", "0 ", "0", true), "0+ sqr ( 4*(x-(0 )))");
    EXPECT_EQ(ramoHorizontal(" 4", "0 ", "0", false), "0- sqr ( 4*(x-(0 )))");
    EXPECT_EQ(curvaVertical(" 4", "0 ", "0"), "0+((x - (0 ))*(x - (0 )))/( 4)");
    EXPECT_EQ(ramoHorizontal("1/4", "", "2", true), "2+ sqr (1/4*(x-()))");
}

TEST(ReducedParabola, HorizontalRunStaysInTheWindow) {
    struct Case {
        double a, h, start, end;
    };
    const std::vector<Case> cases = {
        {4, 0, 0, 12},          // the design: from the vertex to the right edge
        {-2, 0, -12, 0},        // opening to the left
        {4, 13, 13, 12},        // a vertex right of the window: no point
        {4, -12.5, -12.5, 12},  // a vertex in the margin starts there
        {4, 1e20, 1e20, 12},    // returns at once
        {4, -1e20, -13, 12},    // the far left cut to the visible world
        {-2, 1e20, -12, 13},
        {-2, -1e6, -12, -1e6},
    };
    for (const Case& c : cases) {
        const Intervalo r = abscissasDoRamoHorizontal(c.a, c.h);
        EXPECT_DOUBLE_EQ(r.início, c.start) << c.a << " " << c.h;
        EXPECT_DOUBLE_EQ(r.fim, c.end) << c.a << " " << c.h;
    }
    const Intervalo infinite = abscissasDoRamoHorizontal(1, -INFINITY);
    EXPECT_DOUBLE_EQ(infinite.início, -13);
}

// ---- three points -----------------------------------------------------------------

TEST(ThreePoints, VerticalAxisThroughTheDesignPoints) {
    const std::array<Point, 3> p = {{{-2, 4}, {1, -1}, {4, 2}}};
    const EixoVerticalPorTrêsPontos c = eixoVertical(p);
    EXPECT_DOUBLE_EQ(c.V, -54);
    EXPECT_DOUBLE_EQ(c.S, 24);
    EXPECT_DOUBLE_EQ(c.T, -66);
    EXPECT_DOUBLE_EQ(c.U, -12);
    EXPECT_TRUE(c.definida);
    for (const Point& q : p) EXPECT_NEAR(c.y(q.x), q.y, kClose);
    // y = (4/9)x² - (11/9)x - 2/9.
    EXPECT_NEAR(c.y(0), -2.0 / 9, kClose);
    EXPECT_NEAR(c.y(3), 4 - 33.0 / 9 - 2.0 / 9, kClose);
}

TEST(ThreePoints, VerticalAxisDegenerateCases) {
    // Three points of a line: S = 0 and the "parabola" is the line y = x.
    const EixoVerticalPorTrêsPontos line = eixoVertical({{{0, 0}, {1, 1}, {2, 2}}});
    EXPECT_DOUBLE_EQ(line.S, 0);
    EXPECT_TRUE(line.definida);
    EXPECT_NEAR(line.y(-7.5), -7.5, kClose);
    // Two points of one abscissa, the third apart: no vertical-axis parabola.
    EXPECT_FALSE(eixoVertical({{{1, 0}, {1, 2}, {3, 5}}}).definida);
    EXPECT_FALSE(eixoVertical({{{0.1, 0}, {0.3, 2}, {0.1, 5}}}).definida);
    // Nearly equal abscissas are still a parabola.
    EXPECT_TRUE(eixoVertical({{{1, 0}, {1.001, 2}, {3, 5}}}).definida);
}

TEST(ThreePoints, OnALineParallelToAnAxis) {
    EXPECT_TRUE(numaRectaParalelaAUmEixo({{{2, 1}, {2, 3}, {2, 5}}}));
    EXPECT_TRUE(numaRectaParalelaAUmEixo({{{1, 2}, {3, 2}, {5, 2}}}));
    EXPECT_FALSE(numaRectaParalelaAUmEixo({{{-2, 4}, {1, -1}, {4, 2}}}));
    EXPECT_FALSE(numaRectaParalelaAUmEixo({{{2, 1}, {2, 3}, {4, 1}}}));
}

TEST(ThreePoints, HorizontalAxisQuantitiesAndRootTexts) {
    const EixoHorizontalPorTrêsPontos c = eixoHorizontal({{{-2, 4}, {1, -1}, {4, 2}}});
    EXPECT_DOUBLE_EQ(c.P, 24);
    EXPECT_DOUBLE_EQ(c.Q, -54);
    EXPECT_DOUBLE_EQ(c.D, -30);
    EXPECT_DOUBLE_EQ(c.R, -108);
    const std::array<std::string, 2> at0 = textosDasRaízes(c, 0);
    EXPECT_EQ(at0[0], "(-(-54)+sqr(2916-4*24*-108))/48");
    EXPECT_EQ(at0[1], "(54-sqr(2916-4*24*-108))/48");
    // x = -0.8y² + 1.8y + 3.6 at x = 0: y ≈ 3.526 and -1.276.
    const double disc = c.Q * c.Q - 4 * c.P * c.E(0);
    EXPECT_NEAR((-c.Q + std::sqrt(disc)) / (2 * c.P), 3.526, 5e-4);
    EXPECT_NEAR((-c.Q - std::sqrt(disc)) / (2 * c.P), -1.276, 5e-4);
    // A fractional abscissa is written out in plain decimal.
    EXPECT_EQ(textosDasRaízes(c, 0.001)[0], "(-(-54)+sqr(2916-4*24*-107.97))/48");
}

TEST(ThreePoints, HorizontalAxisPassesThroughItsPoints) {
    const std::array<Point, 3> p = {{{1, 0}, {3, 2}, {0, 5}}};
    const EixoHorizontalPorTrêsPontos c = eixoHorizontal(p);
    EXPECT_DOUBLE_EQ(c.P, 12);
    EXPECT_DOUBLE_EQ(c.Q, -54);
    EXPECT_DOUBLE_EQ(c.D, -30);
    EXPECT_DOUBLE_EQ(c.R, -30);
    for (const Point& q : p) EXPECT_NEAR(c.P * q.y * q.y + c.Q * q.y + c.E(q.x), 0, kClose);
    // Two points of one ordinate: D = 0 and the roots 0 and 1 at every x.
    const EixoHorizontalPorTrêsPontos flat = eixoHorizontal({{{0, 0}, {1, 0}, {2, 1}}});
    EXPECT_DOUBLE_EQ(flat.D, 0);
    EXPECT_EQ(textosDasRaízes(flat, -5), textosDasRaízes(flat, 7));
}

// ---- tangents -------------------------------------------------------------------

TEST(LeftParabola, WorkedTangents) {
    const double p = parâmetroEsquerdo(0.25);
    EXPECT_DOUBLE_EQ(p, 2);
    expectLine(tangenteEsquerdaNoPonto(p, 2, 0.25 * 4), 1, -1);
    const auto from = tangentesEsquerdasDeUmPonto(p, {3, 2});
    ASSERT_TRUE(from);
    expectLine((*from)[0], 1, -1);
    expectLine((*from)[1], 2, -4);
    EXPECT_FALSE(tangentesEsquerdasDeUmPonto(p, {2, 1}));  // on the parabola
    EXPECT_FALSE(tangentesEsquerdasDeUmPonto(p, {0, 5}));  // inside
    expectLine(tangenteEsquerdaParalela(p, 2), 2, -4);
}

TEST(RightParabola, WorkedTangents) {
    const double p = parâmetroDireito(-4);
    EXPECT_DOUBLE_EQ(p, -2);
    const double y1 = ordenadaDireita(p, -2);
    EXPECT_DOUBLE_EQ(y1, std::sqrt(8.0));
    const std::array<Line, 2> at = tangentesDireitasNaAbscissa(p, -2, y1);
    expectLine(at[0], -1 / std::sqrt(2.0), 2 / std::sqrt(2.0));
    expectLine(at[1], 1 / std::sqrt(2.0), -2 / std::sqrt(2.0));
    const auto from = tangentesDireitasDeUmPonto(p, {3, 2});
    ASSERT_TRUE(from);
    expectLine((*from)[0], 1, -1);
    expectLine((*from)[1], -1.0 / 3, 3);
    EXPECT_FALSE(tangentesDireitasDeUmPonto(p, {-1, 1}));  // inside
    EXPECT_FALSE(tangentesDireitasDeUmPonto(p, {-2, std::sqrt(8.0)}));  // on it
    expectLine(tangenteDireitaParalela(p, 2), 2, -0.5);
}

// Every tangent from a point passes through it and meets y² = 2p·x once:
// (m·x + c)² = 2p·x has the discriminant 4p(p - 2mc), zero for c = p/(2m).
TEST(RightParabola, TangentsFromPointsTouchOnce) {
    const std::vector<std::pair<double, Point>> cases = {
        {-2, {3, 2}}, {1, {-1, 0}}, {3, {-2, -5}}, {0.5, {-4, 1e-3}}, {1, {1, 1e8}}, {1, {1, -1e8}}, {-7, {0.25, 11}}};
    for (const auto& [p, point] : cases) {
        const auto t = tangentesDireitasDeUmPonto(p, point);
        ASSERT_TRUE(t) << p << " " << point.x << " " << point.y;
        for (const Line& line : *t) {
            EXPECT_NEAR(line.y(point.x), point.y, 1e-9 * std::max(1.0, std::abs(point.y)));
            EXPECT_NEAR(line.intercept * 2 * line.slope, p, 1e-9 * std::abs(p));
        }
    }
}

TEST(LeftParabola, TangentsFromPointsTouchOnce) {
    // y = m·x + c meets x² = 2p·y where x² - 2pm·x - 2pc = 0: discriminant
    // 4p²m² + 8pc, zero for c = -p·m²/2.
    const std::vector<std::pair<double, Point>> cases = {{2, {3, 2}}, {-1, {0, 4}}, {0.1, {5, -3}}, {3, {-1e4, 0}}};
    for (const auto& [p, point] : cases) {
        const auto t = tangentesEsquerdasDeUmPonto(p, point);
        ASSERT_TRUE(t);
        for (const Line& line : *t) {
            EXPECT_NEAR(line.y(point.x), point.y, 1e-7 * std::max(1.0, std::abs(point.x * point.x / p)));
            EXPECT_NEAR(line.intercept, -p * line.slope * line.slope / 2, 1e-9 * std::max(1.0, std::abs(line.intercept)));
        }
    }
}

TEST(ParallelRow, ZeroSlopeUpToRounding) {
    EXPECT_TRUE(decliveNulo(-6, 0));
    EXPECT_TRUE(decliveNulo(0, 0));
    EXPECT_TRUE(decliveNulo(1e6, 1e-12));
    EXPECT_FALSE(decliveNulo(-6, 2));
    EXPECT_FALSE(decliveNulo(0, 1e-12));
}

}  // namespace
