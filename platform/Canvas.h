#pragma once
// A picture box with a world scale: the one drawing surface of the program.
//
// It keeps a persistent image (what it repaints by itself and what is copied
// and saved) and a screen image (what the student sees). With the persistent
// image on, every drawing goes into both; with it off, drawings show on the
// screen only and are lost at the next repaint, or when the canvas is hidden
// and shown again. Each canvas keeps its own pen, fill and font as the last
// operation left them.
//
// How drawings land on pixels:
// - A world point falls on the pixel floor(px), floor(py) with
//   px = (x - left) / scaleWidth * drawingWidth (likewise for y), so every
//   world point has one definite pixel (pixelOf); the centre of an odd-sized
//   canvas is its middle pixel. Lines, dots, circles, text and children all
//   start from that pixel.
// - Dots and lines of pen width 1 are written straight into the pixels (a
//   curve is tens of thousands of dots); a line covers both its end pixels.
//   A dot of width w is a disc w pixels across. Wider lines (round ends,
//   always solid), circles and text go through a painter. Nothing is
//   antialiased.
// - Invert mode replaces each pixel a dot or line covers by its inverse,
//   whatever the colour, so drawing the same thing twice restores the pixels.
//   Text is always written normally.
// - Coordinates that are not finite, or more than raster::AbsurdPixels away (lines: raster::AbsurdLinePixels),
//   are dropped; lines are cut down to the canvas before they are drawn.
// - While the canvas is shown, drawing repaints it synchronously, at most once
//   per frame of the screen and without handling pending input, so a long
//   drawing shows as it grows; drawing on a hidden canvas never repaints.
//   Moving a child repaints likewise, so markers move during an animation.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QWidget>

#include "platform/CanvasRaster.h"

namespace platform {

class Canvas : public QWidget {
    Q_OBJECT
    // Settable from a form's layout: the background (white where the design
    // says so; the system's button face otherwise), the persistent image and
    // the world scale.
    Q_PROPERTY(QColor backgroundColour READ backgroundColour WRITE setBackgroundColour)
    Q_PROPERTY(bool persistent READ persistent WRITE setPersistent)
    Q_PROPERTY(double scaleLeft READ scaleLeft WRITE setScaleLeft)
    Q_PROPERTY(double scaleTop READ scaleTop WRITE setScaleTop)
    Q_PROPERTY(double scaleWidth READ scaleWidth WRITE setScaleWidth)
    Q_PROPERTY(double scaleHeight READ scaleHeight WRITE setScaleHeight)
public:
    explicit Canvas(QWidget* parent = nullptr);
    ~Canvas() override;

    // --- scale -------------------------------------------------------------
    // World coordinates of the top-left and bottom-right corners of the
    // drawing area (y grows upwards when top > bottom). A scale of no width or
    // height, or with a coordinate that is not finite, is refused: the canvas
    // keeps the scale it had.
    void setScale(double left, double top, double right, double bottom);
    // Back to a scale of pixels (top-left 0,0; y downwards), which follows the
    // size of the canvas. A new canvas has a scale of pixels.
    void setPixelScale();
    // One side of the scale at a time (the others staying as they are).
    void setScaleLeft(double left);
    void setScaleTop(double top);
    void setScaleWidth(double width);
    void setScaleHeight(double height);
    double scaleLeft() const;
    double scaleTop() const;
    double scaleWidth() const;   // right - left
    double scaleHeight() const;  // bottom - top (negative when y grows upwards)
    int drawingWidth() const;    // drawing area in pixels (no border)
    int drawingHeight() const;
    QPointF toPixel(double x, double y) const;   // world -> pixel (fractional)
    QPointF toWorld(QPointF pixel) const;         // pixel -> world
    // The pixel a world point falls on (it may lie outside the canvas; a
    // point that is not finite or absurdly far gives raster::NoPixel).
    QPoint pixelOf(double x, double y) const;

    // --- pen, fill, font -----------------------------------------------------
    // A canvas starts with width 1, black, solid, normal mode, a transparent
    // fill in black and "MS Sans Serif" 8.25 points.
    void setPenWidth(int pixels);   // kept within 1..255
    int penWidth() const;
    void setPenColour(const QColor& colour);
    QColor penColour() const;
    void setLineStyle(LineStyle style);   // a pen wider than 1 pixel draws solid
    LineStyle lineStyle() const;
    void setDrawMode(DrawMode mode);       // Invert: drawing twice restores the pixels
    DrawMode drawMode() const;
    void setFillStyle(FillStyle style);
    FillStyle fillStyle() const;
    void setFillColour(const QColor& colour);
    QColor fillColour() const;
    // Font by the design's family name, size in points, bold; each may be
    // changed alone, the others staying as they are.
    void setFontName(const QString& family);
    void setFontSize(double points);
    void setFontBold(bool bold);
    QString fontName() const;
    double fontSize() const;
    bool fontBold() const;

    // --- background and persistence -----------------------------------------
    // Setting the background colour wipes the canvas to it (both images).
    void setBackgroundColour(const QColor& colour);
    QColor backgroundColour() const;
    void setPersistent(bool on);
    bool persistent() const;

    // --- drawing (world coordinates; non-finite or absurdly far points are
    //     dropped, never handed to the painter) -----------------------------
    void dot(double x, double y);                       // a dot of the pen width, pen colour
    void dot(double x, double y, const QColor& colour);
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, const QColor& colour);
    // A circle (an ellipse when aspect != 1: aspect = vertical radius /
    // horizontal radius; the radius is measured along the larger axis, in
    // world x units), filled with the fill style and colour, outlined in the
    // pen colour or the given one.
    void circle(double x, double y, double radius, double aspect = 1.0);
    void circle(double x, double y, double radius, const QColor& colour, double aspect = 1.0);
    // The current position: where text is written (its top-left corner) and
    // where the last dot, line or circle left it.
    void setCurrentPosition(double x, double y);
    QPointF currentPosition() const;
    // Writes text at the current position on a transparent ground in the pen
    // colour and the canvas's font; the current position then moves to the
    // next line: to the left edge of the scale, one line of text lower.
    void print(const QString& text);

    // Clears to the background colour: the persistent image is emptied too
    // when the persistent image is on; with it off only the screen is
    // cleared back to the persistent image (which is the bare background on
    // a canvas that never had it on). The current position goes back to 0, 0.
    void clear();
    // Repaints now from the persistent image (what was drawn with the
    // persistent image off is lost).
    void refresh();
    // Replaces the picture by an empty one (which also empties the persistent
    // image).
    void clearPicture();

    // The persistent image: what copy puts on the clipboard and save writes.
    QImage persistentImage() const;
    // What the student sees now (screen image, without child controls).
    QImage screenImage() const;

    // Places a child control (picture or shape) by its top-left corner in
    // world coordinates: the corner goes to pixelOf(x, y).
    void placeChild(QWidget* child, double x, double y);
    // World position of a child's top-left corner (the corner of its pixel,
    // so within one pixel of where it was placed).
    QPointF childPosition(const QWidget* child) const;

    // Long drawings show as they grow: the screen is repainted synchronously,
    // at most once a frame (frameInterval), without handling any pending
    // input. flush() forces the repaint now (nothing while hidden).
    void flush();

    // The frame of repaints in milliseconds, from the screen's refresh rate
    // (16 or 17 on a screen of 60 Hz).
    int frameInterval() const;

signals:
    // A mouse press in world coordinates, those of the middle of the pixel
    // pressed (button: Qt::MouseButton; shift: keyboard modifiers).
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct State;
    State* d;
};

// Frame pacing of animations that wait between frames (constructions): every
// frame time is multiplied by this factor, 1.0 being the real pace. Tests
// shorten it (0 makes frames take no time); they never skip frames.
void setFrameTimeScale(double factor);
double frameTimeScale();

}  // namespace platform
