#pragma once
#include <QIcon>

namespace platform {

// The icon every window carries: a red ellipse outline on a transparent
// ground, 32 x 32.
QIcon programIcon();
QPixmap programIconPixmap();

}  // namespace platform
