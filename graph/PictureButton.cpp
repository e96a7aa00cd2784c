/*
 * Paints a QToolButton as a push-button panel holding a picture above a word-wrapped caption. The
 * caption is measured first and placed at the bottom of a rectangle inset from the panel edge. The
 * picture is centred in what is left above it and clipped to that space. Pressing moves both by
 * one pixel.
 */
#include "graph/PictureButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace graph {

PictureButton::PictureButton(QWidget* parent) : QToolButton(parent) {}

void PictureButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton panel;
    panel.initFrom(this);
    // A checked button shows sunken as well as a pressed one.
    panel.state |= (isDown() || isChecked()) ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawPrimitive(QStyle::PE_PanelButtonCommand, panel);

    // The 2-pixel inset keeps picture and caption off the panel's border.
    const QRect inside = rect().adjusted(2, 2, -2, -2);
    const int flags = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap;
    // The height comes from wrapping the text to the inset width, so a long caption takes several
    // lines and leaves less room for the picture.
    const QRect caption = painter.fontMetrics().boundingRect(inside, flags, text());
    const QRect captionArea(inside.left(), inside.bottom() - caption.height() + 1, inside.width(), caption.height());

    // The picture in what is left above the caption; a sunken button moves
    // its contents by one pixel, as push buttons do.
    const int shift = isDown() ? 1 : 0;
    const QRect pictureArea(inside.left(), inside.top(), inside.width(), captionArea.top() - inside.top());
    const QPixmap picture = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    if (!picture.isNull()) {
        QRect target(QPoint(0, 0), iconSize());
        target.moveCenter(pictureArea.center());
        // A picture taller than its area would be centred upward past the inset; pinning its top
        // makes the clip cut its bottom instead.
        if (target.top() < inside.top()) target.moveTop(inside.top());
        painter.save();
        painter.setClipRect(pictureArea);
        painter.drawPixmap(target.translated(shift, shift), picture);
        painter.restore();
    }
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(captionArea.translated(shift, shift), flags, text());
}

}  // namespace graph
