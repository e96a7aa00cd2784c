/*
 * Maps world coordinates, with y upwards, to pixels through an origin and a pixels-per-unit scale,
 * and draws axes, curves, lines, dots and labels with one borrowed QPainter. Each drawing method
 * brackets its work in save and restore, so its pen, brush, font, hint and clip settings never
 * carry over to the caller or the next call. Curves, lines and segments are clipped to the window
 * area; the frame, axes, dots and labels are not. curve only builds the path, and drawCurve
 * strokes it.
 */
#include "Plot.h"

#include <QFont>
#include <QFontMetricsF>

#include <cmath>

namespace art {

Plot::Plot(QPainter& painter, QPointF originPx, double unit, QRectF area)
    : p_(painter), origin_(originPx), unit_(unit), area_(area) {}

QPointF Plot::map(double x, double y) const {
    // Pixel y grows downwards, so world y is subtracted. With origin (100, 100) and unit 20, the
    // world point (2, 1) maps to (140, 80).
    return {origin_.x() + x * unit_, origin_.y() - y * unit_};
}

QRectF Plot::worldArea() const {
    // This inverts map at the window's edges. The top pixel edge gives the largest world y, so y1
    // comes from top and y0 from bottom, which keeps the rectangle's height positive.
    const double x0 = (area_.left() - origin_.x()) / unit_;
    const double x1 = (area_.right() - origin_.x()) / unit_;
    const double y1 = (origin_.y() - area_.top()) / unit_;
    const double y0 = (origin_.y() - area_.bottom()) / unit_;
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

void Plot::frame(const QColor& colour) {
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setPen(QPen(colour, 1));
    p_.setBrush(Qt::NoBrush);
    // With a device, the whole device edge is framed. The width-1 and height-1 put the 1 px
    // non-antialiased right and bottom lines on the last pixel column and row.
    const QRect r = p_.device() ? QRect(0, 0, p_.device()->width() - 1, p_.device()->height() - 1)
                                : area_.toRect();
    p_.drawRect(r);
    p_.restore();
}

namespace {

QString numberText(int k) {
    // Negative numbers use the Unicode minus sign rather than a hyphen.
    if (k < 0) return QString(QChar(0x2212)) + QString::number(-k);
    return QString::number(k);
}

}  // namespace

void Plot::axes(const AxesStyle& s) {
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing, true);
    const QPen pen(s.colour, 1, Qt::SolidLine, Qt::FlatCap);
    p_.setPen(pen);

    const QPointF xa = map(s.xFrom, 0), xb = map(s.xTo, 0);
    const QPointF ya = map(0, s.yFrom), yb = map(0, s.yTo);
    p_.drawLine(xa, xb);
    p_.drawLine(ya, yb);

    // Arrowheads: small filled chevrons at the positive ends.
    p_.setBrush(s.colour);
    p_.setPen(Qt::NoPen);
    {
        QPainterPath head;
        // The tip sits 1.5 px past the axis end, and the notch at -3 gives the chevron its shape.
        head.moveTo(xb + QPointF(1.5, 0));
        head.lineTo(xb + QPointF(-4.5, -2.8));
        head.lineTo(xb + QPointF(-3.0, 0));
        head.lineTo(xb + QPointF(-4.5, 2.8));
        head.closeSubpath();
        p_.drawPath(head);
        QPainterPath up;
        up.moveTo(yb + QPointF(0, -1.5));
        up.lineTo(yb + QPointF(-2.8, 4.5));
        up.lineTo(yb + QPointF(0, 3.0));
        up.lineTo(yb + QPointF(2.8, 4.5));
        up.closeSubpath();
        p_.drawPath(up);
    }

    // Ticks at the integers, four pixels long, centred on the axis.
    p_.setPen(pen);
    p_.setBrush(Qt::NoBrush);
    // Ticks run from the first integer at or above xFrom to the last integer at least 0.6 below
    // xTo, so none crowds the arrowhead. With xTo = 5 the last tick is 4; with xTo = 5.6 it is 5.
    for (int k = static_cast<int>(std::ceil(s.xFrom)); k <= s.xTo - 0.6; ++k) {
        if (k == 0) continue;
        const QPointF c = map(k, 0);
        p_.drawLine(c + QPointF(0, -2), c + QPointF(0, 2));
    }
    for (int k = static_cast<int>(std::ceil(s.yFrom)); k <= s.yTo - 0.6; ++k) {
        if (k == 0) continue;
        const QPointF c = map(0, k);
        p_.drawLine(c + QPointF(-2, 0), c + QPointF(2, 0));
    }

    // Numbers.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(7);
    font.setHintingPreference(QFont::PreferFullHinting);
    p_.setFont(font);
    const QFontMetricsF fm(font);
    for (int k = static_cast<int>(std::ceil(s.xFrom)); k <= s.xTo - 0.6; ++k) {
        // With labelStep 2, only even ticks get numbers; negatives work too, since -4 % 2 is 0.
        if (k == 0 || k % s.labelStep != 0) continue;
        // The number is dropped only when its tick lies within one unit of the end. With xTo =
        // 5.6, tick 5 loses its number; with xTo = 5, tick 4 keeps it.
        if (s.xLetterBelow && k > s.xTo - 1) continue;  // room for the letter
        const QString t = numberText(k);
        const QPointF c = map(k, 0);
        double w = fm.horizontalAdvance(t);
        // A negative number moves left by half the minus sign's width, so that its digits sit
        // centred under the tick.
        double shift = k < 0 ? fm.horizontalAdvance(QChar(0x2212)) / 2 : 0;
        // Rounding to whole pixels keeps the hinted 7 px text sharp. The baseline at 3 px plus the
        // ascent puts the glyph tops just under the axis.
        p_.drawText(QPointF(std::round(c.x() - w / 2 - shift), std::round(c.y() + 3 + fm.ascent())), t);
    }
    for (int k = static_cast<int>(std::ceil(s.yFrom)); k <= s.yTo - 0.6; ++k) {
        if (k == 0 || k % s.labelStep != 0) continue;
        const QString t = numberText(k);
        const QPointF c = map(0, k);
        double w = fm.horizontalAdvance(t);
        // Y numbers end 4 px left of the axis and are centred on the tick by half the cap height.
        p_.drawText(QPointF(std::round(c.x() - 4 - w), std::round(c.y() + fm.capHeight() / 2)), t);
    }

    // The letters x and y.
    QFont letters(QStringLiteral("DejaVu Serif"));
    letters.setPixelSize(10);
    letters.setItalic(true);
    p_.setFont(letters);
    const QFontMetricsF lm(letters);
    // The letter ends 2 px before the arrow end. It sits 4 px above the axis, or below it by 4 px
    // plus the x-height.
    p_.drawText(QPointF(std::round(xb.x() - lm.horizontalAdvance(QStringLiteral("x")) - 2),
                        std::round(s.xLetterBelow ? xb.y() + 4 + lm.xHeight() : xb.y() - 4)),
                QStringLiteral("x"));
    p_.drawText(QPointF(std::round(yb.x() + 5), std::round(yb.y() + lm.ascent() - 1)),
                QStringLiteral("y"));
    p_.restore();
}

QPainterPath Plot::curve(const std::function<QPointF(double)>& f, double t0, double t1,
                         int steps) const {
    QPainterPath path;
    // The window grown by its own width and height on every side. Points beyond it are dropped so
    // that steep branches near asymptotes never give huge pixel coordinates.
    const QRectF far = area_.adjusted(-area_.width(), -area_.height(), area_.width(), area_.height());
    bool open = false;
    for (int i = 0; i <= steps; ++i) {
        // There are steps + 1 samples, and both t0 and t1 are included.
        const double t = t0 + (t1 - t0) * i / steps;
        const QPointF w = f(t);
        // A rejected sample closes the current run, so the next good sample starts a new subpath
        // with moveTo instead of joining across the gap.
        if (!std::isfinite(w.x()) || !std::isfinite(w.y())) {
            open = false;
            continue;
        }
        const QPointF q = map(w);
        if (!far.contains(q)) {
            open = false;
            continue;
        }
        if (open) {
            path.lineTo(q);
        } else {
            path.moveTo(q);
            open = true;
        }
    }
    return path;
}

void Plot::drawCurve(const std::function<QPointF(double)>& f, double t0, double t1, int steps,
                     const QPen& pen) {
    p_.save();
    p_.setClipRect(area_);
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setPen(pen);
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(curve(f, t0, t1, steps));
    p_.restore();
}

void Plot::drawLine(QPointF a, QPointF b, const QPen& pen) {
    // Extend the segment far beyond both points, then let the clip cut it.
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    // The reach in world units is four times the window's width plus height in pixels, divided by
    // unit. Both ends then lie far outside the window, and the clip in drawSegment trims the line.
    const double reach = 4 * (area_.width() + area_.height()) / unit_;
    drawSegment(a - u * reach, a + u * reach, pen);
}

void Plot::drawSegment(QPointF a, QPointF b, const QPen& pen) {
    p_.save();
    p_.setClipRect(area_);
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setPen(pen);
    p_.drawLine(map(a), map(b));
    p_.restore();
}

void Plot::dot(QPointF w, double radiusPx, const QColor& fill, const QColor& edge) {
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setBrush(fill);
    // The default QColor is invalid, so the dot is drawn with no outline.
    if (edge.isValid())
        p_.setPen(QPen(edge, 0.8));
    else
        p_.setPen(Qt::NoPen);
    // The radius is in pixels and does not scale with unit.
    p_.drawEllipse(map(w), radiusPx, radiusPx);
    p_.restore();
}

void Plot::label(QPointF w, QPointF offsetPx, const QString& text, const QColor& colour,
                 int pixelSize, bool italic) {
    p_.save();
    QFont font(italic ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    p_.setFont(font);
    p_.setPen(colour);
    // The offset is added in pixels after mapping, so it keeps the same size at any scale.
    const QPointF q = map(w) + offsetPx;
    p_.drawText(QPointF(std::round(q.x()), std::round(q.y())), text);
    p_.restore();
}

}  // namespace art
