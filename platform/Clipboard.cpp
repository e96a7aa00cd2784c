/*
 * Converts an image to opaque 32-bit RGB and hands it either to a bmp file writer or to the system
 * clipboard; each returns false on a null image instead of writing anything.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>

namespace platform {

bool saveBitmap(const QImage& image, const QString& path) {
    if (image.isNull() || path.isEmpty()) return false;
    // Opaque pixels only: a bitmap of the screen has no alpha.
    QImageWriter writer(path, "bmp");
    return writer.write(image.convertToFormat(QImage::Format_RGB32));
}

bool copyToClipboard(const QImage& image) {
    // Without a GUI application there is no clipboard, so the copy stops here and reports false.
    if (image.isNull() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    clipboard->clear();
    clipboard->setImage(image.convertToFormat(QImage::Format_RGB32));
    return true;
}

}  // namespace platform
