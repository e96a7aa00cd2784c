#include "platform/Fonts.h"

#include <QApplication>
#include <QStringList>

namespace platform {

void installFontSubstitutions() {
    static bool done = false;
    if (done) return;
    done = true;
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList() << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitutions(QStringLiteral("MS Serif"),
                               QStringList() << QStringLiteral("Liberation Serif") << QStringLiteral("DejaVu Serif"));
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               QStringList() << QStringLiteral("Liberation Serif") << QStringLiteral("DejaVu Serif"));
    QFont::insertSubstitutions(QStringLiteral("Calibri"),
                               QStringList() << QStringLiteral("Carlito") << QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               QStringList() << QStringLiteral("Comic Neue") << QStringLiteral("DejaVu Sans"));
    // Every window and control of the design uses this face unless it names
    // another.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
}

QFont designFont(const QString& family, double points, bool bold) {
    installFontSubstitutions();
    QFont font(family);
    // Sizes are fixed in pixels at 96 dots per inch, so that the layout in
    // twips holds on any screen.
    font.setPixelSize(qMax(1, qRound(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

}  // namespace platform
