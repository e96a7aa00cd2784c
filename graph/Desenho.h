#pragma once
// What the screens' own drawing handlers share: reading a box as the student
// typed it, the markers' pen, and curves and lines drawn dot by dot across
// the window the way the tangent buttons draw them.
#include <QColor>
#include <QString>
#include <optional>

#include "graph/TracerBranches.h"
#include "graph/conics.h"
#include "platform/Canvas.h"

class QLineEdit;
class QWidget;
class clsEquation;

namespace graph {

// The drawing window's extent: lines run across it, dots stay inside it.
inline constexpr double LimiteDaJanela = 12;

// ---- reading the boxes --------------------------------------------------------

// Nothing but blanks in the box.
bool emBranco(const QLineEdit* caixa);

// The leading number of a box. One beyond the range of a double stands for
// the infinity of its sign, which the tests of the handlers then pass or
// refuse as they would any huge number.
double númeroInicialDaCaixa(const QLineEdit* caixa);

// The value of an expression with "x" bound as given, or nothing after a box
// that tells the student why the interpreter could not read it ("Erro na
// expressão analítica:" and the reason, information icon). The caller has
// the kept canvas shown and the normal pointer when it asks.
std::optional<double> avaliar(clsEquation& intérprete, const QString& texto, QWidget* janela, double x = 0);

// ---- drawing ------------------------------------------------------------------

// Both canvases, or the kept one alone.
struct Telas {
    platform::Canvas& kept;
    platform::Canvas* live = nullptr;
};

enum class TesteDaJanela { LimitesIncluídos, LimitesExcluídos };

inline bool passaNoTeste(double y, TesteDaJanela teste) {
    return teste == TesteDaJanela::LimitesIncluídos ? (y >= -LimiteDaJanela && y <= LimiteDaJanela)
                                                    : (y > -LimiteDaJanela && y < LimiteDaJanela);
}

// y = f(x) as dots at every x from -12 to 12 (a running sum of 0.001), where
// y passes the window test; each dot on the kept canvas, then on the live one.
template <class F>
void curvaPontoAPonto(F&& f, const QColor& cor, TesteDaJanela teste, Telas telas) {
    // The same sweep of x as the curves of the general equation.
    for (double x = SweepStart; x <= SweepEnd; x += SweepStep) {
        const double y = f(x);
        if (!passaNoTeste(y, teste)) continue;
        telas.kept.dot(x, y, cor);
        if (telas.live) telas.live->dot(x, y, cor);
    }
}

// A line as the tangent buttons draw it: a vertical line from top to bottom,
// any other dot by dot as curvaPontoAPonto.
void recta(const conics::Line& linha, const QColor& cor, TesteDaJanela teste, Telas telas);

// Pen and fill of a marker, in one palette colour and solid.
void canetaDeMarcador(platform::Canvas& canvas, int cor);

}  // namespace graph
