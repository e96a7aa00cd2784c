#pragma once
// The program speaks only Portuguese, and so do Qt's own standard dialogs and
// message-box buttons: Qt's European Portuguese catalogue is put in place
// once at start, whatever the machine's language.
#include <QString>

namespace platform {

// The folder where Qt's own catalogues are installed.
QString qtTranslationsFolder();

// Installs the catalogue qt_pt_PT.qm of `folder` for the whole program and
// tells whether it is in place. Once it is, later calls change nothing.
// Without the catalogue the dialogs keep Qt's English and the program runs as
// before.
bool installQtTranslation(const QString& folder = qtTranslationsFolder());

}  // namespace platform
