#pragma once
// Draws the pictures of the construction page: the six step texts, the
// definition of the ellipse and the sixteen-pixel markers. Their PNG files are
// committed under resources/construction; this is how they were made:
//
//   TALVIRA_WRITE_CONSTRUCTION_PICTURES=resources/construction \
//     build/tests/screens/ellipse/construction/construction_pictures
//
// The design's faces are mapped onto free faces of the same measure:
// "Times New Roman" onto Liberation Serif, "Calibri" onto Carlito (then
// Liberation Sans).
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace construction_pictures {

struct Picture {
    QString fileName;
    QImage image;
    // Whether everything drawn fell inside the picture (nothing cut off).
    bool fits = false;
};

// Maps the design's faces of these pictures onto installed ones.
void installFaces();

// In the step texts the names of points stand in brackets: "[F1]" is a bold
// F with a bold subscript 1.
std::vector<Picture> stepPictures();
Picture definitionPicture();
std::vector<Picture> markerPictures();
std::vector<Picture> allPictures();

}  // namespace construction_pictures
