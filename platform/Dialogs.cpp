/*
 * Sends every modal box through one DialogAnswerer. dialogs() returns the installed answerer, or
 * the built-in Qt-backed one when none is installed, and messageBox forwards to it. The Qt
 * answerer builds each dialog on the stack and runs it modally, and a cancelled dialog becomes an
 * empty optional.
 */
#include "platform/Dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

class QtDialogs : public DialogAnswerer {
public:
    void message(QWidget* parent, const QString& title, const QString& text,
                 MessageIcon icon) override {
        QMessageBox box(parent);
        box.setWindowTitle(title);
        box.setText(text);
        switch (icon) {
        case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
        }
        box.setStandardButtons(QMessageBox::Ok);
        // Overrides whatever label the platform gives its standard Ok button.
        if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setText(QStringLiteral("OK"));
        box.exec();
    }

    std::optional<QColor> chooseColour(QWidget* parent, const QColor& initial) override {
        const QColor chosen = QColorDialog::getColor(initial, parent);
        // getColor gives an invalid colour when the dialog is cancelled; that becomes nothing.
        if (!chosen.isValid()) return std::nullopt;
        return chosen;
    }

    std::optional<QString> saveFileName(QWidget* parent, const SaveRequest& request) override {
        QFileDialog dialog(parent, request.title, request.folder, request.filterText);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(request.defaultSuffix);
        if (!request.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
        // A rejected dialog and an accepted one with no file selected both count as cancelled;
        // otherwise the first selected path is returned.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }
};

QtDialogs g_qtDialogs;
// Not owned; while null, dialogs() falls back to g_qtDialogs.
DialogAnswerer* g_answerer = nullptr;

}  // namespace

void setDialogAnswerer(DialogAnswerer* answerer) { g_answerer = answerer; }

DialogAnswerer& dialogs() { return g_answerer ? *g_answerer : g_qtDialogs; }

void messageBox(QWidget* parent, const QString& text, MessageIcon icon, const QString& title) {
    dialogs().message(parent, title, text, icon);
}

}  // namespace platform
