#include "screens/hyperbola/construction.h"

#include <cmath>

namespace construcao::hiperbole {

namespace {

Ponto canto(double x, double y) { return cantoDoDisco({simples(x), simples(y)}, DesvioDoDisco); }

// The root of a value that rounding may have made slightly negative: none.
std::optional<float> raiz(double valor) {
    if (!(valor >= 0)) return std::nullopt;
    return simples(std::sqrt(valor));
}

}  // namespace

SegmentoA1A2 segmentoNaAltura(float y) {
    return {{simples(-a), y}, canto(-a, y), canto(a, y), {-2.1f, simples(y - 0.46)}, {1.95f, simples(y - 0.46)}};
}

// The dot pictures are placed from x and y as they stand (x − 0.25,
// y + 0.25), not from a rounded centre, so a rod and its dots move together.
Haste hasteA2P(float x) {
    const double y = simples((x - c) * 1.5 / (a - c));
    return {{x, simples(y)}, {simples(x - DesvioDoDisco), simples(y + DesvioDoDisco)},
            {simples(x + A2P - DesvioDoDisco), simples(y + DesvioDoDisco)}};
}

Haste hasteA1P(float x) {
    const double y = simples((x + c) / (c - a));
    return {{x, simples(y)}, {simples(x - DesvioDoDisco), simples(y + DesvioDoDisco)},
            {simples(x + A1P - DesvioDoDisco), simples(y + DesvioDoDisco)}};
}

std::optional<float> alturaDoArcoEmF2(float x) { return raiz(A2P * A2P - (x - c) * (x - c)); }

std::optional<float> alturaDoArcoEmF1(float x) { return raiz(A1P * A1P - (x + c) * (x + c)); }

std::optional<float> alturaDaHipérbole(float x) { return raiz(double(x) * x - a * a); }

Ponto encontroDosArcos() {
    const float x = simples(AbcissaDoEncontro);
    return {x, *alturaDaHipérbole(x)};
}

}  // namespace construcao::hiperbole
