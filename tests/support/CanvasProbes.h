#pragma once
// Reading a drawing back from a canvas's kept image: the colour near the
// pixel of a world point, pixels of a colour, and message boxes written as a
// table of cases writes them.
#include <QImage>
#include <QList>
#include <QString>
#include <QtTest>

#include <cmath>

#include "platform/Canvas.h"
#include "platform/Palette.h"
#include "tests/support/DialogRecorder.h"

namespace probes {

// A world point and the colour the kept canvas must show there.
struct Probe {
    double x, y;
    QRgb colour;
};
using Probes = QList<Probe>;

inline QRgb palette(int index) { return platform::paletteColour(index).rgb(); }

inline QImage keptImage(const platform::Canvas& canvas) {
    return canvas.persistentImage().convertToFormat(QImage::Format_RGB32);
}

inline bool sameColour(QRgb a, QRgb b) { return (a | 0xff000000u) == (b | 0xff000000u); }

// The colour shows within `reach` pixels of the pixel of a world point:
// outlines and dots land on the pixel or its neighbour.
inline bool shows(const platform::Canvas& canvas, const QImage& img, double x, double y, QRgb colour, int reach = 1) {
    const QPointF p = canvas.toPixel(x, y);
    const int px = int(std::floor(p.x())), py = int(std::floor(p.y()));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint q(px + dx, py + dy);
            if (img.rect().contains(q) && sameColour(img.pixel(q), colour)) return true;
        }
    return false;
}

inline QString describe(const Probe& p) {
    return QStringLiteral("no #%1 at (%2, %3)").arg(p.colour & 0xffffff, 6, 16, QLatin1Char('0')).arg(p.x).arg(p.y);
}

inline int pixelsOf(const QImage& img, QRgb colour) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (sameColour(img.pixel(x, y), colour)) ++n;
    return n;
}

// A message as a table writes it: written(), beside the dialog recorder.
using ::written;

}  // namespace probes
