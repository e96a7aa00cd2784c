#include "shell/Form7.h"

#include <QMainWindow>

#include "platform/Twips.h"

Form7& Form7::instance() {
    static Form7 form;
    return form;
}

QPoint Form7::designPosition() const { return platform::pxPoint(120, 450); }

QMainWindow* Form7::createWindow() {
    auto* window = new QMainWindow;
    window->setObjectName(QStringLiteral("Form7"));
    window->setWindowTitle(QStringLiteral("INSTRUÇÕES"));
    auto* client = new QWidget(window);
    window->setCentralWidget(client);
    const QPoint place = designPosition();
    window->setGeometry(QRect(place, platform::pxSize(9090, 10125)));
    return window;
}
