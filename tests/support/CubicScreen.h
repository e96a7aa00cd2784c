#pragma once
// The cubic screen as its tests reach it: besides the drawing window, the
// small window of the cubic's graph.
#include "screens/cubic/Form2.h"
#include "tests/support/ScreenAccess.h"

class CubicScreenAccess : public ScreenAccess<Form2> {
protected:
    static platform::Canvas& small() { return *janela().segundaJanela(); }
};
