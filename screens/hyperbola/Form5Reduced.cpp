// The hyperbolas of the reduced equation on the "Gráficos" page, with their
// optional elements. The curve is the student's own texts evaluated point by
// point; the elements come from the boxes' leading numbers through
// hyperbola.h.
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "graph/Desenho.h"
#include "graph/JanelaDeDesenho.h"
#include "interpreter/clsEquation.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Palette.h"
#include "screens/hyperbola/Form5.h"
#include "screens/hyperbola/hyperbola.h"
#include "ui_Form5.h"

using platform::Canvas;
using platform::MessageIcon;

namespace {

const QString AeBInteirosPositivos = QStringLiteral("Os valores de a e de b têm de ser inteiros positivos.");
const QString AeBPositivos = QStringLiteral("Os valores de a e de b têm de ser positivos.");
const QString IndicarIntervalo = QStringLiteral("Deve indicar entre que valores pretende o gráfico.");

// Palette colours of the elements.
using namespace platform::paleta;

constexpr double RaioDoMarcador = 0.1;

// A run of x never leaves the visible world (±12.96) by more than this: a
// centre typed as "1e20" draws what shows and returns at once.
constexpr double AlcanceDasCorridas = 13;

// Where every text of a click is read before it draws. A square root
// undefined at one x ends the evaluation there and hides what the rest of
// the text would raise (a blank k leaves "+(" with nothing before it), so
// the texts are read at both ends of the runs too, where the root of the
// left and right branches is defined whenever any of them shows.
constexpr std::array<double, 3> AbcissasDeLeitura{0, -AlcanceDasCorridas, AlcanceDasCorridas};

// Ends of the element lines are kept this close to the window, so that a
// bound such as 1e300 draws the same visible segment.
constexpr double AlcanceDasLinhas = 1e6;

double perto(double v) { return std::clamp(v, -AlcanceDasLinhas, AlcanceDasLinhas); }

// What one click reads and works with.
struct Leitura {
    QString a, b, h, k;          // the texts as typed
    hyperbola::Hyperbola números;  // their leading numbers
    double m = 0, M = 0;          // the range of y
};

// The texts of the two branches, y = k ± (b/a)·sqr((x - h)·(x - h) ∓ a·a):
// "-" before a·a for the branches to the left and right, "+" for those up and
// down. The typed a and b stand inside parentheses, so that the curve is
// that of the value typed ("1+2" is 3).
QString ramo(const Leitura& l, bool superior, hyperbola::Position posição) {
    const QString sinal = superior ? QStringLiteral("+") : QStringLiteral("-");
    const QString dentro = posição == hyperbola::Position::Horizontal ? QStringLiteral("-") : QStringLiteral("+");
    return l.k + sinal + QStringLiteral("((") + l.b + QStringLiteral(")/(") + l.a + QStringLiteral("))*sqr((x-(") +
           l.h + QStringLiteral("))* (x-(") + l.h + QStringLiteral("))") + dentro + QStringLiteral("(") + l.a +
           QStringLiteral(")*(") + l.a + QStringLiteral("))");
}

// The text of an asymptote, y = ±(b/a)·(x - h) + k.
QString assímptota(const Leitura& l, bool primeira) {
    return (primeira ? QStringLiteral("((") : QStringLiteral("-((")) + l.b + QStringLiteral(")/(") + l.a +
           QStringLiteral("))*(x-(") + l.h + QStringLiteral("))+(") + l.k + QStringLiteral(")");
}

// A value of the text at x, or nothing where the interpreter fails there.
std::optional<double> valorEm(clsEquation& intérprete, double x) {
    try {
        intérprete.Var("x", x);
        intérprete.Solve();
        return intérprete.Solution();
    } catch (const InterpreterError&) {
        return std::nullopt;
    }
}

// One run of a branch: x from `de`, adding `passo`, until it passes `até`;
// a dot wherever m < y < M, on the kept canvas and then on the live one.
void corrida(clsEquation& intérprete, double de, double até, double passo, const Leitura& l, const QColor& cor,
             Canvas& kept, Canvas& live) {
    de = std::clamp(de, -AlcanceDasCorridas, AlcanceDasCorridas);
    até = std::clamp(até, -AlcanceDasCorridas, AlcanceDasCorridas);
    if (!std::isfinite(de) || !std::isfinite(até)) return;
    for (double x = de; passo > 0 ? x <= até : x >= até; x += passo) {
        const std::optional<double> y = valorEm(intérprete, x);
        if (y && l.m < *y && *y < l.M) {
            kept.dot(x, *y, cor);
            live.dot(x, *y, cor);
        }
    }
}

// A marker: a small disc in the element's colour on the kept canvas; the
// live canvas draws its outline with its own pen.
void marcador(Canvas& kept, Canvas& live, hyperbola::Point p, int cor) {
    kept.setPenColour(platform::paletteColour(cor));
    kept.setFillColour(platform::paletteColour(cor));
    kept.setFillStyle(platform::FillStyle::Solid);
    kept.circle(p.x, p.y, RaioDoMarcador);
    live.circle(p.x, p.y, RaioDoMarcador);
}

void segmento(Canvas& kept, Canvas& live, double x1, double y1, double x2, double y2, const QColor& cor) {
    kept.line(perto(x1), perto(y1), perto(x2), perto(y2), cor);
    live.line(perto(x1), perto(y1), perto(x2), perto(y2), cor);
}

}  // namespace

// Both reduced equations: the checks, the curve in its runs, the ticked
// elements, and the pens left at their rest.
static void desenharHipérbole(Form5& form, Ui::Form5& u, hyperbola::Position posição) {
    graph::JanelaDeDesenho& janela = form.janela();
    if (!janela.ligada()) return;
    QWidget* w = form.loadedWindow();
    const bool horizontal = posição == hyperbola::Position::Horizontal;
    QLineEdit* caixaA = horizontal ? u.HipérboleA : u.HipérboleA1;
    QLineEdit* caixaB = horizontal ? u.HipérboleB : u.HipérboleB1;

    Leitura l;
    l.a = caixaA->text();
    l.b = caixaB->text();
    l.h = u.TranslHipérboleX->text();
    l.k = u.TranslHipérboleY->text();
    l.números = {posição, graph::númeroInicialDaCaixa(u.TranslHipérboleX), graph::númeroInicialDaCaixa(u.TranslHipérboleY),
                 graph::númeroInicialDaCaixa(caixaA), graph::númeroInicialDaCaixa(caixaB)};
    if (!(l.números.a > 0) || !(l.números.b > 0)) {
        platform::messageBox(w, horizontal ? AeBInteirosPositivos : AeBPositivos, MessageIcon::Information);
        return;
    }
    if (graph::emBranco(u.MinHipérbole) || graph::emBranco(u.MaxHipérbole)) {
        platform::messageBox(w, IndicarIntervalo, MessageIcon::Information);
        return;
    }
    l.m = graph::númeroInicialDaCaixa(u.MinHipérbole);
    l.M = graph::númeroInicialDaCaixa(u.MaxHipérbole);
    const bool assímptotas = u.AssímptotasHipérbole->isChecked();

    // Every text the click evaluates is read once before anything is drawn:
    // one the interpreter cannot read ends the click with its reason.
    clsEquation intérprete;
    QStringList textos{ramo(l, true, posição), ramo(l, false, posição)};
    if (assímptotas) textos << assímptota(l, true) << assímptota(l, false);
    for (const QString& texto : textos)
        for (double x : AbcissasDeLeitura)
            if (!graph::avaliar(intérprete, texto, w, x)) return;

    Canvas& kept = *janela.Picture1();
    Canvas& live = *janela.Picture2();
    {
        graph::TelaViva telaViva(janela);
        const QColor cor = janela.CorGráfico();
        for (Canvas* c : {&kept, &live}) {
            if (const std::optional<int> espessura = janela.Espessura()) c->setPenWidth(*espessura);
            c->setPenColour(cor);
        }

        const hyperbola::Hyperbola& n = l.números;
        const double passo = 0.001;
        intérprete.Equation(ramo(l, true, posição).toStdString());
        if (horizontal) {
            // One tour: into the left vertex along the upper half, out along
            // the lower one, then the same from the right edge.
            corrida(intérprete, -12, n.h - n.a, passo, l, cor, kept, live);
            intérprete.Equation(ramo(l, false, posição).toStdString());
            corrida(intérprete, n.h - n.a, -12, -passo, l, cor, kept, live);
            intérprete.Equation(ramo(l, true, posição).toStdString());
            corrida(intérprete, 12, n.h + n.a, -passo, l, cor, kept, live);
            intérprete.Equation(ramo(l, false, posição).toStdString());
            corrida(intérprete, n.h + n.a, 12, passo, l, cor, kept, live);
            // The elements of this equation are drawn one pixel wide.
            kept.setPenWidth(1);
            live.setPenWidth(1);
        } else {
            corrida(intérprete, -12, 12, passo, l, cor, kept, live);
            intérprete.Equation(ramo(l, false, posição).toStdString());
            corrida(intérprete, -12, 12, passo, l, cor, kept, live);
        }

        if (u.CentroHipérbole->isChecked()) marcador(kept, live, {n.h, n.k}, AzulClaro);
        if (u.FocosHipérbole->isChecked())
            for (const hyperbola::Point& f : hyperbola::foci(n)) marcador(kept, live, f, VermelhoClaro);
        if (u.VérticesHipérbole->isChecked())
            for (const hyperbola::Point& v : hyperbola::vertices(n)) marcador(kept, live, v, VerdeClaro);
        if (assímptotas) {
            // The ends go into locals: the semi-axes of the "Tangentes" page
            // stay as they are.
            kept.setLineStyle(platform::LineStyle::Dot);
            live.setLineStyle(platform::LineStyle::Dot);
            for (bool primeira : {true, false}) {
                intérprete.Equation(assímptota(l, primeira).toStdString());
                const std::optional<double> y1 = valorEm(intérprete, l.m);
                const std::optional<double> y2 = valorEm(intérprete, l.M);
                if (y1 && y2) segmento(kept, live, l.m, *y1, l.M, *y2, platform::paletteColour(VermelhoClaro));
            }
            kept.setLineStyle(platform::LineStyle::Solid);
            live.setLineStyle(platform::LineStyle::Solid);
        }
        if (u.DirectrizesHipérbole->isChecked()) {
            if (const std::optional<hyperbola::Directrices> d = hyperbola::directrices(n)) {
                const QColor verde = platform::paletteColour(VerdeClaro);
                for (double at : {d->first, d->second}) {
                    if (d->vertical) segmento(kept, live, at, l.M, at, l.m, verde);
                    else segmento(kept, live, l.m, at, l.M, at, verde);
                }
            }
        }
        if (u.EixosHipérbole->isChecked()) {
            kept.setPenWidth(1);
            live.setPenWidth(1);
            // The centre's dot in what the kept canvas holds now: the colour
            // of the last marker drawn.
            kept.circle(n.h, n.k, RaioDoMarcador);
            const QColor preto = platform::paletteColour(Preto);
            segmento(kept, live, -12, n.k, 12, n.k, preto);
            segmento(kept, live, n.h, 12, n.h, -12, preto);
        }
    }
    for (Canvas* c : {&kept, &live}) {
        c->setPenWidth(1);
        c->setPenColour(platform::paletteColour(Preto));
        c->setFillColour(platform::paletteColour(CinzentoClaro));
        c->setFillStyle(platform::FillStyle::Transparent);
    }
}

void Form5::DesenharHipérbole1_Click() {
    if (ui_) desenharHipérbole(*this, *ui_, hyperbola::Position::Horizontal);
}

void Form5::DesenharHipérbole2_Click() {
    if (ui_) desenharHipérbole(*this, *ui_, hyperbola::Position::Vertical);
}
