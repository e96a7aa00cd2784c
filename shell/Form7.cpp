/*
 * Keeps one instance of the instructions help viewer, hands HelpViewer its book settings, and
 * builds its window from the designed form.
 */
#include "shell/Form7.h"

#include <QMainWindow>

#include "ui_Form7.h"

Form7& Form7::instance() {
    static Form7 form;
    return form;
}

Form7::Form7()
    : HelpViewer({shell::help::Book::Instructions, 15, QSize(9330, 10700), QPoint(130, 120), false, true,
                  "Command3"}) {}

QMainWindow* Form7::buildWindow() {
    auto* window = new QMainWindow;
    Ui::Form7 ui;
    ui.setupUi(window);
    return window;
}
