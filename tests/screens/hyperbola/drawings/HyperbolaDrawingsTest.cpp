// The hyperbola screen's own drawings as the student meets them: the reduced
// hyperbolas of "Gráficos" with their elements, the hyperbolas and tangents of
// "Tangentes". Offscreen, through the controls' names, with every message box
// answered by a recorder. The kept canvas's image collects each whole
// drawing, so its pixels at known world points tell what was drawn.
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTabWidget>
#include <QtTest>

#include <cmath>

#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/HyperbolaScreen.h"

namespace {

// The graph colour the tests choose, unlike every fixed colour of the
// drawings, so that the markers stand out on the curve.
const QColor kGraph(128, 0, 128);
const QColor kWhite(255, 255, 255);

QColor palette(int index) { return platform::paletteColour(index); }

const QString kError = QStringLiteral("Erro na expressão analítica:\n\n");


}  // namespace

class HyperbolaDrawingsTest : public QObject, HyperbolaScreenAccess {
    Q_OBJECT

    DialogRecorder recorder;

    // Presses a button on its own page, as the student would.
    void press(const QString& button) {
        QAbstractButton* b = control<QAbstractButton>(button);
        auto* tabs = control<QTabWidget>(QStringLiteral("SSTab1"));
        if (control(QStringLiteral("FrameTangentes"))->isAncestorOf(b)) tabs->setCurrentIndex(2);
        else if (control(QStringLiteral("FrameGráficos"))->isAncestorOf(b)) tabs->setCurrentIndex(1);
        b->click();
        settle();
    }

    // One step of a table: "Box=text" types into a box, "Box+" ticks a check
    // box, anything else presses that button.
    void step(const QString& s) {
        if (const int eq = s.indexOf(QLatin1Char('=')); eq > 0) type(s.left(eq), s.mid(eq + 1));
        else if (s.endsWith(QLatin1Char('+'))) control<QCheckBox>(s.chopped(1))->setChecked(true);
        else press(s);
    }
    void steps(const QStringList& list) {
        for (const QString& s : list) step(s);
    }

    // Whether some pixel of the kept canvas's column at world x has the colour.
    bool columnHas(double x, const QColor& colour) {
        const QImage image = kept().persistentImage();
        const int column = int(kept().toPixel(x, 0).x());
        for (int y = 0; y < image.height(); ++y)
            if ((image.pixel(column, y) & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF)) return true;
        return false;
    }

    // The kept canvas shows the worked tangents of x²/9 - y²/16 = 1 at the
    // points (6, ±√48), and those points.
    bool tangentsAtSixShow() {
        const double y0 = std::sqrt(48.0);
        const double m = 96 / (9 * y0), n = 16 / y0;
        for (double x : {-4.0, 1.0, 9.0})
            if (!keptNear(x, m * x - n, palette(12), 1) || !keptNear(x, n - m * x, palette(12), 1)) return false;
        return keptNear(6, y0, kGraph, 1) && keptNear(6, -y0, kGraph, 1);
    }

    // The pens a reduced hyperbola leaves on both canvases.
    void pensAtRest() {
        for (platform::Canvas* c : {&kept(), &live()}) {
            QCOMPARE(c->penWidth(), 1);
            QCOMPARE(c->penColour(), palette(0));
            QCOMPARE(c->fillColour(), palette(7));
            QCOMPARE(c->fillStyle(), platform::FillStyle::Transparent);
            QCOMPARE(c->lineStyle(), platform::LineStyle::Solid);
        }
    }

private slots:
    void initTestCase() {
        platform::installFontSubstitutions();
        platform::setDialogAnswerer(&recorder);
    }
    void init() {
        recorder = DialogRecorder();
        recorder.canvasesShown = [] { return canvasesShown(); };
        openFresh();
        recorder.colours.push_back(kGraph);
        click(QStringLiteral("CorDoGráfico"));
        form().SemiEixoA.reset();
        form().SemiEixoB.reset();
    }
    void cleanup() {
        form().unload();
        settle();
    }

    // ---- "Gráficos" ------------------------------------------------------------

    void defaultLeftCurve() {
        press("DesenharHipérbole1");
        QVERIFY(recorder.messages.isEmpty());
        // x²/9 - y²/16 = 1 where |y| < 12: 3 ≤ |x| < √90.
        for (double x : {-9.4, -7.0, -3.2, 3.2, 5.0, 9.4}) {
            const double y = 4.0 / 3 * std::sqrt(x * x - 9);
            QVERIFY2(keptNear(x, y, kGraph, 2), qPrintable(QString::number(x)));
            QVERIFY2(keptNear(x, -y, kGraph, 2), qPrintable(QString::number(x)));
        }
        for (double x : {-9.7, -2.5, 0.5, 2.7, 9.7}) QVERIFY2(!columnHas(x, kGraph), qPrintable(QString::number(x)));
        QCOMPARE(canvasesShown(), std::make_pair(true, false));
        QCOMPARE(form().loadedWindow()->cursor().shape(), Qt::ArrowCursor);
        pensAtRest();
        // The reduced hyperbolas leave the fields of "Tangentes" alone.
        QVERIFY(!form().SemiEixoA && !form().SemiEixoB);
        QVERIFY(!form().HipérboleEsquerdaDesenhada);
    }

    void defaultRightCurve() {
        press("DesenharHipérbole2");
        QVERIFY(recorder.messages.isEmpty());
        // y²/9 - x²/16 = 1 over the whole width.
        for (double x : {-11.9, -6.0, 0.0, 4.0, 11.9}) {
            const double y = 3 * std::sqrt(1 + x * x / 16);
            QVERIFY2(keptNear(x, y, kGraph, 2), qPrintable(QString::number(x)));
            QVERIFY2(keptNear(x, -y, kGraph, 2), qPrintable(QString::number(x)));
        }
        QVERIFY(!keptNear(0, 2.5, kGraph, 1));
        pensAtRest();
    }

    void elements_data() {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QList<QPointF>>("notThere");
        using P = QList<QPointF>;
        QTest::newRow("centre") << QStringList{"CentroHipérbole+", "DesenharHipérbole1"} << P{{0, 0}} << palette(9)
                                << P{};
        QTest::newRow("translated centre") << QStringList{"TranslHipérboleX=2", "TranslHipérboleY=-1",
                                                          "CentroHipérbole+", "DesenharHipérbole2"}
                                           << P{{2, -1}} << palette(9) << P{{0, 0}};
        QTest::newRow("left foci") << QStringList{"FocosHipérbole+", "DesenharHipérbole1"} << P{{5, 0}, {-5, 0}}
                                   << palette(12) << P{{0, 5}};
        QTest::newRow("right foci") << QStringList{"FocosHipérbole+", "DesenharHipérbole2"} << P{{0, 5}, {0, -5}}
                                    << palette(12) << P{{5, 0}};
        QTest::newRow("left vertices") << QStringList{"VérticesHipérbole+", "DesenharHipérbole1"}
                                       << P{{3, 0}, {-3, 0}} << palette(10) << P{};
        QTest::newRow("right vertices") << QStringList{"VérticesHipérbole+", "DesenharHipérbole2"}
                                        << P{{0, 3}, {0, -3}} << palette(10) << P{};
        // y = ±4x/3 from x = m to x = M (dotted, so probed with a margin).
        QTest::newRow("left asymptotes") << QStringList{"AssímptotasHipérbole+", "DesenharHipérbole1"}
                                         << P{{3, 4}, {-6, 8}, {6, -8}, {-1.5, -2}} << palette(12) << P{};
        QTest::newRow("asymptotes between m and M")
            << QStringList{"MinHipérbole=-3", "MaxHipérbole=6", "AssímptotasHipérbole+", "DesenharHipérbole1"}
            << P{{-2.9, -3.87}, {5.9, 7.87}} << palette(12) << P{{-4.5, -6}, {7.5, 10}};
        // y = ±3x/4 on the right.
        QTest::newRow("right asymptotes") << QStringList{"AssímptotasHipérbole+", "DesenharHipérbole2"}
                                          << P{{8, 6}, {-8, 6}} << palette(12) << P{};
        QTest::newRow("left directrices") << QStringList{"DirectrizesHipérbole+", "DesenharHipérbole1"}
                                          << P{{1.8, 5}, {-1.8, -7}} << palette(10) << P{};
        QTest::newRow("right directrices") << QStringList{"DirectrizesHipérbole+", "DesenharHipérbole2"}
                                           << P{{5, 1.8}, {-7, -1.8}} << palette(10) << P{};
        QTest::newRow("axes") << QStringList{"TranslHipérboleX=2", "TranslHipérboleY=1", "EixosHipérbole+",
                                             "DesenharHipérbole1"}
                              << P{{7, 1}, {-10, 1}, {2, 9}, {2, -9}} << palette(0) << P{};
    }

    void elements() {
        QFETCH(QStringList, input);
        QFETCH(QList<QPointF>, points);
        QFETCH(QColor, colour);
        QFETCH(QList<QPointF>, notThere);
        steps(input);
        QVERIFY(recorder.messages.isEmpty());
        for (const QPointF& p : points)
            QVERIFY2(keptNear(p.x(), p.y(), colour, 2), qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
        for (const QPointF& p : notThere)
            QVERIFY2(!keptNear(p.x(), p.y(), colour, 2), qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
        pensAtRest();
    }

    // The right equation draws its elements in the chosen thickness, the
    // left one one pixel wide.
    void thicknessOfTheElements() {
        control<QComboBox>("ImageCombo1")->setCurrentIndex(2);
        QCOMPARE(janela().Espessura(), std::optional<int>(3));
        auto rowsOfGreen = [this](double x, double y) {
            const QImage image = kept().persistentImage();
            const QPointF p = kept().toPixel(x, y);
            int n = 0;
            for (int dy = -4; dy <= 4; ++dy)
                n += (image.pixel(int(p.x()), int(p.y()) + dy) & 0xFFFFFF) == (palette(10).rgb() & 0xFFFFFF);
            return n;
        };
        steps({"DirectrizesHipérbole+", "DesenharHipérbole2"});
        QCOMPARE(rowsOfGreen(6, 1.8), 3);
        click("ApagarGráfico");
        steps({"HipérboleA= 4", "HipérboleB=3", "DesenharHipérbole1"});
        // x = ±16/5 on the left: a vertical line, one pixel wide.
        const QImage image = kept().persistentImage();
        const QPointF p = kept().toPixel(3.2, 6);
        int n = 0;
        for (int dx = -4; dx <= 4; ++dx)
            n += (image.pixel(int(p.x()) + dx, int(p.y())) & 0xFFFFFF) == (palette(10).rgb() & 0xFFFFFF);
        QCOMPARE(n, 1);
        pensAtRest();
    }

    // The typed a is the curve's; the markers and the runs use its leading
    // number.
    void typedSemiAxes() {
        steps({"HipérboleA=2pi", "VérticesHipérbole+", "DesenharHipérbole1"});
        const double a = 2 * M_PI;
        QVERIFY(keptNear(7, 4 / a * std::sqrt(49 - a * a), kGraph, 2));
        QVERIFY(!columnHas(5, kGraph));
        QVERIFY(keptNear(2, 0, palette(10), 1));
        QVERIFY(keptNear(-2, 0, palette(10), 1));

        click("ApagarGráfico");
        steps({"HipérboleA=1+2", "DesenharHipérbole1"});
        QVERIFY(recorder.messages.isEmpty());
        QVERIFY(keptNear(6, 4.0 / 3 * std::sqrt(27.0), kGraph, 2));
        QVERIFY(keptNear(-6, -4.0 / 3 * std::sqrt(27.0), kGraph, 2));
        // b/1+2 would put a curve point at x = 2; a = 3 has none there.
        QVERIFY(!columnHas(2, kGraph));
        QVERIFY(keptNear(1, 0, palette(10), 1));
    }

    // The interpreter reads no exponent: "1e20" is 1·e20, a name it does not
    // know, and the click ends with its reason.
    void hugeCentreReturnsAtOnce_data() {
        QTest::addColumn<QString>("h");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("1e20") << "1e20"
                              << QStringList{kError + "Variável não definida: e20",
                                             kError + "Variável não definida: e20"};
        QTest::newRow("10^20") << "100000000000000000000" << QStringList{};
        QTest::newRow("10^6") << "1000000" << QStringList{};
        QTest::newRow("-10^20") << "-100000000000000000000" << QStringList{};
    }

    void hugeCentreReturnsAtOnce() {
        QFETCH(QString, h);
        QFETCH(QStringList, expected);
        type("TranslHipérboleX", h);
        control<QCheckBox>("FocosHipérbole")->setChecked(true);
        control<QCheckBox>("DirectrizesHipérbole")->setChecked(true);
        control<QCheckBox>("EixosHipérbole")->setChecked(true);
        QElapsedTimer clock;
        clock.start();
        press("DesenharHipérbole1");
        press("DesenharHipérbole2");
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QStringList got;
        for (const DialogRecorder::Message& m : recorder.messages) got << m.text;
        QCOMPARE(got, expected);
        QCOMPARE(keptCount(kGraph), 0);
        QCOMPARE(canvasesShown(), std::make_pair(true, false));
        if (expected.isEmpty()) {
            // What shows: the elements at the huge centre lie off the window,
            // the axis element's line y = k crosses it.
            QVERIFY(keptNear(-8, 0, palette(0), 0));
            pensAtRest();
        }
    }

    void centreBeyondTheRightEdge() {
        // h = 20: the left branch's runs go out to the edge and back.
        steps({"TranslHipérboleX=20", "DesenharHipérbole1"});
        QVERIFY(keptNear(11.5, 4.0 / 3 * std::sqrt(8.5 * 8.5 - 9), kGraph, 2));
        QVERIFY(keptNear(11.5, -4.0 / 3 * std::sqrt(8.5 * 8.5 - 9), kGraph, 2));
        QVERIFY(!columnHas(-1, kGraph));
    }

    void emptyRangeDrawsTheElementsOnly() {
        steps({"MinHipérbole=5", "MaxHipérbole=5", "CentroHipérbole+", "DesenharHipérbole1"});
        QCOMPARE(keptCount(kGraph), 0);
        QVERIFY(keptNear(0, 0, palette(9), 1));
        steps({"MinHipérbole=abc", "MaxHipérbole= 12", "DesenharHipérbole2"});
        // The lower bound counts as 0: only the upper branch.
        QVERIFY(keptNear(4, 3 * std::sqrt(2.0), kGraph, 2));
        QVERIFY(!keptNear(4, -3 * std::sqrt(2.0), kGraph, 2));
    }

    // ---- the messages ----------------------------------------------------------

    void messages_data() {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("drawsNothing");
        const QString inteiros = "i:Os valores de a e de b têm de ser inteiros positivos.";
        const QString positivos = "i:Os valores de a e de b têm de ser positivos.";
        const QString intervalo = "i:Deve indicar entre que valores pretende o gráfico.";
        const QString hipérbole = "i:Tem de indicar valores positivos para a hipérbole.";
        const QString primeiro = "i:Deve desenhar primeiro a hipérbole com esta posição.";
        const QString abcissa = "i:É necessário indicar a abcissa do ponto.";
        const QString semPontos = "i:A hipérbole não tem pontos com essa abcissa.";
        const QString coordenadas = "i:Deve indicar as coordenadas do ponto.";
        const QString exterior = "Esse ponto não é exterior à hipérbole.";
        const QString recta = "i:Deve escrever a equação da recta.";
        const QString paralelas = "i:A hipérbole não tem tangentes paralelas a essa recta.";
        const QString abc = "i:" + kError + "Variável não definida: abc";
        // "Gráficos"
        QTest::newRow("a 0") << QStringList{"HipérboleA=0", "DesenharHipérbole1"} << QStringList{inteiros} << true;
        QTest::newRow("a -3") << QStringList{"HipérboleA=-3", "DesenharHipérbole1"} << QStringList{inteiros}
                              << true;
        QTest::newRow("b empty") << QStringList{"HipérboleB=", "DesenharHipérbole1"} << QStringList{inteiros}
                                 << true;
        QTest::newRow("both bad, one box") << QStringList{"HipérboleA=abc", "HipérboleB=0", "MinHipérbole=",
                                                          "DesenharHipérbole1"}
                                           << QStringList{inteiros} << true;
        QTest::newRow("right a 0") << QStringList{"HipérboleA1=0", "DesenharHipérbole2"} << QStringList{positivos}
                                   << true;
        QTest::newRow("blank range") << QStringList{"MinHipérbole=   ", "DesenharHipérbole1"}
                                     << QStringList{intervalo} << true;
        QTest::newRow("blank upper bound") << QStringList{"MaxHipérbole=", "DesenharHipérbole2"}
                                           << QStringList{intervalo} << true;
        QTest::newRow("a 3abc") << QStringList{"HipérboleA=3abc", "AssímptotasHipérbole+", "DesenharHipérbole1"}
                                << QStringList{abc} << true;
        QTest::newRow("k unreadable") << QStringList{"TranslHipérboleY=((", "DesenharHipérbole2"}
                                      << QStringList{"i:" + kError + "Número de parênteses incorrecto."} << true;
        // A blank k pastes "+(" after nothing: the text cannot be read,
        // though the square root at the centre is undefined before the
        // interpreter gets that far.
        QTest::newRow("k blank, left") << QStringList{"TranslHipérboleY= ", "DesenharHipérbole1"}
                                       << QStringList{"i:" + kError + "Expressão inválida"} << true;
        QTest::newRow("k blank, right") << QStringList{"TranslHipérboleY=", "DesenharHipérbole2"}
                                        << QStringList{"i:" + kError + "Expressão inválida"} << true;
        // "Tangentes": the hyperbolas
        QTest::newRow("C 0") << QStringList{"HipérboleC=0", "DesenharHipérboleTangente1"} << QStringList{hipérbole}
                             << true;
        QTest::newRow("C 3-3") << QStringList{"HipérboleC=3-3", "DesenharHipérboleTangente1"}
                               << QStringList{hipérbole} << true;
        QTest::newRow("D1 abc") << QStringList{"HipérboleD1=abc", "DesenharHipérboleTangente2"}
                                << QStringList{hipérbole} << true;
        QTest::newRow("C 3abc") << QStringList{"HipérboleC=3abc", "DesenharHipérboleTangente1"}
                                << QStringList{abc} << true;
        // ... the tangents before their hyperbola
        for (const char* b : {"Desenhar1", "Desenhar2", "Desenhar3"})
            QTest::newRow(b) << QStringList{"DesenharHipérboleTangente2", QString::fromUtf8(b)}
                             << QStringList{primeiro} << false;
        for (const char* b : {"Desenhar1A", "Desenhar2A", "Desenhar3A"})
            QTest::newRow(b) << QStringList{"DesenharHipérboleTangente1", QString::fromUtf8(b)}
                             << QStringList{primeiro} << false;
        QTest::newRow("after the erase button")
            << QStringList{"DesenharHipérboleTangente1", "Command9", "Desenhar1"} << QStringList{primeiro} << false;
        // ... and their boxes
        QTest::newRow("abscissa blank") << QStringList{"DesenharHipérboleTangente1", "AbcissaPonto= ", "Desenhar1"}
                                        << QStringList{abcissa} << false;
        QTest::newRow("abscissa blank right")
            << QStringList{"DesenharHipérboleTangente2", "AbcissaPonto=", "Desenhar1A"} << QStringList{abcissa}
            << false;
        QTest::newRow("no point there") << QStringList{"DesenharHipérboleTangente1", "AbcissaPonto=2", "Desenhar1"}
                                        << QStringList{semPontos} << false;
        QTest::newRow("abscissa unreadable")
            << QStringList{"DesenharHipérboleTangente1", "AbcissaPonto=6abc", "Desenhar1"} << QStringList{abc}
            << false;
        QTest::newRow("point blank") << QStringList{"DesenharHipérboleTangente1", "PontoY=", "Desenhar2"}
                                     << QStringList{coordenadas} << false;
        QTest::newRow("point blank right") << QStringList{"DesenharHipérboleTangente2", "PontoX= ", "Desenhar2A"}
                                           << QStringList{coordenadas} << false;
        QTest::newRow("vertex not exterior, plain box")
            << QStringList{"DesenharHipérboleTangente1", "PontoX=3", "PontoY=0", "Desenhar2"}
            << QStringList{"-:" + exterior} << false;
        QTest::newRow("right vertex not exterior, information box")
            << QStringList{"DesenharHipérboleTangente2", "PontoX=0", "PontoY=4", "Desenhar2A"}
            << QStringList{"i:" + exterior} << false;
        QTest::newRow("point unreadable")
            << QStringList{"DesenharHipérboleTangente2", "PontoY=abc", "Desenhar2A"} << QStringList{abc} << false;
        QTest::newRow("line blank") << QStringList{"DesenharHipérboleTangente1", "EqRecta=  ", "Desenhar3"}
                                    << QStringList{recta} << false;
        QTest::newRow("no parallel tangents right")
            << QStringList{"DesenharHipérboleTangente2", "Desenhar3A"} << QStringList{paralelas} << false;
        QTest::newRow("no parallel tangents left")
            << QStringList{"DesenharHipérboleTangente1", "EqRecta=x", "Desenhar3"} << QStringList{paralelas}
            << false;
        QTest::newRow("line unreadable")
            << QStringList{"DesenharHipérboleTangente1", "EqRecta=2x+z", "Desenhar3"}
            << QStringList{"i:" + kError + "Variável não definida: z"} << false;
        // A plot's coefficients are no semi-axes: an equation without x² or
        // without xy leaves the tangents' hyperbola as it was.
        QTest::newRow("a plot without x² keeps a")
            << QStringList{"DesenharHipérboleTangente1", "Equação=y^2-2xy-4x+2y-2=0", "DesenharEquação", "Desenhar1"}
            << QStringList{} << false;
        QTest::newRow("a plot without x² keeps a, right")
            << QStringList{"DesenharHipérboleTangente2", "Equação=y^2-2xy-4x+2y-2=0", "DesenharEquação",
                           "Desenhar1A"}
            << QStringList{} << false;
        QTest::newRow("a plot without xy keeps b")
            << QStringList{"DesenharHipérboleTangente1", "Equação=x^2-y^2=1", "DesenharEquação", "Desenhar1"}
            << QStringList{} << false;
        // Squares beyond the doubles: the right hyperbola has points at every
        // abscissa, a far point has its true tangents, and a slope steeper
        // than the asymptotes has no parallel tangent.
        QTest::newRow("abscissa 10^200, right")
            << QStringList{"DesenharHipérboleTangente2", "AbcissaPonto=10^200", "Desenhar1A"} << QStringList{} << false;
        QTest::newRow("abscissa 10^200, left")
            << QStringList{"DesenharHipérboleTangente1", "AbcissaPonto=10^200", "Desenhar1"} << QStringList{} << false;
        QTest::newRow("point (10^200, 1), right")
            << QStringList{"DesenharHipérboleTangente2", "PontoX=10^200", "Desenhar2A"} << QStringList{} << false;
        // The language writes no exponents: "1e200x" names e200x.
        QTest::newRow("line 1e200x, right")
            << QStringList{"DesenharHipérboleTangente2", "EqRecta=1e200x", "Desenhar3A"}
            << QStringList{"i:" + kError + "Variável não definida: e200x"} << false;
        QTest::newRow("line 10^200x, right")
            << QStringList{"DesenharHipérboleTangente2", "EqRecta=10^200x", "Desenhar3A"}
            << QStringList{"i:A hipérbole não tem tangentes paralelas a essa recta."} << false;
        QTest::newRow("messages in turn")
            << QStringList{"HipérboleA=0", "DesenharHipérbole1", "HipérboleA=3", "MinHipérbole=",
                           "DesenharHipérbole1", "Desenhar2", "DesenharHipérboleTangente1", "AbcissaPonto=-1",
                           "Desenhar1"}
            << QStringList{inteiros, intervalo, primeiro, semPontos} << false;
    }

    void messages() {
        QFETCH(QStringList, input);
        QFETCH(QStringList, expected);
        QFETCH(bool, drawsNothing);
        const QImage before = kept().persistentImage();
        const auto a = form().SemiEixoA, b = form().SemiEixoB;
        steps(input);
        QStringList got;
        for (const DialogRecorder::Message& m : recorder.messages) {
            got << written(m);
            QCOMPARE(m.title, QStringLiteral("Talvira"));
            // Every box comes up over the kept canvas.
            QVERIFY(m.keptShown);
            QVERIFY(!m.liveShown);
        }
        QCOMPARE(got, expected);
        if (drawsNothing) {
            QCOMPARE(kept().persistentImage(), before);
            QCOMPARE(form().SemiEixoA, a);
            QCOMPARE(form().SemiEixoB, b);
            QVERIFY(!form().HipérboleEsquerdaDesenhada && !form().HipérboleDireitaDesenhada);
        }
        QCOMPARE(canvasesShown(), std::make_pair(true, false));
        QCOMPARE(form().loadedWindow()->cursor().shape(), Qt::ArrowCursor);
    }

    // ---- "Tangentes" -------------------------------------------------------------

    void tangentHyperbolas() {
        press("DesenharHipérboleTangente1");
        QVERIFY(form().HipérboleEsquerdaDesenhada);
        QCOMPARE(form().SemiEixoA, std::optional<double>(3));
        QCOMPARE(form().SemiEixoB, std::optional<double>(4));
        QVERIFY(keptNear(6, std::sqrt(48.0), kGraph, 2));
        QVERIFY(keptNear(3, 0, kGraph, 3));
        QVERIFY(!columnHas(2, kGraph));
        click("Command7");
        // The right one: a (under x²) from HipérboleC1, b (under y²) from
        // HipérboleD1, as its equation shows: y²/16 - x²/9 = 1.
        press("DesenharHipérboleTangente2");
        QVERIFY(form().HipérboleDireitaDesenhada);
        QVERIFY(!form().HipérboleEsquerdaDesenhada);
        QCOMPARE(form().SemiEixoA, std::optional<double>(3));
        QCOMPARE(form().SemiEixoB, std::optional<double>(4));
        QVERIFY(keptNear(0, 4, kGraph, 1));
        QVERIFY(keptNear(6, 4 * std::sqrt(5.0), kGraph, 2));
        QCOMPARE(janela().Espessura(), std::optional<int>(1));
    }

    void tangentAtTheVertex() {
        steps({"DesenharHipérboleTangente1", "AbcissaPonto=3", "Desenhar1"});
        QVERIFY(recorder.messages.isEmpty());
        QCOMPARE(form().AbcissaDoPonto, std::optional<double>(3));
        for (double y : {11.5, 6.0, -2.0, -11.5}) QVERIFY(keptNear(3, y, palette(12), 1));
        QVERIFY(!keptNear(-3, 6, palette(12), 2));
    }

    void tangentsAtAnAbscissa() {
        steps({"DesenharHipérboleTangente1", "AbcissaPonto=6", "Desenhar1"});
        QVERIFY(tangentsAtSixShow());
        // The right hyperbola at x0 = 0: the horizontal tangents y = ±4.
        steps({"DesenharHipérboleTangente2", "AbcissaPonto=0", "Desenhar1A"});
        for (double x : {-10.0, 5.0}) {
            QVERIFY(keptNear(x, 4, palette(12), 0));
            QVERIFY(keptNear(x, -4, palette(12), 0));
        }
    }

    void tangentsFromAPoint() {
        steps({"DesenharHipérboleTangente1", "Desenhar2"});
        QVERIFY(recorder.messages.isEmpty());
        QCOMPARE(form().AbcissaDoPonto, std::optional<double>(2));
        QVERIFY(keptNear(2, 1, kGraph, 1));
        for (double m : {(std::sqrt(89.0) - 2) / 5, (-2 - std::sqrt(89.0)) / 5})
            for (double x : {-1.0, 3.5}) QVERIFY(keptNear(x, 1 + m * (x - 2), palette(12), 1));
        click("Command9");
        steps({"DesenharHipérboleTangente2", "Desenhar2A"});
        for (double m : {(2 + std::sqrt(199.0)) / 13, (2 - std::sqrt(199.0)) / 13})
            for (double x : {-3.0, 4.0}) QVERIFY(keptNear(x, 1 + m * (x - 2), palette(12), 1));
    }

    // Right above a vertex: the vertical tangent and the one of slope
    // (q² + b²)/(2pq).
    void tangentsFromAboveAVertex() {
        steps({"DesenharHipérboleTangente1", "PontoX=3", "PontoY=2", "Desenhar2"});
        QVERIFY(recorder.messages.isEmpty());
        for (double y : {10.0, -10.0}) QVERIFY(keptNear(3, y, palette(12), 1));
        const double m = (4.0 + 16) / 12;
        for (double x : {-2.0, 7.0}) QVERIFY(keptNear(x, 2 + m * (x - 3), palette(12), 1));
    }

    void tangentsParallelToALine() {
        steps({"DesenharHipérboleTangente1", "Desenhar3"});
        QVERIFY(recorder.messages.isEmpty());
        for (double x : {1.0, 4.0}) QVERIFY(keptNear(x, 2 * x - 6, kGraph, 1));
        for (double x : {-3.0, 2.0})
            for (double n : {std::sqrt(20.0), -std::sqrt(20.0)}) QVERIFY(keptNear(x, 2 * x + n, palette(12), 1));
        // The right hyperbola refuses, the line staying drawn.
        click("Command10");
        steps({"DesenharHipérboleTangente2", "Desenhar3A"});
        QCOMPARE(recorder.messages.size(), 1);
        QVERIFY(keptNear(4, 2, kGraph, 1));
        // "x+2.5": the line y = x + 2.5, tangents y = x/... of the right one:
        // b² - a²m² = 7 with m = 1.
        steps({"EqRecta=0.5x+2.5", "Desenhar3A"});
        QCOMPARE(recorder.messages.size(), 1);
        QVERIFY(keptNear(1, 3, kGraph, 1));
        const double r = std::sqrt(16 - 9 * 0.25);
        for (double x : {-6.0, 6.0}) {
            QVERIFY(keptNear(x, 0.5 * x + r, palette(12), 1));
            QVERIFY(keptNear(x, 0.5 * x - r, palette(12), 1));
        }
    }

    // a = b = 2 and the line y = x: a²m² - b² is 0, and both tangents are
    // the asymptote y = x.
    void parallelToAnAsymptote() {
        steps({"HipérboleC=2", "HipérboleD=2", "DesenharHipérboleTangente1", "EqRecta=x", "Desenhar3"});
        QVERIFY(recorder.messages.isEmpty());
        for (double x : {-9.0, 0.5, 7.0}) QVERIFY(keptNear(x, x, palette(12), 0));
        QVERIFY(!keptNear(3, 2, palette(12), 1));
    }

    // An abscissa the interpreter finds undefined is the number 1000: the
    // points lie far outside and the tangents close to the asymptotes.
    void undefinedAbscissa() {
        steps({"DesenharHipérboleTangente1", "AbcissaPonto=sqr(-1)", "Desenhar1"});
        QVERIFY(recorder.messages.isEmpty());
        QCOMPARE(form().AbcissaDoPonto, std::optional<double>(1000));
        QVERIFY(keptNear(6, 8, palette(12), 1));
        QVERIFY(keptNear(6, -8, palette(12), 1));
    }

    // Abscissas and points whose squares leave the doubles still have their
    // true tangents: at x0 = 10^200 they lie on the asymptotes y = ±(4/3)x;
    // from (10^200, 1) they touch the right hyperbola near its vertices, as
    // y = 4 and y = -4 within the window, and the line y = 1 is none of them.
    void farInputsHaveTheirTrueTangents() {
        const QColor red = palette(12);
        steps({"DesenharHipérboleTangente2", "AbcissaPonto=10^200", "Desenhar1A"});
        for (double x : {-9.0, 6.0}) {
            QVERIFY(keptNear(x, 4 * x / 3, red, 1));
            QVERIFY(keptNear(x, -4 * x / 3, red, 1));
        }
        click("Command10");
        steps({"DesenharHipérboleTangente1", "AbcissaPonto=10^200", "Desenhar1"});
        QVERIFY(keptNear(6, 8, red, 1));
        QVERIFY(keptNear(-6, 8, red, 1));
        click("Command7");
        steps({"DesenharHipérboleTangente2", "PontoX=10^200", "Desenhar2A"});
        for (double x : {-11.0, 0.0, 11.0}) {
            QVERIFY(keptNear(x, 4, red, 1));
            QVERIFY(keptNear(x, -4, red, 1));
        }
        QVERIFY(!keptNear(6, 1, red, 2));
        QVERIFY(recorder.messages.isEmpty());
    }

    // Asymptotes drawn between two tangent clicks leave the semi-axes, and so
    // the tangents, as they were.
    void asymptotesLeaveTheTangentsAlone() {
        steps({"DesenharHipérboleTangente1", "AbcissaPonto=6", "Desenhar1"});
        const int tangentPixels = keptCount(palette(12));
        QVERIFY(tangentPixels > 0);
        steps({"AssímptotasHipérbole+", "DesenharHipérbole1"});
        QCOMPARE(form().SemiEixoA, std::optional<double>(3));
        QCOMPARE(form().SemiEixoB, std::optional<double>(4));
        click("ApagarGráfico");
        QVERIFY(form().HipérboleEsquerdaDesenhada);
        steps({"DesenharHipérboleTangente1", "Desenhar1"});
        QCOMPARE(keptCount(palette(12)), tangentPixels);
        const double y0 = std::sqrt(48.0);
        QVERIFY(keptNear(1, 96 / (9 * y0) - 16 / y0, palette(12), 1));
    }

    // A general equation plotted between the tangents' hyperbola and a
    // tangent click is no hyperbola of theirs: the tangents still touch
    // x²/9 - y²/16 = 1 (the plot's A = 1 and B = -4, or B = 0, drew none).
    void plotLeavesTheTangentsAlone_data() {
        QTest::addColumn<QString>("equation");
        QTest::newRow("A = 1, B = -4") << "x^2-4xy+y^2-6=0";
        QTest::newRow("B = 0") << "x^2+y^2=4";
    }

    void plotLeavesTheTangentsAlone() {
        QFETCH(QString, equation);
        steps({"DesenharHipérboleTangente1", "Equação=" + equation, "DesenharEquação", "AbcissaPonto=6",
               "Desenhar1"});
        QVERIFY(recorder.messages.isEmpty());
        QVERIFY(tangentsAtSixShow());
    }

    // Both hyperbola buttons write the same semi-axes: the left tangents
    // then work with the right hyperbola's a and b.
    void theLastHyperbolaGivesTheSemiAxes() {
        steps({"DesenharHipérboleTangente1", "HipérboleC1=2", "HipérboleD1=1", "DesenharHipérboleTangente2",
               "AbcissaPonto=4", "Desenhar1"});
        QVERIFY(recorder.messages.isEmpty());
        const double y0 = std::sqrt(16.0 / 4 - 1);  // on x²/4 - y² = 1
        QVERIFY(keptNear(4, y0, kGraph, 1));
        const double m = 4 / (4 * y0);
        QVERIFY(keptNear(0, -1 / y0, palette(12), 1));
        QVERIFY(keptNear(8, m * 8 - 1 / y0, palette(12), 1));
    }
};

QTEST_MAIN(HyperbolaDrawingsTest)
#include "HyperbolaDrawingsTest.moc"
