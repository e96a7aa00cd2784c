// The animated construction of the parabola on the "Construção" page: eight
// steps run by their boxes, one after the other, and a restart.
//
// The canvas is drawn on in the open: each drawing and each piece move shows
// at once. Provisional lines and arcs are drawn inverting what they cover
// and taken away by drawing them again the same way, on the kept image or
// off it as they were drawn. A step runs to its end without handling any
// input; real time paces it (graph/construction/framePace.h).
#include <QCheckBox>
#include <QPushButton>

#include <array>
#include <optional>

#include "graph/construction/CanvasPieces.h"
#include "graph/construction/StepBoxes.h"
#include "platform/Canvas.h"
#include "platform/Palette.h"
#include "screens/parabola/Form6.h"
#include "screens/parabola/construction.h"
#include "ui_Form6.h"

namespace p = construcao::parabola;
using namespace construcao;
using platform::Canvas;
using platform::DrawMode;
using platform::LineStyle;

namespace {

using namespace platform::paleta;

QColor cor(int paleta) { return platform::paletteColour(paleta); }

// The pieces, by their control arrays.
QWidget* Image1(Ui::Form6& u, int i) {
    const std::array<QWidget*, 5> m{u.Image1_1_, u.Image1_2_, u.Image1_3_, u.Image1_4_, u.Image1_5_};
    return m[i - 1];
}

// Prints a label with its top-left corner at a world point, in a colour of
// the palette (which stays the canvas's pen colour).
void rótulo(Canvas* tela, const QString& texto, Ponto canto, int paleta) {
    tela->setPenColour(cor(paleta));
    tela->setCurrentPosition(canto.x, canto.y);
    tela->print(texto);
}

// The lines of step D from Q: to F, and square to r. Drawn twice in invert
// mode they leave the canvas as it was.
void linhasDeQ(Canvas* tela) {
    linha(tela, p::Q, p::F);
    linha(tela, p::Q, {p::O.x, p::Q.y});
}

// The parallels to r, from y = 6.5 to −6.5, in the pen colour or a colour
// of their own.
void paralela(Canvas* tela, double x) { tela->line(x, 6.5, x, -6.5); }
void paralela(Canvas* tela, double x, const QColor& c) { tela->line(x, 6.5, x, -6.5, c); }

// An arc of dots about F, the upper side first, then the lower; a dot whose
// root rounding took away is skipped. Without a colour, in the pen colour.
void arco(Canvas* tela, const Contagem& contagem, std::optional<float> (*altura)(float),
          std::optional<QColor> c = std::nullopt) {
    for (const int lado : {+1, -1})
        percorrer(contagem, [&](float x) {
            const std::optional<float> y = altura(x);
            if (!y) return;
            if (c)
                tela->dot(x, lado * *y, *c);
            else
                tela->dot(x, lado * *y);
        });
}

// A rod from r swings down onto F, a frame a step, and gives the radius of
// a circle about F, whose arc is drawn; where it crosses its parallel lie
// two points of the parabola, which their dots mark.
void círculo(Canvas* tela, QWidget* haste, const Contagem& arcoDoCírculo, std::optional<float> (*altura)(float),
             const p::PontosAchados& achados, QWidget* acima, QWidget* abaixo) {
    mover(tela, haste, p::haste(p::RotaçãoDaHaste.início));
    Ritmo quadro = ritmo(tela, p::TempoDeQuadroDaHaste);
    percorrer(p::RotaçãoDaHaste, [&](float x) {
        mover(tela, haste, p::haste(x));
        quadro.pausa();
    });
    arco(tela, arcoDoCírculo, altura);
    mover(tela, acima, p::canto(achados.acima));
    mover(tela, abaixo, p::canto(achados.abaixo));
}

// Thin dotted lines inverting what they cover, kept or not.
void traçoInvertido(Canvas* tela, bool persistente) {
    tela->setPersistent(persistente);
    tela->setDrawMode(DrawMode::Invert);
    tela->setLineStyle(LineStyle::Dot);
}

}  // namespace

// ---------------------------------------------------------------------------
// Connections and the start

std::array<QCheckBox*, 8> Form6::caixasDosPassos() const {
    const Ui::Form6& u = *ui_;
    return {u.Check3A, u.Check3B, u.Check3C, u.Check3D, u.Check3E, u.Check3F, u.Check3G, u.Check3I};
}

void Form6::ligarConstrução(QMainWindow* window) {
    new PressõesNosPassos(
        caixasDosPassos(), [this](int passo, Qt::MouseButton botão) { Check3_MouseDown(passo, botão); }, window);
    QObject::connect(ui_->Recomeçar, &QPushButton::clicked, window, [] { Form6::instance().Recomeçar_Click(); });
}

void Form6::arrumarConstrução() {
    Ui::Form6& u = *ui_;
    Canvas* tela = u.Picture3;
    arrumar(tela,
            {Image1(u, 1), Image1(u, 2), Image1(u, 3), Image1(u, 4), Image1(u, 5), u.Image3_1_, u.Image2_1_,
             u.Image2_2_, u.Image4_6_},
            FiguraArrumada);
    arrumar(tela, {u.Shape6, u.Shape7}, HasteArrumada);
    recomeçarSequência(caixasDosPassos());
}

// ---------------------------------------------------------------------------
// Presses on the boxes

void Form6::Check3_MouseDown(int step, Qt::MouseButton) {
    static constexpr std::array<void (Form6::*)(), 8> passos{
        &Form6::DirectrizEFoco,   &Form6::PerpendicularFO, &Form6::Vértice,        &Form6::PontoQ,
        &Form6::PrimeiraParalela, &Form6::PrimeiroCírculo, &Form6::SegundoCírculo, &Form6::PontosDaParábola};
    executarPasso(*this, caixasDosPassos(), passos, step);
    ui_->Picture3->flush();
}

// ---------------------------------------------------------------------------
// The steps

// A line r and a point F off it.
void Form6::DirectrizEFoco() {
    Ui::Form6& u = *ui_;
    Canvas* tela = u.Picture3;
    tela->setPersistent(true);
    tela->setLineStyle(LineStyle::Solid);
    tela->setPenWidth(2);
    tela->setFontBold(true);
    tela->setFontSize(10);
    tela->setFontName(QStringLiteral("Times New Roman"));
    tela->line(p::Directriz, 9, p::Directriz, -9, cor(AzulClaro));
    // The picture stands a little right of F (its disc on about −4.95).
    mover(tela, u.Image3_1_, {-5.2f, 0.26f});
    rótulo(tela, QStringLiteral("r"), {-7.4f, 8.9f}, AzulClaro);
    rótulo(tela, QStringLiteral("F"), {-4.7f, -0.2f}, VermelhoClaro);
}

// The distance from F to r: the segment FO on the perpendicular from F.
void Form6::PerpendicularFO() {
    Ui::Form6& u = *ui_;
    Canvas* tela = u.Picture3;
    tela->setPersistent(true);
    tela->setLineStyle(LineStyle::Dot);
    tela->setPenWidth(1);
    tela->line(-8, 0, 8, 0, cor(Preto));
    mover(tela, Image1(u, 1), p::canto(p::O));
    rótulo(tela, QStringLiteral("O"), {-7.5f, -0.2f}, AzulClaro);
}

// The midpoint P of FO, as far from F as from r.
void Form6::Vértice() {
    Ui::Form6& u = *ui_;
    Canvas* tela = u.Picture3;
    mover(tela, u.Image2_1_, p::canto(p::P));
    rótulo(tela, QStringLiteral("P"), {-6.2f, -0.2f}, Preto);
}

// A point Q of the plane and its distances to F and to r, shown only.
void Form6::PontoQ() {
    Ui::Form6& u = *ui_;
    Canvas* tela = u.Picture3;
    traçoInvertido(tela, false);
    mover(tela, u.Image2_2_, p::canto(p::Q));
    linhasDeQ(tela);
    mover(tela, u.Image2_2_, p::canto(p::Q));
    mover(tela, u.Image4_6_, {4.0f, 3.7f});
}

// Q's lines go; every point of a parallel to r is as far from r.
void Form6::PrimeiraParalela() {
    Ui::Form6& u = *ui_;
    Canvas* tela = u.Picture3;
    traçoInvertido(tela, false);
    linhasDeQ(tela);
    arrumar(tela, {u.Image2_2_, u.Image4_6_}, FiguraArrumada);
    tela->setPersistent(true);
    paralela(tela, p::PrimeiraParalela);
    mover(tela, u.Shape6, p::haste(p::RotaçãoDaHaste.início));
}

// The rod swings onto F and gives the radius of a circle about F; where it
// crosses the parallel lie two points of the parabola, (2, ±√32).
void Form6::PrimeiroCírculo() {
    Ui::Form6& u = *ui_;
    Canvas* tela = u.Picture3;
    // The arc is kept, inverting, thin and dotted, as the parallel was drawn.
    círculo(tela, u.Shape6, p::PrimeiroArco, p::alturaDoPrimeiroArco, p::pontosDaPrimeiraParalela(), Image1(u, 2),
            Image1(u, 3));
}

// The first circle and parallel go; another parallel gives (0, ±√24).
void Form6::SegundoCírculo() {
    Ui::Form6& u = *ui_;
    Canvas* tela = u.Picture3;
    mover(tela, u.Shape6, HasteArrumada);
    traçoInvertido(tela, true);
    // In invert mode the colours given play no part: the figures go.
    arco(tela, p::PrimeiroArco, p::alturaDoPrimeiroArco, cor(Preto));
    paralela(tela, p::PrimeiraParalela, cor(Branco));
    paralela(tela, p::SegundaParalela);
    círculo(tela, u.Shape7, p::SegundoArco, p::alturaDoSegundoArco, p::pontosDaSegundaParalela(), Image1(u, 4),
            Image1(u, 5));
}

// The found points and the second circle go, and the parabola y² = 4x + 24
// is traced from its vertex outwards, a point at a time, upper half first,
// with the point's equal distances to r and to F shown at each.
void Form6::PontosDaParábola() {
    Ui::Form6& u = *ui_;
    Canvas* tela = u.Picture3;
    arrumar(tela, {Image1(u, 2), Image1(u, 3), Image1(u, 4), Image1(u, 5)}, FiguraArrumada);
    mover(tela, u.Shape7, HasteArrumada);
    traçoInvertido(tela, true);
    arco(tela, p::SegundoArco, p::alturaDoSegundoArco, cor(Branco));
    paralela(tela, p::SegundaParalela, cor(Branco));
    traçoInvertido(tela, false);

    const QColor azul = cor(AzulClaro);
    Ritmo quadro = ritmo(tela, p::TempoDeQuadro);
    for (const int lado : {+1, -1})
        percorrer(p::Traçado, [&](float x) {
            const std::optional<float> altura = p::alturaDaParábola(x);
            if (!altura) return;
            const Ponto ponto{x, lado * *altura};
            tela->setDrawMode(DrawMode::Normal);
            tela->setPenWidth(2);
            tela->dot(ponto.x, ponto.y, azul);
            tela->setPenWidth(1);
            tela->setDrawMode(DrawMode::Invert);
            auto distâncias = [&] {
                linha(tela, ponto, {p::O.x, ponto.y});
                linha(tela, ponto, p::F);
            };
            distâncias();
            quadro.pausa();
            distâncias();
        });
}

// ---------------------------------------------------------------------------
// Restart

void Form6::Recomeçar_Click() {
    Ui::Form6& u = *ui_;
    Canvas* tela = u.Picture3;
    tela->clearPicture();
    arrumar(tela,
            {Image1(u, 1), Image1(u, 2), Image1(u, 3), Image1(u, 4), Image1(u, 5), u.Image3_1_, u.Image2_1_,
             u.Image2_2_, u.Image4_6_},
            FiguraArrumada);
    arrumar(tela, {u.Shape6, u.Shape7}, HasteArrumada);
    // Only the drawing mode goes back; each step sets the rest it needs.
    tela->setDrawMode(DrawMode::Normal);
    recomeçarSequência(caixasDosPassos());
    tela->flush();
}
