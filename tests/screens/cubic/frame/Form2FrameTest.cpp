// The cubic screen's frame as the student first meets it: its texts and
// places, the start-up and activation steps of its two windows, the example
// list, and a reload. Offscreen, through the controls' names.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QtTest>

#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "shell/Form8.h"
#include "shell/Navigation.h"
#include "tests/support/CubicScreen.h"
#include "tests/support/DialogRecorder.h"

namespace {

// Flushes the deferred deletions first, so objects scheduled with deleteLater are destroyed, then
// runs the other pending events; calling it after unload and after show means the next lookup by
// name meets only the new window's controls.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Axes and pens are expected in pure black and every canvas background in pure white.
const QColor kBlack(0, 0, 0), kWhite(255, 255, 255);

// Counts every pixel of the colour over the whole image, comparing only the low 24 bits so the
// alpha byte never matters; a 633 x 633 canvas means 400,689 comparisons.
int pixelsOf(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF);
    return n;
}

// Reads the caption each kind of widget shows: a group box's title, a combo box's current text.
// Any other kind, such as a shape or a picture box, gives an empty string, which is what those
// rows expect.
QString textOf(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    return {};
}

}  // namespace

// The screen's window, its controls and its three canvases are reached through the private
// CubicScreenAccess base.
class Form2FrameTest : public QObject, private CubicScreenAccess {
    Q_OBJECT

    DialogRecorder recorder;

    static QMainWindow* window() { return form().loadedWindow(); }

private slots:
    // Every message box is routed to the recorder, so tests read its messages instead of waiting
    // for an answer.
    void initTestCase() {
        platform::installFontSubstitutions();
        platform::setDialogAnswerer(&recorder);
    }

    // Unloads before the recorder is detached, so a box raised while unloading still reaches it.
    void cleanupTestCase() {
        form().unload();
        platform::setDialogAnswerer(nullptr);
    }

    // Each test starts from a freshly loaded and shown screen with an empty message list; settling
    // after the unload and after the show lets deletion, start-up and activation finish first.
    void init() {
        recorder.messages.clear();
        form().unload();
        settle();
        form().show();
        settle();
    }

    // ---- texts and places --------------------------------------------------------

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        // An invalid QSize() in a row means the size is not checked; label rows use this and have
        // their width checked against the size hint instead.
        QTest::addColumn<QPoint>("place");   // pixels, in the control's parent
        QTest::addColumn<QSize>("size");

        const QString draw = QStringLiteral("Desenhar os gráficos");
        QTest::newRow("Label1") << "Label1" << "EQUAÇÃO DO 3º GRAU" << "" << QPoint(120, 12) << QSize();
        QTest::newRow("Frame1") << "Frame1" << "Equação do terceiro grau" << "" << QPoint(644, 0) << QSize(357, 89);
        QTest::newRow("Equação") << "Equação" << "x^3-13x+12=0" << "" << QPoint(40, 28) << QSize(285, 21);
        // The combo box's current text is its prompt, led by 30 spaces.
        QTest::newRow("Combo1") << "Combo1" << QString(30, QLatin1Char(' ')) + QStringLiteral("Equações do 3ºgrau")
                                << "" << QPoint(40, 56) << QSize(285, 21);
        QTest::newRow("Shape1") << "Shape1" << "" << "" << QPoint(644, 96) << QSize(357, 65);
        QTest::newRow("Label5") << "Label5" << "Dividindo por x e separando" << "" << QPoint(724, 120) << QSize();
        QTest::newRow("Command4") << "Command4" << "Desenhar" << draw << QPoint(936, 108) << QSize(41, 41);
        QTest::newRow("Shape2") << "Shape2" << "" << "" << QPoint(644, 168) << QSize(357, 69);
        QTest::newRow("Label6") << "Label6" << "Fazendo   y = x^2" << "" << QPoint(756, 192) << QSize();
        QTest::newRow("Command3") << "Command3" << " Desenhar" << draw << QPoint(936, 184) << QSize(41, 41);
        QTest::newRow("Frame2") << "Frame2" << "Opções" << "" << QPoint(644, 248) << QSize(357, 69);
        // Places are in the parent's coordinates, so these two buttons sit at small offsets inside
        // their frame.
        QTest::newRow("CopiarGráfico") << "CopiarGráfico" << "Copiar" << "Copiar o gráfico para outra aplicação."
                                       << QPoint(108, 16) << QSize(41, 41);
        QTest::newRow("Apagar") << "Apagar" << "Apagar" << "Apagar a janela de desenho." << QPoint(196, 16)
                                << QSize(41, 41);
        QTest::newRow("Label7") << "Label7" << "Gráfico da função associada à equação e os seus zeros" << ""
                                << QPoint(663, 324) << QSize();
        // Picture1 and Picture2 share place and size, stacked so that only one of them shows at a
        // time.
        QTest::newRow("Picture1") << "Picture1" << "" << "" << QPoint(4, 72) << QSize(633, 633);
        QTest::newRow("Picture2") << "Picture2" << "" << "" << QPoint(4, 72) << QSize(633, 633);
        QTest::newRow("Picture3") << "Picture3" << "" << "" << QPoint(644, 344) << QSize(357, 357);
    }

    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(QPoint, place);
        QFETCH(QSize, size);
        QWidget* w = control<QWidget>(name);
        QCOMPARE(textOf(w), text);
        QCOMPARE(w->toolTip(), toolTip);
        QCOMPARE(w->pos(), place);
        // QSize() is invalid, so these rows skip the size comparison.
        if (size.isValid()) QCOMPARE(w->size(), size);
        // Every caption shows whole.
        if (auto* l = qobject_cast<QLabel*>(w)) QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(name));
    }

    void windowAndColours() {
        QMainWindow* w = window();
        QCOMPARE(w->windowTitle(), QStringLiteral("Form2"));
        QCOMPARE(w->centralWidget()->size(), QSize(1008, 710));
        auto* title = control<QLabel>(QStringLiteral("Label1"));
        QCOMPARE(title->font().family(), QStringLiteral("Comic Sans MS"));
        QVERIFY(title->font().bold());
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        for (const char* blue : {"Label5", "Label6", "Label7"})
            QCOMPARE(control<QLabel>(QString::fromLatin1(blue))->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(control<QLabel>(QStringLiteral("Label7"))->font().bold());
        // Text1 and Text2 are hidden yet present; isVisibleTo judges them against the window even
        // when it is not on screen.
        for (const char* hidden : {"Text1", "Text2"}) QVERIFY(!control<QWidget>(QString::fromLatin1(hidden))->isVisibleTo(w));
        // No colour or thickness settings on this screen.
        QVERIFY(!form().controlo(QStringLiteral("ImageCombo1")));
        QVERIFY(!form().controlo(QStringLiteral("CorDoGráfico")));
    }

    // ---- start-up and activation --------------------------------------------------

    void startUpShowsTheKeptCanvasAlone() {
        // Unloading and then hiding loads the window without showing it, so the start-up step has
        // run but no activation has.
        form().unload();
        settle();
        form().hide();   // loaded hidden: the start-up step alone has run
        settle();
        QMainWindow* w = window();
        QVERIFY(kept().isVisibleTo(w));
        QVERIFY(!live().isVisibleTo(w));
        QVERIFY(small().isVisibleTo(w));
        // Only the kept canvas holds a persistent image; the other two show only what is on
        // screen.
        QVERIFY(kept().persistent());
        QVERIFY(!live().persistent());
        QVERIFY(!small().persistent());
        for (platform::Canvas* c : {&kept(), &live(), &small()}) QCOMPARE(c->backgroundColour(), kWhite);
        // The eight examples under the list's prompt.
        auto* examples = control<QComboBox>(QStringLiteral("Combo1"));
        QCOMPARE(examples->count(), 8);
        const QStringList expected{"x^3+4x^2-x-4=0",   "x^3-9x^2+27x-24=0", "x^3-13x-12=0",     "x^3-12x+16=0",
                                   "x^3+5x^2-2x-8=0",  "x^3+6x^2+5x-12=0",  "x^3+x^2-14x-24=0", "x^3-2x^2-9x+18=0"};
        for (int i = 0; i < 8; ++i) QCOMPARE(examples->itemText(i), expected[i]);
        // Exemplos counts from 1: entry 5 is the list's item 4.
        QCOMPARE(form().Exemplos[5], QStringLiteral("x^3+5x^2-2x-8=0"));
        // The prompt is not one of the eight items, yet it stays the current text until an example
        // is chosen.
        QCOMPARE(examples->currentText(), QString(30, QLatin1Char(' ')) + QStringLiteral("Equações do 3ºgrau"));
    }

    // Both windows get their axes in black, with the arrowheads, over what
    // they show; the activation leaves the canvases' visibility alone.
    void activationDrawsBothSetsOfAxes() {
        // The show in init has already activated the window at least once.
        QVERIFY(form().activationCount() > 0);
        for (platform::Canvas* c : {&kept(), &live(), &small()}) {
            QCOMPARE(c->scaleLeft(), -12.96);
            QCOMPARE(c->scaleTop(), 12.96);
            // The width is compared within a tolerance since it comes out of arithmetic: 12.96 -
            // (-12.96) = 25.92, which need not be exact in double precision.
            QVERIFY(std::abs(c->scaleWidth() - 25.92) < 1e-9);
            QCOMPARE(c->penWidth(), 1);
            QCOMPARE(c->penColour(), kBlack);
        }
        // Lower bounds only: the axes, ticks and letters make many black pixels, and the small
        // window has fewer because it is smaller.
        QVERIFY(pixelsOf(kept().persistentImage(), kBlack) > 1000);
        QVERIFY(pixelsOf(small().screenImage(), kBlack) > 600);
        for (const char* arrow : {"ImageA", "ImageB", "Image1", "Image2"}) {
            auto* label = control<QLabel>(QString::fromLatin1(arrow));
            QVERIFY2(label->isVisibleTo(window()) && !label->pixmap().isNull(), arrow);
        }

        // The live canvas is switched on and another window is shown, so showing this screen again
        // activates it exactly once; afterwards the live canvas must still be the one showing.
        janela().MostrarTelaViva();
        Form8::instance().show();
        settle();
        const int before = form().activationCount();
        form().show();
        settle();
        QCOMPARE(form().activationCount(), before + 1);
        QVERIFY(!kept().isVisibleTo(window()));
        QVERIFY(live().isVisibleTo(window()));
        // Returns to the kept canvas, which is the state the other tests expect.
        janela().MostrarTelaPermanente();
    }

    // ---- the example list and a reload --------------------------------------------

    void exampleFillsTheEquationOnly() {
        auto* examples = control<QComboBox>(QStringLiteral("Combo1"));
        const QImage before = kept().persistentImage();
        // setCurrentIndex does not emit activated, so the signal is emitted by hand as a user's
        // choice would.
        examples->setCurrentIndex(6);
        emit examples->activated(6);
        settle();
        QCOMPARE(control<QLineEdit>(QStringLiteral("Equação"))->text(), QStringLiteral("x^3+x^2-14x-24=0"));
        // Choosing an example only fills the equation: no drawing and no message.
        QCOMPARE(kept().persistentImage(), before);
        QVERIFY(recorder.messages.isEmpty());
    }

    void leftAndShownAgainIsAtItsDesign() {
        control<QLineEdit>(QStringLiteral("Equação"))->setText(QStringLiteral("x^3=8"));
        control<QAbstractButton>(QStringLiteral("Command4"))->click();
        // Text1 holds the equation with its second side moved across, here x^3=8 becoming x^3-(8).
        QCOMPARE(control<QLineEdit>(QStringLiteral("Text1"))->text(), QStringLiteral("x^3-(8)"));
        const QImage drawn = kept().persistentImage();

        // Closing the page and showing it again reloads the screen from its design.
        shell::closePage(shell::Window::Cubic);
        settle();
        form().show();
        settle();
        QCOMPARE(control<QLineEdit>(QStringLiteral("Equação"))->text(), QStringLiteral("x^3-13x+12=0"));
        // Text1 is back to its design text, its own name, and the list holds eight items, not a
        // second copy.
        QCOMPARE(control<QLineEdit>(QStringLiteral("Text1"))->text(), QStringLiteral("Text1"));
        QCOMPARE(control<QComboBox>(QStringLiteral("Combo1"))->count(), 8);
        QVERIFY(kept().persistentImage() != drawn);
        // The root x = 2 of the last drawing is gone: the axes alone again.
        QVERIFY(pixelsOf(kept().persistentImage(), platform::paletteColour(12)) == 0);
        QVERIFY(kept().isVisibleTo(window()));
        QVERIFY(!live().isVisibleTo(window()));
    }
};

// Builds the application and runs the private slots in the order they are declared, with init
// before each test.
QTEST_MAIN(Form2FrameTest)
#include "Form2FrameTest.moc"
