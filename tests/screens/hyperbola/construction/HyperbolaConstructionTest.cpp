// The construction of the hyperbola as the student runs it: presses on the
// seven step boxes, where each step leaves the pieces, what the canvas keeps
// and what it shows only until the next repaint, the traced branches, and
// the restart. Frames take no time here (the frame time scale is 0); every
// frame is still drawn.
#include <QtTest>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <QTabWidget>

#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "screens/hyperbola/construction.h"
#include "tests/support/ConstructionChecks.h"
#include "tests/support/HyperbolaScreen.h"

namespace h = construcao::hiperbole;
using namespace construction_checks;
using platform::Canvas;

namespace {

constexpr QRgb LightRed = 0xFF0000, LightBlue = 0x0000FF, Black = 0x000000;

const QStringList PictureNames{"Image1(1)", "Image1(2)", "Image1(3)", "Image1(4)", "Image2(1)", "Image3(1)",
                               "Image3(2)", "Image4(1)", "Image4(2)", "Image4(3)", "Image4(4)", "Image4(5)",
                               "Image5(1)", "Image5(2)", "Image6(1)", "Image6(2)"};
const QStringList RodNames{"Shape2", "Shape3", "Shape4", "Shape5"};

QStringList pieceNames() { return PictureNames + RodNames; }
bool isRod(const QString& name) { return name.startsWith(QLatin1String("Shape")); }

// Where a dot picture's corner stands when its disc is centred on (x, y).
QPointF disc(double x, double y) { return {x - 0.25, y + 0.25}; }

}  // namespace

class HyperbolaConstructionTest : public QObject, private HyperbolaScreenAccess {
    Q_OBJECT

    static inline const StepDriver<Form5, 7> steps{{"Check2A", "Check2B", "Check2C", "Check2D", "Check2E", "Check2F", "Check2G"}};
    static Canvas* canvas() { return steps.canvas(); }
    static auto boxes() { return steps.boxes(); }
    static QPointF corner(const QString& piece) { return steps.corner(piece); }

    struct Snapshot {
        QImage screen, persistent;
        QList<QPointF> corners;
        QList<bool> ticks, enabled, shown;
        bool operator==(const Snapshot&) const = default;
    };
    static Snapshot snapshot() {
        Snapshot s{canvas()->screenImage(), canvas()->persistentImage(), {}, {}, {}, {}};
        for (const QString& p : pieceNames()) {
            s.corners.append(corner(p));
            s.shown.append(control(p)->isVisible());
        }
        for (QCheckBox* b : boxes()) {
            s.ticks.append(b->isChecked());
            s.enabled.append(b->isEnabled());
        }
        return s;
    }

    // The segment F1F2 in light red along the axis, from focus to focus.
    static void verifySegmentF1F2(const QImage& image) {
        const QPoint from = canvas()->pixelOf(-h::c, 0), to = canvas()->pixelOf(h::c, 0);
        for (int x = from.x() + 1; x < to.x(); ++x) QCOMPARE(rgb(image, {x, from.y()}), LightRed);
    }

    // Pixels drawn off the kept image in invert mode: each shows the inverse
    // of what the kept image has there, and lies on one of the given figures.
    static int verifyInvertedOn(const std::function<bool(QPointF)>& onAFigure) {
        const QImage shown = canvas()->screenImage(), kept = canvas()->persistentImage();
        const std::vector<QPoint> changed = differences(kept, shown);
        for (const QPoint& p : changed) {
            if (rgb(shown, p) != (~rgb(kept, p) & 0xFFFFFF)) return -1;
            const QPointF w = canvas()->toWorld(pixelCentre(p));
            if (!onAFigure(w)) {
                qWarning("a pixel at %g, %g off the figures", w.x(), w.y());
                return -1;
            }
        }
        return int(changed.size());
    }

    static bool nearCircle(QPointF w, double cx, double r) {
        return std::abs(std::hypot(w.x() - cx, w.y()) - r) < 2 * Pixel;
    }
    static bool nearMeeting(QPointF w) {
        const construcao::Ponto m = h::encontroDosArcos();
        return std::hypot(w.x() - m.x, std::abs(w.y()) - m.y) < 5 * Pixel;
    }

private slots:
    void initTestCase() {
        platform::installFontSubstitutions();
        platform::setFrameTimeScale(0);
    }

    void init() {
        openFresh();
        QVERIFY(QTest::qWaitForWindowExposed(form().loadedWindow()));
    }

    void cleanupTestCase() {
        form().unload();
        settle();
    }

    void onlyTheEnabledBoxRuns_data();
    void onlyTheEnabledBoxRuns();
    void anyMouseButtonRunsTheStep_data();
    void anyMouseButtonRunsTheStep();
    void keyboardTogglesTheTickOnly();
    void piecesAfterEachStep();
    void keptSegmentSurvivesATabChangeTheArcsDoNot();
    void arcsAndCrossingPointsAreInvertedOffTheKeptImage();
    void finalTrailLiesOnTheHyperbola();
    void restartInTheMiddle_data();
    void restartInTheMiddle();
    void restartAfterTheEndGivesTheSamePictures();
    void aStepHandlesNoPendingEvent();
    void swingsTakeRealTime();
};

// ---------------------------------------------------------------------------
// The order rule

void HyperbolaConstructionTest::onlyTheEnabledBoxRuns_data() {
    QTest::addColumn<int>("done");
    for (int done = 0; done <= 7; ++done) QTest::addRow("after %d steps", done) << done;
}

// A box not yet reached, or one already done, does nothing, whatever the
// button; after the last step no box responds.
void HyperbolaConstructionTest::onlyTheEnabledBoxRuns() {
    QFETCH(int, done);
    steps.runSteps(1, done);
    QVERIFY(steps.after(done));
    const Snapshot before = snapshot();
    pressAllBut(boxes(), done + 1);
    QVERIFY(snapshot() == before);
}

void HyperbolaConstructionTest::anyMouseButtonRunsTheStep_data() { mouseButtonRows(); }

void HyperbolaConstructionTest::anyMouseButtonRunsTheStep() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    steps.press(1, button, modifiers);
    QVERIFY(steps.after(1));
    steps.press(2, button, modifiers);
    QVERIFY(steps.after(2));
    verifySegmentF1F2(canvas()->persistentImage());
}

// A keyboard toggle of the enabled box flips its tick and runs nothing.
void HyperbolaConstructionTest::keyboardTogglesTheTickOnly() {
    steps.press(1);
    const Snapshot before = snapshot();
    steps.toggleFromTheKeyboard(2);
    Snapshot toggled = snapshot();
    QCOMPARE(toggled.ticks[1], true);
    toggled.ticks[1] = false;
    QVERIFY(toggled == before);
    steps.press(2);
    QVERIFY(steps.after(2));
}

// ---------------------------------------------------------------------------
// What each step leaves

void HyperbolaConstructionTest::piecesAfterEachStep() {
    const double c = h::c;
    float bottom = NAN;
    construcao::percorrer(h::DescidaDoSegmento, [&](float y) { bottom = y; });
    // The pieces each step moves; the others stay where they were.
    const std::vector<std::vector<std::pair<QString, QPointF>>> moved{
        {},
        // The foci F1, F2 at (∓√8, 0), their labels just below.
        {{"Image3(1)", disc(-c, 0)}, {"Image3(2)", disc(c, 0)}, {"Image4(3)", {-c - 0.1, -0.46}},
         {"Image4(4)", {c - 0.05, -0.46}}},
        {},
        // A1A2 on the axis, its ends on the vertices (±2, 0).
        {{"Shape2", {-2, bottom}}, {"Image1(1)", disc(-2, 0)}, {"Image1(2)", disc(2, 0)},
         {"Image4(1)", {-2.1, -0.46}}, {"Image4(2)", {1.95, -0.46}}},
        // P at about (7, 0) (its disc on 6.99) and the rods A1A2, A2P, A1P stacked above the axis.
        {{"Image2(1)", {6.74, 0.25}}, {"Image4(5)", {6.74, -0.6}}, {"Shape3", {-2, 2}}, {"Shape4", {2, 1.5}},
         {"Shape5", {-2, 1}}, {"Image1(3)", disc(-2, 2)}, {"Image1(4)", disc(2, 2)}, {"Image5(1)", disc(2, 1.5)},
         {"Image5(2)", disc(7, 1.5)}, {"Image6(1)", disc(-2, 1)}, {"Image6(2)", disc(7, 1)}},
        // A2P from F2 along the axis; A1P from F1.
        {{"Shape4", {c, 0}}, {"Image5(1)", disc(c, 0)}, {"Image5(2)", disc(c + 5, 0)}},
        {{"Shape5", {-c, 0}}, {"Image6(1)", disc(-c, 0)}, {"Image6(2)", disc(9 - c, 0)}},
        {},
    };
    std::map<QString, QPointF> expected;
    for (const QString& p : pieceNames()) expected[p] = isRod(p) ? QPointF(20, 20) : QPointF(15, 15);
    for (int done = 0; done <= 7; ++done) {
        if (done > 0) steps.press(done);
        if (done == 7)  // all put away but the foci and their labels
            for (const QString& p : pieceNames())
                if (!p.startsWith(QLatin1String("Image3")) && p != "Image4(3)" && p != "Image4(4)")
                    expected[p] = isRod(p) ? QPointF(20, 20) : QPointF(15, 15);
        for (const auto& [name, place] : moved[done]) expected[name] = place;
        for (const auto& [name, place] : expected)
            QVERIFY2(cornerNear(*canvas(), control(name), place),
                     qPrintable(QStringLiteral("after step %1: %2 at %3, %4")
                                    .arg(done).arg(name).arg(corner(name).x()).arg(corner(name).y())));
        QVERIFY(steps.after(done));
    }
    for (const char* rod : {"Shape2", "Shape3", "Shape4", "Shape5"}) QVERIFY(control(rod)->isVisible());
}

// The segment F1F2 is kept; the arcs, drawn on the screen only, go at the
// next repaint, and step G still finds them to repaint away.
void HyperbolaConstructionTest::keptSegmentSurvivesATabChangeTheArcsDoNot() {
    steps.runSteps(1, 3);
    const QImage keptAfterC = canvas()->persistentImage();
    verifySegmentF1F2(keptAfterC);
    // The dotted continuations to ±8 are kept too.
    QCOMPARE(rgb(keptAfterC, canvas()->pixelOf(-8, 0)), Black);
    QCOMPARE(rgb(keptAfterC, canvas()->pixelOf(8, 0)), Black);
    steps.runSteps(4, 5);
    QVERIFY(canvas()->screenImage() != canvas()->persistentImage());
    steps.selectTab(1);
    QVERIFY(!canvas()->isVisible());
    steps.selectTab(0);
    QCOMPARE(canvas()->screenImage(), canvas()->persistentImage());
    QCOMPARE(canvas()->persistentImage(), keptAfterC);
    QVERIFY(steps.after(5));
    steps.press(6);
    steps.selectTab(2);
    steps.selectTab(0);
    QCOMPARE(canvas()->screenImage(), keptAfterC);
    steps.press(7);
    QVERIFY(steps.after(7));
}

// Steps E and F draw their arcs and the two crossing points inverting the
// canvas, off the kept image: every pixel they change shows the inverse of
// the kept one and lies on its circle or at a crossing point; the kept image
// stays as step C left it, and a repaint shows it again as it was.
void HyperbolaConstructionTest::arcsAndCrossingPointsAreInvertedOffTheKeptImage() {
    steps.runSteps(1, 4);
    const QImage kept = canvas()->persistentImage();
    QCOMPARE(canvas()->screenImage(), kept);
    steps.press(5);
    QCOMPARE(canvas()->persistentImage(), kept);
    QCOMPARE(canvas()->drawMode(), platform::DrawMode::Invert);
    const int firstArc = verifyInvertedOn([](QPointF w) { return w.x() >= h::c - Pixel && nearCircle(w, h::c, 5); });
    // 50 dots on each side: the one at the outer end has no root.
    QVERIFY2(firstArc >= 95 && firstArc <= 102, qPrintable(QString::number(firstArc)));
    steps.press(6);
    QCOMPARE(canvas()->persistentImage(), kept);
    const int both = verifyInvertedOn([](QPointF w) {
        return nearCircle(w, h::c, 5) || nearCircle(w, -h::c, 9) || nearMeeting(w);
    });
    QVERIFY2(both > firstArc + 2 * 30, qPrintable(QString::number(both)));
    // The crossing points at (4.95, ±4.528): thick, inverted dots.
    const construcao::Ponto m = h::encontroDosArcos();
    QCOMPARE(rgb(canvas()->screenImage(), canvas()->pixelOf(m.x + 0.06, m.y)), Black);
    QCOMPARE(rgb(canvas()->screenImage(), canvas()->pixelOf(m.x - 0.06, -m.y)), Black);
    canvas()->refresh();
    QCOMPARE(canvas()->screenImage(), kept);
}

// Step G wipes the kept segment and lines with white, leaves the foci, and
// traces both branches of x² − y² = 4 in light blue on the screen only.
void HyperbolaConstructionTest::finalTrailLiesOnTheHyperbola() {
    steps.runSteps(1, 7);
    QVERIFY(allWhite(canvas()->persistentImage()));
    QCOMPARE(canvas()->drawMode(), platform::DrawMode::Normal);
    const QImage traced = canvas()->screenImage();
    for (const QPoint& p : differences(canvas()->persistentImage(), traced)) QCOMPARE(rgb(traced, p), LightBlue);
    int quadrants[4] = {0, 0, 0, 0};
    for (const QPointF& w : worldPixelsOf(*canvas(), traced, LightBlue)) {
        // Distance to the curve to first order; a dot is two pixels wide.
        const double f = w.x() * w.x() - w.y() * w.y() - 4;
        const double gradient = 2 * std::hypot(w.x(), w.y());
        QVERIFY2(std::abs(f) / gradient < 2.5 * Pixel, qPrintable(QStringLiteral("%1, %2").arg(w.x()).arg(w.y())));
        QVERIFY(std::abs(w.x()) <= 8 + 2 * Pixel);
        ++quadrants[(w.x() < 0) + 2 * (w.y() < 0)];
    }
    // Each quarter of a branch runs some 7.4 units of arc, over 200 pixels.
    for (int q : quadrants) QVERIFY2(q > 200, qPrintable(QString::number(q)));
    for (const auto& [x, y] : {std::pair{2.0, 0.0}, {-2.0, 0.0}, {7.9, std::sqrt(7.9 * 7.9 - 4)}, {-7.9, -std::sqrt(7.9 * 7.9 - 4)}})
        QCOMPARE(rgb(traced, canvas()->pixelOf(x, y)), LightBlue);
    // The branches are not kept: another tab and back leaves the foci on white.
    steps.selectTab(1);
    steps.selectTab(0);
    QVERIFY(allWhite(canvas()->screenImage()));
    QVERIFY(cornerNear(*canvas(), control("Image3(1)"), disc(-h::c, 0)));
    QVERIFY(cornerNear(*canvas(), control("Image4(4)"), {h::c - 0.05, -0.46}));
}

// ---------------------------------------------------------------------------
// Restart

void HyperbolaConstructionTest::restartInTheMiddle_data() {
    QTest::addColumn<int>("done");
    for (int done : {0, 2, 3, 4, 5, 6, 7}) QTest::addRow("after %d steps", done) << done;
}

// Recomeçar in any state: a white canvas, every piece away, the first box
// alone enabled, nothing ticked, and copy mode again, so that the sequence
// draws again as the first time, its light red segment included.
void HyperbolaConstructionTest::restartInTheMiddle() {
    QFETCH(int, done);
    steps.runSteps(1, done);
    steps.restart();
    QVERIFY(allWhite(canvas()->screenImage()));
    QVERIFY(allWhite(canvas()->persistentImage()));
    for (const QString& p : pieceNames())
        QVERIFY2(cornerNear(*canvas(), control(p), {35, 35}), qPrintable(p));
    QVERIFY(steps.after(0));
    QCOMPARE(canvas()->drawMode(), platform::DrawMode::Normal);
    steps.runSteps(1, 2);
    verifySegmentF1F2(canvas()->persistentImage());
    QCOMPARE(canvas()->screenImage(), canvas()->persistentImage());
}

void HyperbolaConstructionTest::restartAfterTheEndGivesTheSamePictures() {
    std::vector<Snapshot> first;
    for (int step = 1; step <= 7; ++step) {
        steps.press(step);
        first.push_back(snapshot());
    }
    steps.restart();
    for (int step = 1; step <= 7; ++step) {
        steps.press(step);
        Snapshot again = snapshot();
        // Pieces the first run never moved lay at the load's corners, and
        // now lie at the restart's; the pictures must be the same.
        QVERIFY2(again.screen == first[step - 1].screen && again.persistent == first[step - 1].persistent &&
                     again.ticks == first[step - 1].ticks && again.enabled == first[step - 1].enabled,
                 qPrintable(QStringLiteral("step %1").arg(step)));
    }
}

// ---------------------------------------------------------------------------
// Running a step

void HyperbolaConstructionTest::aStepHandlesNoPendingEvent() {
    steps.runSteps(1, 4);
    QVERIFY(steps.stepHandlesNoPendingEvent(5));
}

// Steps C, E and F are paced by real time, scaled down here: E's 829
// frames last at least 829 shortened frame times, and C's descent as long.
void HyperbolaConstructionTest::swingsTakeRealTime() {
    steps.runSteps(1, 2);
    constexpr double Scale = 0.1;
    const double frameMs = std::chrono::duration<double, std::milli>(h::TempoDeQuadro).count();
    platform::setFrameTimeScale(Scale);
    QElapsedTimer timer;
    timer.start();
    steps.press(3);
    const double descent = timer.nsecsElapsed() / 1e6;
    steps.press(4);
    timer.restart();
    steps.press(5);
    const double swing = timer.nsecsElapsed() / 1e6;
    platform::setFrameTimeScale(0);
    qInfo("at a tenth of the real pace: step C %.0f ms, step E %.0f ms", descent, swing);
    QVERIFY2(swing >= 829 * frameMs * Scale, qPrintable(QString::number(swing)));
    QVERIFY2(descent >= h::QuadrosDaDescida * frameMs * Scale * 0.99, qPrintable(QString::number(descent)));
}

QTEST_MAIN(HyperbolaConstructionTest)
#include "HyperbolaConstructionTest.moc"
