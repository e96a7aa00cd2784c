// The cubic screen's two methods as the student meets them: the equation
// typed or chosen, a button pressed, the curves with their roots in the
// drawing window and the cubic with its zeros in the small window. Offscreen,
// through the controls' names, every message box answered by a recorder. The
// kept canvas's image collects each whole drawing; the small window keeps no
// image, so what it shows is read from its screen.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QtTest>

#include <cmath>

#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "tests/support/CubicScreen.h"
#include "tests/support/DialogRecorder.h"

namespace {

QRgb palette(int index) { return platform::paletteColour(index).rgb() | 0xff000000u; }
const QRgb Red = palette(12), Green = palette(10), Black = palette(0);

// A world point: on which canvas, and what must (or must not) show there.
struct Probe {
    double x, y;
    QRgb colour;
};
using Probes = QList<Probe>;

// How many pixels of the colour lie within `reach` pixels of a world point.
int countAround(const platform::Canvas& canvas, const QImage& image, double x, double y, QRgb colour, int reach) {
    const QPoint p = canvas.pixelOf(x, y);
    int n = 0;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (image.rect().contains(q) && (image.pixel(q) | 0xff000000u) == colour) ++n;
        }
    return n;
}

// A thick dot (5 pixels across) stands out from a curve (1 pixel) and from
// the axis with its tick (a cross of 9 pixels in the 5 x 5 square).
constexpr int ThickDot = 14;

// Black pixels of the dotted drop at x, between two heights.
int dropPixels(const platform::Canvas& canvas, const QImage& image, double x, double from, double to) {
    const QPoint top = canvas.pixelOf(x, to), bottom = canvas.pixelOf(x, from);
    int n = 0;
    for (int py = top.y(); py <= bottom.y(); ++py)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.rect().contains(top.x() + dx, py) && (image.pixel(top.x() + dx, py) | 0xff000000u) == Black) ++n;
    return n;
}

}  // namespace

class CubicDrawingsTest : public QObject, private CubicScreenAccess {
    Q_OBJECT

    DialogRecorder recorder;

    void type(const QString& equation) { control<QLineEdit>(QStringLiteral("Equação"))->setText(equation); }
    void press(const QString& button) { control<QAbstractButton>(button)->click(); }

    QImage keptImage() { return kept().persistentImage().convertToFormat(QImage::Format_RGB32); }
    QImage smallImage() { return small().screenImage().convertToFormat(QImage::Format_RGB32); }

    bool thickOnKept(double x, double y, QRgb colour = Red) {
        return countAround(kept(), keptImage(), x, y, colour, 2) >= ThickDot;
    }
    bool zeroOnSmall(double x) { return countAround(small(), smallImage(), x, 0, Black, 2) >= ThickDot; }
    bool showsOnKept(double x, double y, QRgb colour) { return countAround(kept(), keptImage(), x, y, colour, 1) > 0; }

    void verifyNormalState() {
        QVERIFY(kept().isVisible());
        QVERIFY(!live().isVisible());
        QVERIFY(!form().loadedWindow()->testAttribute(Qt::WA_SetCursor));
        for (const DialogRecorder::Message& m : recorder.messages) QVERIFY2(m.keptShown && !m.liveShown, qPrintable(m.text));
    }

private slots:
    void initTestCase() {
        platform::installFontSubstitutions();
        platform::setDialogAnswerer(&recorder);
        recorder.canvasesShown = &CubicScreenAccess::canvasesShown;
    }

    void cleanupTestCase() {
        form().unload();
        platform::setDialogAnswerer(nullptr);
    }

    // Every test starts from the screen just shown: the design equation and
    // the axes alone.
    void init() {
        form().unload();
        form().show();
        recorder.messages.clear();
        QVERIFY(kept().isVisible());
    }

    // ---- the design equation x³ - 13x + 12 = 0, roots -4, 1 and 3 --------------

    void designEquation_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Probes>("roots");     // thick red dots at the roots' heights
        QTest::addColumn<Probes>("curves");    // thin dots of the two curves
        // y = x² against y = (13x - 12)/x; the root at -4 lies at height 16,
        // above the window, so only its dot on the axis shows there.
        QTest::newRow("Command3: y = x^2")
            << "Command3" << Probes{{1, 1, Red}, {3, 9, Red}}
            << Probes{{2, 4, Red}, {-2, 4, Red}, {2, 7, Green}, {0.5, -11, Green}, {6, 11, Green}};
        // y = x² - 13 against y = -12/x.
        QTest::newRow("Command4: dividing by x")
            << "Command4" << Probes{{-4, 3, Red}, {1, -12, Red}, {3, -4, Red}}
            << Probes{{2, -9, Red}, {-3, -4, Red}, {2, -6, Green}, {-6, 2, Green}};
    }

    void designEquation() {
        QFETCH(QString, button);
        QFETCH(Probes, roots);
        QFETCH(Probes, curves);
        press(button);
        QVERIFY(recorder.messages.isEmpty());
        verifyNormalState();

        for (const Probe& p : roots) QVERIFY2(thickOnKept(p.x, p.y), qPrintable(QStringLiteral("no root at (%1, %2)").arg(p.x).arg(p.y)));
        for (double x : {-4.0, 1.0, 3.0}) QVERIFY2(thickOnKept(x, 0), qPrintable(QStringLiteral("no root dot on the axis at %1").arg(x)));
        for (const Probe& p : curves) {
            QVERIFY2(showsOnKept(p.x, p.y, p.colour), qPrintable(QStringLiteral("no curve at (%1, %2)").arg(p.x).arg(p.y)));
        }
        // Not a root: no thick dot on the axis at 2 or -1.
        for (double x : {2.0, -1.0, -6.0}) QVERIFY(!thickOnKept(x, 0));
        // The dotted drops reach the axis from each root's height (from the
        // window's top for the root at height 16).
        const QImage image = keptImage();
        const double top = button == QLatin1String("Command3") ? 12.5 : 2.5;
        QVERIFY(dropPixels(kept(), image, -4, 0.5, top) > 20);
        QCOMPARE(dropPixels(kept(), image, -6, 0.5, 12), 0);

        // The small window: the cubic in red, its zeros as thick black dots.
        for (double x : {-4.0, 1.0, 3.0}) QVERIFY2(zeroOnSmall(x), qPrintable(QString::number(x)));
        for (double x : {-3.0, 2.0, 0.5}) QVERIFY(!zeroOnSmall(x));
        QVERIFY(countAround(small(), smallImage(), 2, -6, Red, 1) > 0);    // f(2) = -6
        QVERIFY(countAround(small(), smallImage(), 0.5, 5.625, Red, 1) > 0);  // f(0.5) = 5.625
    }

    // ---- the coefficients as the window shows them ------------------------------

    // x⁴ - 1 = 0 read through its four probes is 2x³ + x² - 2x - 1, whose
    // roots are -1, -0.5 and 1.
    void fourthPowerIsReadAsACubic() {
        type(QStringLiteral("x^4-1=0"));
        press(QStringLiteral("Command4"));
        QVERIFY(recorder.messages.isEmpty());
        QCOMPARE(control<QLineEdit>(QStringLiteral("Text1"))->text(), QStringLiteral("x^4-1-(0)"));
        QCOMPARE(control<QLineEdit>(QStringLiteral("Text2"))->text(), QStringLiteral("x^4-1-(0)-(-1)"));
        // y = 2x² + x - 2 against y = 1/x: heights -1, -2 and 1.
        QVERIFY(thickOnKept(-1, -1));
        QVERIFY(thickOnKept(-0.5, -2));
        QVERIFY(thickOnKept(1, 1));
        for (double x : {-1.0, -0.5, 1.0}) QVERIFY(zeroOnSmall(x));
        QVERIFY(countAround(small(), smallImage(), 0.5, -1.5, Red, 1) > 0);
    }

    void constantWrittenPlainly() {
        type(QStringLiteral("x^3-2.5=0"));
        press(QStringLiteral("Command3"));
        QVERIFY(recorder.messages.isEmpty());
        QVERIFY(control<QLineEdit>(QStringLiteral("Text2"))->text().endsWith(QStringLiteral("-(-2.5)")));
        const double root = std::cbrt(2.5);
        QVERIFY(thickOnKept(root, root * root));
        QVERIFY(zeroOnSmall(root));
    }

    // ---- messages -------------------------------------------------------------------

    void refusals_data() {
        QTest::addColumn<QString>("equation");
        QTest::addColumn<QString>("message");
        const QString none = QStringLiteral("A equação não é do terceiro grau.");
        QTest::newRow("empty") << "" << "Deve escrever a equação.";
        QTest::newRow("blanks") << "    " << "Deve escrever a equação.";
        QTest::newRow("no second side") << "x^3+1" << "Falta o segundo membro na equação.";
        QTest::newRow("second degree") << "2x^2+3=0" << none;
        QTest::newRow("residue of a second degree") << "0.1x^2+0.3x+0.7=0" << none;
        QTest::newRow("second variable") << "x^3+y=0" << none;
        QTest::newRow("parentheses") << "((x^3=1" << none;
        QTest::newRow("unknown function") << "abc(x)^3=1" << none;
        QTest::newRow("overflow at a probe") << "10^(400x)=0" << none;
    }

    void refusals() {
        QFETCH(QString, equation);
        QFETCH(QString, message);
        for (const char* button : {"Command3", "Command4"}) {
            recorder.messages.clear();
            const QImage before = keptImage(), smallBefore = smallImage();
            type(equation);
            press(QString::fromLatin1(button));
            QCOMPARE(recorder.messages.size(), 1);
            const DialogRecorder::Message& m = recorder.messages.front();
            QCOMPARE(m.text, message);
            QCOMPARE(m.title, QStringLiteral("Talvira"));
            QCOMPARE(m.icon, platform::MessageIcon::Information);
            verifyNormalState();
            QCOMPARE(keptImage(), before);
            QCOMPARE(smallImage(), smallBefore);
        }
    }

    // ---- roots the sweeps must not lose or invent ----------------------------------

    // Example 5's root at about -5.084 lies where the y = x² method's
    // hyperbola is steep: no x there reads alike to three decimals.
    void steepRootOfExample5() {
        auto* examples = control<QComboBox>(QStringLiteral("Combo1"));
        examples->setCurrentIndex(4);
        emit examples->activated(4);
        QCOMPARE(control<QLineEdit>(QStringLiteral("Equação"))->text(), QStringLiteral("x^3+5x^2-2x-8=0"));
        press(QStringLiteral("Command3"));
        const double root = -5.0838724;
        QVERIFY(thickOnKept(root, 0));
        QVERIFY(dropPixels(kept(), keptImage(), root, 0.5, 12.5) > 40);
        QVERIFY(zeroOnSmall(root));
    }

    // x³ - x = 0: the substitution and the division both lose the root 0,
    // which the small window still marks.
    void rootZeroLostByTheMethods_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Command3") << "Command3";
        QTest::newRow("Command4") << "Command4";
    }

    void rootZeroLostByTheMethods() {
        QFETCH(QString, button);
        type(QStringLiteral("x^3-x=0"));
        press(button);
        QVERIFY(recorder.messages.isEmpty());
        QVERIFY(thickOnKept(-1, 0));
        QVERIFY(thickOnKept(1, 0));
        QVERIFY(!thickOnKept(0, 0));
        for (double x : {-1.0, 0.0, 1.0}) QVERIFY(zeroOnSmall(x));
    }

    // ---- piling up, erasing, copying ----------------------------------------------

    void drawingsPileUpUntilErased() {
        // The axes as an erase leaves them (their letters take the font the
        // first axes leave, so the first picture differs there).
        press(QStringLiteral("Apagar"));
        const QImage axesOnly = keptImage(), smallAxesOnly = smallImage();
        press(QStringLiteral("Command3"));
        press(QStringLiteral("Command4"));
        QVERIFY(showsOnKept(2, 7, Green));    // the first press's hyperbola
        QVERIFY(showsOnKept(2, -6, Green));   // the second's
        QVERIFY(thickOnKept(1, 1) && thickOnKept(1, -12));
        // An activation redraws the axes over the drawing.
        form().loadedWindow()->activateWindow();
        QVERIFY(showsOnKept(2, 7, Green));

        press(QStringLiteral("Apagar"));
        verifyNormalState();
        QCOMPARE(keptImage(), axesOnly);
        QCOMPARE(smallImage(), smallAxesOnly);
    }

    void copyPutsTheKeptImageOnTheClipboard() {
        press(QStringLiteral("Command4"));
        QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
        press(QStringLiteral("CopiarGráfico"));
        const QImage copied = QGuiApplication::clipboard()->image();
        QVERIFY(!copied.isNull());
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), keptImage());
        QVERIFY(countAround(kept(), copied, 1, -12, Red, 2) >= ThickDot);
    }

    // The drawing shows on the live canvas as it grows; the pointer never
    // changes on this screen.
    void liveCanvasWithoutTheHourglass() {
        janela().MostrarTelaViva();
        QVERIFY(!kept().isVisible());
        QVERIFY(live().isVisible());
        QVERIFY(!form().loadedWindow()->testAttribute(Qt::WA_SetCursor));
        janela().MostrarTelaPermanente();
        QVERIFY(kept().isVisible());
        QVERIFY(!live().isVisible());
    }
};

QTEST_MAIN(CubicDrawingsTest)
#include "CubicDrawingsTest.moc"
