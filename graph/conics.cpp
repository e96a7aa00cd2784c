#include "graph/conics.h"

#include <algorithm>
#include <cmath>

namespace graph::conics {

bool negligible(double value, double scale) {
    return std::abs(value) <= kRelativeZero * std::abs(scale);
}

Line Line::withSlope(double slope, double intercept) {
    Line line;
    line.slope = slope;
    line.intercept = intercept;
    return line;
}

Line Line::throughPoint(Point p, double slope) { return withSlope(slope, p.y - slope * p.x); }

Line Line::verticalAt(double x) {
    Line line;
    line.vertical = true;
    line.at = x;
    return line;
}

double Line::y(double x) const { return intercept + slope * x; }

// ---- ellipse ----------------------------------------------------------------

double focalDistance(double a, double b) {
    const double squares = std::abs(a * a - b * b);
    if (std::isfinite(squares)) return std::sqrt(squares);
    // Semi-axes too large to square ("7777...7" typed in a box): the same
    // distance from the difference and the sum, halved so that neither
    // overflows, instead of infinity or NaN.
    const double x = std::abs(a), y = std::abs(b);
    return std::sqrt(std::abs(x - y)) * std::sqrt(x / 2 + y / 2) * std::sqrt(2.0);
}

std::array<Point, 2> foci(const Ellipse& e) {
    const double c = focalDistance(e.a, e.b);
    if (std::abs(e.a) >= std::abs(e.b))
        return {Point{e.h + c, e.k}, Point{e.h - c, e.k}};
    return {Point{e.h, e.k + c}, Point{e.h, e.k - c}};
}

std::array<Point, 4> vertices(const Ellipse& e) {
    const double a = std::abs(e.a);
    const double b = std::abs(e.b);
    return {Point{e.h - a, e.k}, Point{e.h + a, e.k}, Point{e.h, e.k - b}, Point{e.h, e.k + b}};
}

std::optional<Directrices> directrices(const Ellipse& e) {
    const double a = std::abs(e.a);
    const double b = std::abs(e.b);
    const double major = std::max(a, b);
    // A circle, up to rounding: eccentricity 0, directrices at infinity. The
    // test is on a² - b², where rounding shows; c is its square root and
    // would magnify a residue of 1E-16 into one of 1E-8.
    double squares = a * a - b * b, scale = major * major;
    if (!std::isfinite(squares) || !std::isfinite(scale)) {
        // Semi-axes too large to square: the same test on the shape alone.
        squares = (a / major) * (a / major) - (b / major) * (b / major);
        scale = 1;
    }
    if (major == 0 || negligible(squares, scale))
        return std::nullopt;
    const double c = focalDistance(a, b);
    // major / e = major / (c / major)
    double distance = major * major / c;
    if (!std::isfinite(distance)) distance = major * (major / c);
    if (a >= b)
        return Directrices{true, e.h + distance, e.h - distance};
    return Directrices{false, e.k + distance, e.k - distance};
}

std::optional<CircleWithAspect> outline(double a, double b) {
    a = std::abs(a);
    b = std::abs(b);
    const double major = std::max(a, b);
    const double minor = std::min(a, b);
    if (major == 0 || negligible(minor, major))
        return std::nullopt;
    return CircleWithAspect{major, b / a};
}

// ---- conic through four points ----------------------------------------------

namespace {

using Row = std::array<double, 4>;

// Determinant of the 4×4 matrix of the four rows, by Laplace expansion along
// the first two rows: six products of 2×2 minors, no division.
double determinant(const std::array<Row, 4>& m) {
    auto minor2 = [](const Row& r0, const Row& r1, int i, int j) {
        return r0[i] * r1[j] - r0[j] * r1[i];
    };
    const Row& r0 = m[0];
    const Row& r1 = m[1];
    const Row& r2 = m[2];
    const Row& r3 = m[3];
    return minor2(r0, r1, 0, 1) * minor2(r2, r3, 2, 3) - minor2(r0, r1, 0, 2) * minor2(r2, r3, 1, 3) +
           minor2(r0, r1, 0, 3) * minor2(r2, r3, 1, 2) + minor2(r0, r1, 1, 2) * minor2(r2, r3, 0, 3) -
           minor2(r0, r1, 1, 3) * minor2(r2, r3, 0, 2) + minor2(r0, r1, 2, 3) * minor2(r2, r3, 0, 1);
}

}  // namespace

SecondDegreeCoefficients conicThroughFourPoints(const std::array<Point, 4>& points) {
    // Rows of the monomials x², y², x, y, 1 at each point.
    std::array<std::array<double, 5>, 4> rows;
    for (int i = 0; i < 4; ++i) {
        const Point& p = points[i];
        rows[i] = {p.x * p.x, p.y * p.y, p.x, p.y, 1.0};
    }
    // Minor k: the four rows with their k-th entry left out.
    auto minor = [&rows](int k) {
        std::array<Row, 4> m;
        for (int i = 0; i < 4; ++i)
            for (int j = 0, col = 0; j < 5; ++j)
                if (j != k)
                    m[i][col++] = rows[i][j];
        return determinant(m);
    };
    SecondDegreeCoefficients c;
    c.A = minor(0);
    c.B = 0;
    c.C = -minor(1);
    c.D = minor(2);
    c.E = -minor(3);
    c.F = minor(4);
    return c;
}

// ---- tangents -----------------------------------------------------------------

std::array<double, 2> ordinatesAtAbscissa(double a, double b, double x0) {
    if (a == 0)
        return {0.0, 0.0};   // the segment x = 0 of a flattened ellipse
    const double radicand = std::max(0.0, b * b - x0 * x0 * b * b / (a * a));
    const double y = std::sqrt(radicand);
    return {-y, y};
}

std::optional<Line> tangentAtPoint(double a, double b, Point p) {
    const double major = std::max(std::abs(a), std::abs(b));
    if (major == 0 || negligible(std::min(std::abs(a), std::abs(b)), major))
        return std::nullopt;
    if (negligible(p.y, b))
        return Line::verticalAt(p.x);
    const double b2 = b * b;
    return Line::withSlope(-(p.x * b2) / (a * a * p.y), b2 / p.y);
}

double exteriorPower(double a, double b, Point p) {
    const double a2 = a * a;
    const double b2 = b * b;
    return a2 * p.y * p.y + b2 * p.x * p.x - a2 * b2;
}

bool isExterior(double a, double b, Point p) {
    const double s = exteriorPower(a, b, p);
    return s > 0 && !negligible(s, a * a * b * b);
}

std::optional<std::array<Line, 2>> tangentsFromPoint(double a, double b, Point p) {
    if (!isExterior(a, b, p))
        return std::nullopt;
    return tangentsThroughPoint(a * a, b * b, p, exteriorPower(a, b, p));
}

bool isFinite(const Line& line) {
    return line.vertical ? std::isfinite(line.at) : std::isfinite(line.slope) && std::isfinite(line.intercept);
}

namespace {

// The two lines through a far point p tangent to x²/A + y²/B = 1, for |x0| ≥ |y0|.
// A tangent y = m·x + n has n² = A·m² + B and passes through p, so
// (x0² - A)·n² + 2·A·y0·n - (A·y0² + B·x0²) = 0; divided by x0² its
// coefficients keep the size of A and B however far p lies, and each
// intercept n gives m = (y0 - n)/x0.
std::array<Line, 2> tangentsThroughFarPoint(double A, double B, Point p) {
    const double r = p.y / p.x;
    const double lead = 1 - (A / p.x) / p.x;
    const double half = (A / p.x) * r;
    const double constant = -(A * r * r + B);
    const double root = std::sqrt(std::max(0.0, half * half - lead * constant));
    const double q = -(half + std::copysign(root, half));
    std::array<Line, 2> lines;
    int i = 0;
    for (double n : {q / lead, constant / q}) lines[i++] = Line::withSlope((p.y - n) / p.x, n);
    return lines;
}

// The same lines with the axes exchanged, for a point farther up than
// across: x = m'·y + n', so a tangent almost upright stays one.
std::array<Line, 2> tangentsThroughFarPointAbove(double A, double B, Point p) {
    std::array<Line, 2> lines = tangentsThroughFarPoint(B, A, {p.y, p.x});
    for (Line& line : lines) {
        const double across = line.slope, at = line.intercept;   // x = across·y + at
        const double slope = 1 / across, intercept = -at * slope;
        line = std::isfinite(slope) && std::isfinite(intercept) ? Line::withSlope(slope, intercept)
                                                                : Line::verticalAt(at);
    }
    return lines;
}

}  // namespace

std::array<Line, 2> tangentsThroughPoint(double A, double B, Point p, double s) {
    if (!std::isfinite(s))
        return std::abs(p.x) >= std::abs(p.y) ? tangentsThroughFarPoint(A, B, p)
                                              : tangentsThroughFarPointAbove(A, B, p);
    const double lead = A - p.x * p.x;        // coefficient of m²
    const double half = p.x * p.y;            // half the coefficient of m
    const double constant = B - p.y * p.y;
    const double root = std::sqrt(s);
    // q = -(half + sign(half)·√s) has no cancellation and |q| ≥ √s > 0. The
    // roots are q/lead (infinite when lead vanishes) and constant/q.
    const double q = -(half + std::copysign(root, half));
    const Line byLead = negligible(lead, A) ? Line::verticalAt(p.x) : Line::throughPoint(p, q / lead);
    const Line byConstant = Line::throughPoint(p, constant / q);
    // For half ≥ 0, q/lead is (-half - √s)/lead, the second slope; else the first.
    if (std::signbit(half))
        return std::array<Line, 2>{byLead, byConstant};
    return std::array<Line, 2>{byConstant, byLead};
}

std::array<Line, 2> tangentsWithSlope(double a, double b, double m) {
    const double offset = std::sqrt(a * a * m * m + b * b);
    return {Line::withSlope(m, offset), Line::withSlope(m, -offset)};
}

}  // namespace graph::conics
