// The parabola screen's drawings of "Gráficos": the reduced parabolas with
// their elements and the parabolas through three points. The geometry is
// screens/parabola/parabola.h; here the boxes are read, the student's
// mistakes answered, and the results drawn.
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <cmath>
#include <optional>

#include "graph/Desenho.h"
#include "graph/JanelaDeDesenho.h"
#include "interpreter/clsEquation.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Palette.h"
#include "screens/parabola/Form6.h"
#include "screens/parabola/parabola.h"
#include "ui_Form6.h"

using parabola::Eixo;
using platform::Canvas;
using platform::MessageIcon;

namespace {

const QString EscreverAEquação = QStringLiteral("Deve escrever a equação da parábola.");
const QString IndicarTodosOsPontos = QStringLiteral("è necessário indicar as coordenadas de todos os pontos");
const QString PontosNumaRecta = QStringLiteral("Os pontos pertencem a uma recta e não definem uma parábola.");
const QString SemParábolaDeEixoVertical = QStringLiteral("Os pontos não definem uma parábola de eixo vertical.");

// Palette colours.
using namespace platform::paleta;

// Marker radii, in world units.
constexpr double RaioDoElemento = 0.1;
constexpr double RaioDaMarca = 0.15;

// Steps of the two reduced curves' sweeps: the vertical-axis curve is one
// smooth branch, the horizontal one needs the finer step near its vertex.
constexpr double PassoVertical = 0.01;
constexpr double PassoHorizontal = 0.001;

void espessuraEm(const graph::JanelaDeDesenho& janela, Canvas& kept, Canvas& live) {
    if (const std::optional<int> espessura = janela.Espessura()) {
        kept.setPenWidth(*espessura);
        live.setPenWidth(*espessura);
    }
}

// The value of a reduced curve's text at x. An interpreter's own error (1000
// and over) gives its description to stop the click; an arithmetic error only
// loses this point (no value).
std::optional<QString> valorDaCurva(clsEquation& intérprete, const std::string& texto, double x,
                                    std::optional<double>& y) {
    y.reset();
    try {
        intérprete.Equation(texto);
        intérprete.Var("x", x);
        intérprete.Solve();
        y = intérprete.Solution();
    } catch (const InterpreterError& erro) {
        if (erro.number() >= 1000) return QString::fromStdString(erro.description());
    }
    return std::nullopt;
}

// A dot of a reduced curve, drawn where it lies strictly inside the window.
std::optional<QString> pontoDaCurva(clsEquation& intérprete, const std::string& texto, double x,
                                    const QColor& cor, Canvas& kept, Canvas& live) {
    std::optional<double> y;
    if (std::optional<QString> erro = valorDaCurva(intérprete, texto, x, y)) return erro;
    if (y && *y > -graph::LimiteDaJanela && *y < graph::LimiteDaJanela) {
        kept.dot(x, *y, cor);
        live.dot(x, *y, cor);
    }
    return std::nullopt;
}

// A marker of the reduced parabola: its colour on the kept canvas only (the
// live one, hidden again at the end, draws it with the curve's pen).
void elemento(parabola::Point p, int cor, Canvas& kept, Canvas& live) {
    // A vertex beyond every number (a centre typed as "1e400") shows nowhere.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    graph::canetaDeMarcador(kept, cor);
    kept.circle(p.x, p.y, RaioDoElemento);
    live.circle(p.x, p.y, RaioDoElemento);
}

void repor(Canvas& canvas) {
    canvas.setPenWidth(1);
    canvas.setPenColour(platform::paletteColour(Preto));
    canvas.setFillColour(platform::paletteColour(CinzentoClaro));
    canvas.setFillStyle(platform::FillStyle::Transparent);
}

// Only a box with no text at all counts as empty here: blanks go on to the
// interpreter, which has its say on them.
bool algumaCaixaVazia(const std::array<std::array<const QLineEdit*, 2>, 3>& caixas) {
    for (const auto& par : caixas)
        if (par[0]->text().isEmpty() || par[1]->text().isEmpty()) return true;
    return false;
}

// The start of both three-point clicks: the pen width, then the three points
// of the boxes, each its text's value with "x" bound to 0; nothing after the
// box that says why they could not be read.
std::optional<std::array<parabola::Point, 3>> lerOsTrêsPontos(const graph::JanelaDeDesenho& janela,
                                                                const Ui::Form6& ui, clsEquation& intérprete,
                                                                QWidget* w) {
    espessuraEm(janela, *janela.Picture1(), *janela.Picture2());
    const std::array<std::array<const QLineEdit*, 2>, 3> caixas = {
        {{ui.xx1, ui.yy1}, {ui.xx2, ui.yy2}, {ui.xx3, ui.yy3}}};
    if (algumaCaixaVazia(caixas)) {
        platform::messageBox(w, IndicarTodosOsPontos, MessageIcon::Information);
        return std::nullopt;
    }
    std::array<parabola::Point, 3> pontos;
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> x = graph::avaliar(intérprete, caixas[i][0]->text(), w);
        if (!x) return std::nullopt;
        const std::optional<double> y = graph::avaliar(intérprete, caixas[i][1]->text(), w);
        if (!y) return std::nullopt;
        pontos[i] = {*x, *y};
    }
    return pontos;
}

void marcas(const std::array<parabola::Point, 3>& pontos, Canvas& canvas) {
    graph::canetaDeMarcador(canvas, VermelhoClaro);
    for (const parabola::Point& p : pontos) canvas.circle(p.x, p.y, RaioDaMarca);
}

}  // namespace

// ---- the reduced parabolas ---------------------------------------------------------

namespace {

void desenharReduzida(Eixo eixo, graph::JanelaDeDesenho& janela, const Ui::Form6& ui, QWidget* w) {
    const QLineEdit* caixaDeA = eixo == Eixo::Horizontal ? ui.ParábolaH : ui.ParábolaV;
    const double a0 = graph::númeroInicialDaCaixa(caixaDeA);
    if (a0 == 0) {
        platform::messageBox(w, EscreverAEquação,
                             eixo == Eixo::Horizontal ? MessageIcon::Information : MessageIcon::None);
        return;
    }
    const double h0 = graph::númeroInicialDaCaixa(ui.TranslParábolaX);
    const double k0 = graph::númeroInicialDaCaixa(ui.TranslParábolaY);
    const std::string a = caixaDeA->text().toStdString();
    const std::string h = ui.TranslParábolaX->text().toStdString();
    const std::string k = ui.TranslParábolaY->text().toStdString();

    Canvas& kept = *janela.Picture1();
    Canvas& live = *janela.Picture2();
    const QColor cor = janela.CorGráfico();
    std::optional<QString> erro;
    {
        graph::TelaViva telaViva(janela);
        espessuraEm(janela, kept, live);
        kept.setPenColour(cor);
        live.setPenColour(cor);
        clsEquation intérprete;

        if (eixo == Eixo::Horizontal) {
            const std::string superior = parabola::ramoHorizontal(a, h, k, true);
            const std::string inferior = parabola::ramoHorizontal(a, h, k, false);
            const parabola::Intervalo run = parabola::abscissasDoRamoHorizontal(a0, h0);
            // A curve with no point in the window is still read once, so that
            // a text the interpreter cannot read is reported all the same.
            if (!(run.início <= run.fim)) {
                std::optional<double> y;
                erro = valorDaCurva(intérprete, superior, 0, y);
                if (!erro) erro = valorDaCurva(intérprete, inferior, 0, y);
            }
            for (double x = run.início; x <= run.fim && !erro; x += PassoHorizontal) {
                erro = pontoDaCurva(intérprete, superior, x, cor, kept, live);
                if (!erro) erro = pontoDaCurva(intérprete, inferior, x, cor, kept, live);
            }
        } else {
            const std::string curva = parabola::curvaVertical(a, h, k);
            for (double x = -graph::LimiteDaJanela; x <= graph::LimiteDaJanela && !erro; x += PassoVertical)
                erro = pontoDaCurva(intérprete, curva, x, cor, kept, live);
        }

        if (!erro) {
            const parabola::Elementos e = parabola::elementos(eixo, a0, h0, k0);
            if (ui.FocoParábola->isChecked()) elemento(e.foco, VermelhoClaro, kept, live);
            if (ui.VérticeParábola->isChecked()) elemento(e.vértice, AzulClaro, kept, live);
            const auto finita = [](const auto& recta) {
                return std::isfinite(recta.vertical ? recta.at : recta.intercept);
            };
            if (ui.DirectrizParábola->isChecked() && finita(e.directriz)) {
                kept.setPenColour(platform::paletteColour(VermelhoClaro));
                const double xMin = janela.XMin().value_or(-12), xMax = janela.XMax().value_or(12);
                const double yMin = janela.YMin().value_or(-12), yMax = janela.YMax().value_or(12);
                for (Canvas* canvas : {&kept, &live}) {
                    if (e.directriz.vertical) canvas->line(e.directriz.at, yMax, e.directriz.at, yMin);
                    else canvas->line(xMin, e.directriz.intercept, xMax, e.directriz.intercept);
                }
            }
            if (ui.EixoParábola->isChecked() && finita(e.eixo)) {
                const QColor verde = platform::paletteColour(VerdeClaro);
                const double l = graph::LimiteDaJanela;
                for (Canvas* canvas : {&kept, &live}) {
                    canvas->setPenWidth(1);
                    if (e.eixo.vertical) canvas->line(e.eixo.at, -l, e.eixo.at, l, verde);
                    else canvas->line(-l, e.eixo.intercept, l, e.eixo.intercept, verde);
                }
            }
        }
    }
    if (erro) {
        // The kept canvas is back; the pen stays as the drawing left it.
        platform::messageBox(w, *erro, MessageIcon::Error);
        return;
    }
    repor(kept);
    repor(live);
}

}  // namespace

void Form6::DesenharParábolaV_Click() {
    if (!ui_ || !janela_.ligada()) return;
    desenharReduzida(Eixo::Vertical, janela_, *ui_, loadedWindow());
}

void Form6::DesenharParábolaH_Click() {
    if (!ui_ || !janela_.ligada()) return;
    desenharReduzida(Eixo::Horizontal, janela_, *ui_, loadedWindow());
}

// ---- the parabolas through three points -----------------------------------------------

void Form6::Desenhar1_Click() {
    if (!ui_ || !janela_.ligada()) return;
    QWidget* w = loadedWindow();
    Canvas& kept = *janela_.Picture1();
    Canvas& live = *janela_.Picture2();
    clsEquation intérprete;
    const std::optional<std::array<parabola::Point, 3>> pontos = lerOsTrêsPontos(janela_, *ui_, intérprete, w);
    if (!pontos) return;

    // This drawing is quick: the live canvas shows it, without the hourglass.
    kept.hide();
    live.show();
    auto voltar = [&] {
        kept.show();
        live.hide();
    };
    marcas(*pontos, kept);
    if (parabola::numaRectaParalelaAUmEixo(*pontos)) {
        voltar();
        platform::messageBox(w, PontosNumaRecta, MessageIcon::Information);
        return;
    }
    const parabola::EixoVerticalPorTrêsPontos c = parabola::eixoVertical(*pontos);
    if (!c.definida) {
        voltar();
        platform::messageBox(w, SemParábolaDeEixoVertical, MessageIcon::Information);
        return;
    }
    graph::curvaPontoAPonto([&c](double x) { return c.y(x); }, janela_.CorGráfico(),
                            graph::TesteDaJanela::LimitesIncluídos, {kept, &live});
    voltar();
}

void Form6::Desenhar8_Click() {
    if (!ui_ || !janela_.ligada()) return;
    QWidget* w = loadedWindow();
    Canvas& kept = *janela_.Picture1();
    Canvas& live = *janela_.Picture2();
    clsEquation intérprete;
    const std::optional<std::array<parabola::Point, 3>> pontos = lerOsTrêsPontos(janela_, *ui_, intérprete, w);
    if (!pontos) return;

    {
        graph::TelaViva telaViva(janela_);
        marcas(*pontos, kept);
        marcas(*pontos, live);
        if (!parabola::numaRectaParalelaAUmEixo(*pontos)) {
            const parabola::EixoHorizontalPorTrêsPontos c = parabola::eixoHorizontal(*pontos);
            // Quantities too large for a double leave no curve to write.
            if (std::isfinite(c.P) && std::isfinite(c.Q) && std::isfinite(c.D) && std::isfinite(c.R) &&
                std::isfinite(c.Q * c.Q)) {
                const QColor cor = janela_.CorGráfico();
                // Every dot goes to the canvases as computed: those outside
                // the window, the undefined value among them, do not show.
                for (double x = graph::SweepStart; x <= graph::SweepEnd; x += graph::SweepStep) {
                    for (const std::string& texto : parabola::textosDasRaízes(c, x)) {
                        try {
                            intérprete.Equation(texto);
                            intérprete.Var("x", x);
                            intérprete.Solve();
                            const double y = intérprete.Solution();
                            kept.dot(x, y, cor);
                            live.dot(x, y, cor);
                        } catch (const InterpreterError&) {
                            // An overflow in a root loses that dot only.
                        }
                    }
                }
            }
            return;
        }
    }
    platform::messageBox(w, PontosNumaRecta, MessageIcon::Information);
}
