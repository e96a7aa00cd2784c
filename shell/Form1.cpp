#include "shell/Form1.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "platform/Twips.h"
#include "shell/MenuBar.h"
#include "ui_Form1.h"

Form1& Form1::instance() {
    static Form1 form;
    return form;
}

Form1::Form1() = default;
Form1::~Form1() = default;

QPoint Form1::designPosition() const { return platform::pxPoint(120, 750); }

QMainWindow* Form1::createWindow() {
    auto* window = new QMainWindow;
    ui_ = std::make_unique<Ui::Form1>();
    ui_->setupUi(window);
    // The topic labels size themselves to their text, from their design place.
    for (QLabel* label : {ui_->Label2, ui_->Label3, ui_->Label5, ui_->Label6, ui_->Label7, ui_->Label8})
        label->adjustSize();
    shell::installMenuBar(window, shell::Window::Home);
    // The client area keeps its design size below the menu bar.
    const QSize client = platform::pxSize(15120, 10650);
    window->centralWidget()->setMinimumSize(client);
    const QPoint place = designPosition();
    window->setGeometry(place.x(), place.y(), client.width(),
                        client.height() + window->menuBar()->sizeHint().height());
    return window;
}

void Form1::releaseControls() { ui_.reset(); }
