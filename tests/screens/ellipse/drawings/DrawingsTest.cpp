// The ellipse screen's own drawings as the student meets them: the reduced
// ellipse and the four-point conic of "Gráficos", the ellipse and its tangents
// of "Tangentes". Offscreen, through the controls' names, with every message
// box answered by a recorder. The kept canvas's image collects each whole
// drawing, so its pixels at known world points tell what was drawn.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QTabWidget>
#include <QtTest>

#include <cmath>

#include "graph/JanelaDeDesenho.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "tests/support/CanvasProbes.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/EllipseScreen.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "screens/ellipse/Form4.h"

using probes::palette;
using probes::Probe;
using probes::Probes;

namespace {

// The graph colour the tangent tests choose, unlike any fixed colour of the
// drawings, so that the light-blue markers stand out on the outline.
const QColor kGraphColour(128, 0, 128);

// Start of every interpreter error text. The refusal rows add the interpreter's own reason after
// it and the kind prefix before it, to match what written() returns.
const QString kError = QStringLiteral("Erro na expressão analítica:\n\n");

// Where a tangent through (x0, y0) of the ellipse with slope m passes at x.
double onLine(double x0, double y0, double m, double x) { return y0 + m * (x - x0); }

}  // namespace

// Reaches the screen's form fields, canvases and named controls through the private
// EllipseScreenAccess base. recorder answers every dialog, so no press blocks, and each test reads
// the recorded messages and the kept canvas image after its presses.
class EllipseDrawingsTest : public QObject, private EllipseScreenAccess {
    Q_OBJECT

    DialogRecorder recorder;

    // Read at call time, so it gives the colour the drawing window holds now. Tests that first
    // choose kGraphColour compare against that constant instead.
    QRgb graphColour() { return janela().CorGráfico().rgb(); }

    void setText(const QString& box, const QString& text) { control<QLineEdit>(box)->setText(text); }

    // Presses a button on its own page, as the student would.
    void press(const QString& button) {
        // The tab is chosen by the frame that holds the button. A button in neither frame is
        // clicked on whatever page is current.
        QAbstractButton* b = control<QAbstractButton>(button);
        QTabWidget* tabs = control<QTabWidget>(QStringLiteral("SSTab1"));
        if (control<QWidget>(QStringLiteral("FrameTangentes"))->isAncestorOf(b)) tabs->setCurrentIndex(2);
        else if (control<QWidget>(QStringLiteral("FrameGráficos"))->isAncestorOf(b)) tabs->setCurrentIndex(1);
        b->click();
    }

    // One step of a table: "Box=text" types into a box, "Box+" ticks a check
    // box, anything else presses that button.
    void step(const QString& s) {
        // The '=' must come after at least one character. So 'ElipseA=5-10' types '5-10',
        // 'Text18=' empties the box, 'CentroElipse+' ticks that box and 'Command7' presses it. The
        // '=' test comes first, so a text like 'Box=x+' types 'x+' rather than ticking. A '+' step
        // only ever ticks, never unticks.
        if (const int eq = s.indexOf(QLatin1Char('=')); eq > 0)
            setText(s.left(eq), s.mid(eq + 1));
        else if (s.endsWith(QLatin1Char('+')))
            control<QCheckBox>(s.chopped(1))->setChecked(true);
        else
            press(s);
    }

    // A fresh image of the kept canvas on each call, so an image taken before a press can be
    // compared with one taken after it.
    QImage image() { return probes::keptImage(kept()); }

    // reach goes to probes::shows unchanged; the tests pass 0 or 2 in place of the default 1 where
    // a probe needs it.
    bool shows(const QImage& img, double x, double y, QRgb colour, int reach = 1) {
        return probes::shows(kept(), img, x, y, colour, reach);
    }

    // One image serves the whole list, so every probe sees the same drawing, and probes::describe
    // names the probe that failed.
    void verifyProbes(const Probes& list) {
        const QImage img = image();
        for (const Probe& p : list) QVERIFY2(shows(img, p.x, p.y, p.colour), qPrintable(probes::describe(p)));
    }

    static int pixelsOf(const QImage& img, QRgb colour) { return probes::pixelsOf(img, colour); }

    // The kept canvas must be the one shown and the live one hidden. Every recorded message must
    // have come while the kept canvas showed and the live one did not.
    void verifyNormalState() {
        QVERIFY(kept().isVisible());
        QVERIFY(!live().isVisible());
        for (const DialogRecorder::Message& m : recorder.messages) {
            QVERIFY2(m.keptShown && !m.liveShown, qPrintable(m.text));
        }
    }

    // everyColour answers the colour dialog that CorDoGráfico opens. It is reset straight after,
    // so the choice holds for this one press.
    void chooseGraphColour(const QColor& colour) {
        recorder.everyColour = colour;
        press(QStringLiteral("CorDoGráfico"));
        recorder.everyColour.reset();
    }

    // The design tangent ellipse, a 5 and b 3, with the tangent tests' graph colour.
    void drawTangentEllipse() {
        // Every tangent test starts from this colour, so probes in kGraphColour tell the outline
        // apart from the light-blue markers.
        chooseGraphColour(kGraphColour);
        press(QStringLiteral("DesenharElipseTangente"));
        QVERIFY(recorder.messages.isEmpty());
        // -1 marks the tangent page's ellipse as drawn. reduced_ellipse_with_its_elements checks
        // that the flag stays 0 after a drawing on Gráficos.
        QCOMPARE(form().ElipseDesenhada, qint16(-1));
    }

private slots:
    void initTestCase() {
        platform::installFontSubstitutions();
        platform::setDialogAnswerer(&recorder);
        // canvasesShown is handed to the recorder. verifyNormalState then reads keptShown and
        // liveShown on each recorded message.
        recorder.canvasesShown = &EllipseScreenAccess::canvasesShown;
    }

    // Unloads before removing the answerer, so any dialog raised while unloading still goes to the
    // recorder.
    void cleanupTestCase() {
        form().unload();
        platform::setDialogAnswerer(nullptr);
    }

    // Every test starts from a screen just shown: design texts, start
    // settings, axes alone, no ellipse on "Tangentes". The semi-axes survive
    // a new load, so they are cleared by hand.
    void init() {
        form().unload();
        form().show();
        form().SemiEixoA.reset();
        form().SemiEixoB.reset();
        form().AbcissaDoPonto.reset();
        // Cleared per test, so each test counts only its own messages and no colour answer carries
        // over.
        recorder.messages.clear();
        recorder.everyColour.reset();
        QVERIFY(kept().isVisible());
    }

    // ---- "Gráficos": the reduced ellipse ----------------------------------------

    void reduced_ellipse_with_its_elements_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<Probes>("probes");

        // graph and blue are both palette(9), so these rows tell the outline from the centre only
        // by where they probe.
        const QRgb graph = palette(9), blue = palette(9), red = palette(12), green = palette(10);
        // Design texts: a 5, b 3, centre (-1, 4); outline x -6..4, y 1..7.
        const Probes outline{{-6, 4, graph}, {4, 4, graph}, {-1, 1, graph}, {-1, 7, graph}};
        QTest::newRow("design outline") << QStringList{} << 5.0 << 3.0 << outline;
        QTest::newRow("centre") << QStringList{"CentroElipse+"} << 5.0 << 3.0 << Probes{{-1, 4, blue}};
        // c = √(a² − b²) = √(25 − 9) = 4, so the foci lie at -1 ± 4 on y = 4, at (3, 4) and (-5,
        // 4).
        QTest::newRow("foci") << QStringList{"FocosElipse+"} << 5.0 << 3.0 << Probes{{3, 4, red}, {-5, 4, red}};
        QTest::newRow("vertices") << QStringList{"VérticesElipse+"} << 5.0 << 3.0
                                  << Probes{{-6, 4, green}, {4, 4, green}, {-1, 1, green}, {-1, 7, green}};
        // The probes lie inside the ends of each axis: on the major axis at y = 4, and on the
        // minor axis at x = -1.
        QTest::newRow("axes") << QStringList{"EixosElipse+"} << 5.0 << 3.0
                              << Probes{{-3.5, 4, graph}, {2.5, 4, graph}, {-1, 2, graph}, {-1, 6.5, graph}};
        // The directrices stand at a²/c = 25/4 = 6.25 from the centre, at x = -1 + 6.25 = 5.25 and
        // x = -1 − 6.25 = -7.25. Probes far above and below the outline show they are drawn as
        // full vertical lines.
        QTest::newRow("directrices alone, in the graph colour")
            << QStringList{"DirectrizesElipse+"} << 5.0 << 3.0
            << Probes{{5.25, 8, graph}, {5.25, -8, graph}, {-7.25, 8, graph}, {-7.25, -11.5, graph}};
        // Drawn after the vertices they take the vertices' green, and after the foci the foci's
        // red. With neither ticked they take the graph colour, as in the row above.
        QTest::newRow("directrices after the vertices, green")
            << QStringList{"VérticesElipse+", "DirectrizesElipse+"} << 5.0 << 3.0
            << Probes{{5.25, 8, green}, {-7.25, -8, green}};
        QTest::newRow("directrices after the foci, red")
            << QStringList{"FocosElipse+", "DirectrizesElipse+"} << 5.0 << 3.0
            << Probes{{5.25, 8, red}, {-7.25, -8, red}};
        // With b above a the major axis turns vertical, still with c = 4. The foci lie at (-1, 4 ±
        // 4) = (-1, 8) and (-1, 0). The directrices are horizontal at y = 4 ± 6.25 = 10.25 and
        // -2.25. The outline's extreme points are (2, 4) and (-1, 9).
        QTest::newRow("major axis vertical")
            << QStringList{"ElipseA=3", "ElipseB=5", "FocosElipse+", "DirectrizesElipse+"} << 3.0 << 5.0
            << Probes{{-1, 8, red}, {-1, 0, red}, {6, 10.25, red}, {-9, -2.25, red}, {2, 4, graph}, {-1, 9, graph}};
        // The boxes are evaluated: 2pi gives a = 2π and 3sqr(1) gives 3. x-1 gives -1, so x reads
        // as 0 here, and 2*2 gives 4. The centre stays at (-1, 4).
        QTest::newRow("expressions in the boxes")
            << QStringList{"ElipseA=2pi", "ElipseB=3sqr(1)", "TranslElipseX=x-1", "TranslElipseY=2*2"}
            << 2 * M_PI << 3.0 << Probes{{-1 + 2 * M_PI, 4, graph}, {-1, 7, graph}};
        // '5-10' is accepted and stored as -5, drawing the same outline as a = 5. The literal '
        // -5' among the refusals is turned away.
        QTest::newRow("negative a from an expression")
            << QStringList{"ElipseA=5-10"} << -5.0 << 3.0 << outline;
    }

    void reduced_ellipse_with_its_elements() {
        QFETCH(QStringList, steps);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(Probes, probes);

        for (const QString& s : steps) step(s);
        press(QStringLiteral("DesenharElipse"));

        QVERIFY(recorder.messages.isEmpty());
        // Both optionals must hold a value before they are dereferenced below.
        QVERIFY(form().SemiEixoA && form().SemiEixoB);
        QCOMPARE_LE(std::abs(*form().SemiEixoA - a), 1e-12);   // the interpreter's pi has 15 digits
        QCOMPARE(*form().SemiEixoB, b);
        verifyProbes(probes);
        verifyNormalState();
        // The tangent page's flag is not this drawing's.
        QCOMPARE(form().ElipseDesenhada, qint16(0));
    }

    void transparent_interior_and_opaque_fill() {
        press(QStringLiteral("DesenharElipse"));
        // The y axis crosses the interior at x = 0; with no fill it shows.
        QVERIFY(shows(image(), 0, 4.5, palette(0)));
        QVERIFY(!shows(image(), -1, 4, palette(12)));

        // Index 0 is the opaque fill. The second drawing goes over the first on the kept canvas,
        // so the fill must cover the axis pixels that showed inside.
        control<QComboBox>(QStringLiteral("ImageCombo2"))->setCurrentIndex(0);   // 'Opaco'
        press(QStringLiteral("DesenharElipse"));
        // reach 0 asks for the fill at the centre's own pixel.
        QVERIFY(shows(image(), -1, 4, palette(12), 0));
        QVERIFY(!shows(image(), 0, 4.5, palette(0)));
        // The outline, drawn with the fill, still shows round it.
        QVERIFY(shows(image(), 4, 4, palette(9)));
    }

    // a = b = 4 gives c = 0, so both foci fall on the centre (-1, 4), drawn in red.
    void circle_has_its_foci_on_the_centre_and_no_directrix() {
        setText(QStringLiteral("ElipseA"), QStringLiteral("4"));
        setText(QStringLiteral("ElipseB"), QStringLiteral("4"));
        control<QCheckBox>(QStringLiteral("FocosElipse"))->setChecked(true);
        press(QStringLiteral("DesenharElipse"));
        const QImage withoutDirectrices = image();
        QVERIFY(shows(withoutDirectrices, -1, 4, palette(12), 0));

        // The same circle again, over itself: only directrices could change
        // a pixel.
        control<QCheckBox>(QStringLiteral("DirectrizesElipse"))->setChecked(true);
        // With c = 0 the distance a²/c has no value. An unchanged image with no message shows that
        // ticking the directrices drew nothing more.
        press(QStringLiteral("DesenharElipse"));
        QVERIFY(recorder.messages.isEmpty());
        QCOMPARE(image(), withoutDirectrices);
    }

    void reduced_ellipse_refusals_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");

        const QString ab = QStringLiteral("i:É indispensável indicar os valores de a>0 e de b>0.");
        QTest::newRow("negative a") << "ElipseA" << " -5" << ab;
        QTest::newRow("zero a") << "ElipseA" << "0" << ab;
        QTest::newRow("empty b") << "ElipseB" << "" << ab;
        // Every row refused with the a>0 text lacks a leading number above zero: ' -5', '0', '',
        // 'sqr(2)', 'pi'. '5-10' passes on its leading 5 and is then evaluated.
        QTest::newRow("sqr(2) has no leading number") << "ElipseA" << "sqr(2)" << ab;
        QTest::newRow("pi has no leading number") << "ElipseB" << "pi" << ab;
        // These texts pass the leading-number test, '5)' and '5a' on their 5, and are then stopped
        // by the interpreter with its own reason.
        QTest::newRow("unbalanced a") << "ElipseA" << "5)" << "i:" + kError + "Número de parênteses incorrecto.";
        QTest::newRow("a names a variable") << "ElipseA" << "5a" << "i:" + kError + "Variável não definida: a";
        QTest::newRow("incomplete b") << "ElipseB" << "3+" << "i:" + kError + "Expressão inválida";
        QTest::newRow("h names a variable") << "TranslElipseX" << "-1+y" << "i:" + kError + "Variável não definida: y";
        QTest::newRow("incomplete k") << "TranslElipseY" << "4*" << "i:" + kError + "Expressão inválida";
    }

    // A refused press draws nothing and leaves the semi-axes of the last
    // drawing.
    void reduced_ellipse_refusals() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);

        // Values that no design text gives, so a refusal that wrote the semi-axes would show in
        // the comparisons below.
        form().SemiEixoA = 7;
        form().SemiEixoB = 2;
        const QImage before = image();
        setText(box, text);
        press(QStringLiteral("DesenharElipse"));

        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(written(recorder.messages[0]), message);
        // A refused press leaves the kept image the same, pixel for pixel.
        QCOMPARE(image(), before);
        QCOMPARE(form().SemiEixoA, std::optional<double>(7));
        QCOMPARE(form().SemiEixoB, std::optional<double>(2));
        verifyNormalState();
    }

    void flattened_ellipse_draws_no_outline() {
        // '3-3' passes the leading-number test on its 3 and evaluates to 0, which is drawn rather
        // than refused.
        setText(QStringLiteral("ElipseB"), QStringLiteral("3-3"));
        control<QCheckBox>(QStringLiteral("DirectrizesElipse"))->setChecked(true);
        press(QStringLiteral("DesenharElipse"));
        QVERIFY(recorder.messages.isEmpty());
        QCOMPARE(form().SemiEixoB, std::optional<double>(0));
        // Its directrices stand at a²/c = 5 from the centre: x = 4 and x = -6.
        QVERIFY(shows(image(), 4, 8, graphColour()));
        QVERIFY(shows(image(), -6, 8, graphColour()));
        // No graph colour within reach 2 of the centre: not even a flat segment along y = 4 is
        // drawn.
        QVERIFY(!shows(image(), -1, 4, graphColour(), 2));
        verifyNormalState();
    }

    // ---- "Gráficos": the conic through four points ---------------------------------

    void four_points_data() {
        QTest::addColumn<QStringList>("points");   // xx1, yy1, ..., xx4, yy4
        QTest::addColumn<QList<QPointF>>("discs");
        QTest::addColumn<QList<QPointF>>("onCurve");

        // 44x² + 19y² - 132x - 33y - 612 = 0, the design points' ellipse.
        auto designY = [](double x, double sign) {
            // Solves 19y² − 33y + c = 0 with c = 44x² − 132x − 612, giving y = (33 ± √(33² −
            // 4·19·c))/38. At x = 1.5, c = -711 and y ≈ 7.05 or -5.31.
            const double c = -(612 + 132 * x - 44 * x * x);
            return (33 + sign * std::sqrt(33.0 * 33 - 4 * 19 * c)) / 38;
        };
        // These points are not among the four given points: both roots at x = 1.5, and one root
        // each at -1.5 and 4.5.
        const QList<QPointF> designCurve{{1.5, designY(1.5, 1)}, {1.5, designY(1.5, -1)},
                                         {-1.5, designY(-1.5, 1)}, {4.5, designY(4.5, -1)}};
        QTest::newRow("design points")
            << QStringList{"-2", "4", "2", "7", "-1", "-4", "4", "-4"}
            << QList<QPointF>{{-2, 4}, {2, 7}, {-1, -4}, {4, -4}} << designCurve;
        // 'x+2' gives 2, so x counts as 0 here too, and ' -4 ' with blanks round it reads as -4.
        QTest::newRow("the same points as expressions")
            << QStringList{"-sqr(4)", "2*2", "x+2", "7", "-1", "-4", "4", " -4 "}
            << QList<QPointF>{{-2, 4}, {2, 7}, {-1, -4}, {4, -4}} << designCurve;
        // The first and third points swap places, yet the same discs and curve are expected, so
        // the order of the points does not change the conic.
        QTest::newRow("two points exchanged")
            << QStringList{"-1", "-4", "2", "7", "-2", "4", "4", "-4"}
            << QList<QPointF>{{-2, 4}, {2, 7}, {-1, -4}, {4, -4}} << designCurve;
        // The circle's probes avoid the given points, for example (-2.5, √18.75) ≈ (-2.5, 4.33).
        QTest::newRow("circle x²+y²=25")
            << QStringList{"3", "4", "-3", "4", "5", "0", "0", "-5"}
            << QList<QPointF>{{3, 4}, {-3, 4}, {5, 0}, {0, -5}}
            << QList<QPointF>{{4, -3}, {-4, -3}, {3, -4}, {0, 5}, {-2.5, std::sqrt(25 - 6.25)}};
        QTest::newRow("hyperbola x²-y²=9")
            << QStringList{"3", "0", "-3", "0", "5", "4", "5", "-4"}
            << QList<QPointF>{{3, 0}, {-3, 0}, {5, 4}, {5, -4}}
            << QList<QPointF>{{-5, 4}, {-5, -4}, {4, std::sqrt(7.0)}, {-10, -std::sqrt(91.0)}};
        QTest::newRow("parabola y=x², no y² term")
            << QStringList{"0", "0", "1", "1", "-1", "1", "2", "4"}
            << QList<QPointF>{{0, 0}, {1, 1}, {-1, 1}, {2, 4}}
            << QList<QPointF>{{0.5, 0.25}, {-2.5, 6.25}, {3, 9}, {-0.3, 0.09}};
        // Probes far beyond the given points on x = 1 and x = 3 show each line drawn well past
        // them.
        QTest::newRow("vertical lines x=1 and x=3, no y² term")
            << QStringList{"1", "0", "1", "2", "3", "0", "3", "5"}
            << QList<QPointF>{{1, 0}, {1, 2}, {3, 0}, {3, 5}}
            << QList<QPointF>{{1, -6}, {1, 9}, {3, -10}, {3, 11}};
        QTest::newRow("lines y=1 and y=3")
            << QStringList{"0", "1", "2", "1", "5", "1", "1", "3"}
            << QList<QPointF>{{0, 1}, {2, 1}, {5, 1}, {1, 3}}
            << QList<QPointF>{{-8, 1}, {9, 1}, {-8, 3}, {9, 3}};
    }

    void four_points() {
        QFETCH(QStringList, points);
        QFETCH(QList<QPointF>, discs);
        QFETCH(QList<QPointF>, onCurve);

        // Set first, so the checks at the end show that the conic's press writes neither field.
        form().SemiEixoA = 5;
        form().SemiEixoB = 3;
        const char* boxes[] = {"xx1", "yy1", "xx2", "yy2", "xx3", "yy3", "xx4", "yy4"};
        for (int i = 0; i < 8; ++i) setText(QString::fromLatin1(boxes[i]), points[i]);
        press(QStringLiteral("DesenharQuatroPontos"));

        QVERIFY(recorder.messages.isEmpty());
        const QImage img = image();
        // The discs are red, palette(12), and are probed with reach 2. The curve points are probed
        // in the current graph colour.
        for (const QPointF& d : discs)
            QVERIFY2(shows(img, d.x(), d.y(), palette(12), 2),
                     qPrintable(QStringLiteral("no disc at (%1, %2)").arg(d.x()).arg(d.y())));
        for (const QPointF& p : onCurve)
            QVERIFY2(shows(img, p.x(), p.y(), graphColour()),
                     qPrintable(QStringLiteral("no dot at (%1, %2)").arg(p.x()).arg(p.y())));
        // The conic's coefficients are no semi-axes: the fields stay.
        QCOMPARE(form().SemiEixoA, std::optional<double>(5));
        QCOMPARE(form().SemiEixoB, std::optional<double>(3));
        verifyNormalState();
    }

    // Four points on y = x: not one pixel of graph colour and no message, yet the red discs are
    // still drawn.
    void collinear_points_draw_their_discs_only() {
        const char* boxes[] = {"xx1", "yy1", "xx2", "yy2", "xx3", "yy3", "xx4", "yy4"};
        const char* texts[] = {"0", "0", "1", "1", "2", "2", "3", "3"};
        for (int i = 0; i < 8; ++i) setText(QString::fromLatin1(boxes[i]), QString::fromLatin1(texts[i]));
        press(QStringLiteral("DesenharQuatroPontos"));
        QVERIFY(recorder.messages.isEmpty());
        QCOMPARE(pixelsOf(image(), graphColour()), 0);
        QVERIFY(shows(image(), 3, 3, palette(12), 0));
    }

    void four_points_refusals_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");

        const QString all = QStringLiteral("i:É necessário indicar as coordenadas de todos os pontos");
        QTest::newRow("empty first box") << "xx1" << "" << all;
        // Blanks alone count the same as an empty box.
        QTest::newRow("blanks in the last box") << "yy4" << "   " << all;
        QTest::newRow("a name that is no variable") << "yy2" << "y"
                                                    << "i:" + kError + "Variável não definida: y";
        QTest::newRow("unbalanced") << "xx3" << "(2" << "i:" + kError + "Número de parênteses incorrecto.";
        QTest::newRow("unknown function") << "xx4" << "f(2)" << "i:" + kError + "Função não definida: f()";
    }

    // Nothing drawn, no semi-axis written.
    void four_points_refusals() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);

        // Set first, so a refused press that wrote a semi-axis would show.
        form().SemiEixoA = 5;
        form().SemiEixoB = 3;
        const QImage before = image();
        setText(box, text);
        press(QStringLiteral("DesenharQuatroPontos"));
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(written(recorder.messages[0]), message);
        QCOMPARE(image(), before);
        QCOMPARE(form().SemiEixoA, std::optional<double>(5));
        QCOMPARE(form().SemiEixoB, std::optional<double>(3));
        verifyNormalState();
    }

    // ---- "Tangentes" --------------------------------------------------------------

    void tangent_ellipse_and_its_fields() {
        // The probes (3, 2.4) and (-4, -1.8) lie on x²/25 + y²/9 = 1: 9/25 + 5.76/9 = 0.36 + 0.64
        // = 1.
        drawTangentEllipse();
        QCOMPARE(form().SemiEixoA, std::optional<double>(5));
        QCOMPARE(form().SemiEixoB, std::optional<double>(3));
        // The tangent ellipse's press also stores the abscissa, 2 from the design text.
        QCOMPARE(form().AbcissaDoPonto, std::optional<double>(2));
        const QRgb g = kGraphColour.rgb();
        verifyProbes({{5, 0, g}, {-5, 0, g}, {0, 3, g}, {0, -3, g}, {3, 2.4, g}, {-4, -1.8, g}});
        verifyNormalState();
    }

    void tangents_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Probes>("probes");

        const QRgb blue = palette(9), red = palette(12), graph = kGraphColour.rgb();
        // a 5, b 3, x0 2: points (2, ±2.7495), tangents y = ±3.2733 ∓ 0.2619x.
        const double y0 = 3 * std::sqrt(1 - 4.0 / 25);
        const double m = -(2 * 9) / (25 * y0);
        QTest::newRow("at abscissa 2")
            << QStringList{"Desenhar1"}
            << Probes{{2, y0, blue}, {2, -y0, blue}, {-8, 9 / y0 - 8 * m, red}, {-8, -(9 / y0 - 8 * m), red},
                      {11, 9 / y0 + 11 * m, red}, {11, -(9 / y0 + 11 * m), red}};
        // At a vertex the tangent is the vertical x = 5, probed far above and below it. The point
        // (5, 0) is the blue marker.
        QTest::newRow("at the vertex 5")
            << QStringList{"Text18=5", "Desenhar1"} << Probes{{5, 11.5, red}, {5, -11.5, red}, {5, 0, blue}};
        QTest::newRow("at the vertex -5")
            << QStringList{"Text18=-5", "Desenhar1"} << Probes{{-5, 7, red}, {-5, -11.9, red}, {-5, 0, blue}};
        // (4, 6): slopes 0.5131 and -5.8465.
        const double s = std::sqrt(819.0);
        // A line y = 6 + m(x − 4) touches the ellipse when c² = a²m² + b² with c = 6 − 4m. That
        // gives 9m² + 48m − 27 = 0, whose roots are these.
        const double m1 = (-24 + s) / 9, m2 = (-24 - s) / 9;
        QTest::newRow("from the point (4, 6)")
            << QStringList{"Desenhar2"}
            << Probes{{4, 6, blue}, {-10, onLine(4, 6, m1, -10), red}, {8, onLine(4, 6, m1, 8), red},
                      {3.5, onLine(4, 6, m2, 3.5), red}, {6.5, onLine(4, 6, m2, 6.5), red}};
        // One tangent is the vertical x = 5. For the other, c = 6 − 5m makes 36 − 60m = 9 once the
        // m² terms cancel, so m = 0.45.
        QTest::newRow("from above the vertex (5, 6)")
            << QStringList{"Text14=5", "Desenhar2"}
            << Probes{{5, 6, blue}, {5, -8, red}, {5, 11, red}, {-5, onLine(5, 6, 0.45, -5), red},
                      {10, onLine(5, 6, 0.45, 10), red}};
        // The mirror of the row above: the vertical x = -5 and slope -0.45.
        QTest::newRow("from above the vertex (-5, 6)")
            << QStringList{"Text14=-5", "Desenhar2"}
            << Probes{{-5, 6, blue}, {-5, -8, red}, {5, onLine(-5, 6, -0.45, 5), red}};
        // The line box's 2x−6 is drawn in the graph colour, with (1, -4) and (7, 8) on it.
        // Tangents of slope 2 have c² = 25·4 + 9 = 109, so they are y = 2x ± √109.
        QTest::newRow("parallel to 2x-6")
            << QStringList{"Desenhar3"}
            << Probes{{1, -4, graph}, {7, 8, graph}, {-2, -4 + std::sqrt(109.0) + 0, red},
                      {2, 4 - std::sqrt(109.0), red}, {-10, -20 + std::sqrt(109.0), red}};
        // The probes expect y = x in the graph colour, slope 1. Its tangents then have c² = 25 + 9
        // = 34.
        QTest::newRow("x^2 is read as the line y = x")
            << QStringList{"Text13=x^2", "Desenhar3"}
            << Probes{{3, 3, graph}, {-9, -9, graph}, {-3, -3 + std::sqrt(34.0), red}, {3, 3 - std::sqrt(34.0), red}};
        // With a = 2π the outline reaches (2π, 0). At abscissa 6, y = 3√(1 − 36/(4π²)) ≈ 3√0.088 ≈
        // 0.89.
        QTest::newRow("2pi in the tangent ellipse's a")
            << QStringList{"ElipseA1=2pi", "DesenharElipseTangente", "Text18=6", "Desenhar1"}
            << Probes{{2 * M_PI, 0, graph}, {6, 3 * std::sqrt(1 - 36 / (4 * M_PI * M_PI)), blue}};
    }

    void tangents() {
        QFETCH(QStringList, steps);
        QFETCH(Probes, probes);

        drawTangentEllipse();
        for (const QString& s : steps) step(s);
        QVERIFY(recorder.messages.isEmpty());
        verifyProbes(probes);
        verifyNormalState();
    }

    // An ellipse refused for its abscissa changes nothing the tangent buttons
    // read: after a = 5, b = 3 the tangent at 2 still touches that ellipse,
    // pixel for pixel as if the refused press had never been made.
    void refused_ellipse_keeps_the_drawn_semi_axes_data() {
        QTest::addColumn<QStringList>("refused");
        QTest::newRow("a 4, abscissa 6") << QStringList{"ElipseA1=4", "Text18=6"};
        QTest::newRow("a 4 and b 1, abscissa 6") << QStringList{"ElipseA1=4", "ElipseB1=1", "Text18=6"};
        // '3-3' passes on its leading 3 and evaluates to 0, which leaves no point at abscissa 2.
        QTest::newRow("a 3-3, abscissa 2") << QStringList{"ElipseA1=3-3", "Text18=2"};
    }

    void refused_ellipse_keeps_the_drawn_semi_axes() {
        QFETCH(QStringList, refused);

        drawTangentEllipse();
        press(QStringLiteral("Desenhar1"));
        const QImage expected = image();

        // The expected image is drawn first, then init() resets the screen. Both drawings
        // therefore start from the same freshly shown screen.
        init();
        drawTangentEllipse();
        for (const QString& s : refused) step(s);
        press(QStringLiteral("DesenharElipseTangente"));
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(written(recorder.messages[0]), QStringLiteral("-:A elipse não tem pontos com essa abcissa."));
        QCOMPARE(form().SemiEixoA, std::optional<double>(5));
        QCOMPARE(form().SemiEixoB, std::optional<double>(3));

        setText(QStringLiteral("Text18"), QStringLiteral("2"));
        press(QStringLiteral("Desenhar1"));
        // Still the single refusal: the tangent press added no message.
        QCOMPARE(recorder.messages.size(), 1);
        // The markers at the points of abscissa 2 of the a = 5 ellipse, its
        // outline beside them, and the tangents through them; none of the
        // a = 4 ellipse's tangents (y = ±(3.4641 - 0.4330x)).
        const double y0 = 3 * std::sqrt(1 - 4.0 / 25), m = -(2 * 9) / (25 * y0);
        // The a = 5 outline at x = 2.6: 3√(1 − 6.76/25) = 3√0.7296 ≈ 2.5625.
        const double yBeside = 3 * std::sqrt(1 - 2.6 * 2.6 / 25);
        const QRgb blue = palette(9), red = palette(12), g = kGraphColour.rgb();
        verifyProbes({{2, y0, blue}, {2, -y0, blue}, {2.6, yBeside, g}, {2.6, -yBeside, g},
                      {-8, 9 / y0 - 8 * m, red}, {11, -(9 / y0 + 11 * m), red}});
        const QImage img = image();
        // For a = 4 at abscissa 2: y0 = 3√0.75 ≈ 2.598, intercept 9/2.598 ≈ 3.4641, slope
        // −18/(16·2.598) ≈ −0.4330.
        QVERIFY(!shows(img, -8, 3.4641 + 8 * 0.4330, red));
        QVERIFY(!shows(img, 11, -(3.4641 - 11 * 0.4330), red));
        QCOMPARE(img, expected);
        verifyNormalState();
    }

    // The tangent buttons draw on the kept canvas over the ellipse, with the
    // width the canvases had: after an erase on "Gráficos" the ellipse is gone
    // and its tangents still come.
    void tangents_after_an_erase_of_the_graphs_page() {
        drawTangentEllipse();
        press(QStringLiteral("ApagarGráfico"));
        // The erase leaves no graph-colour pixel. The tangent press still finds the stored ellipse
        // and draws the point (2, 3√0.84) in blue.
        QCOMPARE(pixelsOf(image(), kGraphColour.rgb()), 0);
        press(QStringLiteral("Desenhar1"));
        QVERIFY(recorder.messages.isEmpty());
        QVERIFY(shows(image(), 2, 3 * std::sqrt(0.84), palette(9), 2));
    }

    // A general equation or the conic through four points drawn between the
    // tangents' ellipse and a tangent click is no ellipse of theirs: the
    // tangent at abscissa 2 still touches the ellipse a 5, b 3.
    void tangents_after_a_plot_keep_their_ellipse_data() {
        QTest::addColumn<QStringList>("steps");
        // One equation has an xy term and one has none; both are drawn through DesenharEquação,
        // and the four points through their own button.
        QTest::newRow("the worked plot (A 31, B -24)")
            << QStringList{"Equação=31x^2-24x*y+21y^2-39=0", "DesenharEquação"};
        QTest::newRow("a plot with B = 0") << QStringList{"Equação=x^2+y^2=4", "DesenharEquação"};
        QTest::newRow("the four points") << QStringList{"DesenharQuatroPontos"};
    }

    void tangents_after_a_plot_keep_their_ellipse() {
        QFETCH(QStringList, steps);
        drawTangentEllipse();
        for (const QString& s : steps) step(s);
        // The tangent at 2 must still touch the a 5, b 3 ellipse, whatever was plotted in between.
        press(QStringLiteral("Desenhar1"));
        QVERIFY(recorder.messages.isEmpty());
        const double y0 = 3 * std::sqrt(1 - 4.0 / 25);
        const double m = -(2 * 9) / (25 * y0);
        const QRgb blue = palette(9), red = palette(12);
        verifyProbes({{2, y0, blue}, {2, -y0, blue}, {-8, 9 / y0 - 8 * m, red}, {-8, -(9 / y0 - 8 * m), red},
                      {11, 9 / y0 + 11 * m, red}, {11, -(9 / y0 + 11 * m), red}});
        verifyNormalState();
    }

    void flattened_tangent_ellipse() {
        chooseGraphColour(kGraphColour);
        // Only b changes. '3-3' passes on its leading 3, evaluates to 0 and is accepted without a
        // message.
        setText(QStringLiteral("ElipseB1"), QStringLiteral("3-3"));
        press(QStringLiteral("DesenharElipseTangente"));
        QVERIFY(recorder.messages.isEmpty());
        // The flag is -1 even though no pixel of the graph colour is drawn.
        QCOMPARE(form().ElipseDesenhada, qint16(-1));
        QCOMPARE(pixelsOf(image(), kGraphColour.rgb()), 0);
        // Its points with abscissa 2 are one, on the axis; it has no tangent.
        press(QStringLiteral("Desenhar1"));
        QVERIFY(recorder.messages.isEmpty());
        QVERIFY(shows(image(), 2, 0, palette(9), 0));
        QCOMPARE(pixelsOf(image(), palette(12)), 0);
        // From (4, 6) the lines through the segment's ends (±5, 0).
        press(QStringLiteral("Desenhar2"));
        QVERIFY(recorder.messages.isEmpty());
        // From (4, 6) to (-5, 0) the slope is 6/9, and to (5, 0) it is −6.
        verifyProbes({{0, onLine(4, 6, 6.0 / 9, 0), palette(12)}, {4.5, onLine(4, 6, -6.0, 4.5), palette(12)}});
        verifyNormalState();
    }

    // The point's marker comes before the exterior test and stays.
    void point_on_the_ellipse_keeps_its_marker() {
        drawTangentEllipse();
        setText(QStringLiteral("Text14"), QStringLiteral("0"));
        setText(QStringLiteral("Text15"), QStringLiteral("3"));
        // (0, 3) lies on the ellipse: 0/25 + 9/9 = 1. One message comes, the blue marker stays and
        // no red tangent is drawn.
        press(QStringLiteral("Desenhar2"));
        QCOMPARE(recorder.messages.size(), 1);
        QVERIFY(shows(image(), 0, 3, palette(9), 0));
        QCOMPARE(pixelsOf(image(), palette(12)), 0);
        verifyNormalState();
    }

    void failed_line_draws_nothing() {
        drawTangentEllipse();
        const QImage before = image();
        // '2y' is refused with one message, and the image is left as it was.
        setText(QStringLiteral("Text13"), QStringLiteral("2y"));
        press(QStringLiteral("Desenhar3"));
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(image(), before);
    }

    // Every message of the tangent page, in the order its tests run, as the
    // student gets them from a sequence of inputs.
    void tangent_messages_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("messages");

        const QString first = QStringLiteral("i:Desenhe primeiro a elipse.");
        const QString ab = QStringLiteral("i:É indispensável indicar os valores de a>0 e de b>0.");
        const QString noPoints = QStringLiteral("A elipse não tem pontos com essa abcissa.");
        const QString abscissa = QStringLiteral("i:Tem de indicar a abcissa do ponto.");
        const QString point = QStringLiteral("i:Tem de indicar as coordenadas do ponto.");
        const QString notExterior = QStringLiteral("i:O ponto não está no exterior da elipse.");
        const QString line = QStringLiteral("i:Tem de indicar a equação da recta.");
        const QString ellipse = QStringLiteral("DesenharElipseTangente");

        QTest::newRow("no ellipse yet: at a point") << QStringList{"Desenhar1"} << QStringList{first};
        QTest::newRow("no ellipse yet: exterior point") << QStringList{"Desenhar2"} << QStringList{first};
        QTest::newRow("no ellipse yet: parallel") << QStringList{"Desenhar3"} << QStringList{first};
        // With no ellipse, each button stops at the 'draw first' text before it looks at its blank
        // box.
        QTest::newRow("no ellipse comes before a blank box")
            << QStringList{"Text18=", "Text14=", "Text13=", "Desenhar1", "Desenhar2", "Desenhar3"}
            << QStringList{first, first, first};
        QTest::newRow("a refused by its leading number") << QStringList{"ElipseA1=pi", ellipse} << QStringList{ab};
        // b = 0 fails the a>0 test, so no ellipse is stored and the tangent press then asks for
        // one.
        QTest::newRow("b zero") << QStringList{"ElipseB1=0", ellipse, "Desenhar1"} << QStringList{ab, first};
        QTest::newRow("the a>0 test comes before the abscissa test")
            << QStringList{"ElipseA1=-5", "Text18=6", ellipse} << QStringList{ab};
        // An abscissa outside the ellipse refuses the ellipse with the '-' kind. Nothing is
        // stored, so Desenhar1 asks for the ellipse.
        QTest::newRow("abscissa outside: plain box, no ellipse")
            << QStringList{"Text18=6", ellipse, "Desenhar1"} << QStringList{"-:" + noPoints, first};
        // The ellipse press reads the leading 2 and draws. Desenhar1 evaluates 2π ≈ 6.28, beyond a
        // = 5, and reports the same text with the 'i' kind.
        QTest::newRow("2pi: the ellipse reads 2, the tangent 6.28")
            << QStringList{"Text18=2pi", ellipse, "Desenhar1"} << QStringList{"i:" + noPoints};
        QTest::newRow("blank abscissa") << QStringList{ellipse, "Text18= ", "Desenhar1"} << QStringList{abscissa};
        QTest::newRow("blank x of the point") << QStringList{ellipse, "Text14=", "Desenhar2"} << QStringList{point};
        QTest::newRow("blank y of the point") << QStringList{ellipse, "Text15=   ", "Desenhar2"} << QStringList{point};
        QTest::newRow("point on the ellipse")
            << QStringList{ellipse, "Text14=0", "Text15=3", "Desenhar2"} << QStringList{notExterior};
        QTest::newRow("point inside") << QStringList{ellipse, "Text14=1", "Text15=-1", "Desenhar2"}
                                      << QStringList{notExterior};
        QTest::newRow("blank line") << QStringList{ellipse, "Text13=  ", "Desenhar3"} << QStringList{line};
        // The tangent press uses the stored a = 5 rather than the typed 4, so 4.5 lies inside and
        // no message comes.
        QTest::newRow("the stored a is used, not the box")
            << QStringList{ellipse, "ElipseA1=4", "Text18=4.5", "Desenhar1"} << QStringList{};
        // The second ellipse press is refused, since 4.5 is beyond a = 4. a stays 5, so Desenhar1
        // draws at 4.5 and the refusal is the only message.
        QTest::newRow("an ellipse refused for its abscissa leaves the last a")
            << QStringList{ellipse, "ElipseA1=4", "Text18=4.5", ellipse, "Desenhar1"}
            << QStringList{"-:" + noPoints};
        QTest::newRow("erasing on this page forgets the ellipse")
            << QStringList{ellipse, "Command7", "Desenhar1", ellipse, "Command5", "Desenhar3"}
            << QStringList{first, first};
        QTest::newRow("erasing on the graphs page does not")
            << QStringList{ellipse, "ApagarGráfico", "Desenhar1", "Command2", "Desenhar2"} << QStringList{};
        QTest::newRow("the four points keep the tangents' ellipse")
            << QStringList{ellipse, "DesenharQuatroPontos", "Desenhar1", "Desenhar2", "Desenhar3"}
            << QStringList{};
        // DesenharElipse stores a = 2 for this page as well, and abscissa 3 lies beyond it.
        QTest::newRow("the reduced ellipse brings its a")
            << QStringList{ellipse, "ElipseA=2", "DesenharElipse", "Text18=3", "Desenhar1"}
            << QStringList{"i:" + noPoints};
        QTest::newRow("interpreter error in a")
            << QStringList{"ElipseA1=5)", ellipse, "Desenhar1"}
            << QStringList{"i:" + kError + "Número de parênteses incorrecto.", first};
        QTest::newRow("interpreter error in the abscissa")
            << QStringList{ellipse, "Text18=2y", "Desenhar1"} << QStringList{"i:" + kError + "Variável não definida: y"};
        QTest::newRow("interpreter error in the point")
            << QStringList{ellipse, "Text15=(6", "Desenhar2"} << QStringList{"i:" + kError + "Número de parênteses incorrecto."};
        QTest::newRow("interpreter error in the line")
            << QStringList{ellipse, "Text13=2x+z", "Desenhar3"} << QStringList{"i:" + kError + "Variável não definida: z"};
        // (-5, -1) is exterior because 25/25 + 1/9 > 1, so both presses from points above a vertex
        // draw without a message.
        QTest::newRow("a vertex above an exterior point draws without complaint")
            << QStringList{ellipse, "Text14=5", "Desenhar2", "Text14=-5", "Text15=-1", "Desenhar2"} << QStringList{};
    }

    void tangent_messages() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, messages);

        // The steps run in order and every message is collected, so each row's list also fixes the
        // order of its messages.
        for (const QString& s : steps) step(s);
        QStringList got;
        for (const DialogRecorder::Message& m : recorder.messages) got << written(m);
        QCOMPARE(got, messages);
        verifyNormalState();
    }

    // ---- fields after the presses --------------------------------------------------

    void abscissa_of_the_point() {
        setText(QStringLiteral("Text18"), QStringLiteral("2pi"));
        press(QStringLiteral("DesenharElipseTangente"));
        QCOMPARE(form().AbcissaDoPonto, std::optional<double>(2));   // its leading number
        setText(QStringLiteral("Text18"), QStringLiteral("sqr(2)"));
        // Desenhar1 evaluates the whole box and stores √2, unlike the ellipse press, which kept
        // only the leading number.
        press(QStringLiteral("Desenhar1"));
        QCOMPARE(form().AbcissaDoPonto, std::optional<double>(std::sqrt(2.0)));
        // Desenhar2 stores the point's x, 4 from the design text.
        press(QStringLiteral("Desenhar2"));
        QCOMPARE(form().AbcissaDoPonto, std::optional<double>(4));
        // A press that the interpreter stops leaves it as it was.
        setText(QStringLiteral("Text14"), QStringLiteral("4+"));
        press(QStringLiteral("Desenhar2"));
        QCOMPARE(form().AbcissaDoPonto, std::optional<double>(4));
    }
};

QTEST_MAIN(EllipseDrawingsTest)
#include "DrawingsTest.moc"
