// A small plotting helper for the pictures that show a drawing window: world
// coordinates with y upwards, axes with ticks and numbers, curves and markers.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <functional>

namespace art {

struct AxesStyle {
    double xFrom = -5, xTo = 5;  // the x axis runs between these world abscissas
    double yFrom = -5, yTo = 5;  // the y axis runs between these world ordinates
    int labelStep = 2;           // a number at every labelStep-th tick
    bool xLetterBelow = false;   // the letter x under the end of the x axis instead of over it
    QColor colour = QColor(0, 0, 0);
};

class Plot {
public:
    // originPx: pixel position of the world origin; unit: pixels per world unit.
    // area: the part of the picture the drawing window covers (curves are clipped to it).
    Plot(QPainter& painter, QPointF originPx, double unit, QRectF area);

    QPointF map(double x, double y) const;
    QPointF map(QPointF w) const { return map(w.x(), w.y()); }
    double unit() const { return unit_; }
    QRectF area() const { return area_; }
    // World rectangle seen through the drawing window.
    QRectF worldArea() const;

    void frame(const QColor& colour);
    void axes(const AxesStyle& style);

    // A parametric curve t -> (x(t), y(t)), sampled at `steps` intervals; the path is
    // broken where a point is not finite or far outside the window.
    QPainterPath curve(const std::function<QPointF(double)>& f, double t0, double t1, int steps) const;
    void drawCurve(const std::function<QPointF(double)>& f, double t0, double t1, int steps,
                   const QPen& pen);
    // The whole straight line through a and b, clipped to the window.
    void drawLine(QPointF a, QPointF b, const QPen& pen);
    void drawSegment(QPointF a, QPointF b, const QPen& pen);
    void dot(QPointF w, double radiusPx, const QColor& fill, const QColor& edge = QColor());
    void label(QPointF w, QPointF offsetPx, const QString& text, const QColor& colour,
               int pixelSize, bool italic = false);

private:
    QPainter& p_;
    QPointF origin_;
    double unit_;
    QRectF area_;
};

}  // namespace art
