#pragma once
// The parabola screen driven as the student drives it, for the tests of its
// drawings: offscreen, through the controls' names, every message box
// answered by a recorder; the kept canvas's image collects each whole
// drawing, so its pixels at known world points tell what was drawn.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "tests/support/CanvasProbes.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ParabolaScreen.h"

class ParabolaDriver : protected ParabolaScreenAccess {
protected:
    DialogRecorder recorder;

    // The graph colour every test chooses: unlike any fixed colour of the
    // drawings, so curves, markers and tangents tell apart.
    static inline const QColor kGraphColour{128, 0, 128};

    void startTestCase() {
        platform::installFontSubstitutions();
        platform::setDialogAnswerer(&recorder);
        recorder.canvasesShown = &ParabolaScreenAccess::canvasesShown;
    }

    void endTestCase() {
        form().unload();
        platform::setDialogAnswerer(nullptr);
    }

    // A screen just shown, its graph colour chosen; ParâmetroParábola
    // survives a new load, so it is cleared by hand.
    void freshScreen() {
        form().unload();
        form().show();
        form().ParâmetroParábola.reset();
        recorder.everyColour = kGraphColour;
        press(QStringLiteral("CorDoGráfico"));
        recorder.everyColour.reset();
        recorder.messages.clear();
    }

    QRgb graph() const { return kGraphColour.rgb(); }

    void setText(const QString& box, const QString& text) { control<QLineEdit>(box)->setText(text); }

    // Presses a button on its own page, as the student would.
    void press(const QString& button) {
        QAbstractButton* b = control<QAbstractButton>(button);
        QTabWidget* tabs = control<QTabWidget>(QStringLiteral("SSTab1"));
        if (control(QStringLiteral("FrameTangentes"))->isAncestorOf(b)) tabs->setCurrentIndex(2);
        else tabs->setCurrentIndex(1);
        b->click();
    }

    // One step of a table: "Box=text" types into a box, "Box+" ticks a check
    // box, anything else presses that button.
    void step(const QString& s) {
        if (const int eq = s.indexOf(QLatin1Char('=')); eq > 0) setText(s.left(eq), s.mid(eq + 1));
        else if (s.endsWith(QLatin1Char('+'))) control<QCheckBox>(s.chopped(1))->setChecked(true);
        else press(s);
    }

    void steps(const QStringList& list) {
        for (const QString& s : list) step(s);
    }

    QImage image() { return probes::keptImage(kept()); }
    bool shows(const QImage& img, double x, double y, QRgb colour, int reach = 1) {
        return probes::shows(kept(), img, x, y, colour, reach);
    }

    void verifyProbes(const probes::Probes& list) {
        const QImage img = image();
        for (const probes::Probe& p : list) QVERIFY2(shows(img, p.x, p.y, p.colour), qPrintable(probes::describe(p)));
    }

    void verifyAbsent(const probes::Probes& list) {
        const QImage img = image();
        for (const probes::Probe& p : list)
            QVERIFY2(!shows(img, p.x, p.y, p.colour), qPrintable(QStringLiteral("unexpected ") + probes::describe(p)));
    }

    // A table's case that must draw without a word: its steps, then what
    // must show and what must not.
    void drawsSilently(const QStringList& list, const probes::Probes& present, const probes::Probes& absent) {
        steps(list);
        QCOMPARE(messages(), QStringList{});
        verifyProbes(present);
        verifyAbsent(absent);
        verifyNormalState();
    }

    QStringList messages() const {
        QStringList all;
        for (const DialogRecorder::Message& m : recorder.messages) all << probes::written(m);
        return all;
    }

    // Kept canvas shown, live hidden, normal pointer, now and whenever a
    // box came up.
    void verifyNormalState() {
        QVERIFY(kept().isVisible());
        QVERIFY(!live().isVisible());
        QCOMPARE(form().loadedWindow()->cursor().shape(), Qt::ArrowCursor);
        for (const DialogRecorder::Message& m : recorder.messages) {
            QVERIFY2(m.keptShown && !m.liveShown, qPrintable(m.text));
            QCOMPARE(m.title, QStringLiteral("Talvira"));
        }
    }
};
