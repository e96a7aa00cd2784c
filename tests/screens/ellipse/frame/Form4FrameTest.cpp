// The ellipse screen's frame and its drawing window, driven through the
// controls' names as the student would: start-up, activation, the tab rule,
// the axes, the options, copy, save, the example list and a reload.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <deque>

#include "graph/Imagens.h"
#include "graph/JanelaDeDesenho.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "tests/support/DialogRecorder.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "screens/ellipse/Form4.h"
#include "shell/Form8.h"
#include "shell/Navigation.h"
#include "ui_Form4.h"

namespace {


// Drives the ellipse screen through its controls, found by object name, and checks what they leave
// behind. Each case runs against a freshly loaded Form4 reached through its singleton instance.
// Helpers in the anonymous namespace flush deferred deletions and pending events after each
// action, so visibility and geometry checks see the state the screen's handlers leave. Pixel
// helpers read the kept canvas's image: they locate the axes as the longest runs of their colour,
// count tick runs and find where text starts. A DialogRecorder, installed once as the dialog
// answerer, feeds queued colours and file names to the screen and logs every dialog start and
// message; init resets it before each case.
Form4& screen() { return Form4::instance(); }
// Null while the screen is unloaded; control() checks for that before searching, so a lookup on an
// unloaded screen warns instead of crashing.
QMainWindow* window() { return screen().loadedWindow(); }

// findChild searches all descendants recursively, so nested frames and tab pages need no path. A
// miss logs the name and returns null, and the caller's QVERIFY or dereference then fails at that
// lookup. Names go through UTF-8 because many contain accented letters.
template <class T = QWidget>
T* control(const char* name) {
    T* w = window() ? window()->findChild<T*>(QString::fromUtf8(name)) : nullptr;
    if (!w) qWarning("no control %s", name);
    return w;
}

platform::Canvas* canvas(const char* name) { return control<platform::Canvas>(name); }

// Deferred deletions are flushed before other pending events. This way widgets of a window just
// unloaded are gone before the shows, paints and activations queued by the last step are
// processed.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Leaving the screen by its menu: unloaded, then loaded again hidden.
void leaveScreen() {
    shell::closePage(shell::Window::Ellipse);
    settle();
}

// The screen becomes active again after another window was.
void activateAgain() {
    // Showing another window first means the screen's show counts as a fresh activation.
    // secondActivationDrawsTheAxesOverTheDrawing relies on this and expects activationCount to
    // rise by exactly one.
    Form8::instance().show();
    settle();
    screen().show();
    settle();
}

// QVERIFY inside a helper returns only from the helper. A missing button is still recorded as a
// failure, but the case carries on. The settle afterwards lets the button's handler finish its
// queued work before the caller inspects anything.
void click(const char* name) {
    auto* button = control<QAbstractButton>(name);
    QVERIFY(button);
    button->click();
    settle();
}

// The alpha byte is masked off, so a grabbed widget image and the kept image compare equal on
// colour whatever their formats carry in alpha.
QRgb rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
bool isColour(const QImage& image, int x, int y, const QColor& c) { return rgb(image, x, y) == (c.rgb() & 0xFFFFFF); }

// The column of the y axis and the row of the x axis: the longest runs of
// the axes colour.
QPoint axesCrossing(const QImage& image, const QColor& axes) {
    // Comparisons are strict, so ties keep the first column or row found, and either coordinate
    // stays -1 when the colour is absent. On the 633-pixel kept canvas the full-length axes
    // through the middle beat any column or row that only crosses short tick marks.
    int bestColumn = -1, bestRow = -1, bestColumnCount = 0, bestRowCount = 0;
    for (int x = 0; x < image.width(); ++x) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) n += isColour(image, x, y, axes);
        if (n > bestColumnCount) bestColumnCount = n, bestColumn = x;
    }
    for (int y = 0; y < image.height(); ++y) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x) n += isColour(image, x, y, axes);
        if (n > bestRowCount) bestRowCount = n, bestRow = y;
    }
    return {bestColumn, bestRow};
}

// Separate runs of the colour along a row (or column), skipping one place.
int runsInRow(const QImage& image, int row, const QColor& c, int skipColumn) {
    // A run starts at each change from off to on. The skipped column always counts as off, so the
    // axis crossing the row is never counted as a tick. For example, on,on,off,on with the skip at
    // the last place gives 1 run, not 2.
    int runs = 0;
    bool in = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool on = x != skipColumn && isColour(image, x, row, c);
        if (on && !in) ++runs;
        in = on;
    }
    return runs;
}

// Same counting as runsInRow, down a column with one row skipped.
int runsInColumn(const QImage& image, int column, const QColor& c, int skipRow) {
    int runs = 0;
    bool in = false;
    for (int y = 0; y < image.height(); ++y) {
        const bool on = y != skipRow && isColour(image, column, y, c);
        if (on && !in) ++runs;
        in = on;
    }
    return runs;
}

// Leftmost pixel of a colour in a band of rows, left of a column.
int leftmostInBand(const QImage& image, int top, int bottom, int beforeColumn, const QColor& c) {
    // Scanning column by column from the left makes the first hit the smallest x in the band. The
    // band is clamped to the image's rows. The result is -1 when nothing of the colour lies left
    // of beforeColumn.
    for (int x = 0; x < beforeColumn; ++x)
        for (int y = std::max(0, top); y <= std::min(image.height() - 1, bottom); ++y)
            if (isColour(image, x, y, c)) return x;
    return -1;
}

// Pure primaries, so the exact RGB comparisons in isColour can match them.
const QColor kBlack(0, 0, 0), kWhite(255, 255, 255), kLightRed(255, 0, 0), kLightBlue(0, 0, 255);

// The screen shows each chosen colour as the background of a label, so its palette's Window role
// is the setting the student sees.
QColor swatch(const char* name) { return control<QLabel>(name)->palette().color(QPalette::Window); }

// A thick red diagonal over the kept canvas, crossing both axes away from
// the origin's numbers.
void drawRedDiagonal() {
    // The line from (-10,-6) to (10,6) passes through the world origin and through (5,3), the
    // point that later cases probe. Width 3 keeps a probe at a truncated pixel coordinate on the
    // line. Both canvases are marked, so the drawing is present whichever one is shown.
    for (platform::Canvas* c : {canvas("Picture1"), canvas("Picture2")}) {
        c->setPenWidth(3);
        c->setPenColour(kLightRed);
        c->line(-10, -6, 10, 6);
    }
}

}  // namespace

// Each private slot is one case. A slot named with _data supplies rows for the slot of the same
// name, which then runs once per row.
class Form4FrameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpLeavesTheConstructionShowing();
    void startUpPutsTheSettingsAtTheirStart();
    void firstActivationShowsTheKeptCanvas();
    void tabRule_data();
    void tabRule();
    void axesAsPixels();
    void secondActivationDrawsTheAxesOverTheDrawing();
    void eraseButtons_data();
    void eraseButtons();
    void colourOptions_data();
    void colourOptions();
    void cancelledColourChangesNothing_data();
    void cancelledColourChangesNothing();
    void thicknessAndPatternLists();
    void closedPatternListShowsItsChoice();
    void checkBoxCaptionsAreWhole();
    void copyPutsTheKeptImageOnTheClipboard();
    void saveWritesTheKeptImage_data();
    void saveWritesTheKeptImage();
    void saveRefusesAnotherExtension();
    void saveReportsAnUnwritableFile();
    void exampleList_data();
    void exampleList();
    void liveCanvasAroundADrawing();
    void keyboardTogglesAStepBoxOnly();
    void screenLeftAndShownAgainIsAtItsDesign();

private:
    // Its address is handed to the platform once, in initTestCase. init therefore assigns a fresh
    // value over it rather than replacing the object, and the installed pointer stays valid for
    // the whole run.
    DialogRecorder answerer_;
};

void Form4FrameTest::initTestCase() {
    // Font substitutions are installed before any case loads the screen, so every case measures
    // its numbers and captions in the same fonts.
    platform::installFontSubstitutions();
    platform::setDialogAnswerer(&answerer_);
}

void Form4FrameTest::init() {
    // Clears the queued answers and the logged requests and messages left by the previous case.
    answerer_ = DialogRecorder();
    // Every case starts on a freshly loaded, shown screen.
    screen().unload();
    settle();
    screen().show();
    settle();
}

void Form4FrameTest::cleanup() {
    // Unloading after each case keeps settings and drawings from leaking into the next row or
    // case.
    screen().unload();
    settle();
}

void Form4FrameTest::startUpLeavesTheConstructionShowing() {
    // init has already shown the screen, so it is unloaded again to undo that activation.
    screen().unload();
    settle();
    screen().hide();  // loads it hidden: the start-up step alone has run
    settle();
    QMainWindow* w = window();
    QVERIFY(w);
    // Both canvases hidden, the construction canvas over their place.
    QVERIFY(!canvas("Picture1")->isVisibleTo(w));
    QVERIFY(!canvas("Picture2")->isVisibleTo(w));
    QVERIFY(canvas("Picture3")->isVisibleTo(w));
    // All three canvases share this rectangle, which is why the construction canvas hides the
    // other two while it is visible.
    const QRect place(4, 72, 633, 633);
    for (const char* name : {"Picture1", "Picture2", "Picture3"}) QCOMPARE(canvas(name)->geometry(), place);
    // The pages.
    QCOMPARE(control<QTabWidget>("SSTab1")->currentIndex(), 0);
    QVERIFY(control("FrameConstrução")->isVisibleTo(w));
    QVERIFY(!control("FrameGráficos")->isVisibleTo(w));
    QVERIFY(!control("FrameTangentes")->isVisibleTo(w));
    QVERIFY(!control("FrameOpçõesGráfico1")->isVisibleTo(w));
    QCOMPARE(control("FrameGráficos")->pos(), QPoint(648, 28));
    QCOMPARE(control("FrameTangentes")->pos(), QPoint(648, 28));
    QCOMPARE(control("FrameConstrução")->pos(), QPoint(652, 52));
    QCOMPARE(control("FrameOpçõesGráfico1")->pos(), QPoint(650, 528));
    // The construction at its start.
    QVERIFY(control("Check1A")->isEnabled());
    for (const char* name : {"Check1B", "Check1C", "Check1D", "Check1E", "Check1G"}) QVERIFY(!control(name)->isEnabled());
    for (const char* name : {"Check1A", "Check1B", "Check1C", "Check1D", "Check1E", "Check1G"})
        QVERIFY(!control<QCheckBox>(name)->isChecked());
    platform::Canvas* construction = canvas("Picture3");
    // With scaleLeft -10 and width 20, x runs from -10 to 10; with top 10 and height -20, y runs
    // from 10 down to -10. The pictures start at (15,15), beyond both the right edge and the top,
    // so none is in view until a step moves it.
    for (const char* name : {"Image1(1)", "Image1(2)", "Image1(3)", "Image1(4)", "Image1(5)", "Image3(1)", "Image3(2)",
                             "Image4(1)", "Image4(2)", "Image4(3)", "Image4(4)", "Image4(5)"}) {
        const QPointF at = construction->childPosition(control(name));
        QVERIFY2(std::abs(at.x() - 15) < 0.05 && std::abs(at.y() - 15) < 0.05, name);
    }
    // Shape1 is placed at (20,20), likewise outside the visible world.
    const QPointF bar = construction->childPosition(control("Shape1"));
    QVERIFY(std::abs(bar.x() - 20) < 0.05 && std::abs(bar.y() - 20) < 0.05);
    // A negative scale height makes y grow upward, as on a mathematical plane.
    QCOMPARE(construction->scaleLeft(), -10.0);
    QCOMPARE(construction->scaleTop(), 10.0);
    QCOMPARE(construction->scaleWidth(), 20.0);
    QCOMPARE(construction->scaleHeight(), -20.0);
    // The fields of the start-up step.
    QCOMPARE(screen().ElipseDesenhada, qint16(0));
    // The example list shows this equation at index 2 (see exampleList), so this field is offset
    // by one from the list's rows. Index 13 lies past the 12 examples and stays empty.
    QCOMPARE(screen().Exemplos[3], QStringLiteral("5x^2+6x*y+5y^2-8=0"));
    QVERIFY(screen().Exemplos[13].isEmpty());
}

void Form4FrameTest::startUpPutsTheSettingsAtTheirStart() {
    // Each swatch label must agree with the matching colour held by the drawing window.
    QCOMPARE(swatch("Label1"), kLightBlue);
    QCOMPARE(swatch("Label2"), kWhite);
    QCOMPARE(swatch("Label3"), kBlack);
    QCOMPARE(swatch("Label4"), kLightRed);
    graph::JanelaDeDesenho& j = screen().janela();
    QCOMPARE(j.CorGráfico(), kLightBlue);
    QCOMPARE(j.CorGráficoDaAmostra(), kLightBlue);
    QCOMPARE(j.CorEixos(), kBlack);
    QCOMPARE(j.CorJanela(), kWhite);
    QCOMPARE(j.CorTextura(), kLightRed);
    // The list positions map to settings: thickness index 0 gives thickness 1, and pattern index 1
    // gives Transparent.
    auto* thickness = control<QComboBox>("ImageCombo1");
    auto* pattern = control<QComboBox>("ImageCombo2");
    QCOMPARE(thickness->count(), 4);
    QCOMPARE(thickness->currentIndex(), 0);
    QCOMPARE(pattern->count(), 8);
    QCOMPARE(pattern->currentIndex(), 1);
    QCOMPARE(j.Espessura(), std::optional<int>(1));
    QCOMPARE(j.PadrãoTextura(), std::optional<platform::FillStyle>(platform::FillStyle::Transparent));
    // Only Picture1 keeps its image. Copy, save and the pixel checks all read that kept image,
    // never the live canvas.
    QVERIFY(canvas("Picture1")->persistent());
    QVERIFY(!canvas("Picture2")->persistent());
    auto* examples = control<QComboBox>("Combo1");
    QCOMPARE(examples->count(), 12);
    QCOMPARE(examples->itemText(0), QStringLiteral("2x^2-4x*y+4y^2-2x-8y+9=0"));
    QCOMPARE(examples->itemText(11), QStringLiteral("9x^2+2x*y+9y^2-10=0"));
    // The shown text is a heading of 20 blanks plus a title, not one of the 12 items, so the count
    // is unaffected.
    QCOMPARE(examples->currentText(), QString(20, QLatin1Char(' ')) + QStringLiteral("Equações gerais de elipses"));
    // The live canvas keeps the button face until a window colour is chosen.
    QCOMPARE(canvas("Picture1")->backgroundColour(), kWhite);
    QCOMPARE(canvas("Picture2")->backgroundColour(), platform::buttonFaceColour());
}

void Form4FrameTest::firstActivationShowsTheKeptCanvas() {
    QMainWindow* w = window();
    // init's show is the first activation.
    QCOMPARE(screen().activationCount() > 0, true);
    QVERIFY(canvas("Picture1")->isVisibleTo(w));
    QVERIFY(!canvas("Picture2")->isVisibleTo(w));
    // The construction still covers them on "Construção".
    QVERIFY(canvas("Picture3")->isVisibleTo(w));
    graph::JanelaDeDesenho& j = screen().janela();
    // The world window is -12..12 on both axes. MargemX is 0.48, and the canvas scale adds twice
    // that on each side: -12 - 0.96 = -12.96, and the width is 24 + 2·0.96 = 25.92. The axes later
    // reach only ±12.48, one margin out.
    QCOMPARE(j.XMin(), std::optional<double>(-12));
    QCOMPARE(j.XMax(), std::optional<double>(12));
    QCOMPARE(j.YMin(), std::optional<double>(-12));
    QCOMPARE(j.YMax(), std::optional<double>(12));
    QCOMPARE(j.MargemX(), std::optional<double>(0.48));
    for (const char* name : {"Picture1", "Picture2"}) {
        platform::Canvas* c = canvas(name);
        QCOMPARE(c->scaleLeft(), -12.96);
        QCOMPARE(c->scaleTop(), 12.96);
        // Width and height are compared with a tolerance, since they come out of floating-point
        // sums.
        QVERIFY(std::abs(c->scaleWidth() - 25.92) < 1e-9);
        QVERIFY(std::abs(c->scaleHeight() + 25.92) < 1e-9);
        QCOMPARE(c->penWidth(), 1);
        QCOMPARE(c->penColour(), kBlack);
        QCOMPARE(c->fontName(), QStringLiteral("MS Serif"));
        QCOMPARE(c->fontSize(), 6.0);
        QVERIFY(c->fontBold());
    }
}

void Form4FrameTest::tabRule_data() {
    // The options frame appears only on the two pages that are not the construction.
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("construction");
    QTest::addColumn<bool>("graphs");
    QTest::addColumn<bool>("tangents");
    QTest::addColumn<bool>("options");
    QTest::newRow("Construção") << 0 << true << false << false << false;
    QTest::newRow("Gráficos") << 1 << false << true << false << true;
    QTest::newRow("Tangentes") << 2 << false << false << true << true;
}

void Form4FrameTest::tabRule() {
    QFETCH(int, tab);
    QFETCH(bool, construction);
    QFETCH(bool, graphs);
    QFETCH(bool, tangents);
    QFETCH(bool, options);
    QMainWindow* w = window();
    auto* tabs = control<QTabWidget>("SSTab1");
    // A failing QCOMPARE inside the lambda returns only from the lambda. The failure is still
    // recorded, and the second call still runs.
    auto check = [&] {
        QCOMPARE(control("FrameConstrução")->isVisibleTo(w), construction);
        QCOMPARE(control("FrameGráficos")->isVisibleTo(w), graphs);
        QCOMPARE(control("FrameTangentes")->isVisibleTo(w), tangents);
        QCOMPARE(canvas("Picture3")->isVisibleTo(w), construction);
        QCOMPARE(control("FrameOpçõesGráfico1")->isVisibleTo(w), options);
        // The drawing window keeps its state whatever the page.
        QVERIFY(canvas("Picture1")->isVisibleTo(w));
        QVERIFY(!canvas("Picture2")->isVisibleTo(w));
    };
    // From another page, then by clicking the tab already selected.
    tabs->setCurrentIndex((tab + 1) % 3);
    settle();
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
    settle();
    QCOMPARE(tabs->currentIndex(), tab);
    check();
    control("FrameOpçõesGráfico1")->setVisible(!options);  // the rule must put it back
    // The tab is already selected here, so this click changes no page. The visibility rule must
    // still run on it and restore the options frame.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
    settle();
    check();
}

void Form4FrameTest::axesAsPixels() {
    platform::Canvas* kept = canvas("Picture1");
    platform::Canvas* live = canvas("Picture2");
    const QImage image = kept->persistentImage();
    // The kept image has the canvas's 633-pixel size, so pixel positions match the widget's
    // coordinates.
    QCOMPARE(image.size(), QSize(633, 633));
    const QPoint origin = axesCrossing(image, kBlack);
    // The axes cross at the world's origin, halfway across the canvas.
    QVERIFY(std::abs(origin.x() - 316) <= 1);
    QVERIFY(std::abs(origin.y() - 316) <= 1);
    // 24 ticks on each axis, two pixels each side of it, none at the origin.
    QCOMPARE(runsInRow(image, origin.y() - 1, kBlack, origin.x()), 24);
    QCOMPARE(runsInRow(image, origin.y() + 1, kBlack, origin.x()), 24);
    QCOMPARE(runsInColumn(image, origin.x() - 1, kBlack, origin.y()), 24);
    QCOMPARE(runsInColumn(image, origin.x() + 1, kBlack, origin.y()), 24);
    QCOMPARE(runsInRow(image, origin.y() - 3, kBlack, origin.x()), 0);
    // The axes reach from -12.48 to 12.48.
    const QPointF left = kept->toPixel(-12.48, 0), right = kept->toPixel(12.48, 0);
    // The pixel just inside each end of the axis is black, and three pixels past the right end is
    // not.
    QVERIFY(isColour(image, int(left.x()) + 1, origin.y(), kBlack));
    QVERIFY(isColour(image, int(right.x()) - 1, origin.y(), kBlack));
    QVERIFY(!isColour(image, int(right.x()) + 3, origin.y(), kBlack));

    // The arrowheads lie on the canvas as pictures of their own: the widget
    // shows them, the kept image (what copy and save take) does not.
    auto* arrowX = control<QLabel>("ImageA");
    auto* arrowY = control<QLabel>("ImageB");
    QCOMPARE(arrowX->parentWidget(), kept);
    QVERIFY(arrowX->isVisibleTo(window()) && arrowY->isVisibleTo(window()));
    const QImage onScreen = kept->grab().toImage();
    // The offset (4,4) from the arrow picture's corner lands on the x axis's row. There the widget
    // shows black while the kept image does not.
    const QPoint tipX = arrowX->pos() + QPoint(4, 4);
    QCOMPARE(tipX.y(), origin.y());
    QVERIFY(isColour(onScreen, tipX.x(), tipX.y(), kBlack));
    QVERIFY(!isColour(image, tipX.x(), tipX.y(), kBlack));
    // These corners of the arrow pictures show black on screen but stay background white in the
    // kept image.
    for (QPoint dot : {QPoint(0, 0), QPoint(0, 8), QPoint(2, 2)}) {
        const QPoint at = arrowX->pos() + dot;
        QVERIFY(isColour(onScreen, at.x(), at.y(), kBlack));
        QVERIFY(isColour(image, at.x(), at.y(), kWhite));
    }
    const QPoint tipY = arrowY->pos() + QPoint(4, 0);
    QCOMPARE(tipY.x(), origin.x());
    for (QPoint dot : {QPoint(0, 4), QPoint(8, 4), QPoint(2, 2)}) {
        const QPoint at = arrowY->pos() + dot;
        QVERIFY(isColour(onScreen, at.x(), at.y(), kBlack));
        QVERIFY(isColour(image, at.x(), at.y(), kWhite));
    }

    // The number -12 of the y axis: 18 pixels left of the axis on the kept
    // canvas, 25 on the live one (its text may start a pixel in).
    const int row = int(kept->toPixel(0, -12).y());
    // The band spans ten rows around the row of y = -12 and stops left of the y axis, so it
    // catches only that number's text.
    const int keptLeft = leftmostInBand(image, row - 5, row + 4, origin.x() - 1, kBlack);
    const int liveLeft = leftmostInBand(live->screenImage(), row - 5, row + 4, origin.x() - 1, kBlack);
    QVERIFY2(keptLeft >= origin.x() - 18 && keptLeft <= origin.x() - 16, qPrintable(QString::number(origin.x() - keptLeft)));
    // The same band on the live canvas's screen image starts 7 pixels further left.
    QCOMPARE(keptLeft - liveLeft, 7);
    // A positive number's blank takes the place of the sign: " 12" starts
    // further right than "-12".
    const int rowUp = int(kept->toPixel(0, 12).y());
    const int positiveLeft = leftmostInBand(image, rowUp - 5, rowUp + 4, origin.x() - 1, kBlack);
    QVERIFY(positiveLeft > keptLeft);
    // The letters: "x" past the end of the x axis, "y" left of the top of
    // the y axis.
    bool letterX = false;
    // Searches right of the axis's end, in rows 4 to 19 below it, for any black pixel of the
    // letter.
    for (int x = int(right.x()) + 2; x < image.width(); ++x)
        for (int y = origin.y() + 4; y < origin.y() + 20; ++y) letterX |= isColour(image, x, y, kBlack);
    QVERIFY(letterX);
}

void Form4FrameTest::secondActivationDrawsTheAxesOverTheDrawing() {
    drawRedDiagonal();
    platform::Canvas* kept = canvas("Picture1");
    platform::Canvas* live = canvas("Picture2");
    // A drawing that left the live canvas shown.
    kept->hide();
    live->show();
    const int before = screen().activationCount();
    activateAgain();
    QCOMPARE(screen().activationCount(), before + 1);
    const QImage image = kept->persistentImage();
    const QPoint origin = axesCrossing(image, kBlack);
    // The curve stays where no axis lies; the axis lies over it where they cross.
    const QPointF onCurve = kept->toPixel(5, 3);
    QVERIFY(isColour(image, int(onCurve.x()), int(onCurve.y()), kLightRed));
    // The curve, three pixels thick, passes through the origin; the axes
    // lie over it there.
    for (int d = -1; d <= 1; ++d) {
        QVERIFY(isColour(image, origin.x(), origin.y() + d, kBlack));
        QVERIFY(isColour(image, origin.x() + d, origin.y(), kBlack));
    }
    // drawRedDiagonal left both pens red and three pixels wide. The activation must restore width
    // 1 and the axes colour on both.
    for (platform::Canvas* c : {kept, live}) {
        QCOMPARE(c->penWidth(), 1);
        QCOMPARE(c->penColour(), kBlack);
    }
    QVERIFY(kept->isVisibleTo(window()));
    QVERIFY(!live->isVisibleTo(window()));
    // Activation changes no field.
    QCOMPARE(screen().ElipseDesenhada, qint16(0));
}

void Form4FrameTest::eraseButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("clearsTheFlag");
    // All six buttons redraw the axes. Only Command5, Command6 and Command7 also reset
    // ElipseDesenhada.
    QTest::newRow("ApagarGráfico") << "ApagarGráfico" << false;
    QTest::newRow("Apagar") << "Apagar" << false;
    QTest::newRow("Command2") << "Command2" << false;
    QTest::newRow("Command5") << "Command5" << true;
    QTest::newRow("Command6") << "Command6" << true;
    QTest::newRow("Command7") << "Command7" << true;
}

void Form4FrameTest::eraseButtons() {
    QFETCH(QString, button);
    QFETCH(bool, clearsTheFlag);
    const QImage clean = canvas("Picture1")->persistentImage();
    drawRedDiagonal();
    // -1 differs from the start-up value 0, so a reset can be seen. SemiEixoA checks that erasing
    // leaves the other fields alone.
    screen().ElipseDesenhada = -1;
    screen().SemiEixoA = 4;
    // Proves the diagonal reached the kept image, so a white pixel afterwards means it was erased.
    QVERIFY(canvas("Picture1")->persistentImage() != clean);
    click(button.toUtf8().constData());
    // The kept canvas shows exactly the axes again (the letters now at the
    // numbers' size).
    const QImage erased = canvas("Picture1")->persistentImage();
    const QPointF onCurve = canvas("Picture1")->toPixel(5, 3);
    // The probe on the diagonal, at world (5,3), must be background white again.
    QVERIFY(isColour(erased, int(onCurve.x()), int(onCurve.y()), kWhite));
    const QPoint origin = axesCrossing(erased, kBlack);
    QCOMPARE(runsInRow(erased, origin.y() - 1, kBlack, origin.x()), 24);
    QCOMPARE(screen().ElipseDesenhada, clearsTheFlag ? qint16(0) : qint16(-1));
    QCOMPARE(screen().SemiEixoA, std::optional<double>(4));
}

void Form4FrameTest::colourOptions_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("swatchName");
    QTest::addColumn<QColor>("startColour");
    QTest::newRow("graph colour") << "CorDoGráfico" << "Label1" << kLightBlue;
    QTest::newRow("axes colour") << "CorDosEixos" << "Label3" << kBlack;
    QTest::newRow("window colour") << "CorFundo" << "Label2" << kWhite;
    QTest::newRow("fill colour") << "CorDaTextura" << "Label4" << kLightRed;
}

void Form4FrameTest::colourOptions() {
    QFETCH(QString, button);
    QFETCH(QString, swatchName);
    QFETCH(QColor, startColour);
    // Green is far from every start colour, so a swatch, pixel or setting showing it can only have
    // come from this choice.
    const QColor chosen(0, 128, 0);
    drawRedDiagonal();
    // The recorder answers the next colour dialog with this colour and logs the colour the dialog
    // opened on.
    answerer_.colours.push_back(chosen);
    click(button.toUtf8().constData());
    // The dialog opens on the current colour; the swatch takes the new one.
    QCOMPARE(answerer_.colourDialogStarts, QList<QColor>{startColour});
    QCOMPARE(swatch(swatchName.toUtf8().constData()), chosen);
    graph::JanelaDeDesenho& j = screen().janela();
    platform::Canvas* kept = canvas("Picture1");
    const QImage image = kept->persistentImage();
    const QPointF onCurve = kept->toPixel(5, 3);
    const bool curveKept = isColour(image, int(onCurve.x()), int(onCurve.y()), kLightRed);
    // The axes are searched for in the colour they should now have, since a new axes colour
    // changes what axesCrossing must look for.
    const QColor axes = (button == "CorDosEixos") ? chosen : kBlack;
    const QPoint origin = axesCrossing(image, axes);
    if (button == "CorDoGráfico") {
        QCOMPARE(j.CorGráfico(), chosen);
        QCOMPARE(j.CorGráficoDaAmostra(), chosen);
        QVERIFY(curveKept);
    } else if (button == "CorDosEixos") {
        // The axes again in the new colour over the drawing, which stays.
        QCOMPARE(j.CorEixos(), chosen);
        QVERIFY(curveKept);
        QCOMPARE(runsInRow(image, origin.y() - 1, chosen, origin.x()), 24);
        for (platform::Canvas* c : {kept, canvas("Picture2")}) QCOMPARE(c->penColour(), chosen);
    } else if (button == "CorFundo") {
        // Both canvases wiped to the new background, the axes over it.
        QCOMPARE(j.CorJanela(), chosen);
        QVERIFY(!curveKept);
        QVERIFY(isColour(image, int(onCurve.x()), int(onCurve.y()), chosen));
        QCOMPARE(kept->backgroundColour(), chosen);
        QCOMPARE(canvas("Picture2")->backgroundColour(), chosen);
        QCOMPARE(runsInRow(image, origin.y() - 1, kBlack, origin.x()), 24);
        QVERIFY(kept->isVisibleTo(window()));
    } else {
        QCOMPARE(j.CorTextura(), chosen);
        QVERIFY(curveKept);
    }
}

// Uses the same four buttons, swatches and start colours as colourOptions.
void Form4FrameTest::cancelledColourChangesNothing_data() { colourOptions_data(); }

void Form4FrameTest::cancelledColourChangesNothing() {
    QFETCH(QString, button);
    QFETCH(QString, swatchName);
    QFETCH(QColor, startColour);
    drawRedDiagonal();
    const QImage before = canvas("Picture1")->persistentImage();
    // An empty answer plays the student cancelling the dialog.
    answerer_.colours.push_back(std::nullopt);
    click(button.toUtf8().constData());
    QCOMPARE(answerer_.colourDialogStarts.size(), 1);
    QCOMPARE(swatch(swatchName.toUtf8().constData()), startColour);
    // Nothing at all changes: not the setting, not the drawing.
    QCOMPARE(canvas("Picture1")->persistentImage(), before);
    QCOMPARE(canvas("Picture1")->backgroundColour(), kWhite);
    // The live canvas keeps the button face, because only a chosen window colour replaces it.
    QCOMPARE(canvas("Picture2")->backgroundColour(), platform::buttonFaceColour());
    QCOMPARE(screen().janela().CorGráfico(), kLightBlue);
    QCOMPARE(screen().janela().CorEixos(), kBlack);
    QCOMPARE(screen().janela().CorJanela(), kWhite);
    QCOMPARE(screen().janela().CorTextura(), kLightRed);
}

void Form4FrameTest::thicknessAndPatternLists() {
    auto* tabs = control<QTabWidget>("SSTab1");
    // The two lists sit on the graphs page, so that page is opened first.
    tabs->setCurrentIndex(1);
    settle();
    auto* thickness = control<QComboBox>("ImageCombo1");
    auto* pattern = control<QComboBox>("ImageCombo2");
    // The buttons drop their lists open; choosing draws nothing.
    const QImage before = canvas("Picture1")->persistentImage();
    click("EspessuraGráfico");
    QVERIFY(thickness->view()->isVisible());
    thickness->hidePopup();
    // Index 3 gives thickness 4. For the patterns, index 0 gives Solid and index 7 gives
    // DiagonalCross.
    thickness->setCurrentIndex(3);
    QCOMPARE(screen().janela().Espessura(), std::optional<int>(4));
    click("PadrãoDaTextura");
    QVERIFY(pattern->view()->isVisible());
    pattern->hidePopup();
    pattern->setCurrentIndex(0);
    QCOMPARE(screen().janela().PadrãoTextura(), std::optional<platform::FillStyle>(platform::FillStyle::Solid));
    pattern->setCurrentIndex(7);
    QCOMPARE(screen().janela().PadrãoTextura(), std::optional<platform::FillStyle>(platform::FillStyle::DiagonalCross));
    QCOMPARE(canvas("Picture1")->persistentImage(), before);
    // No item chosen: the drawings keep the pen they have.
    thickness->setCurrentIndex(-1);
    QCOMPARE(screen().janela().Espessura(), std::nullopt);
    pattern->setCurrentIndex(-1);
    QCOMPARE(screen().janela().PadrãoTextura(), std::nullopt);
}

// Whether a picture stands whole, pixel for pixel, somewhere in another.
bool containsPicture(const QImage& where, const QImage& picture) {
    // Both images are converted to RGB32 so that format differences cannot spoil equality. Every
    // placement is tried, (W-w+1)·(H-h+1) copies in all, and a picture larger than the image is
    // never found.
    const QImage a = where.convertToFormat(QImage::Format_RGB32), b = picture.convertToFormat(QImage::Format_RGB32);
    for (int top = 0; top + b.height() <= a.height(); ++top)
        for (int left = 0; left + b.width() <= a.width(); ++left)
            if (a.copy(left, top, b.width(), b.height()) == b) return true;
    return false;
}

// The closed pattern list shows the whole of a picture of its choice, not the
// start of the word 'Nenhuma'; its place and its eight items stay, and the
// open list still shows the items' pictures.
void Form4FrameTest::closedPatternListShowsItsChoice() {
    control<QTabWidget>("SSTab1")->setCurrentIndex(1);
    settle();
    auto* pattern = control<QComboBox>("ImageCombo2");
    QCOMPARE(pattern->geometry(), QRect(232, 125, 53, 22));
    QCOMPARE(pattern->count(), 8);
    const QSize closed = pattern->iconSize();
    // The closed list's icon must be at least 16×12 for a whole sample to be shown.
    QVERIFY(closed.width() >= 16 && closed.height() >= 12);
    for (int item = 0; item < 8; ++item) {
        pattern->setCurrentIndex(item);
        const QImage shown = pattern->grab().toImage();
        QVERIFY2(containsPicture(shown, graph::amostraDoPadrão(item, closed)), qPrintable(QString::number(item)));
        // No other item's sample may appear, so each closed view is told apart from the other
        // seven.
        for (int other = 0; other < 8; ++other)
            if (other != item) QVERIFY(!containsPicture(shown, graph::amostraDoPadrão(other, closed)));
    }
    pattern->setCurrentIndex(1);
    // The item is set back to index 1, the start value, before the list is dropped open.
    click("PadrãoDaTextura");
    QVERIFY(pattern->view()->isVisible());
    QCOMPARE(pattern->view()->iconSize(), QSize(100, 20));
    const QImage open = pattern->view()->viewport()->grab().toImage();
    // 'Opaco' and a hatch, items not chosen and so drawn as they are.
    QVERIFY(containsPicture(open, graph::imagemDaLista(17)));
    QVERIFY(containsPicture(open, graph::imagemDaLista(10)));
    pattern->hidePopup();
}

// Whether a check box shows its whole caption: the caption's width in the
// box's face against the room its style leaves beside the indicator.
bool captionFits(QCheckBox* box) {
    // SE_CheckBoxContents is the room the style leaves beside the indicator. The caption fits when
    // its advance width in the box's font is no wider than that room.
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    return box->fontMetrics().horizontalAdvance(box->text()) <= room.width();
}

void Form4FrameTest::checkBoxCaptionsAreWhole() {
    control<QTabWidget>("SSTab1")->setCurrentIndex(1);
    settle();
    auto* graphs = control("FrameGráficos");
    for (QCheckBox* box : graphs->findChildren<QCheckBox*>()) QVERIFY2(captionFits(box), qPrintable(box->text()));

    // Against the layout as designed: "Directrizes" only grows to the right,
    // and no other control of the page has moved or changed its size.
    QMainWindow designed;
    // A second window built straight from the generated form gives the geometry as designed, to
    // compare with the loaded screen.
    Ui::Form4 design;
    design.setupUi(&designed);
    QVERIFY(!captionFits(design.DirectrizesElipse));  // the fault this guards against
    const QList<QWidget*> controls = design.FrameGráficos->findChildren<QWidget*>();
    // More than 30 controls keeps the comparison from passing on an empty or partial page.
    QVERIFY(controls.size() > 30);
    for (QWidget* designedControl : controls) {
        // Unnamed widgets cannot be matched by name in the loaded screen, so they are skipped.
        if (designedControl->objectName().isEmpty()) continue;
        auto* shown = graphs->findChild<QWidget*>(designedControl->objectName());
        QVERIFY2(shown, qPrintable(designedControl->objectName()));
        const QRect was = designedControl->geometry(), is = shown->geometry();
        if (shown == control("DirectrizesElipse")) {
            QCOMPARE(is.topLeft(), was.topLeft());
            QCOMPARE(is.height(), was.height());
            QVERIFY(is.width() > was.width());
            // Still inside the first box's border.
            QVERIFY(control("Shape8")->geometry().contains(is));
        } else {
            QVERIFY2(is == was, qPrintable(designedControl->objectName()));
        }
    }
}

void Form4FrameTest::copyPutsTheKeptImageOnTheClipboard() {
    drawRedDiagonal();
    // Text is placed on the clipboard first. Setting an image replaces it, so empty text
    // afterwards shows the copy took over the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    click("CopiarGráfico");
    const QImage copied = QGuiApplication::clipboard()->image();
    QVERIFY(!copied.isNull());
    const QImage kept = canvas("Picture1")->persistentImage();
    // Compared in RGB32, because the clipboard may hand back the image in another format.
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), kept.convertToFormat(QImage::Format_RGB32));
    // Not the widget: no arrowheads.
    const QPoint tip = control("ImageA")->pos() + QPoint(4, 4);
    QVERIFY(isColour(copied, tip.x(), tip.y(), kWhite));
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
}

void Form4FrameTest::saveWritesTheKeptImage_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // A name with no extension, or ending in a bare dot, is written with .bmp. An upper-case .BMP
    // is kept as typed.
    QTest::newRow("with extension") << "desenho.bmp" << "desenho.bmp";
    QTest::newRow("capital extension") << "desenho.BMP" << "desenho.BMP";
    QTest::newRow("no extension") << "desenho" << "desenho.bmp";
    QTest::newRow("a final dot") << "desenho." << "desenho.bmp";
}

void Form4FrameTest::saveWritesTheKeptImage() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    // The folder and its files are removed when the case ends.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    drawRedDiagonal();
    // The recorder answers the save dialog with this path.
    answerer_.fileNames.push_back(folder.filePath(typed));
    click("GuardarGráfico");
    QCOMPARE(answerer_.saveRequests.size(), 1);
    const platform::SaveRequest& request = answerer_.saveRequests.first();
    QCOMPARE(request.folder, QDir::homePath());
    QCOMPARE(request.filterText, QStringLiteral("Mapa de bits (*.bmp)"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("bmp"));
    QVERIFY(request.confirmOverwrite);
    QVERIFY(answerer_.messages.isEmpty());
    QImage saved;
    // The format is named explicitly, so a file written without the .bmp extension would still
    // load.
    QVERIFY(saved.load(folder.filePath(written), "BMP"));
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             canvas("Picture1")->persistentImage().convertToFormat(QImage::Format_RGB32));
}

void Form4FrameTest::saveRefusesAnotherExtension() {
    QTemporaryDir folder;
    // The first answer has a refused extension. The screen reports it and asks again, which gives
    // two save requests and one message.
    answerer_.fileNames.push_back(folder.filePath(QStringLiteral("desenho.png")));
    answerer_.fileNames.push_back(std::nullopt);  // then the student cancels
    click("GuardarGráfico");
    QCOMPARE(answerer_.saveRequests.size(), 2);
    QCOMPARE(answerer_.messages.size(), 1);
    QCOMPARE(answerer_.messages[0].text, QStringLiteral("Essa extensão não é permitida."));
    QCOMPARE(answerer_.messages[0].title, QStringLiteral("Talvira"));
    QCOMPARE(answerer_.messages[0].icon, platform::MessageIcon::None);
    // Neither answer leaves any file in the folder.
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

void Form4FrameTest::saveReportsAnUnwritableFile() {
    drawRedDiagonal();
    const QImage before = canvas("Picture1")->persistentImage();
    // A path in a folder that does not exist, so writing the file fails.
    answerer_.fileNames.push_back(QStringLiteral("/nonexistent-folder-of-talvira/desenho.bmp"));
    click("GuardarGráfico");
    QCOMPARE(answerer_.saveRequests.size(), 1);
    QCOMPARE(answerer_.messages.size(), 1);
    QCOMPARE(answerer_.messages[0].text, QStringLiteral("Não foi possível guardar o ficheiro."));
    QCOMPARE(answerer_.messages[0].icon, platform::MessageIcon::Information);
    QCOMPARE(canvas("Picture1")->persistentImage(), before);
    QVERIFY(window()->isVisible());
}

void Form4FrameTest::exampleList_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("equation");
    QTest::newRow("first") << 0 << "2x^2-4x*y+4y^2-2x-8y+9=0";
    QTest::newRow("third") << 2 << "5x^2+6x*y+5y^2-8=0";
    QTest::newRow("with sqr") << 6 << "37x^2+32x*y+13y^2-42sqr(5)x-6sqr(5)y=0";
    QTest::newRow("last") << 11 << "9x^2+2x*y+9y^2-10=0";
    // With no item chosen, the field gets the same equation the screen starts with (see
    // screenLeftAndShownAgainIsAtItsDesign).
    QTest::newRow("none chosen") << -1 << "31x^2-24x*y+21y^2-39=0";
}

void Form4FrameTest::exampleList() {
    QFETCH(int, index);
    QFETCH(QString, equation);
    auto* examples = control<QComboBox>("Combo1");
    const QImage before = canvas("Picture1")->persistentImage();
    examples->setCurrentIndex(index);
    // Qt emits activated only on user interaction, not on setCurrentIndex, so it is emitted by
    // hand as a student's choice would.
    emit examples->activated(index);
    settle();
    QCOMPARE(control<QLineEdit>("Equação")->text(), equation);
    // Choosing an example only fills the field: nothing is drawn and no message appears.
    QCOMPARE(canvas("Picture1")->persistentImage(), before);
    QVERIFY(answerer_.messages.isEmpty());
}

void Form4FrameTest::liveCanvasAroundADrawing() {
    QMainWindow* w = window();
    {
        // While a TelaViva exists, the window shows the wait cursor and the live canvas replaces
        // the kept one. Leaving its scope restores both.
        graph::TelaViva drawing(screen().janela());
        QCOMPARE(w->cursor().shape(), Qt::WaitCursor);
        QVERIFY(!canvas("Picture1")->isVisibleTo(w));
        QVERIFY(canvas("Picture2")->isVisibleTo(w));
    }
    QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(canvas("Picture1")->isVisibleTo(w));
    QVERIFY(!canvas("Picture2")->isVisibleTo(w));
    {
        graph::TelaViva drawing(screen().janela());
        // After this call the live canvas stays shown when the scope ends, but the cursor is still
        // restored.
        drawing.deixarTelaVivaMostrada();
    }
    QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!canvas("Picture1")->isVisibleTo(w));
    QVERIFY(canvas("Picture2")->isVisibleTo(w));
}

void Form4FrameTest::keyboardTogglesAStepBoxOnly() {
    auto* box = control<QCheckBox>("Check1A");
    QCOMPARE(box->toolTip(), QStringLiteral("Clique aqui para executar este item."));
    box->setFocus();
    // The space key toggles a focused box, so two presses return it to unchecked.
    QTest::keyClick(box, Qt::Key_Space);
    settle();
    QVERIFY(box->isChecked());
    QTest::keyClick(box, Qt::Key_Space);
    settle();
    QVERIFY(!box->isChecked());
    // A disabled box takes no press at all.
    auto* later = control<QCheckBox>("Check1B");
    QTest::mouseClick(later, Qt::LeftButton);
    settle();
    QVERIFY(!later->isChecked());
    QVERIFY(!later->isEnabled());
}

void Form4FrameTest::screenLeftAndShownAgainIsAtItsDesign() {
    auto* tabs = control<QTabWidget>("SSTab1");
    tabs->setCurrentIndex(2);
    // Changes to fields, check boxes, colours, lists and the drawing, all of which the reload must
    // undo.
    control<QLineEdit>("Equação")->setText(QStringLiteral("x^2+y^2=1"));
    control<QLineEdit>("Text18")->setText(QStringLiteral("7"));
    control<QCheckBox>("FocosElipse")->setChecked(true);
    answerer_.colours.push_back(QColor(0, 128, 0));
    click("CorDoGráfico");
    control<QComboBox>("ImageCombo1")->setCurrentIndex(2);
    drawRedDiagonal();
    // These fields are set directly, outside the controls, to see which ones the start-up step
    // sets again.
    screen().ElipseDesenhada = -1;
    screen().SemiEixoA = 6;
    screen().SemiEixoB = 2;
    screen().AbcissaDoPonto = 1.5;

    // Two rounds show that leaving and showing again returns the same design each time, not only
    // the first time.
    for (int round = 0; round < 2; ++round) {
        leaveScreen();
        screen().show();
        settle();
        QCOMPARE(control<QTabWidget>("SSTab1")->currentIndex(), 0);
        QVERIFY(control("FrameConstrução")->isVisibleTo(window()));
        QVERIFY(!control("FrameOpçõesGráfico1")->isVisibleTo(window()));
        QCOMPARE(control<QLineEdit>("Equação")->text(), QStringLiteral("31x^2-24x*y+21y^2-39=0"));
        QCOMPARE(control<QLineEdit>("Text18")->text(), QStringLiteral("2"));
        // The value is kept with its leading blank.
        QCOMPARE(control<QLineEdit>("ElipseA")->text(), QStringLiteral(" 5"));
        QVERIFY(!control<QCheckBox>("FocosElipse")->isChecked());
        QCOMPARE(swatch("Label1"), kLightBlue);
        QCOMPARE(screen().janela().CorGráfico(), kLightBlue);
        QCOMPARE(control<QComboBox>("ImageCombo1")->currentIndex(), 0);
        QCOMPARE(control<QComboBox>("Combo1")->count(), 12);
        QCOMPARE(control<QComboBox>("Combo1")->currentText(),
                 QString(20, QLatin1Char(' ')) + QStringLiteral("Equações gerais de elipses"));
        const QImage image = canvas("Picture1")->persistentImage();
        const QPointF onCurve = canvas("Picture1")->toPixel(5, 3);
        QVERIFY(isColour(image, int(onCurve.x()), int(onCurve.y()), kWhite));
        // Only what the start-up step sets is set again.
        QCOMPARE(screen().ElipseDesenhada, qint16(0));
        // The start-up step does not touch these three fields, so they keep the values set before
        // leaving.
        QCOMPARE(screen().SemiEixoA, std::optional<double>(6));
        QCOMPARE(screen().SemiEixoB, std::optional<double>(2));
        QCOMPARE(screen().AbcissaDoPonto, std::optional<double>(1.5));
    }
}

// Creates the application and runs every slot in order. initTestCase runs once, and init and
// cleanup wrap each case and each data row.
QTEST_MAIN(Form4FrameTest)
#include "Form4FrameTest.moc"
