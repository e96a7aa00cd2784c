// The picture box of every screen: scale, pen, dots, lines, circles, text,
// persistence, clearing, children and mouse presses, probed pixel by pixel.
#include <QtTest>

#include <QLabel>
#include <QSignalSpy>

#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "platform/Twips.h"

using platform::Canvas;
using platform::DrawMode;
using platform::FillStyle;
using platform::LineStyle;

namespace {

// The colours are opaque. Pixels read back are ORed with 0xff000000, so each comparison ignores
// the alpha byte.
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);

// A screen-sized window holding one drawing window of 9500 twips, white, in
// the world coordinates of the graph window.
struct Window {
    // By default the window is not shown. The images still take the canvas size, and tests that
    // hide, show or refresh ask for a shown window.
    QWidget top;
    Canvas* canvas;

    explicit Window(bool show = false) {
        top.resize(700, 700);
        canvas = new Canvas(&top);
        canvas->setGeometry(platform::pxRect(60, 60, 9500, 9500));
        canvas->setBackgroundColour(Qt::white);
        canvas->setScale(-12.96, 12.96, 12.96, -12.96);
        if (show) {
            top.show();
            QVERIFY(QTest::qWaitForWindowExposed(&top));
        }
    }
    // shown reads the screen image and kept reads the persistent image. Both find the pixel of a
    // world point through pixelOf and force the alpha to opaque.
    QRgb shown(double x, double y) const { return at(canvas->screenImage(), x, y); }
    QRgb kept(double x, double y) const { return at(canvas->persistentImage(), x, y); }
    QRgb at(const QImage& image, double x, double y) const {
        const QPoint p = canvas->pixelOf(x, y);
        return image.pixel(p) | 0xff000000u;
    }
};

// Counts the pixels of one colour in an area with inclusive bottom and right edges, as QRect gives
// them, ignoring alpha.
int countColour(const QImage& image, QRgb colour, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) | 0xff000000u) == colour) ++n;
    return n;
}

}  // namespace

class CanvasTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::installFontSubstitutions(); }

    // 9500 twips come to 633 pixels with no border, and the persistent image has that size. The
    // width and height of the scale are right minus left and bottom minus top, so 25.92 and
    // -25.92.
    void drawingWindowIs633PixelsWithoutBorder() {
        Window w;
        QCOMPARE(w.canvas->drawingWidth(), 633);
        QCOMPARE(w.canvas->drawingHeight(), 633);
        QCOMPARE(w.canvas->persistentImage().size(), QSize(633, 633));
        QCOMPARE(w.canvas->scaleWidth(), 25.92);
        QCOMPARE(w.canvas->scaleHeight(), -25.92);
    }

    // 12.95 is used for the right and bottom edges because 12.96 itself falls on 633, one past the
    // last pixel. y = 6 gives (12.96 - 6) / 25.92 * 633 = 169.97, so row 169, above the centre.
    void worldPointsMapToPixels_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QPoint>("pixel");
        QTest::newRow("top-left") << -12.96 << 12.96 << QPoint(0, 0);
        QTest::newRow("top-right") << 12.95 << 12.96 << QPoint(632, 0);
        QTest::newRow("bottom-left") << -12.96 << -12.95 << QPoint(0, 632);
        QTest::newRow("bottom-right") << 12.95 << -12.95 << QPoint(632, 632);
        QTest::newRow("centre") << 0.0 << 0.0 << QPoint(316, 316);
        QTest::newRow("y grows upwards") << 0.0 << 6.0 << QPoint(316, 169);
    }
    // A dot at the point must land on that very pixel of the screen image, and the centre of the
    // pixel, mapped back to the world, must return to it.
    void worldPointsMapToPixels() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QPoint, pixel);
        Window w;  // never shown: the images follow the size all the same
        QCOMPARE(w.canvas->pixelOf(x, y), pixel);
        w.canvas->dot(x, y, Red);
        QCOMPARE(w.canvas->screenImage().pixel(pixel) | 0xff000000u, Red);
        const QPointF back = w.canvas->toWorld(QPointF(pixel) + QPointF(0.5, 0.5));
        QCOMPARE(w.canvas->pixelOf(back.x(), back.y()), pixel);
    }

    // The pixel scale makes one unit a pixel, so the width is 633. A scale with no width, a NaN
    // side or a zero width is ignored, and the graph scale stays. Set one side at a time, left
    // -10, top 10, width 20 and height -20 put the origin at 10 / 20 * 633 = 316.5, so pixel 316.
    void pixelScaleAndRefusedScales() {
        Window w;
        w.canvas->setPixelScale();
        QCOMPARE(w.canvas->scaleWidth(), 633.0);
        QCOMPARE(w.canvas->pixelOf(10.5, 20.5), QPoint(10, 20));
        // The px of the axes: the world width of one pixel.
        w.canvas->setScale(-12.96, 12.96, 12.96, -12.96);
        w.canvas->setScale(1, 1, 1, 5);         // no width
        w.canvas->setScale(0, qQNaN(), 1, 1);   // not finite
        w.canvas->setScaleWidth(0);
        QCOMPARE(w.canvas->scaleLeft(), -12.96);
        QCOMPARE(w.canvas->scaleWidth(), 25.92);
        // One side at a time, as a layout sets it.
        w.canvas->setPixelScale();
        w.canvas->setScaleLeft(-10);
        w.canvas->setScaleTop(10);
        w.canvas->setScaleWidth(20);
        w.canvas->setScaleHeight(-20);
        QCOMPARE(w.canvas->pixelOf(0, 0), QPoint(316, 316));
        QCOMPARE(w.canvas->pixelOf(-10, 10), QPoint(0, 0));
    }

    void dotsHaveThePenWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("pixels");
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("3") << 3 << 9;
        QTest::newRow("4") << 4 << 12;
    }
    // The count of blue pixels in the whole image must equal the count in a 5 by 5 box around the
    // point, so every pixel of the dot lies within two pixels of it. The dot also becomes the
    // current position.
    void dotsHaveThePenWidth() {
        QFETCH(int, width);
        QFETCH(int, pixels);
        Window w;
        w.canvas->setPenWidth(width);
        w.canvas->setPenColour(Blue);
        w.canvas->dot(1.0, 2.0);
        const QImage image = w.canvas->screenImage();
        const QPoint p = w.canvas->pixelOf(1.0, 2.0);
        QCOMPARE(image.pixel(p) | 0xff000000u, Blue);
        QCOMPARE(countColour(image, Blue, image.rect()), pixels);
        QCOMPARE(countColour(image, Blue, QRect(p - QPoint(2, 2), QSize(5, 5))), pixels);  // around the point
        QCOMPARE(w.canvas->currentPosition(), QPointF(1.0, 2.0));
        QCOMPARE(w.canvas->penWidth(), width);  // the pen stays as the dot left it
    }

    // A width-4 dot in the last column reaches two columns past the edge. Those pixels must be cut
    // off, not drawn into the first columns.
    void dotsAtTheEdgeAreCutNotWrapped() {
        Window w;
        w.canvas->setPenWidth(4);
        w.canvas->dot(12.95, 0.0, Red);  // the last column
        const QImage image = w.canvas->screenImage();
        QVERIFY(countColour(image, Red, image.rect()) > 0);
        QCOMPARE(countColour(image, Red, QRect(0, 0, 5, 633)), 0);
    }

    // Thirteen pixels from 100 to 112 on the pixel scale. The dotted row repeats three on and
    // three off. The dashed row is solid because its first 18-pixel stretch is longer than the
    // row. A pattern is used only at width 1, so a wide dotted line draws solid.
    void dottedAndSolidLines_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("row");
        QTest::newRow("solid") << 1 << int(LineStyle::Solid) << QString(13, '#');
        QTest::newRow("dotted") << 1 << int(LineStyle::Dot) << QString("###...###...#");
        QTest::newRow("dashed") << 1 << int(LineStyle::Dash) << QString(13, '#');
        QTest::newRow("dotted but wide draws solid") << 2 << int(LineStyle::Dot) << QString(13, '#');
    }
    void dottedAndSolidLines() {
        QFETCH(int, width);
        QFETCH(int, style);
        QFETCH(QString, row);
        Window w;
        w.canvas->setPixelScale();
        w.canvas->setPenWidth(width);
        w.canvas->setLineStyle(LineStyle(style));
        w.canvas->line(100, 100, 112, 100, Black);
        const QImage image = w.canvas->screenImage();
        QString seen;
        for (int x = 100; x <= 112; ++x) seen += (image.pixel(x, 100) | 0xff000000u) == Black ? '#' : '.';
        QCOMPARE(seen, row);
        QCOMPARE(w.canvas->currentPosition(), QPointF(112, 100));
    }

    // Width 3 covers the row of the line and one row on each side, and no more.
    void wideLinesAreCentredOnTheirPixels() {
        Window w;
        w.canvas->setPixelScale();
        w.canvas->setPenWidth(3);
        w.canvas->line(100, 200, 300, 200, Black);
        const QImage image = w.canvas->screenImage();
        for (int y = 199; y <= 201; ++y) QCOMPARE(image.pixel(200, y) | 0xff000000u, Black);
        QCOMPARE(image.pixel(200, 198) | 0xff000000u, White);
        QCOMPARE(image.pixel(200, 202) | 0xff000000u, White);
    }

    // Moving lines are shown and taken away by drawing them twice in invert
    // mode; dots must agree with lines so that a curve under them survives.
    void invertTwiceRestores_data() {
        // Each row sets a pen width, a line style and whether the persistent image is on, so
        // invert mode is checked both wide and thin, dotted and solid, kept and shown only.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("persistent");
        QTest::newRow("thin dotted, screen only") << 1 << int(LineStyle::Dot) << false;
        QTest::newRow("thin solid, kept") << 1 << int(LineStyle::Solid) << true;
        QTest::newRow("wide") << 2 << int(LineStyle::Solid) << false;
        QTest::newRow("wider, kept") << 4 << int(LineStyle::Dot) << true;
    }
    // After two inverted lines, every pixel that differs from before must be the bitwise inverse
    // of its old colour in the RGB bytes, whatever colour was asked for. Drawing the same two
    // lines again must give back the image exactly, and the mode stays Invert.
    void invertTwiceRestores() {
        QFETCH(int, width);
        QFETCH(int, style);
        QFETCH(bool, persistent);
        Window w;
        w.canvas->setPersistent(persistent);
        // Something under the lines: a filled disc and a red segment.
        w.canvas->setFillStyle(FillStyle::Solid);
        w.canvas->setFillColour(Blue);
        w.canvas->circle(1, 1, 3);
        w.canvas->setPenWidth(2);
        w.canvas->line(-6, 0, 6, 0, Red);
        const QImage before = w.canvas->screenImage();

        w.canvas->setDrawMode(DrawMode::Invert);
        w.canvas->setLineStyle(LineStyle(style));
        w.canvas->setPenWidth(width);
        w.canvas->line(4, 3.38, 6, 0, Black);
        w.canvas->line(4, 3.38, -6, 0, Red);  // the colour plays no part
        // Where the lines went each pixel is the inverse of what was there.
        const QImage shown = w.canvas->screenImage();
        int changed = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != before.pixel(x, y)) {
                    ++changed;
                    QCOMPARE(shown.pixel(x, y) & 0xffffffu, ~before.pixel(x, y) & 0xffffffu);
                }
        QVERIFY2(changed > 100, qPrintable(QString::number(changed)));

        w.canvas->line(4, 3.38, 6, 0);
        w.canvas->line(4, 3.38, -6, 0);
        QCOMPARE(w.canvas->screenImage(), before);
        QCOMPARE(w.canvas->drawMode(), DrawMode::Invert);
    }

    // The 21 pixels of the line turn black, and a dot at the centre of each of them inverts it
    // once more. So the whole image must be white again, which shows that dots and lines hit the
    // same pixels. The width-3 dot inverts white to black whatever its colour, and a second one
    // undoes it.
    void invertedDotsAgreeWithInvertedLines() {
        Window w;
        w.canvas->setPixelScale();
        w.canvas->setDrawMode(DrawMode::Invert);
        w.canvas->line(10, 10, 30, 10);
        for (int x = 10; x <= 30; ++x) w.canvas->dot(x + 0.5, 10.5);  // each pixel of the line once more
        const QImage image = w.canvas->screenImage();
        QCOMPARE(countColour(image, White, image.rect()), 633 * 633);
        w.canvas->setPenWidth(3);
        w.canvas->dot(50, 50, Red);
        QCOMPARE(w.canvas->screenImage().pixel(50, 50) | 0xff000000u, Black);  // white inverted
        w.canvas->dot(50, 50, Blue);
        QCOMPARE(countColour(w.canvas->screenImage(), White, image.rect()), 633 * 633);
    }

    // While the persistent image is on, a drawing goes to both images. While it is off, only the
    // screen gets it. refresh, hiding and showing the canvas again, or hiding its top window all
    // redraw the screen from the persistent image, so what was shown only is lost. What was drawn
    // while the canvas was hidden never appears.
    void persistentImageOnAndOff() {
        Window w(true);
        w.canvas->setPersistent(true);
        w.canvas->setPenWidth(2);
        w.canvas->line(-6, 0, 6, 0, Red);       // kept
        w.canvas->setPersistent(false);
        w.canvas->line(0, -6, 0, 6, Blue);      // shown only
        QCOMPARE(w.shown(3, 0), Red);
        QCOMPARE(w.shown(0, 3), Blue);
        QCOMPARE(w.kept(3, 0), Red);
        QCOMPARE(w.kept(0, 3), White);

        w.canvas->refresh();                    // repaint on demand
        QCOMPARE(w.shown(0, 3), White);
        QCOMPARE(w.shown(3, 0), Red);

        w.canvas->line(0, -6, 0, 6, Blue);
        QCOMPARE(w.shown(0, 3), Blue);
        w.canvas->hide();
        w.canvas->show();                       // shown again: lost
        QCOMPARE(w.shown(0, 3), White);
        QCOMPARE(w.shown(3, 0), Red);

        // Drawn while hidden with the persistent image off: never seen.
        w.canvas->hide();
        w.canvas->line(0, -6, 0, 6, Blue);
        w.canvas->show();
        QCOMPARE(w.shown(0, 3), White);

        // A tab page hiding its parent loses the drawing the same way.
        w.canvas->line(0, -6, 0, 6, Blue);
        w.top.hide();
        w.top.show();
        QCOMPARE(w.shown(0, 3), White);
    }

    // With the persistent image off, clear puts the persistent image back on the screen and keeps
    // it. With it on, both images go back to the background. In the first case the current
    // position also returns to (0, 0).
    void clearingDependsOnThePersistentImage() {
        Window w;
        w.canvas->setPersistent(true);
        w.canvas->line(-6, 0, 6, 0, Red);
        w.canvas->setPersistent(false);
        w.canvas->line(0, -6, 0, 6, Blue);
        w.canvas->setCurrentPosition(3, 3);
        // Off: the screen goes back to the persistent image.
        w.canvas->clear();
        QCOMPARE(w.shown(0, 3), White);
        QCOMPARE(w.shown(3, 0), Red);
        QCOMPARE(w.canvas->currentPosition(), QPointF(0, 0));
        // On: both are emptied.
        w.canvas->setPersistent(true);
        w.canvas->clear();
        QCOMPARE(w.shown(3, 0), White);
        QCOMPARE(w.kept(3, 0), White);
    }

    // The persistent image was never turned on, so clear falls back to the background colour.
    void aCanvasWithoutPersistentImageClearsToItsBackground() {
        Window w;  // the live canvas: never persistent
        w.canvas->line(-6, 0, 6, 0, Red);
        w.canvas->clear();
        QCOMPARE(w.shown(3, 0), White);
    }

    // clearPicture leaves both images white, even after kept and inverted drawing. The draw mode,
    // the pen width and the persistent flag stay as they were.
    void emptyPictureEmptiesBothImages() {
        Window w;
        w.canvas->setPersistent(true);
        w.canvas->setPenWidth(2);
        w.canvas->line(-6, 0, 6, 0, Red);
        w.canvas->setPersistent(false);
        w.canvas->setDrawMode(DrawMode::Invert);
        w.canvas->line(4, 3, 6, 0);
        w.canvas->clearPicture();
        const QImage image = w.canvas->screenImage();
        QCOMPARE(countColour(image, White, image.rect()), 633 * 633);
        QCOMPARE(w.canvas->persistentImage(), image);
        // The settings carry over.
        QCOMPARE(w.canvas->drawMode(), DrawMode::Invert);
        QCOMPARE(w.canvas->penWidth(), 2);
        QVERIFY(!w.canvas->persistent());
    }

    // A new canvas starts in the button face colour. Setting the background wipes both images to
    // the new colour, and a later clear uses it.
    void backgroundColourWipes() {
        Window w;
        QCOMPARE(Canvas().backgroundColour(), platform::buttonFaceColour());
        w.canvas->setPersistent(true);
        w.canvas->line(-6, 0, 6, 0, Red);
        w.canvas->setPersistent(false);
        w.canvas->line(0, -6, 0, 6, Blue);
        w.canvas->setBackgroundColour(QColor(0, 255, 0));
        const QImage shown = w.canvas->screenImage();
        QCOMPARE(countColour(shown, qRgb(0, 255, 0), shown.rect()), 633 * 633);
        QCOMPARE(w.canvas->persistentImage(), shown);
        // Clearing afterwards clears to the new colour.
        w.canvas->setPersistent(true);
        w.canvas->dot(0, 0, Red);
        w.canvas->clear();
        QCOMPARE(w.kept(0, 0), qRgb(0, 255, 0));
    }

    // setProperty returns true only for declared properties, so each of these must be a property
    // of the class. The canvas is 100 pixels wide, and with left -10 and width 20, x = 0 falls on
    // column 10 / 20 * 100 = 50. The vertical scale, left at its default, maps 50 to row 50.
    void propertiesOfALayout() {
        Canvas canvas;
        canvas.resize(100, 100);
        QVERIFY(canvas.setProperty("backgroundColour", QColor(Qt::white)));
        QVERIFY(canvas.setProperty("persistent", true));
        QVERIFY(canvas.setProperty("scaleLeft", -10.0));
        QVERIFY(canvas.setProperty("scaleWidth", 20.0));
        QCOMPARE(canvas.backgroundColour(), QColor(Qt::white));
        QVERIFY(canvas.persistent());
        QCOMPARE(canvas.persistentImage().pixel(50, 50) | 0xff000000u, White);
        QCOMPARE(canvas.pixelOf(0, 50), QPoint(50, 50));
    }

    // The aspect is the ratio of the vertical to the horizontal semi-axis, and the larger of the
    // two is the radius 5. Flat at 0.6 gives 5 by 3, and tall at 5/3 gives 3 by 5. The point (3.7,
    // 3.7) is 5.23 from the centre, just outside the circle.
    void circlesWithAspect_data() {
        QTest::addColumn<double>("aspect");
        QTest::addColumn<QPointF>("inside");
        QTest::addColumn<QPointF>("outside");
        // Radius 5 along the larger axis.
        QTest::newRow("circle") << 1.0 << QPointF(4.8, 0) << QPointF(3.7, 3.7);
        QTest::newRow("flat: b/a = 3/5") << 0.6 << QPointF(4.8, 0) << QPointF(0, 3.2);
        QTest::newRow("tall: b/a = 5/3") << 5.0 / 3.0 << QPointF(0, 4.8) << QPointF(3.2, 0);
        QTest::newRow("a negative ratio counts as positive") << -0.6 << QPointF(4.8, 0) << QPointF(0, 3.2);
    }
    // The fill reaches the point inside and its mirror through the centre, but not the point
    // outside. The centre becomes the current position. The colour given for the outline does not
    // change the pen colour, which stays black.
    void circlesWithAspect() {
        QFETCH(double, aspect);
        QFETCH(QPointF, inside);
        QFETCH(QPointF, outside);
        Window w;
        w.canvas->setFillStyle(FillStyle::Solid);
        w.canvas->setFillColour(Red);
        w.canvas->circle(0, 0, 5, Blue, aspect);
        QCOMPARE(w.shown(inside.x(), inside.y()), Red);
        QCOMPARE(w.shown(outside.x(), outside.y()), White);
        QCOMPARE(w.shown(-inside.x(), -inside.y()), Red);
        QCOMPARE(w.canvas->currentPosition(), QPointF(0, 0));
        // The outline is in the given colour, the pen keeps its own.
        const QImage image = w.canvas->screenImage();
        QVERIFY(countColour(image, Blue, image.rect()) > 50);
        QCOMPARE(w.canvas->penColour(), QColor(Qt::black));
    }

    void fillStyles_data() {
        QTest::addColumn<int>("style");
        QTest::newRow("solid") << int(FillStyle::Solid);
        QTest::newRow("transparent") << int(FillStyle::Transparent);
        QTest::newRow("horizontal") << int(FillStyle::Horizontal);
        QTest::newRow("vertical") << int(FillStyle::Vertical);
        QTest::newRow("downward diagonal") << int(FillStyle::DownwardDiagonal);
        QTest::newRow("upward diagonal") << int(FillStyle::UpwardDiagonal);
        QTest::newRow("cross") << int(FillStyle::Cross);
        QTest::newRow("diagonal cross") << int(FillStyle::DiagonalCross);
    }
    // The inner square from -4 to 4 lies well inside the circle of radius 8. Each flag tells
    // whether the fill stays the same along one direction: rows to the right, columns downward,
    // falling down and right, rising up and right. The loops stop one short of the bottom and
    // right edges so that every neighbour lies inside. A full row or column of red marks the lines
    // of a cross. Each hatch fills less than half of the square, and its gaps stay white.
    void fillStyles() {
        QFETCH(int, style);
        const FillStyle fill = FillStyle(style);
        Window w;
        w.canvas->setFillStyle(fill);
        w.canvas->setFillColour(Red);
        w.canvas->circle(0, 0, 8);
        const QImage image = w.canvas->screenImage();
        // A square well inside the circle.
        const QRect inner(w.canvas->pixelOf(-4, 4), w.canvas->pixelOf(4, -4));
        auto filled = [&](int x, int y) { return (image.pixel(x, y) | 0xff000000u) == Red; };
        const int n = countColour(image, Red, inner);
        const int all = inner.width() * inner.height();
        bool rows = true, columns = true, falling = true, rising = true;
        bool fullRow = false, fullColumn = false;
        for (int y = inner.top(); y < inner.bottom(); ++y)
            for (int x = inner.left(); x < inner.right(); ++x) {
                rows &= filled(x, y) == filled(x + 1, y);
                columns &= filled(x, y) == filled(x, y + 1);
                falling &= filled(x, y) == filled(x + 1, y + 1);
                if (y > inner.top()) rising &= filled(x, y) == filled(x + 1, y - 1);
            }
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            fullRow |= countColour(image, Red, QRect(inner.left(), y, inner.width(), 1)) == inner.width();
        for (int x = inner.left(); x <= inner.right(); ++x)
            fullColumn |= countColour(image, Red, QRect(x, inner.top(), 1, inner.height())) == inner.height();

        switch (fill) {
        case FillStyle::Solid: QCOMPARE(n, all); break;
        case FillStyle::Transparent: QCOMPARE(n, 0); break;
        case FillStyle::Horizontal: QVERIFY(n > 0 && n < all / 2 && rows && !columns); break;
        case FillStyle::Vertical: QVERIFY(n > 0 && n < all / 2 && columns && !rows); break;
        case FillStyle::DownwardDiagonal: QVERIFY(n > 0 && n < all / 2 && falling && !rising); break;
        case FillStyle::UpwardDiagonal: QVERIFY(n > 0 && n < all / 2 && rising && !falling); break;
        case FillStyle::Cross: QVERIFY(n > 0 && n < all / 2 && fullRow && fullColumn); break;
        case FillStyle::DiagonalCross:
            QVERIFY(n > 0 && n < all / 2 && !fullRow && !fullColumn && !rows && !columns && !falling && !rising);
            break;
        }
        // The gaps of a hatch leave the interior as it was.
        if (fill != FillStyle::Solid) QCOMPARE(countColour(image, White, inner), all - n);
    }

    // A radius of 0.1 is about 2.4 pixels at 25.92 / 633 units a pixel, so the marker covers
    // between 9 and 36 pixels.
    void markersAreSmallFilledCircles() {
        Window w;
        w.canvas->setFillStyle(FillStyle::Solid);
        w.canvas->setPenColour(Red);
        w.canvas->setFillColour(Red);
        w.canvas->circle(3, 4, 0.1);
        QCOMPARE(w.shown(3, 4), Red);
        const QImage image = w.canvas->screenImage();
        const int n = countColour(image, Red, image.rect());
        QVERIFY2(n >= 9 && n <= 36, qPrintable(QString::number(n)));
    }

    // The blue disc is the ground under the text. The red ink must start within a few pixels of
    // the current position and stay inside a 24 by 12 cell. Every pixel of the cell must be either
    // red or blue: no blended colours and no box behind the text. Printing moves the position to
    // the start of the next line, at the left edge and lower down.
    void textAtTheCurrentPositionOnATransparentGround() {
        Window w;
        w.canvas->setPixelScale();
        w.canvas->setFillStyle(FillStyle::Solid);
        w.canvas->setFillColour(Blue);
        w.canvas->setPenColour(Blue);
        w.canvas->circle(200, 200, 100);  // a ground that must show through
        w.canvas->setFontName("MS Serif");
        w.canvas->setFontSize(6);
        w.canvas->setFontBold(true);
        w.canvas->setPenColour(Red);
        w.canvas->setCurrentPosition(150, 180);
        w.canvas->print("-12");
        const QImage image = w.canvas->screenImage();
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) | 0xff000000u) == Red) ink |= QRect(x, y, 1, 1);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.left() >= 150 && ink.left() <= 152, qPrintable(QString::number(ink.left())));
        QVERIFY2(ink.top() >= 180 && ink.top() <= 183, qPrintable(QString::number(ink.top())));
        QVERIFY(ink.bottom() < 180 + 12 && ink.right() < 150 + 24);
        // Only the pen colour and the ground: no smoothing, no box behind.
        const QRect cell(150, 180, 24, 12);
        QCOMPARE(countColour(image, Red, cell) + countColour(image, Blue, cell), cell.width() * cell.height());
        // The next line starts at the left edge, below.
        QCOMPARE(w.canvas->currentPosition().x(), 0.0);
        QVERIFY(w.canvas->currentPosition().y() > 180 + 6);
    }

    // All the black ink lies in a 16 by 14 pixel box whose top-left corner is the pixel of the
    // current position. The next line starts at the scale's left edge, -12.96, and lower down,
    // which in these world coordinates means a smaller y.
    void textInWorldCoordinates() {
        Window w;
        w.canvas->setPenColour(Black);
        w.canvas->setCurrentPosition(5, -1);
        w.canvas->print(" 5");
        const QImage image = w.canvas->screenImage();
        const QPoint at = w.canvas->pixelOf(5, -1);
        QCOMPARE(countColour(image, Black, QRect(at, QSize(16, 14))), countColour(image, Black, image.rect()));
        QVERIFY(countColour(image, Black, image.rect()) > 5);
        QVERIFY(w.canvas->currentPosition().y() < -1);
        QCOMPARE(w.canvas->currentPosition().x(), -12.96);
    }

    // None of these calls may change the screen. The position 1e300 is taken, but the print draws
    // nothing and then moves to the left edge of the next line. The NaN position is refused, so x
    // stays at -12.96.
    void nonsenseCoordinatesAreDropped() {
        Window w;
        w.canvas->setPenWidth(3);
        w.canvas->setFillStyle(FillStyle::Solid);
        const QImage before = w.canvas->screenImage();
        const double nan = qQNaN(), inf = qInf();
        w.canvas->dot(nan, 0);
        w.canvas->dot(0, inf);
        w.canvas->dot(1e300, 1e300);
        w.canvas->dot(1000, 0);  // an undefined value: simply outside
        w.canvas->line(nan, 0, 1, 1);
        w.canvas->line(0, 0, -inf, 1);
        w.canvas->line(-1e300, 0, 1e300, 0);
        w.canvas->circle(0, 0, inf);
        w.canvas->circle(0, 0, 1e12);
        w.canvas->circle(0, 0, 1, nan);
        w.canvas->circle(1e200, 0, 1);
        w.canvas->setCurrentPosition(1e300, 1e300);
        w.canvas->print("x");
        w.canvas->setCurrentPosition(nan, 0);  // refused: the position stays
        QCOMPARE(w.canvas->screenImage(), before);
        QCOMPARE(w.canvas->currentPosition().x(), -12.96);

        // A line with one end far away shows its part on the canvas (cut at
        // the edge, it may stray by a pixel from the uncut line).
        w.canvas->setPenWidth(1);
        // The line is cut at the edge, so it shows from the centre to the top-right corner: about
        // 317 pixels along the diagonal from 316 to 632. Near the corner it is looked for in a 3
        // by 3 box because the cut may move it by a pixel.
        w.canvas->line(0, 0, 1.0e8, 1.0e8, Red);
        QCOMPARE(w.shown(5, 5), Red);
        const QImage cut = w.canvas->screenImage();
        QVERIFY(countColour(cut, Red, QRect(w.canvas->pixelOf(12.5, 12.5) - QPoint(1, 1), QSize(3, 3))) > 0);
        QVERIFY(countColour(cut, Red, QRect(0, 0, 633, 633)) >= 316);
        // A huge ellipse around the canvas fills it without a hitch.
        w.canvas->setFillColour(Blue);
        // The ellipse is far larger than the canvas yet reasonable, and its fill must cover every
        // pixel.
        w.canvas->circle(0, 0, 1000);
        QCOMPARE(w.shown(-12, 12), Blue);
    }

    // A child is placed with its top-left corner on the pixel of the world point. childPosition
    // gives the point back within one pixel width, 25.92 / 633. At (15, 15) the child lies wholly
    // off the canvas. A NaN place leaves it where it was. A red child over the canvas does not
    // change the screen image.
    void childrenArePlacedByTheirTopLeftCorner() {
        Window w;
        auto* marker = new QLabel(w.canvas);
        marker->resize(16, 16);
        w.canvas->placeChild(marker, -6.2, 0.26);
        QCOMPARE(marker->pos(), w.canvas->pixelOf(-6.2, 0.26));
        const QPointF back = w.canvas->childPosition(marker);
        const double pixel = 25.92 / 633;
        QVERIFY(qAbs(back.x() - -6.2) <= pixel && qAbs(back.y() - 0.26) <= pixel);
        // Put away far out of sight, and nonsense ignored.
        w.canvas->placeChild(marker, 15, 15);
        QVERIFY(!w.canvas->rect().intersects(marker->geometry()));
        const QPoint away = marker->pos();
        w.canvas->placeChild(marker, qQNaN(), 0);
        QCOMPARE(marker->pos(), away);
        // Children are not part of the images.
        w.canvas->placeChild(marker, 0, 0);
        marker->setStyleSheet("background: red");
        QCOMPARE(w.shown(0.1, -0.1), White);
    }

    void mousePressesInWorldCoordinates_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("pixel");
        QTest::newRow("left at the centre") << int(Qt::LeftButton) << int(Qt::NoModifier) << QPoint(316, 316);
        QTest::newRow("right with shift") << int(Qt::RightButton) << int(Qt::ShiftModifier) << QPoint(10, 600);
    }
    // A press emits mousePressed with the button, the modifiers and the world point as x and y.
    // The point must map back to the pressed pixel and lie within one pixel width of the world
    // point of that pixel's corner.
    void mousePressesInWorldCoordinates() {
        QFETCH(int, button);
        QFETCH(int, modifiers);
        QFETCH(QPoint, pixel);
        Window w(true);
        QSignalSpy spy(w.canvas, &Canvas::mousePressed);
        QTest::mousePress(w.canvas, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), pixel);
        QCOMPARE(spy.count(), 1);
        const QList<QVariant> args = spy.takeFirst();
        QCOMPARE(args.at(0).value<Qt::MouseButton>(), Qt::MouseButton(button));
        QCOMPARE(args.at(1).value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(modifiers));
        const double x = args.at(2).toDouble(), y = args.at(3).toDouble();
        QCOMPARE(w.canvas->pixelOf(x, y), pixel);
        const QPointF expected = w.canvas->toWorld(QPointF(pixel));
        QVERIFY(qAbs(x - expected.x()) < 25.92 / 633 && qAbs(y - expected.y()) < 25.92 / 633);
    }

    // Pen, colour and font set on one canvas survive a clear and do not reach another canvas. A
    // fresh canvas has pen width 1, the font MS Sans Serif at 8.25 and a transparent fill.
    void eachCanvasKeepsItsOwnPen() {
        Window w;
        Canvas other(&w.top);
        w.canvas->setPenWidth(3);
        w.canvas->setPenColour(Red);
        w.canvas->setFontName("MS Serif");
        w.canvas->setFontSize(6);
        w.canvas->line(0, 0, 1, 1);
        w.canvas->clear();
        QCOMPARE(w.canvas->penWidth(), 3);
        QCOMPARE(w.canvas->penColour(), QColor(Red));
        QCOMPARE(w.canvas->fontName(), QString("MS Serif"));
        QCOMPARE(w.canvas->fontSize(), 6.0);
        QCOMPARE(other.penWidth(), 1);
        QCOMPARE(other.fontName(), QString("MS Sans Serif"));
        QCOMPARE(other.fontSize(), 8.25);
        QCOMPARE(other.fillStyle(), FillStyle::Transparent);
    }
};

QTEST_MAIN(CanvasTest)
#include "CanvasTest.moc"
