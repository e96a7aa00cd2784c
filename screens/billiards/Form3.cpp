#include "screens/billiards/Form3.h"

Form3& Form3::instance() {
    static Form3 form;
    return form;
}

Form3::Form3() : shell::TopicScreen(shell::Window::Billiards, QStringLiteral("Form3"), {120, 750}, true) {}

QMainWindow* Form3::createWindow() {
    QMainWindow* window = shell::makeEmptyScreenWindow(QStringLiteral("Form3"));
    frameWindow(window);
    return window;
}
