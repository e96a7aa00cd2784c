#pragma once
// The arithmetic of a canvas, free of widgets: how world coordinates land on
// pixels, how a segment is cut down to what can show, which pixels a thin line
// and a dot cover. Kept here so that it can be tested without an application.
#include <QPoint>
#include <QPointF>

#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {

enum class FillStyle {
    Solid = 0,
    Transparent = 1,
    Horizontal = 2,
    Vertical = 3,
    DownwardDiagonal = 4,   // lines falling from left to right
    UpwardDiagonal = 5,     // lines rising from left to right
    Cross = 6,
    DiagonalCross = 7
};

enum class LineStyle { Solid, Dash, Dot };

enum class DrawMode { Normal, Invert };

namespace raster {

// Beyond this many pixels from the canvas a coordinate is nonsense (an
// undefined value, an overflow): it is dropped before anything is drawn.
constexpr double AbsurdPixels = 1.0e9;
// Lines are cut down to the canvas before they are drawn, so they may reach
// much further; beyond this the cut itself would lose its precision.
constexpr double AbsurdLinePixels = 1.0e12;
// A pixel index that stands for "nowhere" (a point that has no pixel).
constexpr int NoPixel = -(1 << 30);

// The world window of a canvas over its drawing area of pixelsWide x
// pixelsHigh pixels: left/top are the world coordinates of the top-left
// corner, width/height the signed extents (height < 0 when y grows upwards).
struct WorldScale {
    double left = 0.0;
    double top = 0.0;
    double width = 1.0;
    double height = 1.0;
    int pixelsWide = 1;
    int pixelsHigh = 1;

    // On a scale of pixels a whole coordinate is exactly its pixel (the
    // division and product would not always give it back).
    double pixelX(double x) const { return width == pixelsWide ? x - left : (x - left) / width * pixelsWide; }
    double pixelY(double y) const { return height == pixelsHigh ? y - top : (y - top) / height * pixelsHigh; }
    double worldX(double px) const { return left + px / pixelsWide * width; }
    double worldY(double py) const { return top + py / pixelsHigh * height; }
    // World size of one pixel along x (used for radii, which are measured in
    // world x units whatever the vertical scale).
    double pixelsPerUnitX() const { return pixelsWide / std::fabs(width); }
};

// The pixel that holds a fractional pixel coordinate: pixel i covers [i, i+1).
// Flooring makes the world point at the exact centre of an odd-sized canvas
// fall on its middle pixel, and the left and top edges on pixel 0.
inline int pixelIndex(double fractional) {
    if (!std::isfinite(fractional) || std::fabs(fractional) > AbsurdPixels) return NoPixel;
    return static_cast<int>(std::floor(fractional));
}

inline bool usable(double fractional, double limit = AbsurdPixels) {
    return std::isfinite(fractional) && std::fabs(fractional) <= limit;
}

// Cuts the segment (x1,y1)-(x2,y2) down to the rectangle [xmin,xmax] x
// [ymin,ymax] (Liang-Barsky). Returns false when nothing of it lies inside.
inline bool clipSegment(double& x1, double& y1, double& x2, double& y2,
                        double xmin, double ymin, double xmax, double ymax) {
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    const double ox = x1, oy = y1;
    if (t1 < 1.0) {
        x2 = ox + t1 * dx;
        y2 = oy + t1 * dy;
    }
    if (t0 > 0.0) {
        x1 = ox + t0 * dx;
        y1 = oy + t0 * dy;
    }
    return true;
}

// Whether the pixel at the given step along a thin line is drawn. A dotted
// line is three pixels on, three off; a dashed one eighteen on, six off; the
// pattern starts afresh at the first pixel of every line, so the same line
// drawn again covers the same pixels.
inline bool patternOn(LineStyle style, int step) {
    switch (style) {
    case LineStyle::Dot: return step % 6 < 3;
    case LineStyle::Dash: return step % 24 < 18;
    case LineStyle::Solid: break;
    }
    return true;
}

// Visits every pixel of the thin line from (x1,y1) to (x2,y2), both ends
// included, each exactly once, in order from the first end; plot(x, y, step)
// receives the step index counted from 0. A line of one point is one pixel.
template <class Plot>
void forEachLinePixel(int x1, int y1, int x2, int y2, Plot&& plot) {
    const std::int64_t dx = std::llabs(static_cast<long long>(x2) - x1);
    const std::int64_t dy = -std::llabs(static_cast<long long>(y2) - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    std::int64_t err = dx + dy;
    int x = x1, y = y1;
    for (int step = 0;; ++step) {
        plot(x, y, step);
        if (x == x2 && y == y2) break;
        const std::int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// The pixels of a dot of the given pen width, as offsets from the pixel of its
// point: a disc of that diameter. Widths 1 to 3 are full squares (1, 2x2,
// 3x3); from 4 on the corners are cut. An even width extends to the right
// and downwards.
inline std::vector<QPoint> dotOffsets(int width) {
    std::vector<QPoint> offsets;
    if (width <= 1) {
        offsets.emplace_back(0, 0);
        return offsets;
    }
    const int low = -(width - 1) / 2;
    const int high = low + width - 1;
    const double centre = (low + high) / 2.0;
    const double r2 = (width / 2.0) * (width / 2.0);
    for (int dy = low; dy <= high; ++dy)
        for (int dx = low; dx <= high; ++dx) {
            const double ex = dx - centre, ey = dy - centre;
            if (ex * ex + ey * ey <= r2) offsets.emplace_back(dx, dy);
        }
    return offsets;
}

}  // namespace raster
}  // namespace platform
