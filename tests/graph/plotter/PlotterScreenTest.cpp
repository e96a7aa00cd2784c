// The general-equation plotter as the student meets it: the ellipse screen's
// "Desenhar" under Equação, offscreen, with every message box answered by a
// recorder. Pixels are read from the kept canvas, whose image collects the
// whole drawing.
#include <QAbstractButton>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTabWidget>
#include <QtTest>

#include <cmath>
#include <functional>

#include "graph/JanelaDeDesenho.h"
#include "graph/Plotter.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/EllipseScreen.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "screens/ellipse/Form4.h"

namespace {

using Coefs = QList<double>;   // A, B, C, D, E, F of the curve that must show



// What the live canvas showed each time it was painted during a drawing.
class LiveWatcher : public QObject {
public:
    // One paint of the live canvas: the number of pixels in the graph colour, whether the kept
    // canvas was visible, and the pointer shape at that moment.
    struct Paint {
        int graphPixels;
        bool keptShown;
        Qt::CursorShape pointer;
    };
    QList<Paint> paints;
    // The test sets this before installing the filter, because eventFilter calls it on every Paint
    // event.
    std::function<Paint()> look;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) paints.append(look());
        // Returning false lets every event, paints included, go on as usual; the watcher only
        // records.
        return false;
    }
};

Qt::CursorShape pointerOf(const QWidget* window) {
    // An application-wide override cursor takes precedence over the window's own cursor, so it is
    // checked first.
    if (const QCursor* over = QGuiApplication::overrideCursor()) return over->shape();
    return window->cursor().shape();
}

// Value of Ax²+Bxy+Cy²+Dx+Ey+F, with c holding A to F in order; it is zero on the curve.
double conic(const Coefs& c, double x, double y) {
    return c[0] * x * x + c[1] * x * y + c[2] * y * y + c[3] * x + c[4] * y + c[5];
}

// The upper half of the design ellipse 31x² - 24xy + 21y² = 39.
double designUpper(double x) {
    // Solves 21y² - 24xy + (31x² - 39) = 0 for y with the plus root: the discriminant is (24x)² -
    // 4·21·(31x² - 39), divided by 2·21. At x = 0 this gives sqrt(84·39)/42 = sqrt(39/21).
    return (24 * x + std::sqrt(576 * x * x - 84 * (31 * x * x - 39))) / 42;
}

}  // namespace

// Drives the ellipse screen through EllipseScreenAccess, which supplies form(), janela(),
// control(), kept() and live(). The recorder answers every message box and keeps its text, title
// and icon, and which canvases showed.
class PlotterScreenTest : public QObject, private EllipseScreenAccess {
    Q_OBJECT

    DialogRecorder recorder;

    // Setting the alpha byte makes colours compare on red, green and blue alone; every pixel check
    // below applies the same mask.
    QRgb graphColour() { return janela().CorGráficoDaAmostra().rgb() | 0xff000000u; }

    // Acts as the student does, filling the field and clicking the button; the tests read pixels
    // right after click returns, relying on the drawing being finished by then.
    void desenhar(const QString& equation) {
        control<QLineEdit>("Equação")->setText(equation);
        control<QAbstractButton>("DesenharEquação")->click();
    }

    // Pixels of the kept canvas in the given colour.
    QList<QPoint> pixelsOf(QRgb colour) {
        // RGB32 gives one 32-bit word per pixel, so each scan line can be read as an array of
        // QRgb.
        const QImage image = kept().persistentImage().convertToFormat(QImage::Format_RGB32);
        QList<QPoint> found;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((row[x] | 0xff000000u) == colour) found.append({x, y});
        }
        return found;
    }

    // A dot of the curve lies at the pixel of a world point, or one pixel off
    // where the sweep steps past it on a steep stretch.
    bool dotNear(double x, double y, QRgb colour, int reach = 1) {
        const QImage image = kept().persistentImage().convertToFormat(QImage::Format_RGB32);
        const QPointF p = kept().toPixel(x, y);
        // floor maps the world point to the pixel containing it; with reach 1, the 3 by 3 block
        // around that pixel is searched, skipping pixels outside the image.
        const int px = int(std::floor(p.x())), py = int(std::floor(p.y()));
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const QPoint q(px + dx, py + dy);
                if (image.rect().contains(q) && (image.pixel(q) | 0xff000000u) == colour) return true;
            }
        return false;
    }

    // The curve passes within `reach` pixels of the pixel: the conic changes
    // sign over the square around it.
    bool curveNear(const Coefs& c, QPoint pixel, double reach) {
        // Opposite infinities let the first sample set both bounds.
        double low = INFINITY, high = -INFINITY;
        const int steps = 8;
        // Samples the conic on a 9 by 9 grid over a square of side 2·reach centred on the pixel's
        // middle; with reach 1.5 that square spans 3 pixels. A sign change, or a zero, among the
        // samples means the curve crosses the square.
        for (int i = 0; i <= steps; ++i)
            for (int j = 0; j <= steps; ++j) {
                const QPointF world = kept().toWorld(
                    {pixel.x() + 0.5 - reach + 2 * reach * i / steps,
                     pixel.y() + 0.5 - reach + 2 * reach * j / steps});
                const double v = conic(c, world.x(), world.y());
                low = std::min(low, v);
                high = std::max(high, v);
            }
        return low <= 0 && high >= 0;
    }

private slots:
    // Fonts and the dialog answerer are set before the form shows, and the second tab is chosen so
    // that the kept canvas is visible before any drawing.
    void initTestCase() {
        platform::installFontSubstitutions();
        platform::setDialogAnswerer(&recorder);
        // canvasesShown lets the recorder note which canvases were visible when each box came up;
        // keptShown and liveShown below come from it.
        recorder.canvasesShown = &EllipseScreenAccess::canvasesShown;
        form().show();
        control<QTabWidget>("SSTab1")->setCurrentIndex(1);   // "Gráficos"
        QVERIFY(kept().isVisible());
    }

    void cleanupTestCase() {
        form().unload();
        platform::setDialogAnswerer(nullptr);
    }

    // Each test starts on an erased graph window, with no recorded messages, no forced colour and
    // the first pen-width entry, so pixels and messages never carry over between tests.
    void init() {
        janela().ApagarJanela();
        recorder.messages.clear();
        recorder.everyColour.reset();
        control<QComboBox>("ImageCombo1")->setCurrentIndex(0);
    }

    // A plot's coefficients are no semi-axes: the fields the tangent buttons
    // read are left as they were.
    void worked_example_leaves_the_semi_axes() {
        // The semi-axes are optional doubles; giving them 5 and 3 first shows whether plotting
        // writes to them.
        form().SemiEixoA = 5;
        form().SemiEixoB = 3;
        desenhar(QStringLiteral("31x^2-24x*y+21y^2-39=0"));
        QVERIFY(recorder.messages.isEmpty());
        QCOMPARE(form().SemiEixoA, std::optional<double>(5));
        QCOMPARE(form().SemiEixoB, std::optional<double>(3));
        QVERIFY(kept().isVisible());
        // After drawing, the live canvas is hidden, the kept one is shown, and the wait pointer is
        // gone.
        QVERIFY(!live().isVisible());
        QCOMPARE(pointerOf(form().window()), Qt::ArrowCursor);
    }

    void equations_by_case_data() {
        QTest::addColumn<QString>("equation");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Coefs>("curve");
        QTest::addColumn<QList<QPointF>>("onCurve");

        // An empty message means that no box may come up for the row.
        const QString none;
        // r is where the design ellipse meets the y axis: with x = 0 the equation leaves 21y² =
        // 39.
        const double r = std::sqrt(39.0 / 21);
        // Case 1: two sweeps of the quadratic formula.
        QTest::newRow("design ellipse") << "31x^2-24x*y+21y^2-39=0" << none
                                        << Coefs{31, -24, 21, 0, 0, -39}
                                        << QList<QPointF>{{0, r}, {0, -r}, {0.5, designUpper(0.5)}, {-1, -designUpper(1)}};
        QTest::newRow("circle in capitals") << "X^2+Y^2=4" << none << Coefs{1, 0, 1, 0, 0, -4}
                                            << QList<QPointF>{{0, 2}, {0, -2}, {std::sqrt(2.0), -std::sqrt(2.0)}};
        // Empty Coefs demand that no pixel has the graph colour: x²+y² = -1 has no real point, and
        // the single point of x²+y² = 0 leaves no dot either.
        QTest::newRow("no real point") << "x^2+y^2=-1" << none << Coefs{} << QList<QPointF>{};
        QTest::newRow("one real point") << "x^2+y^2=0" << none << Coefs{} << QList<QPointF>{};
        // Case 2: C = 0, one sweep.
        QTest::newRow("spaces and xy") << "x y = 1" << none << Coefs{0, 1, 0, 0, 0, -1}
                                       << QList<QPointF>{{1, 1}, {2, 0.5}, {-4, -0.25}, {-0.5, -2}};
        QTest::newRow("horizontal line") << "y=2" << none << Coefs{0, 0, 0, 0, 1, -2}
                                         << QList<QPointF>{{-11.5, 2}, {0, 2}, {11.5, 2}};
        // The dots are checked on -3x²+2x+y = 0, so (-1, 5) lies on it although y = x³ gives -1
        // there.
        QTest::newRow("third degree read as parabola") << "y=x^3" << none << Coefs{-3, 0, 0, 2, 1, 0}
                                                       << QList<QPointF>{{0, 0}, {1, 1}, {2, 8}, {-1, 5}};
        // Dots at x = 0, 1 and 3 of y = (1 - x²)/sqrt(2) must show once the rounding residue of
        // the y² term is cleaned.
        QTest::newRow("parabola with rounding residue") << "x^2+sqr(2)*y=1" << none
                                                        << Coefs{1, 0, 0, 0, std::sqrt(2.0), -1}
                                                        << QList<QPointF>{{0, 1 / std::sqrt(2.0)}, {1, 0}, {3, -8 / std::sqrt(2.0)}};
        // Case 3: no y, vertical lines at the roots.
        QTest::newRow("two vertical lines") << "x^2=4" << none << Coefs{1, 0, 0, 0, 0, -4}
                                            << QList<QPointF>{{-2, 11}, {-2, -11}, {2, 0}, {2, 6}};
        // x^2= becomes x^2-(), read as x² = 0: a double root drawn as one vertical line at x = 0.
        QTest::newRow("empty right side") << "x^2=" << none << Coefs{1, 0, 0, 0, 0, 0}
                                          << QList<QPointF>{{0, 5}, {0, -9}};
        // Case 4: linear in x.
        QTest::newRow("vertical line") << "x=3" << none << Coefs{0, 0, 0, 1, 0, -3}
                                       << QList<QPointF>{{3, 11.9}, {3, 0}, {3, -11.9}};
        // Case 5: nothing.
        QTest::newRow("no variable at all") << "0=0" << none << Coefs{} << QList<QPointF>{};

        // What is refused, with its message.
        const QString error = QStringLiteral("Erro na expressão analítica:\n\n");
        QTest::newRow("several equals") << "x=y=2" << error + "Variável não definida: y2"
                                        << Coefs{} << QList<QPointF>{};
        QTest::newRow("yx is a name") << "2yx=1" << error + "Variável não definida: yx"
                                      << Coefs{} << QList<QPointF>{};
        // 1/x has no value at the origin, so the probe stops with the second-degree message rather
        // than an interpreter error.
        QTest::newRow("undefined at a probe") << "y=1/x" << error + "A equação não é do segundo grau."
                                              << Coefs{} << QList<QPointF>{};
        QTest::newRow("inequality") << "x^2+y^2<4" << "Inequações não são expressões válidas."
                                    << Coefs{} << QList<QPointF>{};
        QTest::newRow("no equals") << "x^2+y^2" << "Falta o segundo membro na equação."
                                   << Coefs{} << QList<QPointF>{};
        QTest::newRow("empty") << "" << "Deve escrever uma equação." << Coefs{} << QList<QPointF>{};
        QTest::newRow("spaces only") << "   " << "Deve escrever uma equação." << Coefs{}
                                     << QList<QPointF>{};
    }

    void equations_by_case() {
        QFETCH(QString, equation);
        QFETCH(QString, message);
        QFETCH(Coefs, curve);
        QFETCH(QList<QPointF>, onCurve);

        desenhar(equation);

        // A refused equation must raise exactly one box, with the expected text and the program's
        // title.
        if (message.isEmpty()) {
            QVERIFY(recorder.messages.isEmpty());
        } else {
            QCOMPARE(recorder.messages.size(), 1);
            QCOMPARE(recorder.messages[0].text, message);
            QCOMPARE(recorder.messages[0].title, QStringLiteral("Talvira"));
        }
        const QRgb colour = graphColour();
        // Every listed curve point needs a dot within one pixel, which catches missing stretches;
        // the check of all drawn pixels below catches stray dots.
        for (const QPointF& p : onCurve)
            QVERIFY2(dotNear(p.x(), p.y(), colour),
                     qPrintable(QStringLiteral("no dot at (%1, %2)").arg(p.x()).arg(p.y())));

        const QList<QPoint> drawn = pixelsOf(colour);
        // Empty Coefs cover both refusals and curves with nothing to draw.
        if (curve.isEmpty()) {
            QCOMPARE(drawn.size(), 0);
        } else {
            QVERIFY(!drawn.isEmpty());
            // A reach of 1.5 pixels allows for each dot being rounded to a pixel and for the sweep
            // stepping past a steep stretch.
            for (const QPoint& pixel : drawn)
                QVERIFY2(curveNear(curve, pixel, 1.5),
                         qPrintable(QStringLiteral("stray dot at pixel (%1, %2)").arg(pixel.x()).arg(pixel.y())));
        }
        // Whatever happened, the kept canvas shows again, with the usual pointer.
        QVERIFY(kept().isVisible());
        QVERIFY(!live().isVisible());
        QCOMPARE(pointerOf(form().window()), Qt::ArrowCursor);
    }

    // Three drawings in a row, one accepted, one refused by the interpreter and one undefined only
    // at the last probe, leave the semi-axes at 5 and 3 throughout.
    void refused_equation_keeps_the_semi_axes() {
        form().SemiEixoA = 5;
        form().SemiEixoB = 3;
        desenhar(QStringLiteral("31x^2-24x*y+21y^2-39=0"));
        desenhar(QStringLiteral("2yx=1"));
        QCOMPARE(form().SemiEixoA, std::optional<double>(5));
        QCOMPARE(form().SemiEixoB, std::optional<double>(3));
        // Undefined only at the last probe.
        desenhar(QStringLiteral("5x^2+y=1/(x*y-1)"));
        QCOMPARE(recorder.messages.size(), 2);
        QCOMPARE(form().SemiEixoA, std::optional<double>(5));
        QCOMPARE(form().SemiEixoB, std::optional<double>(3));
        // The box for the last-probe failure shows the information icon and comes up with the kept
        // canvas already visible.
        QCOMPARE(recorder.messages[1].icon, platform::MessageIcon::Information);
        QVERIFY(recorder.messages[1].keptShown);
    }

    void drawing_grows_on_the_live_canvas_under_the_hourglass() {
        LiveWatcher watcher;
        const QRgb colour = graphColour();
        // At each paint, counts the graph-coloured pixels of the live canvas's screen image and
        // notes the kept canvas and the pointer.
        watcher.look = [&] {
            const QImage screen = live().screenImage().convertToFormat(QImage::Format_RGB32);
            int count = 0;
            for (int y = 0; y < screen.height(); ++y)
                for (int x = 0; x < screen.width(); ++x)
                    if ((screen.pixel(x, y) | 0xff000000u) == colour) ++count;
            return LiveWatcher::Paint{count, kept().isVisible(), pointerOf(form().window())};
        };
        // The live canvas repaints at most once a frame: let a frame pass since
        // the last drawing, so that the first dots show at once.
        QTest::qWait(2 * live().frameInterval());
        // The filter is on only during this one drawing, so paints before and after it are not
        // recorded.
        live().installEventFilter(&watcher);
        desenhar(QStringLiteral("31x^2-24x*y+21y^2-39=0"));
        live().removeEventFilter(&watcher);

        // total is the final pixel count of the kept canvas; a first live paint holding fewer
        // pixels shows that the curve appeared in stages.
        const int total = pixelsOf(colour).size();
        QVERIFY(total > 0);
        QVERIFY2(!watcher.paints.isEmpty(), "the live canvas was never painted while drawing");
        // Every paint during drawing must come with the kept canvas hidden and the wait pointer in
        // place.
        for (const LiveWatcher::Paint& paint : watcher.paints) {
            QVERIFY(!paint.keptShown);
            QCOMPARE(paint.pointer, Qt::WaitCursor);
        }
        // The first paint comes with the first dots, long before the last.
        QVERIFY(watcher.paints.first().graphPixels > 0);
        QVERIFY(watcher.paints.first().graphPixels < total);
    }

    void graph_colour_and_thickness() {
        // everyColour answers the colour dialog that CorDoGráfico opens with a fixed green; init
        // resets it so the other tests keep the default colour.
        recorder.everyColour = QColor(0, 160, 0);
        control<QAbstractButton>("CorDoGráfico")->click();
        control<QComboBox>("ImageCombo1")->setCurrentIndex(3);   // width 4
        desenhar(QStringLiteral("y=2"));
        const QRgb green = qRgb(0, 160, 0);
        QCOMPARE(graphColour(), green);
        // A column through the row of dots at y = 2 is 4 pixels thick.
        const QPointF centre = kept().toPixel(0, 2);
        const QImage image = kept().persistentImage().convertToFormat(QImage::Format_RGB32);
        int thick = 0;
        for (int y = int(centre.y()) - 6; y <= int(centre.y()) + 6; ++y)
            if ((image.pixel(int(centre.x()) + 3, y) | 0xff000000u) == green) ++thick;
        QCOMPARE(thick, 4);
        // Both canvases take the same pen width, and the kept canvas also takes the chosen colour.
        QCOMPARE(kept().penWidth(), 4);
        QCOMPARE(live().penWidth(), 4);
        QCOMPARE(kept().penColour().rgb() | 0xff000000u, green);
    }

    void example_list_feeds_the_plotter() {
        auto* examples = control<QComboBox>("Combo1");
        QCOMPARE(examples->count(), Form4::NúmeroDeExemplos);
        examples->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, which Qt emits only for a user's choice, so the
        // signal is emitted by hand to run the screen's handler.
        emit examples->activated(2);
        QCOMPARE(control<QLineEdit>("Equação")->text(), QStringLiteral("5x^2+6x*y+5y^2-8=0"));
        // Choosing an example only fills the field; the draw button is clicked separately below.
        QCOMPARE(pixelsOf(graphColour()).size(), 0);   // choosing draws nothing

        control<QAbstractButton>("DesenharEquação")->click();
        const Coefs curve{5, 6, 5, 0, 0, -8};
        const QList<QPoint> drawn = pixelsOf(graphColour());
        QVERIFY(drawn.size() > 100);
        for (const QPoint& pixel : drawn) QVERIFY(curveNear(curve, pixel, 1.5));
        // With x = 0, 5y² = 8 gives where this ellipse crosses the y axis.
        const double r = std::sqrt(8.0 / 5);
        QVERIFY(dotNear(0, r, graphColour()));
        QVERIFY(dotNear(0, -r, graphColour()));
    }

    // The hyperbola and parabola screens carry the same plotter with their
    // own boxes; here it runs on this screen's graph window with their styles.
    void screen_styles_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("equation");
        QTest::addColumn<int>("icon");
        using platform::MessageIcon;
        // The rows pin down the icon each style uses for each kind of refusal; an inequality, for
        // instance, has no icon on the ellipse style but the information icon on the hyperbola
        // style.
        const int ellipse = 0, hyperbola = 1, parabola = 2;
        QTest::newRow("ellipse empty") << ellipse << "" << int(MessageIcon::Information);
        QTest::newRow("ellipse inequality") << ellipse << "x<1" << int(MessageIcon::None);
        QTest::newRow("ellipse no equals") << ellipse << "x" << int(MessageIcon::Information);
        QTest::newRow("hyperbola empty") << hyperbola << " " << int(MessageIcon::Information);
        QTest::newRow("hyperbola inequality") << hyperbola << "x<1" << int(MessageIcon::Information);
        QTest::newRow("hyperbola no equals") << hyperbola << "x" << int(MessageIcon::Information);
        QTest::newRow("parabola empty") << parabola << "" << int(MessageIcon::None);
        QTest::newRow("parabola inequality") << parabola << "x>1" << int(MessageIcon::None);
        QTest::newRow("parabola no equals") << parabola << "x" << int(MessageIcon::None);
        QTest::newRow("parabola refused") << parabola << "x=z" << int(MessageIcon::Information);
        QTest::newRow("hyperbola refused") << hyperbola << "y=1/x" << int(MessageIcon::Information);
    }

    void screen_styles() {
        QFETCH(int, style);
        QFETCH(QString, equation);
        QFETCH(int, icon);
        const graph::PlotterStyle* styles[] = {&graph::EllipsePlotter, &graph::HyperbolaPlotter,
                                               &graph::ParabolaPlotter};
        // Called directly on this screen's graph window with another screen's style, bypassing the
        // field and the button.
        graph::DesenharEquação(janela(), equation, *styles[style]);
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(int(recorder.messages[0].icon), icon);
        QCOMPARE(recorder.messages[0].title, QStringLiteral("Talvira"));
        // Each box comes up with the kept canvas visible and the live one hidden, including
        // refusals found only by probing.
        QVERIFY(recorder.messages[0].keptShown);
        QVERIFY(!recorder.messages[0].liveShown);
    }

    void parabola_screen_keeps_no_semi_axes() {
        form().SemiEixoA = 1;
        form().SemiEixoB = 2;
        // The parabola style must also leave the semi-axes at 1 and 2 while it draws
        // 4x²-4xy+y²+3x-4y+1 = 0.
        graph::DesenharEquação(janela(), QStringLiteral("4x^2+y^2-4x*y+3x-4y+1=0"),
                               graph::ParabolaPlotter);
        QVERIFY(recorder.messages.isEmpty());
        QCOMPARE(form().SemiEixoA, std::optional<double>(1));
        QCOMPARE(form().SemiEixoB, std::optional<double>(2));
        const Coefs curve{4, -4, 1, 3, -4, 1};
        const QList<QPoint> drawn = pixelsOf(graphColour());
        QVERIFY(drawn.size() > 100);
        for (const QPoint& pixel : drawn) QVERIFY(curveNear(curve, pixel, 1.5));
    }
};

QTEST_MAIN(PlotterScreenTest)
#include "PlotterScreenTest.moc"
