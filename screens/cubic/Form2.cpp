#include "screens/cubic/Form2.h"

Form2& Form2::instance() {
    static Form2 form;
    return form;
}

Form2::Form2() : shell::TopicScreen(shell::Window::Cubic, QStringLiteral("Form2"), {120, 750}, true) {}

QMainWindow* Form2::createWindow() {
    QMainWindow* window = shell::makeEmptyScreenWindow(QStringLiteral("Form2"));
    frameWindow(window);
    return window;
}
