// The polar and parametric curves: a function of t evaluated point by point
// and drawn as dots, growing on the live canvas, then shown on the kept one.
#include <QLineEdit>

#include <cmath>

#include "graph/ErroNaExpressao.h"
#include "graph/TracerBranches.h"
#include "platform/Canvas.h"
#include "screens/general/Form10.h"
#include "screens/general/curves.h"
#include "ui_Form10.h"

namespace {

const std::string kT = "t";
const std::string kX = "x";

bool vazia(const QLineEdit* caixa) { return caixa->text().trimmed().isEmpty(); }

double valorEm(clsEquation& interpreter, double t) {
    interpreter.Var(kT, t);
    interpreter.Solve();
    return interpreter.Solution();
}

}  // namespace

namespace geral {

// One curve's click once its boxes are checked: the live canvas with the
// hourglass while `traçar` draws through `ponto`; then the kept canvas again
// and, when the interpreter stopped the drawing, the error box. The dots
// drawn before the error stay.
template <class Traçar>
void desenharCurva(graph::JanelaDeDesenho& janela, QWidget* window, Traçar&& traçar) {
    platform::Canvas& kept = *janela.Picture1();
    platform::Canvas& live = *janela.Picture2();
    kept.hide();
    live.show();
    if (const std::optional<int> largura = janela.Espessura()) {
        kept.setPenWidth(*largura);
        live.setPenWidth(*largura);
    }
    janela.MostrarTelaViva();
    const QColor cor = janela.CorGráfico();
    const auto ponto = [&](double x, double y) {
        kept.dot(x, y, cor);
        live.dot(x, y, cor);
    };
    try {
        traçar(ponto);
    } catch (const InterpreterError& error) {
        janela.MostrarTelaPermanente();
        graph::mostrarErroNaExpressão(window, QString::fromStdString(error.description()),
                                      platform::MessageIcon::None);
        return;
    }
    janela.MostrarTelaPermanente();
}

// The polar sweep shared by the polar curve and the polar conic: r(t) in the
// interpreter's current expression, kept where -12 < r < 12.
template <class Ponto>
void varrerPolar(clsEquation& interpreter, double first, double last, Ponto&& ponto) {
    varrerT(first, last, PassoPolar, [&](double t) {
        const double r = valorEm(interpreter, t);
        if (graph::insideWindow(r)) ponto(r * std::cos(t), r * std::sin(t));
    });
}

}  // namespace geral

void Form10::Command1_Click() {
    Ui::Form10& u = *ui_;
    if (vazia(u.ParamétricaX) || vazia(u.ParamétricaY)) {
        platform::messageBox(window(), QStringLiteral("Escreva as duas equações paramétricas."),
                             platform::MessageIcon::Information, QStringLiteral("Quelvaro"));
        return;
    }
    const std::string textoX = u.ParamétricaX->text().toStdString();
    const std::string textoY = u.ParamétricaY->text().toStdString();
    geral::desenharCurva(janela_, window(), [&](auto&& ponto) {
        // One object per coordinate, so that each keeps its parsed text over
        // the sweep instead of parsing both texts again at every t.
        clsEquation x, y;
        x.Equation(textoX);
        y.Equation(textoY);
        const double pi = geral::piDosIntervalos();
        geral::varrerT(-2 * pi, 2 * pi, geral::PassoParamétrico, [&](double t) {
            const double vx = valorEm(x, t);
            const double vy = valorEm(y, t);
            if (std::isfinite(vx) && graph::insideWindow(vy)) ponto(vx, vy);
        });
    });
}

void Form10::Command5_Click() {
    Ui::Form10& u = *ui_;
    if (vazia(u.Polar)) {
        platform::messageBox(window(), QStringLiteral("Escreva a equação da cónica."), platform::MessageIcon::None);
        return;
    }
    if (vazia(u.Início) || vazia(u.Fim)) {
        platform::messageBox(window(), QStringLiteral("É necessário indicar o início e o fim."),
                             platform::MessageIcon::None);
        return;
    }
    const std::string início = u.Início->text().toStdString();
    const std::string fim = u.Fim->text().toStdString();
    const std::string polar = u.Polar->text().toStdString();
    geral::desenharCurva(janela_, window(), [&](auto&& ponto) {
        clsEquation interpreter;
        // The bounds are read with x bound to 0, and x stays so for r(t).
        interpreter.Equation(início);
        interpreter.Var(kX, 0);
        interpreter.Solve();
        const double t0 = interpreter.Solution();
        interpreter.Equation(fim);
        interpreter.Var(kX, 0);
        interpreter.Solve();
        const double t1 = interpreter.Solution();
        interpreter.Equation(polar);
        geral::varrerPolar(interpreter, t0, t1, ponto);
    });
}

void Form10::Command6_Click() {
    Ui::Form10& u = *ui_;
    if (vazia(u.Excentricidade1) || vazia(u.Excentricidade2) || vazia(u.Sinal)) {
        platform::messageBox(window(), QStringLiteral("Preencha todos os espaços da equação da cónica."),
                             platform::MessageIcon::None);
        return;
    }
    // Each box as typed, spaces included: "4/(1+2*cos(t))" by design.
    const QString cónica = u.Excentricidade1->text() + QStringLiteral("/") + QStringLiteral("(1") +
                           u.Sinal->text() + u.Excentricidade2->text() + QStringLiteral("*") +
                           QStringLiteral("cos(") + QStringLiteral("t") + QStringLiteral("))");
    u.Text1->setText(cónica);
    const std::string texto = cónica.toStdString();
    geral::desenharCurva(janela_, window(), [&](auto&& ponto) {
        clsEquation interpreter;
        interpreter.Equation(texto);
        geral::varrerPolar(interpreter, 0, 2 * geral::piDosIntervalos(), ponto);
    });
}
