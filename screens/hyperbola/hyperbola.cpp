#include "screens/hyperbola/hyperbola.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace hyperbola {

namespace conics = graph::conics;

double focalDistance(double a, double b) {
    const double c = std::sqrt(std::abs(a * a + b * b));
    // Semi-axes too large to square still have a finite focal distance.
    return std::isfinite(c) ? c : std::hypot(a, b);
}

namespace {
// s²/c without squaring s first when s² would overflow.
double squareOver(double s, double c) {
    const double d = s * s / c;
    return std::isfinite(d) ? d : s * (s / c);
}
}  // namespace

double eccentricity(const Hyperbola& hb) {
    const double c = focalDistance(hb.a, hb.b);
    return hb.position == Position::Horizontal ? c / hb.a : c / hb.b;
}

std::array<Point, 2> foci(const Hyperbola& hb) {
    const double c = focalDistance(hb.a, hb.b);
    if (hb.position == Position::Horizontal) return {Point{hb.h + c, hb.k}, Point{hb.h - c, hb.k}};
    return {Point{hb.h, hb.k + c}, Point{hb.h, hb.k - c}};
}

std::array<Point, 2> vertices(const Hyperbola& hb) {
    if (hb.position == Position::Horizontal) return {Point{hb.h + hb.a, hb.k}, Point{hb.h - hb.a, hb.k}};
    return {Point{hb.h, hb.k + hb.b}, Point{hb.h, hb.k - hb.b}};
}

std::optional<Directrices> directrices(const Hyperbola& hb) {
    const double c = focalDistance(hb.a, hb.b);
    if (c == 0) return std::nullopt;
    if (hb.position == Position::Horizontal) {
        const double d = squareOver(hb.a, c);
        return Directrices{true, hb.h + d, hb.h - d};
    }
    const double d = squareOver(hb.b, c);
    return Directrices{false, hb.k + d, hb.k - d};
}

std::optional<std::array<Line, 2>> asymptotes(const Hyperbola& hb) {
    if (hb.a == 0) return std::nullopt;
    const double m = hb.b / hb.a;
    const Point centre{hb.h, hb.k};
    return std::array<Line, 2>{Line::throughPoint(centre, m), Line::throughPoint(centre, -m)};
}

// ---- tangents -----------------------------------------------------------------

namespace {

// y0 = |b|·√(t² ± 1) with t = |x0/a|, for semi-axes or abscissas whose
// squares leave the doubles: it overflows only where y0 itself does.
std::optional<double> ordinateBeyondTheSquares(Position position, double a, double b, double x0) {
    const double t = std::abs(x0 / a);
    double y0;
    if (position == Position::Vertical) {
        y0 = std::abs(b) * std::hypot(1.0, t);
    } else if (t <= 2) {
        const double radicand = (t - 1) * (t + 1);
        if (conics::negligible(radicand, 1)) return 0.0;
        if (radicand < 0) return std::nullopt;
        y0 = std::abs(b) * std::sqrt(radicand);
    } else {
        y0 = std::abs(b) * t * std::sqrt((1 - 1 / t) * (1 + 1 / t));
    }
    // An ordinate too large for a number cannot be drawn from.
    if (!std::isfinite(y0)) return std::nullopt;
    return y0;
}

}  // namespace

std::optional<double> ordinateAtAbscissa(Position position, double a, double b, double x0) {
    const double b2 = b * b;
    const double along = b2 * x0 * x0 / (a * a);
    if (!std::isfinite(along) || !std::isfinite(b2)) return ordinateBeyondTheSquares(position, a, b, x0);
    if (position == Position::Vertical) return std::sqrt(b2 + along);
    const double radicand = along - b2;
    // At a vertex x0² = a² up to rounding: the radicand is then a residue
    // beside b².
    if (conics::negligible(radicand, b2)) return 0.0;
    if (radicand < 0) return std::nullopt;
    return std::sqrt(radicand);
}

Line tangentAtPoint(Position position, double a, double b, Point p) {
    if (p.y == 0) return Line::verticalAt(p.x);
    const double b2 = b * b;
    double slope = b2 * p.x / (a * a * p.y);
    double intercept = b2 / p.y;
    if (!std::isfinite(slope) || !std::isfinite(intercept)) {
        // The same quotients in factors, for squares beyond the doubles.
        const double over = b / p.y;
        slope = (b / a) * (over * (p.x / a));
        intercept = b * over;
    }
    return Line::withSlope(slope, position == Position::Horizontal ? -intercept : intercept);
}

double exteriorPower(Position position, double a, double b, Point p) {
    const double a2 = a * a;
    const double b2 = b * b;
    const double d = position == Position::Horizontal ? a2 * p.y * p.y + a2 * b2 - b2 * p.x * p.x
                                                      : b2 * p.x * p.x + a2 * b2 - a2 * p.y * p.y;
    if (!std::isnan(d)) return d;
    // Two squares beyond the doubles (inf - inf): the sign of D from the
    // same sum over the square of the point's larger coordinate; 0 (no
    // exterior point) where that sum is lost in rounding.
    const double s = std::max(std::abs(p.x), std::abs(p.y));
    const double ap = a * (p.y / s), bp = b * (p.x / s), ab = (a / s) * b;
    const double plus = position == Position::Horizontal ? ap * ap : bp * bp;
    const double minus = position == Position::Horizontal ? bp * bp : ap * ap;
    const double scaled = plus + ab * ab - minus;
    if (!std::isfinite(scaled) || conics::negligible(scaled, std::max(plus, minus))) return 0;
    return std::copysign(std::numeric_limits<double>::infinity(), scaled);
}

std::optional<std::array<Line, 2>> tangentsFromPoint(Position position, double a, double b, Point p) {
    const double a2 = a * a;
    const double b2 = b * b;
    const double d = exteriorPower(position, a, b, p);
    if (!(d > 0) || conics::negligible(d, a2 * b2)) return std::nullopt;
    // The hyperbola is the central conic x²/A + y²/B = 1 with one squared
    // semi-axis negative.
    std::array<Line, 2> t = position == Position::Horizontal ? conics::tangentsThroughPoint(a2, -b2, p, d)
                                                             : conics::tangentsThroughPoint(-a2, b2, p, d);
    // A tangent that cannot be computed is never drawn as a false one.
    if (!conics::isFinite(t[0]) || !conics::isFinite(t[1])) return std::nullopt;
    // On the vertical hyperbola that order has the "-√D" slope first.
    if (position == Position::Vertical) std::swap(t[0], t[1]);
    return t;
}

double parallelRadicand(Position position, double a, double b, double m) {
    const double a2m2 = a * a * m * m;
    const double b2 = b * b;
    const double r = position == Position::Horizontal ? a2m2 - b2 : b2 - a2m2;
    // Squares beyond the doubles leave no residue to clean.
    if (!std::isfinite(r)) return r;
    // The slope of an asymptote, typed or computed, up to rounding.
    return conics::negligible(r, std::max(a2m2, b2)) ? 0.0 : r;
}

namespace {

// √r for a·m or b whose squares leave the doubles: the radicand over the
// larger square, then its root times the larger of |a·m| and |b|. Nothing
// where r < 0 or the root itself is too large for a number.
std::optional<double> offsetBeyondTheSquares(Position position, double a, double b, double m) {
    const double u = std::abs(a * m), v = std::abs(b);
    const double t = std::max(u, v);
    if (!std::isfinite(t)) return std::nullopt;
    const double U = u / t, V = v / t;
    double w = position == Position::Horizontal ? (U - V) * (U + V) : (V - U) * (V + U);
    if (conics::negligible(w, 1)) w = 0;
    if (w < 0) return std::nullopt;
    const double offset = t * std::sqrt(w);
    if (!std::isfinite(offset)) return std::nullopt;
    return offset;
}

}  // namespace

std::optional<std::array<Line, 2>> tangentsWithSlope(Position position, double a, double b, double m) {
    const double r = parallelRadicand(position, a, b, m);
    std::optional<double> offset;
    if (std::isfinite(r)) {
        if (r < 0) return std::nullopt;
        offset = std::sqrt(r);
    } else {
        offset = offsetBeyondTheSquares(position, a, b, m);
        if (!offset) return std::nullopt;
    }
    return std::array<Line, 2>{Line::withSlope(m, *offset), Line::withSlope(m, -*offset)};
}

}  // namespace hyperbola
