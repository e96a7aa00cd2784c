#pragma once
// Copying and saving a drawing: the clipboard holding one bitmap, and a
// Windows bitmap (.bmp) file. Both report failure instead of raising it, so
// that a clipboard that cannot be opened or a folder that cannot be written
// leaves the program and its canvases as they were.
#include <QImage>
#include <QString>

namespace platform {

// Writes the image as a 24-bit Windows bitmap under the given path (the name
// is used as it is; the caller has settled its extension). False when the
// image is empty or the file cannot be written.
bool saveBitmap(const QImage& image, const QString& path);

// Empties the clipboard and puts the image on it as a bitmap. False when
// there is no clipboard (no application) or the image is empty.
bool copyToClipboard(const QImage& image);

}  // namespace platform
