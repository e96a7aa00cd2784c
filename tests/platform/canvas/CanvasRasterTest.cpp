// The arithmetic of the canvas: world to pixel, cutting lines down to the
// canvas, the pixels of thin lines and of dots.
#include <QtTest>

#include <set>
#include <utility>

#include "platform/CanvasRaster.h"

using namespace platform;
using namespace platform::raster;

// Works on the raster functions alone, with no widget.
class CanvasRasterTest : public QObject {
    Q_OBJECT

    static WorldScale graphScale() {
        // The drawing window: 633 pixels for -12.96 .. 12.96, y upwards.
        return WorldScale{-12.96, 12.96, 25.92, -25.92, 633, 633};
    }

private slots:
    // The rows follow from 633 pixels over 25.92 units, about 0.041 units a pixel, with the index
    // rounded down. The centre is 12.96 / 25.92 * 633 = 316.5, so pixel 316. x = 12 gives 24.96 /
    // 25.92 * 633 = 609.56, so 609. y = 12 gives 0.96 / 25.92 * 633 = 23.4, so 23. x = -13.5 gives
    // -13.2, and -14 shows the index is rounded down, not toward zero.
    void worldPointsFallOnOnePixel_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("py");
        QTest::newRow("top-left corner") << -12.96 << 12.96 << 0 << 0;
        QTest::newRow("centre") << 0.0 << 0.0 << 316 << 316;
        QTest::newRow("just inside bottom-right") << 12.95 << -12.95 << 632 << 632;
        QTest::newRow("bottom-right corner is past the last pixel") << 12.96 << -12.96 << 633 << 633;
        QTest::newRow("x = 12 on the axis") << 12.0 << 0.0 << 609 << 316;
        QTest::newRow("y = 12 on the axis") << 0.0 << 12.0 << 316 << 23;
        QTest::newRow("left of the canvas") << -13.5 << 0.0 << -14 << 316;
    }
    void worldPointsFallOnOnePixel() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, px);
        QFETCH(int, py);
        const WorldScale s = graphScale();
        QCOMPARE(pixelIndex(s.pixelX(x)), px);
        QCOMPARE(pixelIndex(s.pixelY(y)), py);
    }

    // With one world unit a pixel and the origin at 0, every whole coordinate is its own pixel,
    // even the negative ones and those past 633.
    void wholeCoordinatesOfAPixelScaleAreTheirPixels() {
        const WorldScale s{0, 0, 633, 633, 633, 633};
        for (int i = -50; i < 700; ++i) {
            QCOMPARE(pixelIndex(s.pixelX(i)), i);
            QCOMPARE(pixelIndex(s.pixelY(i)), i);
        }
    }

    // The world point at the centre of a pixel must map back to that same pixel on both axes.
    void pixelCentresMapBackOntoTheirPixel() {
        const WorldScale s = graphScale();
        for (int i = 0; i < 633; ++i) {
            const double x = s.worldX(i + 0.5), y = s.worldY(i + 0.5);
            QCOMPARE(pixelIndex(s.pixelX(x)), i);
            QCOMPARE(pixelIndex(s.pixelY(y)), i);
        }
    }

    // NaN, the infinities and values far beyond any canvas must give NoPixel, and usable must
    // refuse them.
    void nonsenseHasNoPixel_data() {
        QTest::addColumn<double>("value");
        QTest::newRow("nan") << qQNaN();
        QTest::newRow("infinity") << qInf();
        QTest::newRow("minus infinity") << -qInf();
        QTest::newRow("absurdly far") << 1.0e12;
        QTest::newRow("absurdly far left") << -1.0e12;
    }
    void nonsenseHasNoPixel() {
        QFETCH(double, value);
        QCOMPARE(pixelIndex(value), NoPixel);
        QVERIFY(!usable(value));
    }

    // clipSegment moves the two ends in place and returns whether any part lies in the 100 by 100
    // square. Take the row that passes by a corner: at x = 100 the line is at y = -10, and at y =
    // 0 it is at x = 110, so it misses the square. The column at x = 101 lies just outside it.
    void segmentsAreCutToTheRectangle_data() {
        QTest::addColumn<QLineF>("segment");
        QTest::addColumn<bool>("shows");
        QTest::addColumn<QLineF>("cut");
        const QRectF r(0, 0, 100, 100);
        QTest::newRow("inside stays exact") << QLineF(10.25, 20.5, 90.75, 80.125) << true
                                            << QLineF(10.25, 20.5, 90.75, 80.125);
        QTest::newRow("across from left to right") << QLineF(-50, 50, 150, 50) << true << QLineF(0, 50, 100, 50);
        QTest::newRow("one end far away") << QLineF(50, 50, 50, 1.0e9) << true << QLineF(50, 50, 50, 100);
        QTest::newRow("diagonal through corners") << QLineF(-10, -10, 110, 110) << true << QLineF(0, 0, 100, 100);
        QTest::newRow("wholly above") << QLineF(-10, -5, 110, -1) << false << QLineF();
        QTest::newRow("beside, vertical") << QLineF(101, 0, 101, 100) << false << QLineF();
        QTest::newRow("a point inside") << QLineF(5, 5, 5, 5) << true << QLineF(5, 5, 5, 5);
        QTest::newRow("a point outside") << QLineF(-5, 5, -5, 5) << false << QLineF();
        QTest::newRow("passes by a corner") << QLineF(90, -20, 120, 10) << false << QLineF();
    }
    // The ends are written back through the references. They are checked only when a part shows,
    // with a tolerance of 1e-9 for the arithmetic of the cut.
    void segmentsAreCutToTheRectangle() {
        QFETCH(QLineF, segment);
        QFETCH(bool, shows);
        QFETCH(QLineF, cut);
        double x1 = segment.x1(), y1 = segment.y1(), x2 = segment.x2(), y2 = segment.y2();
        QCOMPARE(clipSegment(x1, y1, x2, y2, 0, 0, 100, 100), shows);
        if (!shows) return;
        QVERIFY(qAbs(x1 - cut.x1()) < 1e-9 && qAbs(y1 - cut.y1()) < 1e-9);
        QVERIFY(qAbs(x2 - cut.x2()) < 1e-9 && qAbs(y2 - cut.y2()) < 1e-9);
    }

    void thinLinesCoverEachPixelOnceFromEndToEnd_data() {
        QTest::addColumn<QLine>("line");
        QTest::newRow("horizontal") << QLine(3, 7, 40, 7);
        QTest::newRow("vertical upwards") << QLine(5, 30, 5, -4);
        QTest::newRow("shallow") << QLine(0, 0, 37, 11);
        QTest::newRow("steep backwards") << QLine(20, 0, 13, 50);
        QTest::newRow("diagonal") << QLine(0, 0, -25, -25);
        QTest::newRow("a single point") << QLine(9, 9, 9, 9);
    }
    // The callback must see steps numbered from 0 with no gaps. Each pixel must touch the one
    // before it, sideways or by a corner, and none may come twice. The first and last pixels are
    // the exact ends. The count is the longer side plus one, so the shallow line of 37 by 11 has
    // 38 pixels.
    void thinLinesCoverEachPixelOnceFromEndToEnd() {
        QFETCH(QLine, line);
        std::set<std::pair<int, int>> seen;
        int steps = 0;
        QPoint first, last, previous;
        forEachLinePixel(line.x1(), line.y1(), line.x2(), line.y2(), [&](int x, int y, int step) {
            QCOMPARE(step, steps);
            if (steps == 0) first = {x, y};
            else QVERIFY(qAbs(x - previous.x()) <= 1 && qAbs(y - previous.y()) <= 1);  // connected
            QVERIFY(seen.insert({x, y}).second);
            previous = last = {x, y};
            ++steps;
        });
        QCOMPARE(first, line.p1());
        QCOMPARE(last, line.p2());
        QCOMPARE(steps, qMax(qAbs(line.dx()), qAbs(line.dy())) + 1);
    }

    // Dot has a period of 6, three on and three off. Dash has a period of 24, eighteen on and six
    // off, so it starts again at 24. Solid is always on.
    void dottedLinesAreThreeOnThreeOff() {
        QString dots, dashes, solid;
        for (int i = 0; i < 26; ++i) {
            dots += patternOn(LineStyle::Dot, i) ? '#' : '.';
            dashes += patternOn(LineStyle::Dash, i) ? '#' : '.';
            solid += patternOn(LineStyle::Solid, i) ? '#' : '.';
        }
        QCOMPARE(dots, QString("###...###...###...###...##"));
        QCOMPARE(dashes, QString("##################......##"));
        QCOMPARE(solid, QString(26, '#'));
    }

    // A width of 0 is treated as 1. Even widths lean one pixel toward the positive side: width 2
    // spans 0 .. 1 and width 4 spans -1 .. 2. From width 4 the four corners are left out, so width
    // 4 has 16 - 4 = 12 pixels and width 5 has 25 - 4 = 21.
    void dotsAreDiscsOfThePenWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("0 counts as 1") << 0 << 1 << 0 << 0;
        QTest::newRow("1") << 1 << 1 << 0 << 0;
        QTest::newRow("2") << 2 << 4 << 0 << 1;
        QTest::newRow("3") << 3 << 9 << -1 << 1;
        QTest::newRow("4, corners cut") << 4 << 12 << -1 << 2;
        QTest::newRow("5, corners cut") << 5 << 21 << -2 << 2;
    }
    // The offsets must contain no duplicates and must include the centre. Their bounds must be the
    // same on both axes, so the dot is symmetric in x and y.
    void dotsAreDiscsOfThePenWidth() {
        QFETCH(int, width);
        QFETCH(int, pixels);
        QFETCH(int, low);
        QFETCH(int, high);
        const std::vector<QPoint> offsets = dotOffsets(width);
        std::set<std::pair<int, int>> unique;
        // The starting bounds of 99 and -99 lie beyond any offset of these small widths.
        int minX = 99, maxX = -99, minY = 99, maxY = -99;
        for (const QPoint& o : offsets) {
            unique.insert({o.x(), o.y()});
            minX = qMin(minX, o.x());
            maxX = qMax(maxX, o.x());
            minY = qMin(minY, o.y());
            maxY = qMax(maxY, o.y());
        }
        QCOMPARE(int(offsets.size()), pixels);
        QCOMPARE(int(unique.size()), pixels);
        QVERIFY(unique.count({0, 0}));
        QCOMPARE(minX, low);
        QCOMPARE(maxX, high);
        QCOMPARE(minY, low);
        QCOMPARE(maxY, high);
    }
};

// No application object is created, since only arithmetic is under test.
QTEST_APPLESS_MAIN(CanvasRasterTest)
#include "CanvasRasterTest.moc"
