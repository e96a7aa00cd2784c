#pragma once
// The design names its fonts after faces this machine does not have; they are
// mapped once, here, onto free faces that are installed with the program.
//   "MS Sans Serif" -> Liberation Sans   "MS Serif" -> Liberation Serif
//   "Comic Sans MS" -> Comic Neue        "Times New Roman" -> Liberation Serif
//   "Calibri" -> Carlito
#include <QFont>
#include <QString>

namespace platform {

// Registers the substitutions with Qt and makes "MS Sans Serif" 8.25 the
// default font of every window; safe to call more than once.
void installFontSubstitutions();

// A font of the design: its family name as the design gives it, its size in
// points at 96 dots per inch (fractions such as 8.25 are kept).
QFont designFont(const QString& family, double points, bool bold = false);

}  // namespace platform
