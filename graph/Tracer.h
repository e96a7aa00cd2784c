#pragma once
// The second-degree curve tracer: draws A·x² + B·x·y + C·y² + D·x + E·y + F = 0
// on a screen's drawing window pair, dot by dot along its branches (or as
// vertical lines when the equation has no y).
//
// Around the call the caller sets the pen width of both canvases and shows
// the live canvas with the hourglass, and afterwards shows the kept canvas
// again; the tracer changes neither visibility, pointer, pen width, pen
// colour nor scale. Every dot and line goes to the kept canvas first, then to
// the live canvas.
#include <QColor>

#include "graph/TracerBranches.h"
#include "interpreter/clsEquation.h"

namespace platform {
class Canvas;
}

namespace graph {

enum class TracerCases {
    All,              // the first case that holds
    TwoBranchesOnly   // the two sweeps of the quadratic formula whatever C is
};

// interpreter: the caller's object (only "x" is bound here). The colour is
// that of every dot and line. Coefficients that are negligible against the
// largest of them count as 0; non-finite coefficients draw nothing.
void TraçarCurvaDoSegundoGrau(clsEquation& interpreter, platform::Canvas& kept,
                              platform::Canvas& live, const Coefficients& coefficients,
                              const QColor& colour, TracerCases cases = TracerCases::All);

}  // namespace graph
