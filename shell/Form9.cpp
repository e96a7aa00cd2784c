/*
 * Keeps one instance of the comments help viewer, hands HelpViewer its book settings, and builds
 * its window from the designed form.
 */
#include "shell/Form9.h"

#include <QMainWindow>

#include "ui_Form9.h"

Form9& Form9::instance() {
    static Form9 form;
    return form;
}

Form9::Form9()
    : HelpViewer({shell::help::Book::Comments, 30, QSize(9330, 10700), QPoint(130, 120), false, false,
                  "Command3"}) {}

QMainWindow* Form9::buildWindow() {
    auto* window = new QMainWindow;
    Ui::Form9 ui;
    ui.setupUi(window);
    return window;
}
