#include "shell/Program.h"

#include "platform/Fonts.h"
#include "shell/Form1.h"

void startProgram() {
    platform::installFontSubstitutions();
    // Nothing else runs at start: every other window waits for its menu entry.
    Form1::instance().show();
}
