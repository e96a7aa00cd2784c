/*
 * Keeps one instance of the syntax help viewer, hands HelpViewer its book settings, and builds its
 * window from the designed form.
 */
#include "shell/Form8.h"

#include <QMainWindow>

#include "ui_Form8.h"

Form8& Form8::instance() {
    static Form8 form;
    return form;
}

Form8::Form8()
    : HelpViewer({shell::help::Book::Syntax, 4, QSize(7260, 11310), QPoint(60, 120), true, true,
                  "Command1"}) {}

QMainWindow* Form8::buildWindow() {
    auto* window = new QMainWindow;
    Ui::Form8 ui;
    ui.setupUi(window);
    return window;
}
