#pragma once
// The one seam through which the program opens modal boxes and dialogs.
// The program shows real Qt dialogs; tests install their own answerer and
// reply without blocking.
#include <QColor>
#include <QString>
#include <optional>

class QWidget;

namespace platform {

enum class MessageIcon { None, Information, Error };

struct SaveRequest {
    QString title;            // dialog title ("" for the platform's own)
    QString folder;           // initial folder
    QString filterText;       // e.g. "Mapa de bits (*.bmp)"
    QString defaultSuffix;    // added to a name typed without extension
    bool confirmOverwrite = true;
};

class DialogAnswerer {
public:
    virtual ~DialogAnswerer() = default;
    // A modal box with one "OK" button.
    virtual void message(QWidget* parent, const QString& title, const QString& text,
                         MessageIcon icon) = 0;
    // The colour the student confirmed, or nothing when cancelled.
    virtual std::optional<QColor> chooseColour(QWidget* parent, const QColor& initial) = 0;
    // The chosen file path (with the default suffix added when the name had no
    // extension), or nothing when cancelled.
    virtual std::optional<QString> saveFileName(QWidget* parent, const SaveRequest& request) = 0;
};

// Installs an answerer (nullptr restores the real dialogs). Not owned.
void setDialogAnswerer(DialogAnswerer* answerer);
DialogAnswerer& dialogs();

// The program's message box: title "Talvira" unless another is given.
void messageBox(QWidget* parent, const QString& text, MessageIcon icon,
                const QString& title = QStringLiteral("Talvira"));

}  // namespace platform
