#pragma once
// The general conics screen as its tests reach it, and the session its
// screen tests share: every box answered by a recorder, each test on a
// screen just shown.
#include <QMainWindow>
#include <QTest>

#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "screens/general/Form10.h"
#include "tests/support/CanvasProbes.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ScreenAccess.h"

using GeneralScreenAccess = ScreenAccess<Form10>;

struct WorldPoint {
    double x, y;
};
using Points = QList<WorldPoint>;
Q_DECLARE_METATYPE(Points)

class GeneralScreenSession : protected GeneralScreenAccess {
protected:
    DialogRecorder recorder;

    void beginSession() {
        platform::installFontSubstitutions();
        platform::setDialogAnswerer(&recorder);
        recorder.canvasesShown = &GeneralScreenAccess::canvasesShown;
    }

    void endSession() {
        form().unload();
        platform::setDialogAnswerer(nullptr);
    }

    // Design texts, start settings, the axes alone, no message yet.
    void freshScreen() {
        form().unload();
        form().show();
        QCoreApplication::processEvents();
        recorder.messages.clear();
    }

    // The graph colour shows on the kept canvas at every point of `drawn`
    // and at none of `blank`.
    void verifyPoints(const Points& drawn, const Points& blank) {
        const QImage img = kept().persistentImage().convertToFormat(QImage::Format_RGB32);
        const QRgb graph = janela().CorGráfico().rgb();
        for (const WorldPoint& p : drawn)
            QVERIFY2(probes::shows(kept(), img, p.x, p.y, graph),
                     qPrintable(QStringLiteral("nothing at (%1, %2)").arg(p.x).arg(p.y)));
        for (const WorldPoint& p : blank)
            QVERIFY2(!probes::shows(kept(), img, p.x, p.y, graph),
                     qPrintable(QStringLiteral("a dot at (%1, %2)").arg(p.x).arg(p.y)));
    }

    // After a click: the kept canvas shown, the live one hidden, the normal
    // pointer, and every box came up over the kept canvas.
    void verifyNormalState() {
        QVERIFY(kept().isVisible());
        QVERIFY(!live().isVisible());
        QCOMPARE(form().loadedWindow()->cursor().shape(), Qt::ArrowCursor);
        for (const DialogRecorder::Message& m : recorder.messages)
            QVERIFY2(m.keptShown && !m.liveShown, qPrintable(m.text));
    }
};
