#pragma once
// The second-degree curve A·x² + B·x·y + C·y² + D·x + E·y + F = 0 solved for
// y: which case draws it, the expression texts of its branches, the sweep of
// a branch across the drawing window and the vertical lines of the curves
// without y. Nothing here draws; the tracer hands the points to the canvases.
#include <cmath>
#include <string>
#include <vector>

#include "interpreter/clsEquation.h"

namespace graph {

struct Coefficients {
    double A = 0, B = 0, C = 0, D = 0, E = 0, F = 0;
};

// Coefficients found by probing an equation carry rounding residue
// ('0.1x^2+0.1y+0.3x=0.7' leaves a C of about 3E-17, which would send that
// parabola to the two-branch case and draw nothing). A coefficient smaller
// than this fraction of the largest of the six is taken as 0: far below what
// shows on the window, far above the residue of 15-digit arithmetic.
constexpr double CoefficientTolerance = 1e-9;

// Residue is the tiny fraction that probing leaves; a whole number is what
// the student wrote ("x^2+y^2=1000000000000000" keeps its 1 beside F), so
// it is never taken as residue, however small beside the others.
bool isResidue(double coefficient, double largest);
Coefficients withoutResidue(const Coefficients& given);
bool allFinite(const Coefficients& c);

enum class CurveCase {
    TwoBranches = 1,    // C != 0: y from the quadratic formula, + then -
    OneBranch = 2,      // C = 0, B or E != 0: y = (-A·x² - D·x - F)/(B·x + E)
    VerticalLines = 3,  // no y, A != 0: the real roots of A·x² + D·x + F
    VerticalLine = 4,   // no y, linear in x: x = -F/D
    Nothing = 5         // no x nor y term
};

// The first case that holds, comparing exactly with 0: give it coefficients
// already cleaned by withoutResidue.
CurveCase curveCase(const Coefficients& c);

enum class Branch { Plus, Minus };

// The branch texts, coefficients written by decimalText (negative ones pasted
// bare after "(", which the interpreter reads as a unary minus).
std::string twoBranchText(const Coefficients& c, Branch branch);
std::string oneBranchText(const Coefficients& c);

// Case 3: r1 = (-D - sqrt(d))/(2A) then r2 = (-D + sqrt(d))/(2A), none when
// d = D² - 4AF < 0 (one root twice when d = 0). Case 4: -F/D. Any other
// case: none. Non-finite roots are left out.
std::vector<double> verticalLineAbscissas(const Coefficients& c);

// The sweep across the drawing window.
constexpr double SweepStart = -12;
constexpr double SweepEnd = 12;       // runs while x <= SweepEnd
constexpr double SweepStep = 0.001;   // added to x as a running sum
constexpr double WindowBound = 12;    // a point is kept only for -12 < y < 12
constexpr double LineTop = 12;        // ends of the vertical lines
constexpr double LineBottom = -12;

inline bool insideWindow(double y) { return y > -WindowBound && y < WindowBound; }

// Gives the interpreter the branch text once and evaluates it at every x of
// the sweep (24001 of them), calling dot(x, y) where y lies inside the
// window. An x at which the interpreter raises an error only loses its dot.
template <class Dot>
void sweepBranch(clsEquation& interpreter, const std::string& branchText, Dot&& dot) {
    static const std::string x_ = "x";
    interpreter.Equation(branchText);
    for (double x = SweepStart; x <= SweepEnd; x += SweepStep) {
        double y;
        try {
            interpreter.Var(x_, x);
            interpreter.Solve();
            y = interpreter.Solution();
        } catch (const InterpreterError&) {
            continue;
        }
        if (insideWindow(y)) dot(x, y);
    }
}

}  // namespace graph
