/*
 * Arithmetic of the default axes range: margins, canvas corners, pixel size and tick labels.
 */
#include "graph/Eixos.h"

#include <cmath>

namespace graph {

// With the default range, 24 / 50 = 0.48, so the left edge is -12 - 0.96 = -12.96.
double AlcanceDosEixos::margemX() const { return std::abs(xMax - xMin) / 50; }
double AlcanceDosEixos::margemY() const { return std::abs(yMax - yMin) / 50; }

double AlcanceDosEixos::larguraDoPixel(int pixels) const {
    // A zero or negative size gives 0 rather than dividing by it.
    return pixels > 0 ? std::abs(esquerda() - direita()) / pixels : 0.0;
}

double AlcanceDosEixos::alturaDoPixel(int pixels) const {
    return pixels > 0 ? std::abs(topo() - fundo()) / pixels : 0.0;
}

std::string textoDoNúmeroDoEixo(int k) {
    return (k < 0 ? "-" : " ") + std::to_string(k < 0 ? -static_cast<long>(k) : k);
}

}  // namespace graph
