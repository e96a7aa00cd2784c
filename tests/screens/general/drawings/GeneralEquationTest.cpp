// The general equation on its page, as the student meets it: "Analisar" with
// the invariants and the kind of conic, "Reset", and "Desenhar" with the
// degenerate cases, offscreen, every box answered by a recorder. The kept
// canvas's image collects each whole drawing, so its pixels at known world
// points tell what was drawn.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

#include "platform/Twips.h"
#include "tests/support/GeneralScreen.h"

namespace {

// Prefix of every box for an expression the interpreter refuses; the refused_input rows add the
// interpreter's own description to it.
const QString kError = QStringLiteral("Erro na expressão analítica:\n\n");

// A number as the screen writes it (its regional form, "." for the mark).
QString regional(double value) {
    // Built with the default locale as the labels are, without group separators and with 15
    // significant digits, so a value such as 1e15, which needs more, takes the same exponent form
    // the label shows.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString t = locale.toString(value, 'g', 15);
    // Only the decimal mark is unified: the expected texts are written with ".", whatever the
    // regional mark.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t;
}

// A label's number with "." whatever the regional decimal mark.
QString withPoint(const QString& text) {
    // Turns a regional decimal comma into "." so that expected label texts need one spelling.
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t;
}

}  // namespace

// Drives the general equation page through its widgets by object name and reads back labels,
// hidden boxes and canvas pixels.
class GeneralEquationTest : public QObject, private GeneralScreenSession {
    Q_OBJECT

    QString label(const char* name) { return withPoint(control<QLabel>(QString::fromUtf8(name))->text()); }
    // In the order of the analysis rows: Δ, J, Δ/J, K and the kind's sentence.
    QStringList analysisLabels() {
        return {label("Label3"), label("Label4"), label("Label44"), label("Label45"), label("Label20")};
    }

    // Replaces the whole equation text; the click that follows reads it.
    void type(const QString& equation) { control<QLineEdit>(QStringLiteral("Equação"))->setText(equation); }
    void analyse(const QString& equation) {
        type(equation);
        // "Analisar" fills the analysis frame without drawing.
        control<QAbstractButton>(QStringLiteral("Analisar"))->click();
    }
    void plot(const QString& equation) {
        type(equation);
        // Command2 is the page's "Desenhar" button.
        control<QAbstractButton>(QStringLiteral("Command2"))->click();
    }

    QImage image() { return kept().persistentImage().convertToFormat(QImage::Format_RGB32); }
    // The graph colour the canvases draw in, compared against canvas pixels.
    QRgb graph() { return janela().CorGráfico().rgb(); }

private slots:
    // One session for the run, a fresh screen before each test function and each data row.
    void initTestCase() { beginSession(); }
    void cleanupTestCase() { endSession(); }
    void init() { freshScreen(); }

    // ---- the analysis -------------------------------------------------------

    void analysis_data() {
        QTest::addColumn<QString>("equation");
        QTest::addColumn<QStringList>("labels");   // Δ, J, Δ/J, K, kind
        QTest::newRow("design") << "x^2+y^2+2x+10y+26=0" << QStringList{"0", "1", "0", "26", "um ponto."};
        QTest::newRow("example 1") << "3x^2+xy-2y^2-12x-2y+12=0"
                                   << QStringList{"0", "-6.25", "0", "-25", "duas rectas concorrentes."};
        QTest::newRow("example 2") << "5x^2+5y^2+6x*y-4x+4y-1=0"
                                   << QStringList{"-80", "16", "-5", "-18", "uma elipse."};
        QTest::newRow("example 4") << "5x^2-2xy-5y^2+4x-20y-20=0"
                                   << QStringList{"80", "-26", "-3.077", "-104", "uma hipérbole."};
        // With J = 0 there is no quotient, and the Δ/J label is left empty.
        QTest::newRow("example 7 (J = 0, no Δ/J)") << "9x^2-24xy+16y^2-34x-38y+51=0"
                                                   << QStringList{"-15625", "0", "", "625", "uma parábola."};
        QTest::newRow("example 6") << "x^2+2xy+y^2+3x+3y+2=0"
                                   << QStringList{"0", "0", "", "-0.5", "duas rectas paralelas."};
        QTest::newRow("example 8") << "5x^2-4xy+y^2-16x+4y+20=0" << QStringList{"0", "1", "0", "52", "um ponto."};
        QTest::newRow("imaginary ellipse") << "x^2+y^2+1=0"
                                           << QStringList{"1", "1", "1", "2", "uma elipse imaginária."};
        QTest::newRow("imaginary parallel lines")
            << "x^2+1=0" << QStringList{"0", "0", "", "1", "duas rectas imaginárias paralelas."};
        // Spaces around terms and the "." decimal mark are accepted.
        QTest::newRow("spaces and a decimal point") << " 0.5 x^2 + 0.5 y^2 = 2 "
                                                    << QStringList{"-0.5", "0.25", "-2", "-2", "uma elipse."};
        // Rounding residue is no term and no invariant.
        QTest::newRow("decimal parabola") << "y=0.1x^2+0.3x+0.7"
                                          << QStringList{"0.025", "0", "", "-0.2025", "uma parábola."};
        QTest::newRow("decimal parallel lines") << "0.3x^2+0.6xy+0.3y^2+0.7x+0.7y+0.1=0"
                                                << QStringList{"0", "0", "", "-0.185", "duas rectas paralelas."};
        // Whole coefficients are exact, however far apart in size.
        QTest::newRow("circle of radius about 10^6")
            << "x^2+y^2=999999999999"
            << QStringList{"-999999999999", "1", "-999999999999", "-1999999999998", "uma elipse."};
        // A whole coefficient is never residue, however small beside the
        // others: the 1s and 2 beside F are kept.
        QTest::newRow("circle of radius about 3·10^7")
            << "x^2+y^2=1000000000000000"
            << QStringList{regional(-1e15), "1", regional(-1e15), regional(-2e15), "uma elipse."};
        // Δ/J = 10^15 / -1 = -10^15, while K comes out exactly 0 here: a 1 beside 10^15 is kept,
        // not rounded away.
        QTest::newRow("hyperbola beside 10^15")
            << "x^2-y^2=1000000000000000"
            << QStringList{regional(1e15), "-1", regional(-1e15), "0", "uma hipérbole."};
        QTest::newRow("ellipse beside 10^15")
            << "2x^2+y^2=1000000000000000"
            << QStringList{regional(-2e15), "2", regional(-1e15), regional(-3e15), "uma elipse."};
    }

    // A good analysis shows the frame, raises no box, and leaves the kept canvas visible: nothing
    // was drawn.
    void analysis() {
        QFETCH(QString, equation);
        QFETCH(QStringList, labels);
        analyse(equation);
        QVERIFY(control<QWidget>(QStringLiteral("Frame1"))->isVisible());
        QCOMPARE(analysisLabels(), labels);
        QVERIFY(recorder.messages.isEmpty());
        // Nothing is drawn.
        QVERIFY(kept().isVisible());
    }

    // Each row reads as a sentence: short values leave the captions at their
    // designed places, long ones push the next caption along.
    void long_values_never_run_into_the_next_caption_data() {
        // designPlaces is true where the values are short enough for the captions to stay where
        // the design puts them.
        QTest::addColumn<QString>("equation");
        QTest::addColumn<bool>("designPlaces");
        QTest::newRow("design") << "x^2+y^2+2x+10y+26=0" << true;
        QTest::newRow("example 21") << "37x^2+32x*y+13y^2-42sqr(5)x-6sqr(5)y=0" << false;
        QTest::newRow("long Δ/J") << "x^2+2y^2=12345.678" << false;
    }

    void long_values_never_run_into_the_next_caption() {
        QFETCH(QString, equation);
        QFETCH(bool, designPlaces);
        analyse(equation);
        QVERIFY(recorder.messages.isEmpty());
        const auto at = [&](const char* name) { return control<QLabel>(QString::fromUtf8(name))->geometry(); };
        // Each value must end before the caption that follows it, and both must share the same
        // top, so that a row still reads as one line.
        for (const auto& [value, caption] : {std::pair{"Label3", "Label1"}, std::pair{"Label1", "Label4"},
                                             std::pair{"Label44", "Label43"}, std::pair{"Label43", "Label45"}}) {
            QVERIFY2(at(value).right() < at(caption).left(), caption);
            QCOMPARE(at(caption).top(), at(value).top());
        }
        if (designPlaces) {
            // The design places are given in twips and turned into pixels by platform::pxPoint.
            QCOMPARE(at("Label1").topLeft(), platform::pxPoint(2340, 960));
            QCOMPARE(at("Label4").topLeft(), platform::pxPoint(2820, 960));
            QCOMPARE(at("Label43").topLeft(), platform::pxPoint(2340, 1380));
            QCOMPARE(at("Label45").topLeft(), platform::pxPoint(2820, 1380));
        }
        // A short analysis after a long one puts them back.
        analyse(QStringLiteral("x^2+y^2+2x+10y+26=0"));
        QCOMPARE(at("Label1").topLeft(), platform::pxPoint(2340, 960));
        QCOMPARE(at("Label43").topLeft(), platform::pxPoint(2340, 1380));
    }

    // With J = 0 there is no quotient: the last analysis's never stays beside
    // it, and the captions after it come back to their places. Examples 2 and
    // 21 leave -5 and 36.923; examples 3 and 23 to 26 have J = 0.
    void quotient_is_empty_when_J_is_0_data() {
        // The numbers are positions in the examples list, counted from 1.
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("example");
        QTest::newRow("2 then 3") << 2 << 3;
        for (int example = 23; example <= 26; ++example)
            QTest::addRow("21 then %d", example) << 21 << example;
    }

    void quotient_is_empty_when_J_is_0() {
        QFETCH(int, before);
        QFETCH(int, example);
        auto* examples = control<QComboBox>(QStringLiteral("Combo1"));
        // setCurrentIndex does not emit activated, which is emitted only for user choices, so the
        // signal is sent by hand to load the example.
        const auto analyseExample = [&](int n) {
            examples->setCurrentIndex(n - 1);
            emit examples->activated(n - 1);
            control<QAbstractButton>(QStringLiteral("Analisar"))->click();
        };
        analyseExample(before);
        // The earlier example must leave a quotient showing, or the empty check below would prove
        // nothing.
        QVERIFY(!label("Label44").isEmpty());
        analyseExample(example);
        // J shows "0", the quotient is empty, and the caption after it is back at its design
        // place.
        QCOMPARE(label("Label4"), QStringLiteral("0"));
        QCOMPARE(label("Label44"), QString());
        QCOMPARE(control<QLabel>(QStringLiteral("Label43"))->pos(), platform::pxPoint(2340, 1380));
        QVERIFY(recorder.messages.isEmpty());

        // An equation refused before the analysis leaves every label as it was.
        const QStringList shown = analysisLabels();
        // One equation is refused by the interpreter and one by the missing right side; each
        // raises its box and neither changes a label.
        analyse(QStringLiteral("x^2+z^2=1"));
        analyse(QStringLiteral("x^2+y^2"));
        QCOMPARE(recorder.messages.size(), 2);
        QCOMPARE(analysisLabels(), shown);
    }

    void refused_input_data() {
        // The same message is expected from "Analisar" and from "Desenhar".
        QTest::addColumn<QString>("equation");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "   " << "Deve escrever uma equação.";
        QTest::newRow("inequality") << "x^2+y^2<4" << "Inequações não são expressões válidas.";
        QTest::newRow("no right side") << "x^2+y^2" << "Falta o segundo membro na equação.";
        QTest::newRow("undefined name") << "x^2+z^2=1" << kError + "Variável não definida: z";
        QTest::newRow("parentheses") << "(x^2+y^2=1" << kError + "Número de parênteses incorrecto.";
    }

    // The analysis frame shows with what it held; the plot draws nothing and
    // never shows the live canvas behind the box.
    void refused_input() {
        QFETCH(QString, equation);
        QFETCH(QString, message);
        const QImage before = image();
        analyse(equation);
        QVERIFY(control<QWidget>(QStringLiteral("Frame1"))->isVisible());
        // A fresh screen's labels are unchanged, so the refused equation replaced none of them.
        QCOMPARE(analysisLabels(), (QStringList{"1", "1", "1", "1", "Esta"}));
        plot(equation);
        QCOMPARE(recorder.messages.size(), 2);
        for (const DialogRecorder::Message& m : recorder.messages) {
            QCOMPARE(m.text, message);
            QCOMPARE(m.title, QStringLiteral("Talvira"));
            QCOMPARE(m.icon, platform::MessageIcon::None);
        }
        // The plot of a refused equation leaves the kept canvas's image as it was.
        QCOMPARE(image(), before);
        verifyNormalState();
    }

    // The texts built on the way stay in the hidden boxes.
    void built_texts() {
        // Text1 holds the equation moved to one side; Text2 subtracts the constant found, 26;
        // Text3 also subtracts the rebuilt quadratic part.
        analyse(QStringLiteral("x^2+y^2+2x+10y+26=0"));
        const QString t = QStringLiteral("x^2+y^2+2x+10y+26-(0)");
        QCOMPARE(control<QLineEdit>(QStringLiteral("Text1"))->text(), t);
        QCOMPARE(control<QLineEdit>(QStringLiteral("Text2"))->text(), t + "-(26)");
        QCOMPARE(control<QLineEdit>(QStringLiteral("Text3"))->text(),
                 t + "-(26)-(1*x^2+(1)*y^2+(2)*x+(10)*y)");
        // For y^2 = x, C = 1 and A = B = E = F = 0, D = -1, so Text4 is the root formula in y:
        // (-(Bx+E) - sqr((Bx+E)^2 - 4C(Ax^2+Dx+F)))/(2C).
        plot(QStringLiteral("y^2=x"));
        QCOMPARE(control<QLineEdit>(QStringLiteral("Text4"))->text(),
                 QStringLiteral("(-(0*x+(0))-sqr((0*x+(0))^2-4*(1)*(0*x^2+(-1)*x+(0))))/(2*(1))"));
    }

    // "Reset" (Command3) hides the frame but leaves the last analysis's texts in the labels.
    void reset_hides_the_frame_and_keeps_the_labels() {
        analyse(QStringLiteral("5x^2+5y^2+6x*y-4x+4y-1=0"));
        control<QAbstractButton>(QStringLiteral("Command3"))->click();
        QVERIFY(!control<QWidget>(QStringLiteral("Frame1"))->isVisible());
        QCOMPARE(label("Label20"), QStringLiteral("uma elipse."));
    }

    // ---- the plot ----------------------------------------------------------

    void plot_cases_data() {
        QTest::addColumn<QString>("equation");
        QTest::addColumn<Points>("drawn");
        QTest::addColumn<Points>("blank");
        // The point lies at the centre (-1, -5); half a unit above it is blank.
        QTest::newRow("design point") << "x^2+y^2+2x+10y+26=0" << Points{{-1, -5}} << Points{{-1, -4.5}};
        QTest::newRow("example 8 point") << "5x^2-4xy+y^2-16x+4y+20=0" << Points{{4, 6}} << Points{};
        QTest::newRow("example 5 point") << "x^2+2xy+2y^2+6y+9=0" << Points{{3, -3}} << Points{};
        QTest::newRow("example 11 point") << "2x^2+2xy+y^2+8x+6y+10=0" << Points{{-1, -2}} << Points{};
        // The dot at the origin is wide enough that (0.05, 0.05) still falls inside it.
        QTest::newRow("origin point") << "x^2+y^2=0" << Points{{0.05, 0.05}} << Points{};
        QTest::newRow("two branches") << "x^2+y^2=16" << Points{{0, 4}, {0, -4}, {-2.4, 3.2}, {2.4, -3.2}}
                                      << Points{{0, 0.5}};
        QTest::newRow("one branch, example 19") << "15x^2+20xy+7x-4y-2=0" << Points{{1, -1.25}, {-1, 0.25}}
                                                << Points{};
        // Vertical lines reach y = 5 and y = -11, far from the x axis; x = 0.5 between them stays
        // blank.
        QTest::newRow("two vertical lines") << "x^2-4=0" << Points{{2, 5}, {-2, 5}, {2, -11}, {-2, -11}}
                                            << Points{{0.5, 5}};
        QTest::newRow("same lines, doubled") << "2x^2-8=0" << Points{{2, 7}, {-2, 7}} << Points{};
        QTest::newRow("one vertical line") << "2x-3=0" << Points{{1.5, 6}, {1.5, -6}} << Points{{-1.5, 6}};
        QTest::newRow("decimal parabola") << "y=0.1x^2+0.3x+0.7" << Points{{1, 1.1}, {-3, 0.7}, {5, 4.7}}
                                          << Points{};
        // The two lines lie about 0.1528729 and 2.1804604 below y = -x, checked at x = 3 and x =
        // -4.
        QTest::newRow("decimal parallel lines")
            << "0.3x^2+0.6xy+0.3y^2+0.7x+0.7y+0.1=0"
            << Points{{3, -3 - 0.1528729}, {3, -3 - 2.1804604}, {-4, 4 - 0.1528729}} << Points{};
    }

    // Besides the pixels, both canvases must keep the pen width set by the thickness setting.
    void plot_cases() {
        QFETCH(QString, equation);
        QFETCH(Points, drawn);
        QFETCH(Points, blank);
        plot(equation);
        QVERIFY(recorder.messages.isEmpty());
        verifyPoints(drawn, blank);
        verifyNormalState();
        QCOMPARE(kept().penWidth(), *janela().Espessura());
        QCOMPARE(live().penWidth(), *janela().Espessura());
    }

    // The point conic's dot is five pixels wide whatever the thickness.
    void point_dot_is_five_pixels_wide() {
        plot(QStringLiteral("x^2+y^2+2x+10y+26=0"));
        const QImage img = image();
        const int n = probes::pixelsOf(img, graph());
        // A five-pixel-wide square holds 25 pixels; the range 16 to 30 leaves room on either side.
        QVERIFY2(n >= 16 && n <= 30, qPrintable(QString::number(n)));
    }

    // Each of these equations plots without a box and draws nothing.
    void nothing_drawn_data() {
        QTest::addColumn<QString>("equation");
        QTest::newRow("no degree") << "5=0";
        QTest::newRow("imaginary lines") << "x^2+4=0";
        QTest::newRow("imaginary ellipse") << "x^2+y^2+1=0";
    }

    void nothing_drawn() {
        QFETCH(QString, equation);
        const QImage before = image();
        plot(equation);
        QVERIFY(recorder.messages.isEmpty());
        QCOMPARE(image(), before);
        verifyNormalState();
    }

    // The kept canvas is not cleared between plots: x = 2 from the first stays beside x = 1.5 from
    // the second.
    void a_second_plot_draws_over_the_first() {
        plot(QStringLiteral("x^2-4=0"));
        plot(QStringLiteral("2x-3=0"));
        verifyPoints({{2, 5}, {1.5, 5}}, {});
    }
};

QTEST_MAIN(GeneralEquationTest)
#include "GeneralEquationTest.moc"
