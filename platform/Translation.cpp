#include "platform/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

namespace {

// The qt_pt_PT catalogue was written for an older Qt. Qt 6 asks for the
// standard buttons' texts (Cancelar, Sim, Não ...) under the platform theme's
// name, where the catalogue keeps them under QDialogButtonBox; and a few texts
// of the colour and save dialogs are younger than the catalogue. Both are
// answered here, in the catalogue's own words where it has them ("Seleccione
// Cor" as its font dialog's "Seleccione Tipo de Letra").
struct TextoNovo {
    const char* contexto;
    const char* inglês;
    const char* português;
};

constexpr TextoNovo kTextosNovos[] = {
    {"QColorDialog", "Select Color", "Seleccione Cor"},
    {"QColorDialog", "&Pick Screen Color", "&Escolher Cor do Ecrã"},
    {"QColorDialog", "Cursor at %1, %2\nPress ESC to cancel", "Cursor em %1, %2\nPrima ESC para cancelar"},
    {"QFileDialog", "Look in:", "Procurar em:"},
    {"QFileDialog", "&New Folder", "&Nova Pasta"},
    {"QFileDialog", "Show ", "Mostrar "},
    {"QFileDialog", "Delete", "Apagar"},
    {"QFileDialog", "Are you sure you want to delete '%1'?", "Deseja mesmo apagar '%1'?"},
};

class CatálogoDoQt : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        const QString própria = QTranslator::translate(context, sourceText, disambiguation, n);
        if (!própria.isEmpty()) return própria;
        if (qstrcmp(context, "QPlatformTheme") == 0 || qstrcmp(context, "QGnomeTheme") == 0)
            return QTranslator::translate("QDialogButtonBox", sourceText, disambiguation, n);
        for (const TextoNovo& texto : kTextosNovos)
            if (qstrcmp(context, texto.contexto) == 0 && qstrcmp(sourceText, texto.inglês) == 0)
                return QString::fromUtf8(texto.português);
        return {};
    }
};

CatálogoDoQt* g_catálogo = nullptr;

}  // namespace

QString qtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool installQtTranslation(const QString& folder) {
    if (g_catálogo) return true;
    QCoreApplication* app = QCoreApplication::instance();
    // The file itself, not the near names that a plain load would also try.
    const QString ficheiro = QDir(folder).filePath(QStringLiteral("qt_pt_PT.qm"));
    if (!app || !QFileInfo::exists(ficheiro)) return false;
    auto* catálogo = new CatálogoDoQt(app);
    if (!catálogo->load(ficheiro) || !QCoreApplication::installTranslator(catálogo)) {
        delete catálogo;
        return false;
    }
    g_catálogo = catálogo;
    return true;
}

}  // namespace platform
