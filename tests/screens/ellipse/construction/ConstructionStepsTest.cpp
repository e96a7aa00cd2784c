// The construction of the ellipse as the student runs it: presses on the
// step boxes, what each step leaves on the canvas and where it leaves the
// markers, the canvas around a change of tab, and the restart. Frames take
// no time here (the frame time scale is 0); every frame is still drawn.
#include <QtTest>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "screens/ellipse/Form4.h"
#include "screens/ellipse/construction.h"
#include "tests/support/ConstructionChecks.h"

using platform::Canvas;

namespace {

Form4& screen() { return Form4::instance(); }
QMainWindow* window() { return screen().loadedWindow(); }

template <class T = QWidget>
T* control(const QString& name) {
    T* w = window() ? window()->findChild<T*>(name) : nullptr;
    if (!w) qWarning("no control %s", qPrintable(name));
    return w;
}

Canvas* canvas() { return control<Canvas>(QStringLiteral("Picture3")); }

const char* const BoxNames[6] = {"Check1A", "Check1B", "Check1C", "Check1D", "Check1E", "Check1G"};
QCheckBox* box(int step) { return control<QCheckBox>(QString::fromLatin1(BoxNames[step - 1])); }

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void press(int step, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {}) {
    QCheckBox* b = box(step);
    QTest::mousePress(b, button, modifiers, b->rect().center());
    QTest::mouseRelease(b, button, modifiers, b->rect().center());
    settle();
}

void runSteps(int from, int to) {
    for (int step = from; step <= to; ++step) press(step);
}

void restart() {
    control<QPushButton>(QStringLiteral("Recomeçar"))->click();
    settle();
}

void selectTab(int index) {
    control<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(index);
    settle();
}

// ---- the state of the sequence ----------------------------------------------

const QStringList MarkerNames{"Image1(1)", "Image1(2)", "Image1(3)", "Image1(4)", "Image1(5)", "Image3(1)", "Image3(2)",
                              "Image4(1)", "Image4(2)", "Image4(3)", "Image4(4)", "Image4(5)", "Shape1"};

QPointF corner(const QString& marker) { return canvas()->childPosition(control(marker)); }

// A corner is the corner of a pixel: within a pixel of where it was placed.
void verifyCorner(const QString& marker, QPointF place, const char* when) {
    constexpr double Pixel = 20.0 / 633;
    const QPointF at = corner(marker);
    QVERIFY2(std::abs(at.x() - place.x()) <= Pixel && std::abs(at.y() - place.y()) <= Pixel,
             qPrintable(QStringLiteral("%1: %2 at %3, %4").arg(when, marker).arg(at.x()).arg(at.y())));
}

QPointF putAway(const QString& marker) { return marker == QLatin1String("Shape1") ? QPointF(20, 20) : QPointF(15, 15); }

// The boxes after n steps: 1..n ticked and disabled, n + 1 alone enabled.
void verifyBoxesAfter(int done) {
    for (int step = 1; step <= 6; ++step) {
        QCOMPARE(box(step)->isChecked(), step <= done);
        QCOMPARE(box(step)->isEnabled(), step == done + 1);
    }
}

struct Snapshot {
    QImage screen, persistent;
    QList<QPointF> corners;
    QList<bool> ticks, enabled;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot() {
    Snapshot s{canvas()->screenImage(), canvas()->persistentImage(), {}, {}, {}};
    for (const QString& m : MarkerNames) s.corners.append(corner(m));
    for (int step = 1; step <= 6; ++step) {
        s.ticks.append(box(step)->isChecked());
        s.enabled.append(box(step)->isEnabled());
    }
    return s;
}

struct Settings {
    bool persistent;
    int penWidth;
    platform::DrawMode mode;
    platform::LineStyle style;
    bool operator==(const Settings&) const = default;
};

Settings settings() {
    Canvas* c = canvas();
    return {c->persistent(), c->penWidth(), c->drawMode(), c->lineStyle()};
}

// ---- pixels -------------------------------------------------------------------

constexpr QRgb White = 0xFFFFFF, LightRed = 0xFF0000, LightBlue = 0x0000FF;
QRgb rgb(const QImage& image, QPoint p) { return image.pixel(p) & 0xFFFFFF; }

QPointF pixelCentre(QPoint p) { return {p.x() + 0.5, p.y() + 0.5}; }

// The pixels where two pictures differ.
std::vector<QPoint> differences(const QImage& a, const QImage& b) {
    std::vector<QPoint> d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) d.push_back({x, y});
    return d;
}

using Segment = std::pair<construcao::Ponto, construcao::Ponto>;

std::vector<Segment> segmentsOf(const construcao::Peças& p) { return {{p.p, p.r}, {p.p, p.l}}; }

// What the construction canvas should show after the bar came down (the
// light red segment F1F2 on white), with given lines drawn over it once each,
// thin, dotted and inverting: drawn on a canvas of its own.
QImage segmentWithLines(const std::vector<Segment>& lines) {
    Canvas reference;
    reference.resize(canvas()->size());
    reference.setBackgroundColour(Qt::white);
    reference.setScale(-10, 10, 10, -10);
    reference.setPersistent(true);
    reference.setPenWidth(2);
    reference.line(-6, 0, 6, 0, platform::paletteColour(12));
    reference.setPersistent(false);
    reference.setPenWidth(1);
    reference.setDrawMode(platform::DrawMode::Invert);
    reference.setLineStyle(platform::LineStyle::Dot);
    for (const auto& [from, to] : lines) reference.line(from.x, from.y, to.x, to.y);
    return reference.screenImage();
}

std::vector<Segment> operator+(std::vector<Segment> a, const std::vector<Segment>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The pixels of the light red segment F1F2 along the axis, solid from one
// fixed point to the other.
void verifySegmentF1F2(const QImage& image) {
    const QPoint from = canvas()->pixelOf(-6, 0), to = canvas()->pixelOf(6, 0);
    for (int x = from.x(); x <= to.x(); ++x) QCOMPARE(rgb(image, {x, from.y()}), LightRed);
    QCOMPARE(rgb(image, {from.x() - 4, from.y()}), White);
    QCOMPARE(rgb(image, {to.x() + 4, to.y()}), White);
}

bool allWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (rgb(image, {x, y}) != White) return false;
    return true;
}

// The trail of the last step: its light blue pixels, counted by quadrant,
// each within reach of x²/7.5² + y²/4² = 1.
void verifyTrailOnTheEllipse(const QImage& image) {
    int quadrants[4] = {0, 0, 0, 0};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (rgb(image, {x, y}) != LightBlue) continue;
            const QPointF w = canvas()->toWorld(pixelCentre({x, y}));
            // Distance to the curve to first order, in world units; a dot
            // is two pixels wide, a pixel 20/633 of a unit.
            const double f = w.x() * w.x() / 56.25 + w.y() * w.y() / 16 - 1;
            const double gradient = std::hypot(2 * w.x() / 56.25, 2 * w.y() / 16);
            QVERIFY2(std::abs(f) / gradient < 2.5 * 20 / 633,
                     qPrintable(QStringLiteral("%1, %2 off the ellipse").arg(w.x()).arg(w.y())));
            ++quadrants[(w.x() < 0) + 2 * (w.y() < 0)];
        }
    // A turn of some 37 units of arc, about 1,170 pixels.
    for (int q : quadrants) QVERIFY(q > 250);
    for (const auto& [x, y] : {std::pair{-7.5, 0.0}, {7.5, 0.0}, {0.0, 4.0}, {0.0, -4.0}})
        QCOMPARE(rgb(image, canvas()->pixelOf(x, y)), LightBlue);
}

// Whether a picture of step 4 shows both pieces from P, the highest of the
// dotted pixels, or neither: one piece alone is half a frame. While P is
// still close to the axis there is nothing to tell.
bool wholeFrameOfTheRise(const QImage& image) {
    const int axis = canvas()->pixelOf(0, 0).y() - 3;
    auto drawn = [&](int x, int y) {
        const QRgb c = rgb(image, {x, y});
        return c != White && c != LightRed;
    };
    std::optional<QPoint> apex;
    for (int y = 0; y < axis && !apex; ++y)
        for (int x = 0; x < image.width() && !apex; ++x)
            if (drawn(x, y)) apex = QPoint(x, y);
    if (!apex || apex->y() > axis - 6) return true;
    bool left = false, right = false;
    for (int y = apex->y() + 2; y < axis; ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!drawn(x, y)) continue;
            if (x < apex->x() - 2) left = true;
            if (x > apex->x() + 2) right = true;
        }
    return left && right;
}

// Counts the canvas's repaints, and those that show half a frame.
class PaintWatcher : public QObject {
public:
    int paints = 0;
    int halfFrames = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (!wholeFrameOfTheRise(canvas()->screenImage())) ++halfFrames;
        }
        return false;
    }
};

}  // namespace

class ConstructionStepsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        platform::installFontSubstitutions();
        platform::setFrameTimeScale(0);
    }

    // Every case starts on a freshly loaded, shown screen.
    void init() {
        screen().unload();
        settle();
        screen().show();
        settle();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }

    void cleanupTestCase() {
        screen().unload();
        settle();
    }

    void onlyTheEnabledBoxRuns_data();
    void onlyTheEnabledBoxRuns();
    void anyMouseButtonRunsTheStep_data();
    void anyMouseButtonRunsTheStep();
    void keyboardTogglesTheTickOnly();
    void placesAndBoxesAfterEachStep();
    void movingLinesLeaveTheCanvasAsItWas();
    void segmentSurvivesATabChangeThePiecesDoNot();
    void repaintAfterStepFourShowsTheLinesOfStepFive();
    void restartInTheMiddle_data();
    void restartInTheMiddle();
    void restartAfterTheEndGivesTheSamePictures();
    void aStepHandlesNoPendingEvent();
    void framesTakeRealTime();
};

// ---------------------------------------------------------------------------
// The order rule

void ConstructionStepsTest::onlyTheEnabledBoxRuns_data() {
    QTest::addColumn<int>("done");
    for (int done = 0; done <= 6; ++done) QTest::addRow("after %d steps", done) << done;
}

// Pressing a box not yet reached, or one already done, does nothing; after
// the last step no box responds.
void ConstructionStepsTest::onlyTheEnabledBoxRuns() {
    QFETCH(int, done);
    runSteps(1, done);
    verifyBoxesAfter(done);
    const Snapshot before = snapshot();
    const std::array<QCheckBox*, 6> boxes{box(1), box(2), box(3), box(4), box(5), box(6)};
    construction_checks::pressAllBut(boxes, done + 1);
    QVERIFY(snapshot() == before);
}

void ConstructionStepsTest::anyMouseButtonRunsTheStep_data() { construction_checks::mouseButtonRows(); }

void ConstructionStepsTest::anyMouseButtonRunsTheStep() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    press(1, button, modifiers);
    verifyBoxesAfter(1);
    press(2, button, modifiers);
    verifyBoxesAfter(2);
    verifySegmentF1F2(canvas()->persistentImage());
}

// A keyboard toggle of the enabled box flips its tick and runs nothing; a
// press afterwards still runs the step and leaves the box ticked.
void ConstructionStepsTest::keyboardTogglesTheTickOnly() {
    press(1);
    const Snapshot before = snapshot();
    QCheckBox* second = box(2);
    second->setFocus();
    QTest::keyClick(second, Qt::Key_Space);
    settle();
    QVERIFY(second->isChecked());
    QTest::keyClick(second, Qt::Key_Space);
    settle();
    QVERIFY(!second->isChecked());
    QTest::keyClick(second, Qt::Key_Space);
    settle();
    Snapshot toggled = snapshot();
    QCOMPARE(toggled.ticks[1], true);
    toggled.ticks[1] = false;
    QVERIFY(toggled == before);  // nothing drawn, nothing moved

    press(2);
    verifyBoxesAfter(2);
    verifySegmentF1F2(canvas()->screenImage());
}

// ---------------------------------------------------------------------------
// What each step leaves

void ConstructionStepsTest::placesAndBoxesAfterEachStep() {
    const QPointF away = putAway(QString()), barAway = putAway(QStringLiteral("Shape1"));
    const float up = construcao::valorFinal(construcao::SubidaDeP);
    // The markers that each step moves, with their corners; the others stay
    // where the step before left them.
    const std::vector<std::vector<std::pair<QString, QPointF>>> moved{
        {},
        {{"Image3(1)", {-6.2, 0.26}}, {"Image3(2)", {5.8, 0.26}}, {"Image4(3)", {-6.05, -0.34}}, {"Image4(4)", {5.95, -0.34}}},
        {},
        {{"Shape1", {-7.5, 0}}, {"Image1(1)", {-7.7, 0.26}}, {"Image1(2)", {7.3, 0.26}}, {"Image4(1)", {-8, -0.3}},
         {"Image4(2)", {7.8, -0.3}}, {"Image1(4)", {-7.7, 0.26}}, {"Image1(5)", {7.3, 0.26}}},
        // The blue dots end under the red ones.
        {{"Image4(1)", away}, {"Image4(2)", away}, {"Shape1", barAway}, {"Image1(4)", away}, {"Image1(5)", away},
         {"Image1(1)", {-6.2, 0.26}}, {"Image1(2)", {5.8, 0.26}}, {"Image4(5)", {4.2, 4.2}},
         {"Image1(3)", {up - 0.25, 0.24 + construcao::k * up / 4}}},
        {{"Image4(5)", {-4.4, -4}}, {"Image1(3)", {-4.25, 0.24 - construcao::k}}},
        {{"Image4(5)", away}, {"Image1(3)", away}},
    };
    std::map<QString, QPointF> expected;
    for (const QString& m : MarkerNames) expected[m] = putAway(m);

    for (int done = 0; done <= 6; ++done) {
        if (done > 0) press(done);
        for (const auto& [name, place] : moved[done]) expected[name] = place;
        const QByteArray when = "after step " + QByteArray::number(done);
        for (const auto& [name, place] : expected) verifyCorner(name, place, when);
        verifyBoxesAfter(done);
        if (done >= 3) QVERIFY(control(QStringLiteral("Shape1"))->isVisible());
    }
    QCOMPARE(canvas()->drawMode(), platform::DrawMode::Normal);
}

// Each frame draws its lines and takes them away again: after steps 4 and 5
// the canvas shows what the step leaves over what was there before it, and
// after step 6 only the light blue trail, on the ellipse, over the kept
// segment.
void ConstructionStepsTest::movingLinesLeaveTheCanvasAsItWas() {
    runSteps(1, 3);
    QCOMPARE(canvas()->screenImage(), segmentWithLines({}));
    const std::vector<Segment> unbroken{{{-7.5f, 0.001f}, {7.5f, 0.001f}}};

    press(4);
    QCOMPARE(canvas()->screenImage(), segmentWithLines(unbroken + segmentsOf(construcao::peçasNoFimDaSubida())));

    // Step 5 takes away the pieces that step 4 left.
    press(5);
    const construcao::Peças below = construcao::peçasNaDescida(construcao::valorFinal(construcao::DescidaDeP));
    QCOMPARE(canvas()->screenImage(), segmentWithLines(unbroken + segmentsOf(below)));

    press(6);
    const QImage traced = canvas()->screenImage();
    for (const QPoint& p : differences(canvas()->persistentImage(), traced)) QCOMPARE(rgb(traced, p), LightBlue);
    verifyTrailOnTheEllipse(traced);
    verifySegmentF1F2(traced);
}

// The segment F1F2 is kept; the pieces, the line of step 4 and the trail
// are lost when the canvas shows again after another tab.
void ConstructionStepsTest::segmentSurvivesATabChangeThePiecesDoNot() {
    runSteps(1, 5);
    QVERIFY(canvas()->screenImage() != canvas()->persistentImage());
    selectTab(1);
    QVERIFY(!canvas()->isVisible());
    selectTab(0);
    QVERIFY(canvas()->isVisible());
    QCOMPARE(canvas()->screenImage(), canvas()->persistentImage());
    verifySegmentF1F2(canvas()->screenImage());
    verifyBoxesAfter(5);

    press(6);
    QVERIFY(canvas()->screenImage() != canvas()->persistentImage());
    selectTab(2);
    selectTab(0);
    const QImage shown = canvas()->screenImage();
    QCOMPARE(shown, canvas()->persistentImage());
    verifySegmentF1F2(shown);
    // Nothing of the trail is left: the segment is all there is.
    int notWhite = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) notWhite += rgb(shown, {x, y}) != White;
    const QPoint f1 = canvas()->pixelOf(-6, 0), f2 = canvas()->pixelOf(6, 0);
    QVERIFY(notWhite <= 2 * (f2.x() - f1.x() + 3));
    // The red dots and their labels stay; the boxes stay ticked and disabled.
    for (const char* name : {"Image3(1)", "Image3(2)", "Image4(3)", "Image4(4)"})
        QVERIFY(corner(QString::fromLatin1(name)).x() < 10);
    verifyBoxesAfter(6);
}

// With step 4's pieces already taken away by a repaint, the lines that step
// 5 draws to take them away show instead, dotted, until step 6.
void ConstructionStepsTest::repaintAfterStepFourShowsTheLinesOfStepFive() {
    runSteps(1, 4);
    selectTab(1);
    selectTab(0);
    QCOMPARE(canvas()->screenImage(), segmentWithLines({}));
    press(5);
    const construcao::Peças below = construcao::peçasNaDescida(construcao::valorFinal(construcao::DescidaDeP));
    QCOMPARE(canvas()->screenImage(),
             segmentWithLines(segmentsOf(construcao::peçasEmQuatro()) + segmentsOf(below)));
    press(6);
    const QImage traced = canvas()->screenImage();
    for (const QPoint& p : differences(canvas()->persistentImage(), traced)) QCOMPARE(rgb(traced, p), LightBlue);
}

// ---------------------------------------------------------------------------
// Restart

void ConstructionStepsTest::restartInTheMiddle_data() {
    QTest::addColumn<int>("done");
    for (int done : {0, 2, 3, 4, 5, 6}) QTest::addRow("after %d steps", done) << done;
}

// Recomeçar in any state: an empty white canvas, markers away, the first box
// alone enabled, nothing ticked, the canvas's settings as they were; the
// sequence then runs again as the first time.
void ConstructionStepsTest::restartInTheMiddle() {
    QFETCH(int, done);
    runSteps(1, done);
    const Settings before = settings();
    restart();
    QVERIFY(allWhite(canvas()->screenImage()));
    QVERIFY(allWhite(canvas()->persistentImage()));
    for (const QString& m : MarkerNames) verifyCorner(m, putAway(m), "after Recomeçar");
    verifyBoxesAfter(0);
    QVERIFY(settings() == before);

    runSteps(1, 2);
    verifyBoxesAfter(2);
    verifySegmentF1F2(canvas()->persistentImage());
    QCOMPARE(canvas()->screenImage(), canvas()->persistentImage());
}

void ConstructionStepsTest::restartAfterTheEndGivesTheSamePictures() {
    std::vector<Snapshot> first;
    for (int step = 1; step <= 6; ++step) {
        press(step);
        first.push_back(snapshot());
    }
    restart();
    for (int step = 1; step <= 6; ++step) {
        press(step);
        QVERIFY2(snapshot() == first[step - 1], qPrintable(QStringLiteral("step %1").arg(step)));
    }
}

// ---------------------------------------------------------------------------
// Running a step

// A step runs to its end before anything else is handled: what was waiting
// when it began still waits when it ends.
void ConstructionStepsTest::aStepHandlesNoPendingEvent() {
    runSteps(1, 5);
    bool handled = false;
    QMetaObject::invokeMethod(window(), [&handled] { handled = true; }, Qt::QueuedConnection);
    QCheckBox* last = box(6);
    QTest::mousePress(last, Qt::LeftButton, {}, last->rect().center());
    QVERIFY(!handled);
    QVERIFY(last->isChecked());
    settle();
    QVERIFY(handled);
}

// Frames are paced by real time, scaled down here: step 4's 4,000 frames
// last at least 4,000 shortened frame times, and what shows meanwhile is
// always a whole frame, both pieces drawn. At no frame time at all, the
// longest step is quick.
void ConstructionStepsTest::framesTakeRealTime() {
    runSteps(1, 3);
    constexpr double Scale = 0.25;
    platform::setFrameTimeScale(Scale);
    PaintWatcher watcher;
    canvas()->installEventFilter(&watcher);
    QElapsedTimer timer;
    timer.start();
    press(4);
    const double paced = timer.nsecsElapsed() / 1e6;
    canvas()->removeEventFilter(&watcher);
    platform::setFrameTimeScale(0);
    const double frameMs = std::chrono::duration<double, std::milli>(construcao::TempoDeQuadro).count();
    QVERIFY2(paced >= 4000 * frameMs * Scale, qPrintable(QString::number(paced)));
    QVERIFY(watcher.paints >= 5);
    // (Only a stall of the machine in the middle of a frame could still let
    // the canvas repaint on its own there.)
    QVERIFY2(watcher.halfFrames * 5 <= watcher.paints,
             qPrintable(QStringLiteral("%1 of %2").arg(watcher.halfFrames).arg(watcher.paints)));

    press(5);
    timer.restart();
    press(6);
    const double quick = timer.nsecsElapsed() / 1e6;
    qInfo("step 4 at a quarter of the real pace: %.0f ms, %d repaints; step 6 at no frame time: %.0f ms", paced,
          watcher.paints, quick);
    QVERIFY2(quick < 3000, qPrintable(QString::number(quick)));
}

QTEST_MAIN(ConstructionStepsTest)
#include "ConstructionStepsTest.moc"
