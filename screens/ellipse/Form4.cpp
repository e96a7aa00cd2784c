#include "screens/ellipse/Form4.h"

Form4& Form4::instance() {
    static Form4 form;
    return form;
}

Form4::Form4() : shell::TopicScreen(shell::Window::Ellipse, QStringLiteral("Talvira"), {120, 750}, false) {}

QMainWindow* Form4::createWindow() {
    QMainWindow* window = shell::makeEmptyScreenWindow(QStringLiteral("Form4"));
    frameWindow(window);
    return window;
}
