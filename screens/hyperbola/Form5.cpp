#include "screens/hyperbola/Form5.h"

Form5& Form5::instance() {
    static Form5 form;
    return form;
}

Form5::Form5() : shell::TopicScreen(shell::Window::Hyperbola, QStringLiteral("Talvira"), {120, 750}, false) {}

QMainWindow* Form5::createWindow() {
    QMainWindow* window = shell::makeEmptyScreenWindow(QStringLiteral("Form5"));
    frameWindow(window);
    return window;
}
