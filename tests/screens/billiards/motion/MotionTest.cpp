// The billiards tables, the alignments and the shot, as numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "screens/billiards/motion.h"

using bilhar::Fase;
using bilhar::Mesa;
using bilhar::Ponto;
using bilhar::Verificação;

namespace {

const double h = std::sqrt(880.0) / 3.0;

// Where the red ball ends: the end of its rebound, or of its first roll when
// it stopped at a straight cushion.
Ponto fimDaVermelha(const bilhar::Tacada& t) { return t.rebote ? t.rebote->fim() : t.vermelha.fim(); }

// On the table or on one of its cushions: the point pulled a millionth of a
// unit towards the origin (every table is star-shaped about it) is inside.
bool naMesa(Mesa mesa, Ponto p) {
    const double l = std::hypot(p.x, p.y);
    if (l == 0) return bilhar::dentro(mesa, p);
    const double k = 1 - 1e-6 / l;
    return bilhar::dentro(mesa, {p.x * k, p.y * k});
}

const char* nome(Mesa m) {
    switch (m) {
    case Mesa::Elíptica: return "elíptica";
    case Mesa::Parabólica: return "parabólica";
    case Mesa::Hiperbólica: return "hiperbólica";
    }
    return "?";
}

}  // namespace

// ---- the tables --------------------------------------------------------------------------

struct CasoDeDentro {
    Mesa mesa;
    Ponto p;
    bool dentro;
};

class Dentro : public testing::TestWithParam<CasoDeDentro> {};

TEST_P(Dentro, OnEachTable) {
    const CasoDeDentro& c = GetParam();
    EXPECT_EQ(bilhar::dentro(c.mesa, c.p), c.dentro) << nome(c.mesa) << " (" << c.p.x << ", " << c.p.y << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Tables, Dentro,
    testing::Values(CasoDeDentro{Mesa::Elíptica, {9.5, 0}, true}, CasoDeDentro{Mesa::Elíptica, {0, 8.5}, false},
                    CasoDeDentro{Mesa::Elíptica, {10, 0}, true},  // on the cushion
                    CasoDeDentro{Mesa::Elíptica, {0, -8}, true}, CasoDeDentro{Mesa::Elíptica, {8, 5}, false},
                    CasoDeDentro{Mesa::Parabólica, {-7.5, 0}, true}, CasoDeDentro{Mesa::Parabólica, {-9, 0}, false},
                    CasoDeDentro{Mesa::Parabólica, {-8, 0}, true},  // the vertex
                    CasoDeDentro{Mesa::Parabólica, {8, 0}, false},  // x = 8 exactly is outside
                    CasoDeDentro{Mesa::Parabólica, {7.999, 11}, true},
                    CasoDeDentro{Mesa::Parabólica, {0, 8.1}, false},
                    CasoDeDentro{Mesa::Hiperbólica, {5, 0}, true},  // right of the dotted branch
                    CasoDeDentro{Mesa::Hiperbólica, {-4, 0}, false}, CasoDeDentro{Mesa::Hiperbólica, {-3, 0}, true},
                    CasoDeDentro{Mesa::Hiperbólica, {0, 9.9}, false}, CasoDeDentro{Mesa::Hiperbólica, {0, h}, true},
                    CasoDeDentro{Mesa::Hiperbólica, {8, 0}, false}, CasoDeDentro{Mesa::Hiperbólica, {-8, h}, true},
                    CasoDeDentro{Mesa::Hiperbólica, {-8, 0}, false}));

TEST(Verificar, RedFirstThenBlue) {
    EXPECT_EQ(bilhar::verificarBolas(Mesa::Elíptica, {0, 8.5}, {0, 9}), Verificação::VermelhaFora);
    EXPECT_EQ(bilhar::verificarBolas(Mesa::Elíptica, {0, 0}, {0, 9}), Verificação::AzulFora);
    EXPECT_EQ(bilhar::verificarBolas(Mesa::Parabólica, {-9, 0}, {8, 0}), Verificação::VermelhaFora);
    EXPECT_EQ(bilhar::verificarBolas(Mesa::Parabólica, {0, 0}, {8, 0}), Verificação::AzulFora);
    EXPECT_EQ(bilhar::verificarBolas(Mesa::Parabólica, {0, 0}, {1, 1}), Verificação::Dentro);
}

TEST(Verificar, HyperbolicBoxBeforeBranch) {
    // The red ball left of the branch, the blue one above the table: the box
    // is tested for both first.
    EXPECT_EQ(bilhar::verificarBolas(Mesa::Hiperbólica, {-4, 0}, {0, 10}), Verificação::AzulFora);
    EXPECT_EQ(bilhar::verificarBolas(Mesa::Hiperbólica, {-4, 0}, {0, 0}), Verificação::VermelhaFora);
    EXPECT_EQ(bilhar::verificarBolas(Mesa::Hiperbólica, {0, 0}, {-4, 0}), Verificação::AzulFora);
    EXPECT_EQ(bilhar::verificarBolas(Mesa::Hiperbólica, {0, 0}, {7, -9}), Verificação::Dentro);
}

TEST(Contornos, EndsOfTheSweepsAreNumbers) {
    EXPECT_EQ(bilhar::alturaDaParábola(-8), 0.0);
    EXPECT_EQ(bilhar::alturaDaParábola(-8 - 1e-12), 0.0);  // rounding past the vertex
    EXPECT_FALSE(bilhar::alturaDaParábola(-9));
    EXPECT_DOUBLE_EQ(*bilhar::alturaDaParábola(8), std::sqrt(128.0));
    EXPECT_EQ(bilhar::alturaDaHipérbole(-3), 0.0);
    EXPECT_EQ(bilhar::alturaDaHipérbole(-3 + 1e-12), 0.0);
    EXPECT_FALSE(bilhar::alturaDaHipérbole(-2));
    EXPECT_NEAR(*bilhar::alturaDaHipérbole(-8), h, 1e-12);
    EXPECT_NEAR(h, 9.8883, 1e-4);
}

// ---- alignments -------------------------------------------------------------------------

TEST(Alinhar, NearerFocusOfTheEllipse) {
    EXPECT_EQ(bilhar::focoMaisPróximoDaElipse({0, 3}).x, -6);  // as near: the left focus
    EXPECT_EQ(bilhar::focoMaisPróximoDaElipse({0.1, 0}).x, 6);
    EXPECT_EQ(bilhar::focoMaisPróximoDaElipse({-3, 5}).x, -6);
    EXPECT_EQ(bilhar::focoMaisPróximoDaElipse({-3, 5}).y, 0);
}

TEST(Alinhar, OntoTheLineThroughTheLeftFocus) {
    EXPECT_NEAR(*bilhar::alturaNaLinhaDoFoco({1, 2}, 3), 2.0 * 8 / 6, 1e-12);
    EXPECT_EQ(*bilhar::alturaNaLinhaDoFoco({0, 0}, 0), 0.0);
    EXPECT_FALSE(bilhar::alturaNaLinhaDoFoco({-5, 3}, 2));  // the line is vertical
}

// ---- the shot ---------------------------------------------------------------------------

TEST(Reflectir, AngleOfIncidenceIsAngleOfReflection) {
    const Ponto n{std::sqrt(0.5), std::sqrt(0.5)};
    const Ponto u = bilhar::reflectir({1, 0}, n);
    EXPECT_NEAR(u.x, 0, 1e-15);
    EXPECT_NEAR(u.y, -1, 1e-15);
    const Ponto v = bilhar::reflectir({0.6, 0.8}, {1, 0});
    EXPECT_DOUBLE_EQ(v.x, -0.6);
    EXPECT_DOUBLE_EQ(v.y, 0.8);
}

TEST(Fase, StepsOfARoll) {
    const Fase f{{0, 0}, {1, 2}, false};
    EXPECT_EQ(f.passos(), 101);
    EXPECT_DOUBLE_EQ(f.posição(50).x, 0.5);
    EXPECT_DOUBLE_EQ(f.posição(50).y, 1.0);
    EXPECT_NEAR(f.fim().x, 1, 1e-12);
    const Fase curta{{0, 0}, {0.0149, 1}, false};  // one step short of the end
    EXPECT_EQ(curta.passos(), 2);
    EXPECT_NEAR(curta.fim().x, 0.01, 1e-15);
    const Fase esquerda{{2, 1}, {1.5, 0}, false};
    EXPECT_EQ(esquerda.passos(), 51);
    EXPECT_NEAR(esquerda.posição(10).x, 1.9, 1e-12);
    EXPECT_NEAR(esquerda.posição(10).y, 0.8, 1e-12);
    const Fase parada{{3, 3}, {3, 3}, false};
    EXPECT_EQ(parada.passos(), 1);
    const Fase vertical{{1, 2}, {1, -1}, true};
    EXPECT_EQ(vertical.passos(), 301);
    EXPECT_DOUBLE_EQ(vertical.posição(100).x, 1);
    EXPECT_NEAR(vertical.posição(100).y, 1, 1e-12);
}

struct TacadaConhecida {
    const char* nome;
    Mesa mesa;
    Ponto vermelha, azul;
    Ponto batida;  // where the red ball meets the first cushion
    Ponto fim;     // where it stops
    bool rebate;
    // A steep roll ends up to one step of x short, which moves y by the slope.
    double folga = 0.02;
};

class Tacadas : public testing::TestWithParam<TacadaConhecida> {};

TEST_P(Tacadas, EndWhereTheyShould) {
    const TacadaConhecida& c = GetParam();
    const bilhar::Tacada t = bilhar::tacada(c.mesa, c.vermelha, c.azul);
    EXPECT_NEAR(t.pontoDeBatida.x, c.batida.x, 0.002);
    EXPECT_NEAR(t.pontoDeBatida.y, c.batida.y, 0.002);
    EXPECT_EQ(t.rebote.has_value(), c.rebate);
    const Ponto fim = fimDaVermelha(t);
    EXPECT_NEAR(fim.x, c.fim.x, c.folga);
    EXPECT_NEAR(fim.y, c.fim.y, c.folga);
    // The blue ball stops on the red ball's place.
    EXPECT_NEAR(t.azul.fim().x, c.vermelha.x, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, Tacadas,
    testing::Values(
        TacadaConhecida{"elliptic from the focus", Mesa::Elíptica, {-6, 0}, {0, 3}, {-9.725, -1.863}, {9.983, 0.472}, true},
        TacadaConhecida{"elliptic level", Mesa::Elíptica, {2, 4}, {-1, 4}, {std::sqrt(75.0), 4}, {5.038, -6.910}, true},
        TacadaConhecida{"elliptic on the axis", Mesa::Elíptica, {2, 0}, {5, 0}, {-10, 0}, {10, 0}, true},
        TacadaConhecida{"parabolic from the focus", Mesa::Parabólica, {-6, 0}, {2, 3}, {-7.934, -0.725}, {8, -0.725}, true},
        TacadaConhecida{"parabolic level left", Mesa::Parabólica, {0, 2}, {5, 2}, {-7.5, 2}, {0, -8}, true},
        TacadaConhecida{"parabolic level left, behind", Mesa::Parabólica, {0, 5}, {5, 5}, {-4.875, 5}, {-6.72, -3.2}, true, 0.045},
        TacadaConhecida{"parabolic level right", Mesa::Parabólica, {0, 5}, {-5, 5}, {8, 5}, {8, 5}, false},
        TacadaConhecida{"parabolic beyond the cushion", Mesa::Parabólica, {0, 0}, {-1, -1}, {8, 8}, {8, 8}, false},
        TacadaConhecida{"parabolic along the axis", Mesa::Parabólica, {-6, 0}, {0, 0}, {-8, 0}, {8, 0}, true},
        TacadaConhecida{"hyperbolic to the right cushion", Mesa::Hiperbólica, {0, 2}, {-2, 1}, {8, 6}, {8, 6}, false},
        TacadaConhecida{"hyperbolic through the focus", Mesa::Hiperbólica, {0, 2}, {4, 3.6}, {-3.056, 0.778}, {8, -0.290}, true},
        TacadaConhecida{"hyperbolic level left", Mesa::Hiperbólica, {-2, 0.5}, {0, 0.5}, {-3.023, 0.5}, {8, 2.569}, true},
        TacadaConhecida{"hyperbolic level right", Mesa::Hiperbólica, {-2, 0.5}, {-4, 0.5}, {8, 0.5}, {8, 0.5}, false},
        TacadaConhecida{"hyperbolic steep", Mesa::Hiperbólica, {2, -2}, {4, -9}, {-1.397, h}, {-1.397, h}, false, 0.035},
        TacadaConhecida{"hyperbolic up the branch", Mesa::Hiperbólica, {-5.5, 7}, {4, -2}, {-6.978, 8.400}, {-7.569, h}, true},
        TacadaConhecida{"hyperbolic vertex", Mesa::Hiperbólica, {0, 0}, {2, 0}, {-3, 0}, {8, 0}, true}),
    [](const testing::TestParamInfo<TacadaConhecida>& info) {
        std::string s = info.param.nome;
        for (char& ch : s)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    });

// The parabolic steps in the beyond-the-cushion shot end inside the table, one
// step short of x = 8 at the most.
TEST(Tacada, StopsAtTheStraightCushionOnItsLine) {
    // y = x meets the parabola at x = 4 + √80, beyond the straight cushion.
    const bilhar::Tacada t = bilhar::tacada(Mesa::Parabólica, {0, 0}, {-1, -1});
    EXPECT_LE(t.vermelha.fim().x, 8);
    EXPECT_GT(t.vermelha.fim().x, 7.99);
    EXPECT_NEAR(t.vermelha.fim().y, t.vermelha.fim().x, 1e-9);
    EXPECT_FALSE(t.rebote);
}

TEST(Tacada, VerticalShotRollsInY) {
    const bilhar::Tacada t = bilhar::tacada(Mesa::Elíptica, {1, 2}, {1, 0});
    EXPECT_TRUE(t.azul.emY);
    EXPECT_TRUE(t.vermelha.emY);
    EXPECT_EQ(t.azul.passos(), 201);
    EXPECT_NEAR(t.pontoDeBatida.x, 1, 1e-12);
    EXPECT_NEAR(t.pontoDeBatida.y, 8 * std::sqrt(1 - 0.01), 1e-9);
    ASSERT_TRUE(t.rebote);
    for (int i = 0; i < t.vermelha.passos(); ++i) EXPECT_EQ(t.vermelha.posição(i).x, 1);
    EXPECT_TRUE(naMesa(Mesa::Elíptica, t.rebote->fim()));
}

TEST(Tacada, VerticalReboundRollsInY) {
    // A level shot to the right meets the parabola... nowhere: it runs to x = 8.
    // On the ellipse a shot meeting the cushion where its normal is at 45°
    // comes back vertically.
    const double x0 = 100 / std::sqrt(164.0), y0 = 64 / std::sqrt(164.0);  // normal (1, 1)/√2
    const bilhar::Tacada t = bilhar::tacada(Mesa::Elíptica, {0, y0}, {-1, y0});
    EXPECT_NEAR(t.pontoDeBatida.x, x0, 1e-9);
    ASSERT_TRUE(t.rebote);
    EXPECT_TRUE(t.rebote->emY);
    EXPECT_NEAR(t.rebote->fim().x, x0, 1e-9);
    EXPECT_NEAR(t.rebote->fim().y, -y0, 0.011);
}

TEST(Tacada, BallsOnOnePlaceDoNotRoll) {
    const bilhar::Tacada t = bilhar::tacada(Mesa::Hiperbólica, {1, 1}, {1, 1});
    EXPECT_EQ(t.azul.passos(), 1);
    EXPECT_EQ(t.vermelha.passos(), 1);
    EXPECT_FALSE(t.rebote);
}

TEST(Tacada, RedBallOnTheCushion) {
    // Lying on the cushion and shot outwards, it rebounds where it lies.
    const bilhar::Tacada t = bilhar::tacada(Mesa::Elíptica, {10, 0}, {5, 0});
    EXPECT_NEAR(t.pontoDeBatida.x, 10, 1e-9);
    ASSERT_TRUE(t.rebote);
    EXPECT_NEAR(t.rebote->fim().x, -10, 0.011);
    // On the branch's vertex, shot to the left.
    const bilhar::Tacada v = bilhar::tacada(Mesa::Hiperbólica, {-3, 0}, {0, 0});
    EXPECT_NEAR(v.pontoDeBatida.x, -3, 1e-9);
    ASSERT_TRUE(v.rebote);
    EXPECT_NEAR(v.rebote->fim().x, 8, 0.011);
}

TEST(Tacada, SteepShotNeverCrossesTheBulge) {
    // Down the line x ≈ -3.1 the branch is crossed at y ≈ 1.04 and again at
    // y ≈ -1.04; the ball stops at the first crossing and rebounds there.
    const bilhar::Tacada t = bilhar::tacada(Mesa::Hiperbólica, {-3.1, 2}, {-3.08, 5});
    EXPECT_GT(t.pontoDeBatida.y, 0.9);
    EXPECT_TRUE(t.rebote);
    for (int i = 0; i < t.vermelha.passos(); ++i) EXPECT_TRUE(naMesa(Mesa::Hiperbólica, t.vermelha.posição(i)));
    // Moving right, steeply down past the vertex, the ball meets the bulge and
    // rebounds off it rather than rolling through it to the bottom cushion.
    const bilhar::Tacada direita = bilhar::tacada(Mesa::Hiperbólica, {-3.2, 2}, {-3.3, 5});
    EXPECT_NEAR(direita.pontoDeBatida.x, -3.180, 0.001);
    EXPECT_NEAR(direita.pontoDeBatida.y, 1.407, 0.001);
    ASSERT_TRUE(direita.rebote);
    EXPECT_TRUE(naMesa(Mesa::Hiperbólica, direita.rebote->fim()));
}

// Random shots on each table: every step of the red ball's roll stays on the
// table, and so does its end.
class Aleatórias : public testing::TestWithParam<Mesa> {};

TEST_P(Aleatórias, RedBallStaysOnTheTable) {
    const Mesa mesa = GetParam();
    std::mt19937 gerador(20261216u + static_cast<unsigned>(mesa));
    std::uniform_real_distribution<double> coordenada(-11.5, 11.5);
    auto pontoNaMesa = [&] {
        for (;;) {
            const Ponto p{coordenada(gerador), coordenada(gerador)};
            if (bilhar::dentro(mesa, p)) return p;
        }
    };
    int rebates = 0;
    for (int i = 0; i < 3000; ++i) {
        const Ponto r = pontoNaMesa();
        Ponto a = pontoNaMesa();
        if (i % 50 == 0) a.y = r.y;  // some level shots
        if (i % 77 == 0) a.x = r.x;  // and some vertical ones
        const bilhar::Tacada t = bilhar::tacada(mesa, r, a);
        SCOPED_TRACE(testing::Message() << nome(mesa) << " red (" << r.x << ", " << r.y << ") blue (" << a.x << ", "
                                        << a.y << ")");
        for (int k = 0; k < t.vermelha.passos(); ++k) ASSERT_TRUE(naMesa(mesa, t.vermelha.posição(k))) << k;
        if (t.rebote) {
            ++rebates;
            for (int k = 0; k < t.rebote->passos(); ++k) ASSERT_TRUE(naMesa(mesa, t.rebote->posição(k))) << k;
        }
        ASSERT_TRUE(naMesa(mesa, fimDaVermelha(t)));
    }
    EXPECT_GT(rebates, 500);
}

INSTANTIATE_TEST_SUITE_P(Tables, Aleatórias, testing::Values(Mesa::Elíptica, Mesa::Parabólica, Mesa::Hiperbólica),
                         [](const testing::TestParamInfo<Mesa>& info) {
                             switch (info.param) {
                             case Mesa::Elíptica: return std::string("elliptic");
                             case Mesa::Parabólica: return std::string("parabolic");
                             case Mesa::Hiperbólica: return std::string("hyperbolic");
                             }
                             return std::string("x");
                         });
