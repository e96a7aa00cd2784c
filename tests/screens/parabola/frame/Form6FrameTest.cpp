// The parabola screen's frame, driven through the controls' names as the
// student would: start-up, activation, the design texts, the tab rule, the
// erase buttons and their flags, the example list and a reload.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <cmath>

#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "shell/Navigation.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ParabolaScreen.h"

namespace {

// Runs the pending deleteLater deletions first and then the other queued events, so a form
// unloaded just before is really gone and any queued slot has run before the next check reads
// widgets or images.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Exact colours that the swatch backgrounds and the kept canvas pixels are compared with; kWhite
// is also the canvas background that every erase must leave behind.
const QColor kBlack(0, 0, 0), kWhite(255, 255, 255), kLightBlue(0, 0, 255);

}  // namespace

// Drives the parabola screen by control name and records every message box in `recorder` instead
// of letting it block, so each test can compare the messages it expects.
class Form6FrameTest : public QObject, private ParabolaScreenAccess {
    Q_OBJECT

    DialogRecorder recorder;

    // May return null after an unload, which is why startUpLeavesTheConstructionShowing checks the
    // pointer before using it.
    QMainWindow* window() { return form().loadedWindow(); }
    // isVisibleTo judges visibility relative to the window, not to the screen, so it gives the
    // intended answer even while the window itself is hidden after a bare load.
    bool shownIn(const char* name) { return control(QString::fromUtf8(name))->isVisibleTo(window()); }

    // Settles after the click so that any work the handler queues has finished before the caller
    // asserts.
    void click(const QString& name) {
        control<QAbstractButton>(name)->click();
        settle();
    }

private slots:
    // The dialog answerer is set once for the whole run; each test only resets the recorder's
    // contents.
    void initTestCase() {
        platform::installFontSubstitutions();
        platform::setDialogAnswerer(&recorder);
    }

    // Each test starts from a freshly loaded and shown form. The settle between unload and show
    // lets the old widgets be deleted before the new ones are created, and the recorder is
    // replaced so messages from earlier tests never leak in.
    void init() {
        recorder = DialogRecorder();
        form().unload();
        settle();
        form().show();
        settle();
    }

    // The form is unloaded while the recorder is still installed, and the answerer is cleared
    // before the recorder member is destroyed with the test object.
    void cleanupTestCase() {
        form().unload();
        platform::setDialogAnswerer(nullptr);
    }

    // Checks what loading alone sets up, before any activation. Only the construction canvas is
    // visible. Its scale has left -10 and width 20, so x runs from -10 to 10. Its top is 10 and
    // its height is -20, so y runs from 10 down to -10 and grows upward.
    void startUpLeavesTheConstructionShowing() {
        form().unload();
        settle();
        form().hide();  // loaded hidden: the start-up step alone has run
        settle();
        QMainWindow* w = window();
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("Form6"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Talvira"));
        QVERIFY(!shownIn("Picture1"));
        QVERIFY(!shownIn("Picture2"));
        QVERIFY(shownIn("Picture3"));
        for (const char* name : {"Picture1", "Picture2", "Picture3"})
            QCOMPARE(control(QString::fromUtf8(name))->geometry(), QRect(4, 72, 633, 633));
        platform::Canvas* construction = control<platform::Canvas>(QStringLiteral("Picture3"));
        QCOMPARE(construction->scaleLeft(), -10.0);
        QCOMPARE(construction->scaleTop(), 10.0);
        QCOMPARE(construction->scaleWidth(), 20.0);
        QCOMPARE(construction->scaleHeight(), -20.0);
        QCOMPARE(construction->backgroundColour(), kWhite);
        QVERIFY(!construction->persistent());
        // The pieces wait beyond the right and top edges.
        for (const char* name : {"Image1(1)", "Image1(2)", "Image1(3)", "Image1(4)", "Image1(5)", "Image2(1)",
                                 "Image2(2)", "Image3(1)", "Image4(6)", "Shape6", "Shape7"}) {
            QWidget* piece = control(QString::fromUtf8(name));
            QCOMPARE(piece->parentWidget(), construction);
            // Shapes are parked at 20 and images at 15, both in the canvas's own units; the 0.05
            // tolerance absorbs rounding through pixel positions.
            const double parked = QByteArray(name).startsWith("Shape") ? 20 : 15;
            const QPointF at = construction->childPosition(piece);
            QVERIFY2(std::abs(at.x() - parked) < 0.05 && std::abs(at.y() - parked) < 0.05, name);
        }
        // The pages: "Construção" at the tab's place, the others hidden there too.
        QCOMPARE(control<QTabWidget>(QStringLiteral("SSTab1"))->currentIndex(), 0);
        QVERIFY(shownIn("FrameConstrução"));
        for (const char* name : {"FrameGráficos", "FrameTangentes", "FrameOpçõesGráfico"}) QVERIFY(!shownIn(name));
        for (const char* name : {"FrameGráficos", "FrameTangentes", "FrameConstrução"})
            QCOMPARE(control(QString::fromUtf8(name))->pos(), QPoint(648, 28));
        QCOMPARE(control(QStringLiteral("FrameOpçõesGráfico"))->pos(), QPoint(650, 573));
        // The step boxes: the first alone enabled, none ticked.
        const QStringList boxes = {"Check3A", "Check3B", "Check3C", "Check3D", "Check3E", "Check3F", "Check3G", "Check3I"};
        for (const QString& name : boxes) {
            auto* box = control<QCheckBox>(name);
            // Only Check3A starts enabled, so the construction can only begin at its first step.
            QCOMPARE(box->isEnabled(), name == QStringLiteral("Check3A"));
            QVERIFY(!box->isChecked());
            QCOMPARE(box->toolTip(), QStringLiteral("Clique aqui para executar este item."));
        }
        // The fields of the start-up step.
        QCOMPARE(form().ParábolaEsquerdaDesenhada, qint16(0));
        QCOMPARE(form().ParábolaDireitaDesenhada, qint16(0));
        // Exemplos is read from index 1 to 8; exampleList shows combo row 0 filling in
        // Exemplos[1]'s equation and row 7 Exemplos[8]'s.
        QCOMPARE(form().Exemplos[1], QStringLiteral("x^2-2xy+y^2-5x=0"));
        QCOMPARE(form().Exemplos[8], QStringLiteral("x^2+2xy+y^2+8x-8y+16=0"));
    }

    // Checks what the first activation adds on top of loading. The kept canvas Picture1 becomes
    // visible with its own window of -12 to 12, which is wider than the construction canvas's -10
    // to 10.
    void windowAndCanvasesInTheirOrder() {
        QMainWindow* w = window();
        QCOMPARE(w->geometry().topLeft(), QPoint(4, 50));
        QCOMPARE(w->centralWidget()->size(), QSize(1008, 710));
        // The first activation drew the axes and showed the kept canvas,
        // which lies in front of the live one, under the construction canvas.
        QVERIFY(form().activationCount() > 0);
        QVERIFY(shownIn("Picture1"));
        QVERIFY(!shownIn("Picture2"));
        QCOMPARE(janela().XMin(), std::optional<double>(-12));
        QCOMPARE(janela().YMax(), std::optional<double>(12));
        // A widget's children list follows stacking order from back to front, and raise() moves a
        // child to the end. So a smaller index means further back: Picture2 behind Picture1, with
        // the frames in front of the construction canvas.
        const QObjectList order = w->centralWidget()->children();
        auto place = [&](const char* name) { return order.indexOf(control(QString::fromUtf8(name))); };
        QVERIFY(place("Picture2") < place("Picture1"));
        QVERIFY(place("Picture1") < place("SSTab1"));
        QVERIFY(place("SSTab1") < place("Picture3"));
        QVERIFY(place("Picture3") < place("FrameConstrução"));
        QVERIFY(place("FrameConstrução") < place("FrameTangentes"));
        QVERIFY(place("FrameTangentes") < place("FrameGráficos"));
        QVERIFY(place("FrameGráficos") < place("FrameOpçõesGráfico"));
        // The title and the swatches.
        auto* title = control<QLabel>(QStringLiteral("Label5"));
        QCOMPARE(title->text(), QStringLiteral("PARÁBOLA"));
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // The title must be at least as wide as its size hint, so the text is never clipped.
        QVERIFY(title->width() >= title->sizeHint().width());
        QCOMPARE(control<QLabel>(QStringLiteral("Label1"))->palette().color(QPalette::Window), kLightBlue);
        QCOMPARE(control<QLabel>(QStringLiteral("Label2"))->palette().color(QPalette::Window), kWhite);
        QCOMPARE(control<QLabel>(QStringLiteral("Label3"))->palette().color(QPalette::Window), kBlack);
        QCOMPARE(control<QComboBox>(QStringLiteral("ImageCombo1"))->count(), 4);
        QCOMPARE(janela().Espessura(), std::optional<int>(1));
        // Its menu bar carries this screen's own names.
        QStringList names;
        // Collects the object names of the top-level menu actions and of one level of their
        // submenus; deeper submenus are not searched.
        for (QAction* top : w->menuBar()->actions()) {
            names << top->objectName();
            if (top->menu())
                for (QAction* a : top->menu()->actions()) names << a->objectName();
        }
        QVERIFY(names.contains(QStringLiteral("Fechar")));
        QVERIFY(names.contains(QStringLiteral("Hiperbole")));
        QVERIFY(names.contains(QStringLiteral("AbandonarPrograma")));
    }

    // Each row's tag doubles as the control name. A row with no tip requires the control to have
    // an empty tooltip. Leading and trailing spaces, as in " 4" and "0 ", are part of the expected
    // text.
    void designTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        const QString erase = QStringLiteral("Apagar a janela de desenho.");
        const QString vector = QStringLiteral("Escreva aqui a componente do vector.");
        const QString through = QStringLiteral("Desenhar uma das parábolas que passa pelos três pontos.");
        auto row = [](const char* n, const char* t, const QString& tip = {}) {
            QTest::newRow(n) << QString::fromUtf8(n) << QString::fromUtf8(t) << tip;
        };
        row("Label30", "Equação reduzida da parábola");
        row("ParábolaV", " 4");
        row("ParábolaH", " 4");
        row("TranslParábolaX", "0 ", vector);
        row("TranslParábolaY", "0", vector);
        row("FocoParábola", "Desenhar foco", QStringLiteral("Marque esta casa para que seja desenhado o foco da parábola."));
        row("VérticeParábola", "Desenhar vértice", QStringLiteral("Marque esta casa para que seja desenhado o vértice da parábola."));
        row("DirectrizParábola", "Desenhar directriz", QStringLiteral("Marque esta casa para que seja desenhada a directriz da parábola."));
        row("EixoParábola", "Desenhar eixo", QStringLiteral("Marque esta casa para que seja desenhado o eixo da parábola."));
        row("DesenharParábolaV", "Desenhar", QStringLiteral("Desenhar o gráfico da parábola de equação à esquerda."));
        row("ApagarGráfico", "Apagar", erase);
        row("DesenharParábolaH", "Desenhar", QStringLiteral("Desenhar o gráfico da parábola de equação à direita."));
        row("Label25", "Equação geral da parábola");
        row("Equação", "4x^2+y^2-4x*y+3x-4y+1=0");
        row("DesenharEquação", "Desenhar", QStringLiteral("Desenhar o gráfico da cónica acima definida."));
        row("Apagar", "Apagar", erase);
        row("Label24", "Parábola definida por três pontos");
        row("xx1", "-2");
        row("yy1", "4");
        row("xx2", "1");
        row("yy2", "-1");
        row("xx3", "4");
        row("yy3", "2");
        row("Desenhar1", "Desenhar", through);
        row("Command2", "Apagar", erase);
        row("Desenhar8", "Desenhar", through);
        row("Label17", "Tangentes à parábola de equação");
        row("Label31", "x^2 =");
        row("Parábola1", "1/4");
        row("Label29", "y^2 =");
        row("Parábola2", "-4");
        row("Command3", "Desenhar");
        row("Command5", "Apagar", erase);
        row("Label18", "Por um dos seus pontos");
        row("Label27", "Abcissa do ponto:");
        row("Abcissa1", "2");
        row("Command6", "Apagar", erase);
        row("Label20", "Por um ponto exterior");
        row("Label22", "Coordenadas do ponto:");
        row("PontoX", "3");
        row("PontoY", "2");
        row("Desenhar4", "Desenhar");
        row("Command8", "Apagar", erase);
        row("Label19", "Paralelas a uma reta");
        row("Label23", "Equação da reta:");
        row("Label21", "y =");
        row("EqRecta", "2x-6");
        row("Command9", "Apagar", erase);
        row("Recomeçar", "Recomeçar", QStringLiteral("Recomeçar a sequência."));
        row("CorDoGráfico", "Cor do gráfico", QStringLiteral("Escolher a cor com que o gráfico é desenhado."));
        row("CorFundo", "Cor da janela", QStringLiteral("Escolher a cor do fundo da janela de desenho."));
        row("CorDosEixos", "Cor dos eixos", QStringLiteral("Escolher a cor do desenho dos eixos."));
        row("EspessuraGráfico", "Espessura do gráfico", QStringLiteral("Escolher a espessura do gráfico."));
        row("CopiarGráfico", "Copiar", QStringLiteral("Copiar o gráfico para outra aplicação."));
        row("GuardarGráfico", "Guardar", QStringLiteral("Guardar, como imagem .bmp, o gráfico da função."));
    }

    // Reads the text according to the widget's type. QAbstractButton also covers check boxes. Any
    // other type leaves `shown` empty, so its row can pass only if the expected text is empty too.
    void designTexts() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        QWidget* w = control(name);
        QString shown;
        if (auto* edit = qobject_cast<QLineEdit*>(w)) shown = edit->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w)) shown = button->text();
        else if (auto* label = qobject_cast<QLabel*>(w)) shown = label->text();
        QCOMPARE(shown, text);
        QCOMPARE(w->toolTip(), tip);
    }

    // The example combo shows a header made of 20 spaces and a caption as its current text, and it
    // still counts exactly 8 items.
    void frameCaptions() {
        QCOMPARE(control<QGroupBox>(QStringLiteral("FrameConstrução"))->title(),
                 QStringLiteral("Sequência da construção da parábola"));
        QCOMPARE(control<QGroupBox>(QStringLiteral("FrameOpçõesGráfico"))->title(),
                 QStringLiteral("Opções sobre o gráfico"));
        auto* tabs = control<QTabWidget>(QStringLiteral("SSTab1"));
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Construção"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Gráficos"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Tangentes"));
        auto* examples = control<QComboBox>(QStringLiteral("Combo1"));
        QCOMPARE(examples->count(), 8);
        QCOMPARE(examples->currentText(), QString(20, QLatin1Char(' ')) + QStringLiteral("Equações gerais de parábolas"));
        QCOMPARE(examples->itemText(1), QStringLiteral("9x^2-24xy+16y^2-34x-38y+51=0"));
    }

    // The rule: the construction page shows its own frame and the construction canvas; the other
    // two pages show their own frame plus the graph options frame.
    void tabRule_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("construction");
        QTest::addColumn<bool>("graphs");
        QTest::addColumn<bool>("tangents");
        QTest::addColumn<bool>("options");
        QTest::newRow("Construção") << 0 << true << false << false << false;
        QTest::newRow("Gráficos") << 1 << false << true << false << true;
        QTest::newRow("Tangentes") << 2 << false << false << true << true;
    }

    // Runs the rule in two ways: first through a real tab change made by a mouse click, then by
    // clicking the tab that is already current. Meanwhile a line on the kept canvas must survive
    // unchanged, and Picture1 must stay visible throughout.
    void tabRule() {
        QFETCH(int, tab);
        QFETCH(bool, construction);
        QFETCH(bool, graphs);
        QFETCH(bool, tangents);
        QFETCH(bool, options);
        auto* tabs = control<QTabWidget>(QStringLiteral("SSTab1"));
        // A drawing on the kept canvas, which no page change touches.
        kept().setPenColour(QColor(255, 0, 0));
        kept().line(-10, -6, 10, 6);
        const QImage before = kept().persistentImage();
        auto check = [&] {
            QCOMPARE(shownIn("FrameConstrução"), construction);
            QCOMPARE(shownIn("FrameGráficos"), graphs);
            QCOMPARE(shownIn("FrameTangentes"), tangents);
            QCOMPARE(shownIn("Picture3"), construction);
            QCOMPARE(shownIn("FrameOpçõesGráfico"), options);
            QVERIFY(shownIn("Picture1"));
            QVERIFY(!shownIn("Picture2"));
            QCOMPARE(kept().persistentImage(), before);
        };
        // Starts on a different tab (for tab 2, index 0), so the following click really changes
        // the current index.
        tabs->setCurrentIndex((tab + 1) % 3);
        settle();
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
        settle();
        QCOMPARE(tabs->currentIndex(), tab);
        check();
        // A click on the tab already chosen runs the rule again.
        control(QStringLiteral("FrameOpçõesGráfico"))->setVisible(!options);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
        settle();
        check();
    }

    // The three erase buttons of the graph pages keep the drawn flags at -1, while the four on the
    // tangents page reset both to 0.
    void eraseButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("clearsTheFlags");
        QTest::newRow("ApagarGráfico") << "ApagarGráfico" << false;
        QTest::newRow("Apagar") << "Apagar" << false;
        QTest::newRow("Command2") << "Command2" << false;
        QTest::newRow("Command5") << "Command5" << true;
        QTest::newRow("Command6") << "Command6" << true;
        QTest::newRow("Command8") << "Command8" << true;
        QTest::newRow("Command9") << "Command9" << true;
    }

    // Sets the flags as if both parabolas were drawn (-1) with parameter -2, then presses one
    // erase button. The line from (-10, -6) to (10, 6) has slope 0.6, so it passes through (5, 3).
    // That pixel must be white afterwards, whichever button was pressed. ParâmetroParábola is
    // never touched, and no message may appear.
    void eraseButtons() {
        QFETCH(QString, button);
        QFETCH(bool, clearsTheFlags);
        kept().setPenColour(QColor(255, 0, 0));
        kept().line(-10, -6, 10, 6);
        form().ParábolaEsquerdaDesenhada = -1;
        form().ParábolaDireitaDesenhada = -1;
        form().ParâmetroParábola = -2;
        click(button);
        const QPointF onLine = kept().toPixel(5, 3);
        QCOMPARE(kept().persistentImage().pixelColor(onLine.toPoint()), kWhite);
        const qint16 flag = clearsTheFlags ? 0 : -1;
        QCOMPARE(form().ParábolaEsquerdaDesenhada, flag);
        QCOMPARE(form().ParábolaDireitaDesenhada, flag);
        QCOMPARE(form().ParâmetroParábola, std::optional<double>(-2));
        QVERIFY(recorder.messages.isEmpty());
    }

    void exampleList_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("equation");
        QTest::newRow("first") << 0 << "x^2-2xy+y^2-5x=0";
        QTest::newRow("fifth") << 4 << "4x^2+4xy+y^2-20x+40y=0";
        QTest::newRow("last") << 7 << "x^2+2xy+y^2+8x-8y+16=0";
    }

    // activated is emitted by hand because setCurrentIndex only emits the index-change signals,
    // not activated. Choosing an example must fill in Equação without drawing anything.
    void exampleList() {
        QFETCH(int, index);
        QFETCH(QString, equation);
        auto* examples = control<QComboBox>(QStringLiteral("Combo1"));
        const QImage before = kept().persistentImage();
        examples->setCurrentIndex(index);
        emit examples->activated(index);
        settle();
        QCOMPARE(control<QLineEdit>(QStringLiteral("Equação"))->text(), equation);
        QCOMPARE(kept().persistentImage(), before);
    }

    // Dirties text boxes, check boxes, the tab, the kept canvas and the fields, then closes and
    // reshows the screen. Everything returns to its design state except ParâmetroParábola, which
    // the start-up step does not set, so it keeps 4.
    void screenLeftAndShownAgainIsAtItsDesign() {
        control<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
        control<QLineEdit>(QStringLiteral("Parábola2"))->setText(QStringLiteral("8"));
        control<QLineEdit>(QStringLiteral("xx1"))->setText(QStringLiteral("7"));
        control<QCheckBox>(QStringLiteral("FocoParábola"))->setChecked(true);
        control<QCheckBox>(QStringLiteral("Check3A"))->setChecked(true);
        control<QCheckBox>(QStringLiteral("Check3B"))->setEnabled(true);
        kept().setPenColour(QColor(255, 0, 0));
        kept().line(-10, -6, 10, 6);
        form().ParábolaEsquerdaDesenhada = -1;
        form().ParábolaDireitaDesenhada = -1;
        form().ParâmetroParábola = 4;
        // A second round confirms that a form which has itself been reloaded closes and comes back
        // in the same way.
        for (int round = 0; round < 2; ++round) {
            shell::closePage(shell::Window::Parabola);
            settle();
            form().show();
            settle();
            QCOMPARE(control<QTabWidget>(QStringLiteral("SSTab1"))->currentIndex(), 0);
            QVERIFY(shownIn("FrameConstrução"));
            QVERIFY(!shownIn("FrameOpçõesGráfico"));
            QCOMPARE(control<QLineEdit>(QStringLiteral("Parábola2"))->text(), QStringLiteral("-4"));
            QCOMPARE(control<QLineEdit>(QStringLiteral("xx1"))->text(), QStringLiteral("-2"));
            QVERIFY(!control<QCheckBox>(QStringLiteral("FocoParábola"))->isChecked());
            QVERIFY(!control<QCheckBox>(QStringLiteral("Check3A"))->isChecked());
            QVERIFY(!control<QCheckBox>(QStringLiteral("Check3B"))->isEnabled());
            const QPointF onLine = kept().toPixel(5, 3);
            QCOMPARE(kept().persistentImage().pixelColor(onLine.toPoint()), kWhite);
            // Only what the start-up step sets is set again.
            QCOMPARE(form().ParábolaEsquerdaDesenhada, qint16(0));
            QCOMPARE(form().ParábolaDireitaDesenhada, qint16(0));
            QCOMPARE(form().ParâmetroParábola, std::optional<double>(4));
        }
    }

    // Each page grabbed as the student sees it; written where
    // TALVIRA_SCREENSHOTS points, for looking at.
    void pagesAsTheStudentSeesThem() {
        auto* tabs = control<QTabWidget>(QStringLiteral("SSTab1"));
        // When the variable is unset or empty, only the grab sizes are checked and no files are
        // written.
        const QString dir = qEnvironmentVariable("TALVIRA_SCREENSHOTS");
        for (int tab = 0; tab < 3; ++tab) {
            tabs->setCurrentIndex(tab);
            settle();
            const QPixmap shot = window()->grab();
            // Each grab must cover at least the central widget's 1008 by 710 size.
            QVERIFY(shot.width() >= 1008 && shot.height() >= 710);
            if (!dir.isEmpty()) {
                QDir().mkpath(dir);
                // One file per page, named Form6-tab0.png to Form6-tab2.png; mkpath creates any
                // missing parent directories first.
                QVERIFY(shot.save(dir + QStringLiteral("/Form6-tab%1.png").arg(tab)));
            }
        }
    }
};

// QTEST_MAIN creates the application and runs the private slots in order, calling init before each
// test; the moc include is needed because this Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(Form6FrameTest)
#include "Form6FrameTest.moc"
