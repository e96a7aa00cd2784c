/*
 * Turns the six coefficients of a second-degree curve into the invariants the screen shows, the
 * kind of conic they name and the drawing that shows it, and reads a typed equation into those
 * coefficients. Every public step first takes the probe residue out with significantCoefficients;
 * significantInvariants then keeps small whole inputs exact and otherwise zeroes each invariant
 * that is negligible beside its own largest term, and kindOf and plotCase decide on those cleaned
 * values. readEquation stops at the first problem the plotter's preparation reports and runs
 * afterChecks before the probes.
 */
#include "screens/general/generalConic.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <initializer_list>

#include "graph/conics.h"

namespace geral {

using graph::conics::negligible;

// The raw invariants, with no cleaning. For x² − y² − 4 (A = 1, C = −1, F = −4): Δ = ACF = 4, J =
// −1, K = −4 + 4 = 0, I = 0.
Invariants invariants(const Coefficients& c) {
    Invariants v;
    v.Delta = c.A * c.C * c.F + c.B * c.D * c.E / 4 - c.C * c.D * c.D / 4 - c.A * c.E * c.E / 4 -
              c.F * c.B * c.B / 4;
    v.J = c.A * c.C - c.B * c.B / 4;
    v.K = c.A * c.F - c.D * c.D / 4 + c.C * c.F - c.E * c.E / 4;
    v.I = c.A + c.C;
    return v;
}

namespace {

// Whole coefficients below this give exact invariants: no product in them
// reaches 2^53.
constexpr double kExactInvariants = 131072;   // 2^17

bool wholeNumbers(const Coefficients& c, double below) {
    for (double v : {c.A, c.B, c.C, c.D, c.E, c.F})
        if (!(std::abs(v) < below) || v != std::trunc(v)) return false;
    return true;
}

// Starts from 0, so an empty list or all-zero terms give 0.
double largestOf(std::initializer_list<double> terms) {
    double largest = 0;
    for (double t : terms) largest = std::max(largest, std::abs(t));
    return largest;
}

}  // namespace

Coefficients significantCoefficients(const Coefficients& given) {
    return graph::withoutResidue(given);
}

Invariants significantInvariants(const Coefficients& given) {
    const Coefficients c = significantCoefficients(given);
    Invariants v = invariants(c);
    // Small whole coefficients give invariants that are exact, so an exact 0 can be trusted as it
    // stands.
    if (wholeNumbers(c, kExactInvariants)) return v;
    // Each invariant against the largest of the terms it is the sum of: a
    // value that small is what their cancellation left.
    const double A = c.A, B = c.B, C = c.C, D = c.D, E = c.E, F = c.F;
    // The terms are recomputed one by one so that each invariant is judged against its own scale:
    // for A = C = 0.1 and B = 0.2, J's terms are both near 0.01, and whatever their difference
    // leaves is compared with 0.01, not with 0.
    if (negligible(v.Delta, largestOf({A * C * F, B * D * E / 4, C * D * D / 4, A * E * E / 4, F * B * B / 4})))
        v.Delta = 0;
    if (negligible(v.J, largestOf({A * C, B * B / 4}))) v.J = 0;
    if (negligible(v.K, largestOf({A * F, D * D / 4, C * F, E * E / 4}))) v.K = 0;
    if (negligible(v.I, largestOf({A, C}))) v.I = 0;
    return v;
}

Kind kindOf(const Invariants& v) {
    if (v.Delta != 0) {
        if (v.J < 0) return Kind::Hipérbole;
        if (v.J == 0) return Kind::Parábola;
        return v.Delta / v.I < 0 ? Kind::Elipse : Kind::ElipseImaginária;
    }
    if (v.J < 0) return Kind::RectasConcorrentes;
    if (v.J > 0) return Kind::Ponto;
    if (v.K < 0) return Kind::RectasParalelas;
    if (v.K == 0) return Kind::RectasCoincidentes;
    return Kind::RectasImagináriasParalelas;
}

Kind kindOf(const Coefficients& c) { return kindOf(significantInvariants(c)); }

const char* kindText(Kind kind) {
    switch (kind) {
    case Kind::Hipérbole: return "uma hipérbole.";
    case Kind::Parábola: return "uma parábola.";
    case Kind::Elipse: return "uma elipse.";
    case Kind::ElipseImaginária: return "uma elipse imaginária.";
    case Kind::RectasConcorrentes: return "duas rectas concorrentes.";
    case Kind::Ponto: return "um ponto.";
    case Kind::RectasParalelas: return "duas rectas paralelas.";
    case Kind::RectasCoincidentes: return "duas rectas coincidentes.";
    case Kind::RectasImagináriasParalelas: return "duas rectas imaginárias paralelas.";
    }
    // Reached only by a value outside the nine enumerators.
    return "";
}

std::optional<double> roundedQuotient(const Invariants& v) {
    // J = 0 is the exact zero left by significantInvariants.
    if (v.J == 0) return std::nullopt;
    const double q = v.Delta / v.J;
    // A finite Δ over a tiny J can still overflow to infinity.
    if (!std::isfinite(q)) return std::nullopt;
    // Round to nearest, ties to even, whatever mode the process was left in.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // Example: Δ = 1, J = 3 gives q·1000 = 333.33…, rounded to 333, so 0.333.
    const double r = std::nearbyint(q * 1000) / 1000;
    // The caller's rounding mode is put back, so nothing else sees the change.
    std::fesetround(mode);
    return r;
}

PlotCase plotCase(const Coefficients& given) {
    const Coefficients c = significantCoefficients(given);
    const Invariants v = significantInvariants(c);
    // Tested first, so a lone point such as x² + y² = 0 gets a dot rather than branches solved for
    // y.
    if (v.Delta == 0 && v.J > 0) return PlotCase::Point;
    if (c.C != 0) return PlotCase::TwoBranches;
    if (c.E != 0 || c.B != 0) return PlotCase::OneBranch;
    if (c.A != 0) return PlotCase::NoY;
    if (c.D != 0) return PlotCase::Line;
    return PlotCase::None;
}

Point centre(const Coefficients& given) {
    const Coefficients c = significantCoefficients(given);
    // d is 4J. For x² + y² − 2x − 4y (D = −2, E = −4): d = 4 and the centre is (4/4, 8/4) = (1,
    // 2).
    const double d = 4 * c.A * c.C - c.B * c.B;
    return {(c.B * c.E - 2 * c.C * c.D) / d, (c.B * c.D - 2 * c.A * c.E) / d};
}

std::vector<double> verticalLines(const Coefficients& given) {
    const Coefficients c = significantCoefficients(given);
    std::vector<double> lines;
    switch (plotCase(c)) {
    case PlotCase::NoY: {
        // The discriminant of Ax² + Dx + F in x. For x² − 4: d = 16, √d = 4, so the lines are x =
        // 2, then x = −2.
        double d = c.D * c.D - 4 * c.A * c.F;
        if (negligible(d, std::max(c.D * c.D, std::abs(4 * c.A * c.F)))) d = 0;
        if (d < 0) break;
        const double s = std::sqrt(d);
        lines.push_back((-c.D + s) / (2 * c.A));
        lines.push_back((-c.D - s) / (2 * c.A));
        break;
    }
    case PlotCase::Line:
        lines.push_back(-c.F / c.D);
        break;
    default:
        break;
    }
    // Removes any root that overflowed or came out NaN.
    std::erase_if(lines, [](double x) { return !std::isfinite(x); });
    return lines;
}

ReadEquation readEquation(clsEquation& interpreter, const std::string& typed,
                          const std::function<void()>& afterChecks) {
    ReadEquation read;
    const graph::PreparedEquation prepared = graph::prepareEquation(typed);
    read.problem = prepared.problem;
    if (prepared.problem != graph::EquationProblem::None) return read;
    read.expression = prepared.expression;
    if (afterChecks) afterChecks();
    const graph::ProbedCoefficients probed =
        graph::probeCoefficients(interpreter, prepared.expression, graph::UndefinedProbes::Keep);
    read.failure = probed.failure;
    read.coefficients = probed.coefficients;
    // The rewritten expressions are filled only when the probes found the pure terms;
    // withoutConstant must come first because xyTermOnly is cut from it.
    if (probed.pureTermsFound) {
        const Coefficients& c = probed.coefficients;
        read.withoutConstant = graph::withoutConstantTerm(read.expression, c.F);
        read.xyTermOnly = graph::withoutPureTerms(read.withoutConstant, {c.A, c.C, c.D, c.E});
    }
    return read;
}

}  // namespace geral
