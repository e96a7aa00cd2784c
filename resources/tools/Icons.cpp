// The button icons: 32 x 32 pictures on a transparent ground (the page arrows of
// the help viewers are 24 x 24).
#include "Art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr double Pi = std::numbers::pi;

const QColor Outline(70, 50, 20);

// Every icon builder calls this first. Antialiasing is switched on here, and builders that need
// crisp one-pixel edges (copiar, guardar's details, corJanela, corEixos, espessura) turn it off
// again after this call.
void begin(QImage& img, QPainter& p) {
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
}

// A pencil whose point is at `tip`, its body running from there in the direction
// `angleDeg` (screen degrees, y downwards) for `length` pixels; its eraser is at the
// far end.
void drawPencil(QPainter& p, QPointF tip, double angleDeg, double length) {
    // All pencil parts are drawn in a local frame whose origin is the point and whose +x axis runs
    // along the body. The wood cone spans x 0 to 6.5, and the body, band and eraser follow it.
    const double w = 3.2;  // half the width
    // The save, translate and rotate are undone by the restore at the end, so the caller's painter
    // transform, pen and brush are unchanged afterwards.
    p.save();
    p.translate(tip);
    p.rotate(angleDeg);
    const QPen edge(Outline, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Sharpened wood and the lead.
    QPolygonF wood;
    wood << QPointF(0, 0) << QPointF(6.5, -w) << QPointF(6.5, w);
    p.setPen(edge);
    p.setBrush(QColor(242, 206, 150));
    p.drawPolygon(wood);
    QPolygonF lead;
    // The lead triangle uses the wood's own slope (w/6.5), so its edges lie on the wood's edges.
    // At x = 2.6 the half-width is 3.2 * 2.6 / 6.5 = 1.28.
    lead << QPointF(0, 0) << QPointF(2.6, -w * 2.6 / 6.5) << QPointF(2.6, w * 2.6 / 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 50, 55));
    p.drawPolygon(lead);

    // Painted body with a lighter facet.
    const double bodyEnd = length - 7.5;
    // The gradient is set in local coordinates, so its light-to-dark shading runs across the
    // pencil's width whatever the rotation.
    QLinearGradient paint(0, -w, 0, w);
    paint.setColorAt(0.0, QColor(255, 226, 90));
    paint.setColorAt(0.45, QColor(250, 196, 20));
    paint.setColorAt(1.0, QColor(205, 140, 0));
    p.setBrush(paint);
    p.setPen(edge);
    p.drawRect(QRectF(6.5, -w, bodyEnd - 6.5, 2 * w));
    p.setPen(QPen(QColor(200, 140, 0), 0.6));
    p.drawLine(QPointF(7.2, w / 3), QPointF(bodyEnd - 0.5, w / 3));

    // Metal band and eraser.
    QLinearGradient metal(0, -w, 0, w);
    metal.setColorAt(0.0, QColor(235, 235, 240));
    metal.setColorAt(0.5, QColor(170, 172, 180));
    metal.setColorAt(1.0, QColor(120, 122, 130));
    p.setBrush(metal);
    p.setPen(QPen(QColor(80, 80, 90), 0.8));
    p.drawRect(QRectF(bodyEnd, -w, 3.5, 2 * w));
    QPainterPath eraser;
    eraser.addRoundedRect(QRectF(bodyEnd + 3.5, -w, 4.0, 2 * w), 1.6, 1.6);
    p.setBrush(QColor(240, 128, 150));
    p.setPen(QPen(QColor(150, 60, 80), 0.8));
    p.drawPath(eraser);
    p.restore();
}

// The angle is in degrees, counter-clockwise on the screen, so the y term is subtracted (screen y
// grows downwards). For example, 90° gives the top point (c.x, c.y - ry).
QPointF ellipsePoint(QPointF c, double rx, double ry, double deg) {
    const double t = deg * Pi / 180;
    return {c.x() + rx * std::cos(t), c.y() - ry * std::sin(t)};
}

// A pencil drawing a red ellipse: the curve runs up to the pencil's point.
QImage desenhar() {
    QImage img = clearImage(32, 32);
    QPainter p;
    begin(img, p);
    const QPointF c(13.5, 22);
    const double rx = 12, ry = 6.5, at = 60;
    QPainterPath arc;
    const int n = 80;
    // The arc runs from 100° through 420° in 80 steps of 4°. It ends at 420° ≡ 60° = `at`, where
    // the pencil's point is placed, leaving the 40° from 60° to 100° undrawn.
    for (int i = 0; i <= n; ++i) {
        const QPointF q = ellipsePoint(c, rx, ry, at + 40 + 320.0 * i / n);
        if (i == 0)
            arc.moveTo(q);
        else
            arc.lineTo(q);
    }
    p.setPen(QPen(QColor(230, 0, 0), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    // A negative screen angle points upwards, so the body rises up and to the right from the
    // curve's end.
    drawPencil(p, ellipsePoint(c, rx, ry, at), -56, 19);
    return img;
}

// A pencil rubbing out a scribble with its eraser.
QImage apagar() {
    QImage img = clearImage(32, 32);
    QPainter p;
    begin(img, p);
    // The scribble: a zigzag stroke, with a gap where the eraser has passed.
    const QPen lead(QColor(60, 60, 70), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(lead);
    p.setBrush(Qt::NoBrush);
    // Indices 0–2 and 6–10 are drawn as two separate paths. Skipping 3–5 leaves a gap from x = 7.9
    // to x = 18.7, the rubbed-out stretch.
    for (auto [from, to] : {std::pair{0, 2}, std::pair{6, 10}}) {
        QPainterPath s;
        for (int i = from; i <= to; ++i) {
            // Even indices sit on the low row (y 29) and odd ones on the high row (y 19.5), which
            // makes the zigzag.
            const QPointF q(2.5 + 2.7 * i, (i % 2) ? 19.5 : 29.0);
            if (i == from)
                s.moveTo(q);
            else
                s.lineTo(q);
        }
        p.drawPath(s);
    }
    // Crumbs of rubber.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 120, 140));
    for (QPointF d : {QPointF(8.5, 28.5), QPointF(11, 30), QPointF(16.5, 29.5), QPointF(19.5, 28.6)})
        p.drawEllipse(d, 0.9, 0.9);
    // The pencil, point up and to the right, eraser on the paper.
    const double len = 23;
    const double a = 128;  // from the point down and to the left, towards the eraser
    const QPointF eraserEnd(12.5, 26.5);
    // The point is placed `len` pixels back from the eraser end along the direction `a`, so
    // drawPencil's eraser lands exactly on eraserEnd. With cos 128° ≈ -0.616 and sin 128° ≈ 0.788,
    // the point comes out at about (26.7, 8.4).
    const QPointF tip = eraserEnd - QPointF(std::cos(a * Pi / 180), std::sin(a * Pi / 180)) * len;
    drawPencil(p, tip, a, len);
    return img;
}

// The program's icon: a red ellipse outline.
QImage elipse() {
    QImage img = clearImage(32, 32);
    QPainter p;
    begin(img, p);
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(2.5, 8.5, 27, 15));
    return img;
}

// The hyperbola pictures of the hyperbola screen's buttons: the curve about
// the picture's centre c, its branches opening left and right (or up and
// down), drawn in red.
void drawHyperbola(QPainter& p, QPointF c, double a, double b, bool vertical, double reach) {
    // Each branch is a path of 41 points for t in [-reach, reach]. In the horizontal case a point
    // is (c.x + side·a·cosh t, c.y - b·sinh t). The vertical case swaps the roles: x = c.x +
    // b·sinh t and y = c.y - side·a·cosh t (the b and a/b factors cancel to a). For reach 1.25 and
    // a = b = 4.5, a branch ends about 8.5 px out along its axis and 7.2 px to either side.
    p.setPen(QPen(QColor(230, 0, 0), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        QPainterPath branch;
        const int n = 40;
        for (int i = 0; i <= n; ++i) {
            const double t = -reach + 2 * reach * i / n;
            const double u = side * a * std::cosh(t), v = b * std::sinh(t);
            const QPointF q = vertical ? QPointF(c.x() + v, c.y() - side * b * std::cosh(t) * a / b)
                                       : QPointF(c.x() + u, c.y() - v);
            if (i == 0)
                branch.moveTo(q);
            else
                branch.lineTo(q);
        }
        p.drawPath(branch);
    }
}

void tangentPen(QPainter& p) {
    // This is the one blue pen shared by the tangent lines of the three tangent icons.
    p.setPen(QPen(QColor(0, 0, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
}

// A pencil drawing a hyperbola.
QImage hiperbole(bool vertical) {
    QImage img = clearImage(32, 32);
    QPainter p;
    begin(img, p);
    drawHyperbola(p, QPointF(13, 18), 4.5, 4.5, vertical, 1.25);
    // The point sits at about the upper end of the right branch (horizontal), or the right end of
    // the upper branch (vertical). For the horizontal case that end is (13 + 8.5, 18 - 7.2) ≈
    // (21.5, 10.8).
    drawPencil(p, vertical ? QPointF(19, 10) : QPointF(22, 11), -50, 15);
    return img;
}

// A hyperbola with its tangent at one of its points, and that point.
QImage tangentePonto(bool vertical) {
    QImage img = clearImage(32, 32);
    QPainter p;
    begin(img, p);
    const QPointF c(16, 16);
    drawHyperbola(p, c, 5, 5, vertical, 1.3);
    const double t = 0.7;
    // These values match the drawHyperbola call above only because it uses a = b = 5. At t = 0.7
    // they are about 6.27 and 3.79, so the horizontal point is near (22.3, 12.2).
    const double x0 = 5 * std::cosh(t), y0 = 5 * std::sinh(t);
    // Tangent direction (sinh t, cosh t) at (cosh t, sinh t).
    const QPointF d(std::sinh(t), std::cosh(t));
    // The vertical mapping mirrors drawHyperbola's vertical branch with side = 1. Its derivative
    // (b·cosh t, -a·sinh t) gives the swapped direction on the next line.
    QPointF at = vertical ? QPointF(c.x() + y0, c.y() - x0) : QPointF(c.x() + x0, c.y() - y0);
    QPointF dir = vertical ? QPointF(d.y(), -d.x()) : QPointF(d.x(), -d.y());
    tangentPen(p);
    // `dir` is not unit length (≈ 1.47 at t = 0.7), so the tangent reaches about 13 px behind the
    // point and 10 px ahead of it.
    p.drawLine(at - dir * 9, at + dir * 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 200));
    p.drawEllipse(at, 1.6, 1.6);
    return img;
}

// A hyperbola with the two tangents through a point outside it.
QImage tangenteExterior(bool vertical) {
    QImage img = clearImage(32, 32);
    QPainter p;
    begin(img, p);
    const QPointF c(16, 16);
    drawHyperbola(p, c, 4.5, 4.5, vertical, 1.3);
    // From a point between the branches, near the centre, towards both
    // branches on one side.
    const QPointF from = vertical ? QPointF(c.x() + 2, c.y()) : QPointF(c.x(), c.y() - 2);
    tangentPen(p);
    const QPointF ends[2] = {vertical ? QPointF(c.x() - 13, c.y() - 13) : QPointF(c.x() + 15, c.y() - 13),
                             vertical ? QPointF(c.x() - 13, c.y() + 13) : QPointF(c.x() - 15, c.y() - 13)};
    for (const QPointF& e : ends) p.drawLine(from, e);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 200));
    p.drawEllipse(from, 1.6, 1.6);
    return img;
}

// A hyperbola with two parallel tangents.
QImage tangenteParalela(bool vertical) {
    QImage img = clearImage(32, 32);
    QPainter p;
    begin(img, p);
    const QPointF c(16, 16);
    drawHyperbola(p, c, 4.5, 3, vertical, 1.4);
    tangentPen(p);
    for (int side : {-1, 1}) {
        // The two lines share one direction, which keeps them parallel. They are offset 3.6 px on
        // either side of the centre along the axis through the vertices, and each runs 14
        // direction lengths both ways, past the icon's edges.
        const QPointF shift = vertical ? QPointF(0, side * 3.6) : QPointF(side * 3.6, 0);
        const QPointF dir = vertical ? QPointF(1, -0.3) : QPointF(0.45, -1);
        p.drawLine(c + shift - dir * 14, c + shift + dir * 14);
    }
    return img;
}

void drawSheet(QPainter& p, QRectF r, bool fold) {
    // `f` is the size of the folded corner. With `fold`, the top-right corner is cut diagonally
    // and the cut-off triangle is filled in a pale blue.
    const double f = 5;
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - (fold ? f : 0), r.top());
    if (fold) sheet.lineTo(r.right(), r.top() + f);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    p.setPen(QPen(QColor(70, 80, 100), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(sheet);
    if (fold) {
        QPolygonF corner;
        corner << QPointF(r.right() - f, r.top()) << QPointF(r.right() - f, r.top() + f)
               << QPointF(r.right(), r.top() + f);
        p.setBrush(QColor(215, 222, 235));
        p.drawPolygon(corner);
    }
    p.setPen(QPen(QColor(90, 130, 200), 1.0, Qt::SolidLine, Qt::FlatCap));
    // Ruled lines are 3 px apart, from 5 px below the top to 2 px above the bottom. Lines within f
    // + 1 of the top stop short of the fold. For a top of 10, only the line at y 15 is shortened,
    // to right - 6.5.
    for (double y = r.top() + 5; y < r.bottom() - 2; y += 3)
        p.drawLine(QPointF(r.left() + 2.5, y), QPointF(r.right() - (fold && y < r.top() + f + 1 ? f + 1.5 : 2.5), y));
}

// Copy: two sheets, one over the other.
QImage copiar() {
    QImage img = clearImage(32, 32);
    QPainter p;
    begin(img, p);
    // With antialiasing off, the 1 px outlines and rules land on whole pixels. The second sheet is
    // drawn last, so its white fill covers the overlap with the first.
    p.setRenderHint(QPainter::Antialiasing, false);
    drawSheet(p, QRectF(3, 2, 16, 20), false);
    drawSheet(p, QRectF(12, 10, 16, 20), true);
    return img;
}

// Save: a floppy disk.
QImage guardar() {
    QImage img = clearImage(32, 32);
    QPainter p;
    begin(img, p);
    QPainterPath body;
    // The .5 coordinates put the 1 px outline on pixel centres. The cut from (25, 4.5) to (28.5,
    // 8) makes the disk's slanted corner.
    body.moveTo(3.5, 4.5);
    body.lineTo(25, 4.5);
    body.lineTo(28.5, 8);
    body.lineTo(28.5, 28.5);
    body.lineTo(3.5, 28.5);
    body.closeSubpath();
    QLinearGradient blue(0, 4, 32, 28);
    blue.setColorAt(0, QColor(70, 110, 200));
    blue.setColorAt(1, QColor(25, 55, 140));
    p.setBrush(blue);
    p.setPen(QPen(QColor(15, 30, 80), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(body);
    // Antialiasing goes off for the shutter and label, which use integer QRect and line
    // coordinates.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Metal shutter with its window.
    p.setPen(QPen(QColor(90, 95, 105), 1));
    p.setBrush(QColor(200, 203, 210));
    p.drawRect(QRect(9, 5, 13, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 50, 80));
    p.drawRect(QRect(17, 6, 3, 6));
    // Label.
    p.setPen(QPen(QColor(120, 120, 130), 1));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRect(7, 17, 18, 11));
    p.setPen(QPen(QColor(220, 40, 40), 1));
    p.drawLine(8, 19, 24, 19);
    p.setPen(QPen(QColor(150, 160, 180), 1));
    p.drawLine(9, 22, 23, 22);
    p.drawLine(9, 25, 23, 25);
    return img;
}

// A painter's palette with four colours, filling the rectangle r.
void drawPalette(QPainter& p, QRectF r) {
    // All sizes are fractions of r, so the palette scales with its rectangle. The thumb hole and
    // the edge notch are ellipses subtracted from the board outline.
    QPainterPath board;
    board.addEllipse(r);
    QPainterPath thumb;
    thumb.addEllipse(QPointF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.68), r.width() * 0.1,
                     r.height() * 0.12);
    QPainterPath notch;
    notch.addEllipse(QPointF(r.left() + r.width() * 0.12, r.top() + r.height() * 0.95), r.width() * 0.16,
                     r.height() * 0.22);
    const QPainterPath shape = board.subtracted(thumb).subtracted(notch);
    p.setPen(QPen(QColor(120, 80, 30), 1.0));
    p.setBrush(QColor(238, 208, 150));
    p.drawPath(shape);
    const QColor paints[4] = {QColor(230, 0, 0), QColor(250, 210, 0), QColor(0, 170, 0), QColor(0, 70, 230)};
    const QPointF spots[4] = {{0.32, 0.28}, {0.58, 0.22}, {0.8, 0.42}, {0.72, 0.72}};
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.5));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(paints[i]);
        // Both radii come from r.width(), so the paint spots stay circles even when r is not
        // square. For a width of 19.5 the radius is about 1.85.
        p.drawEllipse(QPointF(r.left() + r.width() * spots[i].x(), r.top() + r.height() * spots[i].y()),
                      r.width() * 0.095, r.width() * 0.095);
    }
}

// Colour of the graph: a small curve and a palette.
QImage corGrafico() {
    QImage img = clearImage(32, 32);
    QPainter p;
    begin(img, p);
    QPainterPath curve;
    for (int i = 0; i <= 60; ++i) {
        const double x = 2 + 20.0 * i / 60;
        // The phase runs from 0 to 1.6π across x 2–22, around a baseline at y 12. The first swing
        // goes up because y is subtracted. The decay e^(-(x-2)/30) leaves about half the amplitude
        // (≈ 0.51) at x = 22.
        const double y = 12 - 8 * std::sin((x - 2) / 20 * 1.6 * Pi) * std::exp(-(x - 2) / 30);
        if (i == 0)
            curve.moveTo(x, y);
        else
            curve.lineTo(x, y);
    }
    p.setPen(QPen(QColor(0, 0, 230), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    // The palette is drawn after the curve, so it overlaps the curve's lower right.
    drawPalette(p, QRectF(11.5, 14.5, 19.5, 15.5));
    return img;
}

// Colour of the window: a framed window filled with colour.
QImage corJanela() {
    QImage img = clearImage(32, 32);
    QPainter p;
    begin(img, p);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(60, 60, 70), 1));
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(QRect(2, 4, 27, 24));
    // The title bar gradient is horizontal, dark to light. The small grey square at its right end
    // is drawn over it with the same grey as the frame.
    QLinearGradient title(3, 0, 29, 0);
    title.setColorAt(0, QColor(0, 0, 130));
    title.setColorAt(1, QColor(60, 110, 210));
    p.setPen(Qt::NoPen);
    p.setBrush(title);
    p.drawRect(QRect(3, 5, 26, 5));
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(QRect(25, 6, 3, 3));
    QLinearGradient fill(4, 11, 28, 27);
    fill.setColorAt(0, QColor(120, 230, 255));
    fill.setColorAt(1, QColor(40, 160, 90));
    p.setPen(QPen(QColor(110, 110, 120), 1));
    p.setBrush(fill);
    p.drawRect(QRect(4, 11, 23, 15));
    return img;
}

void arrowHead(QPainter& p, QPointF tip, QPointF dir, const QColor& c) {
    // `dir` is taken as unit length. The head is a triangle 5 px long and 5.6 px wide, with its
    // base centred 5 px behind `tip`.
    const QPointF n(-dir.y(), dir.x());
    QPolygonF head;
    head << tip << tip - dir * 5 + n * 2.8 << tip - dir * 5 - n * 2.8;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(head);
}

// Colour of the axes: two coloured axes with ticks.
QImage corEixos() {
    QImage img = clearImage(32, 32);
    QPainter p;
    begin(img, p);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor xc(220, 0, 0), yc(0, 150, 0);
    // The origin is at (9, 22). Ticks are 5 px apart: on the x axis to the right of the origin
    // plus one at ox - 5, and on the y axis above the origin plus one at oy + 5.
    const int ox = 9, oy = 22;
    p.setPen(QPen(xc, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(2, oy, 26, oy);
    p.setPen(QPen(xc, 1));
    for (int x = ox + 5; x < 26; x += 5) p.drawLine(x, oy - 3, x, oy + 2);
    p.drawLine(ox - 5, oy - 3, ox - 5, oy + 2);
    p.setPen(QPen(yc, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(ox, 30, ox, 6);
    p.setPen(QPen(yc, 1));
    for (int y = oy - 5; y > 6; y -= 5) p.drawLine(ox - 3, y, ox + 2, y);
    p.drawLine(ox - 3, oy + 5, ox + 2, oy + 5);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The axis lines end at x 26 and y 6, exactly 5 px short of the head tips, so each head's base
    // meets the end of its axis. Antialiasing is back on for the slanted head edges.
    arrowHead(p, QPointF(31, oy), QPointF(1, 0), xc);
    arrowHead(p, QPointF(ox, 1), QPointF(0, -1), yc);
    return img;
}

// Thickness: four lines of growing width.
QImage espessura() {
    QImage img = clearImage(32, 32);
    QPainter p;
    begin(img, p);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int widths[4] = {1, 2, 3, 5};
    const int tops[4] = {4, 10, 16, 23};
    // fillRect with antialiasing off gives bands exactly 1, 2, 3 and 5 pixels tall.
    for (int i = 0; i < 4; ++i) p.fillRect(QRect(3, tops[i], 26, widths[i]), QColor(0, 0, 0));
    return img;
}

// Fill colour: a filled ellipse and a drop of paint falling on it.
QImage corTextura() {
    QImage img = clearImage(32, 32);
    QPainter p;
    begin(img, p);
    const QColor paint(255, 80, 80);
    // The gradient centre is left of the ellipse's middle, so the fill is lightest at the left and
    // darkens towards the right.
    QRadialGradient fill(QPointF(10, 18), 16);
    fill.setColorAt(0, paint.lighter(125));
    fill.setColorAt(1, paint.darker(115));
    p.setBrush(fill);
    p.setPen(QPen(QColor(150, 0, 0), 1.2));
    p.drawEllipse(QRectF(1.5, 13.5, 25, 16));
    // The drop: a round bottom and a pointed top.
    QPainterPath drop;
    const QPointF c(25.5, 8.5);
    const double r = 3.6;
    drop.moveTo(c.x(), c.y() - 7.5);
    // The drop's path starts 7.5 px above c and curves down to the right side of its circle. The
    // arc then sweeps -180° from 3 o'clock through the bottom to 9 o'clock, and the last curve
    // mirrors the first back to the top. Its bottom (y ≈ 12.1) stays just above the ellipse's top
    // (13.5).
    drop.cubicTo(c.x() + 1.2, c.y() - 4.5, c.x() + r, c.y() - 2.5, c.x() + r, c.y());
    drop.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, -180);
    drop.cubicTo(c.x() - r, c.y() - 2.5, c.x() - 1.2, c.y() - 4.5, c.x(), c.y() - 7.5);
    QRadialGradient dropFill(c + QPointF(-1.2, -1), 5);
    dropFill.setColorAt(0, paint.lighter(150));
    dropFill.setColorAt(1, paint.darker(110));
    p.setBrush(dropFill);
    p.setPen(QPen(QColor(150, 0, 0), 1.0));
    p.drawPath(drop);
    return img;
}

// Fill pattern: a hatched ellipse.
QImage padraoTextura() {
    QImage img = clearImage(32, 32);
    QPainter p;
    begin(img, p);
    const QRectF box(1.5, 6.5, 29, 19);
    QPainterPath inside;
    inside.addEllipse(box);
    p.save();
    p.setClipPath(inside);
    p.fillRect(box, QColor(255, 255, 255));
    p.setPen(QPen(QColor(0, 0, 160), 1.0));
    // The lines rise at 45° and are 4 px apart. The range of s is wide enough for the clipped
    // hatch to cover the whole ellipse.
    for (double s = -40; s < 40; s += 4) p.drawLine(QPointF(s, 32), QPointF(s + 32, 0));
    p.restore();
    // The outline is drawn after restore, outside the clip, so the full stroke width shows over
    // the hatch edges.
    p.setPen(QPen(QColor(0, 0, 0), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box);
    return img;
}

// Restart: a circular arrow.
QImage recomecar() {
    QImage img = clearImage(32, 32);
    QPainter p;
    begin(img, p);
    const QPointF c(16, 16.5);
    const double r = 10;
    const double from = 110, span = 290;  // degrees, counter-clockwise on the screen
    QPainterPath arc;
    // arcMoveTo sets the start point without a line from the path's origin. The negative sweep
    // then runs clockwise on the screen from 110° to -180°, which is the left point (6, 16.5).
    arc.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), from);
    arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), from, -span);
    const QColor green(0, 140, 40);
    p.setPen(QPen(green, 3.4, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    // Arrowhead at the end, pointing along the direction of travel (clockwise).
    const double end = (from - span) * Pi / 180;
    const QPointF tipBase(c.x() + r * std::cos(end), c.y() - r * std::sin(end));
    // At the end angle of -180°, `along` is (0, -1), straight up, and `out` is (-1, 0), pointing
    // away from the centre. The arc's flat cap ends on tipBase, where the head's base is centred.
    const QPointF along(std::sin(end), std::cos(end));  // clockwise tangent on the screen
    const QPointF out(std::cos(end), -std::sin(end));
    QPolygonF head;
    head << tipBase + along * 6.5 << tipBase + out * 5.5 << tipBase - out * 5.5;
    p.setPen(QPen(green.darker(130), 0.8));
    p.setBrush(green);
    p.drawPolygon(head);
    return img;
}

QImage arrow(bool right) {
    QImage img = clearImage(24, 24);
    QPainter p;
    begin(img, p);
    QPolygonF shape;
    shape << QPointF(2.5, 9) << QPointF(12, 9) << QPointF(12, 3.5) << QPointF(21.5, 12) << QPointF(12, 20.5)
          << QPointF(12, 15) << QPointF(2.5, 15);
    // The left arrow mirrors each x about the image width, moving the tip from (21.5, 12) to (2.5,
    // 12).
    if (!right)
        for (QPointF& q : shape) q.setX(24 - q.x());
    QLinearGradient red(0, 4, 0, 20);
    red.setColorAt(0, QColor(255, 70, 70));
    red.setColorAt(1, QColor(200, 0, 0));
    p.setBrush(red);
    p.setPen(QPen(QColor(130, 0, 0), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(shape);
    return img;
}

}  // namespace

// Each entry pairs a relative file path with an image, and every image is painted while the list
// is built. For the two-way icons, the false variant goes to the `_esquerda` path and true to the
// `_direita` path.
std::vector<Picture> iconPictures() {
    return {
        {QStringLiteral("icons/desenhar.png"), desenhar()},
        {QStringLiteral("icons/apagar.png"), apagar()},
        {QStringLiteral("icons/elipse.png"), elipse()},
        {QStringLiteral("icons/copiar.png"), copiar()},
        {QStringLiteral("icons/guardar.png"), guardar()},
        {QStringLiteral("icons/cor_grafico.png"), corGrafico()},
        {QStringLiteral("icons/cor_janela.png"), corJanela()},
        {QStringLiteral("icons/cor_eixos.png"), corEixos()},
        {QStringLiteral("icons/espessura.png"), espessura()},
        {QStringLiteral("icons/cor_textura.png"), corTextura()},
        {QStringLiteral("icons/padrao_textura.png"), padraoTextura()},
        {QStringLiteral("icons/recomecar.png"), recomecar()},
        {QStringLiteral("icons/seta_esquerda.png"), arrow(false)},
        {QStringLiteral("icons/seta_direita.png"), arrow(true)},
        {QStringLiteral("icons/hiperbole_esquerda.png"), hiperbole(false)},
        {QStringLiteral("icons/hiperbole_direita.png"), hiperbole(true)},
        {QStringLiteral("icons/tangente_ponto_esquerda.png"), tangentePonto(false)},
        {QStringLiteral("icons/tangente_ponto_direita.png"), tangentePonto(true)},
        {QStringLiteral("icons/tangente_exterior_esquerda.png"), tangenteExterior(false)},
        {QStringLiteral("icons/tangente_exterior_direita.png"), tangenteExterior(true)},
        {QStringLiteral("icons/tangente_paralela_esquerda.png"), tangenteParalela(false)},
        {QStringLiteral("icons/tangente_paralela_direita.png"), tangenteParalela(true)},
    };
}

}  // namespace art
