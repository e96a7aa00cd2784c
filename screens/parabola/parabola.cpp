/*
 * Turns the parabola screen's numbers and typed texts into geometry and expression text. It covers
 * the elements of a shifted reduced parabola, the x range of its horizontal branches, the
 * quadratic through three points in either axis direction, and the tangents to x² = 2p·y and y² =
 * 2p·x. Every function is stateless and independent of the others. graph::conics supplies Point,
 * Line and the negligible test used wherever a result must be kept apart from zero. Lines are
 * built from slope and intercept, or as vertical lines.
 */
#include "screens/parabola/parabola.h"

#include <algorithm>
#include <cmath>

#include "graph/DecimalText.h"

namespace parabola {

using graph::conics::negligible;

namespace {

// The visible world reaches ±12.96; runs stop a little beyond it.
constexpr double kFimDoMundoVisível = 13;

}  // namespace

// For a = 8, h = 1, k = 2 with a vertical axis this gives focus (1, 4), vertex (1, 2), directrix y
// = 0 and axis x = 1.
Elementos elementos(Eixo eixo, double a, double h, double k) {
    const double quarto = a / 4;
    if (eixo == Eixo::Vertical)
        return {Point{h, k + quarto}, Point{h, k}, Line::withSlope(0, k - quarto), Line::verticalAt(h)};
    return {Point{h + quarto, k}, Point{h, k}, Line::verticalAt(h - quarto), Line::withSlope(0, k)};
}

std::string ramoHorizontal(const std::string& a, const std::string& h, const std::string& k, bool superior) {
    // The texts are pasted, not evaluated, so h and k appear as typed. The parentheses round h
    // keep a negative h one term, as in x-(-3).
    return k + (superior ? "+ sqr (" : "- sqr (") + a + "*(x-(" + h + ")))";
}

std::string curvaVertical(const std::string& a, const std::string& h, const std::string& k) {
    return k + "+((x - (" + h + "))*(x - (" + h + ")))/(" + a + ")";
}

Intervalo abscissasDoRamoHorizontal(double a, double h) {
    // h is held to ±13 on its own side only. With a > 0, h = -20 gives [-13, 12], while h = 1e20
    // gives a start past the end, an empty range.
    if (a > 0) return {std::max(h, -kFimDoMundoVisível), 12};
    return {-12, std::min(h, kFimDoMundoVisível)};
}

bool numaRectaParalelaAUmEixo(const std::array<Point, 3>& p) {
    // Exact equality: values that differ only by rounding do not count as shared.
    return (p[2].y == p[0].y && p[1].y == p[0].y) || (p[2].x == p[0].x && p[1].x == p[0].x);
}

// For (0, 0), (1, 1), (2, 4): V = -2, S = 2, T = 0 and U = 0, so y(x) = -(2x²)/(-2) = x². With x1
// = x2 the six terms of V cancel in pairs exactly.
EixoVerticalPorTrêsPontos eixoVertical(const std::array<Point, 3>& p) {
    const double x1 = p[0].x, y1 = p[0].y, x2 = p[1].x, y2 = p[1].y, x3 = p[2].x, y3 = p[2].y;
    EixoVerticalPorTrêsPontos c;
    const std::array<double, 6> termos = {x1 * x1 * x2,  -x1 * x2 * x2, -x1 * x1 * x3,
                                          x2 * x2 * x3,  x1 * x3 * x3,  -x2 * x3 * x3};
    // escala, the sum of the terms' sizes, is what V is tested against, rather than zero, so a V
    // left by cancellation among large terms is judged at their scale.
    double escala = 0;
    for (double t : termos) {
        c.V += t;
        escala += std::abs(t);
    }
    c.S = -y1 * x2 + y1 * x3 + y2 * x1 - y2 * x3 - y3 * x1 + y3 * x2;
    c.T = y1 * x2 * x2 - y1 * x3 * x3 - y2 * x1 * x1 + y2 * x3 * x3 + y3 * x1 * x1 - y3 * x2 * x2;
    c.U = -y1 * x2 * x2 * x3 + y1 * x2 * x3 * x3 + y2 * x1 * x1 * x3 - y2 * x1 * x3 * x3 - y3 * x1 * x1 * x2 +
          y3 * x1 * x2 * x2;
    // An infinite or NaN V, from huge coordinates, also leaves the curve undefined.
    c.definida = std::isfinite(c.V) && !negligible(c.V, escala);
    return c;
}

EixoHorizontalPorTrêsPontos eixoHorizontal(const std::array<Point, 3>& p) {
    const double x1 = p[0].x, y1 = p[0].y, x2 = p[1].x, y2 = p[1].y, x3 = p[2].x, y3 = p[2].y;
    EixoHorizontalPorTrêsPontos c;
    // D is not tested here. For (0, 0), (1, 1), (4, 2): P = -2, Q = 0, D = -2 and R = 0, so -2y² +
    // 2x = 0, that is x = y².
    c.P = -y1 * x2 + y1 * x3 + y2 * x1 - y2 * x3 - y3 * x1 + y3 * x2;
    c.Q = y1 * y1 * x2 - y1 * y1 * x3 - y2 * y2 * x1 + y2 * y2 * x3 + y3 * y3 * x1 - y3 * y3 * x2;
    c.D = y1 * y1 * y2 - y1 * y2 * y2 - y1 * y1 * y3 + y2 * y2 * y3 + y1 * y3 * y3 - y2 * y3 * y3;
    c.R = y1 * y1 * y2 * x3 - y1 * y2 * y2 * x3 - y1 * y1 * y3 * x2 + y2 * y2 * y3 * x1 + y1 * y3 * y3 * x2 -
          y2 * y3 * y3 * x1;
    return c;
}

std::array<std::string, 2> textosDasRaízes(const EixoHorizontalPorTrêsPontos& c, double x) {
    using graph::decimalText;
    // With those points at x = 1: Q² = 0, E = 2 and 2P = -4. The two texts then evaluate to 4/-4 =
    // -1 and -4/-4 = 1.
    const std::string raiz = "sqr(" + decimalText(c.Q * c.Q) + "-4*" + decimalText(c.P) + "*" +
                             decimalText(c.E(x)) + "))/" + decimalText(2 * c.P);
    return {"(-(" + decimalText(c.Q) + ")+" + raiz, "(" + decimalText(-c.Q) + "-" + raiz};
}

double parâmetroEsquerdo(double a) { return 1 / (2 * a); }

Line tangenteEsquerdaNoPonto(double p, double x0, double y0) { return Line::withSlope(x0 / p, -y0); }

std::optional<std::array<Line, 2>> tangentesEsquerdasDeUmPonto(double p, Point ponto) {
    const double quadrado = ponto.x * ponto.x, produto = 2 * p * ponto.y;
    const double D = quadrado - produto;
    // !(D > 0) also rejects a NaN D. For p = 1/2 (y = x²) and the point (0, -1): D = 1, the
    // contacts are -1 and 1, and the tangents are y = -2x - 1 and y = 2x - 1.
    if (!(D > 0) || negligible(D, std::max(quadrado, std::abs(produto)))) return std::nullopt;
    const double s = std::sqrt(D);
    std::array<Line, 2> t;
    const std::array<double, 2> contactos = {ponto.x - s, ponto.x + s};
    for (int i = 0; i < 2; ++i) {
        const double xt = contactos[i];
        t[i] = Line::withSlope(xt / p, -xt * xt / (2 * p));
    }
    return t;
}

Line tangenteEsquerdaParalela(double p, double m) { return Line::withSlope(m, -p * m * m / 2); }

double ordenadaDireita(double p, double x0) { return std::sqrt(2 * p * x0); }

std::array<Line, 2> tangentesDireitasNaAbscissa(double p, double x0, double y1) {
    const double declive = p / y1;
    return {Line::withSlope(declive, y1 - p * x0 / y1), Line::withSlope(-declive, -y1 + p * x0 / y1)};
}

std::optional<std::array<Line, 2>> tangentesDireitasDeUmPonto(double p, Point ponto) {
    const double quadrado = ponto.y * ponto.y, produto = 2 * p * ponto.x;
    const double r2 = quadrado - produto;
    // As on the left, a NaN or non-positive r2 is rejected along with one lost in rounding.
    if (!(r2 > 0) || negligible(r2, std::max(quadrado, std::abs(produto)))) return std::nullopt;
    const double r = std::sqrt(r2);
    // y1 ∓ r: the one of y1's sign is exact; the other is 2p·x1 divided by it.
    std::array<double, 2> contactos;
    // With p = 1 and the point (-2, 0): r = 2, the contacts are 2 and -4/2 = -2, and the tangents
    // are y = x/2 + 1 and y = -x/2 - 1.
    if (ponto.y >= 0) {
        contactos[1] = ponto.y + r;
        contactos[0] = produto / contactos[1];
    } else {
        contactos[0] = ponto.y - r;
        contactos[1] = produto / contactos[0];
    }
    std::array<Line, 2> t;
    // In both branches index 0 holds the lower contact ordinate and index 1 the higher.
    for (int i = 0; i < 2; ++i) t[i] = Line::withSlope(p / contactos[i], contactos[i] / 2);
    return t;
}

Line tangenteDireitaParalela(double p, double m) { return Line::withSlope(m, p / (2 * m)); }

// n is the line's value at 0 and n + m its value at 1, so m is measured against the larger of the
// two rather than against zero.
bool decliveNulo(double n, double m) { return negligible(m, std::max(std::abs(n), std::abs(n + m))); }

}  // namespace parabola
