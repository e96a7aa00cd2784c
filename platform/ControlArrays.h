#pragma once
// Control arrays: the elements of an array of controls carry their index in
// their name, "Image1(1)". A layout file can only carry such a name as
// "Image1_1_"; the window built from it is renamed here.
class QWidget;

namespace platform {

// Renames every descendant named "<name>_<index>_" to "<name>(<index>)".
void nomearElementosDasMatrizes(QWidget* window);

}  // namespace platform
