// The cubic screen's mathematics without a window: the coefficients read
// from typed equations, the rule that a is a cubic term, and the roots that
// the two methods' sweeps and the graph of the cubic mark.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "screens/cubic/cubic.h"

namespace c = cubica;

namespace {

// ---- reading --------------------------------------------------------------------

struct Read {
    std::string text;
    double a, b, c, d;
    std::string G;
};

class Reading : public testing::TestWithParam<Read> {};

TEST_P(Reading, CoefficientsAndTheTextWithoutTheConstantTerm) {
    const Read& r = GetParam();
    const c::EquaçãoLida lida = c::lerEquação(r.text);
    ASSERT_EQ(lida.leitura, c::Leitura::Cúbica) << r.text;
    EXPECT_NEAR(lida.k.a, r.a, 1e-12) << r.text;
    EXPECT_NEAR(lida.k.b, r.b, 1e-12) << r.text;
    EXPECT_NEAR(lida.k.c, r.c, 1e-12) << r.text;
    EXPECT_NEAR(lida.k.d, r.d, 1e-12) << r.text;
    EXPECT_EQ(lida.G, r.G) << r.text;
}

INSTANTIATE_TEST_SUITE_P(
    Equations, Reading,
    testing::Values(
        Read{"x^3-13x+12=0", 1, 0, -13, 12, "x^3-13x+12-(0)-(12)"},
        Read{"x^3=8", 1, 0, 0, -8, "x^3-(8)-(-8)"},
        // The constant is written with "." whatever the locale.
        Read{"x^3-2.5=0", 1, 0, 0, -2.5, "x^3-2.5-(0)-(-2.5)"},
        // Not refused: a fourth power read through four probes.
        Read{"x^4-1=0", 2, 1, -2, -1, "x^4-1-(0)-(-1)"},
        Read{"x^3+5x^2-2x-8=0", 1, 5, -2, -8, "x^3+5x^2-2x-8-(0)-(-8)"},
        // Blanks stay in the texts; the interpreter skips them.
        Read{" 2x^3 + 3 = x ", 2, 0, -1, 3, " 2x^3 + 3 -( x )-(3)"},
        // Split at the first "=": the rest keeps its "=", which the
        // interpreter passes over between digits, so "1=2" reads as 12.
        Read{"x^3=1=2", 1, 0, 0, -12, "x^3-(1=2)-(-12)"},
        // Plain decimals, never an exponent ("1e-07" would read as 1·e - 7).
        Read{"x^3+0.0000001=0", 1, 0, 0, 0.0000001, "x^3+0.0000001-(0)-(0.0000001)"},
        // The interpreter's undefined marker is a number like any other:
        // sqr(-1) makes the probe at -1 read 1000.
        Read{"sqr(x)^3=1", (std::pow(2, 1.5) - 3 - 1000) / 6, (1 + 1000) / 2.0, (6 - std::pow(2, 1.5) - 2000) / 6, -1,
             "sqr(x)^3-(1)-(-1)"}));

struct Refusal {
    std::string text;
    c::Leitura leitura;
    std::string G;   // the text without its constant term, where it is reached
};

class Refusals : public testing::TestWithParam<Refusal> {};

TEST_P(Refusals, EndBeforeAnythingIsDrawn) {
    const Refusal& r = GetParam();
    const c::EquaçãoLida lida = c::lerEquação(r.text);
    EXPECT_EQ(lida.leitura, r.leitura) << r.text;
    EXPECT_EQ(lida.G, r.G) << r.text;
}

INSTANTIATE_TEST_SUITE_P(
    Equations, Refusals,
    testing::Values(
        Refusal{"", c::Leitura::SemEquação, ""},
        Refusal{"   ", c::Leitura::SemEquação, ""},
        Refusal{"x^3+1", c::Leitura::SemSegundoMembro, ""},
        Refusal{"2x^2+3=0", c::Leitura::NãoÉDoTerceiroGrau, "2x^2+3-(0)-(3)"},
        // Residue of the probes, not a cubic term of about -7E-17.
        Refusal{"0.1x^2+0.3x+0.7=0", c::Leitura::NãoÉDoTerceiroGrau, "0.1x^2+0.3x+0.7-(0)-(0.7)"},
        // Nothing the interpreter can evaluate: d is written as nothing.
        Refusal{"x^3+y=0", c::Leitura::NãoÉDoTerceiroGrau, "x^3+y-(0)-()"},
        Refusal{"((x^3=1", c::Leitura::NãoÉDoTerceiroGrau, "((x^3-(1)-()"},
        Refusal{"abc(x)^3=1", c::Leitura::NãoÉDoTerceiroGrau, "abc(x)^3-(1)-()"},
        Refusal{"=", c::Leitura::NãoÉDoTerceiroGrau, "-()-(0)"},
        // Readable at 0 but overflowing at 1 and 2: no made-up cubic.
        // Beyond what four probes can tell: 1 + 1E20 - 1E20 is 0 in 15-digit
        // arithmetic, so the cubic term is residue (and d is written plainly).
        Refusal{"x^3=100000000000000000000", c::Leitura::NãoÉDoTerceiroGrau,
                "x^3-(100000000000000000000)-(-100000000000000000000)"},
        Refusal{"10^(400x)=0", c::Leitura::NãoÉDoTerceiroGrau, "10^(400x)-(0)-(1)"}));

TEST(CubicTerm, IsTestedAgainstTheOtherCoefficients) {
    EXPECT_TRUE(c::éDoTerceiroGrau({1, 0, -13, 12}));
    EXPECT_TRUE(c::éDoTerceiroGrau({-0.5, 0, 0, 0}));
    // Integer input is never taken for residue, however small a is beside
    // the others; a fraction that small is.
    EXPECT_TRUE(c::éDoTerceiroGrau({1, 0, 0, 100000000}));
    EXPECT_TRUE(c::éDoTerceiroGrau({1, 0, 0, -1e15}));
    EXPECT_TRUE(c::éDoTerceiroGrau({-2, 0, 1e12, 0}));
    EXPECT_FALSE(c::éDoTerceiroGrau({0.5, 0, 0, -1e15}));
    EXPECT_EQ(c::lerEquação("x^3=999999999999").leitura, c::Leitura::Cúbica);
    EXPECT_EQ(c::lerEquação("x^3=1000000000000000").leitura, c::Leitura::Cúbica);
    // A small cubic term alone is still one.
    EXPECT_TRUE(c::éDoTerceiroGrau({1e-12, 0, 0, 0}));
    EXPECT_FALSE(c::éDoTerceiroGrau({0, 1, 2, 3}));
    EXPECT_FALSE(c::éDoTerceiroGrau({-6.9e-17, 0.1, 0.3, 0.7}));
    EXPECT_FALSE(c::éDoTerceiroGrau({0, 0, 0, 0}));
    EXPECT_FALSE(c::éDoTerceiroGrau({NAN, 0, 0, 1}));
    EXPECT_FALSE(c::éDoTerceiroGrau({1, INFINITY, 0, 1}));
}

TEST(ThreeDecimals, RoundTiesToEven) {
    EXPECT_TRUE(c::iguaisATrêsDecimais(1.0004, 0.9996));
    EXPECT_FALSE(c::iguaisATrêsDecimais(1.0004, 1.0006));
    // Exact ties: 62.5 thousandths rounds to 62, 187.5 to 188.
    EXPECT_TRUE(c::iguaisATrêsDecimais(0.0625, 0.062));
    EXPECT_FALSE(c::iguaisATrêsDecimais(0.0625, 0.063));
    EXPECT_TRUE(c::iguaisATrêsDecimais(0.1875, 0.188));
    EXPECT_TRUE(c::iguaisATrêsDecimais(-0.0, 0.0));
    EXPECT_FALSE(c::iguaisATrêsDecimais(1e306, 1e306));   // beyond what rounds
}

// ---- sweeps ---------------------------------------------------------------------

// A run of neighbouring markers reads as one root: its mean x and height.
struct Cluster {
    double x, y;
};

template <class Point>
std::vector<Cluster> clustersOf(const std::vector<Point>& marked, double Point::*height) {
    std::vector<Cluster> clusters;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= marked.size(); ++i) {
        if (i < marked.size() && marked[i].x - marked[i - 1].x < 0.01) continue;
        if (i > start) {
            double sx = 0, sy = 0;
            for (std::size_t j = start; j < i; ++j) sx += marked[j].x, sy += marked[j].*height;
            clusters.push_back({sx / double(i - start), sy / double(i - start)});
        }
        start = i;
    }
    return clusters;
}

struct Sweep {
    std::vector<c::PontoDasCurvas> all, marked;
};

Sweep curves(c::Método método, c::Coeficientes k) {
    Sweep s;
    c::percorrerCurvas(método, k, [&](const c::PontoDasCurvas& p) {
        s.all.push_back(p);
        if (p.raiz) s.marked.push_back(p);
    });
    return s;
}

std::vector<Cluster> rootsOf(c::Método método, c::Coeficientes k) {
    return clustersOf(curves(método, k).marked, &c::PontoDasCurvas::y1);
}

std::vector<c::PontoDaCúbica> zerosOf(c::Método método, c::Coeficientes k) {
    std::vector<c::PontoDaCúbica> zeros;
    c::percorrerCúbica(método, k, [&](const c::PontoDaCúbica& p) {
        if (p.zero) zeros.push_back(p);
    });
    return zeros;
}

std::vector<double> xsOf(const std::vector<Cluster>& clusters) {
    std::vector<double> xs;
    for (const Cluster& cl : clusters) xs.push_back(cl.x);
    return xs;
}

void expectNear(const std::vector<double>& got, const std::vector<double>& want, double reach) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], reach) << "root " << i;
}

const c::Coeficientes Design{1, 0, -13, 12};
const c::Coeficientes Example5{1, 5, -2, -8};

TEST(Sweeps, RunFromMinusTwelveToTwelveAsARunningSum) {
    const Sweep s = curves(c::Método::FazendoYIgualAXQuadrado, Design);
    ASSERT_EQ(s.all.size(), 240001u);
    EXPECT_EQ(s.all.front().x, -12);
    EXPECT_NEAR(s.all.back().x, 12, 1e-9);
    std::size_t fine = 0, coarse = 0;
    c::percorrerCúbica(c::Método::FazendoYIgualAXQuadrado, Design, [&](const c::PontoDaCúbica&) { ++fine; });
    c::percorrerCúbica(c::Método::DividindoPorX, Design, [&](const c::PontoDaCúbica&) { ++coarse; });
    EXPECT_EQ(fine, 240001u);
    EXPECT_EQ(coarse, 24001u);
}

TEST(Sweeps, DesignEquationByBothMethods) {
    // y = x² against y = (13x - 12)/x: heights 16, 1, 9.
    const std::vector<Cluster> squared = rootsOf(c::Método::FazendoYIgualAXQuadrado, Design);
    expectNear(xsOf(squared), {-4, 1, 3}, 0.001);
    ASSERT_EQ(squared.size(), 3u);
    EXPECT_NEAR(squared[0].y, 16, 0.01);
    EXPECT_NEAR(squared[1].y, 1, 0.01);
    EXPECT_NEAR(squared[2].y, 9, 0.01);
    // y = x² - 13 against y = -12/x: heights 3, -12, -4.
    const std::vector<Cluster> divided = rootsOf(c::Método::DividindoPorX, Design);
    expectNear(xsOf(divided), {-4, 1, 3}, 0.001);
    ASSERT_EQ(divided.size(), 3u);
    EXPECT_NEAR(divided[0].y, 3, 0.01);
    EXPECT_NEAR(divided[1].y, -12, 0.01);
    EXPECT_NEAR(divided[2].y, -4, 0.01);
    for (c::Método m : {c::Método::FazendoYIgualAXQuadrado, c::Método::DividindoPorX}) {
        std::vector<c::PontoDaCúbica> zeros = zerosOf(m, Design);
        std::vector<Cluster> cl = clustersOf(zeros, &c::PontoDaCúbica::f);
        expectNear(xsOf(cl), {-4, 1, 3}, 0.002);
    }
}

// The root of example 5 at about -5.084 lies next to the pole of the y = x²
// method's hyperbola, y = (2x + 8)/(x + 5), which is steep there: the
// difference moves by about 0.03 a step, so no x reads alike to three
// decimals; the sign change marks it.
TEST(Sweeps, SteepRootOfExample5IsMarked) {
    const double root = -5.0838724;   // of x³ + 5x² - 2x - 8
    const std::vector<double> roots{root, -1.2131982, 1.2970705};

    const Sweep s = curves(c::Método::FazendoYIgualAXQuadrado, Example5);
    bool alikeNearTheRoot = false;
    for (const c::PontoDasCurvas& p : s.all)
        if (std::abs(p.x - root) < 0.01) alikeNearTheRoot |= c::iguaisATrêsDecimais(p.y1, p.y2);
    EXPECT_FALSE(alikeNearTheRoot);
    const std::vector<Cluster> squared = clustersOf(s.marked, &c::PontoDasCurvas::y1);
    expectNear(xsOf(squared), roots, 0.001);
    ASSERT_FALSE(squared.empty());
    EXPECT_NEAR(squared[0].y, root * root, 0.01);

    expectNear(xsOf(rootsOf(c::Método::DividindoPorX, Example5)), roots, 0.001);
    for (c::Método m : {c::Método::FazendoYIgualAXQuadrado, c::Método::DividindoPorX})
        expectNear(xsOf(clustersOf(zerosOf(m, Example5), &c::PontoDaCúbica::f)), roots, 0.002);
}

TEST(Sweeps, APoleIsNoRoot) {
    // Division: y = -12/x jumps at 0; the design equation has no root there.
    for (const c::PontoDasCurvas& p : curves(c::Método::DividindoPorX, Design).marked)
        EXPECT_GT(std::abs(p.x), 0.5) << p.x;
    // y = x²: example 7, x³ + x² - 14x - 24, has its pole at x = -1 and its
    // roots at -3, -2 and 4.
    const std::vector<Cluster> squared = rootsOf(c::Método::FazendoYIgualAXQuadrado, {1, 1, -14, -24});
    expectNear(xsOf(squared), {-3, -2, 4}, 0.001);

    // A milder pole: y = 0.0005/(x - 0.50005) jumps between about -10 and 10
    // across it, far from a crossing of y = x², while the true root lies
    // 0.002 further on.
    const Sweep mild = curves(c::Método::FazendoYIgualAXQuadrado, {1, -0.50005, 0, -0.0005});
    bool atThePole = false, atTheRoot = false;
    for (const c::PontoDasCurvas& p : mild.marked) {
        atThePole |= std::abs(p.x - 0.50005) < 0.0002;
        atTheRoot |= p.x > 0.501 && p.x < 0.503;
    }
    EXPECT_FALSE(atThePole);
    EXPECT_TRUE(atTheRoot);
}

TEST(Sweeps, RootZeroIsLostByBothMethodsButNotByTheCubic) {
    const c::Coeficientes k{1, 0, -1, 0};   // x³ - x
    expectNear(xsOf(rootsOf(c::Método::FazendoYIgualAXQuadrado, k)), {-1, 1}, 0.001);
    expectNear(xsOf(rootsOf(c::Método::DividindoPorX, k)), {-1, 1}, 0.001);
    for (c::Método m : {c::Método::FazendoYIgualAXQuadrado, c::Método::DividindoPorX})
        expectNear(xsOf(clustersOf(zerosOf(m, k), &c::PontoDaCúbica::f)), {-1, 0, 1}, 0.002);
}

// Where a value cannot be computed it keeps the one of the previous x, 0
// before the first: nothing that is not finite ever comes out.
TEST(Sweeps, FailingValuesKeepThePreviousOne) {
    // y = -(0x + 1)/(x + 12): the pole lies on the very first x.
    const Sweep s = curves(c::Método::FazendoYIgualAXQuadrado, {1, 12, 0, 1});
    EXPECT_EQ(s.all.front().y2, 0);
    EXPECT_EQ(s.all[1].y2, -1 / (s.all[1].x + 12));

    for (c::Método m : {c::Método::FazendoYIgualAXQuadrado, c::Método::DividindoPorX}) {
        const c::Coeficientes huge{1e307, 1e307, -1e307, 1e307};
        std::size_t n = 0;
        c::percorrerCurvas(m, huge, [&](const c::PontoDasCurvas& p) {
            ++n;
            ASSERT_TRUE(std::isfinite(p.y1) && std::isfinite(p.y2)) << p.x;
        });
        c::percorrerCúbica(m, huge, [&](const c::PontoDaCúbica& p) { ASSERT_TRUE(std::isfinite(p.f)) << p.x; });
        EXPECT_EQ(n, 240001u);
    }
}

}  // namespace
