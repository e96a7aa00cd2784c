#pragma once
// The geometry behind the conics the screens draw: ellipses with axes parallel
// to the coordinate axes, their foci and directrices, the conic through four
// points and the tangents to a centred ellipse. Pure functions of numbers:
// no widgets, no canvas, no interpreter.
#include <array>
#include <optional>

namespace graph::conics {

// Computed doubles are never compared with 0 directly: a quantity whose
// magnitude is below this fraction of the scale it belongs to counts as 0.
// Values typed as expressions ("sqr(2)^2" against "2") differ from their exact
// value by a few units in the last place, about 1E-16 of their size; 1E-9
// leaves a wide margin over that while staying far below anything a student
// can see in a 24-unit window.
inline constexpr double kRelativeZero = 1e-9;

// True when |value| is below kRelativeZero times |scale| (or is exactly 0).
bool negligible(double value, double scale);

struct Point {
    double x = 0;
    double y = 0;
};

// A straight line of the plane: y = intercept + slope·x, or, when vertical,
// the line x = at.
struct Line {
    bool vertical = false;
    double slope = 0;
    double intercept = 0;
    double at = 0;

    static Line withSlope(double slope, double intercept);
    // The line through p with the given slope.
    static Line throughPoint(Point p, double slope);
    static Line verticalAt(double x);
    // Ordinate at x; meaningful for non-vertical lines only.
    double y(double x) const;
};

// ---- ellipse with axes parallel to the coordinate axes ----------------------
// (x-h)²/a² + (y-k)²/b² = 1. The equation holds a and b only squared, so a
// negative semi-axis names the same ellipse as its magnitude; every function
// below works with |a| and |b|.
struct Ellipse {
    double h = 0;
    double k = 0;
    double a = 0;
    double b = 0;
};

// c, the distance from the centre to either focus: √|a² - b²|.
double focalDistance(double a, double b);

// The foci, on the major axis at distance c from the centre: (h+c, k) then
// (h-c, k) when |a| ≥ |b|, else (h, k+c) then (h, k-c). A circle has both at
// its centre.
std::array<Point, 2> foci(const Ellipse& e);

// The vertices, in the order (h-a, k), (h+a, k), (h, k-b), (h, k+b).
std::array<Point, 4> vertices(const Ellipse& e);

// The directrices, perpendicular to the major axis at distance (major
// semi-axis)/eccentricity = major²/c from the centre: the vertical lines
// x = h + a²/c and x = h - a²/c when |a| ≥ |b|, else the horizontal lines
// y = k + b²/c and y = k - b²/c. A circle (a² - b² negligible beside the
// major semi-axis squared, eccentricity 0) has none.
struct Directrices {
    bool vertical = true;   // x = first, x = second; else y = first, y = second
    double first = 0;
    double second = 0;
};
std::optional<Directrices> directrices(const Ellipse& e);

// The ellipse as the canvas draws it, a circle with an aspect ratio: the
// radius is the longer semi-axis and the aspect is (vertical semi-axis) /
// (horizontal semi-axis). Nothing when a semi-axis is negligible beside the
// other (or both are 0): such an ellipse has no finite aspect, or no area.
struct CircleWithAspect {
    double radius = 0;
    double aspect = 1;
};
std::optional<CircleWithAspect> outline(double a, double b);

// ---- conic through four points -----------------------------------------------
// A·x² + B·x·y + C·y² + D·x + E·y + F = 0.
struct SecondDegreeCoefficients {
    double A = 0, B = 0, C = 0, D = 0, E = 0, F = 0;
};

// The curve A·x² + C·y² + D·x + E·y + F = 0 (no xy term, so its axes are
// parallel to the coordinate axes) through the four points: the 5×5
// determinant whose first row is (x², y², x, y, 1) and whose other rows are
// the same monomials at the four points, expanded along its first row. Each
// coefficient is a signed 4×4 minor of the points' rows; nothing is divided
// or normalised, so exchanging two points changes every sign. B is always 0;
// four collinear points, or two equal ones, give all five coefficients 0.
SecondDegreeCoefficients conicThroughFourPoints(const std::array<Point, 4>& points);

// ---- tangents to the centred ellipse x²/a² + y²/b² = 1 ---------------------

// The two points of the ellipse with abscissa x0, lower first:
// y = ∓√(b² - x0²·b²/a²). A radicand that rounding leaves just below 0 (x0 at
// a vertex) counts as 0. Meaningful for a ≠ 0 and |x0| ≤ |a|.
std::array<double, 2> ordinatesAtAbscissa(double a, double b, double x0);

// The tangent at the point p of the ellipse: x·x0/a² + y·y0/b² = 1, that is
// y = b²/y0 - (x0·b²/(a²·y0))·x, or the vertical line x = x0 where y0 is
// negligible beside b (a vertex). Nothing when a or b is negligible beside
// the other: a flattened ellipse has no tangent of its own.
std::optional<Line> tangentAtPoint(double a, double b, Point p);

// s = a²·y0² + b²·x0² - a²·b²: positive outside the ellipse, 0 on it,
// negative inside; also the discriminant (over 4) of the slope equation of
// tangentsFromPoint.
double exteriorPower(double a, double b, Point p);

// The point lies outside the ellipse: s above 0 by more than rounding, that
// is more than kRelativeZero times a²·b². A flattened ellipse (a or b 0) is
// a segment: every point off it is exterior, and the tangents below are then
// the lines through the segment's ends.
bool isExterior(double a, double b, Point p);

// The two tangents through an exterior point p = (x0, y0). Their slopes m are
// the roots of (a² - x0²)·m² + 2·x0·y0·m + b² - y0² = 0, first
// m1 = (-x0·y0 + √s)/(a² - x0²) then m2 = (-x0·y0 - √s)/(a² - x0²). Above or
// below a vertex (a² - x0² negligible beside a²) one root is infinite and its
// tangent is the vertical line x = x0; the other is then
// (y0² - b²)/(2·x0·y0). The roots are computed in a form that cancels no
// digits near that case. Nothing for a point that is not exterior.
std::optional<std::array<Line, 2>> tangentsFromPoint(double a, double b, Point p);

// ---- tangents through a point to a central conic x²/A + y²/B = 1 ------------
// A and B are the squared semi-axes with their signs: a², b² for the ellipse,
// a², -b² for the hyperbola x²/a² - y²/b² = 1, -a², b² for y²/b² - x²/a² = 1.
// The slopes m of the lines through p = (x0, y0) that touch the conic are the
// roots of (A - x0²)·m² + 2·x0·y0·m + B - y0² = 0, whose discriminant over 4
// is s = A·y0² + B·x0² - A·B (the caller has found s > 0): first
// m1 = (-x0·y0 + √s)/(A - x0²), then m2 = (-x0·y0 - √s)/(A - x0²). Where
// A - x0² is negligible beside A one root is infinite and its tangent is the
// vertical line x = x0; the other is then (y0² - B)/(2·x0·y0). The roots are
// computed in a form that cancels no digits near that case. A point so far
// out that these squares leave the doubles (s not finite) has its tangents
// found from where they cross the nearer axis, numbers of the conic's own
// size; a tangent that even so cannot be computed has a non-finite slope.
std::array<Line, 2> tangentsThroughPoint(double A, double B, Point p, double s);

// Whether a line can be drawn: its numbers are finite.
bool isFinite(const Line& line);

// The two tangents of slope m: y = m·x + √(a²·m² + b²), then
// y = m·x - √(a²·m² + b²).
std::array<Line, 2> tangentsWithSlope(double a, double b, double m);

}  // namespace graph::conics
