/*
 * Gives each topic screen its common frame: a title, a menu bar, and a fixed client size at a
 * place given in twips and converted to pixels.
 */
#include "shell/TopicScreen.h"

#include <QMainWindow>
#include <QMenuBar>

#include "platform/Twips.h"

namespace shell {

namespace {
constexpr int kClientWidthTwips = 15120;
constexpr int kClientHeightTwips = 10650;
}

TopicScreen::TopicScreen(Window which, QString title, QPoint clientTopLeftTwips, bool movable)
    : which_(which), title_(std::move(title)), topLeftTwips_(clientTopLeftTwips), movable_(movable) {}

void TopicScreen::frameWindow(QMainWindow* window) const {
    window->setWindowTitle(title_);
    installMenuBar(window, which_);
    QWidget* client = window->centralWidget();
    const QSize clientSize = platform::pxSize(kClientWidthTwips, kClientHeightTwips);
    if (client) client->setMinimumSize(clientSize);
    // The menu bar is installed first, so its height hint includes its entries. Adding that height
    // keeps the full 10650 twips of client area below the bar.
    const int menuHeight = window->menuBar()->sizeHint().height();
    const QPoint place = designPosition();
    window->setGeometry(place.x(), place.y(), clientSize.width(), clientSize.height() + menuHeight);
}

QPoint TopicScreen::designPosition() const {
    return platform::pxPoint(topLeftTwips_.x(), topLeftTwips_.y());
}

QMainWindow* makeEmptyScreenWindow(const QString& objectName) {
    auto* window = new QMainWindow;
    window->setObjectName(objectName);
    // The empty client widget gives frameWindow a centralWidget to size.
    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("centralwidget"));
    window->setCentralWidget(client);
    return window;
}

}  // namespace shell
