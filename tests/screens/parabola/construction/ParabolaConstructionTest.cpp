// The construction of the parabola as the student runs it: presses on the
// eight step boxes, where each step leaves the pieces and its printed
// letters, the provisional lines and arcs that inverting draws take away
// again, the traced parabola, and the restart. Frames take no time here
// (the frame time scale is 0); every frame is still drawn.
#include <QtTest>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <QRectF>
#include <QTabWidget>

#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "screens/parabola/construction.h"
#include "tests/support/ConstructionChecks.h"
#include "tests/support/ParabolaScreen.h"

namespace p = construcao::parabola;
using namespace construction_checks;
using platform::Canvas;

namespace {

constexpr QRgb LightRed = 0xFF0000, LightBlue = 0x0000FF, Black = 0x000000;

const QStringList PictureNames{"Image1(1)", "Image1(2)", "Image1(3)", "Image1(4)", "Image1(5)",
                               "Image2(1)", "Image2(2)", "Image3(1)", "Image4(6)"};
const QStringList RodNames{"Shape6", "Shape7"};

QStringList pieceNames() { return PictureNames + RodNames; }
bool isRod(const QString& name) { return name.startsWith(QLatin1String("Shape")); }
QPointF away(const QString& name) { return isRod(name) ? QPointF(20, 20) : QPointF(15, 15); }

// Where a dot picture's corner stands when its disc is centred on (x, y).
QPointF disc(double x, double y) { return {x - 0.26, y + 0.26}; }

}  // namespace

class ParabolaConstructionTest : public QObject, private ParabolaScreenAccess {
    Q_OBJECT

    static inline const StepDriver<Form6, 8> steps{{"Check3A", "Check3B", "Check3C", "Check3D", "Check3E", "Check3F", "Check3G", "Check3I"}};
    static Canvas* canvas() { return steps.canvas(); }
    static auto boxes() { return steps.boxes(); }
    static QPointF corner(const QString& piece) { return steps.corner(piece); }

    struct Snapshot {
        QImage screen, persistent;
        QList<QPointF> corners;
        QList<bool> ticks, enabled;
        bool operator==(const Snapshot&) const = default;
    };
    static Snapshot snapshot() {
        Snapshot s{canvas()->screenImage(), canvas()->persistentImage(), {}, {}, {}};
        for (const QString& piece : pieceNames()) s.corners.append(corner(piece));
        for (QCheckBox* b : boxes()) {
            s.ticks.append(b->isChecked());
            s.enabled.append(b->isEnabled());
        }
        return s;
    }

    // How many pixels of a colour an image has inside a world rectangle.
    static int countIn(const QImage& image, QRectF world, QRgb colour) {
        int n = 0;
        for (const QPointF& w : worldPixelsOf(*canvas(), image, colour)) n += world.contains(w);
        return n;
    }

    // The pixels where two images differ: each the inverse of the first one's
    // and on one of the given figures. Their number, or -1.
    static int invertedOn(const QImage& before, const QImage& after, const std::function<bool(QPointF)>& onAFigure) {
        const std::vector<QPoint> changed = differences(before, after);
        for (const QPoint& q : changed) {
            const QPointF w = canvas()->toWorld(pixelCentre(q));
            if (rgb(after, q) != (~rgb(before, q) & 0xFFFFFF) || !onAFigure(w)) {
                qWarning("a pixel at %g, %g", w.x(), w.y());
                return -1;
            }
        }
        return int(changed.size());
    }

    static bool nearCircleAboutF(QPointF w, double r) {
        return std::abs(std::hypot(w.x() - p::F.x, w.y() - p::F.y) - r) < 2 * Pixel;
    }
    static bool nearVertical(QPointF w, double x) { return std::abs(w.x() - x) < 2 * Pixel && std::abs(w.y()) <= 6.5 + Pixel; }
    // Near the segment from a to b.
    static bool nearSegment(QPointF w, QPointF a, QPointF b) {
        const QPointF d = b - a;
        const double t = std::clamp(QPointF::dotProduct(w - a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
        const QPointF f = a + t * d - w;
        return std::hypot(f.x(), f.y()) < 2 * Pixel;
    }

private slots:
    void initTestCase() {
        platform::installFontSubstitutions();
        platform::setFrameTimeScale(0);
    }

    void init() {
        form().unload();
        settle();
        form().show();
        settle();
        QVERIFY(QTest::qWaitForWindowExposed(form().loadedWindow()));
    }

    void cleanupTestCase() {
        form().unload();
        settle();
    }

    void onlyTheEnabledBoxRuns_data();
    void onlyTheEnabledBoxRuns();
    void anyMouseButtonRunsTheStep_data() { mouseButtonRows(); }
    void anyMouseButtonRunsTheStep();
    void keyboardTogglesTheTickOnly();
    void piecesAfterEachStep();
    void lettersPrintedInTheStepsColours();
    void guidesOfQAreTakenAwayAgain();
    void arcsAndParallelsAreTakenAwayAgain();
    void finalTrailLiesOnTheParabola();
    void restartInTheMiddle_data();
    void restartInTheMiddle();
    void restartAfterTheEndGivesTheSamePictures();
    void aStepHandlesNoPendingEvent();
    void swingsAndTracingTakeRealTime();
};

// ---------------------------------------------------------------------------
// The order rule

void ParabolaConstructionTest::onlyTheEnabledBoxRuns_data() {
    QTest::addColumn<int>("done");
    for (int done = 0; done <= 8; ++done) QTest::addRow("after %d steps", done) << done;
}

void ParabolaConstructionTest::onlyTheEnabledBoxRuns() {
    QFETCH(int, done);
    steps.runSteps(1, done);
    QVERIFY(steps.after(done));
    const Snapshot before = snapshot();
    pressAllBut(boxes(), done + 1);
    QVERIFY(snapshot() == before);
}

void ParabolaConstructionTest::anyMouseButtonRunsTheStep() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    steps.press(1, button, modifiers);
    QVERIFY(steps.after(1));
    steps.press(2, button, modifiers);
    QVERIFY(steps.after(2));
}

void ParabolaConstructionTest::keyboardTogglesTheTickOnly() {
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

void ParabolaConstructionTest::piecesAfterEachStep() {
    const double r32 = std::sqrt(32.0), r24 = std::sqrt(24.0);
    const std::vector<std::vector<std::pair<QString, QPointF>>> moved{
        {},
        // F's picture stands a little right of the focus.
        {{"Image3(1)", {-5.2, 0.26}}},
        {{"Image1(1)", disc(-7, 0)}},  // O
        {{"Image2(1)", disc(-6, 0)}},  // P
        {{"Image2(2)", disc(4, 3)}, {"Image4(6)", {4, 3.7}}},  // Q and its label
        {{"Image2(2)", away("")}, {"Image4(6)", away("")}, {"Shape6", {-7, 2}}},
        // The rod on the axis from F; the points (2, ±√32).
        {{"Shape6", {-5, 0}}, {"Image1(2)", disc(2, r32)}, {"Image1(3)", disc(2, -r32)}},
        {{"Shape6", away("Shape6")}, {"Shape7", {-5, 0}}, {"Image1(4)", disc(0, r24)}, {"Image1(5)", disc(0, -r24)}},
        {{"Image1(2)", away("")}, {"Image1(3)", away("")}, {"Image1(4)", away("")}, {"Image1(5)", away("")},
         {"Shape7", away("Shape7")}},
    };
    std::map<QString, QPointF> expected;
    for (const QString& piece : pieceNames()) expected[piece] = away(piece);
    for (int done = 0; done <= 8; ++done) {
        if (done > 0) steps.press(done);
        for (const auto& [name, place] : moved[done]) expected[name] = place;
        for (const auto& [name, place] : expected)
            QVERIFY2(cornerNear(*canvas(), control(name), place),
                     qPrintable(QStringLiteral("after step %1: %2 at %3, %4")
                                    .arg(done).arg(name).arg(corner(name).x()).arg(corner(name).y())));
        QVERIFY(steps.after(done));
    }
    // F's disc is centred within a few hundredths of (−5, 0).
    QVERIFY(std::abs(corner("Image3(1)").x() + 0.254 - (-5)) < 0.07);
}

// r, F, O and P are printed on the kept image in bold, in the colour of
// their figure: r light blue by the directrix, F light red below the focus,
// O light blue, P black.
void ParabolaConstructionTest::lettersPrintedInTheStepsColours() {
    steps.runSteps(1, 3);
    const QImage kept = canvas()->persistentImage();
    QVERIFY(countIn(kept, QRectF(QPointF(-7.45, 8.95), QPointF(-7.05, 8.4)).normalized(), LightBlue) > 10);
    QVERIFY(countIn(kept, QRectF(QPointF(-4.75, -0.25), QPointF(-4.3, -0.7)).normalized(), LightRed) > 10);
    QVERIFY(countIn(kept, QRectF(QPointF(-7.5, -0.25), QPointF(-7.05, -0.7)).normalized(), LightBlue) > 10);
    QVERIFY(countIn(kept, QRectF(QPointF(-6.2, -0.25), QPointF(-5.8, -0.7)).normalized(), Black) > 10);
    // The directrix in light blue, two pixels wide; the axis dotted black.
    QCOMPARE(rgb(kept, canvas()->pixelOf(-7, 5)), LightBlue);
    QVERIFY(countIn(kept, QRectF(QPointF(-3, 0.02), QPointF(3, -0.02)).normalized(), Black) > 60);
    QVERIFY(canvas()->fontBold());
    QCOMPARE(canvas()->penColour().rgb() & 0xFFFFFF, Black);
    QCOMPARE(canvas()->screenImage(), kept);
}

// Step D's lines from Q show on the screen only; step E draws them again,
// which takes them away, and keeps its parallel.
void ParabolaConstructionTest::guidesOfQAreTakenAwayAgain() {
    steps.runSteps(1, 3);
    const QImage keptAfterC = canvas()->persistentImage();
    steps.press(4);
    QCOMPARE(canvas()->persistentImage(), keptAfterC);
    const QPointF q(p::Q.x, p::Q.y);
    const int guides = invertedOn(keptAfterC, canvas()->screenImage(), [&](QPointF w) {
        return nearSegment(w, q, {p::F.x, p::F.y}) || nearSegment(w, q, {-7, 3});
    });
    QVERIFY2(guides > 150, qPrintable(QString::number(guides)));
    steps.press(5);
    QCOMPARE(canvas()->screenImage(), canvas()->persistentImage());
    const int parallel = invertedOn(keptAfterC, canvas()->persistentImage(), [](QPointF w) { return nearVertical(w, 2); });
    QVERIFY2(parallel > 150, qPrintable(QString::number(parallel)));
}

// The arcs and parallels of steps E to G go into the kept image inverting it,
// and steps G and I take each away by drawing it again: after step I the kept
// image is as step C left it, where the figures crossed the axis included.
void ParabolaConstructionTest::arcsAndParallelsAreTakenAwayAgain() {
    steps.runSteps(1, 3);
    const QImage keptAfterC = canvas()->persistentImage();
    steps.runSteps(4, 6);
    const int first = invertedOn(keptAfterC, canvas()->persistentImage(),
                                 [](QPointF w) { return nearVertical(w, 2) || nearCircleAboutF(w, 9); });
    QVERIFY2(first > 150 + 2 * 25, qPrintable(QString::number(first)));
    steps.press(7);
    const int second = invertedOn(keptAfterC, canvas()->persistentImage(),
                                  [](QPointF w) { return nearVertical(w, 0) || nearCircleAboutF(w, 7); });
    QVERIFY2(second > 150 + 2 * 25, qPrintable(QString::number(second)));
    QCOMPARE(canvas()->screenImage(), canvas()->persistentImage());
    steps.press(8);
    QCOMPARE(canvas()->persistentImage(), keptAfterC);
}

// Step I traces y² = 4x + 24 from x = −6 to 8, both halves, in light blue on
// the screen only; the lines to r and to F are gone again at every point.
void ParabolaConstructionTest::finalTrailLiesOnTheParabola() {
    steps.runSteps(1, 3);
    const QImage keptAfterC = canvas()->persistentImage();
    steps.runSteps(4, 8);
    QCOMPARE(canvas()->drawMode(), platform::DrawMode::Invert);
    const QImage traced = canvas()->screenImage();
    int above = 0, below = 0;
    for (const QPoint& q : differences(keptAfterC, traced)) {
        QCOMPARE(rgb(traced, q), LightBlue);
        const QPointF w = canvas()->toWorld(pixelCentre(q));
        // Distance to the curve to first order; a dot is two pixels wide.
        const double f = w.y() * w.y() - 4 * w.x() - 24;
        const double gradient = std::hypot(4.0, 2 * w.y());
        QVERIFY2(std::abs(f) / gradient < 2.5 * Pixel, qPrintable(QStringLiteral("%1, %2").arg(w.x()).arg(w.y())));
        QVERIFY(w.x() >= -6 - 2 * Pixel && w.x() <= 8 + 2 * Pixel);
        (w.y() > 0 ? above : below) += 1;
    }
    // Each half runs some 17 units of arc, well over 400 pixels.
    QVERIFY2(above > 400 && below > 400, qPrintable(QStringLiteral("%1 %2").arg(above).arg(below)));
    for (const auto& [x, y] : {std::pair{-6.0, 0.0}, {8.0, std::sqrt(56.0)}, {8.0, -std::sqrt(56.0)}, {2.0, std::sqrt(32.0)}})
        QCOMPARE(rgb(traced, canvas()->pixelOf(x, y)), LightBlue);
    // Another tab and back: the directrix, axis, labels and dots stay, the
    // parabola goes.
    steps.selectTab(1);
    steps.selectTab(0);
    QCOMPARE(canvas()->screenImage(), keptAfterC);
    for (const char* kept : {"Image3(1)", "Image1(1)", "Image2(1)"}) QVERIFY(corner(QString::fromLatin1(kept)).x() < 0);
}

// ---------------------------------------------------------------------------
// Restart

void ParabolaConstructionTest::restartInTheMiddle_data() {
    QTest::addColumn<int>("done");
    for (int done : {0, 3, 4, 5, 6, 7, 8}) QTest::addRow("after %d steps", done) << done;
}

// Recomeçar in any state: a white canvas, every piece away, the first box
// alone enabled, nothing ticked, copy mode again; the directrix then comes
// back light blue.
void ParabolaConstructionTest::restartInTheMiddle() {
    QFETCH(int, done);
    steps.runSteps(1, done);
    steps.restart();
    QVERIFY(allWhite(canvas()->screenImage()));
    QVERIFY(allWhite(canvas()->persistentImage()));
    for (const QString& piece : pieceNames()) QVERIFY2(cornerNear(*canvas(), control(piece), away(piece)), qPrintable(piece));
    QVERIFY(steps.after(0));
    QCOMPARE(canvas()->drawMode(), platform::DrawMode::Normal);
    steps.press(1);
    QCOMPARE(rgb(canvas()->persistentImage(), canvas()->pixelOf(-7, 5)), LightBlue);
    QCOMPARE(canvas()->screenImage(), canvas()->persistentImage());
}

void ParabolaConstructionTest::restartAfterTheEndGivesTheSamePictures() {
    std::vector<Snapshot> first;
    for (int step = 1; step <= 8; ++step) {
        steps.press(step);
        first.push_back(snapshot());
    }
    steps.restart();
    for (int step = 1; step <= 8; ++step) {
        steps.press(step);
        QVERIFY2(snapshot() == first[step - 1], qPrintable(QStringLiteral("step %1").arg(step)));
    }
}

// ---------------------------------------------------------------------------
// Running a step

void ParabolaConstructionTest::aStepHandlesNoPendingEvent() {
    steps.runSteps(1, 5);
    QVERIFY(steps.stepHandlesNoPendingEvent(6));
}

// The swing of step F lasts at least its 2,001 longer frames and the tracing
// of step I its 28,002 shorter ones, at a shortened frame time.
void ParabolaConstructionTest::swingsAndTracingTakeRealTime() {
    steps.runSteps(1, 5);
    constexpr double Scale = 0.05;
    auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
    platform::setFrameTimeScale(Scale);
    QElapsedTimer timer;
    timer.start();
    steps.press(6);
    const double swing = timer.nsecsElapsed() / 1e6;
    steps.press(7);
    timer.restart();
    steps.press(8);
    const double tracing = timer.nsecsElapsed() / 1e6;
    platform::setFrameTimeScale(0);
    qInfo("at a twentieth of the real pace: step F %.0f ms, step I %.0f ms", swing, tracing);
    QVERIFY2(swing >= 2001 * ms(p::TempoDeQuadroDaHaste) * Scale, qPrintable(QString::number(swing)));
    QVERIFY2(tracing >= 28002 * ms(p::TempoDeQuadro) * Scale, qPrintable(QString::number(tracing)));
}

QTEST_MAIN(ParabolaConstructionTest)
#include "ParabolaConstructionTest.moc"
