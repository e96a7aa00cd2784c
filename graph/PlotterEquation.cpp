/*
 * Prepares a typed equation and finds the six coefficients of the second-degree curve that agrees
 * with it at six points. The constant F is T(0,0). G = T minus F is then probed at (1,0), (2,0),
 * (0,1) and (0,2) for A, C, D and E. H = G minus those four terms gives B at (1,1). Each stage
 * writes its expression as text and loads it into the same interpreter, so the probes must follow
 * that order. probeAt turns interpreter errors, non-finite values and, when refused, undefined
 * values into a failure description.
 */
#include "graph/PlotterEquation.h"

#include <cmath>
#include <utility>

#include "graph/DecimalText.h"

namespace graph {

// Only the first "=" splits: "x^2+y^2=1" becomes "x^2+y^2-(1)".
std::optional<std::string> leftMinusRight(std::string_view equation) {
    const std::size_t equals = equation.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    std::string expression(equation.substr(0, equals));
    expression += "-(";
    expression += equation.substr(equals + 1);
    expression += ')';
    return expression;
}

PreparedEquation prepareEquation(const std::string& typed) {
    // A text that is empty or all spaces has no non-space character and is Empty.
    const std::size_t first = typed.find_first_not_of(' ');
    if (first == std::string::npos) return {EquationProblem::Empty, {}};

    std::string t;
    for (std::size_t i = first; i < typed.size(); ++i)
        if (typed[i] != ' ') t += typed[i];

    // Only this lower-case pair is a product: "yx" and "XY" stay names.
    std::string product;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // At the last character the comparison sees one character only, so it fails; "xxy" becomes
        // "xx*y".
        if (t.compare(i, 2, "xy") == 0) {
            product += "x*y";
            // Skips the "y" already written as part of "x*y".
            ++i;
        } else {
            product += t[i];
        }
    }

    // Any "<" or ">" refuses the text, so "<=" and ">=" are refused too.
    if (product.find_first_of("<>") != std::string::npos) return {EquationProblem::Inequality, {}};
    std::optional<std::string> expression = leftMinusRight(product);
    if (!expression) return {EquationProblem::NoRightSide, {}};
    return {EquationProblem::None, std::move(*expression)};
}

const char* problemMessage(EquationProblem problem) {
    switch (problem) {
    case EquationProblem::Empty: return "Deve escrever uma equação.";
    case EquationProblem::Inequality: return "Inequações não são expressões válidas.";
    case EquationProblem::NoRightSide: return "Falta o segundo membro na equação.";
    case EquationProblem::None: break;
    }
    return "";
}

namespace {

const std::string X = "x";
const std::string Y = "y";

// A probe that gave the undefined value: true when the expression truly has
// no value there (it then has none either once 1 is taken away).
bool undefinedAt(const std::string& expression, double x, double y) {
    try {
        clsEquation check;
        // Subtracting 1 moves a real result equal to the undefined value away from it; if the
        // check still gives the undefined value, the expression has none there.
        check.Equation("(" + expression + ")-1");
        check.Var(X, x);
        check.Var(Y, y);
        check.Solve();
        return check.Solution() == UndefinedValue;
    } catch (const InterpreterError&) {
        // An error on the check counts as no value at that point.
        return true;
    }
}

}  // namespace

ProbeValue probeAt(clsEquation& interpreter, double x, double y, UndefinedProbes undefined) {
    double value;
    try {
        interpreter.Var(X, x);
        interpreter.Var(Y, y);
        interpreter.Solve();
        value = interpreter.Solution();
    } catch (const InterpreterError& error) {
        return {std::nullopt, error.description()};
    }
    // Infinity and NaN fail whichever UndefinedProbes mode is asked for.
    if (!std::isfinite(value)) return {std::nullopt, NotSecondDegree};
    if (undefined == UndefinedProbes::Refuse && value == UndefinedValue &&
        undefinedAt(interpreter.Equation(), x, y))
        return {std::nullopt, NotSecondDegree};
    return {value, {}};
}

PureTerms pureTerms(double g10, double g20, double g01, double g02) {
    // Solving G(1,0) = A + D and G(2,0) = 4A + 2D, and the same in y; for x^2+3x, g10 = 4 and g20
    // = 10 give A = (10 - 8)/2 = 1 and D = (16 - 10)/2 = 3.
    return {(g20 - 2 * g10) / 2, (g02 - 2 * g01) / 2, (4 * g10 - g20) / 2, (4 * g01 - g02) / 2};
}

std::string withoutConstantTerm(const std::string& T, double F0) {
    // The parentheses keep a negative F0 subtracted as a whole.
    return T + "-(" + decimalText(F0) + ")";
}

std::string withoutPureTerms(const std::string& G, const PureTerms& terms) {
    return G + "-(" + decimalText(terms.A) + "*x^2" + "+(" + decimalText(terms.C) + ")*y^2" +
           "+(" + decimalText(terms.D) + ")*x" + "+(" + decimalText(terms.E) + ")*y" + ")";
}

ProbedCoefficients probeCoefficients(clsEquation& interpreter, const std::string& T,
                                     UndefinedProbes undefined) {
    ProbedCoefficients result;
    // Each probe value is kept as the text it is written as, and read back
    // from it, so the formulas work on the 15-digit values.
    const auto probe = [&](double x, double y) -> std::optional<double> {
        const ProbeValue p = probeAt(interpreter, x, y, undefined);
        if (!p.value) {
            result.failure = p.failure;
            return std::nullopt;
        }
        return asWritten(*p.value);
    };

    // From here on the interpreter holds T, then G, then H; each probe reads whichever was loaded
    // last.
    interpreter.Equation(T);
    const auto F0 = probe(0, 0);
    // The lambda has already stored the failure; both found flags stay false.
    if (!F0) return result;

    const std::string G = withoutConstantTerm(T, *F0);
    interpreter.Equation(G);
    const auto g10 = probe(1, 0);
    if (!g10) return result;
    const auto g20 = probe(2, 0);
    if (!g20) return result;
    const auto g01 = probe(0, 1);
    if (!g01) return result;
    const auto g02 = probe(0, 2);
    if (!g02) return result;

    const PureTerms terms = pureTerms(*g10, *g20, *g01, *g02);
    // Large probe values can make these differences overflow; a non-finite term is refused as not
    // second degree.
    if (!std::isfinite(terms.A) || !std::isfinite(terms.C) || !std::isfinite(terms.D) ||
        !std::isfinite(terms.E)) {
        result.failure = NotSecondDegree;
        return result;
    }
    // B stays 0 until H is probed; pureTermsFound lets a caller use A, C, D, E and F even if that
    // last probe fails.
    result.coefficients = {terms.A, 0, terms.C, terms.D, terms.E, *F0};
    result.pureTermsFound = true;

    interpreter.Equation(withoutPureTerms(G, terms));
    // With the pure terms and F gone, only Bxy is left, and xy = 1 at (1,1); for x*y alone, H(1,1)
    // = 1 = B.
    const ProbeValue B = probeAt(interpreter, 1, 1, undefined);
    if (!B.value) {
        result.failure = B.failure;
        return result;
    }
    result.coefficients.B = *B.value;
    result.mixedTermFound = true;
    return result;
}

}  // namespace graph
