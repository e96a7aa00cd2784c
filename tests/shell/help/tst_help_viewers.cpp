// The three help viewers: their design, paging, closing and reopening.

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QtTest>

#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "shell/Form7.h"
#include "shell/Form8.h"
#include "shell/Form9.h"
#include "shell/Navigation.h"

namespace {

// Tests the three help viewers, forms 7, 8 and 9, as opened through `shell::showHelp`. The checks
// cover their design in twips converted to pixels, page turning with the SetaD and SetaE buttons,
// what closing and reopening does, and that closing one viewer leaves every other window alone.
// The helpers map a form number to the object its `FormN::instance()` returns, to its help menu
// entry, and to controls found by object name in the loaded window. The control helpers yield null
// while the window is not loaded. `init` unloads all three viewers and flushes deferred deletes,
// so every row starts from freshly built windows.
HelpViewer& viewer(int form) {
    switch (form) {
    case 7: return Form7::instance();
    case 8: return Form8::instance();
    default: return Form9::instance();
    }
}

// Picks the menu entry that `showHelp` needs for a form number. Any number other than 7 or 8 falls
// to Comments, just as `viewer()` falls to Form9, so the two helpers agree on form 9.
shell::Help entryOf(int form) {
    switch (form) {
    case 7: return shell::Help::Instructions;
    case 8: return shell::Help::Syntax;
    default: return shell::Help::Comments;
    }
}

// Null while the viewer is not loaded; `control()` relies on that to return null instead of
// searching a missing window.
QMainWindow* windowOf(int form) { return viewer(form).loadedWindow(); }

// Finds a child of type T by exact object name in the loaded window. It returns nullptr when the
// window is not loaded or no child of that type and name exists.
template <typename T>
T* control(int form, const QString& name) {
    QMainWindow* w = windowOf(form);
    return w ? w->findChild<T*>(name) : nullptr;
}

QAbstractButton* button(int form, const char* name) { return control<QAbstractButton>(form, QLatin1String(name)); }
// Form 8 names its close button Command1 and forms 7 and 9 name it Command3; `design()` checks
// that each reads "Fechar".
QAbstractButton* closeButton(int form) { return button(form, form == 8 ? "Command1" : "Command3"); }
QLabel* label(int form, const char* name) { return control<QLabel>(form, QLatin1String(name)); }
// Page images are named with their index in parentheses, so page 3 is "Image1(3)". Because the
// lookup is by exact name, a null result for `pages + 1` shows that there is no extra page.
QLabel* pageImage(int form, int n) { return control<QLabel>(form, QStringLiteral("Image1(%1)").arg(n)); }

// Delivers pending DeferredDelete events now, so windows queued for deletion by an unload or close
// are really gone before the next check. Without it, a `findChild` could still see the old
// window's controls.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The six topic screens whose state `closingLeavesOtherWindows` records before and after a viewer
// closes; the home window is recorded separately after them.
const shell::Window TopicScreens[] = {shell::Window::Ellipse, shell::Window::Hyperbola, shell::Window::Parabola,
                                      shell::Window::General, shell::Window::Cubic,     shell::Window::Billiards};

}  // namespace

class TestHelpViewers : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any window is shown, so every label is measured with the same substituted
    // fonts that the position and overlap checks assume.
    void initTestCase() { platform::installFontSubstitutions(); }
    // Unloading all three viewers here is what makes every row start on page 1 with a fresh
    // start-up. Form 9 otherwise keeps its page across a close.
    void init() {
        for (int form : {7, 8, 9}) viewer(form).unload();
        flushDeletes();
    }

    void design_data();
    void design();
    void paging_data();
    void paging();
    void menuEntryWhileShown();
    void closingLeavesOtherWindows();
    void dumpWindows();
};

// Places in twips, as the windows are laid out.
void TestHelpViewers::design_data() {
    // `outer` is the window size, `page` the rectangle shared by every page image, `close`,
    // `setaE` and `setaD` the button rectangles, and `label1` to `label3` the top-left corners of
    // the page counter pieces.
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QRect>("page");
    QTest::addColumn<QRect>("close");
    QTest::addColumn<QRect>("setaE");
    QTest::addColumn<QRect>("setaD");
    QTest::addColumn<QPoint>("label1");
    QTest::addColumn<QPoint>("label2");
    QTest::addColumn<QPoint>("label3");
    QTest::newRow("Instruções") << 7 << QStringLiteral("INSTRUÇÕES") << 15 << QSize(9330, 10700)
                                << QRect(130, 120, 8835, 9375) << QRect(180, 9720, 1095, 315)
                                << QRect(7680, 9750, 615, 285) << QRect(8340, 9750, 615, 285) << QPoint(3600, 9780)
                                << QPoint(4200, 9780) << QPoint(4440, 9780);
    // Sintaxe differs from the other two in every place: a narrower, taller window, square
    // 435-twip arrow buttons, and controls lower down at y 10200.
    QTest::newRow("Sintaxe") << 8 << QStringLiteral("SINTAXE") << 4 << QSize(7260, 11310)
                             << QRect(60, 120, 7035, 9735) << QRect(180, 10200, 1275, 315)
                             << QRect(5940, 10200, 435, 435) << QRect(6480, 10200, 435, 435) << QPoint(3120, 10320)
                             << QPoint(3660, 10320) << QPoint(3840, 10320);
    // Comentários shares Instruções' window and page rectangle, but its buttons sit 60 twips
    // higher (9660 against 9720). Its arrows are 180 twips further left and its labels 240 twips
    // further right.
    QTest::newRow("Comentários") << 9 << QStringLiteral("COMENTÁRIOS") << 30 << QSize(9330, 10700)
                                 << QRect(130, 120, 8835, 9375) << QRect(180, 9660, 1095, 315)
                                 << QRect(7500, 9690, 615, 285) << QRect(8160, 9690, 615, 285) << QPoint(3840, 9780)
                                 << QPoint(4440, 9780) << QPoint(4680, 9780);
}

void TestHelpViewers::design() {
    QFETCH(int, form);
    QFETCH(QString, title);
    QFETCH(int, pages);
    QFETCH(QSize, outer);
    QFETCH(QRect, page);
    QFETCH(QRect, close);
    QFETCH(QRect, setaE);
    QFETCH(QRect, setaD);
    QFETCH(QPoint, label1);
    QFETCH(QPoint, label2);
    QFETCH(QPoint, label3);
    // Expectations stay in twips and go through the same `platform` conversion that lays out the
    // windows, so the comparisons hold at whatever pixel scale the platform uses.
    auto pxRect = [](const QRect& t) { return platform::pxRect(t.x(), t.y(), t.width(), t.height()); };
    auto pxPoint = [](const QPoint& t) { return platform::pxPoint(t.x(), t.y()); };

    // Opens the viewer through the menu entry path, so the test covers what `showHelp` loads and
    // shows.
    shell::showHelp(entryOf(form));
    QMainWindow* w = windowOf(form);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("Form%1").arg(form));
    QCOMPARE(w->windowTitle(), title);
    QVERIFY(w->isVisible());
    // All three viewers open at the same twip position, (120, 450).
    QCOMPARE(w->geometry().topLeft(), platform::pxPoint(120, 450));
    // Offscreen there is no frame: the outer size is the client area's.
    QCOMPARE(w->frameGeometry().size(), platform::pxSize(outer.width(), outer.height()));
    // No menu bar, close box or system menu is offered, which is why the paging tests close a
    // viewer with its own button.
    QVERIFY(!w->menuWidget());
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowSystemMenuHint));
    QCOMPARE(viewer(form).pageCount(), pages);

    // Each page image must sit on the same rectangle, hold a pixmap of exactly that size, and only
    // page 1 may start unhidden.
    for (int n = 1; n <= pages; ++n) {
        QLabel* image = pageImage(form, n);
        QVERIFY2(image, qPrintable(QStringLiteral("Image1(%1)").arg(n)));
        QCOMPARE(image->geometry(), pxRect(page));
        QVERIFY(!image->pixmap().isNull());
        QCOMPARE(image->pixmap().size(), pxRect(page).size());
        QCOMPARE(image->isHidden(), n != 1);
    }
    QVERIFY(!pageImage(form, pages + 1));

    QCOMPARE(closeButton(form)->text(), QStringLiteral("Fechar"));
    QCOMPARE(closeButton(form)->geometry(), pxRect(close));
    QCOMPARE(button(form, "SetaE")->geometry(), pxRect(setaE));
    QCOMPARE(button(form, "SetaD")->geometry(), pxRect(setaD));
    // SetaE carries an icon and no text; both arrows must have an icon.
    QVERIFY(button(form, "SetaE")->text().isEmpty());
    QVERIFY(!button(form, "SetaE")->icon().isNull());
    QVERIFY(!button(form, "SetaD")->icon().isNull());

    QCOMPARE(label(form, "Label1")->text(), QStringLiteral("Página"));
    QCOMPARE(label(form, "Label2")->text(), QStringLiteral("1"));
    // Two spaces sit between "de" and the count, giving "de  15" for Instruções and "de  4" for
    // Sintaxe.
    QCOMPARE(label(form, "Label3")->text(), QStringLiteral("de  %1").arg(pages));
    QCOMPARE(label(form, "Label1")->pos(), pxPoint(label1));
    QCOMPARE(label(form, "Label2")->pos(), pxPoint(label2));
    QCOMPARE(label(form, "Label3")->pos(), pxPoint(label3));
    // The counter reads "Página 15 de  15" without its pieces overlapping.
    label(form, "Label2")->setText(QString::number(pages));
    label(form, "Label2")->adjustSize();
    // The strict `<` demands at least a one-pixel gap between neighbouring pieces, measured after
    // Label2 has grown to the widest page number.
    QVERIFY(label(form, "Label1")->geometry().right() < label(form, "Label2")->x());
    QVERIFY(label(form, "Label2")->geometry().right() < label(form, "Label3")->x());
    // All three counter labels must be drawn in pure red.
    for (const char* name : {"Label1", "Label2", "Label3"})
        QCOMPARE(label(form, name)->palette().color(label(form, name)->foregroundRole()), QColor(255, 0, 0));
}

// A sequence of presses ("D" SetaD, "E" SetaE), then optionally "Fechar" and
// the menu entry again.
void TestHelpViewers::paging_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<bool>("closeAndReopen");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("setaE");
    QTest::addColumn<bool>("setaD");
    // Fourteen SetaD presses take Instruções from page 1 to its last page, 15.
    const QString d14 = QString(14, u'D');
    QTest::newRow("Instruções: 14 presses reach page 15") << 7 << d14 << false << 15 << true << false;
    QTest::newRow("Instruções: and 14 back reach page 1") << 7 << d14 + QString(14, u'E') << false << 1 << false << true;
    QTest::newRow("Instruções: page 9") << 7 << QString(8, u'D') << false << 9 << true << true;
    QTest::newRow("Instruções: page 10") << 7 << QString(9, u'D') << false << 10 << true << true;
    // Twenty presses on 15 pages: once SetaD is disabled on page 15, further presses must leave
    // the page there.
    QTest::newRow("Instruções: presses past the last page") << 7 << QString(20, u'D') << false << 15 << true << false;
    QTest::newRow("Instruções: back from page 1") << 7 << QStringLiteral("EEE") << false << 1 << false << true;
    QTest::newRow("Instruções: back from the last page") << 7 << d14 + u'E' << false << 14 << true << true;
    // Instruções unloads on close, so after five presses (page 6) the reopened window starts again
    // on page 1.
    QTest::newRow("Instruções: closed on page 6 reopens on page 1") << 7 << QString(5, u'D') << true << 1 << false << true;
    QTest::newRow("Sintaxe: 3 presses reach page 4") << 8 << QStringLiteral("DDD") << false << 4 << true << false;
    QTest::newRow("Sintaxe: and one back") << 8 << QStringLiteral("DDDE") << false << 3 << true << true;
    QTest::newRow("Sintaxe: closed on page 4 reopens on page 1") << 8 << QStringLiteral("DDD") << true << 1 << false << true;
    // Comentários only hides on close, so eleven presses (page 12) reopen on page 12 with both
    // arrows enabled.
    QTest::newRow("Comentários: closed on page 12 reopens on page 12") << 9 << QString(11, u'D') << true << 12 << true << true;
    QTest::newRow("Comentários: closed on page 30 reopens on page 30") << 9 << QString(29, u'D') << true << 30 << true << false;
    // An empty `presses` string makes the press loop run zero times.
    QTest::newRow("Comentários: closed on page 1 reopens on page 1") << 9 << QString() << true << 1 << false << true;
}

void TestHelpViewers::paging() {
    QFETCH(int, form);
    QFETCH(QString, presses);
    QFETCH(bool, closeAndReopen);
    QFETCH(int, page);
    QFETCH(bool, setaE);
    QFETCH(bool, setaD);

    HelpViewer& v = viewer(form);
    shell::showHelp(entryOf(form));
    // On first showing, page 1 has no previous page and at least one next page, so only SetaD is
    // enabled.
    QVERIFY(!button(form, "SetaE")->isEnabled());
    QVERIFY(button(form, "SetaD")->isEnabled());
    // Any character other than 'D' presses SetaE.
    for (QChar c : presses) button(form, c == u'D' ? "SetaD" : "SetaE")->click();

    if (closeAndReopen) {
        // The start-up count and window pointer are taken before closing, so the reopen can show
        // whether a new window and start-up followed.
        const int startUps = v.startUpCount();
        QMainWindow* before = windowOf(form);
        closeButton(form)->click();
        flushDeletes();
        // Form 9's close only hides it; forms 7 and 8 unload.
        if (form == 9) {
            QVERIFY(v.isLoaded());
            QVERIFY(!v.isShown());
        } else {
            QVERIFY(!v.isLoaded());
        }
        shell::showHelp(entryOf(form));
        // Form 9 comes back on the same window with no new start-up, while forms 7 and 8 run their
        // start-up step exactly once more.
        QCOMPARE(v.startUpCount(), form == 9 ? startUps : startUps + 1);
        if (form == 9) QCOMPARE(windowOf(form), before);
    }

    QVERIFY(v.isShown());
    // The viewer's page field, the counter label and the arrow states must all agree with the
    // expected page.
    QCOMPARE(int(v.PáginaActual), page);
    QCOMPARE(label(form, "Label2")->text(), QString::number(page));
    QCOMPARE(button(form, "SetaE")->isEnabled(), setaE);
    QCOMPARE(button(form, "SetaD")->isEnabled(), setaD);
    // Exactly one page image shows: the current one.
    for (int n = 1; n <= v.pageCount(); ++n) QCOMPARE(pageImage(form, n)->isVisible(), n == page);
}

// Choosing a viewer's menu entry while it is shown on page 3 (two SetaD presses) must keep its
// window, its start-up count and its page.
void TestHelpViewers::menuEntryWhileShown() {
    for (int form : {7, 8, 9}) {
        shell::showHelp(entryOf(form));
        button(form, "SetaD")->click();
        button(form, "SetaD")->click();
        const int startUps = viewer(form).startUpCount();
        QMainWindow* w = windowOf(form);
        shell::showHelp(entryOf(form));
        QCOMPARE(windowOf(form), w);
        QCOMPARE(viewer(form).startUpCount(), startUps);
        QCOMPARE(int(viewer(form).PáginaActual), 3);
        QCOMPARE(label(form, "Label2")->text(), QStringLiteral("3"));
        QVERIFY(pageImage(form, 3)->isVisible());
    }
}

// Closing a viewer hides, shows or loads no other window.
void TestHelpViewers::closingLeavesOtherWindows() {
    // The defaulted `==` compares all four members, including the window pointer, so a reload that
    // builds a new window counts as a change even when the flags match.
    struct State {
        bool loaded, shown;
        int startUps;
        QMainWindow* window;
        bool operator==(const State&) const = default;
    };
    // Viewers are passed in as well, through their `platform::Form` base.
    auto stateOf = [](platform::Form& f) { return State{f.isLoaded(), f.isShown(), f.startUpCount(), f.loadedWindow()}; };

    // Some screens shown, one loaded and hidden, the rest never loaded.
    shell::showTopicFromHome(shell::Window::Ellipse);
    shell::showTopicFromHome(shell::Window::Billiards);
    // Calls `hide()` on the Hyperbola screen, which this test never showed.
    shell::formOf(shell::Window::Hyperbola).hide();

    // For each viewer in turn, all three are shown, the closing one turns one page, the other
    // windows are recorded, and then the closing one closes.
    for (int closing : {7, 8, 9}) {
        // Showing all three on each round brings back the viewer closed in the previous round.
        for (int form : {7, 8, 9}) shell::showHelp(entryOf(form));
        button(closing, "SetaD")->click();
        QVector<State> screens;
        // The record order is the six topic screens, then Home; the check loop below reads them
        // back by the same index.
        for (shell::Window s : TopicScreens) screens << stateOf(shell::formOf(s));
        screens << stateOf(shell::formOf(shell::Window::Home));
        QVector<State> viewers;
        for (int form : {7, 8, 9})
            if (form != closing) viewers << stateOf(viewer(form));

        closeButton(closing)->click();
        flushDeletes();

        int i = 0;
        // A failure message names the screen by its `Window` value as a number.
        for (shell::Window s : TopicScreens) QVERIFY2(stateOf(shell::formOf(s)) == screens[i++], qPrintable(QString::number(int(s))));
        QVERIFY(stateOf(shell::formOf(shell::Window::Home)) == screens[i]);
        i = 0;
        // The two viewers left open must keep their state, window pointer included.
        for (int form : {7, 8, 9})
            if (form != closing) QVERIFY(stateOf(viewer(form)) == viewers[i++]);
    }
}

// With TALVIRA_DUMP_PAGES=<folder>, pictures of the three windows on their
// first and second page (Form7-1.png ...) go there.
void TestHelpViewers::dumpWindows() {
    // When the variable is unset or empty, the test is skipped rather than failed.
    const QString dir = qEnvironmentVariable("TALVIRA_DUMP_PAGES");
    if (dir.isEmpty()) QSKIP("TALVIRA_DUMP_PAGES is not set");
    // `mkpath` creates any missing parent folders and also succeeds when the folder already
    // exists.
    QVERIFY(QDir().mkpath(dir));
    for (int form : {7, 8, 9}) {
        shell::showHelp(entryOf(form));
        // Files are named after the form and page, for example Form8-2.png for the Sintaxe
        // viewer's second page.
        QVERIFY(windowOf(form)->grab().save(QStringLiteral("%1/Form%2-1.png").arg(dir).arg(form)));
        button(form, "SetaD")->click();
        QVERIFY(windowOf(form)->grab().save(QStringLiteral("%1/Form%2-2.png").arg(dir).arg(form)));
    }
}

// `QTEST_MAIN` builds the application and runs the slots. The moc include is needed because the
// `Q_OBJECT` class is declared in this .cpp file.
QTEST_MAIN(TestHelpViewers)
#include "tst_help_viewers.moc"
