// The parabola screen's "Gráficos" drawings as the student meets them: the
// reduced parabolas with their elements and the parabolas through three
// points, their refusals and their reports of unreadable boxes.
#include <QComboBox>
#include <QElapsedTimer>
#include <QtTest>

#include <cmath>

#include "ParabolaDriver.h"

using probes::palette;
using probes::Probe;
using probes::Probes;

// Each test is a table whose steps follow ParabolaDriver::step: "Box=text" types, "Box+" ticks,
// and any other word presses that button.
class ParabolaGraphsTest : public QObject, private ParabolaDriver {
    Q_OBJECT

private slots:
    void initTestCase() { startTestCase(); }
    void cleanupTestCase() { endTestCase(); }
    // QtTest calls init before every data row, so each row starts on a newly loaded screen with
    // the graph colour chosen and no messages recorded.
    void init() { freshScreen(); }

    // ---- reduced parabolas --------------------------------------------------------

    void reducedParabolas_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Probes>("present");
        QTest::addColumn<Probes>("absent");
        // The element colours, checked in the first row: the focus (1, 0) and the directrix x = -1
        // are red, the vertex probe is blue, and the axis y = 0 is green.
        const QRgb g = graph(), red = palette(12), blue = palette(9), green = palette(10);
        // The trailing '+' makes each entry tick its element's check box.
        const QStringList all = {"FocoParábola+", "VérticeParábola+", "DirectrizParábola+", "EixoParábola+"};

        // y² = 4x from x = 0 to 12: y = ±2√x; focus (1, 0), directrix x = -1, axis y = 0.
        QTest::newRow("right, design, every element")
            << (all + QStringList{"DesenharParábolaH"})
            << Probes{{4, 4, g}, {4, -4, g}, {9, 6, g}, {1, 0, red}, {0, 0.1, blue}, {-1, 8, red}, {-1, -8, red},
                      {-8, 0, green}, {8, 0, green}}
            << Probes{{-4, 4, g}, {-1, 8, g}};
        // x² = 4y: focus (0, 1), directrix y = -1, axis x = 0; y < 12 for |x| < 6.93.
        QTest::newRow("left, design, every element")
            << (all + QStringList{"DesenharParábolaV"})
            << Probes{{4, 4, g}, {-6, 9, g}, {0, 1, red}, {5, -1, red}, {-8, -1, red}, {0, -8, green}, {0, 8, green}}
            << Probes{{7, 12.25, g}, {5, -1, g}};
        // With a = -2 the curve is y² = -2x: (-2, 2) gives 4 = -2·(-2), while (2, 2) would need 4
        // = -4.
        QTest::newRow("right, opening to the left")
            << QStringList{"ParábolaH=-2", "DesenharParábolaH"} << Probes{{-2, 2, g}, {-8, -4, g}}
            << Probes{{2, 2, g}};
        // x² = 4y moved to (x - 2)² = 4(y + 3): (6, 1) and (-2, 1) both give 16 = 4·4, and the
        // focus (0, 1) moves to (2, -2).
        QTest::newRow("moved by (2, -3)")
            << QStringList{"TranslParábolaX=2", "TranslParábolaY=-3", "FocoParábola+", "DesenharParábolaV"}
            << Probes{{6, 1, g}, {-2, 1, g}, {2, -2, red}} << Probes{{4, 4, g}};
        // The curve takes the value of "1/4", the elements its leading number 1.
        QTest::newRow("a typed as 1/4")
            << QStringList{"ParábolaH=1/4", "FocoParábola+", "DirectrizParábola+", "DesenharParábolaH"}
            << Probes{{4, 1, g}, {9, -1.5, g}, {0.25, 0, red}, {-0.25, 6, red}} << Probes{{4, 4, g}};
        // a = 2*2 = 4, and the probes (6, 4) and (-2, 4) fit (x - 2)² = 16 only when sqr(4) is
        // read as 2.
        QTest::newRow("expressions in the boxes")
            << QStringList{"ParábolaV=2*2", "TranslParábolaX=sqr(4)", "DesenharParábolaV"}
            << Probes{{6, 4, g}, {-2, 4, g}} << Probes{{4, 4, g}};
        // An empty h is pasted as "()", which counts as 0.
        QTest::newRow("empty h") << QStringList{"TranslParábolaX=", "DesenharParábolaH"} << Probes{{4, 4, g}}
                                 << Probes{};
        // A vertex beyond the window: no curve point, the elements all the same.
        QTest::newRow("vertex right of the window")
            << QStringList{"TranslParábolaX=13", "EixoParábola+", "DesenharParábolaH"} << Probes{{5, 0, green}}
            << Probes{{12, 1, g}};
    }

    void reducedParabolas() {
        QFETCH(QStringList, steps);
        QFETCH(Probes, present);
        QFETCH(Probes, absent);
        drawsSilently(steps, present, absent);
        // The pens are back at their rest, and no flag of "Tangentes" is set.
        for (platform::Canvas* c : {&kept(), &live()}) {
            QCOMPARE(c->penWidth(), 1);
            QCOMPARE(c->penColour(), QColor(0, 0, 0));
            QCOMPARE(c->fillStyle(), platform::FillStyle::Transparent);
        }
        // Drawing a reduced parabola must not mark either side as drawn for the tangents page.
        QCOMPARE(form().ParábolaEsquerdaDesenhada, qint16(0));
        QCOMPARE(form().ParábolaDireitaDesenhada, qint16(0));
    }

    void thicknessReachesTheCurve() {
        // Index 3 of this combo sets the thickness that the next curve is drawn with.
        control<QComboBox>(QStringLiteral("ImageCombo1"))->setCurrentIndex(3);
        press(QStringLiteral("DesenharParábolaV"));
        // A dot 4 pixels wide: the neighbours two pixels off the curve show.
        const QImage img = image();
        QVERIFY(shows(img, 4, 4, graph(), 0));
        const QPointF at = kept().toPixel(4, 4);
        // The pixel one row below the curve point (4, 4) of x² = 4y must also carry the graph
        // colour, so the dot is wider than one pixel.
        QVERIFY(probes::sameColour(img.pixel(int(at.x()), int(at.y()) + 1), graph()));
    }

    // Runs are cut down to the window: a vertex far off returns at once.
    void farVertexReturnsAtOnce() {
        QElapsedTimer timer;
        timer.start();
        // Each vertex keeps the curve far outside the window: with a = 4 and h = -1000000, at x =
        // 0 y² = 4·1000000, so y = ±2000.
        for (const auto& [a, h] : {std::pair{"4", "100000000000000000000"}, {"4", "-1000000"}, {"-4", "1000000"}}) {
            setText(QStringLiteral("ParábolaH"), QString::fromUtf8(a));
            setText(QStringLiteral("TranslParábolaX"), QString::fromUtf8(h));
            press(QStringLiteral("DesenharParábolaH"));
        }
        // The run is limited to the window, so three such drawings must finish in well under 10
        // seconds.
        QVERIFY(timer.elapsed() < 10000);
        QCOMPARE(messages(), QStringList{});
        QCOMPARE(probes::pixelsOf(image(), graph()), 0);
        // Pasted into the curve's text "1e20" reads as 1 times the name e20.
        setText(QStringLiteral("ParábolaH"), QStringLiteral("4"));
        setText(QStringLiteral("TranslParábolaX"), QStringLiteral("-1e20"));
        press(QStringLiteral("DesenharParábolaH"));
        // The text is read as 1 times a name, so the message names e20 instead of the curve being
        // drawn.
        QCOMPARE(messages(), QStringList{QStringLiteral("e:Variável não definida: e20")});
        verifyNormalState();
    }

    void reducedRefusals_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("message");
        const QString equation = QStringLiteral("Deve escrever a equação da parábola.");
        QTest::newRow("right, a empty") << QStringList{"ParábolaH=", "DesenharParábolaH"} << "i:" + equation;
        QTest::newRow("right, a 0") << QStringList{"ParábolaH=0", "DesenharParábolaH"} << "i:" + equation;
        QTest::newRow("right, a a letter") << QStringList{"ParábolaH=a", "DesenharParábolaH"} << "i:" + equation;
        // A leading blank before the 0 still counts as no equation. This button writes the same
        // sentence with a "-:" prefix, where the right-hand button writes "i:".
        QTest::newRow("left, a 0, plain") << QStringList{"ParábolaV= 0", "DesenharParábolaV"} << "-:" + equation;
        QTest::newRow("left, a empty, plain") << QStringList{"ParábolaV=", "DesenharParábolaV"} << "-:" + equation;
        // The screen's own report of an unreadable text: its reason alone,
        // with the error icon.
        QTest::newRow("empty k") << QStringList{"TranslParábolaY=", "DesenharParábolaH"} << "e:Expressão inválida";
        QTest::newRow("unknown name in a")
            << QStringList{"ParábolaV=4z", "DesenharParábolaV"} << "e:Variável não definida: z";
        QTest::newRow("parentheses in h")
            << QStringList{"TranslParábolaX=((1", "DesenharParábolaH"} << "e:Número de parênteses incorrecto.";
        // A vertex beyond every number leaves no point in the window; the
        // text is still read, and its fault still reported.
        QTest::newRow("h beyond every number")
            << QStringList{"TranslParábolaX=1e400", "DesenharParábolaH"} << "e:Variável não definida: e400";
    }

    void reducedRefusals() {
        QFETCH(QStringList, steps);
        QFETCH(QString, message);
        const QImage before = image();
        // The focus is ticked first, so a refusal that still drew an element would change the
        // image and fail the comparison below.
        control<QCheckBox>(QStringLiteral("FocoParábola"))->setChecked(true);
        ParabolaDriver::steps(steps);
        QCOMPARE(messages(), QStringList{message});
        // A refusal leaves the kept image exactly as it was before the steps.
        QCOMPARE(image(), before);
        verifyNormalState();
    }

    // ---- the general-equation plotter ------------------------------------------------

    void plotterWithPlainBoxes_data() {
        QTest::addColumn<QString>("equation");
        QTest::addColumn<QString>("message");
        // Each row's equation is refused with its own message, and nothing is drawn.
        QTest::newRow("empty") << "" << "-:Deve escrever uma equação.";
        QTest::newRow("inequality") << "x^2<y" << "-:Inequações não são expressões válidas.";
        QTest::newRow("no right side") << "x^2-y" << "-:Falta o segundo membro na equação.";
    }

    void plotterWithPlainBoxes() {
        QFETCH(QString, equation);
        QFETCH(QString, message);
        const QImage before = image();
        setText(QStringLiteral("Equação"), equation);
        press(QStringLiteral("DesenharEquação"));
        QCOMPARE(messages(), QStringList{message});
        QCOMPARE(image(), before);
        verifyNormalState();
    }

    void plotterDrawsAnExample() {
        // The first example, x² - 2xy + y² - 5x = 0, chosen from the list:
        // (x - y)² = 5x passes through (5, 0) and (5, 10).
        auto* examples = control<QComboBox>(QStringLiteral("Combo1"));
        examples->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, so the signal is sent by hand, just as a choice
        // made with the mouse would send it.
        emit examples->activated(0);
        press(QStringLiteral("DesenharEquação"));
        // Passing no steps only checks the drawing: (0.05, 0.55) gives (-0.5)² = 0.25 = 5·0.05,
        // while x = -1 would need a negative square.
        drawsSilently({}, Probes{{5, 10, graph()}, {0.05, 0.55, graph()}}, Probes{{-1, 0.5, graph()}});
    }

    // ---- three points --------------------------------------------------------------

    void threePoints_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Probes>("present");
        QTest::addColumn<Probes>("absent");
        const QRgb g = graph(), red = palette(12);
        // The three design points, marked in red. vertical() passes through all of them: at x = -2
        // it gives (16 + 22 - 2)/9 = 4, and at x = 4 it gives (64 - 44 - 2)/9 = 2.
        const Probes marks{{-2, 4, red}, {1, -1, red}, {4, 2, red}};
        // y = (4/9)x² - (11/9)x - 2/9.
        auto vertical = [](double x) { return (4 * x * x - 11 * x - 2) / 9; };
        QTest::newRow("vertical axis, design points")
            << QStringList{"Desenhar1"}
            << (marks + Probes{{0, vertical(0), g}, {3, vertical(3), g}, {-4, vertical(-4), g}, {6, vertical(6), g}})
            << Probes{{0, 3.526, g}};
        // x = -0.8y² + 1.8y + 3.6: at x = 0, y ≈ 3.526 and -1.276.
        QTest::newRow("horizontal axis, design points")
            << QStringList{"Desenhar8"} << (marks + Probes{{0, 3.526, g}, {0, -1.276, g}, {-10, -3.2, g}})
            << Probes{{0, vertical(0), g}};
        QTest::newRow("horizontal axis through (1, 0), (3, 2), (0, 5)")
            << QStringList{"xx1=1", "yy1=0", "xx2=3", "yy2=2", "xx3=0", "yy3=5", "Desenhar8"}
            << Probes{{1, 0, red}, {3, 2, red}, {0, 5, red}, {2.5, 3.5, g}} << Probes{};
        // Three points on y = x with a vertical axis draw that line without any message, unlike
        // the rows that refuse.
        QTest::newRow("three points of a slanted line, vertical axis")
            << QStringList{"xx1=0", "yy1=0", "xx2=1", "yy2=1", "xx3=2", "yy3=2", "Desenhar1"}
            << Probes{{-5, -5, g}, {7, 7, g}} << Probes{};
        // D = 0: the roots are 0 and 1 at every abscissa.
        QTest::newRow("two points of one ordinate, horizontal axis")
            << QStringList{"xx1=0", "yy1=0", "xx2=1", "yy2=0", "xx3=2", "yy3=1", "Desenhar8"}
            << Probes{{-8, 1, g}, {5, 1, g}, {-8, 0, g}} << Probes{};
        // The boxes evaluate to -2, 4 and 4, the same design values, so the marks and the vertical
        // curve are unchanged.
        QTest::newRow("coordinates as expressions")
            << QStringList{"xx1=sqr(4)-4", "yy1=2*2", "xx3=1/4*16", "Desenhar1"} << (marks + Probes{{0, vertical(0), g}})
            << Probes{};
        // Two points of one abscissa draw a parabola of horizontal axis.
        QTest::newRow("two points of one abscissa, horizontal axis")
            << QStringList{"xx1=1", "yy1=0", "xx2=1", "yy2=2", "xx3=3", "yy3=5", "Desenhar8"}
            << Probes{{1, 0, red}, {1, 2, red}, {3, 5, red}} << Probes{};
    }

    void threePoints() {
        QFETCH(QStringList, steps);
        QFETCH(Probes, present);
        QFETCH(Probes, absent);
        drawsSilently(steps, present, absent);
    }

    void threePointRefusals_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("message");
        // marked tells whether the refusal comes after the three points have been marked in red;
        // empty or unreadable boxes refuse before any marking.
        QTest::addColumn<bool>("marked");
        const QString empty = QStringLiteral("i:è necessário indicar as coordenadas de todos os pontos");
        const QString line = QStringLiteral("i:Os pontos pertencem a uma recta e não definem uma parábola.");
        const QString error = QStringLiteral("i:Erro na expressão analítica:\n\n");
        QTest::newRow("empty box, vertical") << QStringList{"yy2=", "Desenhar1"} << empty << false;
        QTest::newRow("empty box, horizontal") << QStringList{"xx3=", "Desenhar8"} << empty << false;
        QTest::newRow("one abscissa")
            << QStringList{"xx1=2", "yy1=1", "xx2=2", "yy2=3", "xx3=2", "yy3=5", "Desenhar1"} << line << true;
        QTest::newRow("one ordinate, horizontal")
            << QStringList{"xx1=1", "yy1=2", "xx2=3", "yy2=2", "xx3=5", "yy3=2", "Desenhar8"} << line << true;
        QTest::newRow("two abscissas equal, vertical axis")
            << QStringList{"xx1=1", "yy1=0", "xx2=1", "yy2=2", "xx3=3", "yy3=5", "Desenhar1"}
            << "i:Os pontos não definem uma parábola de eixo vertical." << true;
        QTest::newRow("unreadable coordinate")
            << QStringList{"yy3=2z", "Desenhar1"} << error + "Variável não definida: z" << false;
        // A box holding only blanks is not treated as empty: the interpreter reads it and reports
        // it under the error heading.
        QTest::newRow("blanks go to the interpreter")
            << QStringList{"xx2=  ", "Desenhar8"} << error + "Expressão inválida" << false;
    }

    void threePointRefusals() {
        QFETCH(QStringList, steps);
        QFETCH(QString, message);
        QFETCH(bool, marked);
        const QImage before = image();
        ParabolaDriver::steps(steps);
        QCOMPARE(messages(), QStringList{message});
        verifyNormalState();
        const QImage after = image();
        // Only the red that was added is counted, so red already in the image before the steps
        // does not count as a mark.
        const int red = probes::pixelsOf(after, palette(12)) - probes::pixelsOf(before, palette(12));
        QCOMPARE(red > 0, marked);
        // However it refuses, no pixel of the graph colour may appear.
        QCOMPARE(probes::pixelsOf(after, graph()), 0);
    }
};

QTEST_MAIN(ParabolaGraphsTest)
#include "GraphsTest.moc"
