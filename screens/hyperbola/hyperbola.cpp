#include "screens/hyperbola/hyperbola.h"

#include <algorithm>
#include <cmath>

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

std::optional<double> ordinateAtAbscissa(Position position, double a, double b, double x0) {
    const double b2 = b * b;
    const double along = b2 * x0 * x0 / (a * a);
    // Ordinates too large for a number have no point the window could show.
    if (!std::isfinite(along) || !std::isfinite(b2)) return std::nullopt;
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
    const double slope = b2 * p.x / (a * a * p.y);
    if (position == Position::Horizontal) return Line::withSlope(slope, -b2 / p.y);
    return Line::withSlope(slope, b2 / p.y);
}

double exteriorPower(Position position, double a, double b, Point p) {
    const double a2 = a * a;
    const double b2 = b * b;
    if (position == Position::Horizontal) return a2 * p.y * p.y + a2 * b2 - b2 * p.x * p.x;
    return b2 * p.x * p.x + a2 * b2 - a2 * p.y * p.y;
}

std::optional<std::array<Line, 2>> tangentsFromPoint(Position position, double a, double b, Point p) {
    const double a2 = a * a;
    const double b2 = b * b;
    const double d = exteriorPower(position, a, b, p);
    if (!(d > 0) || conics::negligible(d, a2 * b2)) return std::nullopt;
    // The hyperbola is the central conic x²/A + y²/B = 1 with one squared
    // semi-axis negative.
    if (position == Position::Horizontal) return conics::tangentsThroughPoint(a2, -b2, p, d);
    const std::array<Line, 2> t = conics::tangentsThroughPoint(-a2, b2, p, d);
    // That order has the "-√D" slope first here.
    return std::array<Line, 2>{t[1], t[0]};
}

double parallelRadicand(Position position, double a, double b, double m) {
    const double a2m2 = a * a * m * m;
    const double b2 = b * b;
    const double r = position == Position::Horizontal ? a2m2 - b2 : b2 - a2m2;
    // The slope of an asymptote, typed or computed, up to rounding.
    return conics::negligible(r, std::max(a2m2, b2)) ? 0.0 : r;
}

std::optional<std::array<Line, 2>> tangentsWithSlope(Position position, double a, double b, double m) {
    const double r = parallelRadicand(position, a, b, m);
    if (r < 0) return std::nullopt;
    const double offset = std::sqrt(r);
    return std::array<Line, 2>{Line::withSlope(m, offset), Line::withSlope(m, -offset)};
}

}  // namespace hyperbola
