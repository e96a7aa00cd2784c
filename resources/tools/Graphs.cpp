// The home window's pictures of the ellipse, hyperbola, parabola and cubic
// screens: each is a small drawing window with axes, ticks and numbers.
#include "Art.h"
#include "Plot.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr double Pi = std::numbers::pi;

const QColor Frame(150, 150, 150);
const QColor Blue(0, 0, 230);
const QColor Red(220, 0, 0);
const QColor Green(0, 150, 0);
const QColor Black(0, 0, 0);

QPen pen(const QColor& c, double w, Qt::PenStyle style = Qt::SolidLine) {
    QPen p(c, w, style, Qt::FlatCap, Qt::RoundJoin);
    if (style == Qt::DashLine) p.setDashPattern({4.0 / w, 3.0 / w});
    if (style == Qt::DotLine) p.setDashPattern({1.0 / w, 2.0 / w});
    return p;
}

// Ellipse (x-1)^2/9 + (y-1)^2/5 = 1: a = 3, b = sqrt 5, c = 2, e = 2/3, so the
// foci are (-1, 1) and (3, 1) and the directrices x = 1 -+ a/e = -3.5 and 5.5.
QImage ellipsePicture() {
    QImage img = whiteImage(200, 200);
    QPainter p(&img);
    const double u = 16;
    Plot plot(p, {84.5, 116.5}, u, QRectF(1, 1, 198, 198));

    const double h = 1, k = 1, a = 3, b = std::sqrt(5.0);
    const double c = std::sqrt(a * a - b * b);
    const double d = a * a / c;

    // Interior: pale yellow with yellow hatching, clipped to the ellipse.
    const QRectF box(plot.map(h - a, k + b), plot.map(h + a, k - b));
    QPainterPath inside;
    inside.addEllipse(box);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipPath(inside);
    p.fillRect(box, QColor(255, 250, 200));
    p.setPen(QPen(QColor(235, 185, 0), 1));
    for (double s = -200; s < 400; s += 5)
        p.drawLine(QPointF(s, 200), QPointF(s + 200, 0));
    p.restore();

    AxesStyle ax;
    ax.xFrom = -4.75;
    ax.xTo = 6.6;
    ax.yFrom = -4.75;
    ax.yTo = 6.6;
    plot.axes(ax);

    // Directrices.
    const QPen dir = pen(QColor(190, 0, 190), 1.2, Qt::DashLine);
    plot.drawSegment({h - d, -4.9}, {h - d, 6.9}, dir);
    plot.drawSegment({h + d, -4.9}, {h + d, 6.9}, dir);

    // Axes of the ellipse: the major and the minor axis.
    const QPen axis = pen(Green, 1.2);
    plot.drawSegment({h - a, k}, {h + a, k}, axis);
    plot.drawSegment({h, k - b}, {h, k + b}, axis);

    plot.drawCurve([&](double t) { return QPointF(h + a * std::cos(t), k + b * std::sin(t)); }, 0,
                   2 * Pi, 400, pen(Blue, 1.6));

    for (QPointF v : {QPointF(h - a, k), QPointF(h + a, k), QPointF(h, k - b), QPointF(h, k + b)})
        plot.dot(v, 2.2, Black);
    plot.dot({h - c, k}, 2.6, Red);
    plot.dot({h + c, k}, 2.6, Red);
    plot.label({h - c, k}, {-5, 11}, QStringLiteral("F"), Red, 9, true);
    plot.label({h + c, k}, {-3, 11}, QStringLiteral("F'"), Red, 9, true);

    plot.frame(Frame);
    return img;
}

// Hyperbola x^2/6.25 - y^2/2.25 = 1 (a = 2.5, b = 1.5), its asymptotes y = +-0.6x
// and the lines y = +-b through the corners of the asymptotes' rectangle.
QImage hyperbolaPicture() {
    QImage img = whiteImage(200, 200);
    QPainter p(&img);
    Plot plot(p, {100.5, 100.5}, 16, QRectF(1, 1, 198, 198));
    const double a = 2.5, b = 1.5;

    AxesStyle ax;
    ax.xFrom = -5.75;
    ax.xTo = 5.6;
    ax.yFrom = -5.75;
    ax.yTo = 5.6;
    plot.axes(ax);

    const QPen green = pen(Green, 1.2);
    plot.drawLine({-1, b}, {1, b}, green);
    plot.drawLine({-1, -b}, {1, -b}, green);
    const QPen red = pen(Red, 1.2);
    plot.drawLine({0, 0}, {a, b}, red);
    plot.drawLine({0, 0}, {a, -b}, red);

    const double tMax = std::asinh(6.5 / b);
    plot.drawCurve([&](double t) { return QPointF(a * std::cosh(t), b * std::sinh(t)); }, -tMax, tMax,
                   400, pen(Blue, 1.7));
    plot.drawCurve([&](double t) { return QPointF(-a * std::cosh(t), b * std::sinh(t)); }, -tMax,
                   tMax, 400, pen(Blue, 1.7));
    plot.dot({a, 0}, 2.0, Black);
    plot.dot({-a, 0}, 2.0, Black);

    plot.frame(Frame);
    return img;
}

// Parabola y^2 = -4(x - 3), opening to the left, and the two tangents from the
// exterior point P(5, 1). A tangent touches at y = t where t^2 - 2*1*t - 4(5-3) = 0,
// t = 4 or t = -2: the points (-1, 4) and (2, -2), slopes -1/2 and 1.
QImage parabolaPicture() {
    QImage img = whiteImage(200, 200);
    QPainter p(&img);
    Plot plot(p, {84.5, 100.5}, 16, QRectF(1, 1, 198, 198));

    const double x0 = 5, y0 = 1;
    const double disc = std::sqrt(y0 * y0 + 4 * (x0 - 3));
    const QPointF P(x0, y0);

    AxesStyle ax;
    ax.xFrom = -4.75;
    ax.xTo = 6.6;
    ax.yFrom = -5.75;
    ax.yTo = 5.6;
    ax.xLetterBelow = true;  // a tangent passes over the end of the x axis
    plot.axes(ax);

    const QPen red = pen(Red, 1.2);
    QPointF touch[2];
    for (int i = 0; i < 2; ++i) {
        const double t = y0 + (i == 0 ? disc : -disc);
        touch[i] = QPointF(3 - t * t / 4, t);
        plot.drawLine(P, touch[i], red);
    }

    plot.drawCurve([](double t) { return QPointF(3 - t * t / 4, t); }, -7, 7, 400, pen(Blue, 1.7));

    plot.dot(touch[0], 2.4, Green);
    plot.dot(touch[1], 2.4, Green);
    plot.dot(P, 2.6, Black);
    plot.label(P, {-1, 12}, QStringLiteral("P"), Black, 9, true);

    plot.frame(Frame);
    return img;
}

// The cubic x^3 - 3.25x + 1.5 = 0, whose roots are -2, 0.5 and 1.5, solved as the
// meeting points of the parabola y = x^2 (red) and the hyperbola y = 3.25 - 1.5/x
// (green): x^2 = 3.25 - 1.5/x is the cubic divided by x.
QImage cubicPicture() {
    QImage img = whiteImage(200, 197);
    QPainter p(&img);
    Plot plot(p, {100.5, 146.5}, 24, QRectF(1, 1, 198, 195));

    AxesStyle ax;
    ax.xFrom = -3.85;
    ax.xTo = 3.85;
    ax.yFrom = -1.9;
    ax.yTo = 5.85;
    ax.labelStep = 1;
    plot.axes(ax);

    const double roots[3] = {-2, 0.5, 1.5};
    const QPen drop = pen(QColor(110, 110, 110), 1, Qt::DotLine);
    for (double r : roots) plot.drawSegment({r, 0}, {r, r * r}, drop);

    plot.drawCurve([](double x) { return QPointF(x, x * x); }, -4.2, 4.2, 400, pen(Red, 1.7));
    auto hyper = [](double x) { return QPointF(x, 3.25 - 1.5 / x); };
    plot.drawCurve(hyper, -4.2, -0.005, 800, pen(Green, 1.7));
    plot.drawCurve(hyper, 0.005, 4.2, 800, pen(Green, 1.7));

    for (double r : roots) {
        plot.dot({r, r * r}, 2.4, Black);
        plot.dot({r, 0}, 2.4, Blue);
    }

    plot.frame(Frame);
    return img;
}

}  // namespace

std::vector<Picture> graphPictures() {
    return {
        {QStringLiteral("home/Image1.png"), ellipsePicture()},
        {QStringLiteral("home/Image5.png"), hyperbolaPicture()},
        {QStringLiteral("home/Image2.png"), parabolaPicture()},
        {QStringLiteral("home/Image3.png"), cubicPicture()},
    };
}

}  // namespace art
