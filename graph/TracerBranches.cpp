/*
 * Turns the six coefficients into what the tracer needs: a finiteness check, residue cleaning, the
 * case and the interpreter texts of the branches. The case comes from the first nonzero
 * coefficient in the order C, then B or E, then A, then D. Every case test compares exactly with
 * 0, so withoutResidue has to run first.
 */
#include "graph/TracerBranches.h"

#include <algorithm>

#include "graph/DecimalText.h"

namespace graph {

// Both conditions must hold. Beside a largest of 10, 3E-17 is below 1E-8 and not whole, so it is
// residue. A coefficient of 1 beside 1E15 stays, because it is whole.
bool isResidue(double coefficient, double largest) {
    return std::abs(coefficient) < CoefficientTolerance * std::abs(largest) &&
           coefficient != std::trunc(coefficient);
}

Coefficients withoutResidue(const Coefficients& given) {
    // Starting at 0 keeps largest at 0 when all six are 0; then no coefficient is below 0 times
    // it, so all are kept.
    double largest = 0;
    for (double v : {given.A, given.B, given.C, given.D, given.E, given.F})
        largest = std::max(largest, std::abs(v));
    const auto clean = [largest](double v) { return isResidue(v, largest) ? 0.0 : v; };
    return {clean(given.A), clean(given.B), clean(given.C),
            clean(given.D), clean(given.E), clean(given.F)};
}

bool allFinite(const Coefficients& c) {
    for (double v : {c.A, c.B, c.C, c.D, c.E, c.F})
        if (!std::isfinite(v)) return false;
    return true;
}

CurveCase curveCase(const Coefficients& c) {
    if (c.C != 0) return CurveCase::TwoBranches;
    if (c.B != 0 || c.E != 0) return CurveCase::OneBranch;
    if (c.A != 0) return CurveCase::VerticalLines;
    if (c.D != 0) return CurveCase::VerticalLine;
    return CurveCase::Nothing;
}

std::string twoBranchText(const Coefficients& c, Branch branch) {
    const std::string A = decimalText(c.A), B = decimalText(c.B), C = decimalText(c.C),
                      D = decimalText(c.D), E = decimalText(c.E), F = decimalText(c.F);
    // The branches differ only in the sign before sqr of the discriminant (B·x+E)² -
    // 4·C·(A·x²+D·x+F).
    const char* root = branch == Branch::Plus ? "))+sqr((" : "))-sqr((";
    return "(-(" + B + "*x+(" + E + root + B + "*x+(" + E + "))^2-4*(" + C + ")*(" + A +
           "*x^2+(" + D + ")*x+(" + F + "))))" + "/(2*(" + C + "))";
}

std::string oneBranchText(const Coefficients& c) {
    return "(-(" + decimalText(c.A) + ")*x^2-(" + decimalText(c.D) + ")*x-(" + decimalText(c.F) +
           "))/(" + decimalText(c.B) + "*x+(" + decimalText(c.E) + "))";
}

std::vector<double> verticalLineAbscissas(const Coefficients& c) {
    std::vector<double> roots;
    switch (curveCase(c)) {
    case CurveCase::VerticalLines: {
        const double d = c.D * c.D - 4 * c.A * c.F;
        if (d < 0) break;
        roots.push_back((-c.D - std::sqrt(d)) / (2 * c.A));
        roots.push_back((-c.D + std::sqrt(d)) / (2 * c.A));
        break;
    }
    case CurveCase::VerticalLine:
        roots.push_back(-c.F / c.D);
        break;
    default:
        break;
    }
    std::erase_if(roots, [](double r) { return !std::isfinite(r); });
    return roots;
}

}  // namespace graph
