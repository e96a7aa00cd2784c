#include "shell/Form8.h"

#include <QMainWindow>

#include "platform/Twips.h"

Form8& Form8::instance() {
    static Form8 form;
    return form;
}

QPoint Form8::designPosition() const { return platform::pxPoint(120, 450); }

QMainWindow* Form8::createWindow() {
    auto* window = new QMainWindow;
    window->setObjectName(QStringLiteral("Form8"));
    window->setWindowTitle(QStringLiteral("SINTAXE"));
    auto* client = new QWidget(window);
    window->setCentralWidget(client);
    const QPoint place = designPosition();
    window->setGeometry(QRect(place, platform::pxSize(7020, 10740)));
    return window;
}
