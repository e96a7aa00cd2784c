// The billiards shot through the real window: its preconditions, the worked
// shots of the three tables, the speed bar, and what the student may do while
// the balls roll (erase, draw, restart, close the screen, press "Mover" again,
// place a ball, align, open a help page, end the program).
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "shell/Form8.h"
#include "shell/Navigation.h"
#include "shell/Program.h"
#include "tests/screens/billiards/BilliardsScreen.h"
#include "tests/support/DialogRecorder.h"

using namespace billiards_test;

namespace {

// Counts the steps of a roll through its pause, and runs something between
// two steps as the student would.
struct Steps {
    int count = 0;
    QList<int> pauses;
    QList<bool> hourglass;
    std::map<int, std::function<void()>> at;

    void install() {
        // Each call to the screen's Dormir hook counts as one step of the roll. It records the
        // pause it was given and whether the window showed the hourglass at that moment. Then it
        // runs the action stored for that step number. The count is raised before the lookup, so
        // at[100] runs during the 100th pause, after pauses[99] has been recorded. The next pause
        // it sees is pauses[100].
        screen().Dormir = [this](int ms) {
            ++count;
            pauses.append(ms);
            QMainWindow* w = window();
            // With no window, the step is recorded as no hourglass. A closed screen therefore
            // counts against the roll's hourglass check.
            hourglass.append(w && w->cursor().shape() == Qt::WaitCursor);
            auto it = at.find(count);
            if (it != at.end()) it->second();
        };
    }
};

// Remembers whether the screen showed the hourglass as each message came up.
struct PointerAtMessages : DialogRecorder {
    QList<bool> hourglass;
    // The pointer is sampled before the recorder is called, so it shows what the student saw when
    // the box came up. The base recorder still keeps the text, title and icon that the tests
    // compare.
    void message(QWidget* parent, const QString& title, const QString& text, platform::MessageIcon icon) override {
        QMainWindow* w = window();
        hourglass.append(w && w->cursor().shape() == Qt::WaitCursor);
        DialogRecorder::message(parent, title, text, icon);
    }
};

// The bar's value is the pause handed to Dormir at every step: speed 5 gives pauses of 5, as
// speedBarIsReadAtEveryStep checks.
void setSpeed(int value) { control<QScrollBar>("HScroll1")->setValue(value); }


// "E" maps to the elliptic Mover, "P" to the parabolic one, and any other row to the hyperbolic
// Command6. A wrong row letter therefore shoots on the hyperbolic table rather than failing.
const char* moveButton(const QString& row) { return row == "E" ? "Command2" : row == "P" ? "Command5" : "Command6"; }


void shoot(const QString& row) {
    // The steps, pauses and hourglass samples of the whole roll are in steps_ once this returns.
    click(moveButton(row));
    waitForTheRoll();
}


// A menu entry of the screen, chosen from the event loop as a click on it
// would be: it runs between two steps of the roll.
void chooseLater(const char* entry) {
    QAction* action = window()->findChild<QAction*>(QString::fromUtf8(entry));
    // A missing entry aborts the whole run, so a renamed menu action cannot pass silently.
    if (!action) qFatal("no menu entry %s", entry);
    // Posting the trigger with a zero delay keeps it out of the current Dormir call. It fires the
    // next time the event loop runs, which is how the closing and help tests reach the screen
    // mid-roll.
    QTimer::singleShot(0, action, &QAction::trigger);
}

}  // namespace

class RollTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void preconditions_data();
    void preconditions();
    void workedShots_data();
    void workedShots();
    void secondPressReplaysTheShot();
    void parabolicAlignmentHoldsUntilAnErase();
    void speedBarIsReadAtEveryStep();
    void theSpeedIsTheSleep();
    void stoppedAtOnce_data();
    void stoppedAtOnce();
    void closedWhileRolling_data();
    void closedWhileRolling();
    void secondMoverIsIgnored();
    void liveWhileRolling_data();
    void liveWhileRolling();
    void abandonEndsTheProgramWhileRolling();

private:
    // The elliptic shot from the focus, rolled to its end: how many steps it
    // makes and where the red ball ends. The step counter starts afresh after.
    std::pair<int, QPointF> wholeShotFromTheFocus();

    // initTestCase hands the platform this member's address. Reassigning it in init empties the
    // recorded messages and pointers without changing that address.
    PointerAtMessages answerer_;
    Steps steps_;
};

// Tests that act on the roll compare against this reference: the same step count and the same end
// show the roll was not cut short, restarted or doubled.
std::pair<int, QPointF> RollTest::wholeShotFromTheFocus() {
    placeBalls("E", {-6, 0}, {0, 3});
    shoot("E");
    const std::pair<int, QPointF> whole{steps_.count, pointOf(image("Image2"))};
    // A fresh Steps drops the reference count and any hooks. Installing it again points Dormir
    // back at steps_ for the shot under test.
    steps_ = Steps();
    steps_.install();
    return whole;
}

void RollTest::initTestCase() {
    platform::installFontSubstitutions();
    platform::setDialogAnswerer(&answerer_);
}

void RollTest::init() {
    // Every test starts with no recorded messages, no steps and a freshly opened screen.
    answerer_ = PointerAtMessages();
    steps_ = Steps();
    steps_.install();
    openAfresh();
    // Speed 0 makes every recorded pause 0 unless a test moves the bar.
    setSpeed(0);
}

void RollTest::cleanup() {
    // The hook is cleared first. Step actions capture test locals by reference, and these must not
    // run once the test has returned.
    screen().Dormir = nullptr;
    screen().unload();
    // Form8 is the help page that liveWhileRolling opens; unloading it keeps it from carrying into
    // the next test.
    Form8::instance().unload();
    settle();
}

void RollTest::preconditions_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("message");
    const QString draw = "Comece por desenhar o tabuleiro do bilhar.";
    const QString balls = "Primeiro coloque as bolas no bilhar.";
    // Each row gets the same five states, 15 cases in all. The two missing-table states expect the
    // drawing message, the three ball states expect the placing message.
    for (const QString row : {"E", "P", "H"}) {
        QTest::addRow("%s no table", qPrintable(row)) << row << "no table" << draw;
        QTest::addRow("%s another table", qPrintable(row)) << row << "another table" << draw;
        QTest::addRow("%s one ball", qPrintable(row)) << row << "one ball" << balls;
        QTest::addRow("%s failed check", qPrintable(row)) << row << "failed check" << balls;
        QTest::addRow("%s red placed again outside", qPrintable(row)) << row << "red again outside" << balls;
    }
}

void RollTest::preconditions() {
    QFETCH(QString, row);
    QFETCH(QString, state);
    QFETCH(QString, message);
    // For E the hyperbolic table is drawn, for P and H the elliptic one. Two balls on that other
    // table must not count as this row's table.
    if (state == "another table") {
        drawTable(row == "E" ? "H" : "E");
        pressAt(1, 1);
        pressAt(2, 2);
    } else if (state != "no table") {
        drawTable(row);
        pressAt(1, 1);
        // The second press lands outside the table, so the inside check fails and the row's balls
        // flag stays 0.
        if (state == "failed check") pressAt(-11, 11);
        // Two good presses pass the check, the third only resets the click state, and the fourth
        // places a new red ball. A single press is never checked, so the flag must be cleared by
        // the reset rather than by a failed check.
        if (state == "red again outside") {
            pressAt(2, 2);
            QVERIFY(answerer_.messages.isEmpty());
            pressAt(3, 3);   // resets
            pressAt(-11, 11);  // a new red ball, unchecked, outside
        }
    }
    answerer_.messages.clear();
    const QPointF red = pointOf(image("Image2"));
    click(moveButton(row));
    waitForTheRoll();
    // Exactly one information box, no step taken, the normal pointer, and the red picture where it
    // was: the refusal happens before any roll starts.
    QCOMPARE(answerer_.messages.size(), 1);
    QCOMPARE(answerer_.messages[0].text, message);
    QCOMPARE(answerer_.messages[0].icon, platform::MessageIcon::Information);
    QCOMPARE(steps_.count, 0);
    QCOMPARE(window()->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(pointOf(image("Image2")), red);
}

void RollTest::workedShots_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QPointF>("red");
    QTest::addColumn<QPointF>("blue");
    QTest::addColumn<QString>("alignment");
    QTest::addColumn<QPointF>("end");
    // The expected value of Alinhamento after the shot.
    QTest::addColumn<int>("alinhamento");
    QTest::newRow("elliptic from the focus") << "E" << QPointF(-6, 0) << QPointF(0, 3) << "" << QPointF(9.98, 0.47) << 0;
    QTest::newRow("elliptic level") << "E" << QPointF(2, 4) << QPointF(-1, 4) << "" << QPointF(5.04, -6.90) << 0;
    QTest::newRow("parabolic, Alinhar F") << "P" << QPointF(1, 1) << QPointF(2, 3) << "Command10"
                                          << QPointF(8.00, -0.73) << 2;
    QTest::newRow("parabolic, Alinhar H") << "P" << QPointF(0, 2) << QPointF(5, 3) << "Command7" << QPointF(0, -8)
                                          << 1;
    QTest::newRow("hyperbolic, right cushion") << "H" << QPointF(0, 2) << QPointF(-2, 1) << "" << QPointF(8, 6) << 0;
    QTest::newRow("hyperbolic, through the focus") << "H" << QPointF(0, 2) << QPointF(4, 3.6) << ""
                                                   << QPointF(7.99, -0.29) << 10;
    QTest::newRow("hyperbolic, Alinhar") << "H" << QPointF(0, 2) << QPointF(4, -5) << "Command9"
                                         << QPointF(7.99, -0.29) << 10;
}

void RollTest::workedShots() {
    QFETCH(QString, row);
    QFETCH(QPointF, red);
    QFETCH(QPointF, blue);
    QFETCH(QString, alignment);
    QFETCH(QPointF, end);
    QFETCH(int, alinhamento);
    placeBalls(row, red, blue);
    QVERIFY(answerer_.messages.isEmpty());
    // The alignment button runs before the start point is read, because Alinhar F moves the red
    // ball to the focus.
    if (!alignment.isEmpty()) click(alignment.toUtf8().constData());
    // The blue ball strikes the red one and ends where it stood. Its picture is checked against
    // this point after the shot.
    const QPointF redStart(screen().XVermelha, screen().YVermelha);
    shoot(row);
    QVERIFY(answerer_.messages.isEmpty());
    QVERIFY(steps_.count > 100);
    // The hourglass while the balls roll, the normal pointer after.
    QVERIFY(!steps_.hourglass.contains(false));
    QCOMPARE(window()->cursor().shape(), Qt::ArrowCursor);
    // The pictures show within a pixel of where the roll ends.
    const double pixel = pixelWorld();
    // The tolerance is 0.02 world units plus one pixel in world units.
    QVERIFY2(near(pointOf(image("Image2")), end, 0.02 + pixel),
             qPrintable(QString("red ends at %1, %2").arg(pointOf(image("Image2")).x()).arg(pointOf(image("Image2")).y())));
    QVERIFY(near(pointOf(image("Image1")), redStart, 0.02 + pixel));
    QCOMPARE(int(screen().Alinhamento), alinhamento);
    // A finished shot leaves the click state at 3, as after two presses.
    QCOMPARE(screen().EstadoDosCliques, 3);
    if (row == "H") {
        // Both flags hold -1 or 0. For "right cushion" blue (-2, 1) lies left of red (0, 2), so
        // ParaADireita is -1 and ParaAEsquerda 0. For equal x both stay 0.
        QCOMPARE(screen().ParaADireita, qint16(blue.x() < red.x() ? -1 : 0));
        QCOMPARE(screen().ParaAEsquerda, qint16(blue.x() > red.x() ? -1 : 0));
    }
}

// The roll does not overwrite the stored places: the second press starts from the same XVermelha 2
// and XAzul -1. It takes the same number of steps again and ends on the same point.
void RollTest::secondPressReplaysTheShot() {
    placeBalls("E", {2, 4}, {-1, 4});
    shoot("E");
    const int first = steps_.count;
    const QPointF end = pointOf(image("Image2"));
    shoot("E");
    QCOMPARE(steps_.count, 2 * first);
    QCOMPARE(pointOf(image("Image2")), end);
    QCOMPARE(screen().XVermelha, 2.0);
    QCOMPARE(screen().XAzul, -1.0);
}

void RollTest::parabolicAlignmentHoldsUntilAnErase() {
    placeBalls("P", {0, 2}, {5, 3});
    // Alinhar H only shows the blue ball at the red ball's height; the stored YAzul keeps 3 until
    // a shot.
    click("Command7");
    QCOMPARE(screen().YAzul, 3.0);
    shoot("P");
    // The shot moved the blue ball's height for good.
    QCOMPARE(screen().YAzul, 2.0);
    // New balls are aligned again by the next shot.
    pressAt(0, 0);  // resets
    pressAt(1, 3);
    pressAt(6, -4);
    // Presses store single-precision places. Setting the red place exactly lets the aligned height
    // compare equal to 3.0.
    screen().XVermelha = 1;
    screen().YVermelha = 3;
    // Alinhamento is still 1 from the first shot, so this shot again lifts the new blue ball to
    // the red ball's height of 3.
    shoot("P");
    QCOMPARE(screen().YAzul, 3.0);
    QCOMPARE(screen().Alinhamento, qint16(1));
    // The parabolic Apagar is what clears the alignment.
    click("Command12");
    QCOMPARE(screen().Alinhamento, qint16(0));
}

void RollTest::speedBarIsReadAtEveryStep() {
    placeBalls("E", {-6, 0}, {0, 3});
    setSpeed(5);
    // The change at step 100 shows in pauses[100], the step after it.
    steps_.at[100] = [] { setSpeed(2); };
    // The second change goes through the slider's own action rather than setValue; the minimum is
    // 0.
    steps_.at[200] = [] { control<QScrollBar>("HScroll1")->triggerAction(QAbstractSlider::SliderToMinimum); };
    shoot("E");
    QVERIFY(steps_.count > 300);
    QCOMPARE(steps_.pauses[0], 5);
    QCOMPARE(steps_.pauses[99], 5);
    QCOMPARE(steps_.pauses[100], 2);
    QCOMPARE(steps_.pauses[199], 2);
    QCOMPARE(steps_.pauses[200], 0);
    QCOMPARE(steps_.pauses.last(), 0);
}

void RollTest::theSpeedIsTheSleep() {
    // With the hook removed, each step really sleeps, so elapsed time measures the pause.
    screen().Dormir = nullptr;
    // The argument is 1.0, so the run is timed at the screen's ordinary pace.
    platform::setFrameTimeScale(1.0);
    // A short shot: 11 steps of the blue ball, 11 of the red one to x = 8.
    placeBalls("H", {7.9, 0}, {7.8, 0});
    QElapsedTimer clock;
    // If each of the 22 steps sleeps the bar's value in milliseconds, speed 10 takes about 220 ms,
    // and the 200 ms bound leaves a margin.
    setSpeed(10);
    clock.start();
    shoot("H");
    const qint64 slow = clock.elapsed();
    setSpeed(0);
    clock.restart();
    shoot("H");
    const qint64 fast = clock.elapsed();
    QVERIFY2(slow >= 200, qPrintable(QString::number(slow)));
    QVERIFY2(fast < slow / 2, qPrintable(QString("%1 %2").arg(fast).arg(slow)));
}

void RollTest::stoppedAtOnce_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("tableAfter");
    // The data names are erase, draw and restart buttons of the elliptic, parabolic and hyperbolic
    // rows. tableAfter tells whether a table is left on the canvas.
    QTest::newRow("Apagar") << "Command11" << false;
    QTest::newRow("Apagar of another row") << "Apagar" << false;
    QTest::newRow("Desenhar") << "Command1" << true;
    QTest::newRow("another Desenhar") << "Command3" << true;
    QTest::newRow("Reiniciar") << "command13" << true;
}

void RollTest::stoppedAtOnce() {
    QFETCH(QString, button);
    QFETCH(bool, tableAfter);
    placeBalls("E", {-6, 0}, {0, 3});
    QPointF redAtTheStop;
    // The button is clicked inside the 300th pause. The red picture is read right after, so the
    // check below shows it did not move after the stop.
    steps_.at[300] = [&] {
        click(button.toUtf8().constData());
        redAtTheStop = pointOf(image("Image2"));
    };
    shoot("E");
    // Exactly 300 means no further step ran once the button was clicked.
    QCOMPARE(steps_.count, 300);
    QVERIFY(!screen().aRolar());
    QVERIFY(!image("Image1")->isVisible() && !image("Image2")->isVisible());
    QCOMPARE(pointOf(image("Image2")), redAtTheStop);
    QCOMPARE(window()->cursor().shape(), Qt::ArrowCursor);
    // The cushions are blue, which allGray rejects, so an all-gray canvas means no table is drawn.
    QCOMPARE(bool(table()->persistentImage().allGray()), !tableAfter);
    // A new shot rolls to its end.
    steps_ = Steps();
    steps_.install();
    placeBalls("E", {2, 4}, {-1, 4});
    shoot("E");
    QVERIFY(steps_.count > 600);
    // Same end as the "elliptic level" row of workedShots_data.
    QVERIFY(near(pointOf(image("Image2")), {5.04, -6.90}, 0.02 + pixelWorld()));
}

void RollTest::closedWhileRolling_data() {
    QTest::addColumn<QString>("how");
    // Menu action names: one closes the page, one opens the elliptic topic; "close" uses the
    // window's close box instead.
    QTest::newRow("Frchar esta página") << "FecharPágina";
    QTest::newRow("another topic") << "IrElipse";
    QTest::newRow("close box") << "close";
}

void RollTest::closedWhileRolling() {
    QFETCH(QString, how);
    placeBalls("H", {0, 2}, {4, 3.6});
    // These QPointers become null when the widgets are destroyed, which is how the checks below
    // see the window go.
    QPointer<QMainWindow> rolling = window();
    QPointer<QLabel> ball = image("Image2");
    steps_.at[300] = [&] {
        // The close is posted to the event loop, as a click on the close box would be, rather than
        // run inside the Dormir call.
        if (how == "close") QTimer::singleShot(0, window(), [] { window()->close(); });
        else chooseLater(how.toUtf8().constData());
    };
    shoot("H");
    settle();
    // The roll stopped with the step at which the screen closed.
    QVERIFY(steps_.count <= 301);
    QVERIFY(!screen().aRolar());
    // The window that rolled is gone, its pictures with it.
    QVERIFY(!rolling);
    QVERIFY(!ball);
    // The screen comes back at its design, its fields kept.
    screen().show();
    settle();
    QVERIFY(!image("Image2")->isVisible());
    QCOMPARE(window()->cursor().shape(), Qt::ArrowCursor);
    // The stored places are those given to placeBalls: red at x 0, blue at x 4.
    QCOMPARE(screen().XVermelha, 0.0);
    QCOMPARE(screen().XAzul, 4.0);
    // And it rolls again.
    steps_.at.clear();
    // A reloaded screen has its bar back at the design value 5, as TablesTest's
    // closingKeepsTheFields checks.
    setSpeed(0);
    placeBalls("H", {0, 2}, {-2, 1});
    const int before = steps_.count;
    shoot("H");
    QVERIFY(steps_.count - before > 200);
    QVERIFY(near(pointOf(image("Image2")), {8, 6}, 0.02 + pixelWorld()));
    // In the IrElipse case this removes the elliptic page opened during the roll; in the others it
    // is a no-op for the test.
    shell::formOf(shell::Window::Ellipse).unload();
    settle();
}

void RollTest::secondMoverIsIgnored() {
    const auto [whole, end] = wholeShotFromTheFocus();
    // At step 100 all three Mover buttons are clicked right inside the step; at step 200 a click
    // is posted for the event loop to deliver.
    steps_.at[100] = [] {
        control<QAbstractButton>("Command2")->click();
        control<QAbstractButton>("Command5")->click();
        control<QAbstractButton>("Command6")->click();
    };
    steps_.at[200] = [] { QTimer::singleShot(0, control<QAbstractButton>("Command2"), &QAbstractButton::click); };
    shoot("E");
    // The same count as the reference shot shows that no second roll started, nested or queued.
    QCOMPARE(steps_.count, whole);
    QCOMPARE(pointOf(image("Image2")), end);
    // Not even the other rows' messages.
    QVERIFY(answerer_.messages.isEmpty());
}

void RollTest::liveWhileRolling_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("message");
    QTest::newRow("a press on the table") << "press" << "";
    QTest::newRow("a press on a focus marker") << "marker" << "";
    QTest::newRow("an alignment") << "align" << "";
    QTest::newRow("a help page") << "help" << "";
    // A press at (0, 9) lies outside the ellipse, where 81/64 > 1, so the blue check fails.
    QTest::newRow("a failed check") << "failed check" << "A bola azul deve estar dentro da elipse.";
    // Command7 is the parabolic Alinhar H. No parabolic balls are placed, so it is refused.
    QTest::newRow("a refused alignment") << "Command7"
                                         << "Não pode alinhar os pontos sem que eles estejam dentro do bilhar.";
}

void RollTest::liveWhileRolling() {
    QFETCH(QString, what);
    QFETCH(QString, message);
    const auto [whole, end] = wholeShotFromTheFocus();
    steps_.at[500] = [&] {
        if (what == "press") {
            pressAt(3, -3);
        } else if (what == "failed check") {
            // The shot leaves the click state at 3, so this press only resets it. The next two
            // place red at (1, 1) and blue at (0, 9).
            pressAt(3, -3);  // resets
            pressAt(1, 1);
            pressAt(0, 9);
        } else if (what == "Command7") {
            click("Command7");
        } else if (what == "marker") {
            // Image4 is the right focus marker of the ellipse, at (6, 0). A press on it puts the
            // red ball on that focus.
            const QPointF focus = pointOf(image("Image4"));
            pressAt(focus.x(), focus.y());
        } else if (what == "align") {
            // Alinhar puts the red ball on the nearer focus, so from x 5 it moves to 6.
            screen().XVermelha = 5;
            click("Command8");
        } else {
            // "Sintaxe" is the menu entry that opens the help page, Form8.
            chooseLater("Sintaxe");
        }
    };
    shoot("E");
    // The roll went on along its path to its end.
    QCOMPARE(steps_.count, whole);
    QCOMPARE(pointOf(image("Image2")), end);
    if (what == "press") {
        // A press while the click state is 3 only resets it to 1.
        QCOMPARE(screen().EstadoDosCliques, 1);
    } else if (what == "marker") {
        QCOMPARE(screen().XVermelha, 6.0);
        QCOMPARE(screen().EstadoDosCliques, 2);
    } else if (what == "align") {
        QCOMPARE(screen().XVermelha, 6.0);
    } else if (what == "help") {
        QVERIFY(Form8::instance().isShown());
    }
    if (message.isEmpty()) {
        QVERIFY(answerer_.messages.isEmpty());
    } else {
        // The box comes with the normal pointer; the hourglass is back for
        // the rest of the roll.
        QCOMPARE(answerer_.messages.size(), 1);
        QCOMPARE(answerer_.messages[0].text, message);
        // The box is sampled once, with the normal pointer. The check below shows every step
        // around it still had the hourglass.
        QCOMPARE(answerer_.hourglass, QList<bool>{false});
    }
    QVERIFY(!steps_.hourglass.contains(false));
}

void RollTest::abandonEndsTheProgramWhileRolling() {
    // The test runs its own executable with "--child". Abandoning the program ends that child
    // process, not this test.
    QProcess child;
    // The child's errors show in this test's output. Its standard output is kept for reading
    // below.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {"--child"});
    // Gives the child up to 20 s to start, roll and end.
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    // Reaching the child's end of abandonWhileRolling would return 3, so exit code 0 shows the
    // program ended from inside the roll.
    QCOMPARE(child.exitCode(), 0);
    const QByteArray said = child.readAllStandardOutput();
    // "rolling" shows the choice was made during the roll. The absence of "still running" shows
    // waitForTheRoll never returned.
    QVERIFY(said.contains("rolling"));
    QVERIFY(!said.contains("still running"));
}

// The child: opens the screen from the home window's menu, starts a roll at
// the real pace and chooses "Abandonar o programa" during it.
static int abandonWhileRolling() {
    startProgram();
    settle();
    // The screen is reached through the home window's menu entry, as the student opens it.
    shell::formOf(shell::Window::Home).loadedWindow()->findChild<QAction*>("Bilhares")->trigger();
    settle();
    setSpeed(1);
    placeBalls("E", {-6, 0}, {0, 3});
    int steps = 0;
    // The hook counts steps without sleeping. At the 50th it reports and posts the abandon choice.
    screen().Dormir = [&steps](int) {
        if (++steps == 50) {
            std::printf("rolling\n");
            // Flushing puts the line out before the program ends from inside the roll.
            std::fflush(stdout);
            chooseLater("AbandonarPrograma");
        }
    };
    click("Command2");
    waitForTheRoll();
    std::printf("still running\n");
    // Any exit code other than 0 fails the parent's check.
    return 3;
}

// Without QTEST_MAIN, the same binary can run either as the test or as the child that abandons the
// program.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Only exactly one argument equal to "--child" selects the child. Any other arguments go to
    // QTest.
    if (argc == 2 && QByteArray(argv[1]) == "--child") {
        platform::installFontSubstitutions();
        DialogRecorder answerer;
        platform::setDialogAnswerer(&answerer);
        return abandonWhileRolling();
    }
    RollTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RollTest.moc"
