/*
 * Draws a straight line on the kept canvas and, when given, the live one. A vertical line is a
 * single stroke from y = 12 to y = -12. Any other line is dotted across the shared sweep, keeping
 * only dots whose y passes the window test.
 */
#include "graph/Rectas.h"

#include "graph/TracerBranches.h"
#include "platform/Canvas.h"

namespace graph {

namespace {
// The drawing window's extent: lines run across it, dots stay inside it.
constexpr double Limite = 12;
}  // namespace

void recta(const conics::Line& linha, const QColor& cor, TesteDaJanela teste, Telas telas) {
    if (linha.vertical) {
        telas.kept.line(linha.at, Limite, linha.at, -Limite, cor);
        if (telas.live) telas.live->line(linha.at, Limite, linha.at, -Limite, cor);
        return;
    }
    const bool incluídos = teste == TesteDaJanela::LimitesIncluídos;
    // x is a running sum of SweepStep, so its points follow the general curves' sweep exactly.
    for (double x = SweepStart; x <= SweepEnd; x += SweepStep) {
        const double y = linha.y(x);
        // Excluded limits drop a dot lying exactly on y = 12 or y = -12.
        const bool dentro = incluídos ? (y >= -Limite && y <= Limite) : (y > -Limite && y < Limite);
        if (!dentro) continue;
        telas.kept.dot(x, y, cor);
        if (telas.live) telas.live->dot(x, y, cor);
    }
}

}  // namespace graph
