/*
 * Single-precision points of the animated parabola construction: the swinging rod, the upper
 * ordinates of the two circles about F and of the traced parabola, all passing through raiz, plus
 * the fixed points where the circles meet their parallels.
 */
#include "screens/parabola/construction.h"

#include <cmath>

namespace construcao::parabola {

namespace {

// The root of a value that rounding may have made slightly negative: none.
std::optional<float> raiz(double valor) {
    // Written as a negated test so that NaN is refused too.
    if (!(valor >= 0)) return std::nullopt;
    return simples(std::sqrt(valor));
}

}  // namespace

Ponto haste(float x) { return {x, simples(-double(x) - 5)}; }

// At x = −5 this gives 56 − 25 + 50 = 81, root 9: the radius straight above F.
std::optional<float> alturaDoPrimeiroArco(float x) { return raiz(56 - double(x) * x - 10.0 * x); }

std::optional<float> alturaDoSegundoArco(float x) { return raiz(24 - double(x) * x - 10.0 * x); }

// At the vertex x = −6 the radicand is 0.
std::optional<float> alturaDaParábola(float x) { return raiz(4.0 * x + 24); }

PontosAchados pontosDaPrimeiraParalela() {
    const float y = simples(std::sqrt(32.0));
    return {{simples(PrimeiraParalela), y}, {simples(PrimeiraParalela), -y}};
}

PontosAchados pontosDaSegundaParalela() {
    const float y = simples(std::sqrt(24.0));
    return {{simples(SegundaParalela), y}, {simples(SegundaParalela), -y}};
}

}  // namespace construcao::parabola
