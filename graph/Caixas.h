#pragma once
// Reading what the student typed into a screen's boxes.
#include <QString>
#include <optional>

#include "interpreter/clsEquation.h"

class QLineEdit;
class QWidget;

namespace graph {

// A box whose text, without the blanks at its ends, is empty.
bool emBranco(const QLineEdit* caixa);

// The leading number of a box (NúmeroInicial). One beyond the range of a
// double stands for the infinity of its sign, which the handlers' tests then
// pass or refuse as they would any huge number.
double númeroInicial(const QLineEdit* caixa);

// The value of an expression with "x" bound as given, or nothing after a
// box that tells the student why the interpreter could not read it
// ("Erro na expressão analítica:" and the reason).
std::optional<double> avaliar(clsEquation& intérprete, const QString& texto, QWidget* janela, double x = 0);

}  // namespace graph
