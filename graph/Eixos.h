#pragma once
// The arithmetic of the axes: range, margins, the world window of a canvas
// and the texts of the numbers. The drawing itself is the graph window's.
#include <string>

namespace graph {

struct AlcanceDosEixos {
    double xMin = -12, xMax = 12, yMin = -12, yMax = 12;

    // One fiftieth of each range: the axes reach one margin beyond it and
    // the canvas shows two.
    double margemX() const;
    double margemY() const;
    // World coordinates of the canvas's corners: left, top (y grows upwards)
    // and right, bottom.
    double esquerda() const { return xMin - 2 * margemX(); }
    double topo() const { return yMax + 2 * margemY(); }
    double direita() const { return xMax + 2 * margemX(); }
    double fundo() const { return yMin - 2 * margemY(); }
    // World size of one pixel of a drawing area of the given size.
    double larguraDoPixel(int pixels) const;
    double alturaDoPixel(int pixels) const;
};

// The number of the tick at k: a blank takes the place of the sign of a
// positive number (" 5", "-5").
std::string textoDoNúmeroDoEixo(int k);

}  // namespace graph
