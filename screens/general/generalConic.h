#pragma once
// The general second-degree curve A·x² + B·x·y + C·y² + D·x + E·y + F = 0 as
// the general conics screen reads it: its invariants, the kind of conic they
// name, and which drawing shows it (a point, branches solved for y, vertical
// lines or nothing). Pure functions of the six numbers: no widgets, no canvas.
//
// The coefficients come from probing a typed equation, so a term the student
// never wrote can carry rounding residue ("0.1x^2+0.3x+0.7" leaves a y² of
// about 1E-17). Every choice below therefore works on the significant
// coefficients (the negligible ones taken as 0, graph::withoutResidue), and
// compares each invariant with 0 relative to the largest of the terms it is
// the sum of. Whole coefficients are never affected: their probes are exact,
// and so are their invariants while they are small enough.
#include <functional>
#include <optional>
#include <vector>

#include <string>

#include "graph/PlotterEquation.h"
#include "graph/TracerBranches.h"

namespace geral {

using graph::Coefficients;

// Δ = ACF + BDE/4 − CD²/4 − AE²/4 − FB²/4, the determinant of the symmetric
// matrix (A, B/2, D/2; B/2, C, E/2; D/2, E/2, F); J = AC − B²/4;
// K = AF − D²/4 + CF − E²/4; I = A + C.
struct Invariants {
    double Delta = 0, J = 0, K = 0, I = 0;
};
Invariants invariants(const Coefficients& c);

// The coefficients with the residue of the probes taken as 0, as
// graph::withoutResidue does: a fraction within 1E-9 of the largest is 0, a
// whole coefficient is kept whatever its size.
Coefficients significantCoefficients(const Coefficients& c);

// The invariants of the significant coefficients, each set to 0 when it is
// below kRelativeZero times the largest of its own terms (|ACF|, |BDE/4|, ...
// for Δ; |AC|, |B²/4| for J; |AF|, |D²/4|, |CF|, |E²/4| for K). Whole
// coefficients below 2^17 give exact invariants, kept as they are. These are
// the values the screen shows and classifies.
Invariants significantInvariants(const Coefficients& c);

// The nine kinds, in the order they are tested.
enum class Kind {
    Hipérbole,                   // Δ ≠ 0, J < 0
    Parábola,                    // Δ ≠ 0, J = 0
    Elipse,                      // Δ ≠ 0, J > 0, Δ/I < 0
    ElipseImaginária,            // Δ ≠ 0, J > 0, Δ/I > 0
    RectasConcorrentes,          // Δ = 0, J < 0
    Ponto,                       // Δ = 0, J > 0
    RectasParalelas,             // Δ = 0, J = 0, K < 0
    RectasCoincidentes,          // Δ = 0, J = 0, K = 0
    RectasImagináriasParalelas   // Δ = 0, J = 0, K > 0
};

// Classifies significant invariants (J > 0 makes A and C share a sign, so
// I is then never 0).
Kind kindOf(const Invariants& significant);
Kind kindOf(const Coefficients& c);
// The sentence's last words: "uma hipérbole.", "um ponto.", ...
const char* kindText(Kind kind);

// Δ/J rounded to three decimal places, a value half-way going to the even
// digit; nothing when J is 0.
std::optional<double> roundedQuotient(const Invariants& significant);

// Which drawing shows the curve: the first that holds.
enum class PlotCase {
    Point,         // Δ = 0 and J > 0: one thick dot at the centre
    TwoBranches,   // C ≠ 0: y from the quadratic formula, + then −
    OneBranch,     // C = 0, B or E ≠ 0: y = (−Ax² − Dx − F)/(Bx + E)
    NoY,           // only x, A ≠ 0: the vertical lines at the real roots
    Line,          // only x, linear: the vertical line x = −F/D
    None           // no x nor y: nothing
};
PlotCase plotCase(const Coefficients& c);

struct Point {
    double x = 0, y = 0;
};
// The centre ((BE − 2CD)/(4AC − B²), (BD − 2AE)/(4AC − B²)), of cleaned
// coefficients; meaningful when J ≠ 0 (the denominator is 4J).
Point centre(const Coefficients& c);

// The vertical lines of the cases without y, on cleaned coefficients:
// NoY gives (−D + S)/(2A) then (−D − S)/(2A) with S = √(D² − 4AF) (twice the
// same root when D² − 4AF is negligible beside D² and 4AF, none when it is
// below 0); Line gives −F/D; any other case none.
std::vector<double> verticalLines(const Coefficients& c);

// The typed equation read as the analysis and the plot read it: the
// plotter's checks and rewriting, then (once afterChecks has run, when
// given) its six probes, where an undefined point (the interpreter's 1000)
// is a number like any other.
struct ReadEquation {
    graph::EquationProblem problem = graph::EquationProblem::None;
    std::string expression;    // left-(right)
    std::string withoutConstant;  // the same less its constant term (once F is known)
    std::string xyTermOnly;       // the same less every term but B·x·y (once A, C, D, E are)
    std::string failure;       // the description of an error the probes met
    Coefficients coefficients; // complete when problem is None and failure empty
};
ReadEquation readEquation(clsEquation& interpreter, const std::string& typed,
                          const std::function<void()>& afterChecks = {});

}  // namespace geral
