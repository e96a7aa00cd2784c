#include "screens/general/Form10.h"

Form10& Form10::instance() {
    static Form10 form;
    return form;
}

Form10::Form10() : shell::TopicScreen(shell::Window::General, QStringLiteral("Form10"), {120, 750}, true) {}

QMainWindow* Form10::createWindow() {
    QMainWindow* window = shell::makeEmptyScreenWindow(QStringLiteral("Form10"));
    frameWindow(window);
    return window;
}
