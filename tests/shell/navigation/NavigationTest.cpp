// The window model and the menu bar, driven the way a student drives them:
// through the menu entries of the real windows, offscreen.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QPointer>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "../../support/DialogRecorder.h"
#include "platform/Canvas.h"

#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "shell/Navigation.h"
#include "shell/Program.h"

using shell::Help;
using shell::Window;

namespace {

// Drives the program's windows the way a student does, by triggering the named `QAction`s of real
// windows offscreen, then checks the window model. It checks which forms are loaded, shown or
// hidden, how often start-up and activation steps ran, what the menu bars and titles hold, and
// that screens return at their design. `perform` finds a form by design name through
// `allForms`/`formNamed`, runs one entry or closes the window, and then `settle` flushes events
// and deferred deletes. `init` leaves only Form1 loaded and records each form's counts, so rows
// compare deltas. `main` doubles as a child process so `abandonEndsTheProcess` can watch the
// program exit.
struct FormRef {
    const char* name;
    platform::Form* form;
};

// Every window of the program by its design name.
std::vector<FormRef> allForms() {
    // The design names do not follow screen order: Form2 is Cubic, Form3 Billiards, Form10
    // General, and Form7 to Form9 are the help viewers.
    return {
        {"Form1", &shell::formOf(Window::Home)},      {"Form4", &shell::formOf(Window::Ellipse)},
        {"Form5", &shell::formOf(Window::Hyperbola)}, {"Form6", &shell::formOf(Window::Parabola)},
        {"Form10", &shell::formOf(Window::General)},  {"Form2", &shell::formOf(Window::Cubic)},
        {"Form3", &shell::formOf(Window::Billiards)}, {"Form7", &shell::helpForm(Help::Instructions)},
        {"Form8", &shell::helpForm(Help::Syntax)},    {"Form9", &shell::helpForm(Help::Comments)},
    };
}

// A linear search over the ten names; an unknown name gives nullptr, which `perform` reports
// through QVERIFY2.
platform::Form* formNamed(const QString& name) {
    for (const FormRef& ref : allForms())
        if (name == QLatin1String(ref.name)) return ref.form;
    return nullptr;
}

// Events first, then deferred deletes, then events again, so anything posted while the first pass
// and the deletions ran is handled before the caller checks state.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Chooses the menu entry `action` on the window `form` ("Form4:Hipérbole"),
// or closes the window by its close box ("Form4:close").
void perform(const QString& step) {
    // "Form4:Hipérbole" splits into the form name "Form4" and the entry "Hipérbole".
    const QStringList parts = step.split(':');
    platform::Form* form = formNamed(parts.at(0));
    QVERIFY2(form, qPrintable(step));
    QMainWindow* window = form->loadedWindow();
    // The step requires the window to be loaded and visible, so an entry can never be triggered on
    // a hidden or unloaded screen.
    QVERIFY2(window && window->isVisible(), qPrintable("not shown: " + step));
    // `close()` sends a close event, as the close box would.
    if (parts.at(1) == QLatin1String("close")) {
        window->close();
    } else {
        // Entries are found by object name, not by their text, anywhere among the window's
        // children.
        auto* action = window->findChild<QAction*>(parts.at(1));
        QVERIFY2(action, qPrintable("no entry: " + step));
        action->trigger();
    }
    // A failed QVERIFY2 returns from `perform` before `settle`; callers check `currentTestFailed`
    // to stop.
    settle();
}

// Everything a student sees of a loaded window's controls, one line a
// control: place, visibility, enabled state, text, tick, list, tab, picture.
QStringList designOf(QMainWindow* window) {
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // Unnamed widgets and Qt's internal children (the "qt_" prefix) are skipped, so only
        // designed controls are described.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
        // Each line holds the name, class, position, size, visibility relative to the window and
        // enabled state. Visibility is taken relative to the window so a hidden window still
        // reports its controls.
        QString line = QStringLiteral("%1 %2 %3,%4 %5x%6 v%7 e%8")
                           .arg(name, QString::fromLatin1(w->metaObject()->className()))
                           .arg(w->x())
                           .arg(w->y())
                           .arg(w->width())
                           .arg(w->height())
                           .arg(w->isVisibleTo(window))
                           .arg(w->isEnabled());
        if (auto* e = qobject_cast<QLineEdit*>(w)) line += " text=" + e->text();
        if (auto* l = qobject_cast<QLabel*>(w)) line += " text=" + l->text();
        // Check boxes are buttons too, so their tick appears as "checked".
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            line += QStringLiteral(" text=%1 checked=%2").arg(b->text()).arg(b->isChecked());
        if (auto* c = qobject_cast<QComboBox*>(w))
            line += QStringLiteral(" items=%1 at=%2 text=%3").arg(c->count()).arg(c->currentIndex()).arg(c->currentText());
        if (auto* t = qobject_cast<QTabWidget*>(w)) line += QStringLiteral(" tab=%1").arg(t->currentIndex());
        if (auto* s = qobject_cast<QScrollBar*>(w)) line += QStringLiteral(" value=%1").arg(s->value());
        // A canvas is reduced to the MD5 hex of its persistent image's raw bytes, so any drawing
        // changes the line without dumping the pixels.
        if (auto* c = qobject_cast<platform::Canvas*>(w)) {
            const QImage image = c->persistentImage();
            line += " picture=" + QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()),
                                                           QCryptographicHash::Md5)
                                      .toHex();
        }
        out << line;
    }
    // Sorting makes the list independent of `findChildren` order, so two descriptions of the same
    // design compare equal.
    out.sort();
    return out;
}

// What a student leaves behind on a screen before leaving it: every box
// typed into, every tick turned, the last list entry and the last tab.
void scribbleOn(QMainWindow* window) {
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty() && !e->isReadOnly()) e->setText(QStringLiteral("7"));
    for (QCheckBox* b : window->findChildren<QCheckBox*>()) b->setChecked(!b->isChecked());
    // With a single entry, or with none, this may change nothing; the caller checks that something
    // changed overall.
    for (QComboBox* c : window->findChildren<QComboBox*>()) c->setCurrentIndex(c->count() - 1);
    for (QTabWidget* t : window->findChildren<QTabWidget*>()) t->setCurrentIndex(t->count() - 1);
    for (QScrollBar* s : window->findChildren<QScrollBar*>()) s->setValue(s->maximum());
    settle();
}

// A form's state at the start of a row; `menuSequences` reads the start-up and activation counts
// from it as the baseline.
struct Snapshot {
    bool loaded;
    bool shown;
    int startUps;
    int activations;
};

}  // namespace

class NavigationTest : public QObject {
    Q_OBJECT

    std::map<QString, Snapshot> baseline_;

private slots:
    // The program starts once for all rows; the home window stays loaded from here on.
    void initTestCase() {
        startProgram();
        settle();
    }

    // Every row starts with only the home window open.
    void init() {
        // Every form except Form1 is unloaded, so every row starts with only the home window open
        // and no help viewer.
        for (const FormRef& ref : allForms())
            if (QLatin1String(ref.name) != QLatin1String("Form1")) ref.form->unload();
        settle();
        baseline_.clear();
        // The baseline is taken after unloading, so the counts in `expected` are the ones run
        // during the row.
        for (const FormRef& ref : allForms())
            baseline_[ref.name] = {ref.form->isLoaded(), ref.form->isShown(), ref.form->startUpCount(),
                                   ref.form->activationCount()};
    }

    void menuSequences_data() {
        QTest::addColumn<QStringList>("steps");
        // Per window: "Form4=shown,1,1" meaning state (none/hidden/shown),
        // start-up steps run and times it became the active form during the
        // row (a viewer becomes active too, though it has no activation step).
        QTest::addColumn<QStringList>("expected");

        // A second Elipse trigger on an already shown screen runs neither start-up nor activation
        // again.
        QTest::newRow("Elipse twice from home loads once")
            << QStringList{"Form1:Elipse", "Form1:Elipse"} << QStringList{"Form4=shown,1,1", "Form1=shown,0,0"};
        // Hipérbole from Form5 unloads and reloads Form5 hidden, which is why it shows 2 start-ups
        // but only 1 activation.
        QTest::newRow("two screens from home stay open; a topic entry closes only its own screen")
            << QStringList{"Form1:Elipse", "Form1:Hipérbole", "Form5:Parábola"}
            << QStringList{"Form4=shown,1,1", "Form5=hidden,2,1", "Form6=shown,1,1"};
        QTest::newRow("topic entry unloads, reloads hidden and shows the target")
            << QStringList{"Form1:Elipse", "Form4:Hipérbole"}
            << QStringList{"Form4=hidden,2,1", "Form5=shown,1,1"};
        // Form4 was reloaded hidden by its Hipérbole entry, so Elipse from Form5 shows it with one
        // more activation (2) and no third start-up.
        QTest::newRow("a screen left by its menu comes back with its activation only")
            << QStringList{"Form1:Elipse", "Form4:Hipérbole", "Form5:Elipse"}
            << QStringList{"Form4=shown,2,2", "Form5=hidden,2,1"};
        QTest::newRow("close page leaves the window underneath in view")
            << QStringList{"Form1:Elipse", "Form4:FecharPágina"}
            << QStringList{"Form4=hidden,2,1", "Form1=shown,0,0"};
        // Parábola (start-up 1), Fechar reloads hidden (2), Parábola shows the hidden form
        // (activation 2), and Hiperbole reloads again (3), giving Form6=hidden,3,2.
        QTest::newRow("the parabola screen closes by its own entry names")
            << QStringList{"Form1:Parábola", "Form6:Fechar", "Form1:Parábola", "Form6:Hiperbole"}
            << QStringList{"Form6=hidden,3,2", "Form5=shown,1,1"};
        // The close box leaves the form unloaded, with no reload, so its start-up count stays at
        // 1.
        QTest::newRow("the close box unloads without reload")
            << QStringList{"Form1:Elipse", "Form4:close"} << QStringList{"Form4=none,1,1"};
        QTest::newRow("after the close box the next showing runs the start-up step")
            << QStringList{"Form1:Elipse", "Form4:close", "Form1:Elipse"} << QStringList{"Form4=shown,2,2"};
        // Leaving the screen does not hide or reload the viewer shown over it.
        QTest::newRow("a help viewer stays open when its screen is left")
            << QStringList{"Form1:Elipse", "Form4:Sintaxe", "Form4:FecharPágina"}
            << QStringList{"Form8=shown,1,1", "Form4=hidden,2,1"};
        QTest::newRow("a help viewer stays open when its screen is closed by its close box")
            << QStringList{"Form1:Bilhares", "Form3:Comentários", "Form3:close"}
            << QStringList{"Form9=shown,1,1", "Form3=none,1,1"};
        QTest::newRow("Sintaxe twice shows the one viewer")
            << QStringList{"Form1:Sintaxe", "Form1:Sintaxe"} << QStringList{"Form8=shown,1,1"};
        QTest::newRow("every topic screen opens from the home window")
            << QStringList{"Form1:Elipse",   "Form1:Hipérbole", "Form1:Parábola", "Form1:Generalidades",
                           "Form1:Equação3", "Form1:Bilhares"}
            << QStringList{"Form4=shown,1,1",  "Form5=shown,1,1", "Form6=shown,1,1",
                           "Form10=shown,1,1", "Form2=shown,1,1", "Form3=shown,1,1"};
        // Form3 reloads on IrParébola (2) and on Equação (3). Form6 reloads on Bilhares (2).
        // Form3's second showing is an activation of an already loaded form.
        QTest::newRow("the billiards screen's own entry names")
            << QStringList{"Form1:Bilhares", "Form3:IrParébola", "Form6:Bilhares", "Form3:Equação"}
            << QStringList{"Form3=hidden,3,2", "Form6=hidden,2,1", "Form2=shown,1,1"};
        QTest::newRow("the ellipse screen's own entry names")
            << QStringList{"Form1:Elipse", "Form4:Equação3", "Form2:Generalidades"}
            << QStringList{"Form4=hidden,2,1", "Form2=hidden,2,1", "Form10=shown,1,1"};
    }

    void menuSequences() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        for (const QString& step : steps) {
            perform(step);
            // Later steps would act on the wrong windows once one step has failed, so the row
            // stops here.
            if (QTest::currentTestFailed()) return;
        }
        for (const QString& line : expected) {
            // "Form4=shown,1,1" yields the name Form4 and the values shown, 1 and 1.
            const QString name = line.section('=', 0, 0);
            const QStringList values = line.section('=', 1).split(',');
            platform::Form* form = formNamed(name);
            QVERIFY(form);
            const QString state = !form->isLoaded() ? "none" : form->isShown() ? "shown" : "hidden";
            // Prefixing the name makes a failure message show which form had the wrong state.
            QCOMPARE(name + ':' + state, name + ':' + values.at(0));
            // Counts are compared as deltas from the row's baseline.
            QCOMPARE(form->startUpCount() - baseline_[name].startUps, values.at(1).toInt());
            QCOMPARE(form->activationCount() - baseline_[name].activations, values.at(2).toInt());
        }
        // The home window is never hidden or unloaded by anything.
        QVERIFY(shell::formOf(Window::Home).isShown());
    }

    // Every entry of every menu bar reaches its window: a topic entry on a
    // topic screen leaves that screen loaded and hidden behind the target; a
    // help entry shows its viewer over the window, which stays shown.
    void everyEntryReachesItsWindow_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("target");
        // Each row gives the source window, the entry name as that window's menu has it, and the
        // window it must show. Form3 uses Ir… names and Equação, and Form6 uses Hiperbole.
        const char* table[][3] = {
            {"Form1", "Elipse", "Form4"},           {"Form1", "Hipérbole", "Form5"},
            {"Form1", "Parábola", "Form6"},         {"Form1", "Generalidades", "Form10"},
            {"Form1", "Equação3", "Form2"},         {"Form1", "Bilhares", "Form3"},
            {"Form4", "Hipérbole", "Form5"},        {"Form4", "Parábola", "Form6"},
            {"Form4", "Generalidades", "Form10"},   {"Form4", "Equação3", "Form2"},
            {"Form4", "Bilhares", "Form3"},         {"Form5", "Elipse", "Form4"},
            {"Form5", "Parábola", "Form6"},         {"Form5", "Generalidades", "Form10"},
            {"Form5", "Equação3", "Form2"},         {"Form5", "Bilhares", "Form3"},
            {"Form6", "Elipse", "Form4"},           {"Form6", "Hiperbole", "Form5"},
            {"Form6", "Generalidades", "Form10"},   {"Form6", "Equação3", "Form2"},
            {"Form6", "Bilhares", "Form3"},         {"Form10", "Elipse", "Form4"},
            {"Form10", "Hipérbole", "Form5"},       {"Form10", "Parábola", "Form6"},
            {"Form10", "Equação3", "Form2"},        {"Form10", "Bilhares", "Form3"},
            {"Form2", "Elipse", "Form4"},           {"Form2", "Hipérbole", "Form5"},
            {"Form2", "Parábola", "Form6"},         {"Form2", "Generalidades", "Form10"},
            {"Form2", "Bilhares", "Form3"},         {"Form3", "IrElipse", "Form4"},
            {"Form3", "IrHipérbole", "Form5"},      {"Form3", "IrParébola", "Form6"},
            {"Form3", "Generalidades", "Form10"},   {"Form3", "Equação", "Form2"},
        };
        for (auto& row : table)
            QTest::addRow("%s:%s", row[0], row[1]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1])
                                                   << QString::fromUtf8(row[2]);
        // Every one of the seven non-viewer windows gets all three help entries, for 21 more rows.
        for (const char* form : {"Form1", "Form4", "Form5", "Form6", "Form10", "Form2", "Form3"})
            for (auto [entry, viewer] : {std::pair{"Sintaxe", "Form8"}, std::pair{"Instruções", "Form7"},
                                         std::pair{"Comentários", "Form9"}})
                QTest::addRow("%s:%s", form, entry) << QString(form) << QString::fromUtf8(entry) << QString(viewer);
    }

    void everyEntryReachesItsWindow() {
        QFETCH(QString, from);
        QFETCH(QString, entry);
        QFETCH(QString, target);
        // How to reach each topic screen from Form1, used to open the source window first.
        const std::map<QString, QString> homeEntries{{"Form4", "Elipse"},        {"Form5", "Hipérbole"},
                                                     {"Form6", "Parábola"},      {"Form10", "Generalidades"},
                                                     {"Form2", "Equação3"},      {"Form3", "Bilhares"}};
        if (from != QLatin1String("Form1")) perform("Form1:" + homeEntries.at(from));
        platform::Form* source = formNamed(from);
        platform::Form* shown = formNamed(target);
        // Targets start unloaded after `init`, so reaching them must run exactly one start-up.
        const int startUps = shown->startUpCount();
        perform(from + ':' + entry);
        QVERIFY(shown->isShown());
        // The target becomes the active form, help viewers included.
        QCOMPARE(platform::Form::activeForm(), shown);
        QCOMPARE(shown->startUpCount(), startUps + 1);
        const bool help = target == QLatin1String("Form7") || target == QLatin1String("Form8") ||
                          target == QLatin1String("Form9");
        // A help entry or a step from home leaves the source shown; a topic entry on a topic
        // screen leaves it loaded but hidden.
        if (help || from == QLatin1String("Form1")) {
            QVERIFY(source->isShown());
        } else {
            QVERIFY(source->isLoaded());
            QVERIFY(!source->isShown());
        }
    }

    // Whichever way a screen is left, it comes back with every control as
    // its design has it, as it showed the first time.
    void screensComeBackAtTheirDesign_data() {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("leave");
        const std::pair<const char*, const char*> screens[] = {
            {"Form4", "Elipse"},         {"Form5", "Hipérbole"}, {"Form6", "Parábola"},
            {"Form10", "Generalidades"}, {"Form2", "Equação3"},  {"Form3", "Bilhares"}};
        for (auto [form, entry] : screens) {
            // Form6's close entry is named Fechar; the other screens name it FecharPágina.
            const QString close = QLatin1String(form) == QLatin1String("Form6") ? "Fechar" : "FecharPágina";
            // Another screen's entry, as the leaving screen's menu names it.
            const QString other = QLatin1String(form) == QLatin1String("Form2")   ? "Bilhares"
                                  : QLatin1String(form) == QLatin1String("Form3") ? "Equação"
                                                                                  : "Equação3";
            const QString open = QStringLiteral("Form1:") + entry;
            // Three ways out per screen give 18 rows.
            QTest::addRow("%s by its close entry", form) << open << QString(form) + ':' + close;
            QTest::addRow("%s by another topic", form) << open << QString(form) + ':' + other;
            QTest::addRow("%s by its close box", form) << open << QString(form) + ":close";
        }
    }

    void screensComeBackAtTheirDesign() {
        QFETCH(QString, open);
        QFETCH(QString, leave);
        // Dialogs raised during the round trip go to the recorder; the row requires that none
        // appear.
        DialogRecorder recorder;
        platform::setDialogAnswerer(&recorder);
        platform::Form* form = formNamed(leave.section(':', 0, 0));
        perform(open);
        // The design is captured on the first showing, before any scribbling.
        const QStringList design = designOf(form->loadedWindow());
        scribbleOn(form->loadedWindow());
        // Scribbling must change at least one line; otherwise the final comparison would prove
        // nothing.
        QVERIFY(designOf(form->loadedWindow()) != design);
        perform(leave);
        perform(open);
        const QStringList again = designOf(form->loadedWindow());
        platform::setDialogAnswerer(nullptr);
        QStringList changed;
        // Listing only the lines that differ makes a failure readable; the full comparison after
        // it also catches lines that went missing.
        for (const QString& line : again)
            if (!design.contains(line)) changed << line;
        QCOMPARE(changed, QStringList());
        QCOMPARE(again, design);
        QVERIFY(recorder.messages.isEmpty());
    }

    // A window that was unloaded lives on until the event loop destroys it;
    // until then nothing that reaches it (a late close or activation from
    // the window system) may act on the form, which has a new window by now.
    void anUnloadedWindowNoLongerSpeaksForItsForm() {
        perform("Form1:Hipérbole");
        platform::Form& form = shell::formOf(Window::Hyperbola);
        // The `QPointer` turns null once the old window is destroyed.
        QPointer<QMainWindow> old = form.loadedWindow();
        // `closePage` leaves the form loaded on a new window while the old one waits for deferred
        // deletion.
        shell::closePage(Window::Hyperbola);
        QVERIFY(old);
        QVERIFY(form.isLoaded());
        const int activations = form.activationCount();
        // A late activate and a late close reach the old window directly; neither may change the
        // form's count, its loaded state or its window.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(old, &activate);
        QCloseEvent close;
        QCoreApplication::sendEvent(old, &close);
        QCOMPARE(form.activationCount(), activations);
        QVERIFY(form.isLoaded());
        QVERIFY(form.loadedWindow() != old);
        // `settle` runs the deferred delete, so `old` must now be null.
        settle();
        QVERIFY(!old);
    }

    // Coming back to a screen from a help viewer runs its activation step.
    void returningFromAViewerActivatesTheScreen() {
        perform("Form1:Elipse");
        // The viewer is shown over Form4, so reactivating Form4's window must count as one
        // activation.
        perform("Form4:Instruções");
        platform::Form& ellipse = shell::formOf(Window::Ellipse);
        const int before = ellipse.activationCount();
        QMainWindow* window = ellipse.loadedWindow();
        window->activateWindow();
        // QTRY_COMPARE polls, because the activation arrives through the event loop.
        QTRY_COMPARE(ellipse.activationCount(), before + 1);
    }

    void menuBars_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("fileEntries");
        QTest::addColumn<QStringList>("topEntries");
        // Each entry reads "objectName=text"; the three help entries end every top-level list.
        const QStringList help{"Sintaxe=Sintaxe", "Instruções=Instruções", "Comentários=Comentários"};
        QTest::newRow("home") << "Form1" << QStringList{"AbandonarPrograma=Abandonar o programa"}
                              << QStringList{"Elipse=Elipse", "Hipérbole=Hipérbole", "Parábola=Parábola",
                                             "Generalidades=Generalidades", "Equação3=Eq 3º grau",
                                             "Bilhares=Bilhares"} + help;
        QTest::newRow("ellipse") << "Form4"
                                 << QStringList{"FecharPágina=Fechar esta página", "Abandonar=Abandonar o programa"}
                                 << QStringList{"Hipérbole=Hipérbole", "Parábola=Parábola",
                                                "Generalidades=Generalidades", "Equação3=Equação 3º grau",
                                                "Bilhares=Bilhares"} + help;
        QTest::newRow("hyperbola") << "Form5"
                                   << QStringList{"FecharPágina=Fechar esta página",
                                                  "AbandonarPrograma=Abandonar o programa"}
                                   << QStringList{"Elipse=Elipse", "Parábola=Parábola",
                                                  "Generalidades=Generalidades", "Equação3=Eq 3º grau",
                                                  "Bilhares=Bilhares"} + help;
        QTest::newRow("parabola") << "Form6"
                                  << QStringList{"Fechar=Fechar esta página", "AbandonarPrograma=Abandonar o programa"}
                                  << QStringList{"Elipse=Elipse", "Hiperbole=Hipérbole",
                                                 "Generalidades=Generalidades", "Equação3=Eq 3º grau",
                                                 "Bilhares=Bilhares"} + help;
        QTest::newRow("general") << "Form10"
                                 << QStringList{"FecharPágina=Fechar esta página",
                                                "AbandonarPrograma=Abandonar o programa"}
                                 << QStringList{"Elipse=Elipse", "Hipérbole=Hipérbole", "Parábola=Parábola",
                                                "Equação3=Eq 3º grau", "Bilhares=Bilhares"} + help;
        QTest::newRow("cubic") << "Form2"
                               << QStringList{"FecharPágina=Fechar esta página",
                                              "AbandonarPrograma=Abandonar o programa"}
                               << QStringList{"Elipse=Elipse", "Hipérbole=Hipérbole", "Parábola=Parábola",
                                              "Generalidades=Generalidades", "Bilhares=Bilhares"} + help;
        QTest::newRow("billiards") << "Form3"
                                   << QStringList{"FecharPágina=Frchar esta página",
                                                  "AbandonarPrograma=Abandonar o programa"}
                                   << QStringList{"IrElipse=Elipse", "IrHipérbole=Hipérbole", "IrParébola=Parábola",
                                                  "Generalidades=Generalidades", "Equação=Eq. 3º grau"} + help;
    }

    void menuBars() {
        QFETCH(QString, form);
        QFETCH(QStringList, fileEntries);
        QFETCH(QStringList, topEntries);
        QMainWindow* window = formNamed(form)->window();
        QCOMPARE(window->objectName(), form);
        const QList<QAction*> top = window->menuBar()->actions();
        // The first top-level action must be the "Ficheiro" menu; the rest are the menu bar's own
        // actions.
        QVERIFY(!top.isEmpty());
        QCOMPARE(top.first()->text(), QStringLiteral("Ficheiro"));
        QVERIFY(top.first()->menu());
        auto describe = [](const QList<QAction*>& actions) {
            QStringList out;
            for (QAction* a : actions) {
                // No access key, shortcut, check mark; never disabled or hidden.
                const bool plain = a->shortcut().isEmpty() && a->isEnabled() && !a->isCheckable() &&
                                   a->isVisible() && !a->text().contains('&');
                out << a->objectName() + '=' + a->text() + (plain ? "" : " (not plain)");
            }
            return out;
        };
        QCOMPARE(describe(top.first()->menu()->actions()), fileEntries);
        // `mid(1)` skips the Ficheiro menu, leaving the entries placed directly on the bar.
        QCOMPARE(describe(top.mid(1)), topEntries);
    }

    void windowsCarryTheirTitlesAndIcon_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::newRow("home") << "Form1" << "TALVIRA";
        QTest::newRow("ellipse") << "Form4" << "Talvira";
        QTest::newRow("hyperbola") << "Form5" << "Talvira";
        QTest::newRow("parabola") << "Form6" << "Talvira";
        // Form10, Form2 and Form3 carry their design names as titles.
        QTest::newRow("general") << "Form10" << "Form10";
        QTest::newRow("cubic") << "Form2" << "Form2";
        QTest::newRow("billiards") << "Form3" << "Form3";
        QTest::newRow("instructions") << "Form7" << "INSTRUÇÕES";
        QTest::newRow("syntax") << "Form8" << "SINTAXE";
        QTest::newRow("comments") << "Form9" << "COMENTÁRIOS";
    }

    void windowsCarryTheirTitlesAndIcon() {
        QFETCH(QString, form);
        QFETCH(QString, title);
        QMainWindow* window = formNamed(form)->window();
        QCOMPARE(window->windowTitle(), title);
        // The icon is rendered at 32x32; its corner pixel must be transparent, and at least one
        // pixel must be nearly opaque and strongly red.
        const QImage icon = window->windowIcon().pixmap(32, 32).toImage();
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);  // transparent ground
        bool red = false;
        for (int y = 0; y < 32 && !red; ++y)
            for (int x = 0; x < 32 && !red; ++x) {
                const QColor c = icon.pixelColor(x, y);
                red = c.alpha() > 200 && c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
        QVERIFY(red);
        // Only the six topic screens offer a close box; the home window and the viewers do not.
        const bool topic = form != "Form1" && form != "Form7" && form != "Form8" && form != "Form9";
        QCOMPARE(bool(window->windowFlags() & Qt::WindowCloseButtonHint), topic);
    }

    void topicScreensHaveTheirClientArea() {
        for (const char* name : {"Form1", "Form4", "Form5", "Form6", "Form10", "Form2", "Form3"}) {
            QMainWindow* window = formNamed(name)->window();
            // The home window and every topic screen keep a 1008x710 client area; Form6 sits at x
            // 4 and the others at x 8, all at y 50.
            QCOMPARE(window->centralWidget()->minimumSize(), QSize(1008, 710));
            const int left = QLatin1String(name) == QLatin1String("Form6") ? 4 : 8;
            QCOMPARE(window->geometry().topLeft(), QPoint(left, 50));
        }
    }

    // The ellipse, hyperbola and parabola screens cannot be moved; the
    // others can.
    void fixedScreensSnapBack_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("movable");
        QTest::newRow("ellipse") << "Elipse" << "Form4" << false;
        QTest::newRow("hyperbola") << "Hipérbole" << "Form5" << false;
        QTest::newRow("parabola") << "Parábola" << "Form6" << false;
        QTest::newRow("general") << "Generalidades" << "Form10" << true;
        QTest::newRow("cubic") << "Equação3" << "Form2" << true;
        QTest::newRow("billiards") << "Bilhares" << "Form3" << true;
    }

    void fixedScreensSnapBack() {
        QFETCH(QString, entry);
        QFETCH(QString, form);
        QFETCH(bool, movable);
        perform("Form1:" + entry);
        QMainWindow* window = formNamed(form)->loadedWindow();
        // After the move and `settle`, the fixed screens must be back at this design position.
        const QPoint design = window->geometry().topLeft();
        window->move(200, 200);
        settle();
        if (movable) QCOMPARE(window->pos(), QPoint(200, 200));
        else QCOMPARE(window->geometry().topLeft(), design);
    }

    // "Abandonar o programa" ends the process at once with status 0, from
    // the home window and from a topic screen.
    void abandonEndsTheProcess_data() {
        QTest::addColumn<QString>("steps");
        // Steps are comma-separated and run in order by the child process.
        QTest::newRow("home") << "Form1:AbandonarPrograma";
        QTest::newRow("ellipse") << "Form1:Elipse,Form4:Abandonar";
        QTest::newRow("billiards with a viewer open") << "Form1:Bilhares,Form3:Sintaxe,Form3:AbandonarPrograma";
        QTest::newRow("hyperbola") << "Form1:Hipérbole,Form5:AbandonarPrograma";
        QTest::newRow("parabola") << "Form1:Parábola,Form6:AbandonarPrograma";
        QTest::newRow("general") << "Form1:Generalidades,Form10:AbandonarPrograma";
        QTest::newRow("cubic with two screens open") << "Form1:Elipse,Form1:Equação3,Form2:AbandonarPrograma";
    }

    void abandonEndsTheProcess() {
        QFETCH(QString, steps);
        QProcess child;
        // The child's stderr goes straight to the test output, while its stdout is kept to look
        // for "still running".
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"--child", steps});
        // Allows up to 20 seconds for the child to exit.
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        // Nothing after the abandon ran.
        QVERIFY(!child.readAllStandardOutput().contains("still running"));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Child mode is exactly "--child <steps>". Falling through to `return 3` means no step ended
    // the program, so exit code 0 can only come from the abandon entry.
    if (argc == 3 && QByteArray(argv[1]) == "--child") {
        // Runs the steps and then reports, which it never gets to do when a
        // step ends the program.
        startProgram();
        settle();
        for (const QString& step : QString::fromUtf8(argv[2]).split(',')) perform(step);
        std::printf("still running\n");
        return 3;
    }
    // Otherwise this is a normal QTest run, and the command line passes through so test options
    // work.
    NavigationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "NavigationTest.moc"
