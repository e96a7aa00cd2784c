// The "Tangentes" page of the parabola screen: the parabolas y = a·x² (left)
// and y² = a·x (right) with their vertex at the origin, and the tangents to
// either of them at a point of given abscissa, from an exterior point and
// parallel to a given line. The geometry is screens/parabola/parabola.h.
//
// Every box is read, and every refusal made, before anything is drawn, so a
// message always comes over the kept canvas with the normal pointer, and a
// click that cannot draw leaves the drawn flags and ParâmetroParábola as
// they were.
#include <QLineEdit>
#include <QMainWindow>
#include <optional>

#include "graph/DecimalText.h"
#include "graph/Desenho.h"
#include "graph/JanelaDeDesenho.h"
#include "interpreter/clsEquation.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Palette.h"
#include "screens/parabola/Form6.h"
#include "screens/parabola/parabola.h"
#include "ui_Form6.h"

using graph::TesteDaJanela;
using platform::Canvas;
using platform::MessageIcon;

namespace {

const QString DesenharPrimeiroNestaPosição = QStringLiteral("Deve desenhar primeiro a parábola nesta posição.");
const QString DesenharPrimeiro = QStringLiteral("Deve desenhar primeiro a parábola.");
const QString IndicarAbcissa = QStringLiteral("Deve indicar a abcissa do ponto.");
const QString IndicarCoordenadas = QStringLiteral("Deve indicas as coordenadas do ponto.");
const QString EscreverARecta = QStringLiteral("Deve escrever a equação da reta.");
const QString SemPontoNaAbscissa = QStringLiteral("A parábola não tem qualquer ponto com essa abcissa.");
const QString SemPontoComEssaAbcissa = QStringLiteral("A parábola não tem ponto com essa abcissa.");
const QString PontoNãoExterior = QStringLiteral("O ponto não é exterior à parábola.");
// A parabola of coefficient 0 is the line y = 0 (or x = 0): no tangent can
// be found on it, and the student is asked for a parabola, as the reduced
// parabolas of "Gráficos" ask.
const QString EscreverAEquação = QStringLiteral("Deve escrever a equação da parábola.");

constexpr qint16 True = -1;

// Palette colours of the markers and the tangents.
using namespace platform::paleta;

constexpr double RaioDoMarcador = 0.12;

QColor vermelho() { return platform::paletteColour(VermelhoClaro); }

void espessuraEm(const graph::JanelaDeDesenho& janela) {
    if (const std::optional<int> espessura = janela.Espessura()) {
        janela.Picture1()->setPenWidth(*espessura);
        janela.Picture2()->setPenWidth(*espessura);
    }
}

void marcador(Canvas& canvas, parabola::Point p, int cor) {
    graph::canetaDeMarcador(canvas, cor);
    canvas.circle(p.x, p.y, RaioDoMarcador);
}

void marcador(Canvas& canvas, parabola::Point p, const QColor& cor) {
    canvas.setPenColour(cor);
    canvas.setFillStyle(platform::FillStyle::Solid);
    canvas.setFillColour(cor);
    canvas.circle(p.x, p.y, RaioDoMarcador);
}

// The line x = 0 from top to bottom, on the kept canvas alone.
void rectaVerticalNaOrigem(Canvas& kept) {
    graph::recta(parabola::Line::verticalAt(0), vermelho(), TesteDaJanela::LimitesIncluídos, {kept});
}

// The given line of the parallel row, y = n + m·x: n is the text's value at
// 0, m the value at 1 of the text less n.
struct RectaDada {
    double n = 0;
    double m = 0;
};
std::optional<RectaDada> lerRecta(clsEquation& intérprete, const QString& f, QWidget* w) {
    const std::optional<double> n = graph::avaliar(intérprete, f, w, 0);
    if (!n) return std::nullopt;
    const QString diferença =
        f + QStringLiteral("-(") + QString::fromStdString(graph::decimalText(*n)) + QStringLiteral(")");
    const std::optional<double> m = graph::avaliar(intérprete, diferença, w, 1);
    if (!m) return std::nullopt;
    return RectaDada{*n, *m};
}

// The exterior point (PontoX, PontoY).
std::optional<parabola::Point> lerPonto(clsEquation& intérprete, const Ui::Form6& ui, QWidget* w) {
    const std::optional<double> x = graph::avaliar(intérprete, ui.PontoX->text(), w);
    if (!x) return std::nullopt;
    const std::optional<double> y = graph::avaliar(intérprete, ui.PontoY->text(), w);
    if (!y) return std::nullopt;
    return parabola::Point{*x, *y};
}

// The tests every tangent button makes first, in order: its parabola drawn,
// then each of its boxes not blank. The first that fails gives the click's
// only message.
bool verificar(QWidget* w, qint16 desenhada, const QString& porDesenhar,
               std::initializer_list<const QLineEdit*> caixas, const QString& caixaVazia) {
    if (!desenhada) {
        platform::messageBox(w, porDesenhar, MessageIcon::Information);
        return false;
    }
    for (const QLineEdit* caixa : caixas) {
        if (graph::emBranco(caixa)) {
            platform::messageBox(w, caixaVazia, MessageIcon::Information);
            return false;
        }
    }
    return true;
}

// A left or right parabola of coefficient 0 ends the click with its message,
// before anything is drawn.
bool degenerada(QWidget* w, double coeficiente) {
    if (coeficiente != 0) return false;
    platform::messageBox(w, EscreverAEquação, MessageIcon::Information);
    return true;
}

}  // namespace

// ---- the two parabolas -------------------------------------------------------------

void Form6::Command3_Click() {
    if (!ui_ || !janela_.ligada()) return;
    clsEquation intérprete;
    const std::optional<double> a = graph::avaliar(intérprete, ui_->Parábola1->text(), loadedWindow());
    if (!a) return;
    {
        graph::TelaViva telaViva(janela_);
        espessuraEm(janela_);
        graph::curvaPontoAPonto([a = *a](double x) { return a * x * x; }, janela_.CorGráfico(),
                                TesteDaJanela::LimitesIncluídos, {*janela_.Picture1(), janela_.Picture2()});
    }
    ParábolaEsquerdaDesenhada = True;
}

void Form6::Command4_Click() {
    if (!ui_ || !janela_.ligada()) return;
    clsEquation intérprete;
    const std::optional<double> a = graph::avaliar(intérprete, ui_->Parábola2->text(), loadedWindow());
    if (!a) return;
    const double p = parabola::parâmetroDireito(*a);
    ParâmetroParábola = p;
    {
        graph::TelaViva telaViva(janela_);
        espessuraEm(janela_);
        Canvas& kept = *janela_.Picture1();
        Canvas& live = *janela_.Picture2();
        const QColor cor = janela_.CorGráfico();
        const std::string raiz = "Sqr(x*2*" + graph::decimalText(p) + ")";
        // The branches y = ±√(2p·x); where 2p·x < 0 the interpreter gives its
        // undefined value, which the window test drops.
        for (const std::string& ramo : {raiz, "-" + raiz}) {
            intérprete.Equation(ramo);
            graph::curvaPontoAPonto(
                [&intérprete](double x) {
                    try {
                        intérprete.Var("x", x);
                        intérprete.Solve();
                        return intérprete.Solution();
                    } catch (const InterpreterError&) {
                        return double(UndefinedValue);
                    }
                },
                cor, TesteDaJanela::LimitesIncluídos, {kept, &live});
        }
    }
    ParábolaDireitaDesenhada = True;
}

// ---- through one of its points ---------------------------------------------------

void Form6::Desenhar2_Click() {
    if (!ui_ || !janela_.ligada()) return;
    QWidget* w = loadedWindow();
    if (!verificar(w, ParábolaEsquerdaDesenhada, DesenharPrimeiroNestaPosição, {ui_->Abcissa1}, IndicarAbcissa))
        return;
    clsEquation intérprete;
    const std::optional<double> a = graph::avaliar(intérprete, ui_->Parábola1->text(), w);
    if (!a) return;
    // y = 0·x² has no tangent of its own (p = 1/(2a) has no value).
    if (degenerada(w, *a)) return;
    const double p = parabola::parâmetroEsquerdo(*a);
    const double x0 = graph::númeroInicialDaCaixa(ui_->Abcissa1);
    const double y0 = *a * x0 * x0;

    graph::TelaViva telaViva(janela_);
    espessuraEm(janela_);
    Canvas& kept = *janela_.Picture1();
    marcador(kept, {x0, y0}, VermelhoClaro);
    graph::recta(parabola::tangenteEsquerdaNoPonto(p, x0, y0), vermelho(), TesteDaJanela::LimitesIncluídos,
                 {kept, janela_.Picture2()});
}

void Form6::Desenhar3_Click() {
    if (!ui_ || !janela_.ligada()) return;
    QWidget* w = loadedWindow();
    if (!verificar(w, ParábolaDireitaDesenhada, DesenharPrimeiro, {ui_->Abcissa1}, IndicarAbcissa)) return;
    clsEquation intérprete;
    const std::optional<double> lido = graph::avaliar(intérprete, ui_->Abcissa1->text(), w);
    if (!lido) return;
    const double x0 = *lido;
    espessuraEm(janela_);
    const double p = ParâmetroParábola.value_or(0);
    // A right parabola drawn from a = 0 is the line y = 0: it has no point
    // of its own to work on (x0/(2p) has no value).
    if (degenerada(w, p)) return;
    if (x0 / (2 * p) < 0) {
        platform::messageBox(w, SemPontoNaAbscissa, MessageIcon::None);
        return;
    }

    graph::TelaViva telaViva(janela_);
    Canvas& kept = *janela_.Picture1();
    Canvas& live = *janela_.Picture2();
    if (x0 == 0) {
        // The vertex: the tangent is the axis x = 0.
        rectaVerticalNaOrigem(kept);
        marcador(kept, {0, 0}, AzulClaro);
        return;
    }
    const double y1 = parabola::ordenadaDireita(p, x0);
    const std::array<parabola::Line, 2> tangentes = parabola::tangentesDireitasNaAbscissa(p, x0, y1);
    marcador(kept, {x0, y1}, AzulClaro);
    marcador(live, {x0, y1}, AzulClaro);
    graph::recta(tangentes[0], vermelho(), TesteDaJanela::LimitesIncluídos, {kept, &live});
    marcador(kept, {x0, -y1}, AzulClaro);
    graph::recta(tangentes[1], vermelho(), TesteDaJanela::LimitesIncluídos, {kept, &live});
}

// ---- from an exterior point ------------------------------------------------------

void Form6::Desenhar4_Click() {
    if (!ui_ || !janela_.ligada()) return;
    QWidget* w = loadedWindow();
    if (!verificar(w, ParábolaEsquerdaDesenhada, DesenharPrimeiroNestaPosição, {ui_->PontoX, ui_->PontoY},
                   IndicarCoordenadas))
        return;
    clsEquation intérprete;
    const std::optional<parabola::Point> lido = lerPonto(intérprete, *ui_, w);
    if (!lido) return;
    const std::optional<double> a = graph::avaliar(intérprete, ui_->Parábola1->text(), w);
    if (!a) return;
    if (degenerada(w, *a)) return;
    const parabola::Point ponto = *lido;
    const std::optional<std::array<parabola::Line, 2>> tangentes =
        parabola::tangentesEsquerdasDeUmPonto(parabola::parâmetroEsquerdo(*a), ponto);
    if (!tangentes) {
        platform::messageBox(w, SemPontoComEssaAbcissa, MessageIcon::Information);
        return;
    }

    graph::TelaViva telaViva(janela_);
    espessuraEm(janela_);
    Canvas& kept = *janela_.Picture1();
    for (const parabola::Line& t : *tangentes)
        graph::recta(t, vermelho(), TesteDaJanela::LimitesIncluídos, {kept, janela_.Picture2()});
    marcador(kept, ponto, AzulClaro);
}

void Form6::Desenhar5_Click() {
    if (!ui_ || !janela_.ligada()) return;
    QWidget* w = loadedWindow();
    if (!verificar(w, ParábolaDireitaDesenhada, DesenharPrimeiroNestaPosição, {ui_->PontoX, ui_->PontoY},
                   IndicarCoordenadas))
        return;
    clsEquation intérprete;
    const std::optional<parabola::Point> lido = lerPonto(intérprete, *ui_, w);
    if (!lido) return;
    const parabola::Point ponto = *lido;
    const double p = ParâmetroParábola.value_or(0);
    std::optional<std::array<parabola::Line, 2>> tangentes;
    // On the axis x = 0 the line x = 0 is all that is drawn; a parabola
    // drawn from a = 0 has no tangents, only the point.
    if (ponto.x != 0 && p != 0) {
        tangentes = parabola::tangentesDireitasDeUmPonto(p, ponto);
        if (!tangentes) {
            platform::messageBox(w, PontoNãoExterior, MessageIcon::None);
            return;
        }
    }

    graph::TelaViva telaViva(janela_);
    espessuraEm(janela_);
    Canvas& kept = *janela_.Picture1();
    if (ponto.x == 0) {
        rectaVerticalNaOrigem(kept);
        return;
    }
    if (tangentes)
        for (const parabola::Line& t : *tangentes)
            graph::recta(t, vermelho(), TesteDaJanela::LimitesIncluídos, {kept, janela_.Picture2()});
    marcador(kept, ponto, janela_.CorGráfico());
}

// ---- parallel to a line ----------------------------------------------------------

void Form6::Desenhar6_Click() {
    if (!ui_ || !janela_.ligada()) return;
    QWidget* w = loadedWindow();
    if (!verificar(w, ParábolaEsquerdaDesenhada, DesenharPrimeiroNestaPosição, {ui_->EqRecta}, EscreverARecta)) return;
    clsEquation intérprete;
    const std::optional<RectaDada> dada = lerRecta(intérprete, ui_->EqRecta->text(), w);
    if (!dada) return;
    const std::optional<double> a = graph::avaliar(intérprete, ui_->Parábola1->text(), w);
    if (!a) return;
    if (degenerada(w, *a)) return;
    const double p = parabola::parâmetroEsquerdo(*a);

    graph::TelaViva telaViva(janela_);
    espessuraEm(janela_);
    const graph::Telas telas{*janela_.Picture1(), janela_.Picture2()};
    graph::recta(parabola::Line::withSlope(dada->m, dada->n), janela_.CorGráfico(), TesteDaJanela::LimitesExcluídos,
                 telas);
    graph::recta(parabola::tangenteEsquerdaParalela(p, dada->m), vermelho(), TesteDaJanela::LimitesExcluídos, telas);
}

void Form6::Desenhar7_Click() {
    if (!ui_ || !janela_.ligada()) return;
    QWidget* w = loadedWindow();
    if (!verificar(w, ParábolaDireitaDesenhada, DesenharPrimeiroNestaPosição, {ui_->EqRecta}, EscreverARecta)) return;
    clsEquation intérprete;
    const std::optional<RectaDada> dada = lerRecta(intérprete, ui_->EqRecta->text(), w);
    if (!dada) return;
    const double p = ParâmetroParábola.value_or(0);

    graph::TelaViva telaViva(janela_);
    espessuraEm(janela_);
    const graph::Telas telas{*janela_.Picture1(), janela_.Picture2()};
    graph::recta(parabola::Line::withSlope(dada->m, dada->n), janela_.CorGráfico(), TesteDaJanela::LimitesExcluídos,
                 telas);
    // No tangent is parallel to the axis (m = 0), and the line y = 0 drawn
    // from a = 0 has none at all.
    if (p == 0 || parabola::decliveNulo(dada->n, dada->m)) return;
    graph::recta(parabola::tangenteDireitaParalela(p, dada->m), vermelho(), TesteDaJanela::LimitesExcluídos, telas);
}
