#pragma once
// The ellipse screen as its tests reach it.
#include "screens/ellipse/Form4.h"
#include "tests/support/ScreenAccess.h"

using EllipseScreenAccess = ScreenAccess<Form4>;
