/*
 * Draws the second-degree curve on two canvases. Coefficients that are not all finite draw
 * nothing; otherwise they are cleaned of residue and one case is chosen. Each branch text of that
 * case is then swept through the interpreter, or the vertical-line case draws full-height lines,
 * with each dot and line going to the kept canvas before the live one.
 */
#include "graph/Tracer.h"

#include "platform/Canvas.h"

namespace graph {

void TraçarCurvaDoSegundoGrau(clsEquation& interpreter, platform::Canvas& kept,
                              platform::Canvas& live, const Coefficients& coefficients,
                              const QColor& colour, TracerCases cases) {
    if (!allFinite(coefficients)) return;
    // Cleaned once here, so that curveCase, the branch texts and the line roots all see the same
    // zeros.
    const Coefficients c = withoutResidue(coefficients);
    const auto dot = [&](double x, double y) {
        kept.dot(x, y, colour);
        live.dot(x, y, colour);
    };
    // TwoBranchesOnly skips curveCase, so the quadratic-formula sweeps run even when C is 0.
    const CurveCase which =
        cases == TracerCases::TwoBranchesOnly ? CurveCase::TwoBranches : curveCase(c);

    switch (which) {
    case CurveCase::TwoBranches:
        sweepBranch(interpreter, twoBranchText(c, Branch::Plus), dot);
        sweepBranch(interpreter, twoBranchText(c, Branch::Minus), dot);
        break;
    case CurveCase::OneBranch:
        sweepBranch(interpreter, oneBranchText(c), dot);
        break;
    case CurveCase::VerticalLines:
    case CurveCase::VerticalLine:
        for (double r : verticalLineAbscissas(c)) {
            kept.line(r, LineTop, r, LineBottom, colour);
            live.line(r, LineTop, r, LineBottom, colour);
        }
        break;
    case CurveCase::Nothing:
        break;
    }
}

}  // namespace graph
