// The arithmetic of the parabola's construction: frame and dot counts that
// follow from counters of single precision, the rods' swing onto the focus,
// the arcs and the points they give, and the traced parabola.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "screens/parabola/construction.h"

namespace c = construcao;
namespace p = construcao::parabola;

namespace {

constexpr double Pixel = 20.0 / 633.0;

struct Loop {
    std::string name;
    c::Contagem contagem;
    int passes;
    float last;
};

float lastOf(const c::Contagem& contagem) {
    float last = NAN;
    c::percorrer(contagem, [&](float x) { last = x; });
    return last;
}

double distanceToF(double x, double y) { return std::hypot(x - p::F.x, y - p::F.y); }

}  // namespace

class Loops : public testing::TestWithParam<Loop> {};

TEST_P(Loops, CountAsSinglePrecisionCounters) {
    EXPECT_EQ(c::passagens(GetParam().contagem), GetParam().passes);
    EXPECT_NEAR(lastOf(GetParam().contagem), GetParam().last, 1e-5);
}

// The second arc stops at x = −0.9: ten steps of −0.1 from 2 miss −1 by
// rounding, so the arc has 30 dots, not 31.
INSTANTIATE_TEST_SUITE_P(Steps, Loops,
                         testing::Values(Loop{"rod", p::RotaçãoDaHaste, 2001, -5.000145f},
                                         Loop{"firstArc", p::PrimeiroArco, 31, 1.0000017f},
                                         Loop{"secondArc", p::SegundoArco, 30, -0.9000004f},
                                         Loop{"trace", p::Traçado, 14001, 7.99935f}),
                         [](const testing::TestParamInfo<Loop>& info) { return info.param.name; });

// The pauses keep their 2 : 1 ratio; the swings take about 2 s each and the
// whole tracing no more than about 15 s.
TEST(Pace, SwingsAndTracing) {
    EXPECT_EQ(p::TempoDeQuadroDaHaste, 2 * p::TempoDeQuadro);
    const double swing = c::passagens(p::RotaçãoDaHaste) * std::chrono::duration<double>(p::TempoDeQuadroDaHaste).count();
    const double tracing = 2 * c::passagens(p::Traçado) * std::chrono::duration<double>(p::TempoDeQuadro).count();
    EXPECT_NEAR(swing, 2.0, 0.25);
    EXPECT_LE(tracing, 15.0);
    EXPECT_GE(tracing, 10.0);
}

// The figure: F 2 from r, O its foot on r, P the midpoint of FO, Q 11 from r
// and √90 from F, so not on the curve.
TEST(Figure, PointsOfTheDefinition) {
    EXPECT_EQ(p::O.x, p::Directriz);
    EXPECT_EQ(p::P.x, (p::F.x + p::O.x) / 2);
    EXPECT_EQ(p::Q.x - p::Directriz, 11.0);
    EXPECT_NEAR(distanceToF(p::Q.x, p::Q.y), std::sqrt(90.0), 1e-6);
    // P is on the traced curve, as its vertex.
    EXPECT_EQ(p::alturaDaParábola(p::P.x), 0.0f);
}

// The rod starts at r, 2 above the axis, and comes down onto it at F.
TEST(Rod, SwingsOntoTheFocus) {
    EXPECT_EQ(p::haste(p::RotaçãoDaHaste.início), (c::Ponto{-7.0f, 2.0f}));
    const c::Ponto end = p::haste(lastOf(p::RotaçãoDaHaste));
    EXPECT_NEAR(end.x, p::F.x, Pixel);
    EXPECT_NEAR(end.y, 0.0, Pixel);
}

// Every dot of the arcs lies on its circle about F; the arcs start on the
// axis, where the root is exactly zero, and reach past their parallels.
TEST(Arcs, DotsOnTheirCircles) {
    struct Arc {
        c::Contagem contagem;
        std::optional<float> (*altura)(float);
        double radius;
        double parallel;
    };
    for (const Arc& arc : {Arc{p::PrimeiroArco, p::alturaDoPrimeiroArco, 9, p::PrimeiraParalela},
                           Arc{p::SegundoArco, p::alturaDoSegundoArco, 7, p::SegundaParalela}}) {
        EXPECT_EQ(arc.altura(arc.contagem.início), 0.0f);
        c::percorrer(arc.contagem, [&](float x) {
            const std::optional<float> y = arc.altura(x);
            ASSERT_TRUE(y.has_value()) << x;
            EXPECT_NEAR(distanceToF(x, *y), arc.radius, 1e-5) << x;
        });
        EXPECT_LT(lastOf(arc.contagem), arc.parallel);
        // The radius is the distance from r to the parallel.
        EXPECT_DOUBLE_EQ(arc.parallel - p::Directriz, arc.radius);
    }
}

// The points found on the parallels: (2, ±√32) and (0, ±√24), as far from F
// as from r, on y² = 4x + 24.
TEST(Points, EquidistantFromFocusAndDirectrix) {
    for (const p::PontosAchados& found : {p::pontosDaPrimeiraParalela(), p::pontosDaSegundaParalela()})
        for (const c::Ponto q : {found.acima, found.abaixo}) {
            EXPECT_NEAR(distanceToF(q.x, q.y), q.x - p::Directriz, 1e-5);
            EXPECT_NEAR(double(q.y) * q.y, 4.0 * q.x + 24, 1e-5);
        }
    EXPECT_NEAR(p::pontosDaPrimeiraParalela().acima.y, std::sqrt(32.0), 1e-6);
    EXPECT_NEAR(p::pontosDaSegundaParalela().abaixo.y, -std::sqrt(24.0), 1e-6);
    EXPECT_EQ(p::canto(p::pontosDaPrimeiraParalela().acima).x, 1.74f);
    EXPECT_EQ(p::canto({-5.0f, 0.0f}), (c::Ponto{-5.26f, 0.26f}));
}

// The traced parabola from x = −6 to 8: every point as far from F as from r.
TEST(Trace, OnTheParabola) {
    c::percorrer(p::Traçado, [&](float x) {
        const std::optional<float> y = p::alturaDaParábola(x);
        ASSERT_TRUE(y.has_value()) << x;
        EXPECT_NEAR(distanceToF(x, *y), x - p::Directriz, 1e-4) << x;
    });
    EXPECT_NEAR(lastOf(p::Traçado), 8.0, 0.001);
}
