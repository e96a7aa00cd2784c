#pragma once
// The box that tells the student why a typed expression could not be read.
#include <QString>

#include "platform/Dialogs.h"

class QWidget;

namespace graph {

inline constexpr const char* ExpressionErrorHeading = "Erro na expressão analítica:";

// "Erro na expressão analítica:", two line breaks and the reason.
inline void mostrarErroNaExpressão(QWidget* parent, const QString& reason,
                                   platform::MessageIcon icon = platform::MessageIcon::Information) {
    platform::messageBox(parent, QString::fromUtf8(ExpressionErrorHeading) + QStringLiteral("\n\n") + reason,
                         icon);
}

}  // namespace graph
