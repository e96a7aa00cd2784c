// The pictures of the hyperbola's construction page: drawn whole (nothing
// cut off), and the program's copies of the size the layout gives them, in
// their colours; the definition inside its red frame.
//
// With TALVIRA_WRITE_CONSTRUCTION_PICTURES=<folder> set, the pictures are
// also written into that folder (resources/construction, to renew them).
#include <QtTest>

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
        // The step texts, in twips / 15, and the dots of the pieces.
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
        const QString fault =
            pictureFault(QStringLiteral(":/construction/") + fileName, size, colour, size == QSize(16, 16));
        QVERIFY2(fault.isEmpty(), qPrintable(fileName + QStringLiteral(": ") + fault));
    }

    // The definition: blue text inside a red rectangle 2 pixels wide, from
    // 16 to 4066 twips across and 16 to 1666 down.
    void definitionInItsFrame() {
        const QString fault = framedDefinitionFault(QStringLiteral(":/construction/hyperbola/Image14.png"),
                                                    QSize(327, 135), QRect(QPoint(1, 1), QPoint(271, 111)));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(HyperbolaPicturesTest)
#include "HyperbolaPicturesTest.moc"
