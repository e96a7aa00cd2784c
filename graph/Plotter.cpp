/*
 * Runs the plotter's click. The typed text is checked, and a problem is shown in a message box
 * with the icon the screen's style gives it. A fresh interpreter then probes the six coefficients,
 * and the tracer draws them. Throughout, the drawing window's kept and live canvases are switched
 * around the drawing.
 */
#include "graph/Plotter.h"

#include <QMainWindow>

#include "graph/JanelaDeDesenho.h"
#include "graph/PlotterEquation.h"
#include "graph/Tracer.h"
#include "interpreter/clsEquation.h"
#include "platform/Canvas.h"

namespace graph {

namespace {

// The None case gives no icon; the caller shows a box only for a problem.
platform::MessageIcon iconOf(const PlotterStyle& style, EquationProblem problem) {
    switch (problem) {
    case EquationProblem::Empty: return style.emptyIcon;
    case EquationProblem::Inequality: return style.inequalityIcon;
    case EquationProblem::NoRightSide: return style.noRightSideIcon;
    case EquationProblem::None: break;
    }
    return platform::MessageIcon::None;
}

}  // namespace

void DesenharEquação(JanelaDeDesenho& janela, const QString& equação, const PlotterStyle& style) {
    if (!janela.ligada()) return;
    QWidget* window = janela.window();
    platform::Canvas& kept = *janela.Picture1();
    platform::Canvas& live = *janela.Picture2();

    const PreparedEquation prepared = prepareEquation(equação.toStdString());
    if (prepared.problem != EquationProblem::None) {
        platform::messageBox(window, QString::fromUtf8(problemMessage(prepared.problem)),
                             iconOf(style, prepared.problem));
        return;
    }

    // Hyperbola and parabola swap canvases here; the ellipse waits until the pen is set.
    if (style.liveCanvas == LiveCanvasMoment::AfterTheInputChecks) {
        kept.hide();
        live.show();
    }

    clsEquation interpreter;
    const ProbedCoefficients probed = probeCoefficients(interpreter, prepared.expression);
    if (!probed.failure.empty()) {
        // The kept canvas comes back, since the AfterTheInputChecks styles have already shown the
        // live one.
        janela.MostrarTelaPermanente();
        mostrarErroNaExpressão(window, QString::fromStdString(probed.failure));
        return;
    }

    const QColor colour = janela.CorGráficoDaAmostra();
    // Only the kept canvas takes the colour as its pen; the tracer also gets it as an argument.
    kept.setPenColour(colour);
    // With no thickness chosen, both canvases keep their current pen width.
    if (const std::optional<int> width = janela.Espessura()) {
        kept.setPenWidth(*width);
        live.setPenWidth(*width);
    }

    janela.MostrarTelaViva();
    TraçarCurvaDoSegundoGrau(interpreter, kept, live, probed.coefficients, colour);
    janela.MostrarTelaPermanente();
}

}  // namespace graph
