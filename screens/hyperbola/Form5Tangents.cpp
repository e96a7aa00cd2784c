// The hyperbolas of the "Tangentes" page and their tangents. The two
// hyperbolas are centred at the origin, a under x² and b under y²; the
// tangent buttons work with the semi-axes the last drawing left in
// SemiEixoA and SemiEixoB. The geometry is hyperbola.h; here the fields are
// read, the student's mistakes answered, and the results drawn.
#include <QLineEdit>
#include <QMainWindow>
#include <optional>

#include "graph/Desenho.h"
#include "graph/DecimalText.h"
#include "graph/JanelaDeDesenho.h"
#include "graph/TracerBranches.h"
#include "interpreter/clsEquation.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Palette.h"
#include "screens/hyperbola/Form5.h"
#include "screens/hyperbola/hyperbola.h"
#include "ui_Form5.h"

using graph::Telas;
using graph::TesteDaJanela;
using hyperbola::Position;
using platform::Canvas;
using platform::MessageIcon;

namespace {

const QString IndicarPositivos = QStringLiteral("Tem de indicar valores positivos para a hipérbole.");
const QString DesenharPrimeiro = QStringLiteral("Deve desenhar primeiro a hipérbole com esta posição.");
const QString IndicarAbcissa = QStringLiteral("É necessário indicar a abcissa do ponto.");
const QString SemPontosComEssaAbcissa = QStringLiteral("A hipérbole não tem pontos com essa abcissa.");
const QString IndicarCoordenadas = QStringLiteral("Deve indicar as coordenadas do ponto.");
const QString PontoNãoExterior = QStringLiteral("Esse ponto não é exterior à hipérbole.");
const QString EscreverRecta = QStringLiteral("Deve escrever a equação da recta.");
const QString SemTangentesParalelas = QStringLiteral("A hipérbole não tem tangentes paralelas a essa recta.");

using namespace platform::paleta;
constexpr double RaioDoPonto = 0.12;

QColor vermelho() { return platform::paletteColour(VermelhoClaro); }

// Semi-axes the tangent formulas can divide by: a value of 0 (a box reading
// "3-3") is no hyperbola.
bool semiEixosUtilizáveis(double a, double b) { return a * a > 0 && b * b > 0; }

// A point of tangency or the given point: a small disc in the graph colour,
// on the kept canvas only; its pen and fill stay so.
void ponto(Canvas& kept, const QColor& cor, hyperbola::Point p) {
    kept.setPenColour(cor);
    kept.setFillColour(cor);
    kept.setFillStyle(platform::FillStyle::Solid);
    kept.circle(p.x, p.y, RaioDoPonto);
}

// The start of every tangent click: the screen loaded and its side's
// hyperbola drawn, else the student is told to draw it. The window the
// boxes belong to, or nothing.
QWidget* começarTangente(Form5& form, Position posição) {
    if (!form.janela().ligada()) return nullptr;
    QWidget* w = form.loadedWindow();
    if (!(posição == Position::Horizontal ? form.HipérboleEsquerdaDesenhada : form.HipérboleDireitaDesenhada)) {
        platform::messageBox(w, DesenharPrimeiro, MessageIcon::Information);
        return nullptr;
    }
    return w;
}

// The semi-axes the tangents work with: those the last drawing left.
struct SemiEixos {
    double a, b;
};
SemiEixos semiEixos(const Form5& form) { return {form.SemiEixoA.value_or(0), form.SemiEixoB.value_or(0)}; }

}  // namespace

// ---- the two hyperbolas -----------------------------------------------------------

// The centred hyperbola of one side, dot by dot through the interpreter in
// both its halves; it becomes the one the tangent buttons work with.
static void desenharHipérboleTangente(Form5& form, QLineEdit* caixaA, QLineEdit* caixaB, Position posição) {
    graph::JanelaDeDesenho& janela = form.janela();
    if (!janela.ligada()) return;
    QWidget* w = form.loadedWindow();
    if (!(graph::númeroInicialDaCaixa(caixaA) > 0) || !(graph::númeroInicialDaCaixa(caixaB) > 0)) {
        platform::messageBox(w, IndicarPositivos, MessageIcon::Information);
        return;
    }
    clsEquation intérprete;
    const std::optional<double> a = graph::avaliar(intérprete, caixaA->text(), w);
    if (!a) return;
    const std::optional<double> b = graph::avaliar(intérprete, caixaB->text(), w);
    if (!b) return;
    if (!semiEixosUtilizáveis(*a, *b)) {
        platform::messageBox(w, IndicarPositivos, MessageIcon::Information);
        return;
    }

    graph::TelaViva telaViva(janela);
    Canvas& kept = *janela.Picture1();
    Canvas& live = *janela.Picture2();
    if (const std::optional<int> espessura = janela.Espessura()) {
        kept.setPenWidth(*espessura);
        live.setPenWidth(*espessura);
    }
    form.SemiEixoA = *a;
    form.SemiEixoB = *b;
    const QColor cor = janela.CorGráfico();
    const bool horizontal = posição == Position::Horizontal;
    // Unary minus binds weaker than "^": "-b ^ 2" is -(b²).
    const char* metade = horizontal ? "Sqr(-b ^ 2 + b ^ 2 * x ^ 2 / a ^ 2)" : "Sqr(b ^ 2 + b ^ 2 * x ^ 2 / a ^ 2)";
    for (const std::string& texto : {std::string(metade), "-" + std::string(metade)}) {
        intérprete.Equation(texto);
        intérprete.Var("a", *a);
        intérprete.Var("b", *b);
        for (double x = graph::SweepStart; x <= graph::SweepEnd; x += graph::SweepStep) {
            double y = 0;
            try {
                intérprete.Var("x", x);
                intérprete.Solve();
                y = intérprete.Solution();
            } catch (const InterpreterError&) {
                continue;  // no dot where the curve cannot be evaluated
            }
            if (y < -graph::LimiteDaJanela || y > graph::LimiteDaJanela) continue;
            kept.dot(x, y, cor);
            live.dot(x, y, cor);
        }
    }
    (horizontal ? form.HipérboleEsquerdaDesenhada : form.HipérboleDireitaDesenhada) = true;
}

void Form5::DesenharHipérboleTangente1_Click() {
    if (ui_) desenharHipérboleTangente(*this, ui_->HipérboleC, ui_->HipérboleD, Position::Horizontal);
}

// a stays the box under x², b the one under y², as on the left: the
// equation shows them so.
void Form5::DesenharHipérboleTangente2_Click() {
    if (ui_) desenharHipérboleTangente(*this, ui_->HipérboleC1, ui_->HipérboleD1, Position::Vertical);
}

// ---- tangents at the points of a given abscissa --------------------------------------

static void desenharTangentesNaAbscissa(Form5& form, Ui::Form5& u, Position posição) {
    QWidget* w = começarTangente(form, posição);
    if (!w) return;
    graph::JanelaDeDesenho& janela = form.janela();
    if (graph::emBranco(u.AbcissaPonto)) {
        platform::messageBox(w, IndicarAbcissa, MessageIcon::Information);
        return;
    }
    clsEquation intérprete;
    const std::optional<double> lido = graph::avaliar(intérprete, u.AbcissaPonto->text(), w);
    if (!lido) return;
    const double x0 = *lido;
    form.AbcissaDoPonto = x0;
    const auto [a, b] = semiEixos(form);
    if (!semiEixosUtilizáveis(a, b)) {
        platform::messageBox(w, IndicarPositivos, MessageIcon::Information);
        return;
    }
    const std::optional<double> y0 = hyperbola::ordinateAtAbscissa(posição, a, b, x0);
    if (!y0) {
        platform::messageBox(w, SemPontosComEssaAbcissa, MessageIcon::Information);
        return;
    }

    graph::TelaViva telaViva(janela);
    Canvas& kept = *janela.Picture1();
    Canvas& live = *janela.Picture2();
    const QColor cor = janela.CorGráfico();
    if (*y0 == 0) {
        // The vertex: one point and its vertical tangent, on the kept canvas.
        ponto(kept, cor, {x0, 0});
        graph::recta(hyperbola::Line::verticalAt(x0), vermelho(), TesteDaJanela::LimitesIncluídos, {kept});
        return;
    }
    ponto(kept, cor, {x0, *y0});
    ponto(kept, cor, {x0, -*y0});
    for (double y : {*y0, -*y0})
        graph::recta(hyperbola::tangentAtPoint(posição, a, b, {x0, y}), vermelho(), TesteDaJanela::LimitesIncluídos,
                     {kept, &live});
}

void Form5::Desenhar1_Click() {
    if (ui_) desenharTangentesNaAbscissa(*this, *ui_, Position::Horizontal);
}

void Form5::Desenhar1A_Click() {
    if (ui_) desenharTangentesNaAbscissa(*this, *ui_, Position::Vertical);
}

// ---- tangents from a point -------------------------------------------------------------

static void desenharTangentesPorUmPonto(Form5& form, Ui::Form5& u, Position posição) {
    QWidget* w = começarTangente(form, posição);
    if (!w) return;
    graph::JanelaDeDesenho& janela = form.janela();
    if (graph::emBranco(u.PontoX) || graph::emBranco(u.PontoY)) {
        platform::messageBox(w, IndicarCoordenadas, MessageIcon::Information);
        return;
    }
    clsEquation intérprete;
    const std::optional<double> p = graph::avaliar(intérprete, u.PontoX->text(), w);
    if (!p) return;
    const std::optional<double> q = graph::avaliar(intérprete, u.PontoY->text(), w);
    if (!q) return;
    form.AbcissaDoPonto = *p;
    const auto [a, b] = semiEixos(form);

    Canvas& kept = *janela.Picture1();
    Canvas& live = *janela.Picture2();
    // The point shows whatever the test below decides.
    ponto(kept, janela.CorGráfico(), {*p, *q});
    const std::optional<std::array<hyperbola::Line, 2>> tangentes =
        hyperbola::tangentsFromPoint(posição, a, b, {*p, *q});
    if (!tangentes) {
        // The left side's box has no icon, the right side's has.
        platform::messageBox(w, PontoNãoExterior,
                             posição == Position::Horizontal ? MessageIcon::None : MessageIcon::Information);
        return;
    }

    graph::TelaViva telaViva(janela);
    for (const hyperbola::Line& t : *tangentes)
        graph::recta(t, vermelho(), TesteDaJanela::LimitesExcluídos, {kept, &live});
}

void Form5::Desenhar2_Click() {
    if (ui_) desenharTangentesPorUmPonto(*this, *ui_, Position::Horizontal);
}

void Form5::Desenhar2A_Click() {
    if (ui_) desenharTangentesPorUmPonto(*this, *ui_, Position::Vertical);
}

// ---- tangents parallel to a line ---------------------------------------------------------

static void desenharTangentesParalelas(Form5& form, Ui::Form5& u, Position posição) {
    QWidget* w = começarTangente(form, posição);
    if (!w) return;
    graph::JanelaDeDesenho& janela = form.janela();
    if (graph::emBranco(u.EqRecta)) {
        platform::messageBox(w, EscreverRecta, MessageIcon::Information);
        return;
    }
    // Whatever is typed is taken as the line y = n + m·x through its values
    // at 0 and 1.
    clsEquation intérprete;
    const QString f = u.EqRecta->text();
    const std::optional<double> n = graph::avaliar(intérprete, f, w, 0);
    if (!n) return;
    const QString diferença =
        f + QStringLiteral("-(") + QString::fromStdString(graph::decimalText(*n)) + QStringLiteral(")");
    const std::optional<double> m = graph::avaliar(intérprete, diferença, w, 1);
    if (!m) return;
    const auto [a, b] = semiEixos(form);

    Canvas& kept = *janela.Picture1();
    Canvas& live = *janela.Picture2();
    // The line stays whatever the test below decides.
    graph::recta(hyperbola::Line::withSlope(*m, *n), janela.CorGráfico(), TesteDaJanela::LimitesExcluídos,
                 {kept, &live});
    const std::optional<std::array<hyperbola::Line, 2>> tangentes = hyperbola::tangentsWithSlope(posição, a, b, *m);
    if (!tangentes) {
        platform::messageBox(w, SemTangentesParalelas, MessageIcon::Information);
        return;
    }

    graph::TelaViva telaViva(janela);
    for (const hyperbola::Line& t : *tangentes)
        graph::recta(t, vermelho(), TesteDaJanela::LimitesExcluídos, {kept, &live});
}

void Form5::Desenhar3_Click() {
    if (ui_) desenharTangentesParalelas(*this, *ui_, Position::Horizontal);
}

void Form5::Desenhar3A_Click() {
    if (ui_) desenharTangentesParalelas(*this, *ui_, Position::Vertical);
}
