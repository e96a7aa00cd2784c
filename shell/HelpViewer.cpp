#include "shell/HelpViewer.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>

#include "platform/Twips.h"

namespace {

// Gives a window an outer size, frame included. The window system makes the
// frame known only once the window is on the screen, so the size is set again
// then, once; later resizing by the student is left alone.
class OuterSize : public QObject {
public:
    OuterSize(QWidget* window, QSize outer) : QObject(window), window_(window), outer_(outer) {
        apply();
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == window_ && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) &&
            !frame().isNull()) {
            window_->removeEventFilter(this);
            apply();
            deleteLater();
        }
        return false;
    }

private:
    QSize frame() const { return window_->frameGeometry().size() - window_->geometry().size(); }
    void apply() { window_->resize(outer_ - frame()); }

    QWidget* window_;
    QSize outer_;
};

}  // namespace

QPoint HelpViewer::designPosition() const { return platform::pxPoint(120, 450); }

QMainWindow* HelpViewer::createWindow() {
    QMainWindow* window = buildWindow();
    // The design places the client area; the .ui file only gives its size.
    window->setGeometry(QRect(designPosition(), window->size()));
    pages_.clear();
    for (int n = 1; n <= design_.pages; ++n) {
        // The .ui compiler cannot name a control "Image1(n)"; the control
        // array gets its names here.
        auto* image = window->findChild<QLabel*>(QStringLiteral("Image1_%1_").arg(n));
        Q_ASSERT(image);
        image->setObjectName(QStringLiteral("Image1(%1)").arg(n));
        image->setPixmap(QPixmap::fromImage(shell::help::renderPage(design_.book, n)));
        pages_.append(image);
    }
    setaE_ = window->findChild<QAbstractButton*>(QStringLiteral("SetaE"));
    setaD_ = window->findChild<QAbstractButton*>(QStringLiteral("SetaD"));
    label2_ = window->findChild<QLabel*>(QStringLiteral("Label2"));
    for (const char* name : {"Label1", "Label2", "Label3"})
        window->findChild<QLabel*>(QLatin1String(name))->adjustSize();
    auto* close = window->findChild<QAbstractButton*>(QLatin1String(design_.closeButton));
    QObject::connect(setaD_, &QAbstractButton::clicked, window, [this] { SetaD_Click(); });
    QObject::connect(setaE_, &QAbstractButton::clicked, window, [this] { SetaE_Click(); });
    QObject::connect(close, &QAbstractButton::clicked, window, [this] { Fechar_Click(); });
    return window;
}

void HelpViewer::releaseControls() {
    pages_.clear();
    setaE_ = setaD_ = nullptr;
    label2_ = nullptr;
}

QLabel* HelpViewer::page(int n) const { return n >= 1 && n <= pages_.size() ? pages_[n - 1] : nullptr; }

void HelpViewer::showCounter() {
    label2_->setText(QString::number(PáginaActual));
    label2_->adjustSize();
}

void HelpViewer::startUp() {
    QMainWindow* window = loadedWindow();
    // Giving the window its flags after it was built made its design place
    // the place of its frame; the design places the client area.
    window->setGeometry(QRect(designPosition(), window->size()));
    new OuterSize(window, platform::pxSize(design_.outerTwips.width(), design_.outerTwips.height()));

    const QPoint place = platform::pxPoint(design_.pagePlaceTwips.x(), design_.pagePlaceTwips.y());
    for (int n = 1; n <= design_.pages; ++n) {
        page(n)->move(place);
        if (n > 1 || !design_.firstPageAsLaidOut) page(n)->hide();
    }
    setaE_->setEnabled(false);
    PáginaActual = 1;
    label2_->setText(QStringLiteral("1"));
    label2_->adjustSize();
    if (!design_.firstPageAsLaidOut) page(1)->show();
}

void HelpViewer::SetaD_Click() {
    const int n = design_.pages;
    if (PáginaActual != n && page(PáginaActual) && !page(PáginaActual)->isHidden()) {
        page(PáginaActual)->hide();
        page(PáginaActual + 1)->show();
        ++PáginaActual;
        setaE_->setEnabled(true);
    }
    if (PáginaActual == n) setaD_->setEnabled(false);
    showCounter();
}

void HelpViewer::SetaE_Click() {
    if (PáginaActual != 1 && page(PáginaActual) && !page(PáginaActual)->isHidden()) {
        page(PáginaActual)->hide();
        page(PáginaActual - 1)->show();
        --PáginaActual;
        setaD_->setEnabled(true);
    }
    if (PáginaActual == 1) {
        setaE_->setEnabled(false);
        setaD_->setEnabled(true);
    }
    showCounter();
}

void HelpViewer::Fechar_Click() {
    // Closing touches this viewer alone.
    if (design_.closeUnloads) unload();
    else hide();
}
