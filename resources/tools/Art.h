// The pictures of the program, each drawn by one function with QPainter.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>

#include <vector>

namespace art {

// One picture to write: its file name relative to resources/ and the image.
struct Picture {
    QString file;
    QImage image;
};

std::vector<Picture> graphPictures();     // Image1, Image5, Image2, Image3
std::vector<Picture> billiardPictures();  // Image10, Image4, Image9
std::vector<Picture> billiardScreenPictures();  // resources/billiards/*.png
std::vector<Picture> conePictures();      // Image13, Image6
std::vector<Picture> sectionConePictures();  // the general screen's cones
std::vector<Picture> generalPictures();   // resources/general/*.png
std::vector<Picture> iconPictures();      // resources/icons/*.png

// A white picture of the given size (the home window's ground).
QImage whiteImage(int width, int height);
// A transparent picture of the given size (the icons' ground).
QImage clearImage(int width, int height);

}  // namespace art
