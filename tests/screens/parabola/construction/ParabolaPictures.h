#pragma once
// The pictures of the parabola's construction page: the eight step texts,
// the definition in its red frame, and the label Q. Their PNG files are
// committed under resources/construction; this is how they were made:
//
//   TALVIRA_WRITE_CONSTRUCTION_PICTURES=resources/construction \
//     build/tests/screens/parabola/construction/parabola_construction_pictures
#include <vector>

#include "tests/support/ConstructionPictureDrawing.h"

namespace construction_pictures::parabola {

std::vector<Picture> allPictures();

}  // namespace construction_pictures::parabola
