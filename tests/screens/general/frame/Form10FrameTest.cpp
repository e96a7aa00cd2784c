// The general conics screen's frame, driven through the controls' names as
// the student would: start-up, the tab rule with the two section pages, the
// example list, the analysis frame across tab changes, erasing and a reload.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTabWidget>
#include <QTest>

#include "platform/Twips.h"
#include "shell/Form8.h"
#include "shell/Navigation.h"
#include "tests/support/GeneralScreen.h"

namespace {

const QStringList kFrames{"FrameGeral",     "FramePolares",   "FrameParamétricas", "FrameSecções1",
                          "FrameSecções1A", "FrameSecções2",  "FrameSecções3",     "FrameOpçõesGráfico"};

// Delivers pending deleteLater requests first, then the rest of the queued events, so each check
// sees the widgets as they stand once the queued work of a click or tab change is done.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace

// The test inherits GeneralScreenSession privately; control<>, form(), kept(), live(), recorder
// and the session calls come from it. Each test begins from freshScreen, so no state passes
// between tests.
class Form10FrameTest : public QObject, private GeneralScreenSession {
    Q_OBJECT

    void click(const QString& name) {
        // Finds the button by its object name, clicks it, then settles so the handler's queued
        // work has run before any check.
        control<QAbstractButton>(name)->click();
        settle();
    }

    void chooseTab(int tab) {
        auto* tabs = control<QTabWidget>(QStringLiteral("SSTab1"));
        // When the tab is already current, setCurrentIndex would change nothing and emit nothing,
        // so tabBarClicked is emitted instead to stand for a click on the chosen tab;
        // the_section_pages depends on this to choose tab 3 again.
        if (tabs->currentIndex() == tab)
            emit tabs->tabBarClicked(tab);   // a click on the chosen tab
        else
            tabs->setCurrentIndex(tab);
        settle();
    }

    // The frames shown now, in the order of kFrames.
    QStringList shownFrames() {
        // Visibility is checked relative to the loaded window, so the answer depends only on the
        // frames' own show or hide state.
        QStringList shown;
        for (const QString& f : kFrames)
            if (control<QWidget>(f)->isVisibleTo(form().loadedWindow())) shown << f;
        return shown;
    }

private slots:
    // The session is opened once for the whole run and closed in cleanupTestCase.
    void initTestCase() { beginSession(); }
    void cleanupTestCase() { endSession(); }
    // Runs before every test function, and before every data row, so each row starts from the
    // design.
    void init() { freshScreen(); }

    void start_up_shows_the_design() {
        QMainWindow* w = form().loadedWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("Form10"));
        QCOMPARE(control<QLabel>("Label46")->text(), QStringLiteral("GENERALIDADES"));
        QCOMPARE(control<QLineEdit>("Equação")->text(), QStringLiteral("x^2+y^2+2x+10y+26=0"));
        auto* combo = control<QComboBox>("Combo1");
        // The current text is the title, padded with 23 leading spaces, and not one of the
        // equations.
        QCOMPARE(combo->currentText(), QString(23, QLatin1Char(' ')) + QStringLiteral("Equações gerais de cónicas"));
        // 26 examples; the first, the twenty-first and the last are checked by index.
        QCOMPARE(combo->count(), 26);
        QCOMPARE(combo->itemText(0), QStringLiteral("3x^2+xy-2y^2-12x-2y+12=0"));
        QCOMPARE(combo->itemText(20), QStringLiteral("37x^2+32x*y+13y^2-42sqr(5)x-6sqr(5)y=0"));
        QCOMPARE(combo->itemText(25), QStringLiteral("16x^2+24xy+9y^2+60x-80y=0"));
        QVERIFY(!control<QWidget>("Frame1")->isVisibleTo(w));
        // At start-up only the general equation frame and the graph options frame are shown;
        // Frame1, the analysis frame, stays hidden until Analisar.
        QCOMPARE(shownFrames(), (QStringList{"FrameGeral", "FrameOpçõesGráfico"}));

        // The drawing window stands 60 twips higher than on the other screens.
        QCOMPARE(kept().geometry(), platform::pxRect(60, 1020, 9500, 9500));
        // Both drawing surfaces share one rectangle; only the kept one is visible at start.
        QCOMPARE(live().geometry(), platform::pxRect(60, 1020, 9500, 9500));
        QVERIFY(kept().isVisible());
        QVERIFY(!live().isVisible());

        QCOMPARE(control<QWidget>("FrameGeral")->pos(), platform::pxPoint(9750, 720));
        QCOMPARE(control<QWidget>("FramePolares")->pos(), platform::pxPoint(9750, 720));
        QCOMPARE(control<QWidget>("FrameSecções1A")->pos(), platform::pxPoint(9780, 720));
        QCOMPARE(control<QWidget>("FrameSecções2")->pos(), platform::pxPoint(60, 1020));
        QCOMPARE(control<QWidget>("FrameOpçõesGráfico")->pos(), platform::pxPoint(9750, 8100));
        QCOMPARE(control<QGroupBox>("FrameGeral")->title(), QStringLiteral("Equação geral das cónicas"));

        // The options frame has no copy or save button; the graph-colour
        // button keeps its place in its control array.
        QVERIFY(!form().controlo<QWidget>("CopiarGráfico"));
        // controlo<> is checked for a null result here, so these names must not exist on this
        // screen.
        QVERIFY(!form().controlo<QWidget>("GuardarGráfico"));
        QCOMPARE(control<QAbstractButton>("CorDoGráfico(7)")->toolTip(),
                 QStringLiteral("Escolher a cor com que o gráfico é desenhado."));
        QCOMPARE(control<QAbstractButton>("Command3")->text(), QStringLiteral("Reset"));
        QCOMPARE(control<QLabel>("Label2")->text(), QStringLiteral("Δ  ="));
    }

    void tab_rule_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("shown");
        // Each row gives a tab index and the frames expected, in kFrames order; the Secções tab
        // shows its first page and replaces the options frame.
        QTest::newRow("Equação geral") << 0 << QStringList{"FrameGeral", "FrameOpçõesGráfico"};
        QTest::newRow("Polares") << 1 << QStringList{"FramePolares", "FrameOpçõesGráfico"};
        QTest::newRow("Paramétricas") << 2 << QStringList{"FrameParamétricas", "FrameOpçõesGráfico"};
        QTest::newRow("Secções") << 3 << QStringList{"FrameSecções1", "FrameSecções2"};
    }

    void tab_rule() {
        QFETCH(int, tab);
        QFETCH(QStringList, shown);
        // A different tab is chosen first so the second call is a real change: for tab 0 it goes
        // through tab 1, for the others through tab 0. For row "Secções" the calls are
        // chooseTab(0) and then chooseTab(3).
        chooseTab(tab == 0 ? 1 : 0);
        chooseTab(tab);
        QCOMPARE(shownFrames(), shown);
    }

    void the_section_pages() {
        chooseTab(3);
        // Seguinte moves to page 2 (1A and 3) and Anterior returns to page 1.
        click("Seguinte");
        QCOMPARE(shownFrames(), (QStringList{"FrameSecções1A", "FrameSecções3"}));
        click("Anterior");
        QCOMPARE(shownFrames(), (QStringList{"FrameSecções1", "FrameSecções2"}));

        // The tab always opens on page 1, even when chosen again.
        click("Seguinte");
        // Leaving for tab 1 and returning to tab 3 has to reset the page to 1.
        chooseTab(1);
        chooseTab(3);
        QCOMPARE(shownFrames(), (QStringList{"FrameSecções1", "FrameSecções2"}));
        click("Seguinte");
        // Tab 3 is already current, so this goes through the tabBarClicked branch of chooseTab.
        chooseTab(3);
        QCOMPARE(shownFrames(), (QStringList{"FrameSecções1", "FrameSecções2"}));

        // The pictures cover the drawing window and stay in front when the
        // screen is activated again.
        QWidget* pictures = control<QWidget>("FrameSecções2");
        // The pictures frame starts at the same corner as the drawing window, at 60, 1020 twips.
        QCOMPARE(pictures->geometry().topLeft(), kept().geometry().topLeft());
        // Showing another form and then this one again reproduces a reactivation of the screen.
        Form8::instance().show();
        settle();
        form().show();
        settle();
        QVERIFY(pictures->isVisible());
        QVERIFY(kept().isVisible());
        // Whatever widget sits at the drawing window's centre must be the pictures frame or inside
        // it, so the frame is stacked above the drawing window.
        QWidget* atCentre = form().loadedWindow()->centralWidget()->childAt(kept().geometry().center());
        QVERIFY(atCentre == pictures || pictures->isAncestorOf(atCentre));
        for (const char* image : {"Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9",
                                  "Image10", "Image11", "Image12", "Image13", "Image14", "Image15"})
            QVERIFY2(!control<QLabel>(QString::fromUtf8(image))->pixmap().isNull(), image);
        // The cylinder lets the frame's own ground show around it.
        QCOMPARE(qAlpha(control<QLabel>("Image14")->pixmap().toImage().pixel(0, 0)), 0);
    }

    // The pictures that reach a frame's edge (Image4 stands at the top of
    // page 2) let its border show: the whole outline is drawn on both pages.
    void section_frames_keep_their_whole_border_data() {
        QTest::addColumn<bool>("secondPage");
        QTest::newRow("page 1") << false;
        QTest::newRow("page 2") << true;
    }

    void section_frames_keep_their_whole_border() {
        QFETCH(bool, secondPage);
        chooseTab(3);
        if (secondPage) click("Seguinte");
        QWidget* frame = control<QWidget>(secondPage ? "FrameSecções3" : "FrameSecções2");
        // Converting to RGB32 drops alpha, so each pixel can be compared directly with opaque
        // white.
        const QImage shot = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int w = shot.width(), h = shot.height();
        const auto isWhite = [&](int x, int y) { return shot.pixel(x, y) == qRgb(255, 255, 255); };
        // Every pixel on all four edges must be non-white, so each side of the border is drawn in
        // full.
        for (int x = 0; x < w; ++x) {
            QVERIFY2(!isWhite(x, 0), qPrintable(QStringLiteral("top border missing at x = %1").arg(x)));
            QVERIFY2(!isWhite(x, h - 1), qPrintable(QStringLiteral("bottom border missing at x = %1").arg(x)));
        }
        for (int y = 0; y < h; ++y) {
            QVERIFY2(!isWhite(0, y), qPrintable(QStringLiteral("left border missing at y = %1").arg(y)));
            QVERIFY2(!isWhite(w - 1, y), qPrintable(QStringLiteral("right border missing at y = %1").arg(y)));
        }
    }

    void analysis_frame_survives_tab_changes_and_reset_hides_it() {
        // The starting equation x^2+y^2+2x+10y+26=0 becomes (x+1)^2+(y+5)^2=0, so the analysis
        // names a single point.
        click("Analisar");
        QWidget* frame = control<QWidget>("Frame1");
        QVERIFY(frame->isVisible());
        QCOMPARE(control<QLabel>("Label20")->text(), QStringLiteral("um ponto."));
        chooseTab(3);
        // The Secções tab hides the analysis frame; going back to tab 0 shows it again with its
        // text unchanged.
        QVERIFY(!frame->isVisible());
        chooseTab(0);
        QVERIFY(frame->isVisible());
        QCOMPARE(control<QLabel>("Label20")->text(), QStringLiteral("um ponto."));
        // Command3 (Reset) hides the frame but keeps the last analysis text.
        click("Command3");
        QVERIFY(!frame->isVisible());
        QCOMPARE(control<QLabel>("Label20")->text(), QStringLiteral("um ponto."));
        click("Analisar");
        QVERIFY(frame->isVisible());
    }

    void choosing_an_example_copies_it() {
        auto* combo = control<QComboBox>("Combo1");
        // setCurrentIndex does not emit activated, and activated is the user's choice that copies
        // the example, so it is emitted by hand; index 3 is the fourth example.
        combo->setCurrentIndex(3);
        emit combo->activated(3);
        settle();
        QCOMPARE(control<QLineEdit>("Equação")->text(), QStringLiteral("5x^2-2xy-5y^2+4x-20y-20=0"));
        // Copying an example must not raise any message.
        QVERIFY(recorder.messages.isEmpty());
    }

    void every_erase_button_clears_the_drawing() {
        // Erasing first leaves only the axes, and that image becomes the reference for every
        // button.
        click("Command10");
        const QImage axesAlone = kept().persistentImage();
        // Each pair is the tab to open and the erase button clicked on it; Command9 and Command4
        // are both on tab 1.
        for (const auto& [tab, button] : {std::pair{0, "Command10"}, std::pair{1, "Command9"},
                                          std::pair{1, "Command4"}, std::pair{2, "Command8"}}) {
            chooseTab(1);
            // Command6 on tab 1 draws something, so the image differs from axesAlone before each
            // erase.
            click("Command6");
            QVERIFY(kept().persistentImage() != axesAlone);
            chooseTab(tab);
            click(QString::fromUtf8(button));
            QVERIFY2(kept().persistentImage() == axesAlone, button);
        }
    }

    void leaving_and_coming_back_restores_the_design() {
        // The two fields and the analysis are changed, and another tab is chosen, so that the
        // reload must undo each of these changes.
        control<QLineEdit>("Equação")->setText(QStringLiteral("x^2=1"));
        control<QLineEdit>("Polar")->setText(QStringLiteral("2"));
        click("Analisar");
        chooseTab(2);
        // Closing the page and showing the form again reloads it from the design.
        shell::closePage(shell::Window::General);
        settle();
        form().show();
        settle();
        QCOMPARE(control<QLineEdit>("Equação")->text(), QStringLiteral("x^2+y^2+2x+10y+26=0"));
        QCOMPARE(control<QLineEdit>("Polar")->text(), QStringLiteral("-4/(1+cos(t))"));
        QVERIFY(!control<QWidget>("Frame1")->isVisibleTo(form().loadedWindow()));
        QCOMPARE(control<QTabWidget>("SSTab1")->currentIndex(), 0);
        QCOMPARE(shownFrames(), (QStringList{"FrameGeral", "FrameOpçõesGráfico"}));
    }
};

// Qt Test's main creates the application and runs every private slot in declaration order.
QTEST_MAIN(Form10FrameTest)
#include "Form10FrameTest.moc"
