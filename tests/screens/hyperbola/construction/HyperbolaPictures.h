#pragma once
// The pictures of the hyperbola's construction page: the seven step texts,
// the definition in its red frame, and the dots of the pieces that the
// ellipse's page has not got. Their PNG files are committed under
// resources/construction; this is how they were made:
//
//   TALVIRA_WRITE_CONSTRUCTION_PICTURES=resources/construction \
//     build/tests/screens/hyperbola/construction/hyperbola_construction_pictures
#include <vector>

#include "tests/support/ConstructionPictureDrawing.h"

namespace construction_pictures::hyperbola {

std::vector<Picture> stepPictures();
Picture definitionPicture();
std::vector<Picture> markerPictures();
std::vector<Picture> allPictures();

}  // namespace construction_pictures::hyperbola
