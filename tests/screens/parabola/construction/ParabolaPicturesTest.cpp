// The pictures of the parabola's construction page: drawn whole (nothing cut
// off), and the program's copies of the size the layout gives them, in their
// colours; the definition inside its red frame.
//
// With TALVIRA_WRITE_CONSTRUCTION_PICTURES=<folder> set, the pictures are
// also written into that folder (resources/construction, to renew them).
#include <QtTest>

#include "ParabolaPictures.h"

using namespace construction_pictures;

class ParabolaPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        installFaces();
        QVERIFY(writeOnRequest(parabola::allPictures()));
    }

    void drawnWhole() {
        for (const Picture& picture : parabola::allPictures())
            QVERIFY2(picture.fits, qPrintable(picture.fileName + QStringLiteral(" is cut off")));
    }

    void programCopies_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QSize>("size");
        // The step texts, in twips / 15.
        QTest::newRow("step A") << "parabola/Image5.png" << QSize(312, 24);
        QTest::newRow("step B") << "parabola/Image6.png" << QSize(324, 48);
        QTest::newRow("step C") << "parabola/Image7.png" << QSize(336, 48);
        QTest::newRow("step D") << "parabola/Image8.png" << QSize(324, 84);
        QTest::newRow("step E") << "parabola/Image9.png" << QSize(300, 48);
        QTest::newRow("step F") << "parabola/Image10.png" << QSize(336, 60);
        QTest::newRow("step G") << "parabola/Image11.png" << QSize(312, 48);
        QTest::newRow("step I") << "parabola/Image12.png" << QSize(324, 24);
    }

    void programCopies() {
        QFETCH(QString, fileName);
        QFETCH(QSize, size);
        const QString fault = pictureFault(QStringLiteral(":/construction/") + fileName, size, Blue, false);
        QVERIFY2(fault.isEmpty(), qPrintable(fileName + QStringLiteral(": ") + fault));
    }

    // The label of Q: a black capital from the top-left of its square.
    void labelQ() {
        const QImage image = committed(QStringLiteral(":/construction/Q.png"));
        QCOMPARE(image.size(), QSize(16, 16));
        QVERIFY(onlyIn(image, {Black}, true));
        QVERIFY(ink(image).left() <= 1 && ink(image).top() <= 1);
    }

    // The definition: blue text inside a red rectangle 2 pixels wide, from
    // 16 to 3916 twips across and 16 to 1516 down.
    void definitionInItsFrame() {
        const QString fault = framedDefinitionFault(QStringLiteral(":/construction/parabola/Image13.png"),
                                                    QSize(315, 123), QRect(QPoint(1, 1), QPoint(261, 101)));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(ParabolaPicturesTest)
#include "ParabolaPicturesTest.moc"
