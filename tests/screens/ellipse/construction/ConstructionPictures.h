#pragma once
// The pictures of the ellipse's construction page: the six step texts, the
// definition of the ellipse and the sixteen-pixel markers. Their PNG files are
// committed under resources/construction; this is how they were made:
//
//   TALVIRA_WRITE_CONSTRUCTION_PICTURES=resources/construction \
//     build/tests/screens/ellipse/construction/construction_pictures
#include <vector>

#include "tests/support/ConstructionPictureDrawing.h"

namespace construction_pictures {

std::vector<Picture> stepPictures();
Picture definitionPicture();
std::vector<Picture> markerPictures();
std::vector<Picture> allPictures();

}  // namespace construction_pictures
