// The animated construction of the ellipse on the "Construção" page: six
// steps run by their boxes, one after the other, and a restart.
//
// The canvas is drawn on in the open: each drawing and each marker move shows
// at once, and the moving lines of a frame are taken away by drawing them a
// second time in invert mode. A step runs to its end without handling any
// input; real time paces it (graph/construction/framePace.h).
#include <QCheckBox>
#include <QLabel>

#include <algorithm>
#include <array>
#include <chrono>

#include "graph/Shapes.h"
#include "graph/construction/CanvasPieces.h"
#include "graph/construction/StepBoxes.h"
#include "platform/Canvas.h"
#include "platform/Palette.h"
#include "screens/ellipse/Form4.h"
#include "screens/ellipse/construction.h"
#include "ui_Form4.h"

using construcao::linha;
using construcao::mover;
using construcao::Peças;
using construcao::Ponto;
using construcao::ritmo;
using platform::Canvas;
using platform::DrawMode;
using platform::LineStyle;

namespace {

// Markers wait out of sight at the constructions' corners.
constexpr Ponto MarcadorArrumado = construcao::FiguraArrumada;
constexpr Ponto BarraArrumada = construcao::HasteArrumada;

constexpr int CorDoSegmento = 12;  // light red
constexpr int CorDoTraço = 9;      // light blue

// The markers, by their control arrays.
QWidget* Image1(Ui::Form4& u, int i) {
    const std::array<QWidget*, 5> m{u.Image1_1_, u.Image1_2_, u.Image1_3_, u.Image1_4_, u.Image1_5_};
    return m[i - 1];
}
QWidget* Image3(Ui::Form4& u, int i) { return i == 1 ? u.Image3_1_ : u.Image3_2_; }
QWidget* Image4(Ui::Form4& u, int i) {
    const std::array<QWidget*, 5> m{u.Image4_1_, u.Image4_2_, u.Image4_3_, u.Image4_4_, u.Image4_5_};
    return m[i - 1];
}

// P–R, then P–L.
void peças(Canvas* tela, const Peças& p) {
    linha(tela, p.p, p.r);
    linha(tela, p.p, p.l);
}

// The moving lines of steps 4 to 6: thin, dotted, inverting what they cover.
void traçoQueSeDesfaz(Canvas* tela) {
    tela->setPersistent(false);
    tela->setDrawMode(DrawMode::Invert);
    tela->setLineStyle(LineStyle::Dot);
    tela->setPenWidth(1);
}

}  // namespace

// ---------------------------------------------------------------------------
// Presses on the boxes

std::array<QCheckBox*, 6> Form4::caixasDosPassos() const {
    const Ui::Form4& u = *ui_;
    return {u.Check1A, u.Check1B, u.Check1C, u.Check1D, u.Check1E, u.Check1G};
}

void Form4::Check1_MouseDown(int step, Qt::MouseButton) {
    if (step < 1 || step > 6 || !caixasDosPassos()[step - 1]->isEnabled()) return;
    switch (step) {
    case 1: PontosFixos(); break;
    case 2: SegmentoF1F2(); break;
    case 3: DescidaDeA1A2(); break;
    case 4: QuebraEmP(); break;
    case 5: OutraPosiçãoDeP(); break;
    case 6: ConjuntoDosPontosP(); break;
    }
    ui_->Picture3->flush();
}

void Form4::concluirPasso(int step) { construcao::concluirPasso(caixasDosPassos(), step); }

// ---------------------------------------------------------------------------
// The steps

// Two distinct fixed points, F1 and F2.
void Form4::PontosFixos() {
    Ui::Form4& u = *ui_;
    Canvas* tela = u.Picture3;
    mover(tela, Image3(u, 1), {-6.2f, 0.26f});
    mover(tela, Image3(u, 2), {5.8f, 0.26f});
    mover(tela, Image4(u, 3), {-6.05f, -0.34f});
    mover(tela, Image4(u, 4), {5.95f, -0.34f});
    concluirPasso(1);
}

// Their distance: the segment F1F2, kept on the canvas.
void Form4::SegmentoF1F2() {
    Canvas* tela = ui_->Picture3;
    tela->setPersistent(true);
    tela->setPenWidth(2);
    tela->setDrawMode(DrawMode::Normal);
    tela->line(-construcao::AbcissaDosPontosFixos, 0, construcao::AbcissaDosPontosFixos, 0,
               platform::paletteColour(CorDoSegmento));
    concluirPasso(2);
}

// A longer segment A1A2 comes down onto the axis.
void Form4::DescidaDeA1A2() {
    Ui::Form4& u = *ui_;
    Canvas* tela = u.Picture3;
    u.Shape1->show();
    // The descent lasts a fixed number of frames, shared among its positions.
    construcao::Ritmo posição =
        ritmo(tela, std::chrono::nanoseconds(construcao::TempoDeQuadro) * construcao::QuadrosDaDescidaDaBarra /
                        construcao::passagens(construcao::DescidaDaBarra));
    construcao::percorrer(construcao::DescidaDaBarra, [&](float y) {
        const construcao::Barra b = construcao::barraNaAltura(y);
        mover(tela, u.Shape1, b.barra);
        mover(tela, Image1(u, 1), b.a1);
        mover(tela, Image1(u, 2), b.a2);
        posição.pausa();
    });
    tela->setPersistent(false);
    mover(tela, Image4(u, 1), {-8.0f, -0.3f});
    mover(tela, Image4(u, 2), {7.8f, -0.3f});
    mover(tela, Image1(u, 4), {-7.7f, 0.26f});
    mover(tela, Image1(u, 5), {7.3f, 0.26f});
    concluirPasso(3);
}

// A1A2 made to end on F1 and F2 must break, at a point P.
void Form4::QuebraEmP() {
    Ui::Form4& u = *ui_;
    Canvas* tela = u.Picture3;
    traçoQueSeDesfaz(tela);
    tela->line(-7.5, 0.001, 7.5, 0.001);
    mover(tela, Image4(u, 1), MarcadorArrumado);
    mover(tela, Image4(u, 2), MarcadorArrumado);
    mover(tela, u.Shape1, BarraArrumada);
    mover(tela, Image1(u, 4), MarcadorArrumado);
    mover(tela, Image1(u, 5), MarcadorArrumado);

    construcao::Ritmo quadro = ritmo(tela, construcao::TempoDeQuadro);
    const float x = construcao::percorrer(construcao::SubidaDeP, [&](float x) {
        const Peças p = construcao::peçasNaSubida(x);
        peças(tela, p);
        mover(tela, Image1(u, 1), construcao::cantoDeA1NaSubida(x));
        mover(tela, Image1(u, 2), construcao::cantoDeA2NaSubida(x));
        quadro.pausa();
        peças(tela, p);
    });

    mover(tela, Image4(u, 5), {4.2f, 4.2f});
    mover(tela, Image1(u, 3), construcao::cantoDePNoFimDaSubida(x));
    peças(tela, construcao::peçasNaSubida(x));
    concluirPasso(4);
}

// P in a second position, below the axis.
void Form4::OutraPosiçãoDeP() {
    Ui::Form4& u = *ui_;
    Canvas* tela = u.Picture3;
    traçoQueSeDesfaz(tela);
    mover(tela, Image4(u, 5), MarcadorArrumado);
    // Takes away the pieces that step 4 left (or, when a repaint has already
    // taken them away, shows them until step 6).
    peças(tela, construcao::peçasEmQuatro());
    mover(tela, Image1(u, 3), MarcadorArrumado);

    construcao::Ritmo quadro = ritmo(tela, construcao::TempoDeQuadro);
    const float x = construcao::percorrer(construcao::DescidaDeP, [&](float x) {
        const Peças p = construcao::peçasNaDescida(x);
        peças(tela, p);
        mover(tela, Image1(u, 1), construcao::cantoDeA1NaDescida(x));
        mover(tela, Image1(u, 2), construcao::cantoDeA2NaDescida(x));
        quadro.pausa();
        peças(tela, p);
    });

    peças(tela, construcao::peçasNaDescida(x));
    mover(tela, Image1(u, 3), {-4.25f, static_cast<float>(0.24 - construcao::k)});
    mover(tela, Image4(u, 5), {-4.4f, -4.0f});
    concluirPasso(5);
}

// The set of all the points P: P travels once along the ellipse, leaving its
// trail, with the two pieces following it.
void Form4::ConjuntoDosPontosP() {
    Ui::Form4& u = *ui_;
    Canvas* tela = u.Picture3;
    tela->setPersistent(false);
    tela->refresh();
    mover(tela, Image1(u, 3), MarcadorArrumado);
    mover(tela, Image4(u, 5), MarcadorArrumado);
    traçoQueSeDesfaz(tela);

    construcao::Ritmo quadro = ritmo(tela, construcao::TempoDeQuadro);
    construcao::percorrer(construcao::SubidaDeP, [&](float x) {
        const Peças p = construcao::peçasNaSubida(x);
        peças(tela, p);
        quadro.pausa();
        peças(tela, p);
    });

    tela->setPenWidth(2);
    tela->setDrawMode(DrawMode::Normal);
    const QColor traço = platform::paletteColour(CorDoTraço);
    for (const construcao::FaseDoTraçado& fase : construcao::FasesDoTraçado) {
        construcao::percorrer(fase.contagem, [&](float x) {
            const Ponto ponto{x, construcao::alturaDaElipse(x, fase.lado)};
            const Peças p = construcao::peçasNoTraçado(ponto);
            tela->setPenWidth(2);
            tela->setDrawMode(DrawMode::Normal);
            tela->dot(ponto.x, ponto.y, traço);
            tela->setPenWidth(1);
            tela->setDrawMode(DrawMode::Invert);
            peças(tela, p);
            quadro.pausa();
            peças(tela, p);
        });
    }

    concluirPasso(6);
    tela->setDrawMode(DrawMode::Normal);
}

// ---------------------------------------------------------------------------
// Restart

void Form4::Recomeçar_Click() {
    Ui::Form4& u = *ui_;
    Canvas* tela = u.Picture3;
    tela->clearPicture();
    construcao::arrumar(tela,
                        {Image1(u, 1), Image3(u, 1), Image4(u, 1), Image1(u, 2), Image3(u, 2), Image4(u, 2),
                         Image1(u, 3), Image1(u, 4), Image1(u, 5), Image4(u, 3), Image4(u, 4), Image4(u, 5)},
                        MarcadorArrumado);
    mover(tela, u.Shape1, BarraArrumada);
    construcao::recomeçarSequência(caixasDosPassos());
    tela->flush();
}
