#pragma once
// The general-equation plotter's work on the typed equation, before anything
// is drawn: the input checks, the rewriting of "left = right" as the one
// expression "left-(right)", and the six probes through the interpreter that
// give the coefficients of the second-degree curve taking the same values at
// (0,0), (1,0), (2,0), (0,1), (0,2) and (1,1).
#include <optional>
#include <string>
#include <string_view>

#include "graph/TracerBranches.h"
#include "interpreter/clsEquation.h"

namespace graph {

enum class EquationProblem {
    None,
    Empty,         // "Deve escrever uma equação."
    Inequality,    // "Inequações não são expressões válidas."
    NoRightSide    // "Falta o segundo membro na equação."
};

struct PreparedEquation {
    EquationProblem problem = EquationProblem::None;
    std::string expression;   // left-(right), when there is no problem
};

// "left=right" as the one expression "left-(right)", which is 0 exactly on
// the curve or at the roots: split at the first "=", the right part keeping
// any further "=" (the interpreter passes over it). Nothing when the text
// has no "=". Every screen that reads an equation rewrites it here.
std::optional<std::string> leftMinusRight(std::string_view equation);

// Trims the spaces at both ends (an empty text is refused), removes every
// space, writes the lower-case pair "xy" as "x*y", refuses "<" and ">" and a
// text without "=", then splits at the first "=": the right part keeps any
// further "=". 'x^2=' gives 'x^2-()', which the interpreter counts as x² = 0.
PreparedEquation prepareEquation(const std::string& typed);

// The text of a problem's message box ("" for None).
const char* problemMessage(EquationProblem problem);

// What one probe of the interpreter gave.
struct ProbeValue {
    std::optional<double> value;   // empty when the probe failed
    std::string failure;           // the description of why it failed
};

// The description shown for a probe at which the expression has no value:
// the equation cannot be read as a curve of the second degree.
inline constexpr const char* NotSecondDegree = "A equação não é do segundo grau.";

// What a probe does with the interpreter's undefined value.
enum class UndefinedProbes {
    Refuse,   // the equation is no curve of the second degree there
    Keep      // it is a number like any other (the general conics screen)
};

// Evaluates the interpreter's current expression at (x, y). An error raised
// by the interpreter fails the probe with its description; so does a value
// that is not finite and, when refused, a point where the expression has no
// value. The interpreter's undefined value is also a number the expression
// may truly take, so a probe that gives it is checked once more with a
// second object, on the same expression minus 1.
ProbeValue probeAt(clsEquation& interpreter, double x, double y,
                   UndefinedProbes undefined = UndefinedProbes::Refuse);

// The four pure coefficients from the probes of G = T - T(0,0):
// G(1,0) = A + D, G(2,0) = 4A + 2D, G(0,1) = C + E, G(0,2) = 4C + 2E.
struct PureTerms {
    double A, C, D, E;
};
PureTerms pureTerms(double g10, double g20, double g01, double g02);

// G: T with its value at the origin taken away.
std::string withoutConstantTerm(const std::string& T, double F0);
// H: G with the four pure terms taken away, so that H(1,1) = B.
std::string withoutPureTerms(const std::string& G, const PureTerms& terms);

// The whole probing of an expression T = left-(right).
struct ProbedCoefficients {
    Coefficients coefficients;
    bool pureTermsFound = false;   // A, C, D, E and F are known
    bool mixedTermFound = false;   // B is known as well
    std::string failure;           // why the probing stopped, when it did
};
ProbedCoefficients probeCoefficients(clsEquation& interpreter, const std::string& T,
                                     UndefinedProbes undefined = UndefinedProbes::Refuse);

}  // namespace graph
