#pragma once
// The design's shapes and lines: a rectangle outline and a line, drawn in one
// colour over whatever lies under them, never filled.
#include <QColor>
#include <QWidget>

namespace graph {

// A rectangle with a border of the given width drawn inside its bounds and
// no fill. A shape thinner than its border shows as a solid bar.
class ShapeWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor borderColour READ borderColour WRITE setBorderColour)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)
public:
    explicit ShapeWidget(QWidget* parent = nullptr);

    QColor borderColour() const { return colour_; }
    void setBorderColour(const QColor& colour);
    int borderWidth() const { return width_; }
    void setBorderWidth(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_ = Qt::black;
    int width_ = 1;
};

// A line one pixel wide across the widget: horizontal when the widget is
// wider than high, vertical otherwise.
class LineWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor lineColour READ lineColour WRITE setLineColour)
public:
    explicit LineWidget(QWidget* parent = nullptr);

    QColor lineColour() const { return colour_; }
    void setLineColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_ = Qt::black;
};

}  // namespace graph
