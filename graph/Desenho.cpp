/*
 * Helpers for the screens' drawing handlers. They read a box as a blank or a leading number, and
 * evaluate an expression with the interpreter, showing an error box when it fails. They also draw
 * a line on the kept canvas and, when given, the live one, and set a marker's pen and fill.
 */
#include "graph/Desenho.h"

#include <QLineEdit>
#include <limits>

#include "graph/ErroNaExpressao.h"
#include "graph/NumeroInicial.h"
#include "interpreter/clsEquation.h"
#include "platform/Palette.h"

namespace graph {

bool emBranco(const QLineEdit* caixa) { return caixa->text().trimmed().isEmpty(); }

double númeroInicialDaCaixa(const QLineEdit* caixa) {
    const QString texto = caixa->text();
    if (const std::optional<double> valor = NúmeroInicial(texto)) return *valor;
    // simplified() turns every run of whitespace into one space, so removing spaces removes all
    // blanks. " - abc" becomes "-abc" and gives minus infinity; text with no leading minus gives
    // plus infinity.
    const QString semBrancos = texto.simplified().remove(QLatin1Char(' '));
    const double infinito = std::numeric_limits<double>::infinity();
    return semBrancos.startsWith(QLatin1Char('-')) ? -infinito : infinito;
}

std::optional<double> avaliar(clsEquation& intérprete, const QString& texto, QWidget* janela, double x) {
    try {
        // The expression is set before x is bound and the equation solved. An InterpreterError
        // from any of these steps, or from Solution, ends in the box and no value.
        intérprete.Equation(texto.toStdString());
        intérprete.Var("x", x);
        intérprete.Solve();
        return intérprete.Solution();
    } catch (const InterpreterError& erro) {
        mostrarErroNaExpressão(janela, QString::fromStdString(erro.description()));
        return std::nullopt;
    }
}

void recta(const conics::Line& linha, const QColor& cor, TesteDaJanela teste, Telas telas) {
    if (linha.vertical) {
        // A vertical line is one segment from y = 12 to y = -12 at x = at, so the window test is
        // not applied to it.
        telas.kept.line(linha.at, LimiteDaJanela, linha.at, -LimiteDaJanela, cor);
        if (telas.live) telas.live->line(linha.at, LimiteDaJanela, linha.at, -LimiteDaJanela, cor);
        return;
    }
    curvaPontoAPonto([&linha](double x) { return linha.y(x); }, cor, teste, telas);
}

void canetaDeMarcador(platform::Canvas& canvas, int cor) {
    canvas.setPenColour(platform::paletteColour(cor));
    canvas.setFillStyle(platform::FillStyle::Solid);
    canvas.setFillColour(platform::paletteColour(cor));
}

}  // namespace graph
