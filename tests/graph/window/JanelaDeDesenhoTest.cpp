// The graph window as the other screens carry it: the per-screen parameters
// change what the start-up step, the axes and the erase buttons do. Each case
// builds a small window with the controls a screen would have.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <memory>

#include "graph/Imagens.h"
#include "graph/JanelaDeDesenho.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"

namespace {

// Pixel checks compare only the RGB part of each pixel (masked with 0xFFFFFF), so these two
// colours are compared the same way whatever their alpha.
const QColor kBlack(0, 0, 0), kWhite(255, 255, 255);

// A screen's window with the graph window's controls, named as the
// parameters name them.
struct Screen {
    // The Screen owns only the main window. Every control is created with a parent, so Qt deletes
    // it with the window. The raw pointers are non-owning, and `second` or `options` stays null
    // when the parameters leave that control out.
    std::unique_ptr<QMainWindow> window = std::make_unique<QMainWindow>();
    platform::Canvas* kept = nullptr;
    platform::Canvas* live = nullptr;
    platform::Canvas* second = nullptr;
    QWidget* options = nullptr;
    QComboBox* examples = nullptr;
    QLineEdit* equation = nullptr;

    // Pass the same parameters given to the JanelaDeDesenho under test, because the names of the
    // arrows, the second canvas, the options frame and the swatches are taken from them.
    explicit Screen(const graph::ParâmetrosDaJanela& p) {
        auto* client = new QWidget;
        client->setObjectName(QStringLiteral("centralwidget"));
        window->setCentralWidget(client);
        window->resize(1008, 710);
        kept = new platform::Canvas(client);
        kept->setObjectName(QStringLiteral("Picture1"));
        // Each arrow is a 16×16 label, the size arrowheadPictures expects of the arrow images.
        for (const QString& name : {p.setaX, p.setaY}) {
            auto* arrow = new QLabel(kept);
            arrow->setObjectName(name);
            arrow->resize(16, 16);
        }
        live = new platform::Canvas(client);
        live->setObjectName(QStringLiteral("Picture2"));
        // An empty segundaJanela means no small canvas, and `second` stays null; cubic() names it
        // Picture3.
        if (!p.segundaJanela.isEmpty()) {
            second = new platform::Canvas(client);
            second->setObjectName(p.segundaJanela);
            second->setGeometry(644, 344, 357, 357);
            // The small canvas's arrows are always named Image1 and Image2, whatever setaX and
            // setaY say; cubicScreen looks up Image1 on it.
            for (const char* name : {"Image1", "Image2"}) {
                auto* arrow = new QLabel(second);
                arrow->setObjectName(QString::fromLatin1(name));
                arrow->resize(16, 16);
            }
        }
        // cubic() clears frameDeOpções, so on that screen `options` stays null and no swatches or
        // thickness box exist.
        if (!p.frameDeOpções.isEmpty()) {
            options = new QWidget(client);
            options->setObjectName(p.frameDeOpções);
            for (const QString& name : {p.amostraDoGráfico, p.amostraDaJanela, p.amostraDosEixos}) {
                auto* swatch = new QLabel(options);
                swatch->setObjectName(name);
            }
            auto* thickness = new QComboBox(options);
            thickness->setObjectName(QStringLiteral("ImageCombo1"));
        }
        examples = new QComboBox(client);
        examples->setObjectName(QStringLiteral("Combo1"));
        examples->setEditable(true);
        // This placeholder text is what examplesAreCutToTheScreensCount expects to remain after
        // loading, with no item selected.
        examples->setEditText(QStringLiteral("   Equações"));
        equation = new QLineEdit(client);
        equation->setObjectName(QStringLiteral("Equação"));
    }
};

// At 15 twips per pixel, topoTwips 1020 gives the top of 68 checked for both canvases, and {9750,
// 8100} gives the options frame position (650, 540).
graph::ParâmetrosDaJanela generalConics() {
    graph::ParâmetrosDaJanela p;
    p.topoTwips = 1020;
    p.fundoDaTelaViva = kWhite;
    p.visibilidadeInicial = graph::VisibilidadeInicial::ComoNoDesenho;
    p.setaX = QStringLiteral("Image1");
    p.setaY = QStringLiteral("Image2");
    p.amostraDoGráfico = QStringLiteral("Label11");
    p.amostraDaJanela = QStringLiteral("Label12");
    p.amostraDosEixos = QStringLiteral("Label13");
    p.lugarDoFrameDeOpções = {9750, 8100};
    p.esconderFrameDeOpções = false;
    p.númeroDeExemplos = 3;
    return p;
}

// SóAPermanente leaves only the kept canvas visible after start-up. With eixosMostramAPermanente
// false, Activar leaves whichever canvas is shown. With temDefinições false there is no thickness
// and the axes are black.
graph::ParâmetrosDaJanela cubic() {
    graph::ParâmetrosDaJanela p;
    p.fundoDaTelaViva = kWhite;
    p.visibilidadeInicial = graph::VisibilidadeInicial::SóAPermanente;
    p.eixosMostramAPermanente = false;
    p.temDefinições = false;
    p.frameDeOpções.clear();
    p.segundaJanela = QStringLiteral("Picture3");
    p.númeroDeExemplos = 2;
    return p;
}

// Four texts, more than either screen's count of 2 or 3, so the cut to the screen's count can be
// seen; the last one is never listed.
const QString kExamples[] = {QStringLiteral("x^3=0"), QStringLiteral("x^3-1=0"), QStringLiteral("x^3+x=0"),
                             QStringLiteral("not listed")};

// Counts pixels whose RGB is zero, ignoring alpha.
int blackIn(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == 0;
    return n;
}

// Unlike blackIn, this skips fully transparent pixels. It lists the rest in row-major order (y
// outer, x inner), and the expected lists are compared in that order.
QList<QPoint> blackDots(const QImage& image) {
    QList<QPoint> dots;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) {
                if ((image.pixel(x, y) & 0xFFFFFF) == 0) dots.append({x, y});
            }
    return dots;
}

}  // namespace

class JanelaDeDesenhoTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every slot, so all the cases draw their text with the substitutions in
    // place.
    void initTestCase() { platform::installFontSubstitutions(); }
    void generalConicsScreen();
    void cubicScreen();
    void examplesAreCutToTheScreensCount();
    void arrowheadPictures();
    void listPictures_data();
    void listPictures();
    void patternSamples();
};

// Each case hooks the component to its window with ligar before calling IniciarJanelaDeDesenho.
void JanelaDeDesenhoTest::generalConicsScreen() {
    graph::JanelaDeDesenho janela(generalConics());
    Screen s(generalConics());
    janela.ligar(s.window.get());
    janela.IniciarJanelaDeDesenho(kExamples);
    // 60 twips higher than on the other screens; both canvases as laid out.
    QCOMPARE(s.kept->geometry(), QRect(4, 68, 633, 633));
    QCOMPARE(s.live->geometry(), QRect(4, 68, 633, 633));
    QVERIFY(s.kept->isVisibleTo(s.window.get()));
    QVERIFY(s.live->isVisibleTo(s.window.get()));
    QCOMPARE(s.options->pos(), QPoint(650, 540));
    QVERIFY(s.options->isVisibleTo(s.window.get()));
    QCOMPARE(s.live->backgroundColour(), kWhite);
    QCOMPARE(janela.CorGráficoDaAmostra(), platform::paletteColour(9));
    // The window must be shown before Activar, because the checks that follow use isVisible, which
    // stays false while an ancestor is hidden.
    s.window->show();
    janela.Activar();
    // The axes show the kept canvas, with this screen's arrowheads on it.
    QVERIFY(!s.live->isVisible());
    QVERIFY(s.kept->findChild<QLabel*>(QStringLiteral("Image1"))->isVisible());
    QVERIFY(!s.kept->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().isNull());
    // Some black in the kept canvas's persistent image shows that the axes were drawn into it.
    QVERIFY(blackIn(s.kept->persistentImage()) > 0);
}

void JanelaDeDesenhoTest::cubicScreen() {
    graph::JanelaDeDesenho janela(cubic());
    Screen s(cubic());
    janela.ligar(s.window.get());
    janela.IniciarJanelaDeDesenho(kExamples);
    QVERIFY(s.kept->isVisibleTo(s.window.get()));
    QVERIFY(!s.live->isVisibleTo(s.window.get()));
    // No settings: no thickness, the axes black.
    QCOMPARE(janela.Espessura(), std::nullopt);
    QCOMPARE(janela.CorEixos(), kBlack);
    s.window->show();
    // A drawing left the live canvas shown: the axes leave it so.
    s.kept->hide();
    s.live->show();
    janela.Activar();
    QVERIFY(!s.kept->isVisible());
    QVERIFY(s.live->isVisible());
    QCOMPARE(s.kept->penColour(), kBlack);
    // The small window has axes of its own, in black.
    QCOMPARE(s.second->scaleLeft(), -12.96);
    QCOMPARE(s.second->penColour(), kBlack);
    const int axesOnly = blackIn(s.second->screenImage());
    QVERIFY(axesOnly > 0);
    QVERIFY(s.second->findChild<QLabel*>(QStringLiteral("Image1"))->isVisible());
    // Erasing empties the small window too and draws its axes again.
    s.second->setPenWidth(4);
    s.second->line(-10, 10, 10, -10);
    QVERIFY(blackIn(s.second->screenImage()) > axesOnly);
    janela.ApagarJanela();
    // (5, -5) lies on the line from (-10, 10) to (10, -10), so after erasing, white there shows
    // the line is gone.
    const QPointF onLine = s.second->toPixel(5, -5);
    QCOMPARE(s.second->screenImage().pixel(onLine.toPoint()) & 0xFFFFFF, kWhite.rgb() & 0xFFFFFF);
    // Only the letters differ from the first axes: they now have the
    // numbers' size.
    QVERIFY(std::abs(blackIn(s.second->screenImage()) - axesOnly) < 40);
    QCOMPARE(s.second->penWidth(), 1);
}

void JanelaDeDesenhoTest::examplesAreCutToTheScreensCount() {
    graph::JanelaDeDesenho janela(cubic());
    Screen s(cubic());
    janela.ligar(s.window.get());
    // Loading twice must still give 2 items, so IniciarJanelaDeDesenho replaces the list instead
    // of adding to it.
    for (int load = 0; load < 2; ++load) {
        janela.IniciarJanelaDeDesenho(kExamples);
        QCOMPARE(s.examples->count(), 2);
        QCOMPARE(s.examples->currentIndex(), -1);
        QCOMPARE(s.examples->currentText(), QStringLiteral("   Equações"));
    }
    s.examples->setCurrentIndex(1);
    janela.EscolherExemplo(kExamples);
    QCOMPARE(s.equation->text(), QStringLiteral("x^3-1=0"));
    // Once unhooked from its window the component touches nothing.
    janela.desligar();
    janela.ApagarJanela();
    janela.EscolherExemplo(kExamples);
    QCOMPARE(janela.Picture1(), nullptr);
}

void JanelaDeDesenhoTest::arrowheadPictures() {
    // The x arrow is a '>' with one dot per row from (0, 0) to (0, 8). The y arrow's dots are
    // listed in pairs, not in scan order.
    const QList<QPoint> x{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {3, 5}, {2, 6}, {1, 7}, {0, 8}};
    const QList<QPoint> y{{4, 0}, {3, 1}, {5, 1}, {2, 2}, {6, 2}, {1, 3}, {7, 3}, {0, 4}, {8, 4}};
    QCOMPARE(graph::imagemDaSetaX().size(), QSize(16, 16));
    QCOMPARE(blackDots(graph::imagemDaSetaX()), x);
    // Row by row: sort y's dots the same way.
    QList<QPoint> ySorted = y;
    // Sorting by (y, x) matches the row-major scan of blackDots.
    std::sort(ySorted.begin(), ySorted.end(), [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    QCOMPARE(blackDots(graph::imagemDaSetaY()), ySorted);
}

void JanelaDeDesenhoTest::listPictures_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("lineThickness");  // 0: not a thickness picture
    for (int n = 6; n <= 9; ++n) QTest::addRow("thickness %d", n) << n << n - 4;
    for (int n = 10; n <= 17; ++n) QTest::addRow("pattern %d", n) << n << 0;
}

void JanelaDeDesenhoTest::listPictures() {
    QFETCH(int, number);
    QFETCH(int, lineThickness);
    const QImage image = graph::imagemDaLista(number);
    QCOMPARE(image.size(), QSize(100, 20));
    int blackRowsInTheMiddle = 0;
    // Counts the black pixels in column 50, down the middle of the 100×20 picture.
    for (int y = 0; y < 20; ++y) blackRowsInTheMiddle += (image.pixel(50, y) & 0xFFFFFF) == 0;
    if (lineThickness) {
        QCOMPARE(blackRowsInTheMiddle, lineThickness);
    } else {
        // A thin frame round every pattern picture, and something inside.
        QCOMPARE(image.pixel(0, 0) & 0xFFFFFF, 0u);
        QCOMPARE(image.pixel(99, 19) & 0xFFFFFF, 0u);
        const QImage inside = image.copy(1, 1, 98, 18);
        QVERIFY(blackIn(inside) > 0);
    }
    // Number 5 is outside both ranges and gives a null image; every data row checks this.
    QVERIFY(graph::imagemDaLista(5).isNull());
}

// The samples of the closed pattern list: a frame round 0 solid, 1 empty and
// the six hatches, each unlike the others, at any size the box asks for.
void JanelaDeDesenhoTest::patternSamples() {
    for (QSize size : {QSize(24, 16), QSize(40, 12)}) {
        QList<QImage> samples;
        for (int pattern = 0; pattern <= 7; ++pattern) {
            const QImage sample = graph::amostraDoPadrão(pattern, size);
            QCOMPARE(sample.size(), size);
            QCOMPARE(sample.pixel(0, 0) & 0xFFFFFF, 0u);
            QCOMPARE(sample.pixel(size.width() - 1, size.height() - 1) & 0xFFFFFF, 0u);
            // At 24×16, for example, the interior is 22 × 14 = 308 pixels, so a hatch must have
            // between 1 and 153 black pixels.
            const int inside = (size.width() - 2) * (size.height() - 2);
            const int black = blackIn(sample.copy(1, 1, size.width() - 2, size.height() - 2));
            if (pattern == 0) QCOMPARE(black, inside);
            else if (pattern == 1) QCOMPARE(black, 0);
            else QVERIFY(black > 0 && black < inside / 2);
            // `samples` is rebuilt for each size, so each pattern must differ only from the others
            // at the same size.
            QVERIFY(!samples.contains(sample));
            samples << sample;
        }
    }
    // Pattern 8 is past the list, and a width of 2 leaves no interior; both give null images.
    QVERIFY(graph::amostraDoPadrão(8, QSize(24, 16)).isNull());
    QVERIFY(graph::amostraDoPadrão(2, QSize(2, 16)).isNull());
}

QTEST_MAIN(JanelaDeDesenhoTest)
#include "JanelaDeDesenhoTest.moc"
