/*
 * Reads screen boxes: whether a box is blank, its leading number, and an expression's value
 * through the interpreter, which on an error shows the interpreter's description and yields
 * nothing.
 */
#include "graph/Caixas.h"

#include <QLineEdit>
#include <limits>

#include "graph/ErroNaExpressao.h"
#include "graph/NumeroInicial.h"

namespace graph {

bool emBranco(const QLineEdit* caixa) { return caixa->text().trimmed().isEmpty(); }

double númeroInicial(const QLineEdit* caixa) {
    const QString texto = caixa->text();
    if (const std::optional<double> valor = NúmeroInicial(texto)) return *valor;
    const QString semBrancos = texto.simplified().remove(QLatin1Char(' '));
    const double infinito = std::numeric_limits<double>::infinity();
    // Without a leading number, the result is an infinity whose sign follows whether the text,
    // with every blank removed, starts with '-'.
    return semBrancos.startsWith(QLatin1Char('-')) ? -infinito : infinito;
}

std::optional<double> avaliar(clsEquation& intérprete, const QString& texto, QWidget* janela, double x) {
    try {
        intérprete.Equation(texto.toStdString());
        intérprete.Var("x", x);
        intérprete.Solve();
        return intérprete.Solution();
    } catch (const InterpreterError& erro) {
        mostrarErroNaExpressão(janela, QString::fromStdString(erro.description()));
        return std::nullopt;
    }
}

}  // namespace graph
