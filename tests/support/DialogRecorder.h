#pragma once
// Answers every message box and dialog at once and remembers what it was
// asked, so that screen tests run without a modal loop.
#include <QColor>
#include <QList>
#include <QString>
#include <deque>
#include <functional>
#include <optional>

#include "platform/Dialogs.h"

class DialogRecorder : public platform::DialogAnswerer {
public:
    struct Message {
        QString title, text;
        platform::MessageIcon icon;
        bool keptShown = false;  // what the drawing window showed as the box came up
        bool liveShown = false;
    };

    QList<Message> messages;
    // Colour dialogs take these answers in turn; when none is left they all
    // give `everyColour` (nothing: the student cancels).
    std::deque<std::optional<QColor>> colours;
    std::optional<QColor> everyColour;
    QList<QColor> colourDialogStarts;
    // Save dialogs likewise; when none is left the student cancels.
    std::deque<std::optional<QString>> fileNames;
    QList<platform::SaveRequest> saveRequests;
    // Tells which canvases of the drawing window are shown: kept, live.
    std::function<std::pair<bool, bool>()> canvasesShown;

    void message(QWidget*, const QString& title, const QString& text, platform::MessageIcon icon) override {
        Message m{title, text, icon};
        if (canvasesShown) std::tie(m.keptShown, m.liveShown) = canvasesShown();
        messages.append(m);
    }

    std::optional<QColor> chooseColour(QWidget*, const QColor& initial) override {
        colourDialogStarts.append(initial);
        if (colours.empty()) return everyColour;
        auto answer = colours.front();
        colours.pop_front();
        return answer;
    }

    std::optional<QString> saveFileName(QWidget*, const platform::SaveRequest& request) override {
        saveRequests.append(request);
        if (fileNames.empty()) return std::nullopt;
        auto answer = fileNames.front();
        fileNames.pop_front();
        return answer;
    }
};

// A message as a table of expected messages writes it: "i:" information
// icon, "-:" no icon, "e:" error icon, then the text.
inline QString written(const DialogRecorder::Message& m) {
    const QString icon = m.icon == platform::MessageIcon::Information ? QStringLiteral("i:")
                         : m.icon == platform::MessageIcon::None      ? QStringLiteral("-:")
                                                                       : QStringLiteral("e:");
    return icon + m.text;
}
