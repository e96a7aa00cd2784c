// The ellipse screen's own drawings: the ellipse of the reduced equation with
// its elements, the conic through four points, and the tangents of the
// "Tangentes" page. The geometry is graph/conics.h; here the fields are read,
// the student's mistakes answered, and the results drawn.
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <optional>

#include "graph/Desenho.h"
#include "graph/TracerBranches.h"
#include "graph/ErroNaExpressao.h"
#include "graph/DecimalText.h"
#include "graph/JanelaDeDesenho.h"
#include "graph/NumeroInicial.h"
#include "graph/Tracer.h"
#include "graph/conics.h"
#include "interpreter/clsEquation.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Palette.h"
#include "screens/ellipse/Form4.h"
#include "ui_Form4.h"

namespace conics = graph::conics;
using graph::avaliar;
using graph::canetaDeMarcador;
using graph::emBranco;
using graph::recta;
using graph::Telas;
using graph::TesteDaJanela;
using platform::Canvas;
using platform::MessageIcon;

namespace {

const QString IndicarAeB = QStringLiteral("É indispensável indicar os valores de a>0 e de b>0.");
const QString IndicarPontos = QStringLiteral("É necessário indicar as coordenadas de todos os pontos");
const QString SemPontosComEssaAbcissa = QStringLiteral("A elipse não tem pontos com essa abcissa.");
const QString DesenharPrimeiroAElipse = QStringLiteral("Desenhe primeiro a elipse.");
const QString IndicarAbcissa = QStringLiteral("Tem de indicar a abcissa do ponto.");
const QString IndicarCoordenadas = QStringLiteral("Tem de indicar as coordenadas do ponto.");
const QString PontoNãoExterior = QStringLiteral("O ponto não está no exterior da elipse.");
const QString IndicarRecta = QStringLiteral("Tem de indicar a equação da recta.");

constexpr qint16 True = -1;

// Palette colours of the markers and the tangents.
using namespace platform::paleta;

// Marker radii, in world units.
constexpr double RaioDoMarcadorDaElipse = 0.1;
constexpr double RaioDoDisco = 0.15;
constexpr double RaioDoPontoDeTangência = 0.12;

// The pen of the two ellipse drawings, each setting on the kept canvas and
// then on the live one. A list left with no item chosen keeps what the
// canvases have.
void canetaDaElipse(const graph::JanelaDeDesenho& janela, Canvas& kept, Canvas& live) {
    if (const std::optional<platform::FillStyle> padrão = janela.PadrãoTextura()) {
        kept.setFillStyle(*padrão);
        live.setFillStyle(*padrão);
    }
    kept.setLineStyle(platform::LineStyle::Solid);
    live.setLineStyle(platform::LineStyle::Solid);
    if (const std::optional<int> espessura = janela.Espessura()) {
        kept.setPenWidth(*espessura);
        live.setPenWidth(*espessura);
    }
    kept.setPenColour(janela.CorGráfico());
    live.setPenColour(janela.CorGráfico());
    kept.setFillColour(janela.CorTextura());
    live.setFillColour(janela.CorTextura());
}

// The outline of the ellipse as one closed curve with the canvas's fill; a
// flattened ellipse has none.
void contorno(const conics::Ellipse& elipse, Canvas& kept, Canvas& live) {
    const std::optional<conics::CircleWithAspect> c = conics::outline(elipse.a, elipse.b);
    if (!c) return;
    kept.circle(elipse.h, elipse.k, c->radius, c->aspect);
    live.circle(elipse.h, elipse.k, c->radius, c->aspect);
}

// Markers of the reduced ellipse: the group's colour is set on the kept
// canvas only; the live one, hidden again at the end, draws them with the
// ellipse's pen.
template <std::size_t N>
void marcadoresDaElipse(const std::array<conics::Point, N>& pontos, int cor, Canvas& kept, Canvas& live) {
    canetaDeMarcador(kept, cor);
    for (const conics::Point& p : pontos) {
        kept.circle(p.x, p.y, RaioDoMarcadorDaElipse);
        live.circle(p.x, p.y, RaioDoMarcadorDaElipse);
    }
}

// The major and minor axes as segments, in each canvas's pen.
void eixosDaElipse(const conics::Ellipse& e, Canvas& kept, Canvas& live) {
    kept.line(e.h - e.a, e.k, e.h + e.a, e.k);
    live.line(e.h - e.a, e.k, e.h + e.a, e.k);
    kept.line(e.h, e.k - e.b, e.h, e.k + e.b);
    live.line(e.h, e.k - e.b, e.h, e.k + e.b);
}

// The directrices across the window, in each canvas's current pen colour: on
// the kept canvas that of the last marker group drawn. A circle has none.
void directrizesDaElipse(const conics::Ellipse& e, Canvas& kept, Canvas& live) {
    const std::optional<conics::Directrices> d = conics::directrices(e);
    if (!d) return;
    for (double at : {d->first, d->second}) {
        for (Canvas* canvas : {&kept, &live}) {
            if (d->vertical) canvas->line(at, graph::LimiteDaJanela, at, -graph::LimiteDaJanela);
            else canvas->line(-graph::LimiteDaJanela, at, graph::LimiteDaJanela, at);
        }
    }
}

void pontoDeTangência(Canvas& canvas, conics::Point p) {
    canetaDeMarcador(canvas, AzulClaro);
    canvas.circle(p.x, p.y, RaioDoPontoDeTangência);
}

}  // namespace

// ---- "Gráficos": the ellipse of the reduced equation ---------------------------

void Form4::DesenharElipse_Click() {
    if (!ui_ || !janela_.ligada()) return;
    QWidget* w = loadedWindow();
    if (!(graph::númeroInicialDaCaixa(ui_->ElipseA) > 0) || !(graph::númeroInicialDaCaixa(ui_->ElipseB) > 0)) {
        platform::messageBox(w, IndicarAeB, MessageIcon::Information);
        return;
    }
    clsEquation intérprete;
    const std::optional<double> a = avaliar(intérprete, ui_->ElipseA->text(), w);
    if (!a) return;
    const std::optional<double> b = avaliar(intérprete, ui_->ElipseB->text(), w);
    if (!b) return;
    const std::optional<double> h = avaliar(intérprete, ui_->TranslElipseX->text(), w);
    if (!h) return;
    const std::optional<double> k = avaliar(intérprete, ui_->TranslElipseY->text(), w);
    if (!k) return;
    SemiEixoA = *a;
    SemiEixoB = *b;
    const conics::Ellipse elipse{*h, *k, *a, *b};

    graph::TelaViva telaViva(janela_);
    Canvas& kept = *janela_.Picture1();
    Canvas& live = *janela_.Picture2();
    canetaDaElipse(janela_, kept, live);
    contorno(elipse, kept, live);
    if (ui_->EixosElipse->isChecked()) eixosDaElipse(elipse, kept, live);
    if (ui_->CentroElipse->isChecked())
        marcadoresDaElipse(std::array{conics::Point{elipse.h, elipse.k}}, AzulClaro, kept, live);
    if (ui_->FocosElipse->isChecked()) marcadoresDaElipse(conics::foci(elipse), VermelhoClaro, kept, live);
    if (ui_->VérticesElipse->isChecked()) marcadoresDaElipse(conics::vertices(elipse), VerdeClaro, kept, live);
    if (ui_->DirectrizesElipse->isChecked()) directrizesDaElipse(elipse, kept, live);
}

// ---- "Gráficos": the conic through four points ----------------------------------

void Form4::DesenharQuatroPontos_Click() {
    if (!ui_ || !janela_.ligada()) return;
    QWidget* w = loadedWindow();
    const std::array<std::array<QLineEdit*, 2>, 4> caixas = {{{ui_->xx1, ui_->yy1},
                                                              {ui_->xx2, ui_->yy2},
                                                              {ui_->xx3, ui_->yy3},
                                                              {ui_->xx4, ui_->yy4}}};
    for (const auto& par : caixas) {
        if (emBranco(par[0]) || emBranco(par[1])) {
            platform::messageBox(w, IndicarPontos, MessageIcon::Information);
            return;
        }
    }
    clsEquation intérprete;
    std::array<conics::Point, 4> pontos;
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> x = avaliar(intérprete, caixas[i][0]->text(), w);
        if (!x) return;
        const std::optional<double> y = avaliar(intérprete, caixas[i][1]->text(), w);
        if (!y) return;
        pontos[i] = {*x, *y};
    }

    graph::TelaViva telaViva(janela_);
    Canvas& kept = *janela_.Picture1();
    Canvas& live = *janela_.Picture2();
    if (const std::optional<int> espessura = janela_.Espessura()) {
        kept.setPenWidth(*espessura);
        live.setPenWidth(*espessura);
    }
    for (Canvas* canvas : {&kept, &live}) {
        canetaDeMarcador(*canvas, VermelhoClaro);
        for (const conics::Point& p : pontos) canvas->circle(p.x, p.y, RaioDoDisco);
    }
    const conics::SecondDegreeCoefficients c = conics::conicThroughFourPoints(pontos);
    // Every case of the tracer: four points of a parabola with a vertical
    // axis, or of two vertical lines, leave no y² term.
    graph::TraçarCurvaDoSegundoGrau(intérprete, kept, live, graph::Coefficients{c.A, c.B, c.C, c.D, c.E, c.F},
                                    janela_.CorGráfico(), graph::TracerCases::All);
}

// ---- "Tangentes" --------------------------------------------------------------

void Form4::DesenharElipseTangente_Click() {
    if (!ui_ || !janela_.ligada()) return;
    QWidget* w = loadedWindow();
    if (!(graph::númeroInicialDaCaixa(ui_->ElipseA1) > 0) || !(graph::númeroInicialDaCaixa(ui_->ElipseB1) > 0)) {
        platform::messageBox(w, IndicarAeB, MessageIcon::Information);
        return;
    }
    clsEquation intérprete;
    const std::optional<double> a = avaliar(intérprete, ui_->ElipseA1->text(), w);
    if (!a) return;
    const std::optional<double> b = avaliar(intérprete, ui_->ElipseB1->text(), w);
    if (!b) return;
    const double x0 = graph::númeroInicialDaCaixa(ui_->Text18);
    AbcissaDoPonto = x0;
    if (x0 > *a || x0 < -*a) {
        platform::messageBox(w, SemPontosComEssaAbcissa, MessageIcon::None);
        janela_.PonteiroNormal();
        return;
    }
    // Only an ellipse that is drawn gives the tangent buttons its a and b: a
    // refused one leaves them on the last one drawn.
    SemiEixoA = *a;
    SemiEixoB = *b;

    {
        graph::TelaViva telaViva(janela_);
        Canvas& kept = *janela_.Picture1();
        Canvas& live = *janela_.Picture2();
        canetaDaElipse(janela_, kept, live);
        contorno(conics::Ellipse{0, 0, *a, *b}, kept, live);
    }
    ElipseDesenhada = True;
}

void Form4::Desenhar1_Click() {
    if (!ui_ || !janela_.ligada()) return;
    QWidget* w = loadedWindow();
    if (!ElipseDesenhada) {
        platform::messageBox(w, DesenharPrimeiroAElipse, MessageIcon::Information);
        return;
    }
    if (emBranco(ui_->Text18)) {
        platform::messageBox(w, IndicarAbcissa, MessageIcon::Information);
        return;
    }
    clsEquation intérprete;
    const std::optional<double> lido = avaliar(intérprete, ui_->Text18->text(), w);
    if (!lido) return;
    const double x0 = *lido;
    AbcissaDoPonto = x0;
    const double a = SemiEixoA.value_or(0);
    if (x0 > a || x0 < -a) {
        platform::messageBox(w, SemPontosComEssaAbcissa, MessageIcon::Information);
        return;
    }

    graph::TelaViva telaViva(janela_);
    Canvas& kept = *janela_.Picture1();
    Canvas& live = *janela_.Picture2();
    const QColor vermelho = platform::paletteColour(VermelhoClaro);
    // At a vertex (up to rounding) the tangent is vertical and the two points
    // are one: the kept canvas alone gets the line and the marker.
    const bool noVérticeDireito = conics::negligible(x0 - a, a);
    if (noVérticeDireito || conics::negligible(x0 + a, a)) {
        const double vértice = noVérticeDireito ? a : -a;
        recta(conics::Line::verticalAt(vértice), vermelho, TesteDaJanela::LimitesIncluídos, {kept});
        pontoDeTangência(kept, {x0, 0});
        return;
    }
    const double b = SemiEixoB.value_or(0);
    const std::array<double, 2> y = conics::ordinatesAtAbscissa(a, b, x0);
    for (Canvas* canvas : {&kept, &live}) {
        pontoDeTangência(*canvas, {x0, y[0]});
        pontoDeTangência(*canvas, {x0, y[1]});
    }
    for (double y0 : y) {
        // A flattened ellipse (b = 0) has its points but no tangent of its own.
        if (const std::optional<conics::Line> t = conics::tangentAtPoint(a, b, {x0, y0}))
            recta(*t, vermelho, TesteDaJanela::LimitesIncluídos, {kept, &live});
    }
}

void Form4::Desenhar2_Click() {
    if (!ui_ || !janela_.ligada()) return;
    QWidget* w = loadedWindow();
    if (!ElipseDesenhada) {
        platform::messageBox(w, DesenharPrimeiroAElipse, MessageIcon::Information);
        return;
    }
    if (emBranco(ui_->Text14) || emBranco(ui_->Text15)) {
        platform::messageBox(w, IndicarCoordenadas, MessageIcon::Information);
        return;
    }
    clsEquation intérprete;
    const std::optional<double> x0 = avaliar(intérprete, ui_->Text14->text(), w);
    if (!x0) return;
    const std::optional<double> y0 = avaliar(intérprete, ui_->Text15->text(), w);
    if (!y0) return;
    AbcissaDoPonto = *x0;
    const conics::Point ponto{*x0, *y0};
    const double a = SemiEixoA.value_or(0);
    const double b = SemiEixoB.value_or(0);

    Canvas& kept = *janela_.Picture1();
    Canvas& live = *janela_.Picture2();
    pontoDeTangência(kept, ponto);
    pontoDeTangência(live, ponto);
    const std::optional<std::array<conics::Line, 2>> tangentes = conics::tangentsFromPoint(a, b, ponto);
    if (!tangentes) {
        platform::messageBox(w, PontoNãoExterior, MessageIcon::Information);
        return;
    }

    graph::TelaViva telaViva(janela_);
    const QColor vermelho = platform::paletteColour(VermelhoClaro);
    for (const conics::Line& t : *tangentes) recta(t, vermelho, TesteDaJanela::LimitesIncluídos, {kept, &live});
}

void Form4::Desenhar3_Click() {
    if (!ui_ || !janela_.ligada()) return;
    QWidget* w = loadedWindow();
    if (!ElipseDesenhada) {
        platform::messageBox(w, DesenharPrimeiroAElipse, MessageIcon::Information);
        return;
    }
    if (emBranco(ui_->Text13)) {
        platform::messageBox(w, IndicarRecta, MessageIcon::Information);
        return;
    }
    // Whatever is typed is taken as the line y = n + m·x through its values
    // at 0 and 1.
    clsEquation intérprete;
    const QString f = ui_->Text13->text();
    const std::optional<double> n = avaliar(intérprete, f, w, 0);
    if (!n) return;
    const QString diferença = f + QStringLiteral("-(") + QString::fromStdString(graph::decimalText(*n)) +
                              QStringLiteral(")");
    const std::optional<double> m = avaliar(intérprete, diferença, w, 1);
    if (!m) return;
    const double a = SemiEixoA.value_or(0);
    const double b = SemiEixoB.value_or(0);

    // The line and its tangents go to the kept canvas alone: they show at
    // once when it comes back.
    graph::TelaViva telaViva(janela_);
    Canvas& kept = *janela_.Picture1();
    recta(conics::Line::withSlope(*m, *n), janela_.CorGráfico(), TesteDaJanela::LimitesExcluídos, {kept});
    const QColor vermelho = platform::paletteColour(VermelhoClaro);
    for (const conics::Line& t : conics::tangentsWithSlope(a, b, *m))
        recta(t, vermelho, TesteDaJanela::LimitesExcluídos, {kept});
}
