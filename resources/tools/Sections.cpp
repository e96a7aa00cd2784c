// The general conics screen's other pictures: the cylinder of the sections
// page, the text picture of the eccentricity and the icons of its analysis
// buttons.
#include "Art.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <initializer_list>

namespace art {

namespace {

const QColor Blue(0, 0, 255);

// A cylinder standing upright, cut by a plane parallel to its axis in front
// of it: the two lines of the section in a stronger blue, the back of the
// base dashed.
QImage cylinder() {
    // On a clear ground, so the frame's own ground shows around it.
    QImage img = clearImage(104, 164);   // 1560 x 2460 twips
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double cx = 52, rx = 32, ry = 10, top = 24, bottom = 140;
    const QPen outline(Blue, 1.1);
    QPen dashed(Blue, 0.9);
    dashed.setDashPattern({3, 2.5});

    // The body.
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(cx, top), rx, ry);
    p.drawLine(QPointF(cx - rx, top), QPointF(cx - rx, bottom));
    p.drawLine(QPointF(cx + rx, top), QPointF(cx + rx, bottom));
    p.drawArc(QRectF(cx - rx, bottom - ry, 2 * rx, 2 * ry), 180 * 16, 180 * 16);
    p.setPen(dashed);
    p.drawArc(QRectF(cx - rx, bottom - ry, 2 * rx, 2 * ry), 0, 180 * 16);

    // The axis.
    p.setPen(QPen(Blue, 0.8, Qt::DashDotLine));
    p.drawLine(QPointF(cx, top - 16), QPointF(cx, bottom + 16));

    // The cutting plane, parallel to the axis, well in front of it and
    // still inside the cylinder: it meets each circle at two points.
    const double depth = 0.8;                        // of the radius, towards the viewer
    const double half = rx * std::sqrt(1 - depth * depth);
    const double front = ry * depth;                 // how far down the circles those points lie
    const double shear = 6;
    QPolygonF plane;
    plane << QPointF(cx - rx - 8 + shear, top + front - 16) << QPointF(cx + rx + 8 + shear, top + front - 16)
          << QPointF(cx + rx + 8 - shear, bottom + front + 14) << QPointF(cx - rx - 8 - shear, bottom + front + 14);
    p.setPen(QPen(QColor(60, 60, 200), 0.9));
    p.setBrush(QColor(0, 0, 255, 26));
    p.drawPolygon(plane);

    // The section: two parallel lines.
    p.setPen(QPen(QColor(0, 0, 170), 2.0, Qt::SolidLine, Qt::RoundCap));
    for (double x : {cx - half, cx + half}) p.drawLine(QPointF(x, top + front), QPointF(x, bottom + front));
    return img;
}

// The eccentricity in words: β against α, and e = cos β / cos α.
QImage eccentricity() {
    QImage img = clearImage(228, 180);   // 3420 x 2700 twips, over the page
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font(QStringLiteral("Comic Neue"));
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Blue);
    const QFontMetricsF m(font);
    const char* lines[] = {"Se β=90º,circunferência", "Se β>α  ,  elipse", "Se β<α  ,  hipérbole",
                           "Se β=α  ,  parábola"};
    double y = 22;
    for (const char* line : lines) {
        p.drawText(QPointF(8, y), QString::fromUtf8(line));
        y += 28;
    }
    // "A excentricidade é   e=" and the fraction.
    const QString lead = QString::fromUtf8("A excentricidade é   e=  ");
    const double base = y + 14;
    p.drawText(QPointF(8, base), lead);
    const double x0 = 8 + m.horizontalAdvance(lead);
    const QString upper = QString::fromUtf8("cos β"), lower = QString::fromUtf8("cos α");
    const double w = std::max(m.horizontalAdvance(upper), m.horizontalAdvance(lower));
    const double bar = base - m.ascent() / 3;
    p.drawText(QPointF(x0 + (w - m.horizontalAdvance(upper)) / 2, bar - 4), upper);
    p.drawText(QPointF(x0 + (w - m.horizontalAdvance(lower)) / 2, bar + m.ascent() + 2), lower);
    p.setPen(QPen(Blue, 1.2));
    p.drawLine(QPointF(x0 - 1, bar), QPointF(x0 + w + 1, bar));
    return img;
}

// A small white sheet with blue lines: the analysis table of the buttons.
void table(QPainter& p, const QRectF& sheet, std::initializer_list<double> rows) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(60, 60, 60), 1.0));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setPen(QPen(Blue, 1.2));
    for (double y : rows) p.drawLine(QPointF(sheet.left() + 3.5, y), QPointF(sheet.right() - 3.5, y));
}

// Analisar: a magnifying glass over the table.
QImage analisar() {
    QImage img = clearImage(28, 22);
    QPainter p(&img);
    table(p, QRectF(1.5, 1.5, 17, 19), {6.0, 10.0, 14.0, 18.0});
    p.setPen(QPen(QColor(90, 60, 20), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20.5, 14.5), QPointF(26, 20));
    p.setPen(QPen(QColor(40, 40, 40), 1.6));
    p.setBrush(QColor(200, 230, 255, 170));
    p.drawEllipse(QPointF(16.5, 10.5), 5.5, 5.5);
    return img;
}

// Reset: the table crossed out.
QImage reset() {
    QImage img = clearImage(31, 32);
    QPainter p(&img);
    table(p, QRectF(4.5, 3.5, 22, 25), {9.0, 14.0, 19.0, 24.0});
    p.setPen(QPen(QColor(210, 0, 0), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 6), QPointF(25, 27));
    p.drawLine(QPointF(25, 6), QPointF(6, 27));
    return img;
}

}  // namespace

std::vector<Picture> generalPictures() {
    std::vector<Picture> all = sectionConePictures();
    all.push_back({QStringLiteral("general/Image14.png"), cylinder()});
    all.push_back({QStringLiteral("general/Image15.png"), eccentricity()});
    all.push_back({QStringLiteral("general/analisar.png"), analisar()});
    all.push_back({QStringLiteral("general/reset.png"), reset()});
    return all;
}

}  // namespace art
