// talvira-art: draws the home window's pictures, the general conics screen's
// pictures and the button icons and writes them as PNG files.
//
//   talvira-art [--out RESOURCES_DIR] [--preview DIR]
//
// RESOURCES_DIR defaults to the resources folder this program was built from;
// --preview also writes each picture enlarged four times into DIR for checking.
#include "Art.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QStringList>

#include <cstdio>

namespace art {

QImage whiteImage(int width, int height) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

QImage clearImage(int width, int height) {
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

}  // namespace art

int main(int argc, char** argv) {
    // The pictures need fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString out = QStringLiteral(TALVIRA_RESOURCES_DIR);
    QString preview;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--out") && i + 1 < args.size()) {
            out = args[++i];
        } else if (args[i] == QLatin1String("--preview") && i + 1 < args.size()) {
            preview = args[++i];
        } else {
            std::fprintf(stderr, "usage: talvira-art [--out RESOURCES_DIR] [--preview DIR]\n");
            return 2;
        }
    }

    std::vector<art::Picture> all;
    for (auto part : {art::graphPictures, art::billiardPictures, art::billiardScreenPictures, art::conePictures,
                      art::generalPictures, art::iconPictures})
        for (auto& pic : part()) all.push_back(std::move(pic));

    int failures = 0;
    const QDir outDir(out);
    for (const auto& pic : all) {
        const QString path = outDir.filePath(pic.file);
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QImage image = pic.image.hasAlphaChannel()
                                 ? pic.image.convertToFormat(QImage::Format_ARGB32)
                                 : pic.image.convertToFormat(QImage::Format_RGB32);
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
            continue;
        }
        std::printf("%s %dx%d\n", qPrintable(pic.file), image.width(), image.height());
        if (!preview.isEmpty()) {
            const QString big = QDir(preview).filePath(QFileInfo(pic.file).completeBaseName() + "_x4.png");
            QDir().mkpath(preview);
            QImage shown = image;
            if (image.hasAlphaChannel()) {
                // Show transparent pictures on a light chequer so their edges can be judged.
                shown = QImage(image.size(), QImage::Format_RGB32);
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        shown.setPixel(x, y, ((x / 4 + y / 4) % 2) ? qRgb(235, 235, 235) : qRgb(255, 255, 255));
                QPainter(&shown).drawImage(0, 0, image);
            }
            shown.scaled(image.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(big, "PNG");
        }
    }
    return failures == 0 ? 0 : 1;
}
