#pragma once
// Control arrays: an element keeps its index in its name, "Image1(1)". The
// layout compiler can only carry such a name as "Image1_1_"; a window built
// from its layout gets the indexed names back here.
class QWidget;

namespace platform {

// Renames every descendant called "<name>_<digits>_" to "<name>(<digits>)".
void nomearElementosDasMatrizes(QWidget* window);

}  // namespace platform
