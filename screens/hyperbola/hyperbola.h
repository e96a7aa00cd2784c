#pragma once
// The geometry of the hyperbola screen: the elements of a hyperbola with axes
// parallel to the coordinate axes, and the tangents to the two centred
// hyperbolas of "Tangentes". Pure functions of numbers: no widgets, no
// canvas, no interpreter.
//
// Two positions throughout, with a the semi-axis under x² and b the one
// under y²:
//   Horizontal  (x-h)²/a² - (y-k)²/b² = 1, branches to the left and right;
//   Vertical    (y-k)²/b² - (x-h)²/a² = 1, branches up and down.
// Only a² and b² enter the equations, so a negative semi-axis names the same
// hyperbola as its magnitude.
#include <array>
#include <optional>

#include "graph/conics.h"

namespace hyperbola {

using graph::conics::Line;
using graph::conics::Point;

enum class Position { Horizontal, Vertical };

struct Hyperbola {
    Position position = Position::Horizontal;
    double h = 0;
    double k = 0;
    double a = 0;
    double b = 0;
};

// c = √|a² + b²|, the distance from the centre to either focus.
double focalDistance(double a, double b);

// The eccentricity c/a (horizontal) or c/b (vertical); meaningful for a
// non-zero semi-axis of the transverse axis.
double eccentricity(const Hyperbola& hb);

// The foci on the transverse axis: (h + c, k) then (h - c, k), or (h, k + c)
// then (h, k - c).
std::array<Point, 2> foci(const Hyperbola& hb);

// The vertices: (h + a, k) then (h - a, k), or (h, k + b) then (h, k - b).
std::array<Point, 2> vertices(const Hyperbola& hb);

// The directrices, perpendicular to the transverse axis at distance
// (its semi-axis)/e = (its semi-axis)²/c from the centre, the "+" one first:
// x = h ± a²/c, or y = k ± b²/c. Nothing when c is 0.
struct Directrices {
    bool vertical = true;   // x = first, x = second; else y = first, y = second
    double first = 0;
    double second = 0;
};
std::optional<Directrices> directrices(const Hyperbola& hb);

// The asymptotes y = k + (b/a)(x - h), then y = k - (b/a)(x - h), for either
// position. Nothing when a is 0.
std::optional<std::array<Line, 2>> asymptotes(const Hyperbola& hb);

// ---- the centred hyperbolas of "Tangentes" ----------------------------------

// The ordinate y0 ≥ 0 of the points (x0, ±y0) of the centred hyperbola:
// horizontal y0² = b²·x0²/a² - b², vertical y0² = b² + b²·x0²/a². Nothing
// when the horizontal hyperbola has no point there (|x0| < |a|); 0 at a
// vertex, where rounding that leaves y0² a hair below 0 counts as 0. Squares
// beyond the doubles (x0 = 10^200) are not needed: y0 is found wherever it
// is a number, and nothing only where it is too large for one.
// Meaningful for a ≠ 0.
std::optional<double> ordinateAtAbscissa(Position position, double a, double b, double x0);

// The tangent at the point p of the centred hyperbola: x·x0/a² - y·y0/b² = 1
// (horizontal) or y·y0/b² - x·x0/a² = 1 (vertical), solved for y; the
// vertical line x = x0 where y0 is 0 (a vertex of the horizontal hyperbola).
// Meaningful for a ≠ 0 and b ≠ 0.
Line tangentAtPoint(Position position, double a, double b, Point p);

// D, the discriminant (over 4) of the slope equation of the tangents through
// p: a²·q² + a²·b² - b²·p² (horizontal), b²·p² + a²·b² - a²·q² (vertical)
// for p = (p, q). Positive where the point lies outside the hyperbola (on the
// side of its centre or off its branches), 0 on the curve and its asymptotes'
// crossing. Where its terms leave the doubles it is ±infinity with the sign
// of D, or 0 where that sign is lost in rounding.
double exteriorPower(Position position, double a, double b, Point p);

// The two tangents through a point with D above 0 by more than rounding
// (more than kRelativeZero times a²·b²); nothing otherwise. Horizontal:
// slopes (√D - p·q)/(a² - p²), then (-p·q - √D)/(a² - p²); a point right
// above or below a vertex (p² = a²) gives the vertical line x = p and the
// line of slope (q² + b²)/(2·p·q). Vertical: slopes (p·q + √D)/(p² + a²),
// then (p·q - √D)/(p² + a²). A point too far for these squares has them found
// as graph::conics::tangentsThroughPoint does; nothing where a tangent still
// cannot be computed.
std::optional<std::array<Line, 2>> tangentsFromPoint(Position position, double a, double b, Point p);

// The radicand r of the tangents of slope m: a²·m² - b² (horizontal) or
// b² - a²·m² (vertical), 0 where it is negligible beside a²·m² and b²; the
// hyperbola has such tangents only for r ≥ 0.
double parallelRadicand(Position position, double a, double b, double m);

// The two tangents of slope m, y = m·x + √r then y = m·x - √r; nothing when
// r < 0. At r = 0 (the slope of an asymptote) both are the asymptote. A slope
// whose square leaves the doubles ("1e200x") is compared with b/a without
// squaring: nothing where √r is too large for a number.
std::optional<std::array<Line, 2>> tangentsWithSlope(Position position, double a, double b, double m);

}  // namespace hyperbola
