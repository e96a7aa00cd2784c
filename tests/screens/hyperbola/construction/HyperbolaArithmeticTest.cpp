// The arithmetic of the hyperbola's construction: frame and dot counts that
// follow from counters of single precision, the places of the pieces at the
// ends of their paths, the arcs and where they meet, and the traced branches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "screens/hyperbola/construction.h"

namespace c = construcao;
namespace h = construcao::hiperbole;

namespace {

// One pixel of the construction canvas: 20 world units over 633 pixels.
constexpr double Pixel = 20.0 / 633.0;

// Where a dot picture placed by its corner shows its disc.
c::Ponto centreOf(c::Ponto corner) { return {corner.x + 0.25f, corner.y - 0.25f}; }

void expectNear(c::Ponto p, double x, double y, double within, const std::string& what) {
    EXPECT_NEAR(p.x, x, within) << what;
    EXPECT_NEAR(p.y, y, within) << what;
}

struct Loop {
    std::string name;
    c::Contagem contagem;
    int passes;
};

float lastOf(const c::Contagem& contagem) {
    float last = NAN;
    c::percorrer(contagem, [&](float x) { last = x; });
    return last;
}

}  // namespace

class Loops : public testing::TestWithParam<Loop> {};

TEST_P(Loops, CountAsSinglePrecisionCounters) {
    EXPECT_EQ(c::passagens(GetParam().contagem), GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, Loops,
    testing::Values(Loop{"segment", h::DescidaDoSegmento, 9500}, Loop{"rodA2P", h::RotaçãoDeA2P, 829},
                    Loop{"rodA1P", h::RotaçãoDeA1P, 829}, Loop{"arcAboutF2", h::ArcoEmF2, 51},
                    Loop{"arcAboutF1", h::ArcoEmF1, 34}, Loop{"rightBranch", h::RamoDireito, 6001},
                    Loop{"leftBranch", h::RamoEsquerdo, 6001}),
    [](const testing::TestParamInfo<Loop>& info) { return info.param.name; });

TEST(Figure, FociVerticesAndP) {
    EXPECT_DOUBLE_EQ(h::c, std::sqrt(8.0));
    // A1P − A2P = A1A2: P satisfies the hyperbola's condition.
    EXPECT_DOUBLE_EQ(h::AbcissaDeP - h::a, h::A2P);
    EXPECT_DOUBLE_EQ(h::AbcissaDeP + h::a, h::A1P);
    EXPECT_DOUBLE_EQ(h::A1P - h::A2P, 2 * h::a);
}

// The segment comes down from the top onto the axis, its end dots on the
// vertices (±2, 0) and its labels just below them.
TEST(Segment, ComesDownOntoTheVertices) {
    const h::SegmentoA1A2 top = h::segmentoNaAltura(h::DescidaDoSegmento.início);
    EXPECT_EQ(top.barra, (c::Ponto{-2.0f, 9.5f}));
    EXPECT_EQ(top.a1, (c::Ponto{-2.25f, 9.75f}));
    EXPECT_EQ(top.a2, (c::Ponto{1.75f, 9.75f}));
    EXPECT_EQ(top.rótuloA1, (c::Ponto{-2.1f, 9.04f}));
    EXPECT_EQ(top.rótuloA2, (c::Ponto{1.95f, 9.04f}));
    const h::SegmentoA1A2 bottom = h::segmentoNaAltura(lastOf(h::DescidaDoSegmento));
    expectNear(bottom.barra, -2, 0, Pixel, "bar");
    expectNear(centreOf(bottom.a1), -2, 0, Pixel, "A1");
    expectNear(centreOf(bottom.a2), 2, 0, Pixel, "A2");
    EXPECT_NEAR(bottom.rótuloA1.y, -0.46, Pixel);
}

// Each rod starts where step D laid it, above the axis, and ends on it from
// its focus: A2P from F2 to (√8 + 5, 0), A1P from F1 to (9 − √8, 0).
TEST(Rods, SwingOntoTheFoci) {
    const h::Haste a2pStart = h::hasteA2P(h::RotaçãoDeA2P.início);
    EXPECT_EQ(a2pStart.haste, (c::Ponto{2.0f, 1.5f}));
    EXPECT_EQ(a2pStart.início, (c::Ponto{1.75f, 1.75f}));
    EXPECT_EQ(a2pStart.fim, (c::Ponto{6.75f, 1.75f}));
    const h::Haste a1pStart = h::hasteA1P(h::RotaçãoDeA1P.início);
    EXPECT_EQ(a1pStart.haste, (c::Ponto{-2.0f, 1.0f}));
    EXPECT_EQ(a1pStart.início, (c::Ponto{-2.25f, 1.25f}));
    EXPECT_EQ(a1pStart.fim, (c::Ponto{6.75f, 1.25f}));

    const h::Haste a2p = h::hasteA2P(lastOf(h::RotaçãoDeA2P));
    expectNear(a2p.haste, h::c, 0, Pixel, "A2P");
    expectNear(centreOf(a2p.início), h::c, 0, Pixel, "A2P at F2");
    expectNear(centreOf(a2p.fim), h::c + 5, 0, Pixel, "A2P's far end");
    const h::Haste a1p = h::hasteA1P(lastOf(h::RotaçãoDeA1P));
    expectNear(a1p.haste, -h::c, 0, Pixel, "A1P");
    expectNear(centreOf(a1p.início), -h::c, 0, Pixel, "A1P at F1");
    expectNear(centreOf(a1p.fim), 9 - h::c, 0, Pixel, "A1P's far end");
    // On the way the rods only come down.
    float previous = 2;
    c::percorrer(h::RotaçãoDeA2P, [&](float x) {
        const float y = h::hasteA2P(x).haste.y;
        EXPECT_LE(y, previous);
        EXPECT_GE(y, -Pixel);
        previous = y;
    });
}

// Every dot of the arcs lies on its circle; rounding at the outer end of
// the arc about F2 leaves no root there, and that dot alone is skipped.
TEST(Arcs, DotsOnTheirCircles) {
    int skipped = 0, drawn = 0;
    c::percorrer(h::ArcoEmF2, [&](float x) {
        const std::optional<float> y = h::alturaDoArcoEmF2(x);
        if (!y) {
            ++skipped;
            EXPECT_EQ(x, h::ArcoEmF2.início);
            return;
        }
        ++drawn;
        EXPECT_NEAR(std::hypot(x - h::c, double(*y)), 5.0, 1e-5) << x;
    });
    EXPECT_EQ(skipped + drawn, 51);
    EXPECT_LE(skipped, 1);
    c::percorrer(h::ArcoEmF1, [&](float x) {
        const std::optional<float> y = h::alturaDoArcoEmF1(x);
        ASSERT_TRUE(y.has_value()) << x;
        EXPECT_NEAR(std::hypot(x + h::c, double(*y)), 9.0, 1e-5) << x;
    });
    // The arc about F1 reaches up to about (√8, ±7), past where the arcs meet.
    EXPECT_NEAR(*h::alturaDoArcoEmF1(lastOf(h::ArcoEmF1)), 7.0, 0.05);
    EXPECT_GT(*h::alturaDoArcoEmF1(lastOf(h::ArcoEmF1)), h::encontroDosArcos().y);
}

// The arcs meet at (4.95, ±4.528), 5 from F2 and 9 from F1, on x² − y² = 4.
TEST(Arcs, MeetOnTheHyperbola) {
    const c::Ponto p = h::encontroDosArcos();
    EXPECT_FLOAT_EQ(p.x, 4.95f);
    EXPECT_NEAR(p.y, 4.528, 1e-3);
    EXPECT_NEAR(std::hypot(p.x - h::c, double(p.y)), 5.0, 1e-3);
    EXPECT_NEAR(std::hypot(p.x + h::c, double(p.y)), 9.0, 1e-3);
    EXPECT_NEAR(double(p.x) * p.x - double(p.y) * p.y, 4.0, 1e-5);
}

// The branches grow from the vertices (±2, 0) outwards to |x| = 8, every
// point on x² − y² = 4.
TEST(Branches, OnTheHyperbola) {
    for (const c::Contagem& ramo : {h::RamoDireito, h::RamoEsquerdo}) {
        EXPECT_EQ(h::alturaDaHipérbole(ramo.início), 0.0f);
        c::percorrer(ramo, [&](float x) {
            const std::optional<float> y = h::alturaDaHipérbole(x);
            ASSERT_TRUE(y.has_value()) << x;
            EXPECT_NEAR(double(x) * x - double(*y) * *y, 4.0, 1e-4) << x;
        });
        EXPECT_NEAR(std::abs(lastOf(ramo)), 8.0, 0.001);
    }
}
