/*
 * Computes the places for each frame of the ellipse construction: the point P on y = k·x/4, the
 * far ends of the two pieces sliding 0.375 per unit of x, the corners of the marker images, and
 * the ordinate of the traced ellipse. Pieces and corners come in rising and descending variants
 * that mirror each other.
 */
#include "screens/ellipse/construction.h"

namespace construcao {

namespace {

// How far the far ends of the pieces have slid in from ±7.5 when P stands at
// x: 1.5 units over the 4 units P travels.
constexpr double deslize(float x) { return 0.375 * x; }

}  // namespace

// At x = 4 this gives (4, k), which is also alturaDaElipse(4, +1), because 4/7.5·√(7.5² − 4²) =
// 4/7.5·√40.25; so P's line meets the traced curve exactly there.
Ponto pontoP(float x) { return {x, simples(k * x / 4)}; }

Peças peçasNaSubida(float x) {
    // At x = 4 the slide is 0.375·4 = 1.5, so R reaches 7.5 − 1.5 = 6 and L reaches −6, the drawn
    // fixed points of peçasNoTraçado.
    return {pontoP(x), {simples(SemiEixoMaior - deslize(x)), 0.0f}, {simples(-SemiEixoMaior + deslize(x)), 0.0f}};
}

Peças peçasNaDescida(float x) {
    // For x < 0 the slide is negative, so +7.5 + 0.375·x moves R inwards; at x = −4, R = 6 and L =
    // −6.
    return {pontoP(x), {simples(SemiEixoMaior + deslize(x)), 0.0f}, {simples(-SemiEixoMaior - deslize(x)), 0.0f}};
}

Peças peçasNoFimDaSubida() { return peçasNaSubida(valorFinal(SubidaDeP)); }

Peças peçasEmQuatro() { return peçasNoTraçado(pontoP(4.0f)); }

Peças peçasNoTraçado(Ponto p) { return {p, {AbcissaDosPontosFixos, 0.0f}, {-AbcissaDosPontosFixos, 0.0f}}; }

Barra barraNaAltura(float y) {
    // The dot corners stand 0.26 above the bar's own place.
    return {{simples(-SemiEixoMaior), y}, {-7.7f, simples(y + 0.26)}, {7.3f, simples(y + 0.26)}};
}

// The corners keep the bar's corners at y = 0, shifted by the same slide as the piece ends.
Ponto cantoDeA1NaSubida(float x) { return {simples(-7.7 + deslize(x)), 0.26f}; }
Ponto cantoDeA2NaSubida(float x) { return {simples(7.3 - deslize(x)), 0.26f}; }
Ponto cantoDeA1NaDescida(float x) { return {simples(-7.7 - deslize(x)), 0.26f}; }
Ponto cantoDeA2NaDescida(float x) { return {simples(7.3 + deslize(x)), 0.26f}; }
Ponto cantoDePNoFimDaSubida(float x) { return {simples(x - 0.25), simples(0.24 + k * x / 4)}; }

float alturaDaElipse(float x, int lado) {
    // With |x| > 7.5 the square root is of a negative number and gives NaN.
    const double altura = SemiEixoMenor / SemiEixoMaior * std::sqrt(SemiEixoMaior * SemiEixoMaior - double(x) * x);
    return simples(lado * altura);
}

}  // namespace construcao
