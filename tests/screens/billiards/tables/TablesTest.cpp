// The billiards screen through its real window: the frame and its texts, the
// three tables as pixels, placing the balls by presses with the inside checks,
// the focus markers, the alignments, erasing, restarting and closing.
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <cmath>

#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "shell/Navigation.h"
#include "tests/screens/billiards/BilliardsScreen.h"
#include "tests/support/DialogRecorder.h"

using namespace billiards_test;

namespace {

// The height of the hyperbola's branches at x = ±8. From y = sqrt((16x² − 144)/9) at x = 8: 16·64
// − 144 = 880, over 9, so h = sqrt(880)/3 ≈ 9.89.
const double h = std::sqrt(880.0) / 3.0;
const QRgb kTableBlue = qRgb(0, 0, 255);
const QRgb kWhite = qRgb(255, 255, 255);

// The colour shows on the pixel of the world point or on one next to it.
bool colourNear(const QImage& image, double x, double y, QRgb colour, int reach = 1) {
    const QPoint p = table()->pixelOf(x, y);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (image.rect().contains(q) && (image.pixel(q) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
        }
    return false;
}




}  // namespace

class TablesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void frameAndTexts();
    void buttons_data();
    void buttons();
    void speedBar();
    void speedBarMoves_data();
    void speedBarMoves();
    void tablePixels_data();
    void tablePixels();
    void focusMarkersOfEachTable();
    void pressesPlaceBothBalls();
    void insideMessages_data();
    void insideMessages();
    void afterAFailedCheckTheNextPressOnlyResets();
    void noTableNoChecks();
    void twoPressesInOneColumn();
    void focusMarkerPress_data();
    void focusMarkerPress();
    void ellipticAlignment();
    void parabolicAlignments();
    void hyperbolicAlignment();
    void refusedAlignments_data();
    void refusedAlignments();
    void eraseKeepsTitleAndCoordinates();
    void restartEqualsDraw_data();
    void restartEqualsDraw();
    void closingKeepsTheFields();

private:
    DialogRecorder answerer_;
};

void TablesTest::initTestCase() {
    platform::installFontSubstitutions();
    platform::setDialogAnswerer(&answerer_);
}

// Assigning a fresh recorder empties its messages while keeping the address the platform was
// given.
void TablesTest::init() {
    answerer_ = DialogRecorder();
    openAfresh();
}

void TablesTest::cleanup() {
    screen().unload();
    settle();
}

void TablesTest::frameAndTexts() {
    QMainWindow* w = window();
    QCOMPARE(w->windowTitle(), QStringLiteral("Form3"));
    auto* title = image("Label1");
    QCOMPARE(title->text(), QStringLiteral("BILHARES CÓNICOS"));
    QCOMPARE(title->pos(), QPoint(156, 20));
    // The title's style sheet holds the red colour.
    QVERIFY(title->styleSheet().contains("255, 0, 0"));
    QCOMPARE(title->font().pointSizeF(), 24.0);
    QVERIFY(title->font().bold());

    const struct {
        const char* name;
        int top;
        const char* text;
    } lines[] = {
        {"Label10", 16, "Comece por desenhar o billhar."},
        {"Label11", 37, "Depois faça dois clicks dentro do bilhar."},
        {"Label2", 58, "O primeiro click coloca a bola vermelha."},
        {"Label3", 79, "O segundo coloca a bola azul."},
        {"Label12", 101, "Depois, alinhe as bolas ou click no botão mover."},
        {"Label5", 122, "O botão mover bate a bola azul contra a vermelha."},
        {"Label4", 143, "A bola vermelha desloca-se fazendo a tabela."},
        {"Label9", 164, "Apenas são feitas tabelas contra linhas cónicas."},
    };
    int previousBottom = 0;
    for (const auto& line : lines) {
        QLabel* label = image(line.name);
        QCOMPARE(label->text(), QString::fromUtf8(line.text));
        QCOMPARE(label->pos(), QPoint(672, line.top));
        QVERIFY(label->styleSheet().contains("0, 0, 255"));
        // Sized to its text, and inside the instructions box.
        QCOMPARE(label->width(), label->sizeHint().width());
        // 652 + 345 is the right side of the column the speed frame occupies, so no instruction
        // runs past it.
        QVERIFY(label->geometry().right() < 652 + 345);
        // Each label starts no higher than one pixel above the previous label's bottom, so the
        // lines do not overlap.
        QVERIFY(label->y() >= previousBottom - 1);
        previousBottom = label->geometry().bottom();
    }
    for (const auto& [name, text, top] : {std::tuple{"Label6", "Bilhar elíptico", 224},
                                          std::tuple{"Label7", "Bilhar parabólico", 360},
                                          std::tuple{"Label8", "Bilhar hiperbólico", 500}}) {
        QLabel* heading = image(name);
        QCOMPARE(heading->text(), QString::fromUtf8(text));
        QCOMPARE(heading->pos(), QPoint(668, top));
        QVERIFY(heading->font().bold());
    }
    // The canvas and its pictures as the start-up step leaves them.
    platform::Canvas* c = table();
    // A 633-pixel square mapped from −12 to 12 on both axes. The negative height puts y = 12 at
    // the top, so world y grows upward.
    QCOMPARE(c->geometry(), QRect(4, 72, 633, 633));
    QVERIFY(c->persistent());
    QCOMPARE(c->scaleLeft(), -12.0);
    QCOMPARE(c->scaleTop(), 12.0);
    QCOMPARE(c->scaleWidth(), 24.0);
    QCOMPARE(c->scaleHeight(), -24.0);
    for (const char* name : {"Image1", "Image2", "Image3", "Image4"}) {
        QVERIFY(!image(name)->isVisibleTo(w));
        QCOMPARE(image(name)->size(), QSize(16, 16));
        QVERIFY(!image(name)->pixmap().isNull());
    }
    // Nothing drawn yet, so there is no blue on the kept image.
    QVERIFY(c->persistentImage().allGray());
    // The first press will place the red ball.
    QCOMPARE(screen().EstadoDosCliques, 1);
}

void TablesTest::buttons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("tip");
    const QString mover = "Fazer a bola azul chocar com a vermelha.";
    // All three Reiniciar buttons share one tip; the same holds for every Mover and every Apagar.
    const QString reiniciar = "Ir para a ficha anterior do tipo de função seleccionada.";
    const QString apagar = "Apagar a janela de desenho.";
    QTest::newRow("Command1") << "Command1" << "Desenhar" << QPoint(672, 264) << "Desenhar o bilhar elíptico.";
    QTest::newRow("Command2") << "Command2" << "Mover" << QPoint(738, 264) << mover;
    QTest::newRow("Command8") << "Command8" << "Alinhar" << QPoint(804, 264)
                              << "Colocar a bola vermelha sobre o foco mais próximo.";
    QTest::newRow("command13") << "command13" << "Reiniciar" << QPoint(870, 264) << reiniciar;
    QTest::newRow("Command11") << "Command11" << "Apagar" << QPoint(936, 264) << apagar;
    QTest::newRow("Command3") << "Command3" << "Desenhar" << QPoint(664, 400) << "Desenhar o bilhar parabólico.";
    QTest::newRow("Command5") << "Command5" << "Mover" << QPoint(719, 400) << mover;
    QTest::newRow("Command7") << "Command7" << "Alinhar H" << QPoint(774, 400)
                              << "Alinhar horizontalmente as duas bolas.";
    QTest::newRow("Command10") << "Command10" << "Alinhar F" << QPoint(830, 400)
                               << "Colocar a bola vermelha sobre o foco.";
    QTest::newRow("Command14") << "Command14" << "Reiniciar" << QPoint(885, 400) << reiniciar;
    QTest::newRow("Command12") << "Command12" << "Apagar" << QPoint(940, 400) << apagar;
    QTest::newRow("Command4") << "Command4" << "Desenhar" << QPoint(672, 540) << "Desenhar o bilhar hiperbólico.";
    QTest::newRow("Command6") << "Command6" << "Mover" << QPoint(738, 540) << mover;
    QTest::newRow("Command9") << "Command9" << "Alinhar" << QPoint(804, 540)
                              << "Alinhar as bolas vermelha e azul com o foco da hipérbole.";
    QTest::newRow("Command15") << "Command15" << "Reiniciar" << QPoint(870, 540) << reiniciar;
    // The hyperbolic erase button is the one named "Apagar" rather than CommandN.
    QTest::newRow("Apagar") << "Apagar" << "Apagar" << QPoint(936, 540) << apagar;
}

void TablesTest::buttons() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QPoint, place);
    QFETCH(QString, tip);
    auto* button = control<QToolButton>(name.toUtf8().constData());
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), tip);
    QCOMPARE(button->geometry(), QRect(place, QSize(45, 45)));
    QCOMPARE(button->font().family(), QStringLiteral("MS Serif"));
    QVERIFY(!button->icon().isNull());
    // Only the Reiniciar buttons carry the smaller icon.
    QCOMPARE(button->iconSize(), caption == "Reiniciar" ? QSize(16, 16) : QSize(32, 32));
    QVERIFY(button->isVisibleTo(window()));
}

void TablesTest::speedBar() {
    auto* frame = control<QGroupBox>("Frame1");
    QCOMPARE(frame->title(), QStringLiteral("Velocidade"));
    QCOMPARE(frame->geometry(), QRect(652, 624, 345, 61));
    auto* bar = control<QScrollBar>("HScroll1");
    QCOMPARE(bar->parentWidget(), frame);
    QCOMPARE(bar->geometry(), QRect(64, 24, 213, 17));
    // The design speed: a mid value of the 0 to 10 range.
    QCOMPARE(bar->value(), 5);
    QCOMPARE(bar->pageStep(), 2);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 10);
}

// 10 at the left end, 0 at the right end, and every way of moving the bar
// moves its thumb the way it points: to the right is faster.
void TablesTest::speedBarMoves_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("after");
    // "press N" clicks N pixels from the left end, "press N from the right" N pixels from the
    // right end. Arrows change the value by 1, a trough press by the page step of 2: 5 → 4, 5 → 6,
    // 5 → 3 and 5 → 7.
    QTest::newRow("right arrow") << 5 << "press 4 from the right" << 4;
    QTest::newRow("left arrow") << 5 << "press 4" << 6;
    QTest::newRow("trough right of the thumb") << 5 << "press 30 from the right" << 3;
    QTest::newRow("trough left of the thumb") << 5 << "press 30" << 7;
    // At either end, a press on the thumb leaves the value unchanged.
    QTest::newRow("thumb at the left end at 10") << 10 << "press 25" << 10;
    QTest::newRow("thumb at the right end at 0") << 0 << "press 25 from the right" << 0;
    QTest::newRow("key Right") << 5 << "key Right" << 4;
    QTest::newRow("key Left") << 5 << "key Left" << 6;
}

void TablesTest::speedBarMoves() {
    QFETCH(int, start);
    QFETCH(QString, how);
    QFETCH(int, after);
    auto* bar = control<QScrollBar>("HScroll1");
    bar->setValue(start);
    if (how.startsWith("key")) {
        QTest::keyClick(bar, how.endsWith("Right") ? Qt::Key_Right : Qt::Key_Left);
    } else {
        // The second word of the row's text is the pixel offset, e.g. "30" in "press 30 from the
        // right".
        const int offset = how.section(' ', 1, 1).toInt();
        const int x = how.endsWith("from the right") ? bar->width() - offset : offset;
        // The click lands at the bar's mid-height.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, bar->height() / 2));
    }
    settle();
    QCOMPARE(bar->value(), after);
}

void TablesTest::tablePixels_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<QPointF>>("onTheTable");
    QTest::addColumn<QList<QPointF>>("clear");
    QTest::newRow("elliptic") << "E" << "BILHAR ELÍPTICO"
                              << QList<QPointF>{{10, 0}, {0, 8}, {-10, 0}, {0, -8}, {6, 6.4}}
                              << QList<QPointF>{{0, 0}, {9, 0}, {0, 9}, {-6, 0.6}};
    QTest::newRow("parabolic") << "P" << "BILHAR PARABÓLICO"
                               << QList<QPointF>{{-8, 0}, {0, 8}, {0, -8}, {8, 0}, {8, 11}, {8, -11}, {8, 5}, {-6, 4}}
                               << QList<QPointF>{{0, 0}, {-9, 0}, {9, 0}, {8, 11.6}};
    QTest::newRow("hyperbolic") << "H" << "BILHAR HIPERBÓLICO"
                                << QList<QPointF>{{-3, 0}, {-5, 16.0 / 3}, {-5, -16.0 / 3}, {0, h}, {-7.9, h},
                                                  {7.9, h}, {0, -h}, {8, 0}, {8, 9}, {-8, h}}
                                << QList<QPointF>{{0, 0}, {-4, 0}, {0, 10.3}, {-2, 0}};
}

void TablesTest::tablePixels() {
    QFETCH(QString, row);
    QFETCH(QString, title);
    QFETCH(QList<QPointF>, onTheTable);
    QFETCH(QList<QPointF>, clear);
    drawTable(row);
    QCOMPARE(image("Label1")->text(), title);
    QCOMPARE(image("Label1")->width(), image("Label1")->sizeHint().width());
    const QImage kept = table()->persistentImage();
    for (const QPointF& p : onTheTable)
        QVERIFY2(colourNear(kept, p.x(), p.y(), kTableBlue), qPrintable(QString("no cushion at %1, %2").arg(p.x()).arg(p.y())));
    for (const QPointF& p : clear)
        QVERIFY2(colourNear(kept, p.x(), p.y(), kWhite, 0) && !colourNear(kept, p.x(), p.y(), kTableBlue, 0),
                 qPrintable(QString("drawn at %1, %2").arg(p.x()).arg(p.y())));
    // Only the table's own flag.
    QCOMPARE(screen().BilharElípticoDesenhado, qint16(row == "E" ? -1 : 0));
    QCOMPARE(screen().BilharParabólicoDesenhado, qint16(row == "P" ? -1 : 0));
    QCOMPARE(screen().BilharHiperbólicoDesenhado, qint16(row == "H" ? -1 : 0));
    // Blue is the one colour drawn.
    for (int y = 0; y < kept.height(); y += 3)
        for (int x = 0; x < kept.width(); x += 3) {
            const QRgb c = kept.pixel(x, y) & 0xFFFFFF;
            QVERIFY(c == (kTableBlue & 0xFFFFFF) || c == (kWhite & 0xFFFFFF));
        }
    if (row == "H") {
        // The right branch shows as separate dots.
        int dotsOnTheBranch = 0, runs = 0;
        bool in = false;
        // 501 samples from x = 3 to x = 8 in steps of 0.01 along the upper right branch. A run is
        // each place where a blue sample follows a non-blue one.
        for (int i = 0; i <= 500; ++i) {
            const double x = 3 + i * 0.01;
            const bool on = colourNear(kept, x, std::sqrt((16 * x * x - 144) / 9), kTableBlue, 0);
            dotsOnTheBranch += on;
            runs += on && !in;
            in = on;
        }
        // More than 20 separate runs, and fewer than 400 of the 501 samples blue, show a dotted
        // branch rather than a solid line.
        QVERIFY(runs > 20);
        QVERIFY(dotsOnTheBranch < 400);
    }
}

void TablesTest::focusMarkersOfEachTable() {
    const double pixel = pixelWorld();
    // The ellipse has foci at ±6, since 100 − 64 = 36.
    click("Command1");
    QVERIFY(image("Image3")->isVisible() && image("Image4")->isVisible());
    QVERIFY(near(pointOf(image("Image3")), {-6, 0}, pixel));
    QVERIFY(near(pointOf(image("Image4")), {6, 0}, pixel));
    // The parabola y² = 8(x + 8) has one focus, at −6. Its right marker hides.
    click("Command3");
    QVERIFY(image("Image3")->isVisible());
    QVERIFY(!image("Image4")->isVisible());
    QVERIFY(near(pointOf(image("Image3")), {-6, 0}, pixel));
    // x²/9 − y²/16 = 1 has foci at ±5, since 9 + 16 = 25.
    click("Command4");
    QVERIFY(image("Image3")->isVisible() && image("Image4")->isVisible());
    QVERIFY(near(pointOf(image("Image3")), {-5, 0}, pixel));
    QVERIFY(near(pointOf(image("Image4")), {5, 0}, pixel));
    // The marker's picture is centred on the focus it stands for.
    const QImage grab = table()->grab().toImage();
    const QPoint focus = table()->pixelOf(-5, 0);
    // The grabbed screen shows a black pixel at the focus, at the centre of the marker's picture.
    QCOMPARE(grab.pixel(focus) & 0xFFFFFF, qRgb(0, 0, 0) & 0xFFFFFF);
}

void TablesTest::pressesPlaceBothBalls() {
    click("Command1");
    const double pixel = pixelWorld();
    // The first press sets the click state to 2 and shows only the red picture, Image2.
    pressAt(2, 3);
    QCOMPARE(screen().EstadoDosCliques, 2);
    QVERIFY(image("Image2")->isVisible());
    QVERIFY(!image("Image1")->isVisible());
    QVERIFY(std::abs(screen().XVermelha - 2) < pixel && std::abs(screen().YVermelha - 3) < pixel);
    // The picture's corner is x - 0.3, y + 0.28 of the stored place.
    const QPointF corner = table()->childPosition(image("Image2"));
    QVERIFY(std::abs(corner.x() - (screen().XVermelha - 0.3)) < pixel);
    QVERIFY(std::abs(corner.y() - (screen().YVermelha + 0.28)) < pixel);
    // The stored place is the press position in single precision.
    QCOMPARE(screen().XVermelha, double(float(screen().XVermelha)));

    // The second press places the blue ball, Image1, and runs the inside check, which passes here.
    pressAt(-4, -1.5);
    QCOMPARE(screen().EstadoDosCliques, 3);
    QVERIFY(image("Image1")->isVisible());
    QVERIFY(std::abs(screen().XAzul + 4) < pixel && std::abs(screen().YAzul + 1.5) < pixel);
    QVERIFY(near(pointOf(image("Image1")), {screen().XAzul, screen().YAzul}, pixel));
    QVERIFY(answerer_.messages.isEmpty());
    QCOMPARE(screen().BolasNoBilharElíptico, qint16(-1));
    // The red ball lies over the blue one.
    const QObjectList& order = table()->children();
    // A child later in the list is painted above earlier ones.
    QVERIFY(order.indexOf(image("Image2")) > order.indexOf(image("Image1")));

    // A press on a ball reaches the table: here it only resets the click state.
    pressAt(screen().XVermelha, screen().YVermelha);
    QCOMPARE(screen().EstadoDosCliques, 1);
    pressAt(screen().XAzul, screen().YAzul);
    QCOMPARE(screen().EstadoDosCliques, 2);
}

void TablesTest::insideMessages_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QPointF>("red");
    QTest::addColumn<QPointF>("blue");
    QTest::addColumn<QString>("message");
    const QString elipseV = "A bola vermelha deve estar dentro da elipse.";
    const QString elipseA = "A bola azul deve estar dentro da elipse.";
    const QString foraV = "A bola vermelha não está dentro do bilhar.";
    const QString foraA = "A bola azul não está dentro do bilhar.";
    // (9.5, 0) gives 0.9025 and (0, −7.9) gives 62.41/64, both below 1. (0, 8.5) gives 72.25/64
    // and (9, 5) gives 0.81 + 0.39, both above.
    QTest::newRow("ellipse inside") << "E" << QPointF(9.5, 0) << QPointF(0, -7.9) << "";
    QTest::newRow("ellipse red out") << "E" << QPointF(0, 8.5) << QPointF(0, 0) << elipseV;
    // On the ellipse the red ball is checked first, so with both out only the red message shows.
    QTest::newRow("ellipse both out") << "E" << QPointF(0, 8.5) << QPointF(11, 0) << elipseV;
    QTest::newRow("ellipse blue out") << "E" << QPointF(0, 0) << QPointF(9, 5) << elipseA;
    QTest::newRow("parabola inside") << "P" << QPointF(-7.5, 0) << QPointF(7.9, 11) << "";
    QTest::newRow("parabola red out") << "P" << QPointF(-9, 0) << QPointF(0, 0) << foraV;
    // Beyond the line x = 8. At (0, 8.5), y² = 72.25 exceeds 8·8 = 64.
    QTest::newRow("parabola blue beyond") << "P" << QPointF(0, 0) << QPointF(8.2, 0) << foraA;
    QTest::newRow("parabola blue above") << "P" << QPointF(0, 0) << QPointF(0, 8.5) << foraA;
    QTest::newRow("hyperbola inside") << "H" << QPointF(5, 1.2) << QPointF(-2.9, 0.2) << "";
    // (−4, 0) gives 16/9 > 1 on the far side of the left branch. (0, 9.95) lies above h ≈ 9.89.
    QTest::newRow("hyperbola red left") << "H" << QPointF(-4, 0) << QPointF(0, 0) << foraV;
    QTest::newRow("hyperbola red above") << "H" << QPointF(0, 9.95) << QPointF(0, 0) << foraV;
    // On the hyperbola, with both balls out, the blue message is the one shown.
    QTest::newRow("hyperbola red left, blue above") << "H" << QPointF(-4, 0) << QPointF(0, 10) << foraA;
    QTest::newRow("hyperbola blue left") << "H" << QPointF(0, 0) << QPointF(-6, 1) << foraA;
    QTest::newRow("hyperbola blue right") << "H" << QPointF(0, 0) << QPointF(8.1, 1) << foraA;
}

void TablesTest::insideMessages() {
    QFETCH(QString, row);
    QFETCH(QPointF, red);
    QFETCH(QPointF, blue);
    QFETCH(QString, message);
    drawTable(row);
    pressAt(red.x(), red.y());
    // The first press never checks, wherever it lands.
    QVERIFY(answerer_.messages.isEmpty());
    pressAt(blue.x(), blue.y());
    const qint16 flag = row == "E"   ? screen().BolasNoBilharElíptico
                        : row == "P" ? screen().BolasNoBilharParabólico
                                     : screen().BolasNoBilharHiperbólico;
    if (message.isEmpty()) {
        QVERIFY(answerer_.messages.isEmpty());
        QCOMPARE(flag, qint16(-1));
    } else {
        QCOMPARE(answerer_.messages.size(), 1);
        QCOMPARE(answerer_.messages[0].text, message);
        QCOMPARE(answerer_.messages[0].title, QStringLiteral("Talvira"));
        QCOMPARE(answerer_.messages[0].icon, platform::MessageIcon::Information);
        // A failed check leaves the row's balls flag at 0.
        QCOMPARE(flag, qint16(0));
    }
    // Both pictures stay where they were placed.
    QVERIFY(image("Image1")->isVisible() && image("Image2")->isVisible());
    QCOMPARE(screen().EstadoDosCliques, 3);
}

void TablesTest::afterAFailedCheckTheNextPressOnlyResets() {
    click("Command1");
    // Red at (0, 9) is outside the ellipse, since 81/64 > 1. The press at (0, 0) brings the one
    // message.
    pressAt(0, 9);
    pressAt(0, 0);
    QCOMPARE(answerer_.messages.size(), 1);
    const QPointF redBefore = pointOf(image("Image2"));
    // After a failed check, this press only resets the click state; the red picture stays put.
    pressAt(1, 1);
    QCOMPARE(screen().EstadoDosCliques, 1);
    QCOMPARE(pointOf(image("Image2")), redBefore);
    pressAt(1, 1);
    QCOMPARE(screen().EstadoDosCliques, 2);
    QVERIFY(std::abs(screen().XVermelha - 1) < pixelWorld());
    // This blue press passes, so the message count stays 1 and the flag is set.
    pressAt(2, 2);
    QCOMPARE(answerer_.messages.size(), 1);
    QCOMPARE(screen().BolasNoBilharElíptico, qint16(-1));
}

void TablesTest::noTableNoChecks() {
    // With no table drawn, presses anywhere place both balls, show nothing and set no balls flag.
    pressAt(11, 11);
    pressAt(-11, -11);
    QVERIFY(answerer_.messages.isEmpty());
    QCOMPARE(screen().EstadoDosCliques, 3);
    QCOMPARE(screen().BolasNoBilharElíptico, qint16(0));
    QCOMPARE(screen().BolasNoBilharParabólico, qint16(0));
    QCOMPARE(screen().BolasNoBilharHiperbólico, qint16(0));
    QVERIFY(image("Image1")->isVisible() && image("Image2")->isVisible());
}

void TablesTest::twoPressesInOneColumn() {
    click("Command1");
    pressAt(1, 2);
    pressAt(1, -3);
    // Both presses use the same column, so the stored x values match exactly.
    QCOMPARE(screen().XAzul, screen().XVermelha);
    QVERIFY(answerer_.messages.isEmpty());
    QVERIFY(near(pointOf(image("Image1")), {screen().XAzul, screen().YAzul}, pixelWorld()));
}

void TablesTest::focusMarkerPress_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<double>("focus");
    QTest::addColumn<bool>("doubleClick");
    for (const bool twice : {false, true}) {
        const char* how = twice ? ", double click" : "";
        QTest::addRow("ellipse left%s", how) << "E" << "Image3" << true << -6.0 << twice;
        QTest::addRow("ellipse right%s", how) << "E" << "Image4" << true << 6.0 << twice;
        QTest::addRow("parabola%s", how) << "P" << "Image3" << true << -6.0 << twice;
        // The hyperbola's markers do not move the red ball.
        QTest::addRow("hyperbola left%s", how) << "H" << "Image3" << false << 0.0 << twice;
        QTest::addRow("hyperbola right%s", how) << "H" << "Image4" << false << 0.0 << twice;
    }
}

void TablesTest::focusMarkerPress() {
    QFETCH(QString, row);
    QFETCH(QString, marker);
    QFETCH(bool, moves);
    QFETCH(double, focus);
    QFETCH(bool, doubleClick);
    drawTable(row);
    // Known values to show whether the press changed the stored red place.
    screen().XVermelha = 1.5;
    screen().YVermelha = 2.5;
    QWidget* m = image(marker.toUtf8().constData());
    // A press in the middle of the marker's picture; a double click is two
    // presses on the marker, neither of which reaches the table.
    const QPointF at = pointOf(m);
    pressAt(at.x(), at.y(), doubleClick);
    QCOMPARE(image("Image2")->isVisible(), moves);
    QVERIFY(!image("Image1")->isVisible());
    // On the hyperbola the press does nothing: the place is kept and the click state stays 1.
    if (!moves) {
        QCOMPARE(screen().XVermelha, 1.5);
        QCOMPARE(screen().EstadoDosCliques, 1);
        return;
    }
    QCOMPARE(screen().XVermelha, focus);
    QCOMPARE(screen().YVermelha, 0.0);
    QCOMPARE(screen().EstadoDosCliques, 2);
    QVERIFY(near(pointOf(image("Image2")), {focus, 0}, pixelWorld()));
    // The next press on the table places the blue ball and checks both.
    pressAt(0, 7.9);
    QCOMPARE(screen().EstadoDosCliques, 3);
    QVERIFY(answerer_.messages.isEmpty());
    // Whichever table is drawn, its balls flag must be non-zero.
    QVERIFY(screen().BolasNoBilharElíptico || screen().BolasNoBilharParabólico);
}

void TablesTest::ellipticAlignment() {
    // Before the check: refused.
    click("Command1");
    click("Command8");
    QCOMPARE(answerer_.messages.size(), 1);
    QCOMPARE(answerer_.messages[0].text, QStringLiteral("Não pode alinhar os pontos sem que eles estejam dentro do bilhar."));
    QVERIFY(!image("Image2")->isVisible());

    placeBalls("E", {0, 3}, {4, -2});
    // Red at (0, 3) is 6 from both foci, and the tie goes to the left one.
    click("Command8");  // equally near: the left focus
    QCOMPARE(screen().XVermelha, -6.0);
    QCOMPARE(screen().YVermelha, 0.0);
    QVERIFY(near(pointOf(image("Image2")), {-6, 0}, pixelWorld()));
    // At x 0.1 the right focus is nearer.
    screen().XVermelha = 0.1;
    click("Command8");
    QCOMPARE(screen().XVermelha, 6.0);
    QCOMPARE(screen().XAzul, 4.0);  // the blue ball stays
    // The click state stays 3, and no second message comes.
    QCOMPARE(screen().EstadoDosCliques, 3);
    QCOMPARE(answerer_.messages.size(), 1);
}

void TablesTest::parabolicAlignments() {
    placeBalls("P", {0, 2}, {5, 3});
    click("Command7");
    QCOMPARE(screen().Alinhamento, qint16(1));
    // Shown at the red ball's height; the stored height waits for the shot.
    QVERIFY(near(pointOf(image("Image1")), {5, 2}, pixelWorld()));
    QCOMPARE(screen().YAzul, 3.0);
    click("Command10");
    QCOMPARE(screen().Alinhamento, qint16(2));
    QCOMPARE(screen().XVermelha, -6.0);
    QCOMPARE(screen().YVermelha, 0.0);
    QVERIFY(near(pointOf(image("Image2")), {-6, 0}, pixelWorld()));
    click("Command7");
    QCOMPARE(screen().Alinhamento, qint16(1));
    QVERIFY(answerer_.messages.isEmpty());

    // "Alinhar F" needs no balls: a red ball never placed moves while hidden.
    click("Command3");
    click("Command10");
    QCOMPARE(screen().Alinhamento, qint16(2));
    QVERIFY(!image("Image2")->isVisible());
    QVERIFY(near(pointOf(image("Image2")), {-6, 0}, pixelWorld()));
    // "Alinhar H" before the check: refused.
    click("Command7");
    QCOMPARE(answerer_.messages.size(), 1);
    QCOMPARE(screen().Alinhamento, qint16(2));
}

void TablesTest::hyperbolicAlignment() {
    placeBalls("H", {1, 2}, {3, -1});
    click("Command9");
    // Blue moves upright onto the line from the left focus (−5, 0) through red (1, 2). At x = 3
    // that gives 2·(3 + 5)/(1 + 5) = 16/6 ≈ 2.6667.
    QVERIFY(std::abs(screen().YAzul - 2.0 * 8 / 6) < 1e-12);
    QVERIFY(near(pointOf(image("Image1")), {3, 2.6667}, pixelWorld()));
    QVERIFY(answerer_.messages.isEmpty());
    // Straight above the focus: nothing changes, and nothing is said.
    const QPointF before = pointOf(image("Image1"));
    // At x = −5 the line from the focus is upright and cannot reach blue's x, so the blue ball is
    // left where it was.
    screen().XVermelha = -5;
    screen().YVermelha = 3;
    click("Command9");
    QVERIFY(std::abs(screen().YAzul - 2.0 * 8 / 6) < 1e-12);
    QCOMPARE(pointOf(image("Image1")), before);
    QVERIFY(answerer_.messages.isEmpty());
    // Before any ball: the hidden blue ball moves to height 0.
    click("Command4");
    // Red at (0, 0) puts the line on y = 0, so blue at x 0 moves there. The hyperbolic alignment
    // never sets Alinhamento.
    screen().XVermelha = screen().YVermelha = screen().XAzul = 0;
    screen().YAzul = 4;
    click("Command9");
    QCOMPARE(screen().YAzul, 0.0);
    QVERIFY(!image("Image1")->isVisible());
    QCOMPARE(screen().Alinhamento, qint16(0));
}

void TablesTest::refusedAlignments_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPointF>("red");
    QTest::addColumn<QPointF>("blue");
    // The line from (−5, 0) through (−4, 6) has slope 6, so at x = 7 it reaches y = 72, far above
    // the table.
    QTest::newRow("hyperbolic, blue far above") << "H" << "Command9" << QPointF(-4, 6) << QPointF(7, 0);
    // At red's height 10.5, the point x = −7 gives y² = 110.25 against 8·1 = 8, outside the
    // parabola.
    QTest::newRow("Alinhar H, blue beside the parabola") << "P" << "Command7" << QPointF(6, 10.5) << QPointF(-7, 0);
}

void TablesTest::refusedAlignments() {
    QFETCH(QString, row);
    QFETCH(QString, button);
    QFETCH(QPointF, red);
    QFETCH(QPointF, blue);
    placeBalls(row, red, blue);
    QVERIFY(answerer_.messages.isEmpty());
    const QPointF blueShown = pointOf(image("Image1"));
    click(button.toUtf8().constData());
    QCOMPARE(answerer_.messages.size(), 1);
    QCOMPARE(answerer_.messages[0].text, QStringLiteral("Não pode alinhar os pontos sem que eles estejam dentro do bilhar."));
    // A refused alignment leaves every stored place, the blue picture and Alinhamento as they
    // were.
    QCOMPARE(screen().XAzul, blue.x());
    QCOMPARE(screen().YAzul, blue.y());
    QCOMPARE(screen().XVermelha, red.x());
    QCOMPARE(screen().YVermelha, red.y());
    QCOMPARE(pointOf(image("Image1")), blueShown);
    QCOMPARE(screen().Alinhamento, qint16(0));
}

void TablesTest::eraseKeepsTitleAndCoordinates() {
    // The elliptic, parabolic and hyperbolic erase buttons each clear the elliptic table.
    for (const char* erase : {"Command11", "Command12", "Apagar"}) {
        placeBalls("E", {1, 1}, {2, 2});
        // Alinhar F acts on the elliptic table too: red goes to −6 and Alinhamento to 2.
        click("Command10");
        QCOMPARE(screen().Alinhamento, qint16(2));
        click(erase);
        QVERIFY(table()->persistentImage().allGray());
        for (const char* name : {"Image1", "Image2", "Image3", "Image4"}) QVERIFY(!image(name)->isVisible());
        QCOMPARE(screen().BilharElípticoDesenhado, qint16(0));
        QCOMPARE(screen().BolasNoBilharElíptico, qint16(0));
        QCOMPARE(screen().Alinhamento, qint16(0));
        QCOMPARE(screen().EstadoDosCliques, 1);
        // The title and the stored places are kept; only the drawing, the flags and the state are
        // reset.
        QCOMPARE(image("Label1")->text(), QStringLiteral("BILHAR ELÍPTICO"));
        QCOMPARE(screen().XVermelha, -6.0);
        QCOMPARE(screen().XAzul, 2.0);
        // A move now finds no table.
        click("Command2");
        QCOMPARE(answerer_.messages.last().text, QStringLiteral("Comece por desenhar o tabuleiro do bilhar."));
    }
}

void TablesTest::restartEqualsDraw_data() {
    QTest::addColumn<QString>("draw");
    QTest::addColumn<QString>("restart");
    QTest::newRow("elliptic") << "Command1" << "command13";
    QTest::newRow("parabolic") << "Command3" << "Command14";
    QTest::newRow("hyperbolic") << "Command4" << "Command15";
}

void TablesTest::restartEqualsDraw() {
    QFETCH(QString, draw);
    QFETCH(QString, restart);
    click(draw.toUtf8().constData());
    const QImage drawn = table()->persistentImage();
    const QString title = image("Label1")->text();
    pressAt(1, 1);
    pressAt(2, 2);
    // A table drawn in between must not change what restart produces.
    click("Command4");  // another table in between
    click(restart.toUtf8().constData());
    // Restarting redraws the same pixels and title as drawing, and clears the balls and click
    // state.
    QCOMPARE(table()->persistentImage(), drawn);
    QCOMPARE(image("Label1")->text(), title);
    QCOMPARE(screen().EstadoDosCliques, 1);
    QVERIFY(!image("Image1")->isVisible() && !image("Image2")->isVisible());
    // All balls flags are 0, and the drawn flags sum to −1, so exactly one table is drawn.
    QCOMPARE(screen().BolasNoBilharElíptico + screen().BolasNoBilharParabólico + screen().BolasNoBilharHiperbólico, 0);
    QCOMPARE(screen().BilharElípticoDesenhado + screen().BilharParabólicoDesenhado + screen().BilharHiperbólicoDesenhado,
             -1);
}

void TablesTest::closingKeepsTheFields() {
    placeBalls("P", {1, 1}, {2, 2});
    click("Command7");
    control<QScrollBar>("HScroll1")->setValue(9);
    screen().ParaADireita = -1;
    // The page is closed and shown again. The controls come back at their design, while the
    // screen's fields keep their values.
    shell::closePage(shell::Window::Billiards);
    settle();
    screen().show();
    settle();
    // The controls at their design, the start-up step run again.
    QCOMPARE(image("Label1")->text(), QStringLiteral("BILHARES CÓNICOS"));
    // The 9 set above is lost: the bar is back at its design value 5.
    QCOMPARE(control<QScrollBar>("HScroll1")->value(), 5);
    QVERIFY(table()->persistentImage().allGray());
    for (const char* name : {"Image1", "Image2", "Image3", "Image4"}) QVERIFY(!image(name)->isVisible());
    QCOMPARE(screen().EstadoDosCliques, 1);
    QCOMPARE(screen().BilharParabólicoDesenhado, qint16(0));
    QCOMPARE(screen().BolasNoBilharParabólico, qint16(0));
    // The fields kept.
    QCOMPARE(screen().XVermelha, 1.0);
    QCOMPARE(screen().YAzul, 2.0);
    QCOMPARE(screen().Alinhamento, qint16(1));
    QCOMPARE(screen().ParaADireita, qint16(-1));
    // The first table drawn clears the alignment.
    click("Command3");
    QCOMPARE(screen().Alinhamento, qint16(0));
}

QTEST_MAIN(TablesTest)
#include "TablesTest.moc"
