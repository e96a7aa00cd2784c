/*
 * Walks every descendant of a window once and renames each one called name_index_ to name(index);
 * names without the trailing underscore, digits, underscore are left as they are.
 */
#include "platform/ControlArrays.h"

#include <QRegularExpression>
#include <QWidget>

namespace platform {

void nomearElementosDasMatrizes(QWidget* window) {
    static const QRegularExpression elemento(QStringLiteral("^(.+)_(\\d+)_$"));
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QRegularExpressionMatch m = elemento.match(w->objectName());
        if (m.hasMatch()) w->setObjectName(m.captured(1) + QLatin1Char('(') + m.captured(2) + QLatin1Char(')'));
    }
}

}  // namespace platform
