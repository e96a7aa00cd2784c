#pragma once
// The parabola screen as its tests reach it.
#include "screens/parabola/Form6.h"
#include "tests/support/ScreenAccess.h"

using ParabolaScreenAccess = ScreenAccess<Form6>;
