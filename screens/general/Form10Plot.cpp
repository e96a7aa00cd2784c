// The plot of the general equation with its degenerate cases: a point conic
// as one thick dot, branches solved for y, vertical lines, or nothing. The
// checks, the probes, the branch texts and the sweep are the plotter's; the
// choice of the drawing is this screen's own.
#include <QLineEdit>

#include "graph/TracerBranches.h"
#include "platform/Canvas.h"
#include "screens/general/Form10.h"
#include "screens/general/generalConic.h"
#include "ui_Form10.h"

namespace {

// The dot of a point conic stands out from the curves' thin dots.
constexpr int kLarguraDoPonto = 5;

}  // namespace

void Form10::Command2_Click() {
    Ui::Form10& u = *ui_;
    platform::Canvas& kept = *janela_.Picture1();
    platform::Canvas& live = *janela_.Picture2();

    clsEquation interpreter;
    const std::optional<graph::Coefficients> lidos = lerEquação(interpreter, [&] {
        // The live canvas takes the kept one's place as soon as the text has
        // passed its checks.
        kept.hide();
        live.show();
    });
    if (!lidos) return;
    const graph::Coefficients c = geral::significantCoefficients(*lidos);

    const std::optional<int> espessura = janela_.Espessura();
    const auto larguraDaCaneta = [&](std::optional<int> largura) {
        if (!largura) return;
        kept.setPenWidth(*largura);
        live.setPenWidth(*largura);
    };
    larguraDaCaneta(espessura);
    janela_.MostrarTelaViva();

    const QColor cor = janela_.CorGráfico();
    const auto ponto = [&](double x, double y) {
        kept.dot(x, y, cor);
        live.dot(x, y, cor);
    };
    const auto recta = [&](double x) {
        kept.line(x, graph::LineTop, x, graph::LineBottom, cor);
        live.line(x, graph::LineTop, x, graph::LineBottom, cor);
    };

    switch (geral::plotCase(c)) {
    case geral::PlotCase::Point: {
        larguraDaCaneta(kLarguraDoPonto);
        const geral::Point centro = geral::centre(c);
        ponto(centro.x, centro.y);
        janela_.MostrarTelaPermanente();
        larguraDaCaneta(espessura);
        return;
    }
    case geral::PlotCase::TwoBranches: {
        const std::string mais = graph::twoBranchText(c, graph::Branch::Plus);
        const std::string menos = graph::twoBranchText(c, graph::Branch::Minus);
        u.Text4->setText(QString::fromStdString(mais));
        graph::sweepBranch(interpreter, mais, ponto);
        u.Text4->setText(QString::fromStdString(menos));
        graph::sweepBranch(interpreter, menos, ponto);
        break;
    }
    case geral::PlotCase::OneBranch: {
        const std::string ramo = graph::oneBranchText(c);
        u.Text4->setText(QString::fromStdString(ramo));
        graph::sweepBranch(interpreter, ramo, ponto);
        break;
    }
    case geral::PlotCase::NoY:
    case geral::PlotCase::Line:
        for (double x : geral::verticalLines(c)) recta(x);
        break;
    case geral::PlotCase::None:
        break;
    }
    janela_.MostrarTelaPermanente();
}
