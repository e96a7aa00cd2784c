#include "screens/parabola/Form6.h"

Form6& Form6::instance() {
    static Form6 form;
    return form;
}

Form6::Form6() : shell::TopicScreen(shell::Window::Parabola, QStringLiteral("Talvira"), {60, 750}, false) {}

QMainWindow* Form6::createWindow() {
    QMainWindow* window = shell::makeEmptyScreenWindow(QStringLiteral("Form6"));
    frameWindow(window);
    return window;
}
