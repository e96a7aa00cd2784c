// The leading number of a box and the arithmetic of the axes: pure, no
// application needed.
#include <QString>
#include <QTest>
#include <cmath>
#include <optional>
#include <string>

#include "graph/Eixos.h"
#include "graph/NumeroInicial.h"

// Declaring the metatype lets a QTest data column carry std::optional<double>, with nullopt
// marking texts that must fail.
Q_DECLARE_METATYPE(std::optional<double>)

class NumbersTest : public QObject {
    Q_OBJECT
private slots:
    void leadingNumber_data();
    void leadingNumber();
    void leadingNumberOfAQString();
    void axisNumbers_data();
    void axisNumbers();
    void axesWorld();
};

void NumbersTest::leadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("expected");
    // Rows take UTF-8 literals, so the 400-nines row can be built from a std::string.
    const auto row = [](const char* name, const char* text, std::optional<double> value) {
        QTest::newRow(name) << QString::fromUtf8(text) << value;
    };
    // The cases the boxes meet.
    row("leading blank", " 5", 5);
    row("trailing blank", "4 ", 4);
    row("negative", " -12", -12);
    row("zero", "0 ", 0);
    row("number then name", "2pi", 2);
    row("fraction stops at slash", "1/4", 1);
    row("no integer part", ".5", 0.5);
    row("plus sign, no integer part", "+.5", 0.5);
    row("a name", "x", 0);
    row("empty", "", 0);
    row("comma ends the number", "2,5", 2);
    row("exponent read whole", "1.5E-05", 0.000015);
    row("lower-case exponent", "1e3", 1000);
    row("exponent without digits before", "e3", 0);
    row("exponent without digits after", "1e", 1);
    row("exponent sign without digits", "1e+", 1);
    row("exponent then text", "3E2x", 300);
    row("signed mantissa and exponent", "-.5e1", -5);
    row("second decimal mark stops", "1.2.3", 1.2);
    row("trailing decimal mark", "5.", 5);
    // Blanks, tabs and line feeds count for nothing wherever they stand.
    row("blank after the sign", "- 3", -3);
    row("blank between digits", "1 5", 15);
    row("tab and line feed", "\t7\n", 7);
    row("blank inside the exponent", "2 e 2", 200);
    row("sign alone", "-", 0);
    row("point alone", ".", 0);
    // Beyond a double: a failure for the caller, never a value.
    row("overflow by exponent", "1e400", std::nullopt);
    row("negative overflow", "-2E999", std::nullopt);
    row("overflow by digits", std::string(400, '9').c_str(), std::nullopt);
    row("huge exponent", "1e99999999999999", std::nullopt);
    // Too small is as good as 0.
    row("underflow", "1e-400", 0);
    // The text has 0.00001e310, whose exponent alone is past the double range, yet the expected
    // value is 1e305. Overflow is therefore judged on the whole value, not on the exponent.
    row("small mantissa, large exponent", "0.00001e310", 1e305);
}

void NumbersTest::leadingNumber() {
    QFETCH(QString, text);
    QFETCH(std::optional<double>, expected);
    // Passing a string_view with an explicit size tests the byte overload. The QString overload is
    // checked on its own in leadingNumberOfAQString.
    const QByteArray utf8 = text.toUtf8();
    const std::optional<double> got = graph::NúmeroInicial(std::string_view(utf8.constData(), utf8.size()));
    // Presence is compared first, so `*got` is read only when a value is expected and one came
    // back.
    QCOMPARE(got.has_value(), expected.has_value());
    if (expected) {
        // The tolerance is relative above 1: for 1e305 it allows 1e293, and for 0.000015 it allows
        // an absolute 1e-12.
        QVERIFY2(std::abs(*got - *expected) <= 1e-12 * std::max(1.0, std::abs(*expected)),
                 qPrintable(QString::number(*got, 'g', 17)));
    }
}

void NumbersTest::leadingNumberOfAQString() {
    // A non-ASCII letter ends the number as any name does: "2π" gives 2, and "ε" gives 0, not a
    // failure.
    QCOMPARE(graph::NúmeroInicial(QStringLiteral("2π")), std::optional<double>(2));
    QCOMPARE(graph::NúmeroInicial(QStringLiteral(" 3.25 cm")), std::optional<double>(3.25));
    QCOMPARE(graph::NúmeroInicial(QStringLiteral("ε")), std::optional<double>(0));
}

void NumbersTest::axisNumbers_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("text");
    // Non-negative numbers get a leading blank in place of the sign, so " 5" and "-5" have the
    // same width.
    QTest::newRow("positive") << 5 << " 5";
    QTest::newRow("negative") << -5 << "-5";
    QTest::newRow("two digits") << 12 << " 12";
    QTest::newRow("two digits negative") << -12 << "-12";
}

void NumbersTest::axisNumbers() {
    QFETCH(int, k);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(graph::textoDoNúmeroDoEixo(k)), text);
}

void NumbersTest::axesWorld() {
    const graph::AlcanceDosEixos alcance;
    QCOMPARE(alcance.margemX(), 0.48);
    QCOMPARE(alcance.margemY(), 0.48);
    QCOMPARE(alcance.esquerda(), -12.96);
    QCOMPARE(alcance.topo(), 12.96);
    QCOMPARE(alcance.direita(), 12.96);
    QCOMPARE(alcance.fundo(), -12.96);
    // 25.92 is the span from -12.96 to 12.96, shared among the 633 pixels of a laid-out canvas.
    QCOMPARE(alcance.larguraDoPixel(633), 25.92 / 633);
    QCOMPARE(alcance.alturaDoPixel(633), 25.92 / 633);
    // A canvas not laid out yet has no pixels to measure.
    QCOMPARE(alcance.larguraDoPixel(0), 0.0);
}

QTEST_APPLESS_MAIN(NumbersTest)
#include "NumbersTest.moc"
