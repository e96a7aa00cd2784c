#include "shell/Form9.h"

#include <QMainWindow>

#include "platform/Twips.h"

Form9& Form9::instance() {
    static Form9 form;
    return form;
}

QPoint Form9::designPosition() const { return platform::pxPoint(120, 450); }

QMainWindow* Form9::createWindow() {
    auto* window = new QMainWindow;
    window->setObjectName(QStringLiteral("Form9"));
    window->setWindowTitle(QStringLiteral("COMENTÁRIOS"));
    auto* client = new QWidget(window);
    window->setCentralWidget(client);
    const QPoint place = designPosition();
    window->setGeometry(QRect(place, platform::pxSize(9090, 10125)));
    return window;
}
