// The hyperbola screen's frame, driven through the controls' names as the
// student would: the start-up step, the tab rule, the design of every page,
// the erase buttons and their flags, the example list, the plotter's fields
// and a reload. The graph window's own behaviour is shared with the ellipse
// screen and tested there.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/HyperbolaScreen.h"

namespace {

// Exact RGB values the checks compare palettes and pixels with; pixel reads from keptAt are
// compared against rgb() & 0xFFFFFF, so the alpha byte never takes part.
const QColor kBlack(0, 0, 0), kWhite(255, 255, 255), kLightBlue(0, 0, 255), kLightRed(255, 0, 0);

// Every image piece of the construction; at start-up each is checked to be 16×16 and placed at
// (15, 15) in the construction canvas's own scale.
QStringList pieces() {
    return {"Image1(1)", "Image1(2)", "Image1(3)", "Image1(4)", "Image2(1)", "Image3(1)", "Image3(2)", "Image4(1)",
            "Image4(2)", "Image4(3)", "Image4(4)", "Image4(5)", "Image5(1)", "Image5(2)", "Image6(1)", "Image6(2)"};
}

// The seven step boxes of the construction, in order; at start-up only Check2A is enabled, and
// none is ticked.
const QStringList kStepBoxes = {"Check2A", "Check2B", "Check2C", "Check2D", "Check2E", "Check2F", "Check2G"};

}  // namespace

// HyperbolaScreenAccess is inherited privately, as a class defaults to, and gives the test its
// screen helpers without making them part of the test object's interface.
class Form5FrameTest : public QObject, HyperbolaScreenAccess {
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase once, then init and cleanup around each test function, and around
    // each data row of a data-driven test.
    void initTestCase();
    void init();
    void cleanup();

    void startUpLeavesTheConstructionShowing();
    void startUpPutsTheSettingsAtTheirStart();
    void tabRule_data();
    void tabRule();
    void otherTabNumbersChangeNothing();
    void controlsAtTheirDesign_data();
    void controlsAtTheirDesign();
    void rightEquationsReadAsDrawn();
    void titleAndFrames();
    void eraseButtons_data();
    void eraseButtons();
    void exampleList_data();
    void exampleList();
    void plotterLeavesItsCoefficients();
    void screenLeftAndShownAgainIsAtItsDesign();

private:
    // Installed once, by address, as the platform's dialog answerer, so it must live as long as
    // the test object; its messages show whether any dialog was raised.
    DialogRecorder answerer_;
};

// Both calls change global platform state, so they are made once before any screen is opened.
void Form5FrameTest::initTestCase() {
    platform::installFontSubstitutions();
    platform::setDialogAnswerer(&answerer_);
}

void Form5FrameTest::init() {
    // Assigning a fresh recorder, instead of making a new object, clears the recorded messages
    // while the address given to setDialogAnswerer stays valid.
    answerer_ = DialogRecorder();
    openFresh();
}

void Form5FrameTest::cleanup() {
    // Unloading after every test means the next init opens the screen anew; settle() lets the
    // unload's pending work finish first.
    form().unload();
    settle();
}

void Form5FrameTest::startUpLeavesTheConstructionShowing() {
    // The screen from init is unloaded so the fields below are set before the next load, and the
    // test can tell which of them the start-up step resets.
    form().unload();
    settle();
    form().SemiEixoA = 7;
    form().HipérboleEsquerdaDesenhada = true;
    form().HipérboleDireitaDesenhada = true;
    form().hide();  // loads it hidden: the start-up step alone has run
    settle();
    QMainWindow* w = form().loadedWindow();
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("Form5"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Talvira"));
    // Neither drawing canvas is visible yet, because only the start-up step has run;
    // startUpPutsTheSettingsAtTheirStart shows the kept canvas appearing after the first
    // activation.
    QVERIFY(!kept().isVisibleTo(w));
    QVERIFY(!live().isVisibleTo(w));
    auto* construction = control<platform::Canvas>("Picture3");
    QVERIFY(construction->isVisibleTo(w));
    // All three canvases share one 633×633 square at (4, 72), so the construction canvas covers
    // the drawing canvases exactly.
    const QRect place(4, 72, 633, 633);
    for (const char* name : {"Picture1", "Picture2", "Picture3"})
        QCOMPARE(control<platform::Canvas>(name)->geometry(), place);
    QCOMPARE(control<QTabWidget>("SSTab1")->currentIndex(), 0);
    QVERIFY(control("FrameConstrução")->isVisibleTo(w));
    QVERIFY(!control("FrameGráficos")->isVisibleTo(w));
    QVERIFY(!control("FrameTangentes")->isVisibleTo(w));
    QVERIFY(!control("FrameOpçõesGráfico")->isVisibleTo(w));
    // The Gráficos and Tangentes pages share one position, the construction page sits 20 pixels
    // lower, and the options frame lies near the bottom of the column.
    QCOMPARE(control("FrameGráficos")->pos(), QPoint(648, 28));
    QCOMPARE(control("FrameTangentes")->pos(), QPoint(648, 28));
    QCOMPARE(control("FrameConstrução")->pos(), QPoint(648, 48));
    QCOMPARE(control("FrameOpçõesGráfico")->pos(), QPoint(650, 573));
    // The construction at its start: the first box alone enabled, none
    // ticked, every piece out of sight.
    for (const QString& name : kStepBoxes) {
        QCOMPARE(control<QCheckBox>(name)->isEnabled(), name == "Check2A");
        QVERIFY(!control<QCheckBox>(name)->isChecked());
        QCOMPARE(control(name)->toolTip(), QStringLiteral("Clique aqui para executar este item."));
    }
    for (const QString& name : pieces()) {
        // childPosition reports a position in the canvas's scale, as a floating-point value, hence
        // the 0.05 tolerance instead of an exact compare.
        const QPointF at = construction->childPosition(control(name));
        QVERIFY2(std::abs(at.x() - 15) < 0.05 && std::abs(at.y() - 15) < 0.05, qPrintable(name));
        QCOMPARE(control(name)->size(), QSize(16, 16));
    }
    for (const char* rod : {"Shape2", "Shape3", "Shape4", "Shape5"}) {
        const QPointF at = construction->childPosition(control(rod));
        QVERIFY2(std::abs(at.x() - 20) < 0.05 && std::abs(at.y() - 20) < 0.05, rod);
    }
    QCOMPARE(control("Shape2")->width(), 126);
    QCOMPARE(control("Shape4")->width(), 157);
    QCOMPARE(control("Shape5")->width(), 283);
    // The scale runs from -10 to 10 on both axes; the negative height makes y grow upward: top 10
    // plus height -20 gives a bottom edge of -10.
    QCOMPARE(construction->scaleLeft(), -10.0);
    QCOMPARE(construction->scaleTop(), 10.0);
    QCOMPARE(construction->scaleWidth(), 20.0);
    QCOMPARE(construction->scaleHeight(), -20.0);
    QCOMPARE(construction->backgroundColour(), kWhite);
    // Unlike the kept canvas, the construction canvas does not keep its drawing.
    QVERIFY(!construction->persistent());
    QCOMPARE(construction->penWidth(), 1);
    // The fields the start-up step sets; the others keep their values.
    QVERIFY(!form().HipérboleEsquerdaDesenhada);
    QVERIFY(!form().HipérboleDireitaDesenhada);
    // SemiEixoA keeps the 7 set before the load, while both drawn flags were reset to false.
    QCOMPARE(form().SemiEixoA, std::optional<double>(7));
    // Exemplos is indexed from 1: Exemplos[1] holds the equation at list index 0 and Exemplos[10]
    // the one at index 9, as exampleList checks.
    QCOMPARE(form().Exemplos[1], QStringLiteral("5x^2-25xy+5y^2-4x+20y+20=0"));
    QCOMPARE(form().Exemplos[10], QStringLiteral("13x^2+12xy-3y^2-15x-15y=0"));
}

void Form5FrameTest::startUpPutsTheSettingsAtTheirStart() {
    // The three labels act as colour swatches; Label1 matches the graph colour that janela()
    // reports.
    QCOMPARE(control<QLabel>("Label1")->palette().color(QPalette::Window), kLightBlue);
    QCOMPARE(control<QLabel>("Label2")->palette().color(QPalette::Window), kWhite);
    QCOMPARE(control<QLabel>("Label3")->palette().color(QPalette::Window), kBlack);
    QCOMPARE(janela().CorGráfico(), kLightBlue);
    auto* thickness = control<QComboBox>("ImageCombo1");
    // The thickness box offers four choices, and the starting thickness is 1.
    QCOMPARE(thickness->count(), 4);
    QCOMPARE(janela().Espessura(), std::optional<int>(1));
    QVERIFY(kept().persistent());
    QVERIFY(!live().persistent());
    // The first activation drew the axes and shows the kept canvas, behind
    // the construction.
    QMainWindow* w = form().loadedWindow();
    QVERIFY(kept().isVisibleTo(w));
    QVERIFY(!live().isVisibleTo(w));
    // The window range is -12 to 12, but the kept canvas's scale reaches further: -12 × 1.08 =
    // -12.96.
    QCOMPARE(janela().XMin(), std::optional<double>(-12));
    QCOMPARE(janela().YMax(), std::optional<double>(12));
    QCOMPARE(kept().scaleLeft(), -12.96);
    // A black pixel at the origin shows that the axes have been drawn on the kept canvas.
    QCOMPARE(keptAt(0, 0), kBlack.rgb() & 0xFFFFFF);
}

void Form5FrameTest::tabRule_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("construction");
    QTest::addColumn<bool>("graphs");
    QTest::addColumn<bool>("tangents");
    QTest::addColumn<bool>("options");
    // The options frame is hidden only on the construction page; the construction canvas follows
    // the construction page.
    QTest::newRow("Construção") << 0 << true << false << false << false;
    QTest::newRow("Gráficos") << 1 << false << true << false << true;
    QTest::newRow("Tangentes") << 2 << false << false << true << true;
}

void Form5FrameTest::tabRule() {
    QFETCH(int, tab);
    QFETCH(bool, construction);
    QFETCH(bool, graphs);
    QFETCH(bool, tangents);
    QFETCH(bool, options);
    QMainWindow* w = form().loadedWindow();
    // A red line is drawn and its image kept so that the check can prove changing pages leaves the
    // drawing alone.
    kept().setPenColour(kLightRed);
    kept().line(-10, -6, 10, 6);
    const QImage drawn = kept().persistentImage();
    auto check = [&] {
        QCOMPARE(control("FrameConstrução")->isVisibleTo(w), construction);
        QCOMPARE(control("FrameGráficos")->isVisibleTo(w), graphs);
        QCOMPARE(control("FrameTangentes")->isVisibleTo(w), tangents);
        QCOMPARE(control("Picture3")->isVisibleTo(w), construction);
        QCOMPARE(control("FrameOpçõesGráfico")->isVisibleTo(w), options);
        // The drawing window keeps its state and its drawing whatever the page.
        QVERIFY(kept().isVisibleTo(w));
        QVERIFY(!live().isVisibleTo(w));
        QCOMPARE(kept().persistentImage(), drawn);
    };
    auto* tabs = control<QTabWidget>("SSTab1");
    // Going first to another page, for example tab 2 → (2 + 1) % 3 = 0, makes the next
    // setCurrentIndex a real change that fires the tab rule.
    tabs->setCurrentIndex((tab + 1) % 3);
    settle();
    tabs->setCurrentIndex(tab);
    settle();
    check();
    // A click on the tab already selected runs the rule again.
    control("FrameConstrução")->setVisible(!construction);
    // setCurrentIndex on the page already selected emits nothing, so the tab bar's click signal is
    // emitted by hand.
    emit tabs->tabBarClicked(tab);
    settle();
    check();
}

void Form5FrameTest::otherTabNumbersChangeNothing() {
    auto* tabs = control<QTabWidget>("SSTab1");
    tabs->setCurrentIndex(1);
    settle();
    // QTabWidget ignores an index out of range; the current page and its frames stay as they were.
    tabs->setCurrentIndex(7);  // no such tab: Qt keeps the page
    settle();
    QCOMPARE(tabs->currentIndex(), 1);
    QVERIFY(control("FrameGráficos")->isVisibleTo(form().loadedWindow()));
}

void Form5FrameTest::controlsAtTheirDesign_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    const QString erase = "Apagar a janela de desenho.";
    const QString leftTangent = "Desenhar a tangente à hipérbole de equação à esquerda.";
    const QString rightTangent = "Desenhar a tangente à hipérbole de equação à direita.";
    // The tip defaults to empty, so any row without a tip asserts that the control has no tooltip
    // at all.
    auto row = [](const char* name, const QString& text, const QString& tip = QString()) {
        // Control names carry accented letters, so the name column is built with fromUtf8; the
        // leading and trailing spaces in the expected texts are part of the design and compared
        // exactly.
        QTest::newRow(name) << QString::fromUtf8(name) << text << tip;
    };
    // "Gráficos"
    row("HipérboleA", " 3");
    row("HipérboleB", "4 ");
    row("HipérboleA1", " 4");
    row("HipérboleB1", " 3");
    row("TranslHipérboleX", "0 ");
    row("TranslHipérboleY", "0");
    row("MinHipérbole", " -12");
    row("MaxHipérbole", " 12");
    row("Equação", "5x^2-25xy+5y^2-4x+20y+20=0");
    row("CentroHipérbole", "Desenhar centro", "Marque esta casa para que seja desenhado o centro da hipérbole.");
    row("AssímptotasHipérbole", "Desenhar assímptotas",
        "Marque esta casa para que sejam desenhados as assímptotas da hipérbole.");
    row("FocosHipérbole", "Desenhar focos", "Marque esta casa para que sejam desenhados os focos da hipérbole.");
    row("DirectrizesHipérbole", "Desenhar directrizes",
        "Marque esta casa para que sejam desenhados as directrizes da hipérbole.");
    row("VérticesHipérbole", "Desenhar vértices",
        "Marque esta casa para que sejam desenhados os vértices da hipérbole.");
    row("EixosHipérbole", "Desenhar eixos", "Marque esta casa para que sejam desenhados os eixos da hipérbole.");
    row("DesenharHipérbole1", "Desenhar", "Desenhar o gráfico da hipérbole  (equação da esquerda).");
    row("ApagarGráfico", "Apagar", erase);
    row("DesenharHipérbole2", "Desenhar", "Desenhar o gráfico da hipérbole  (equação da direita).");
    row("DesenharEquação", "Desenhar", "Desenhar o gráfico da função acima definida.");
    row("Apagar", "Apagar", erase);
    row("Label34", "Equação reduzida da hipérbole");
    row("Label33", "Equação geral da hipérbole");
    row("Label63", "Translação:");
    row("Label92", "Valores de y entre:");
    row("Label64", "=  1");
    row("Label91", "= 1");
    // "Tangentes"
    row("HipérboleC", " 3");
    row("HipérboleD", "4 ");
    row("HipérboleC1", " 3");
    row("HipérboleD1", " 4");
    row("AbcissaPonto", "6");
    row("PontoX", "2");
    row("PontoY", "1");
    row("EqRecta", "2x-6");
    row("DesenharHipérboleTangente1", "Desenhar", "Desenhar o gráfico da hipérbole de equação à esquerda.");
    row("DesenharHipérboleTangente2", "Desenhar", "Desenhar o gráfico da hipérbole de equação à direita.");
    row("Desenhar1", "Desenhar", "Desenhar a tangente da hipérbole de equação à esquerda.");
    row("Desenhar1A", "Desenhar", rightTangent);
    row("Desenhar2", "Desenhar", leftTangent);
    row("Desenhar2A", "Desenhar", rightTangent);
    row("Desenhar3", "Desenhar", leftTangent);
    row("Desenhar3A", "Desenhar", rightTangent);
    row("Command7", "Apagar", erase);
    row("Command9", "Apagar", erase);
    row("Command10", "Apagar", erase);
    row("Label35", "Tangente à hipérbole de equação");
    row("Label4", "Por um dos seus pontos");
    row("Label14", "Abcissa do ponto:");
    row("Label9", "Por um ponto exterior");
    row("Label10", "Coordenadas do ponto:");
    row("Label6", "Paralelas a uma recta");
    row("Label7", "Equação da recta:");
    row("Label8", "y =");
    // "Construção" and the options
    row("Recomeçar", "Recomeçar", "Recomeçar a sequência.");
    row("CorDoGráfico", "Cor do gráfico", "Escolher a cor com que o gráfico é desenhado.");
    row("CorDosEixos", "Cor dos eixos", "Escolher a cor do desenho dos eixos.");
    row("CopiarGráfico", "Copiar", "Copiar o gráfico para outra aplicação.");
    row("CorFundo", "Cor da janela", "Escolher a cor do fundo da janela de desenho.");
    row("EspessuraGráfico", "Espessura do gráfico", "Escolher a espessura do gráfico.");
    row("GuardarGráfico", "Guardar", "Guardar, como imagem .bmp, o gráfico da função.");
    // The plotter's scratch boxes, never shown.
    row("Text1", "Text1");
    row("Text4", "Text4");
}

void Form5FrameTest::controlsAtTheirDesign() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QWidget* c = control(name);
    QString shown;
    // Line edits are tried first, then every kind of button, check boxes and tool buttons
    // included, then labels; any other control leaves shown empty and can only match an empty
    // text.
    if (auto* box = qobject_cast<QLineEdit*>(c)) shown = box->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(c)) shown = button->text();
    else if (auto* label = qobject_cast<QLabel*>(c)) shown = label->text();
    QCOMPARE(shown, text);
    QCOMPARE(c->toolTip(), toolTip);
    if (auto* box = qobject_cast<QCheckBox*>(c)) QVERIFY(!box->isChecked());
    // Only the scratch boxes, whose names start with "Text", are required to be hidden.
    if (name.startsWith("Text")) QVERIFY(!c->isVisibleTo(form().loadedWindow()));
    // Every tool button among the rows must carry an icon.
    if (auto* button = qobject_cast<QToolButton*>(c)) QVERIFY(!button->icon().isNull());
}

// Each text box of the right equations stands under the fraction bar of its
// role: b under y², a under x², as the curve is drawn.
void Form5FrameTest::rightEquationsReadAsDrawn() {
    // A box counts as under a bar when its centre lies strictly between the bar's ends and its top
    // lies below the bar's top, widget y growing downward.
    auto under = [](const char* box, const char* bar) {
        const QRect b = control(box)->geometry();
        const QRect l = control(bar)->geometry();
        return b.center().x() > l.left() && b.center().x() < l.right() && b.top() > l.top();
    };
    QVERIFY(under("HipérboleB1", "Line8"));  // y² of "Gráficos"
    QVERIFY(under("HipérboleA1", "Line1"));  // x²
    QVERIFY(under("HipérboleD1", "Line6"));  // y² of "Tangentes"
    QVERIFY(under("HipérboleC1", "Line7"));  // x²
    // The left equation of the Tangentes page is checked the same way.
    QVERIFY(under("HipérboleC", "Line4"));
    QVERIFY(under("HipérboleD", "Line3"));
    QCOMPARE(control<QLabel>("Label23")->text(), QStringLiteral("y"));
    QCOMPARE(control<QLabel>("Label27")->text(), QStringLiteral("x"));
}

void Form5FrameTest::titleAndFrames() {
    auto* title = control<QLabel>("Label5");
    QCOMPARE(title->text(), QStringLiteral("HIPÉRBOLE"));
    QVERIFY(title->font().bold());
    QCOMPARE(title->font().pointSize(), 24);
    // The title's red colour comes from its style sheet, not its palette.
    QVERIFY(title->styleSheet().contains("255, 0, 0"));
    QCOMPARE(control<QGroupBox>("FrameConstrução")->title(), QStringLiteral("Sequência da construção da hipérbole"));
    QCOMPARE(control<QGroupBox>("FrameOpçõesGráfico")->title(), QStringLiteral("Opções sobre o gráfico"));
    auto* tabs = control<QTabWidget>("SSTab1");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Construção"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Gráficos"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Tangentes"));
    // The pages lie over the tab control, in front of it, and are not its
    // children; the construction canvas lies in front of both canvases.
    QWidget* client = tabs->parentWidget();
    for (const char* page : {"FrameConstrução", "FrameGráficos", "FrameTangentes", "FrameOpçõesGráfico", "Picture3"})
        QCOMPARE(control(page)->parentWidget(), client);
    // A widget's children list is in stacking order, later entries painted over earlier ones, so
    // the index comparisons check which control is in front.
    const QObjectList order = client->children();
    auto at = [&](const char* name) { return order.indexOf(control(name)); };
    QVERIFY(at("FrameTangentes") > at("FrameGráficos"));
    QVERIFY(at("FrameGráficos") > at("Picture3"));
    QVERIFY(at("Picture3") > at("FrameOpçõesGráfico"));
    QVERIFY(at("FrameConstrução") > at("SSTab1"));
    QVERIFY(at("Picture2") > at("Picture1"));
    // The example box shows its heading with exactly twelve leading spaces.
    QCOMPARE(control<QComboBox>("Combo1")->currentText(),
             QString(12, QLatin1Char(' ')) + QStringLiteral("Equações gerais de hipérboles"));
}

void Form5FrameTest::eraseButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("clearsTheFlags");
    // Only the Tangentes page's erase buttons clear both drawn flags; the Gráficos page's buttons
    // leave them set.
    QTest::newRow("ApagarGráfico") << "ApagarGráfico" << false;
    QTest::newRow("Apagar") << "Apagar" << false;
    QTest::newRow("Command7") << "Command7" << true;
    QTest::newRow("Command9") << "Command9" << true;
    QTest::newRow("Command10") << "Command10" << true;
}

void Form5FrameTest::eraseButtons() {
    QFETCH(QString, button);
    QFETCH(bool, clearsTheFlags);
    const QImage clean = kept().persistentImage();
    // The line from (-10, -6) to (10, 6) has slope 0.6 and passes through (5, 3); the thick pen
    // makes sure that pixel is covered.
    kept().setPenWidth(3);
    kept().setPenColour(kLightRed);
    kept().line(-10, -6, 10, 6);
    QVERIFY(kept().persistentImage() != clean);
    form().HipérboleEsquerdaDesenhada = true;
    form().HipérboleDireitaDesenhada = true;
    form().SemiEixoA = 4;
    form().AbcissaDoPonto = 2;
    click(button);
    // After any erase, (5, 3) is white again and the origin black, so the axes are redrawn on the
    // cleared canvas.
    QCOMPARE(keptAt(5, 3), kWhite.rgb() & 0xFFFFFF);
    QCOMPARE(keptAt(0, 0), kBlack.rgb() & 0xFFFFFF);
    QCOMPARE(form().HipérboleEsquerdaDesenhada, !clearsTheFlags);
    QCOMPARE(form().HipérboleDireitaDesenhada, !clearsTheFlags);
    // No erase button touches the semi-axis or the point's abscissa.
    QCOMPARE(form().SemiEixoA, std::optional<double>(4));
    QCOMPARE(form().AbcissaDoPonto, std::optional<double>(2));
}

void Form5FrameTest::exampleList_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("equation");
    QTest::newRow("first") << 0 << "5x^2-25xy+5y^2-4x+20y+20=0";
    QTest::newRow("fifth") << 4 << "6xy+4y^2+3y-45=0";
    QTest::newRow("last") << 9 << "13x^2+12xy-3y^2-15x-15y=0";
}

void Form5FrameTest::exampleList() {
    QFETCH(int, index);
    QFETCH(QString, equation);
    auto* examples = control<QComboBox>("Combo1");
    QCOMPARE(examples->count(), 10);
    // Typing another equation first makes the change of text visible even when the chosen example
    // happens to match.
    type("Equação", "x^2-y^2=1");
    const QImage before = kept().persistentImage();
    examples->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt raises only for user choices, so the
    // signal is emitted by hand.
    emit examples->activated(index);
    settle();
    QCOMPARE(control<QLineEdit>("Equação")->text(), equation);
    // Picking an example fills the equation box but draws nothing and raises no dialog.
    QCOMPARE(kept().persistentImage(), before);
    QVERIFY(answerer_.messages.isEmpty());
}

// The plotter's coefficients are no semi-axes: the fields the tangent
// buttons read and the drawn flags are left as they were.
void Form5FrameTest::plotterLeavesItsCoefficients() {
    // The flag and semi-axes are set to values the plotter must leave untouched.
    form().HipérboleEsquerdaDesenhada = true;
    form().SemiEixoA = 3;
    form().SemiEixoB = 4;
    // At x = 0 this equation gives y² = 6, so the curve crosses the y-axis at √6 ≈ 2.449, where
    // keptNear looks for the graph colour.
    type("Equação", "x^2-4xy+y^2-6=0");
    click("DesenharEquação");
    QVERIFY(answerer_.messages.isEmpty());
    QCOMPARE(form().SemiEixoA, std::optional<double>(3));
    QCOMPARE(form().SemiEixoB, std::optional<double>(4));
    QVERIFY(form().HipérboleEsquerdaDesenhada);
    QVERIFY(keptNear(0, std::sqrt(6.0), kLightBlue, 2));
    QCOMPARE(canvasesShown(), std::make_pair(true, false));
}

void Form5FrameTest::screenLeftAndShownAgainIsAtItsDesign() {
    control<QTabWidget>("SSTab1")->setCurrentIndex(2);
    // Changes on several pages, the step boxes, the drawing and the fields, all to be undone or
    // kept by leaving the screen.
    type("HipérboleC", "7");
    type("EqRecta", "x");
    control<QCheckBox>("FocosHipérbole")->setChecked(true);
    control<QCheckBox>("Check2B")->setEnabled(true);
    kept().setPenColour(kLightRed);
    kept().line(-10, -6, 10, 6);
    form().HipérboleEsquerdaDesenhada = true;
    form().HipérboleDireitaDesenhada = true;
    form().SemiEixoA = 6;
    form().SemiEixoB = 2;
    form().AbcissaDoPonto = 1.5;

    // Two rounds prove that a second leave and show also restores the design, not only the first
    // one.
    for (int round = 0; round < 2; ++round) {
        leaveScreen();
        form().show();
        settle();
        QMainWindow* w = form().loadedWindow();
        QCOMPARE(control<QTabWidget>("SSTab1")->currentIndex(), 0);
        QVERIFY(control("FrameConstrução")->isVisibleTo(w));
        QVERIFY(!control("FrameTangentes")->isVisibleTo(w));
        QVERIFY(!control("FrameOpçõesGráfico")->isVisibleTo(w));
        QCOMPARE(control<QLineEdit>("HipérboleC")->text(), QStringLiteral(" 3"));
        QCOMPARE(control<QLineEdit>("EqRecta")->text(), QStringLiteral("2x-6"));
        QVERIFY(!control<QCheckBox>("FocosHipérbole")->isChecked());
        QVERIFY(!control("Check2B")->isEnabled());
        // The red line through (5, 3) is gone, so the drawing does not survive leaving the screen.
        QCOMPARE(keptAt(5, 3), kWhite.rgb() & 0xFFFFFF);
        QCOMPARE(control<QComboBox>("Combo1")->count(), 10);
        // Only what the start-up step sets is set again.
        QVERIFY(!form().HipérboleEsquerdaDesenhada);
        QVERIFY(!form().HipérboleDireitaDesenhada);
        // The semi-axes and the abscissa are not set by the start-up step, so they keep the values
        // from before leaving.
        QCOMPARE(form().SemiEixoA, std::optional<double>(6));
        QCOMPARE(form().SemiEixoB, std::optional<double>(2));
        QCOMPARE(form().AbcissaDoPonto, std::optional<double>(1.5));
    }
}

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(Form5FrameTest)
#include "Form5FrameTest.moc"
