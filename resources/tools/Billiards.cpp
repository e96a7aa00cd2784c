// The home window's pictures of the billiards screen: the elliptic, hyperbolic
// and parabolic tables in outline, with their foci and the red and blue balls.
#include "Art.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {

const QColor Cushion(0, 110, 40);
const QColor Felt(228, 244, 230);

// Table coordinates: world units with y upwards, `scale` pixels per unit.
struct Table {
    QPointF origin;
    double scale;
    QPointF map(double x, double y) const { return {origin.x() + x * scale, origin.y() - y * scale}; }
};

void drawTable(QPainter& p, const QPainterPath& outline) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Felt);
    QPen cushion(Cushion, 2.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    cushion.setMiterLimit(1.5);
    p.setPen(cushion);
    p.drawPath(outline);
}

void drawFocus(QPainter& p, QPointF c) {
    p.setPen(QPen(QColor(0, 0, 0), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawLine(c + QPointF(-2.5, 0), c + QPointF(2.5, 0));
    p.drawLine(c + QPointF(0, -2.5), c + QPointF(0, 2.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    p.drawEllipse(c, 1.2, 1.2);
}

void drawBall(QPainter& p, QPointF c, const QColor& colour) {
    const double r = 4.2;
    QRadialGradient shade(c + QPointF(-1.4, -1.5), r * 1.5);
    shade.setColorAt(0.0, colour.lighter(190));
    shade.setColorAt(0.45, colour);
    shade.setColorAt(1.0, colour.darker(170));
    p.setBrush(shade);
    p.setPen(QPen(colour.darker(220), 0.7));
    p.drawEllipse(c, r, r);
}

// Ellipse with semi-axes 45 and 31 pixels; foci at +-sqrt(45^2 - 31^2) from the centre.
QImage ellipticTable() {
    QImage img = whiteImage(100, 98);
    QPainter p(&img);
    const QPointF centre(50, 49);
    const double a = 45, b = 31, c = std::sqrt(a * a - b * b);
    QPainterPath outline;
    outline.addEllipse(centre, a, b);
    drawTable(p, outline);
    drawFocus(p, centre + QPointF(-c, 0));
    drawFocus(p, centre + QPointF(c, 0));
    drawBall(p, centre + QPointF(-12, 14), QColor(215, 0, 0));
    drawBall(p, centre + QPointF(17, -11), QColor(0, 40, 220));
    return img;
}

// Right branch of x^2 - y^2 = 1 (foci at +-sqrt 2) seen from its concave side: the
// table lies left of the branch, closed by the lines y = +-1.9 and x = -2.2. One
// focus is on the table, the other behind the cushion.
QImage hyperbolicTable() {
    QImage img = whiteImage(100, 99);
    QPainter p(&img);
    const Table t{{50.6, 49.5}, 21};
    const double top = 1.9, left = -2.2;
    QPainterPath outline;
    outline.moveTo(t.map(left, top));
    const int n = 120;
    for (int i = 0; i <= n; ++i) {
        const double y = top - 2 * top * i / n;
        outline.lineTo(t.map(std::sqrt(1 + y * y), y));
    }
    outline.lineTo(t.map(left, -top));
    outline.closeSubpath();
    drawTable(p, outline);
    const double c = std::sqrt(2.0);
    drawFocus(p, t.map(-c, 0));
    drawFocus(p, t.map(c, 0));
    drawBall(p, t.map(-0.45, 0.95), QColor(215, 0, 0));
    drawBall(p, t.map(-1.35, -1.05), QColor(0, 40, 220));
    return img;
}

// Parabola y = x^2 / (4p) with p = 0.3 (focus at (0, 0.3)), closed by the line y = 3.6.
QImage parabolicTable() {
    QImage img = whiteImage(100, 98);
    QPainter p(&img);
    const Table t{{50, 87}, 21};
    const double focal = 0.3, top = 3.6;
    const double half = std::sqrt(4 * focal * top);
    QPainterPath outline;
    const int n = 160;
    for (int i = 0; i <= n; ++i) {
        const double x = -half + 2 * half * i / n;
        const QPointF q = t.map(x, x * x / (4 * focal));
        if (i == 0)
            outline.moveTo(q);
        else
            outline.lineTo(q);
    }
    outline.closeSubpath();
    drawTable(p, outline);
    drawFocus(p, t.map(0, focal));
    drawBall(p, t.map(-0.75, 2.45), QColor(215, 0, 0));
    drawBall(p, t.map(0.85, 1.45), QColor(0, 40, 220));
    return img;
}

}  // namespace

std::vector<Picture> billiardPictures() {
    return {
        {QStringLiteral("home/Image10.png"), ellipticTable()},
        {QStringLiteral("home/Image4.png"), hyperbolicTable()},
        {QStringLiteral("home/Image9.png"), parabolicTable()},
    };
}

}  // namespace art
