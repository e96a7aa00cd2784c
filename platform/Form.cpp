#include "platform/Form.h"

#include <QCloseEvent>
#include <QEvent>

#include "platform/Icons.h"

namespace platform {

namespace {
Form* g_active = nullptr;
}

// Watches a form's window for the events the window model reacts to.
class FormWindowWatcher : public QObject {
public:
    FormWindowWatcher(Form* form, QObject* parent) : QObject(parent), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent()) return false;
        switch (event->type()) {
        case QEvent::WindowActivate:
            form_->onWindowActivated();
            break;
        case QEvent::Close:
            // The close box unloads a topic screen; windows without a control
            // box cannot be closed by the window system at all.
            event->ignore();
            if (form_->hasCloseBox()) form_->onCloseBox();
            return true;
        case QEvent::Move:
            form_->onMoved();
            break;
        default:
            break;
        }
        return false;
    }

private:
    Form* form_;
};

Form::~Form() = default;

Form* Form::activeForm() { return g_active; }

QMainWindow* Form::window() {
    load();
    return window_;
}

void Form::load() {
    if (window_) return;
    QMainWindow* w = createWindow();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->setWindowIcon(programIcon());
    Qt::WindowFlags flags = Qt::Window;
    if (hasCloseBox()) {
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    }
    // Changing the flags re-creates the window; its design geometry (client
    // area) is given back afterwards.
    const QRect design = w->geometry();
    w->setWindowFlags(flags);
    w->setGeometry(design);
    w->installEventFilter(new FormWindowWatcher(this, w));
    window_ = w;
    placed_ = false;
    ++startUps_;
    startUp();
}

void Form::unload() {
    if (!window_) return;
    if (g_active == this) g_active = nullptr;
    releaseControls();
    QMainWindow* w = window_;
    window_ = nullptr;
    // The window may be the one whose menu handler is running right now, so it
    // is taken off the screen and out of sight of name look-ups at once and
    // destroyed when control is back in the event loop.
    // (The watcher has no meta-object of its own, so findChild cannot tell it
    // from the window's other children.)
    for (QObject* child : w->children())
        if (auto* watcher = dynamic_cast<FormWindowWatcher*>(child)) w->removeEventFilter(watcher);
    w->setObjectName(QString());
    w->hide();
    w->deleteLater();
}

void Form::show() {
    load();
    window_->show();
    // Every window opens where its design places its client area, whatever
    // frame the window system adds around it; later showings keep the place
    // the student may have moved it to.
    if (!placed_) {
        placed_ = true;
        placeAtDesign();
    }
    window_->raise();
    window_->activateWindow();
    // Showing makes the form active at once; the window system's own
    // activation event, when it comes, finds it active already.
    onWindowActivated();
}

void Form::hide() {
    load();
    if (g_active == this) g_active = nullptr;
    window_->hide();
}

bool Form::isShown() const { return window_ && window_->isVisible(); }

void Form::onWindowActivated() {
    if (g_active == this) return;
    g_active = this;
    ++activations_;
    activated();
}

void Form::onCloseBox() { unload(); }

void Form::placeAtDesign() {
    const QPoint design = designPosition();
    if (window_->geometry().topLeft() == design) return;
    snapping_ = true;
    window_->move(window_->pos() + (design - window_->geometry().topLeft()));
    snapping_ = false;
}

void Form::onMoved() {
    if (movable() || snapping_ || !window_) return;
    placeAtDesign();
}

}  // namespace platform
