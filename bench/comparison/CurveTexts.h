#pragma once
// The curve texts the program evaluates point by point, and the sweep each
// one is evaluated over, shared by the benchmarks that time the interpreter
// beside a general expression library. Each text is written once in the
// interpreter's language; the library's form is derived from it.
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "graph/PlotterEquation.h"
#include "graph/TracerBranches.h"

namespace bench {

struct Sweep {
    double from, to, step;  // the variable runs as a running sum while <= to
};

// The plotter's sweep of x, the polar curves' sweep of t over [0, 2π] and the
// parametric curves' sweep of t over [-2π, 2π].
inline constexpr double TwoPi = 6.283185307179586;
inline constexpr Sweep XSweep{-12, 12, 0.001};
inline constexpr Sweep PolarSweep{0, TwoPi, 0.0001};
inline constexpr Sweep ParametricSweep{-TwoPi, TwoPi, 0.001};

struct CurveText {
    std::string label;
    std::string text;          // as the program writes or reads it
    std::string variable;      // bound anew at every point
    Sweep sweep;
    std::vector<std::pair<std::string, double>> fixed;  // bound once, before the sweep
};

// The branch texts exactly as the plotter builds them for a typed equation.
inline std::string PlotterBranch(const std::string& typed, graph::Branch branch) {
    clsEquation probe;
    const graph::PreparedEquation prepared = graph::prepareEquation(typed);
    const graph::ProbedCoefficients c = graph::probeCoefficients(probe, prepared.expression);
    return graph::twoBranchText(graph::withoutResidue(c.coefficients), branch);
}

// The equation typed in the ellipse screen's design.
inline const char* const DesignEquation = "31x^2-24x*y+21y^2-39=0";

inline int PointsOf(const Sweep& s) {
    int n = 0;
    for (double v = s.from; v <= s.to; v += s.step) ++n;
    return n;
}

// The same text in the general library's syntax: "sqr" is its "sqrt", "sen"
// its "sin", and a number written against a name or "(" is a product there
// only when the "*" is written.
inline std::string LibraryForm(const std::string& text) {
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string out;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const char c = lower[i];
        if (lower.compare(i, 4, "sqr(") == 0) {
            out += "sqrt(";
            i += 3;
            continue;
        }
        if (lower.compare(i, 4, "sen(") == 0) {
            out += "sin(";
            i += 3;
            continue;
        }
        out += c;
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) || c == '.';
        if (digit && i + 1 < lower.size() &&
            (std::isalpha(static_cast<unsigned char>(lower[i + 1])) || lower[i + 1] == '('))
            out += '*';
    }
    return out;
}

}  // namespace bench
