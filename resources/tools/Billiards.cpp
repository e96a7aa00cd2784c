// The home window's pictures of the billiards screen: the elliptic, hyperbolic
// and parabolic tables in outline, with their foci and the red and blue balls;
// and the billiards screen's own pictures: its balls, its focus marker and its
// button icons.
#include "Art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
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

// ---- the billiards screen's own pictures -----------------------------------------

const QColor Red(215, 0, 0);
const QColor Blue(0, 40, 220);
const QColor TableBlue(0, 0, 255);

// A ball of radius r shaded from its upper left, centred on c.
void drawScreenBall(QPainter& p, QPointF c, double r, const QColor& colour) {
    QRadialGradient shade(c + QPointF(-r / 3, -r / 3), r * 1.4);
    shade.setColorAt(0.0, colour.lighter(200));
    shade.setColorAt(0.5, colour);
    shade.setColorAt(1.0, colour.darker(180));
    p.setBrush(shade);
    p.setPen(QPen(colour.darker(230), 0.8));
    p.drawEllipse(c, r, r);
}

// The balls and the focus marker: 16 x 16 on a transparent ground, centred on
// the middle of the picture, where the screen puts the point they stand for.
QImage ballPicture(const QColor& colour) {
    QImage img = clearImage(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    drawScreenBall(p, {8, 8}, 5.2, colour);
    return img;
}

QImage focusMarker() {
    QImage img = clearImage(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0, 0, 0), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8, 8), 4.5, 4.5);
    p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    p.drawEllipse(QPointF(8, 8), 1.4, 1.4);
    return img;
}

QImage icon32() { return clearImage(32, 32); }

void tablePen(QPainter& p, double width = 1.8) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(TableBlue, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(225, 235, 255));
}

void smallFocus(QPainter& p, QPointF c) {
    p.save();
    p.setPen(QPen(QColor(0, 0, 0), 1.0));
    p.drawLine(c + QPointF(-2.5, 0), c + QPointF(2.5, 0));
    p.drawLine(c + QPointF(0, -2.5), c + QPointF(0, 2.5));
    p.restore();
}

QPainterPath parabolaOutline(double vertexX, double rightX, double halfHeight) {
    // x = vertexX + k y², reaching rightX at ±halfHeight.
    const double k = (rightX - vertexX) / (halfHeight * halfHeight);
    QPainterPath path;
    for (int i = 0; i <= 40; ++i) {
        const double y = -halfHeight + 2 * halfHeight * i / 40;
        const QPointF q(vertexX + k * y * y, 16 + y);
        if (i == 0) path.moveTo(q);
        else path.lineTo(q);
    }
    path.closeSubpath();
    return path;
}

QPainterPath hyperbolaTableOutline() {
    // Left branch x = 13 - 7·√(1 + (y/8)²) - ... in pixels: vertex at x = 11.
    QPainterPath path;
    const double top = 10;
    for (int i = 0; i <= 40; ++i) {
        const double y = -top + 2 * top * i / 40;
        const QPointF q(16 - 7 * std::sqrt(1 + (y / 6) * (y / 6)), 16 + y);
        if (i == 0) path.moveTo(q);
        else path.lineTo(q);
    }
    path.lineTo(29, 26);
    path.lineTo(29, 6);
    path.closeSubpath();
    return path;
}

QImage drawEllipticTable() {
    QImage img = icon32();
    QPainter p(&img);
    tablePen(p);
    p.drawEllipse(QPointF(16, 16), 14, 11);
    smallFocus(p, {7.5, 16});
    smallFocus(p, {24.5, 16});
    return img;
}

QImage drawParabolicTable() {
    QImage img = icon32();
    QPainter p(&img);
    tablePen(p);
    p.drawPath(parabolaOutline(3, 28, 13));
    smallFocus(p, {7.5, 16});
    return img;
}

QImage drawHyperbolicTable() {
    QImage img = icon32();
    QPainter p(&img);
    tablePen(p);
    p.drawPath(hyperbolaTableOutline());
    smallFocus(p, {4, 16});
    return img;
}

// The blue ball runs at the red one: a cue line behind it.
QImage moveBalls() {
    QImage img = icon32();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(120, 120, 120), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(2, 17 + 3 * i), QPointF(7 - i, 17 + 3 * i));
    drawScreenBall(p, {12, 20}, 5, Blue);
    drawScreenBall(p, {24, 12}, 5, Red);
    p.setPen(QPen(QColor(0, 0, 0), 1.2, Qt::DotLine));
    p.drawLine(QPointF(27, 9), QPointF(31, 5));
    return img;
}

void arrow(QPainter& p, QPointF from, QPointF to) {
    p.save();
    p.setPen(QPen(QColor(0, 120, 0), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double l = std::hypot(d.x(), d.y());
    const QPointF u = d / l, n(-u.y(), u.x());
    QPolygonF head;
    head << to << to - 4 * u + 2.5 * n << to - 4 * u - 2.5 * n;
    p.setBrush(QColor(0, 120, 0));
    p.setPen(Qt::NoPen);
    p.drawPolygon(head);
    p.restore();
}

// The red ball moved onto the nearer focus of an ellipse.
QImage alignEllipticFocus() {
    QImage img = icon32();
    QPainter p(&img);
    tablePen(p, 1.4);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 14, 10);
    smallFocus(p, {8, 16});
    smallFocus(p, {24, 16});
    drawScreenBall(p, {19, 9}, 3.6, Red);
    arrow(p, {21, 12}, {23.5, 15});
    return img;
}

// The blue ball brought to the red ball's height.
QImage alignLevel() {
    QImage img = icon32();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0, 0, 0), 1.0, Qt::DashLine));
    p.drawLine(QPointF(2, 12), QPointF(30, 12));
    drawScreenBall(p, {8, 12}, 4.2, Red);
    drawScreenBall(p, {24, 25}, 4.2, Blue);
    arrow(p, {24, 20}, {24, 17});
    drawScreenBall(p, {24, 12}, 4.2, QColor(140, 160, 240));
    return img;
}

// The red ball put on the parabola's focus.
QImage alignParabolicFocus() {
    QImage img = icon32();
    QPainter p(&img);
    tablePen(p, 1.4);
    p.setBrush(Qt::NoBrush);
    p.drawPath(parabolaOutline(3, 29, 13));
    smallFocus(p, {9, 16});
    drawScreenBall(p, {21, 8}, 3.6, Red);
    arrow(p, {18.5, 10}, {11.5, 14.5});
    return img;
}

// The focus, the red ball and the blue ball on one line.
QImage alignHyperbolicFocus() {
    QImage img = icon32();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(TableBlue, 1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath branch;
    for (int i = 0; i <= 30; ++i) {
        const double y = -13 + 26.0 * i / 30;
        const QPointF q(14 - 6 * std::sqrt(1 + (y / 6) * (y / 6)), 16 + y);
        if (i == 0) branch.moveTo(q);
        else branch.lineTo(q);
    }
    p.drawPath(branch);
    // The focus inside the branch, and the line through it and both balls.
    smallFocus(p, {4, 16});
    p.setPen(QPen(QColor(60, 60, 60), 1.0));
    p.drawLine(QPointF(4, 16), QPointF(30, 16 - 26 * 5.0 / 12));
    drawScreenBall(p, {16, 16 - 12 * 5.0 / 12}, 3.6, Red);
    drawScreenBall(p, {26, 16 - 22 * 5.0 / 12}, 3.6, Blue);
    return img;
}

// A small round arrow: back to the start.
QImage restart() {
    QImage img = clearImage(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0, 110, 40), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(2.5, 2.5, 11, 11), 100 * 16, 290 * 16);
    QPolygonF head;
    head << QPointF(9.5, 0.5) << QPointF(9.5, 6.5) << QPointF(4.5, 3.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 110, 40));
    p.drawPolygon(head);
    return img;
}

}  // namespace

std::vector<Picture> billiardScreenPictures() {
    return {
        {QStringLiteral("billiards/bola-vermelha.png"), ballPicture(Red)},
        {QStringLiteral("billiards/bola-azul.png"), ballPicture(Blue)},
        {QStringLiteral("billiards/foco.png"), focusMarker()},
        {QStringLiteral("billiards/bilhar-eliptico.png"), drawEllipticTable()},
        {QStringLiteral("billiards/bilhar-parabolico.png"), drawParabolicTable()},
        {QStringLiteral("billiards/bilhar-hiperbolico.png"), drawHyperbolicTable()},
        {QStringLiteral("billiards/mover.png"), moveBalls()},
        {QStringLiteral("billiards/alinhar-foco-elipse.png"), alignEllipticFocus()},
        {QStringLiteral("billiards/alinhar-h.png"), alignLevel()},
        {QStringLiteral("billiards/alinhar-f.png"), alignParabolicFocus()},
        {QStringLiteral("billiards/alinhar-hiperbole.png"), alignHyperbolicFocus()},
        {QStringLiteral("billiards/reiniciar.png"), restart()},
    };
}

std::vector<Picture> billiardPictures() {
    return {
        {QStringLiteral("home/Image10.png"), ellipticTable()},
        {QStringLiteral("home/Image4.png"), hyperbolicTable()},
        {QStringLiteral("home/Image9.png"), parabolicTable()},
    };
}

}  // namespace art
