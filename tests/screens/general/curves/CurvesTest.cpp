// The polar and parametric curves of the general conics screen as the student
// meets them: the three "Desenhar" buttons with their designed texts, their
// empty-box messages, an expression that fails while the curve is traced, and
// ranges that must not hang. Offscreen, every box answered by a recorder; the
// kept canvas's image collects each whole drawing.
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QTabWidget>
#include <QTest>

#include <cmath>
#include <functional>

#include "tests/support/GeneralScreen.h"

namespace {

// Every box for an expression that fails opens with this text; the checks below require it as a
// prefix followed by a non-empty description.
const QString kError = QStringLiteral("Erro na expressão analítica:\n\n");

using Texts = QList<QPair<QString, QString>>;   // box, text

// Counts the paints of the live canvas that came while the kept canvas was
// hidden and the pointer was the hourglass, and the graph pixels each showed.
class LivePaints : public QObject {
public:
    // Decides whether a paint counts; the test sets it to "kept canvas hidden and pointer is the
    // wait cursor". It must be set before the filter is installed, since an empty std::function
    // throws std::bad_function_call when called.
    std::function<bool()> drawing;
    // Counts the pixels in the graph colour on the live canvas's screen image at the moment of the
    // paint.
    std::function<int()> graphPixels;
    // One entry per counted paint, in arrival order, so the first and last entries show whether
    // the curve grew.
    QList<int> pixels;

protected:
    // Returning false lets every event, paints included, still reach the live canvas; only paints
    // that arrive while drawing() holds are recorded.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && drawing()) pixels.append(graphPixels());
        return false;
    }
};

}  // namespace

// Lets QTest::addColumn<Texts> and QFETCH carry the box/text list as a data column.
Q_DECLARE_METATYPE(Texts)

class CurvesTest : public QObject, private GeneralScreenSession {
    Q_OBJECT

    // Types into the boxes, then presses the button on its own page.
    void press(const QString& button, const Texts& texts = {}) {
        // Only the listed boxes change; the others keep what freshScreen left in them, which is
        // how the design rows use the designed texts.
        for (const auto& [box, text] : texts) control<QLineEdit>(box)->setText(text);
        // Command1 lives on the parametric page (tab index 2); Command5 and Command6 both live on
        // the polar page (index 1).
        const bool parametric = button == QStringLiteral("Command1");
        control<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(parametric ? 2 : 1);
        control<QAbstractButton>(button)->click();
    }

    // Converted to one format so that two snapshots compare equal with QImage's == exactly when
    // their pixels match.
    QImage image() { return kept().persistentImage().convertToFormat(QImage::Format_RGB32); }

private slots:
    // One session serves the whole run; init() gives each test function and each data row a fresh
    // screen.
    void initTestCase() { beginSession(); }
    void cleanupTestCase() { endSession(); }
    void init() { freshScreen(); }

    // drawn lists world points that must show the graph colour; blank lists points that must not.
    void curves_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<Points>("drawn");
        QTest::addColumn<Points>("blank");
        // r = -4/(1 + cos t): r = -2 at t = 0, the parabola y² = 8(x + 2).
        QTest::newRow("polar curve, design") << "Command5" << Texts{}
                                             << Points{{-2, 0}, {0, 4}, {0, -4}, {6, 8}, {6, -8}}
                                             << Points{{2, 0}};
        // x reads 0 in the polar box, so r = 2 for every t: a circle of radius 2 with its centre
        // left blank.
        QTest::newRow("polar curve, x reads 0") << "Command5" << Texts{{"Polar", "x+2"}}
                                                << Points{{2, 0}, {0, 2}, {-2, 0}, {std::sqrt(2.0), -std::sqrt(2.0)}}
                                                << Points{{0, 0}};
        // With r = 3 and the sweep ending at pi, only the upper half of the circle is traced, so
        // (0, -3) stays blank.
        QTest::newRow("polar curve, half a turn") << "Command5" << Texts{{"Polar", "3"}, {"Fim", "pi"}}
                                                  << Points{{3, 0}, {0, 3}, {-3, 0}} << Points{{0, -3}};
        // r = 4/(1 + 2 cos t): eccentricity 2, vertices (4/3, 0) and (4, 0).
        QTest::newRow("polar conic, design") << "Command6" << Texts{} << Points{{4.0 / 3, 0}, {4, 0}, {0, 4}, {0, -4}}
                                             << Points{{2.5, 0}};
        // The minus sign mirrors the design conic: its vertices move to (-4/3, 0) and (-4, 0).
        QTest::newRow("polar conic, minus") << "Command6" << Texts{{"Sinal", "-"}}
                                            << Points{{-4.0 / 3, 0}, {-4, 0}, {0, 4}} << Points{{4.0 / 3, 0}};
        // The points fit x = 2 + 3cos t, y = 4 + 5sen t: centre (2, 4), half-axes 3 and 5, with
        // the centre blank.
        QTest::newRow("parametric ellipse, design") << "Command1" << Texts{}
                                                    << Points{{5, 4}, {2, 9}, {-1, 4}, {2, -1}} << Points{{2, 4}};
    }

    // Any box at all fails the row before the pixels are checked.
    void curves() {
        QFETCH(QString, button);
        QFETCH(Texts, texts);
        QFETCH(Points, drawn);
        QFETCH(Points, blank);
        press(button, texts);
        QVERIFY(recorder.messages.isEmpty());
        verifyPoints(drawn, blank);
        verifyNormalState();
    }

    // The dots show on the live canvas while they are drawn (a drawing long
    // enough to last several frames), then the kept canvas shows them all.
    void the_curve_grows_on_the_live_canvas() {
        LivePaints watcher;
        // The graph colour the live canvas's pixels are counted in.
        const QRgb graph = janela().CorGráfico().rgb();
        watcher.drawing = [&] {
            return !kept().isVisible() && form().loadedWindow()->cursor().shape() == Qt::WaitCursor;
        };
        watcher.graphPixels = [&] { return probes::pixelsOf(live().screenImage(), graph); };
        // Installed before the press so that every paint during the drawing is seen, and removed
        // right after, so later paints are not counted.
        live().installEventFilter(&watcher);
        // The spiral r = 2 + t/20 over 20pi takes enough steps to last several frames.
        press(QStringLiteral("Command5"), Texts{{"Polar", "2+t/20"}, {"Fim", "20pi"}});
        live().removeEventFilter(&watcher);
        QVERIFY(recorder.messages.isEmpty());
        QVERIFY2(!watcher.pixels.isEmpty(), "the live canvas never showed the drawing");
        QVERIFY(watcher.pixels.last() > 0);
        // At least two counted paints, the first with fewer graph pixels than the last: the curve
        // was seen growing, not only appearing whole.
        QVERIFY2(watcher.pixels.size() >= 2 && watcher.pixels.first() < watcher.pixels.last(),
                 qPrintable(QString::number(watcher.pixels.size())));
        verifyNormalState();
    }

    // The icon is held as an int in its column; parametric boxes answer under "Quelvaro" with the
    // information icon, polar ones under "Talvira" with none.
    void empty_boxes_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("message");
        const int none = int(platform::MessageIcon::None), info = int(platform::MessageIcon::Information);
        const QString both = QStringLiteral("Escreva as duas equações paramétricas.");
        QTest::newRow("parametric x") << "Command1" << Texts{{"ParamétricaX", "  "}} << "Quelvaro" << info << both;
        QTest::newRow("parametric y") << "Command1" << Texts{{"ParamétricaY", ""}} << "Quelvaro" << info << both;
        // Both the equation and the start are emptied, yet only the equation's message comes: the
        // equation box is checked first.
        QTest::newRow("polar") << "Command5" << Texts{{"Polar", " "}, {"Início", ""}} << "Talvira" << none
                               << "Escreva a equação da cónica.";
        const QString range = QStringLiteral("É necessário indicar o início e o fim.");
        QTest::newRow("start") << "Command5" << Texts{{"Início", " "}} << "Talvira" << none << range;
        QTest::newRow("end") << "Command5" << Texts{{"Fim", ""}} << "Talvira" << none << range;
        const QString fill = QStringLiteral("Preencha todos os espaços da equação da cónica.");
        QTest::newRow("p") << "Command6" << Texts{{"Excentricidade1", ""}} << "Talvira" << none << fill;
        QTest::newRow("sign") << "Command6" << Texts{{"Sinal", " "}} << "Talvira" << none << fill;
        QTest::newRow("e") << "Command6" << Texts{{"Excentricidade2", ""}} << "Talvira" << none << fill;
    }

    // The image taken before the press must match the one after, so an empty box draws nothing.
    void empty_boxes() {
        QFETCH(QString, button);
        QFETCH(Texts, texts);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(QString, message);
        const QImage before = image();
        press(button, texts);
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages[0].text, message);
        QCOMPARE(recorder.messages[0].title, title);
        QCOMPARE(int(recorder.messages[0].icon), icon);
        QCOMPARE(image(), before);
        verifyNormalState();
    }

    void errors_while_tracing_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<QString>("reason");   // "" for any description
        QTest::addColumn<Points>("drawn");
        QTest::addColumn<Points>("blank");
        // The undefined name fails at the sweep's first point, so even the ellipse's point for t =
        // 0, (5, 4), stays blank.
        QTest::newRow("undefined name at the first point")
            << "Command1" << Texts{{"ParamétricaX", "2+3cos(s)"}} << "Variável não definida: s" << Points{}
            << Points{{5, 4}};
        QTest::newRow("x is no name of the parametric curve")
            << "Command1" << Texts{{"ParamétricaX", "x+2"}} << "Variável não definida: x" << Points{} << Points{};
        // A negative number has no power 0.5: the sweep from -2pi stops past
        // t = -3.3, and the ellipse keeps the dots drawn until then.
        QTest::newRow("invalid argument in the middle")
            << "Command1" << Texts{{"ParamétricaY", "4+5sen(t)+0*(-3.3-t)^0.5"}} << ""
            << Points{{5, 4}, {2, 9}} << Points{{-1, 4}, {2, -1}};
        // "+*" as the sign leaves an expression the interpreter cannot read; any description is
        // accepted.
        QTest::newRow("invalid polar conic") << "Command6" << Texts{{"Sinal", "+*"}} << "" << Points{} << Points{};
        // The end of the range is itself an expression, and its undefined name is reported like
        // one in the curve.
        QTest::newRow("undefined end") << "Command5" << Texts{{"Fim", "2pj"}} << "Variável não definida: pj"
                                       << Points{} << Points{};
    }

    // Exactly one box per failure; the points then show how much was drawn before the failure
    // stopped the sweep.
    void errors_while_tracing() {
        QFETCH(QString, button);
        QFETCH(Texts, texts);
        QFETCH(QString, reason);
        QFETCH(Points, drawn);
        QFETCH(Points, blank);
        press(button, texts);
        QCOMPARE(recorder.messages.size(), 1);
        const DialogRecorder::Message& m = recorder.messages[0];
        QVERIFY2(m.text.startsWith(kError) && m.text.size() > kError.size(), qPrintable(m.text));
        if (!reason.isEmpty()) QCOMPARE(m.text, kError + reason);
        QCOMPARE(m.title, QStringLiteral("Talvira"));
        QCOMPARE(m.icon, platform::MessageIcon::None);
        verifyPoints(drawn, blank);
        verifyNormalState();
    }

    void ranges_that_draw_nothing_return_at_once_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("errorBox");
        QTest::newRow("backwards") << "2pi" << "0" << false;
        // At 10^13, adding the polar step no longer moves t, so the sweep gives one point and
        // ends.
        QTest::newRow("too large to step") << "10000000000000" << "10000000000001" << false;
        // 10^400 overflows a double; that bound answers with an error box instead of sweeping.
        QTest::newRow("overflowing bound") << "0" << "10^400" << true;
    }

    void ranges_that_draw_nothing_return_at_once() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(bool, errorBox);
        QElapsedTimer timer;
        timer.start();
        press(QStringLiteral("Command5"), Texts{{"Polar", "3"}, {"Início", start}, {"Fim", end}});
        // Two seconds is the limit for a range that draws nothing.
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(recorder.messages.size(), errorBox ? 1 : 0);
        if (errorBox) QVERIFY(recorder.messages[0].text.startsWith(kError));
        verifyNormalState();
    }
};

// QTEST_MAIN builds the application and runs the private slots; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(CurvesTest)
#include "CurvesTest.moc"
