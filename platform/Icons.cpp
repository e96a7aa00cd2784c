/*
 * Draws the program's icon, a red ellipse outline on a transparent ground, into a 32 x 32 pixmap,
 * and wraps that pixmap as an icon.
 */
#include "platform/Icons.h"

#include <QPainter>
#include <QPixmap>

namespace platform {

QPixmap programIconPixmap() {
    QPixmap pixmap(32, 32);
    // A new QPixmap's pixels are undefined, so it is filled first to keep everything outside the
    // ellipse transparent.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(255, 0, 0), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(2.5, 8.5, 27, 15));
    return pixmap;
}

QIcon programIcon() { return QIcon(programIconPixmap()); }

}  // namespace platform
