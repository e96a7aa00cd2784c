#include "platform/Fonts.h"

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
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               QStringList() << QStringLiteral("Comic Neue") << QStringLiteral("DejaVu Sans"));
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
