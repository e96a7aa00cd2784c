// Copy and save of a drawing: the persistent image, without the children laid
// on the canvas, as a bitmap on the clipboard and in a .bmp file.
#include <QtTest>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QTemporaryDir>

#include "platform/Canvas.h"
#include "platform/Clipboard.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

using platform::Canvas;

namespace {

// A kept canvas with axes-like lines, a curve drawn while the persistent
// image was off, and a child marker over it.
struct Drawing {
    QWidget top;
    Canvas* canvas;
    Drawing() {
        top.resize(700, 700);
        canvas = new Canvas(&top);
        canvas->setGeometry(platform::pxRect(60, 60, 9500, 9500));
        canvas->setBackgroundColour(Qt::white);
        canvas->setScale(-12.96, 12.96, 12.96, -12.96);
        canvas->setPersistent(true);
        canvas->line(-12.48, 0, 12.48, 0, Qt::black);
        canvas->line(0, -12.48, 0, 12.48, Qt::black);
        canvas->setPenWidth(3);
        canvas->circle(2, 2, 4, QColor(0, 0, 255), 0.6);
        canvas->setPersistent(false);
        canvas->line(-10, -10, 10, 10, Qt::red);  // on the screen only
        auto* arrow = new QLabel(canvas);
        arrow->setStyleSheet("background: black");
        arrow->resize(16, 16);
        canvas->placeChild(arrow, 12.0, 0.2);
    }
};

}  // namespace

class CanvasCopySaveTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::installFontSubstitutions(); }

    void savedBitmapReadsBackEqual() {
        Drawing drawing;
        QTemporaryDir dir;
        const QString path = dir.filePath("grafico.bmp");
        const QImage image = drawing.canvas->persistentImage();
        QVERIFY(platform::saveBitmap(image, path));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(30);
        QCOMPARE(header.left(2), QByteArray("BM"));
        const int bitsPerPixel = uchar(header[28]) | (uchar(header[29]) << 8);
        QCOMPARE(bitsPerPixel, 24);

        const QImage back(path);
        QCOMPARE(back.size(), QSize(633, 633));
        QCOMPARE(back.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
        // Only what is kept: not the curve drawn with the image off.
        QCOMPARE(back.pixel(drawing.canvas->pixelOf(5, 5)) | 0xff000000u, qRgb(255, 255, 255));
        QCOMPARE(back.pixel(drawing.canvas->pixelOf(5, 0)) | 0xff000000u, qRgb(0, 0, 0));
    }

    void aFileThatCannotBeWrittenIsReported() {
        QTemporaryDir dir;
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        QVERIFY(!platform::saveBitmap(image, dir.filePath("no such folder/grafico.bmp")));
        QVERIFY(!platform::saveBitmap(QImage(), dir.filePath("empty.bmp")));
        QVERIFY(!platform::saveBitmap(image, QString()));
    }

    void copyPutsTheKeptImageOnTheClipboard() {
        Drawing drawing;
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText("earlier");
        const QImage image = drawing.canvas->persistentImage();
        QVERIFY(platform::copyToClipboard(image));
        QVERIFY(clipboard->text().isEmpty());
        const QImage held = clipboard->image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(held, image.convertToFormat(QImage::Format_RGB32));
        // The arrow over the canvas is not part of it.
        QCOMPARE(held.pixel(drawing.canvas->pixelOf(12.1, 0.1)) | 0xff000000u, qRgb(255, 255, 255));
        QVERIFY(!platform::copyToClipboard(QImage()));
    }
};

QTEST_MAIN(CanvasCopySaveTest)
#include "CanvasCopySaveTest.moc"
