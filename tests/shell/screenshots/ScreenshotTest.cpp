// Every window as the student first sees it, grabbed to a picture. The
// pictures are written where TALVIRA_SCREENSHOTS points, for looking at;
// the test itself checks only what a grab can tell without eyes.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QTest>

#include "platform/Form.h"
#include "shell/Navigation.h"
#include "shell/Program.h"

class ScreenshotTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { startProgram(); }

    void windows_data() {
        QTest::addColumn<int>("window");
        QTest::newRow("Form1") << int(shell::Window::Home);
        QTest::newRow("Form4") << int(shell::Window::Ellipse);
        QTest::newRow("Form5") << int(shell::Window::Hyperbola);
        QTest::newRow("Form6") << int(shell::Window::Parabola);
        QTest::newRow("Form10") << int(shell::Window::General);
        QTest::newRow("Form2") << int(shell::Window::Cubic);
        QTest::newRow("Form3") << int(shell::Window::Billiards);
    }

    void windows() {
        QFETCH(int, window);
        platform::Form& form = shell::formOf(shell::Window(window));
        form.show();
        QCoreApplication::processEvents();
        const QPixmap shot = form.loadedWindow()->grab();
        QVERIFY(shot.width() >= 1008 && shot.height() >= 710);
        const QString dir = qEnvironmentVariable("TALVIRA_SCREENSHOTS");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            QVERIFY(shot.save(dir + '/' + QTest::currentDataTag() + ".png"));
        }
    }
};

QTEST_MAIN(ScreenshotTest)
#include "ScreenshotTest.moc"
