// The pictures of the construction page: drawn whole (nothing cut off), and
// the program's copies of the size the layout gives them, in their colours,
// transparent around the markers.
//
// With TALVIRA_WRITE_CONSTRUCTION_PICTURES=<folder> set, the pictures are
// also written into that folder (resources/construction, to renew them).
#include <QtTest>

#include <QImage>

#include "ConstructionPictures.h"

using namespace construction_pictures;

namespace {

QImage ellipsePicture(const QString& fileName) {
    return construction_pictures::committed(QStringLiteral(":/construction/") + fileName);
}

}  // namespace

class ConstructionPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        construction_pictures::installFaces();
        QVERIFY(construction_pictures::writeOnRequest(construction_pictures::allPictures()));
    }

    void drawnWhole() {
        for (const construction_pictures::Picture& picture : construction_pictures::allPictures())
            QVERIFY2(picture.fits, qPrintable(picture.fileName + QStringLiteral(" is cut off")));
    }

    void programCopies_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("colour");
        const QColor blue(0, 0, 255), red(255, 0, 0), black(0, 0, 0);
        // The step texts and the definition, in twips / 15.
        QTest::newRow("step 1") << "Image7.png" << QSize(288, 24) << blue;
        QTest::newRow("step 2") << "Image5.png" << QSize(264, 24) << blue;
        QTest::newRow("step 3") << "Image6.png" << QSize(276, 24) << blue;
        QTest::newRow("step 4") << "Image8.png" << QSize(288, 60) << blue;
        QTest::newRow("step 5") << "Image9.png" << QSize(276, 60) << blue;
        QTest::newRow("step 6") << "Image10.png" << QSize(252, 24) << blue;
        QTest::newRow("definition") << "Image11.png" << QSize(314, 146) << blue;
        QTest::newRow("blue dot") << "ponto-azul.png" << QSize(16, 16) << blue;
        QTest::newRow("red dot") << "ponto-vermelho.png" << QSize(16, 16) << red;
        QTest::newRow("A1") << "A1.png" << QSize(16, 16) << blue;
        QTest::newRow("A2") << "A2.png" << QSize(16, 16) << blue;
        QTest::newRow("F1") << "F1.png" << QSize(16, 16) << red;
        QTest::newRow("F2") << "F2.png" << QSize(16, 16) << red;
        QTest::newRow("P") << "P.png" << QSize(16, 16) << black;
    }

    void programCopies() {
        QFETCH(QString, fileName);
        QFETCH(QSize, size);
        QFETCH(QColor, colour);
        const QImage image = ellipsePicture(fileName);
        QVERIFY2(!image.isNull(), qPrintable(fileName));
        QCOMPARE(image.size(), size);
        QVERIFY(!ink(image).isEmpty());
        const bool marker = size == QSize(16, 16);
        QVERIFY(onlyIn(image, {colour}, marker));
        // Markers show the canvas around what they show.
        if (marker)
            for (const QPoint corner : {QPoint(0, 15), QPoint(15, 0), QPoint(15, 15)})
                QVERIFY(transparent(image.pixel(corner)));
    }

    // A dot is a disc 8 pixels across in the middle of its square, so that a
    // dot placed by its corner at (x, y) is centred half a square further.
    void dotsAreCentredDiscs_data() {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("blue") << "ponto-azul.png";
        QTest::newRow("red") << "ponto-vermelho.png";
    }

    void dotsAreCentredDiscs() {
        QFETCH(QString, fileName);
        const QImage image = ellipsePicture(fileName);
        QCOMPARE(ink(image), QRect(4, 4, 8, 8));
        for (const QPoint corner : {QPoint(4, 4), QPoint(11, 4), QPoint(4, 11), QPoint(11, 11)})
            QVERIFY(transparent(image.pixel(corner)));
        for (int i = 4; i < 12; ++i) {
            QVERIFY(!transparent(image.pixel(i, 7)));
            QVERIFY(!transparent(image.pixel(7, i)));
        }
    }

    // A label starts at the top-left of its square; F and A carry their
    // index lower down, after the capital.
    void labelsFromTheTopLeft_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("indexed");
        QTest::newRow("A1") << "A1.png" << true;
        QTest::newRow("A2") << "A2.png" << true;
        QTest::newRow("F1") << "F1.png" << true;
        QTest::newRow("F2") << "F2.png" << true;
        QTest::newRow("P") << "P.png" << false;
    }

    void labelsFromTheTopLeft() {
        QFETCH(QString, fileName);
        QFETCH(bool, indexed);
        const QImage image = ellipsePicture(fileName);
        const QRect box = ink(image);
        QVERIFY2(box.left() <= 1 && box.top() <= 1, qPrintable(fileName));
        // The index reaches below the capital.
        const QImage top = image.copy(0, 0, 16, 10);
        QCOMPARE(ink(image).bottom() > ink(top).bottom(), indexed);
    }
};

QTEST_MAIN(ConstructionPicturesTest)
#include "ConstructionPicturesTest.moc"
