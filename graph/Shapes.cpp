/*
 * Paints two design widgets, a rectangle outline and a one-pixel line, each in a single colour
 * with plain rectangle fills. Both let mouse events pass through to what lies under them. Each
 * setter stores its value and calls update() to repaint.
 */
#include "graph/Shapes.h"

#include <QPainter>

namespace graph {

namespace {
// Shapes and lines take no input: a press goes to what lies under them.
void passThrough(QWidget* w) { w->setAttribute(Qt::WA_TransparentForMouseEvents); }
}

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) { passThrough(this); }

void ShapeWidget::setBorderColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void ShapeWidget::setBorderWidth(int pixels) {
    // A width of zero or less becomes 1.
    width_ = qMax(1, pixels);
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    const int w = width_;
    // When the two borders would meet, the whole rectangle is filled: width 3 on a shape 6 pixels
    // high gives 6 ≤ 6, so a solid bar.
    if (r.width() <= 2 * w || r.height() <= 2 * w) {
        painter.fillRect(r, colour_);
        return;
    }
    painter.fillRect(QRect(r.left(), r.top(), r.width(), w), colour_);
    // r.bottom() is the last row, so bottom - w + 1 starts the last w rows.
    painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour_);
    // The side bars run only between the top and bottom bars, so no corner is painted twice.
    painter.fillRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w), colour_);
    painter.fillRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w), colour_);
}

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) { passThrough(this); }

void LineWidget::setLineColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    // A square widget draws a horizontal line.
    if (r.width() >= r.height())
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour_);
    else
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour_);
}

}  // namespace graph
