#pragma once
// The geometry behind the parabola screen's drawings: the elements of the
// reduced parabolas, the parabolas through three points, and the tangents to
// the two parabolas of the "Tangentes" page, y = a·x² (x² = 2p·y with
// p = 1/(2a)) and y² = 2p·x. Pure functions of numbers and texts: no widgets,
// no canvas, no interpreter.
#include <array>
#include <optional>
#include <string>

#include "graph/conics.h"

namespace parabola {

using graph::conics::Line;
using graph::conics::Point;

// ---- reduced parabolas --------------------------------------------------------

// (x - h)² = a·(y - k) has a vertical axis; (y - k)² = a·(x - h) a horizontal one.
enum class Eixo { Vertical, Horizontal };

// Focus, vertex, directrix and axis of the reduced parabola moved by (h, k):
// the focus lies a/4 from the vertex along the axis, the directrix a/4 on the
// other side. Vertical axis: focus (h, k + a/4), directrix y = k - a/4, axis
// x = h; horizontal axis: focus (h + a/4, k), directrix x = h - a/4, axis y = k.
struct Elementos {
    Point foco;
    Point vértice;
    Line directriz;
    Line eixo;
};
Elementos elementos(Eixo eixo, double a, double h, double k);

// The expression texts of the curve, the typed texts a, h and k pasted as
// they are. Horizontal axis, upper then lower branch:
// k + "+ sqr (" + a + "*(x-(" + h + ")))" and the same with "- sqr (".
// Vertical axis: k + "+((x - (" + h + "))*(x - (" + h + ")))/(" + a + ")".
std::string ramoHorizontal(const std::string& a, const std::string& h, const std::string& k, bool superior);
std::string curvaVertical(const std::string& a, const std::string& h, const std::string& k);

// The x range of the horizontal-axis curve: from h up to the window's right
// edge when a > 0, from its left edge up to h otherwise, cut down to the
// visible world (±12.96) with a little margin so that a vertex typed as
// "1e20" returns at once. A start beyond the end is an empty range.
struct Intervalo {
    double início;
    double fim;
};
Intervalo abscissasDoRamoHorizontal(double a, double h);

// ---- parabolas through three points ---------------------------------------------

// The three points share one abscissa or one ordinate (compared exactly, as
// typed): they lie on a line parallel to an axis.
bool numaRectaParalelaAUmEixo(const std::array<Point, 3>& p);

// y = A·x² + B·x + C through the three points by Cramer's rule, as
// y(x) = -(U + T·x + S·x²)/V, where V is the determinant of the rows
// (xᵢ², xᵢ, 1). V is zero when two of the points share an abscissa: no
// parabola with a vertical axis passes through them.
struct EixoVerticalPorTrêsPontos {
    double V = 0, S = 0, T = 0, U = 0;
    // V is not negligible beside the size of the products that make it.
    bool definida = false;
    double y(double x) const { return -(U + T * x + S * x * x) / V; }
};
EixoVerticalPorTrêsPontos eixoVertical(const std::array<Point, 3>& p);

// x = A·y² + B·y + C through the three points, multiplied through by D, the
// determinant of the rows (yᵢ², yᵢ, 1): P·y² + Q·y + (R - D·x) = 0 gives the
// ordinates at x. D = 0 (two points of one ordinate) leaves no x in it.
struct EixoHorizontalPorTrêsPontos {
    double P = 0, Q = 0, D = 0, R = 0;
    double E(double x) const { return R - D * x; }
};
EixoHorizontalPorTrêsPontos eixoHorizontal(const std::array<Point, 3>& p);

// The texts of the two ordinates at x, for the interpreter to evaluate:
// "(-(" Q ")+sqr(" Q² "-4*" P "*" E "))/" 2P, then "(" -Q "-sqr(" ... the
// same. Every number in plain decimal, a negative one right after its sign.
std::array<std::string, 2> textosDasRaízes(const EixoHorizontalPorTrêsPontos& c, double x);

// ---- the left parabola of "Tangentes": y = a·x², x² = 2p·y ---------------------

// p = 1/(2a); meaningful for a ≠ 0.
double parâmetroEsquerdo(double a);

// The tangent at the point of abscissa x0, (x0, y0) with y0 = x0²/(2p):
// y = x0·x/p - y0.
Line tangenteEsquerdaNoPonto(double p, double x0, double y0);

// The two tangents from (x1, y1): the contact abscissas are x1 ∓ √D with
// D = x1² - 2p·y1, and the tangent at xt is y = xt·x/p - xt²/(2p). Nothing
// when D is not positive beyond rounding: the point lies on the parabola or
// inside it.
std::optional<std::array<Line, 2>> tangentesEsquerdasDeUmPonto(double p, Point ponto);

// The tangent of slope m, touching at (p·m, p·m²/2): y = m·x - p·m²/2.
Line tangenteEsquerdaParalela(double p, double m);

// ---- the right parabola of "Tangentes": y² = 2p·x ------------------------------

// p = a/2.
inline double parâmetroDireito(double a) { return a / 2; }

// The ordinate √(2p·x0) of the upper point of abscissa x0 (p ≠ 0, x0 ≠ 0 and
// of p's sign), and the tangents there: y = (p/y1)·(x + x0) at (x0, y1) and
// y = -(p/y1)·(x + x0) at (x0, -y1).
double ordenadaDireita(double p, double x0);
std::array<Line, 2> tangentesDireitasNaAbscissa(double p, double x0, double y1);

// The two tangents from (x1, y1), x1 ≠ 0 and p ≠ 0: the contact ordinates are
// y1 ∓ r with r = √(y1² - 2p·x1), and the tangent at yt is y = p·x/yt + yt/2.
// The smaller contact ordinate is taken from their product 2p·x1, so that it
// keeps its digits when y1² dwarfs 2p·x1. Nothing when y1² - 2p·x1 is not
// positive beyond rounding (the point lies on the parabola or inside it).
std::optional<std::array<Line, 2>> tangentesDireitasDeUmPonto(double p, Point ponto);

// The tangent of slope m ≠ 0, touching at (p/(2m²), p/m): y = m·x + p/(2m).
Line tangenteDireitaParalela(double p, double m);

// ---- the line of the parallel row ---------------------------------------------

// The slope of a typed "line" from its values at 0 and 1 is zero up to
// rounding: the line is parallel to the right parabola's axis.
bool decliveNulo(double n, double m);

}  // namespace parabola
