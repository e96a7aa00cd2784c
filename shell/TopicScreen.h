#pragma once
// What every topic screen shares: its frame, title, place and menu bar.
#include <QMainWindow>
#include <QString>

#include "platform/Form.h"
#include "shell/MenuBar.h"

namespace shell {

class TopicScreen : public platform::Form {
protected:
    TopicScreen(Window which, QString title, QPoint clientTopLeftTwips, bool movable);

    // Gives a window made from its design its title, its menu bar, and its
    // client area of 15120 x 10650 twips at the design place.
    void frameWindow(QMainWindow* window) const;

    QPoint designPosition() const override;
    bool movable() const override { return movable_; }

    Window which() const { return which_; }

private:
    Window which_;
    QString title_;
    QPoint topLeftTwips_;
    bool movable_;
};

// A bare window for a screen: a main window with an empty client area.
QMainWindow* makeEmptyScreenWindow(const QString& objectName);

}  // namespace shell
