#include "shell/Program.h"

#include "platform/Fonts.h"
#include "platform/Translation.h"
#include "shell/Form1.h"

void startProgram() {
    platform::installFontSubstitutions();
    platform::installQtTranslation();
    // Nothing else runs at start: every other window waits for its menu entry.
    Form1::instance().show();
}
