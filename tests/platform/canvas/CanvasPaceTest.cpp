// A long drawing shows as it grows: dots are cheap enough for curves of tens
// of thousands of points, and the canvas repaints itself during the drawing,
// at most once a frame, without any event being handled.
#include <QtTest>

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

using platform::Canvas;

namespace {

// Counts every paint event and then paints as the base canvas does, so a test can tell how often
// the canvas repainted by taking the difference of paints before and after.
class CountingCanvas : public Canvas {
public:
    using Canvas::Canvas;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        Canvas::paintEvent(event);
    }
};

// A 700 by 700 window with one canvas of 9500 twips in the graph window's world coordinates. The
// persistent image is off, so dots go to the screen image only. When shown, it waits for the
// window to be exposed and handles the pending events, so the first paints are done before any
// count is taken.
struct Window {
    QWidget top;
    CountingCanvas* canvas;
    explicit Window(bool show) {
        top.resize(700, 700);
        canvas = new CountingCanvas(&top);
        canvas->setGeometry(platform::pxRect(60, 60, 9500, 9500));
        canvas->setBackgroundColour(Qt::white);
        canvas->setScale(-12.96, 12.96, 12.96, -12.96);
        canvas->setPersistent(false);
        if (show) {
            top.show();
            // On failure QVERIFY returns from the constructor and the test is already marked
            // failed, so the window is left only half set up.
            QVERIFY(QTest::qWaitForWindowExposed(&top));
            QCoreApplication::processEvents();
        }
    }
};

// The dots of a curve swept from -12 to 12 in steps of 0.001, two branches.
double drawCurve(Canvas* canvas) {
    // 24001 steps from -12 to 12 inclusive, each drawing the upper and lower branch, make 48002
    // dots. The max keeps the square root from seeing a negative number. The result is in
    // milliseconds, taken from the nanosecond count for precision.
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i <= 24000; ++i) {
        const double x = -12.0 + i * 0.001;
        const double y = std::sqrt(std::max(0.0, 100.0 - x * x * 0.6));
        canvas->dot(x, y);
        canvas->dot(x, -y);
    }
    return timer.nsecsElapsed() / 1.0e6;
}

}  // namespace

class CanvasPaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::installFontSubstitutions(); }

    void thinDotsOfACurveAreCheap() {
        Window w(true);
        double best = 1e9;
        // The best of three runs is kept so that one slow run from the machine being busy does not
        // fail the limit.
        for (int run = 0; run < 3; ++run) best = std::min(best, drawCurve(w.canvas));  // 48002 dots
        qInfo("48002 dots of width 1: %.2f ms", best);
        QVERIFY2(best < 20.0, qPrintable(QString::number(best)));
    }

    void wideDotsOfACurveStayReasonable() {
        Window w(true);
        // A pen of width 4 makes each dot 12 pixels, so the limit is three times that of thin
        // dots.
        w.canvas->setPenWidth(4);
        double best = 1e9;
        for (int run = 0; run < 3; ++run) best = std::min(best, drawCurve(w.canvas));
        qInfo("48002 dots of width 4: %.2f ms", best);
        QVERIFY2(best < 60.0, qPrintable(QString::number(best)));
    }

    // Dots are drawn for 30 frames without handling any event, so every paint counted must come
    // from the canvas itself. The count after the first three frames proves it paints during the
    // drawing. Over 30 frames, at most one paint a frame gives at most 31 paints.
    void aLongDrawingRepaintsAsItGrowsOncePerFrame() {
        Window w(true);
        const int frame = w.canvas->frameInterval();
        QVERIFY(frame >= 2 && frame <= 50);
        const int before = w.canvas->paints;
        QElapsedTimer timer;
        timer.start();
        int paintsWhileDrawing = -1;
        int i = 0;
        while (timer.elapsed() < 30 * frame) {
            // Taking i modulo 24000 keeps x within -12 .. 12 however many dots are drawn.
            w.canvas->dot(-12 + (i % 24000) * 0.001, 3.0);
            ++i;
            if (paintsWhileDrawing < 0 && timer.elapsed() > 3 * frame) paintsWhileDrawing = w.canvas->paints - before;
        }
        const int paints = w.canvas->paints - before;
        qInfo("%d dots in %lld ms, %d repaints, frame %d ms", i, timer.elapsed(), paints, frame);
        QVERIFY2(paintsWhileDrawing >= 1, "no repaint while drawing");
        QVERIFY2(paints >= 10, qPrintable(QString::number(paints)));
        QVERIFY2(paints <= 31, qPrintable(QString::number(paints)));
        // What was painted is what was drawn.
        QCOMPARE(w.canvas->grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(w.canvas->pixelOf(-11.5, 3.0)),
                 qRgb(0, 0, 0));
    }

    // Only the child marker moves here and nothing is drawn, yet over ten frames the canvas must
    // still repaint at least three times.
    void markersMovedDuringAStepShowAtOnce() {
        Window w(true);
        QWidget marker(w.canvas);
        marker.resize(16, 16);
        marker.show();
        QCoreApplication::processEvents();
        const int before = w.canvas->paints;
        QElapsedTimer timer;
        timer.start();
        for (double y = 9.5; timer.elapsed() < 10 * w.canvas->frameInterval(); y -= 0.0001)
            w.canvas->placeChild(&marker, -7.5, y);
        QVERIFY(w.canvas->paints - before >= 3);
    }

    // A hidden canvas neither paints while drawing nor on flush, so the count stays as it was.
    void drawingWhileHiddenNeverRepaints() {
        Window w(true);
        w.canvas->hide();
        QCoreApplication::processEvents();
        const int before = w.canvas->paints;
        drawCurve(w.canvas);
        w.canvas->flush();
        QCOMPARE(w.canvas->paints, before);
    }

    // flush and refresh each paint at once, without waiting for a frame, so exactly two paints are
    // added.
    void flushRepaintsAtOnce() {
        Window w(true);
        const int before = w.canvas->paints;
        w.canvas->flush();
        w.canvas->refresh();
        QCOMPARE(w.canvas->paints, before + 2);
    }

    // The scale is global, so it is set back to 1.0 at the end to leave the other tests
    // unaffected.
    void frameTimeScaleIsAGlobalSetting() {
        QCOMPARE(platform::frameTimeScale(), 1.0);
        platform::setFrameTimeScale(0.0);
        QCOMPARE(platform::frameTimeScale(), 0.0);
        platform::setFrameTimeScale(qQNaN());  // nonsense means no waiting, never a negative wait
        QCOMPARE(platform::frameTimeScale(), 0.0);
        platform::setFrameTimeScale(1.0);
    }
};

QTEST_MAIN(CanvasPaceTest)
#include "CanvasPaceTest.moc"
