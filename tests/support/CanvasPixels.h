#pragma once
// Reading a drawing back from a canvas's kept image: whether a colour shows
// at a world point, and how many pixels have it.
#include <QImage>
#include <QPoint>
#include <QRgb>

#include <cmath>

#include "platform/Canvas.h"

namespace canvaspixels {

inline bool sameColour(QRgb a, QRgb b) { return (a | 0xff000000u) == (b | 0xff000000u); }

// The colour shows within `reach` pixels of the pixel of a world point:
// outlines and dots land on the pixel or its neighbour.
inline bool shows(const platform::Canvas& canvas, const QImage& img, double x, double y, QRgb colour,
                  int reach = 1) {
    const QPointF p = canvas.toPixel(x, y);
    const int px = int(std::floor(p.x())), py = int(std::floor(p.y()));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint q(px + dx, py + dy);
            if (img.rect().contains(q) && sameColour(img.pixel(q), colour)) return true;
        }
    return false;
}

inline int pixelsOf(const QImage& img, QRgb colour) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (sameColour(img.pixel(x, y), colour)) ++n;
    return n;
}

}  // namespace canvaspixels
