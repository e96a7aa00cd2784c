// The "Tangentes" page of the parabola screen as the student meets it: the
// parabolas y = a·x² and y² = a·x, the tangents of each row with the worked
// values of the design texts, every message in its order and box style, and
// the clicks that cannot draw ending with the flags as they were.
#include <QComboBox>
#include <QtTest>

#include <cmath>

#include "ParabolaDriver.h"

using probes::palette;
using probes::Probe;
using probes::Probes;

namespace {

const double r8 = std::sqrt(8.0), r2 = std::sqrt(2.0);

}  // namespace

class ParabolaTangentsTest : public QObject, private ParabolaDriver {
    Q_OBJECT

private slots:
    void initTestCase() { startTestCase(); }
    void cleanupTestCase() { endTestCase(); }
    void init() { freshScreen(); }

    void bothParabolasWithTheDesignTexts() {
        press(QStringLiteral("Command3"));
        QCOMPARE(form().ParábolaEsquerdaDesenhada, qint16(-1));
        QCOMPARE(form().ParábolaDireitaDesenhada, qint16(0));
        press(QStringLiteral("Command4"));
        QCOMPARE(form().ParábolaDireitaDesenhada, qint16(-1));
        QCOMPARE(form().ParâmetroParábola, std::optional<double>(-2));
        // y = x²/4 and y² = -4x, a parabola in x ≤ 0.
        verifyProbes({{4, 4, graph()}, {-6, 9, graph()}, {-4, 4, graph()}, {-4, -4, graph()}, {-9, 6, graph()}});
        verifyAbsent({{4, 4 * 1.0001, palette(12)}, {1, 2, graph()}});
        QCOMPARE(messages(), QStringList{});
        verifyNormalState();
    }

    void tangents_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Probes>("present");
        QTest::addColumn<Probes>("absent");
        const QRgb g = graph(), red = palette(12), blue = palette(9);
        const QStringList left{"Command3"}, right{"Command4"};
        // Marker at (2, 1), tangent y = x - 1.
        QTest::newRow("left, at abscissa 2")
            << (left + QStringList{"Desenhar2"}) << Probes{{2, 1, red}, {-5, -6, red}, {8, 7, red}} << Probes{};
        // The leading number of the abscissa: "2abc" is 2.
        QTest::newRow("left, at abscissa 2abc")
            << (left + QStringList{"Abcissa1=2abc", "Desenhar2"}) << Probes{{-5, -6, red}} << Probes{};
        // Markers at (-2, ±√8), tangents y = ∓(x - 2)/√2.
        QTest::newRow("right, at abscissa -2")
            << (right + QStringList{"Abcissa1=-2", "Desenhar3"})
            << Probes{{-2, r8, blue}, {-2, -r8, blue}, {8, -6 / r2, red}, {8, 6 / r2, red}, {-10, 12 / r2, red}}
            << Probes{};
        QTest::newRow("right, at the vertex")
            << (right + QStringList{"Abcissa1=0", "Desenhar3"}) << Probes{{0, 8, red}, {0, -11, red}, {0.15, 0, blue}}
            << Probes{};
        // Tangents y = x - 1 and y = 2x - 4, marker at (3, 2); the contact
        // points are not marked.
        QTest::newRow("left, from (3, 2)")
            << (left + QStringList{"Desenhar4"}) << Probes{{-6, -7, red}, {7, 10, red}, {3, 2, blue}}
            << Probes{{2, 1, blue}, {4, 4, blue}};
        // Tangents y = x - 1 (yt = -2) and y = -x/3 + 3 (yt = 6), marker in
        // the graph colour.
        QTest::newRow("right, from (3, 2)")
            << (right + QStringList{"Desenhar5"}) << Probes{{-6, -7, red}, {-9, 6, red}, {3.1, 2, g}} << Probes{};
        QTest::newRow("right, from (0, 5): only x = 0")
            << (right + QStringList{"PontoX=0", "PontoY=5", "Desenhar5"}) << Probes{{0, 8, red}, {0, -8, red}}
            << Probes{{0.15, 5, g}, {-6, -7, red}};
        // The line y = 2x - 6 in the graph colour and the tangent y = 2x - 4.
        QTest::newRow("left, parallel to 2x-6")
            << (left + QStringList{"Desenhar6"}) << Probes{{1, -4, g}, {5, 4, g}, {-2, -8, red}, {5, 6, red}}
            << Probes{};
        QTest::newRow("right, parallel to 2x-6")
            << (right + QStringList{"Desenhar7"}) << Probes{{1, -4, g}, {3, 5.5, red}, {-5, -10.5, red}} << Probes{};
        // A curve is taken as the line through its values at 0 and 1: y = x.
        QTest::newRow("left, parallel to x^2")
            << (left + QStringList{"EqRecta=x^2", "Desenhar6"}) << Probes{{-5, -5, g}, {-5, -6, red}, {8, 7, red}}
            << Probes{{3, 9, g}};
        // The right parabola keeps the p it was drawn with.
        QTest::newRow("right, after its box changed")
            << (right + QStringList{"Parábola2=8", "Abcissa1=-2", "Desenhar3"}) << Probes{{-2, r8, blue}} << Probes{};
        // The left buttons read their box anew.
        QTest::newRow("left, after its box changed")
            << (left + QStringList{"Parábola1=1", "Abcissa1=1", "Desenhar2"}) << Probes{{1, 1, red}, {5, 9, red}}
            << Probes{};
        // A point whose tangents leave the window at both ends.
        QTest::newRow("left, from far below")
            << (left + QStringList{"PontoX=0", "PontoY=-100", "Desenhar4"}) << Probes{{10.5, 5, red}, {-10.5, 5, red}}
            << Probes{};
    }

    void tangents() {
        QFETCH(QStringList, steps);
        QFETCH(Probes, present);
        QFETCH(Probes, absent);
        drawsSilently(steps, present, absent);
    }

    void messagesInTheirOrder_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        const QString first = QStringLiteral("i:Deve desenhar primeiro a parábola nesta posição.");
        const QString abscissa = QStringLiteral("i:Deve indicar a abcissa do ponto.");
        const QString point = QStringLiteral("i:Deve indicas as coordenadas do ponto.");
        const QString line = QStringLiteral("i:Deve escrever a equação da reta.");
        const QString error = QStringLiteral("i:Erro na expressão analítica:\n\n");
        // The flag comes before the boxes, even when they are empty.
        QTest::newRow("nothing drawn")
            << QStringList{"Abcissa1=", "PontoX=", "EqRecta=", "Desenhar2", "Desenhar3", "Desenhar4", "Desenhar5",
                           "Desenhar6", "Desenhar7"}
            << QStringList{first, "i:Deve desenhar primeiro a parábola.", first, first, first, first};
        QTest::newRow("left drawn, right not")
            << QStringList{"Command3", "Desenhar3", "Desenhar5", "Desenhar7"}
            << QStringList{"i:Deve desenhar primeiro a parábola.", first, first};
        QTest::newRow("empty boxes, left")
            << QStringList{"Command3", "Abcissa1= ", "PontoY=", "EqRecta=  ", "Desenhar2", "Desenhar4", "Desenhar6"}
            << QStringList{abscissa, point, line};
        QTest::newRow("empty boxes, right")
            << QStringList{"Command4", "Abcissa1=", "PontoX= ", "EqRecta=", "Desenhar3", "Desenhar5", "Desenhar7"}
            << QStringList{abscissa, point, line};
        QTest::newRow("no point of that abscissa, plain")
            << QStringList{"Command4", "Desenhar3"} << QStringList{"-:A parábola não tem qualquer ponto com essa abcissa."};
        QTest::newRow("left, a point of the parabola")
            << QStringList{"Command3", "PontoX=2", "PontoY=1", "Desenhar4"}
            << QStringList{"i:A parábola não tem ponto com essa abcissa."};
        QTest::newRow("left, a point inside")
            << QStringList{"Command3", "PontoX=0", "PontoY=5", "Desenhar4"}
            << QStringList{"i:A parábola não tem ponto com essa abcissa."};
        QTest::newRow("right, a point inside, plain")
            << QStringList{"Command4", "PontoX=-1", "PontoY=1", "Desenhar5"}
            << QStringList{"-:O ponto não é exterior à parábola."};
        QTest::newRow("right, a point of the parabola, plain")
            << QStringList{"Command4", "PontoX=-1", "PontoY=2", "Desenhar5"}
            << QStringList{"-:O ponto não é exterior à parábola."};
        QTest::newRow("every erase button of the page clears both flags")
            << QStringList{"Command3", "Command4", "Command5", "Desenhar2", "Command3", "Command4", "Command6",
                           "Desenhar3", "Command3", "Command8", "Desenhar4", "Command4", "Command9", "Desenhar7"}
            << QStringList{first, "i:Deve desenhar primeiro a parábola.", first, first};
        QTest::newRow("the other erase buttons keep them")
            << QStringList{"Command3", "ApagarGráfico", "Apagar", "Command2", "Parábola1=", "Desenhar2"}
            << QStringList{error + "Expressão inválida"};
        QTest::newRow("unreadable boxes")
            << QStringList{"Parábola1=((", "Command3", "Parábola1=1/4", "Command3", "Parábola2=2z", "Command4",
                           "Parábola2=-4", "Command4", "Abcissa1=3abc", "Desenhar3", "PontoY=y", "Desenhar4",
                           "EqRecta=2x-", "Desenhar7"}
            << QStringList{error + "Número de parênteses incorrecto.", error + "Variável não definida: z",
                           error + "Variável não definida: abc", error + "Variável não definida: y",
                           error + "Expressão inválida"};
    }

    void messagesInTheirOrder() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        ParabolaDriver::steps(steps);
        QCOMPARE(messages(), expected);
        verifyNormalState();
    }

    // a = 0 leaves y = 0·x², which has no tangent: the left buttons end
    // with nothing drawn and ask for a parabola; m = 0 draws the line but no
    // tangent, and so does a right parabola drawn from 0. The fields stay as
    // they were.
    void degenerateCasesDrawNothingMore() {
        const QString askForAParabola = QStringLiteral("i:Deve escrever a equação da parábola.");
        press(QStringLiteral("Command3"));
        press(QStringLiteral("Command4"));
        const QImage before = image();
        for (const char* zero : {"3-3", "-0"}) {
            setText(QStringLiteral("Parábola1"), QString::fromUtf8(zero));
            for (const char* button : {"Desenhar2", "Desenhar4", "Desenhar6"}) press(QString::fromUtf8(button));
            QCOMPARE(image(), before);
            QCOMPARE(messages(), QStringList(3, askForAParabola));
            verifyNormalState();
            recorder.messages.clear();
        }

        // The line y = 5 is parallel to the right parabola's axis.
        setText(QStringLiteral("EqRecta"), QStringLiteral("5"));
        const int red = probes::pixelsOf(image(), palette(12));
        press(QStringLiteral("Desenhar7"));
        QVERIFY(shows(image(), 3, 5, graph()));
        QCOMPARE(probes::pixelsOf(image(), palette(12)), red);
        QCOMPARE(form().ParábolaEsquerdaDesenhada, qint16(-1));
        QCOMPARE(form().ParábolaDireitaDesenhada, qint16(-1));
        QCOMPARE(form().ParâmetroParábola, std::optional<double>(-2));

        // A right parabola drawn from 0 is the line y = 0: no point of its
        // own at an abscissa, no tangent from a point, none parallel.
        setText(QStringLiteral("Parábola2"), QStringLiteral("0"));
        press(QStringLiteral("Command4"));
        QCOMPARE(form().ParâmetroParábola, std::optional<double>(0));
        const QImage flat = image();
        press(QStringLiteral("Desenhar3"));
        QCOMPARE(image(), flat);
        QCOMPARE(messages(), QStringList{askForAParabola});
        recorder.messages.clear();
        setText(QStringLiteral("EqRecta"), QStringLiteral("2x-6"));
        press(QStringLiteral("Desenhar7"));
        press(QStringLiteral("Desenhar5"));
        QVERIFY(shows(image(), 1, -4, graph()));
        QVERIFY(shows(image(), 3.1, 2, graph()));
        QCOMPARE(probes::pixelsOf(image(), palette(12)), red);
        QCOMPARE(messages(), QStringList{});
        verifyNormalState();
    }

    void tangentsAccumulateUntilAnErase() {
        press(QStringLiteral("Command3"));
        press(QStringLiteral("Desenhar2"));
        press(QStringLiteral("Desenhar4"));
        verifyProbes({{2, 1, palette(12)}, {7, 10, palette(12)}, {-6, 9, graph()}});
        // Switching pages erases nothing.
        control<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
        control<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
        verifyProbes({{2, 1, palette(12)}, {7, 10, palette(12)}});
        press(QStringLiteral("Command9"));
        verifyAbsent({{7, 10, palette(12)}, {-6, 9, graph()}});
    }
};

QTEST_MAIN(ParabolaTangentsTest)
#include "TangentsTest.moc"
