// The drawn figures of the help pages show what their text says, checked on
// the picture itself: both branches of the hyperbola, one on each nappe; the
// parameter p of the polar equation at t = 90°; no spot like a second focus
// on the tables that have none.

#include <QtTest>

#include "platform/Fonts.h"
#include "shell/HelpPages.h"

namespace {

bool isRed(QColor c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; }
bool isGreen(QColor c) { return c.green() > 90 && c.red() < 80 && c.blue() < 80; }
bool isGrey(QColor c) {
    return c.red() > 60 && c.red() < 200 && std::abs(c.red() - c.green()) < 8 && std::abs(c.red() - c.blue()) < 8;
}
bool isFelt(QColor c) { return c.green() > c.red() + 50 && c.green() > c.blue() + 30; }
bool isLight(QColor c) { return std::min({c.red(), c.green(), c.blue()}) > 215; }

// The runs of rows, first and last, that hold a pixel of the kind within the
// columns [left, right); a gap of a few rows (a dotted stretch of a line)
// does not end a run.
QVector<QPair<int, int>> rowRuns(const QImage& image, int left, int right, bool (*kind)(QColor)) {
    const int bridged = 4;
    QVector<QPair<int, int>> runs;
    for (int y = 0; y < image.height(); ++y) {
        bool found = false;
        for (int x = left; x < right && !found; ++x) found = kind(image.pixelColor(x, y));
        if (!found) continue;
        if (!runs.isEmpty() && y - runs.last().second <= bridged) runs.last().second = y;
        else runs.append({y, y});
    }
    return runs;
}

}  // namespace

class TestHelpFigures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::installFontSubstitutions(); }
    void hyperbolaOnBothNappes();
    void parameterAtNinetyDegrees();
    void noSpotWithoutASecondFocus_data();
    void noSpotWithoutASecondFocus();
};

// The last of the four cones is cut by a plane parallel to its axis: the red
// section shows as two arcs, one above and one below the apex, with a gap
// between them.
void TestHelpFigures::hyperbolaOnBothNappes() {
    const QImage image = shell::help::renderFigure(QStringLiteral("cone-seccoes"));
    const int quarter = image.width() / 4;
    const auto runs = rowRuns(image, 3 * quarter, image.width(), isRed);
    QCOMPARE(runs.size(), 2);
    QVERIFY2(runs[1].first - runs[0].second > 6, "the two branches run together");
    // Each branch is a real arc, not a speck.
    QVERIFY(runs[0].second - runs[0].first > 15);
    QVERIFY(runs[1].second - runs[1].first > 15);
}

// p, drawn in green, is r at t = 90°: it rises from F on the side of the axis
// towards which t turns, where r and P are (above the dashed axis).
void TestHelpFigures::parameterAtNinetyDegrees() {
    const QImage image = shell::help::renderFigure(QStringLiteral("elipse-polar"));
    int axis = -1, most = 0;
    for (int y = 0; y < image.height(); ++y) {
        int grey = 0;
        for (int x = 0; x < image.width(); ++x) grey += isGrey(image.pixelColor(x, y));
        if (grey > most) most = grey, axis = y;
    }
    QVERIFY2(most > image.width() / 4, "no dashed axis found");
    const auto green = rowRuns(image, 0, image.width(), isGreen);
    QVERIFY2(!green.isEmpty(), "p is not drawn");
    QVERIFY2(green.last().second <= axis + 1, "p reaches below the axis");
    QVERIFY2(axis - green.first().first > 30, "p is too short for the half chord");
    const auto red = rowRuns(image, 0, image.width(), isRed);
    QVERIFY2(red.first().first < axis - 30, "r and P are not above the axis");
}

// No light spot on the felt away from the balls: the elliptic table marks its
// second focus so (under the white ball, in its picture), but a parabola has
// no second focus, and the hyperbolic table's lies behind its curved cushion.
void TestHelpFigures::noSpotWithoutASecondFocus_data() {
    QTest::addColumn<QString>("table");
    QTest::newRow("parabolic") << QStringLiteral("mesa-parabolica");
    QTest::newRow("hyperbolic") << QStringLiteral("mesa-hiperbolica");
}

void TestHelpFigures::noSpotWithoutASecondFocus() {
    QFETCH(QString, table);
    const QImage image = shell::help::renderFigure(table);
    // A spot is a few pixels across with felt all round it; a ball's light
    // side has the rest of the ball beside it.
    const int reach = 4;
    bool found = false;
    for (int y = reach; y < image.height() - reach && !found; ++y)
        for (int x = reach; x < image.width() - reach && !found; ++x)
            found = isLight(image.pixelColor(x, y)) && isFelt(image.pixelColor(x - reach, y)) &&
                    isFelt(image.pixelColor(x + reach, y)) && isFelt(image.pixelColor(x, y - reach)) &&
                    isFelt(image.pixelColor(x, y + reach));
    QVERIFY2(!found, "a spot on the felt");
}

QTEST_MAIN(TestHelpFigures)
#include "tst_help_figures.moc"
