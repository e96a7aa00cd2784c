// The animated construction of the hyperbola on the "Construção" page: seven
// steps run by their boxes, one after the other, and a restart.
//
// The canvas is drawn on in the open: each drawing and each piece move shows
// at once. The arcs and the points where they meet are drawn inverting what
// they cover, off the kept image, so the next repaint takes them away. A
// step runs to its end without handling any input; real time paces it
// (graph/construction/framePace.h).
#include <QCheckBox>
#include <QPushButton>

#include <array>
#include <chrono>
#include <optional>

#include "graph/construction/CanvasPieces.h"
#include "graph/construction/StepBoxes.h"
#include "platform/Canvas.h"
#include "platform/Palette.h"
#include "screens/hyperbola/Form5.h"
#include "screens/hyperbola/construction.h"
#include "ui_Form5.h"

namespace h = construcao::hiperbole;
using namespace construcao;
using platform::Canvas;
using platform::DrawMode;
using platform::LineStyle;

namespace {

// After a restart every piece waits further out of sight than at load.
constexpr Ponto PeçaRecolhida{35.0f, 35.0f};

constexpr int CorDoSegmento = 12;  // light red
constexpr int CorDaLinha = 0;      // black
constexpr int CorDoFundo = 15;     // white
constexpr int CorDosRamos = 9;     // light blue

// The pieces, by their control arrays.
QWidget* Image1(Ui::Form5& u, int i) {
    const std::array<QWidget*, 4> m{u.Image1_1_, u.Image1_2_, u.Image1_3_, u.Image1_4_};
    return m[i - 1];
}
QWidget* Image3(Ui::Form5& u, int i) { return i == 1 ? u.Image3_1_ : u.Image3_2_; }
QWidget* Image4(Ui::Form5& u, int i) {
    const std::array<QWidget*, 5> m{u.Image4_1_, u.Image4_2_, u.Image4_3_, u.Image4_4_, u.Image4_5_};
    return m[i - 1];
}
QWidget* Image5(Ui::Form5& u, int i) { return i == 1 ? u.Image5_1_ : u.Image5_2_; }
QWidget* Image6(Ui::Form5& u, int i) { return i == 1 ? u.Image6_1_ : u.Image6_2_; }

// A dot picture whose disc stands on a world point.
Ponto discoEm(double x, double y) {
    return cantoDoDisco({simples(x), simples(y)}, h::DesvioDoDisco);
}

// A rod and its end dots swing along a loop, a frame a step.
template <class Lugar>
void girarHaste(Canvas* tela, const Contagem& contagem, Lugar lugar, QWidget* haste, QWidget* início, QWidget* fim) {
    Ritmo quadro = ritmo(tela, h::TempoDeQuadro);
    percorrer(contagem, [&](float x) {
        const h::Haste l = lugar(x);
        mover(tela, haste, l.haste);
        mover(tela, início, l.início);
        mover(tela, fim, l.fim);
        quadro.pausa();
    });
}

// An arc of dots in the pen colour, the upper side first, then the lower;
// a dot whose root rounding took away is skipped.
template <class Altura>
void arco(Canvas* tela, const Contagem& contagem, Altura altura) {
    for (const int lado : {+1, -1})
        percorrer(contagem, [&](float x) {
            if (const std::optional<float> y = altura(x)) tela->dot(x, lado * *y);
        });
}

}  // namespace

// ---------------------------------------------------------------------------
// Connections and the start

std::array<QCheckBox*, 7> Form5::caixasDosPassos() const {
    const Ui::Form5& u = *ui_;
    return {u.Check2A, u.Check2B, u.Check2C, u.Check2D, u.Check2E, u.Check2F, u.Check2G};
}

void Form5::ligarConstrução(QMainWindow* window) {
    new PressõesNosPassos(
        caixasDosPassos(), [this](int passo, Qt::MouseButton botão) { Check2_MouseDown(passo, botão); }, window);
    QObject::connect(ui_->Recomeçar, &QPushButton::clicked, window, [] { Form5::instance().Recomeçar_Click(); });
}

void Form5::arrumarConstrução() {
    Ui::Form5& u = *ui_;
    Canvas* tela = u.Picture3;
    arrumar(tela,
            {Image1(u, 1), Image1(u, 2), Image1(u, 3), Image1(u, 4), Image4(u, 1), Image4(u, 2), Image4(u, 3),
             Image4(u, 4), Image4(u, 5), Image3(u, 1), Image3(u, 2), u.Image2_1_, Image5(u, 1), Image5(u, 2),
             Image6(u, 1), Image6(u, 2)},
            FiguraArrumada);
    arrumar(tela, {u.Shape2, u.Shape3, u.Shape4, u.Shape5}, HasteArrumada);
    recomeçarSequência(caixasDosPassos());
}

// ---------------------------------------------------------------------------
// Presses on the boxes

void Form5::Check2_MouseDown(int step, Qt::MouseButton) {
    static constexpr std::array<void (Form5::*)(), 7> passos{&Form5::Focos,   &Form5::SegmentoF1F2, &Form5::DescidaDeA1A2,
                                                             &Form5::PontoP,  &Form5::ArcoEmF2,     &Form5::ArcoEmF1,
                                                             &Form5::RamosDaHipérbole};
    executarPasso(*this, caixasDosPassos(), passos, step);
    ui_->Picture3->flush();
}

// ---------------------------------------------------------------------------
// The steps

// Two distinct points, the foci F1 and F2.
void Form5::Focos() {
    Ui::Form5& u = *ui_;
    Canvas* tela = u.Picture3;
    tela->setPersistent(true);
    mover(tela, Image3(u, 1), discoEm(-h::c, 0));
    mover(tela, Image3(u, 2), discoEm(h::c, 0));
    mover(tela, Image4(u, 3), {simples(-h::c - 0.1), -0.46f});
    mover(tela, Image4(u, 4), {simples(h::c - 0.05), -0.46f});
}

// Their distance: the segment F1F2, kept on the canvas.
void Form5::SegmentoF1F2() {
    Canvas* tela = ui_->Picture3;
    tela->setPenWidth(2);
    tela->line(-h::c, 0, h::c, 0, platform::paletteColour(CorDoSegmento));
}

// A shorter segment A1A2 comes down onto the axis between the foci, its ends
// on the vertices; the line F1F2 goes on, dotted, beyond the foci.
void Form5::DescidaDeA1A2() {
    Ui::Form5& u = *ui_;
    Canvas* tela = u.Picture3;
    auto colocar = [&](const h::SegmentoA1A2& s) {
        mover(tela, u.Shape2, s.barra);
        mover(tela, Image1(u, 1), s.a1);
        mover(tela, Image1(u, 2), s.a2);
        mover(tela, Image4(u, 1), s.rótuloA1);
        mover(tela, Image4(u, 2), s.rótuloA2);
    };
    colocar(h::segmentoNaAltura(h::DescidaDoSegmento.início));
    u.Shape2->show();
    // The descent lasts a fixed number of frames, shared among its positions.
    Ritmo posição = ritmo(tela, std::chrono::nanoseconds(h::TempoDeQuadro) * h::QuadrosDaDescida /
                                                passagens(h::DescidaDoSegmento));
    percorrer(h::DescidaDoSegmento, [&](float y) {
        colocar(h::segmentoNaAltura(y));
        posição.pausa();
    });
    tela->setLineStyle(LineStyle::Dot);
    tela->setPenWidth(1);
    const QColor preto = platform::paletteColour(CorDaLinha);
    tela->line(-8, 0, -h::c, 0, preto);
    tela->line(h::c, 0, 8, 0, preto);
}

// A point P on the line F1F2 beyond A1A2, and the three rods A1A2, A2P and
// A1P stacked above the axis.
void Form5::PontoP() {
    Ui::Form5& u = *ui_;
    Canvas* tela = u.Picture3;
    mover(tela, u.Image2_1_, {6.74f, 0.25f});
    mover(tela, Image4(u, 5), {6.74f, -0.6f});
    mover(tela, u.Shape3, {simples(-h::a), 2.0f});
    u.Shape3->show();
    const h::Haste a2p = h::hasteA2P(h::RotaçãoDeA2P.início);
    const h::Haste a1p = h::hasteA1P(h::RotaçãoDeA1P.início);
    mover(tela, u.Shape4, a2p.haste);
    u.Shape4->show();
    mover(tela, u.Shape5, a1p.haste);
    u.Shape5->show();
    mover(tela, Image1(u, 3), discoEm(-h::a, 2));
    mover(tela, Image1(u, 4), discoEm(h::a, 2));
    mover(tela, Image5(u, 1), a2p.início);
    mover(tela, Image5(u, 2), a2p.fim);
    mover(tela, Image6(u, 1), a1p.início);
    mover(tela, Image6(u, 2), a1p.fim);
}

// The rod A2P swings onto F2 and gives the radius of the arc about F2.
void Form5::ArcoEmF2() {
    Ui::Form5& u = *ui_;
    Canvas* tela = u.Picture3;
    girarHaste(tela, h::RotaçãoDeA2P, h::hasteA2P, u.Shape4, Image5(u, 1), Image5(u, 2));
    // Off the kept image and inverting: the pen is still thin and dotted.
    tela->setPersistent(false);
    tela->setDrawMode(DrawMode::Invert);
    arco(tela, h::ArcoEmF2, h::alturaDoArcoEmF2);
}

// The rod A1P swings onto F1 and gives the radius of the arc about F1; the
// two points where the arcs cross are marked.
void Form5::ArcoEmF1() {
    Ui::Form5& u = *ui_;
    Canvas* tela = u.Picture3;
    girarHaste(tela, h::RotaçãoDeA1P, h::hasteA1P, u.Shape5, Image6(u, 1), Image6(u, 2));
    arco(tela, h::ArcoEmF1, h::alturaDoArcoEmF1);
    const Ponto encontro = h::encontroDosArcos();
    tela->setPenWidth(7);
    tela->dot(encontro.x, encontro.y);
    tela->dot(encontro.x, -encontro.y);
}

// The arcs go, the pieces are put away but the foci, and the hyperbola
// x² − y² = 4 grows from its vertices outwards, right branch first.
void Form5::RamosDaHipérbole() {
    Ui::Form5& u = *ui_;
    Canvas* tela = u.Picture3;
    tela->refresh();
    tela->setPenWidth(2);
    tela->setDrawMode(DrawMode::Normal);
    tela->setPersistent(true);
    // The segment F1F2 and its dotted continuations leave the kept image.
    tela->line(-8, 0, 8, 0, platform::paletteColour(CorDoFundo));
    tela->setPersistent(false);
    arrumar(tela,
            {Image1(u, 1), Image1(u, 2), Image1(u, 3), Image1(u, 4), Image4(u, 1), Image4(u, 2), Image5(u, 1),
             Image5(u, 2), u.Image2_1_, Image4(u, 5), Image6(u, 1), Image6(u, 2)},
            FiguraArrumada);
    arrumar(tela, {u.Shape2, u.Shape3, u.Shape4, u.Shape5}, HasteArrumada);
    tela->setDrawMode(DrawMode::Normal);
    tela->setLineStyle(LineStyle::Dot);
    tela->setPenWidth(2);
    const QColor azul = platform::paletteColour(CorDosRamos);
    for (const Contagem& ramo : {h::RamoDireito, h::RamoEsquerdo})
        percorrer(ramo, [&](float x) {
            const std::optional<float> y = h::alturaDaHipérbole(x);
            if (!y) return;
            tela->dot(x, *y, azul);
            tela->dot(x, -*y, azul);
        });
}

// ---------------------------------------------------------------------------
// Restart

void Form5::Recomeçar_Click() {
    Ui::Form5& u = *ui_;
    Canvas* tela = u.Picture3;
    tela->clearPicture();
    arrumar(tela,
            {Image1(u, 1), Image1(u, 2), Image1(u, 3), Image1(u, 4), u.Image2_1_, Image3(u, 1), Image3(u, 2),
             Image4(u, 1), Image4(u, 2), Image4(u, 3), Image4(u, 4), Image4(u, 5), Image5(u, 1), Image5(u, 2),
             Image6(u, 1), Image6(u, 2), u.Shape2, u.Shape3, u.Shape4, u.Shape5},
            PeçaRecolhida);
    // Only the drawing mode goes back; each step sets the rest it needs.
    tela->setDrawMode(DrawMode::Normal);
    recomeçarSequência(caixasDosPassos());
    tela->flush();
}
