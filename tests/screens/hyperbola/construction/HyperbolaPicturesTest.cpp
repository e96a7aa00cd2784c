// The pictures of the hyperbola's construction page: drawn whole (nothing
// cut off), and the program's copies of the size the layout gives them, in
// their colours; the definition inside its red frame.
//
// With TALVIRA_WRITE_CONSTRUCTION_PICTURES=<folder> set, the pictures are
// also written into that folder (resources/construction, to renew them).
#include <QtTest>

#include <QImage>

#include "HyperbolaPictures.h"

using namespace construction_pictures;

class HyperbolaPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        installFaces();
        QVERIFY(writeOnRequest(hyperbola::allPictures()));
    }

    void drawnWhole() {
        for (const Picture& picture : hyperbola::allPictures())
            QVERIFY2(picture.fits, qPrintable(picture.fileName + QStringLiteral(" is cut off")));
    }

    void programCopies_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("colour");
        // The step texts and the definition, in twips / 15.
        QTest::newRow("step A") << "hyperbola/Image7.png" << QSize(324, 24) << Blue;
        QTest::newRow("step B") << "hyperbola/Image8.png" << QSize(276, 24) << Blue;
        QTest::newRow("step C") << "hyperbola/Image9.png" << QSize(312, 48) << Blue;
        QTest::newRow("step D") << "hyperbola/Image10.png" << QSize(324, 60) << Blue;
        QTest::newRow("step E") << "hyperbola/Image11.png" << QSize(276, 48) << Blue;
        QTest::newRow("step F") << "hyperbola/Image12.png" << QSize(288, 48) << Blue;
        QTest::newRow("step G") << "hyperbola/Image13.png" << QSize(312, 132) << Blue;
        QTest::newRow("black dot") << "ponto-preto.png" << QSize(16, 16) << Black;
        QTest::newRow("magenta dot") << "ponto-magenta.png" << QSize(16, 16) << QColor(255, 0, 255);
        QTest::newRow("green dot") << "ponto-verde.png" << QSize(16, 16) << QColor(0, 255, 0);
    }

    void programCopies() {
        QFETCH(QString, fileName);
        QFETCH(QSize, size);
        QFETCH(QColor, colour);
        const QImage image = committed(QStringLiteral(":/construction/") + fileName);
        QVERIFY2(!image.isNull(), qPrintable(fileName));
        QCOMPARE(image.size(), size);
        QVERIFY(!ink(image).isEmpty());
        const bool marker = size == QSize(16, 16);
        QVERIFY(onlyIn(image, {colour}, marker));
        if (marker) QCOMPARE(ink(image), QRect(4, 4, 8, 8));
    }

    // The definition: blue text inside a red rectangle 2 pixels wide, from
    // the picture's second pixel to 271 across and 111 down.
    void definitionInItsFrame() {
        const QImage image = committed(QStringLiteral(":/construction/hyperbola/Image14.png"));
        QCOMPARE(image.size(), QSize(327, 135));
        QVERIFY(onlyIn(image, {Blue, Red}, false));
        const QRect frame(QPoint(1, 1), QPoint(271, 111));
        QCOMPARE(ink(image), frame);
        for (const QPoint p : {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight(),
                               QPoint(2, 50), QPoint(270, 50), QPoint(136, 2), QPoint(136, 110)})
            QCOMPARE(image.pixelColor(p), Red);
        // The text keeps clear of the frame.
        const QRect inside = frame.adjusted(3, 3, -3, -3);
        QRect text;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!transparent(image.pixel(x, y)) && image.pixelColor(x, y).rgb() == Blue.rgb()) text |= QRect(x, y, 1, 1);
        QVERIFY2(inside.contains(text), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(text.x()).arg(text.y()).arg(text.width()).arg(text.height())));
    }
};

QTEST_MAIN(HyperbolaPicturesTest)
#include "HyperbolaPicturesTest.moc"
