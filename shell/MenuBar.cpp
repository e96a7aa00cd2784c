/*
 * Builds each window's menu bar from one shared table, with a row per menu entry and a column per
 * window giving the entry's object name and, optionally, a replacement caption. installMenuBar
 * picks the window's column, skips rows with no name there, and wires each created action to act,
 * which dispatches on the row's kind to the navigation calls. Close and Abandon rows go under the
 * "Ficheiro" menu, and every other row becomes a top-level action on the bar itself.
 */
#include "shell/MenuBar.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "shell/Navigation.h"

namespace shell {

namespace {

// Selects which branch of act runs, and so which Entry field is read: topic only for Topic rows,
// help only for HelpEntry rows.
enum class Kind { Close, Abandon, Topic, HelpEntry };

struct Entry {
    const char* caption;
    Kind kind;
    Window topic;  // for Topic
    Help help;     // for HelpEntry
    // Control name on Form1, Form4, Form5, Form6, Form10, Form2, Form3; nullptr
    // where the window lacks the entry.
    const char* names[7];
    // Caption that replaces the row's caption on that window, if any.
    const char* captions[7];
};

// Maps a window to its index in names and captions, so this order must match the Form1, Form4,
// Form5, Form6, Form10, Form2, Form3 order of those arrays; Window::Cubic gives 5, the Form2
// column. A value outside the enum falls back to 0, the home column.
constexpr int column(Window w) {
    switch (w) {
    case Window::Home: return 0;
    case Window::Ellipse: return 1;
    case Window::Hyperbola: return 2;
    case Window::Parabola: return 3;
    case Window::General: return 4;
    case Window::Cubic: return 5;
    case Window::Billiards: return 6;
    }
    return 0;
}

// The menus of every window: one row per entry, in menu order, as the design
// table has them.
const Entry kEntries[] = {
    {"Fechar esta página", Kind::Close, Window::Home, Help::Syntax,
     {nullptr, "FecharPágina", "FecharPágina", "Fechar", "FecharPágina", "FecharPágina", "FecharPágina"},
     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Frchar esta página"}},
    {"Abandonar o programa", Kind::Abandon, Window::Home, Help::Syntax,
     {"AbandonarPrograma", "Abandonar", "AbandonarPrograma", "AbandonarPrograma", "AbandonarPrograma",
      "AbandonarPrograma", "AbandonarPrograma"},
     {}},
    {"Elipse", Kind::Topic, Window::Ellipse, Help::Syntax,
     {"Elipse", nullptr, "Elipse", "Elipse", "Elipse", "Elipse", "IrElipse"}, {}},
    {"Hipérbole", Kind::Topic, Window::Hyperbola, Help::Syntax,
     {"Hipérbole", "Hipérbole", nullptr, "Hiperbole", "Hipérbole", "Hipérbole", "IrHipérbole"}, {}},
    {"Parábola", Kind::Topic, Window::Parabola, Help::Syntax,
     {"Parábola", "Parábola", "Parábola", nullptr, "Parábola", "Parábola", "IrParébola"}, {}},
    {"Generalidades", Kind::Topic, Window::General, Help::Syntax,
     {"Generalidades", "Generalidades", "Generalidades", "Generalidades", nullptr, "Generalidades",
      "Generalidades"},
     {}},
    {"Eq 3º grau", Kind::Topic, Window::Cubic, Help::Syntax,
     {"Equação3", "Equação3", "Equação3", "Equação3", "Equação3", nullptr, "Equação"},
     {nullptr, "Equação 3º grau", nullptr, nullptr, nullptr, nullptr, "Eq. 3º grau"}},
    {"Bilhares", Kind::Topic, Window::Billiards, Help::Syntax,
     {"Bilhares", "Bilhares", "Bilhares", "Bilhares", "Bilhares", "Bilhares", nullptr}, {}},
    {"Sintaxe", Kind::HelpEntry, Window::Home, Help::Syntax,
     {"Sintaxe", "Sintaxe", "Sintaxe", "Sintaxe", "Sintaxe", "Sintaxe", "Sintaxe"}, {}},
    {"Instruções", Kind::HelpEntry, Window::Home, Help::Instructions,
     {"Instruções", "Instruções", "Instruções", "Instruções", "Instruções", "Instruções", "Instruções"}, {}},
    {"Comentários", Kind::HelpEntry, Window::Home, Help::Comments,
     {"Comentários", "Comentários", "Comentários", "Comentários", "Comentários", "Comentários",
      "Comentários"},
     {}},
};

// Runs from a menu action with the window that owns the menu. abandonProgram is declared
// [[noreturn]], so control never reaches the Topic case after it. A topic chosen from home only
// opens the target, while from any other screen the current screen is closed first.
void act(const Entry& entry, Window owner) {
    switch (entry.kind) {
    case Kind::Close: closePage(owner); break;
    case Kind::Abandon: abandonProgram();
    case Kind::Topic:
        if (owner == Window::Home) showTopicFromHome(entry.topic);
        else switchTopic(owner, entry.topic);
        break;
    case Kind::HelpEntry: showHelp(entry.help); break;
    }
}

}  // namespace

void installMenuBar(QMainWindow* window, Window which) {
    const int col = column(which);
    QMenuBar* bar = window->menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    // Keeps the bar inside the window rather than handing it to a platform-wide menu bar.
    bar->setNativeMenuBar(false);

    QMenu* file = new QMenu(QStringLiteral("Ficheiro"), bar);
    file->setObjectName(QStringLiteral("Ficheiro"));
    file->menuAction()->setObjectName(QStringLiteral("Ficheiro"));
    bar->addMenu(file);

    for (const Entry& entry : kEntries) {
        const char* name = entry.names[col];
        // A null name means the window lacks the entry. On Form4 (column 1) the Elipse row is
        // skipped, so no screen offers itself, and home (column 0) has no close entry.
        if (!name) continue;
        const char* caption = entry.captions[col] ? entry.captions[col] : entry.caption;
        // No entry has an access key: a literal "&" never appears, and none
        // of the captions carries one.
        auto* action = new QAction(QString::fromUtf8(caption), window);
        action->setObjectName(QString::fromUtf8(name));
        // Capturing entry by reference works because it names an element of the static kEntries,
        // which outlives every window; which is copied into the lambda.
        QObject::connect(action, &QAction::triggered, window, [&entry, which] { act(entry, which); });
        if (entry.kind == Kind::Close || entry.kind == Kind::Abandon) file->addAction(action);
        else bar->addAction(action);
    }
}

}  // namespace shell
