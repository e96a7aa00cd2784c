// The arithmetic of the construction: frame counts that follow from counters
// of single precision, the places of P, of the far ends of the pieces and of
// the markers that follow them, and the traced curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "screens/ellipse/construction.h"

namespace c = construcao;

namespace {

// One pixel of the construction canvas: 20 world units over 633 pixels.
constexpr double Pixel = 20.0 / 633.0;

double sobreAElipse(double x, double y) { return x * x / (7.5 * 7.5) + y * y / (4.0 * 4.0); }

struct Loop {
    std::string name;
    c::Contagem contagem;
    int passes;
    float last;   // the last counter value inside the loop
    float after;  // the counter once the loop is over
};

}  // namespace

class Loops : public testing::TestWithParam<Loop> {};

TEST_P(Loops, CountAsSinglePrecisionCounters) {
    const Loop& loop = GetParam();
    EXPECT_EQ(c::passagens(loop.contagem), loop.passes);
    float last = NAN;
    const float after = c::percorrer(loop.contagem, [&](float x) { last = x; });
    EXPECT_NEAR(last, loop.last, 2e-7);
    EXPECT_NEAR(after, loop.after, 2e-7);
    EXPECT_EQ(c::valorFinal(loop.contagem), after);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, Loops,
    testing::Values(
        // 94,944 positions, not 95,001: the bar stops just above the axis.
        Loop{"bar", c::DescidaDaBarra, 94944, 7.5854e-05f, -2.4146e-05f},
        Loop{"rise", c::SubidaDeP, 4000, 3.9998925f, 4.0008926f},
        Loop{"descent", c::DescidaDeP, 4002, -3.9998925f, -4.0008926f},
        Loop{"upper", c::FasesDoTraçado[0].contagem, 11501, -7.4995313f, -7.5005312f},
        Loop{"lower", c::FasesDoTraçado[1].contagem, 15001, 7.4992776f, 7.5002775f},
        Loop{"back", c::FasesDoTraçado[2].contagem, 3501, 4.0002537f, 3.9992537f}),
    [](const testing::TestParamInfo<Loop>& info) { return info.param.name; });

TEST(Frames, StepSixHas34003) {
    int frames = c::passagens(c::SubidaDeP);
    for (const c::FaseDoTraçado& fase : c::FasesDoTraçado) frames += c::passagens(fase.contagem);
    EXPECT_EQ(frames, 34003);
}

// P ends its rise on the traced curve, at (4, k), and its descent at (-4, -k).
TEST(Pieces, PEndsOnTheCurve) {
    EXPECT_NEAR(sobreAElipse(4, c::pontoP(4).y), 1.0, 1e-6);
    EXPECT_NEAR(c::k, 3.38362, 1e-5);
    const c::Peças rise = c::peçasNoFimDaSubida();
    EXPECT_NEAR(sobreAElipse(rise.p.x, rise.p.y), 1.0, 1e-3);
    const c::Peças descent = c::peçasNaDescida(c::valorFinal(c::DescidaDeP));
    EXPECT_NEAR(descent.p.x, -4.0, 1e-3);
    EXPECT_NEAR(descent.p.y, -c::k, 1e-3);
}

// The far ends slide from the ends of A1A2 (±7.5) onto the drawn fixed
// points (±6), on the axis, in both directions.
TEST(Pieces, FarEndsSlideOntoTheFixedPoints) {
    const c::Peças startUp = c::peçasNaSubida(c::SubidaDeP.início);
    const c::Peças endUp = c::peçasNoFimDaSubida();
    const c::Peças startDown = c::peçasNaDescida(c::DescidaDeP.início);
    const c::Peças endDown = c::peçasNaDescida(c::valorFinal(c::DescidaDeP));
    for (const c::Peças& p : {startUp, startDown}) {
        EXPECT_NEAR(p.r.x, 7.5, 1e-3);
        EXPECT_NEAR(p.l.x, -7.5, 1e-3);
    }
    for (const c::Peças& p : {endUp, endDown}) {
        EXPECT_NEAR(p.r.x, 6.0, 1e-3);
        EXPECT_NEAR(p.l.x, -6.0, 1e-3);
    }
    for (const c::Peças& p : {startUp, endUp, startDown, endDown}) {
        EXPECT_EQ(p.r.y, 0.0f);
        EXPECT_EQ(p.l.y, 0.0f);
    }
    // The pieces of the trace end at the drawn fixed points, not at the
    // curve's foci (±6.344).
    const c::Peças traced = c::peçasNoTraçado({0.0f, 4.0f});
    EXPECT_EQ(traced.r, (c::Ponto{6.0f, 0.0f}));
    EXPECT_EQ(traced.l, (c::Ponto{-6.0f, 0.0f}));
}

// Step 5 takes step 4's pieces away with the pieces from (4, k): they end
// within a pixel of each other.
TEST(Pieces, PiecesAtFourMatchWhatTheRiseLeaves) {
    const c::Peças left = c::peçasNoFimDaSubida(), atFour = c::peçasEmQuatro();
    for (const auto& [a, b] : {std::pair{left.p, atFour.p}, {left.r, atFour.r}, {left.l, atFour.l}}) {
        EXPECT_NEAR(a.x, b.x, Pixel);
        EXPECT_NEAR(a.y, b.y, Pixel);
    }
}

// The blue dots that travel with the far ends come to rest under the red
// dots of the fixed points, (-6.2, 0.26) and (5.8, 0.26), to within a pixel.
TEST(Markers, BlueDotsEndUnderTheRedOnes) {
    const float up = c::valorFinal(c::SubidaDeP), down = c::valorFinal(c::DescidaDeP);
    for (const c::Ponto a1 : {c::cantoDeA1NaSubida(up), c::cantoDeA1NaDescida(down)}) {
        EXPECT_NEAR(a1.x, -6.2, Pixel);
        EXPECT_EQ(a1.y, 0.26f);
    }
    for (const c::Ponto a2 : {c::cantoDeA2NaSubida(up), c::cantoDeA2NaDescida(down)}) {
        EXPECT_NEAR(a2.x, 5.8, Pixel);
        EXPECT_EQ(a2.y, 0.26f);
    }
    // They start at the ends of the bar resting on the axis.
    const c::Barra rest = c::barraNaAltura(0.0f);
    EXPECT_NEAR(c::cantoDeA1NaSubida(c::SubidaDeP.início).x, rest.a1.x, Pixel);
    EXPECT_NEAR(c::cantoDeA2NaSubida(c::SubidaDeP.início).x, rest.a2.x, Pixel);
}

TEST(Markers, BarComesDownOntoTheAxis) {
    const c::Barra top = c::barraNaAltura(c::DescidaDaBarra.início);
    float last = NAN;
    c::percorrer(c::DescidaDaBarra, [&](float y) { last = y; });
    const c::Barra bottom = c::barraNaAltura(last);
    EXPECT_EQ(top.barra, (c::Ponto{-7.5f, 9.5f}));
    EXPECT_NEAR(bottom.barra.y, 0.0, Pixel / 100);
    // The end dots ride on the bar, half a square above its corner.
    EXPECT_NEAR(bottom.a1.y - bottom.barra.y, 0.26, 1e-6);
    EXPECT_NEAR(bottom.a2.y - bottom.barra.y, 0.26, 1e-6);
    EXPECT_NEAR(bottom.a2.x - bottom.a1.x, 15.0, 1e-6);
}

// The trail of the last step: every point on x²/7.5² + y²/4² = 1, one
// counter-clockwise turn from (4, k) back to it, without a jump, through
// (±7.5, 0) exactly.
TEST(Trace, OneTurnOfTheEllipse) {
    std::vector<c::Ponto> trail;
    for (const c::FaseDoTraçado& fase : c::FasesDoTraçado)
        c::percorrer(fase.contagem, [&](float x) { trail.push_back({x, c::alturaDaElipse(x, fase.lado)}); });
    ASSERT_EQ(trail.size(), 11501u + 15001u + 3501u);

    double area = 0;
    bool left = false, right = false;
    for (std::size_t i = 0; i < trail.size(); ++i) {
        const c::Ponto p = trail[i];
        ASSERT_TRUE(std::isfinite(p.y)) << i;
        EXPECT_NEAR(sobreAElipse(p.x, p.y), 1.0, 1e-5) << p.x << ", " << p.y;
        if (p == c::Ponto{-7.5f, 0.0f}) left = true;
        if (p == c::Ponto{7.5f, 0.0f}) right = true;
        const c::Ponto q = trail[(i + 1) % trail.size()];
        EXPECT_LT(std::hypot(q.x - p.x, q.y - p.y), 0.1) << i;
        area += double(p.x) * q.y - double(q.x) * p.y;
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
    EXPECT_GT(area, 0);  // counter-clockwise
    EXPECT_NEAR(area / 2, M_PI * 7.5 * 4, 0.1);
    EXPECT_EQ(trail.front(), (c::Ponto{4.0f, c::alturaDaElipse(4.0f, +1)}));
    EXPECT_NEAR(trail.front().y, c::k, 1e-5);
}
