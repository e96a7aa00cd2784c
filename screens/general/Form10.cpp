/*
 * Builds the general conics screen from its layout and routes every control event through the
 * singleton to one handler. ui_ exists only between createWindow and releaseControls, and every
 * handler dereferences it. janela_ holds the drawing-window state and lives as long as the screen.
 * startUp fills the example list before the drawing window is started with it, then places the
 * frames. The tab rule and the Seguinte/Anterior pair decide which frames show.
 */
#include "screens/general/Form10.h"

#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>

#include "platform/Twips.h"
#include "ui_Form10.h"

namespace {

// The drawing-window settings for this screen, handed to janela_ when the screen is constructed,
// before any window exists.
graph::ParâmetrosDaJanela parâmetrosDasGeneralidades() {
    graph::ParâmetrosDaJanela p;
    // The title stands lower here, so the drawing window rises by 60 twips.
    p.topoTwips = 1020;
    p.fundoDaTelaViva = QColor(255, 255, 255);
    p.visibilidadeInicial = graph::VisibilidadeInicial::ComoNoDesenho;
    // Controls are named by their object names in the layout.
    p.setaX = QStringLiteral("Image1");
    p.setaY = QStringLiteral("Image2");
    p.temDefinições = true;
    p.temTextura = false;
    p.amostraDoGráfico = QStringLiteral("Label11");
    p.amostraDaJanela = QStringLiteral("Label12");
    p.amostraDosEixos = QStringLiteral("Label13");
    p.frameDeOpções = QStringLiteral("FrameOpçõesGráfico");
    // The options frame's place, in twips.
    p.lugarDoFrameDeOpções = {9750, 8100};
    p.esconderFrameDeOpções = false;
    p.númeroDeExemplos = Form10::NúmeroDeExemplos;
    return p;
}

}  // namespace

// Built on first use. Handlers reach the screen through this accessor rather than a captured
// pointer.
Form10& Form10::instance() {
    static Form10 form;
    return form;
}

Form10::Form10()
    : shell::TopicScreen(shell::Window::General, QStringLiteral("Form10"), {120, 750}, true),
      janela_(parâmetrosDasGeneralidades()) {}

Form10::~Form10() = default;

// The rename runs right after setupUi, before frameWindow, janela_.ligar and the connections, so
// everything after it sees the name "CorDoGráfico(7)".
QMainWindow* Form10::createWindow() {
    auto* window = new QMainWindow;
    ui_ = std::make_unique<Ui::Form10>();
    ui_->setupUi(window);
    // The graph-colour button is element 7 of a control array, which keeps
    // its index in its name; the layout file can only carry it as "_7_".
    ui_->CorDoGráfico_7_->setObjectName(QStringLiteral("CorDoGráfico(7)"));
    frameWindow(window);
    janela_.ligar(window);
    ligarControlos(window);
    return window;
}

// janela_ is unlinked before ui_ is dropped; afterwards ui() returns nullptr, and no handler may
// run until createWindow runs again.
void Form10::releaseControls() {
    janela_.desligar();
    ui_.reset();
}

std::span<const QString> Form10::exemplosDaLista() const {
    // Skips the unused slot 0: entries 1 to 26.
    return std::span(Exemplos).subspan(1, NúmeroDeExemplos);
}

// ---------------------------------------------------------------------------
// Start-up and activation

void Form10::startUp() {
    // 1. The drawing window: canvases, thickness list, colours and swatches.
    // 3. The examples go into Combo1 with it, once the list is filled below.
    Exemplos[1] = QStringLiteral("3x^2+xy-2y^2-12x-2y+12=0");
    Exemplos[2] = QStringLiteral("5x^2+5y^2+6x*y-4x+4y-1=0");
    Exemplos[3] = QStringLiteral("x^2+2xy+y^2-2x-2y+1=0");
    Exemplos[4] = QStringLiteral("5x^2-2xy-5y^2+4x-20y-20=0");
    Exemplos[5] = QStringLiteral("x^2+2xy+2y^2+6y+9=0");
    Exemplos[6] = QStringLiteral("x^2+2xy+y^2+3x+3y+2=0");
    Exemplos[7] = QStringLiteral("9x^2-24xy+16y^2-34x-38y+51=0");
    Exemplos[8] = QStringLiteral("5x^2-4xy+y^2-16x+4y+20=0");
    Exemplos[9] = QStringLiteral("3x^2+8xy+y^2+6x+2y+3=0");
    Exemplos[10] = QStringLiteral("y^2-2xy-4x+2y-2=0");
    Exemplos[11] = QStringLiteral("2x^2+2xy+y^2+8x+6y+10=0");
    Exemplos[12] = QStringLiteral("x^2+4y^2+4xy-10y+5=0");
    Exemplos[13] = QStringLiteral("6xy+4y^2+3y-45=0");
    Exemplos[14] = QStringLiteral("2x^2+xy-y^2+7x+y+6=0");
    Exemplos[15] = QStringLiteral("13x^2-10x*y+13y^2+4x-68y+28=0");
    Exemplos[16] = QStringLiteral("20x^2-24x*y+27y^2+24x-54y-369=0");
    Exemplos[17] = QStringLiteral("25x^2-30xy+9y^2+10x-6y+1=0");
    Exemplos[18] = QStringLiteral("3x^2-10xy+3y^2-2x-14y-13=0");
    Exemplos[19] = QStringLiteral("15x^2+20xy+7x-4y-2=0");
    Exemplos[20] = QStringLiteral("5x^2+6x*y+5y^2-8=0");
    Exemplos[21] = QStringLiteral("37x^2+32x*y+13y^2-42sqr(5)x-6sqr(5)y=0");
    Exemplos[22] = QStringLiteral("5x^2-2xy-5y^2-4x+20y+20=0");
    Exemplos[23] = QStringLiteral("x^2-2xy+y^2-5x=0");
    Exemplos[24] = QStringLiteral("x^2-2xy+y^2-8x+16=0");
    Exemplos[25] = QStringLiteral("4x^2+4xy+y^2-20x+40y=0");
    Exemplos[26] = QStringLiteral("16x^2+24xy+9y^2+60x-80y=0");
    // Called only after all 26 entries are set, since it receives the list.
    janela_.IniciarJanelaDeDesenho(exemplosDaLista());

    // 2. The eight frames at their places; the first page alone shows, with
    // the options frame as designed.
    Ui::Form10& u = *ui_;
    // Twips are converted to pixels by platform::pxPoint.
    for (QWidget* frame : {u.FrameGeral, u.FramePolares, u.FrameParamétricas})
        frame->move(platform::pxPoint(9750, 720));
    u.FrameSecções1->move(platform::pxPoint(9780, 720));
    u.FrameSecções1A->move(platform::pxPoint(9780, 720));
    // These two stand at the drawing window's top (1020 twips), where they cover it.
    u.FrameSecções2->move(platform::pxPoint(60, 1020));
    u.FrameSecções3->move(platform::pxPoint(60, 1020));
    u.FrameGeral->show();
    for (QWidget* frame : {u.FramePolares, u.FrameParamétricas, u.FrameSecções1, u.FrameSecções1A,
                           u.FrameSecções2, u.FrameSecções3})
        frame->hide();
}

// Each activation is passed on to the drawing window.
void Form10::activated() { janela_.Activar(); }

// ---------------------------------------------------------------------------
// Connections: one handler per control event

void Form10::ligarControlos(QMainWindow* window) {
    Ui::Form10& u = *ui_;
    auto clique = [window](QToolButton* botão, void (Form10::*handler)()) {
        // The window is the connection's context, so the connection goes away with the window. The
        // handler is called through a pointer to member on the singleton.
        QObject::connect(botão, &QToolButton::clicked, window, [handler] { (Form10::instance().*handler)(); });
    };
    clique(u.Seguinte, &Form10::Seguinte_Click);
    clique(u.Anterior, &Form10::Anterior_Click);
    clique(u.Command10, &Form10::Command10_Click);
    clique(u.Command9, &Form10::Command9_Click);
    clique(u.Command4, &Form10::Command4_Click);
    clique(u.Command8, &Form10::Command8_Click);
    clique(u.CorDoGráfico_7_, &Form10::CorDoGráfico_Click);
    clique(u.CorFundo, &Form10::CorFundo_Click);
    clique(u.CorDosEixos, &Form10::CorDosEixos_Click);
    clique(u.EspessuraGráfico, &Form10::EspessuraGráfico_Click);
    clique(u.Analisar, &Form10::Analisar_Click);
    clique(u.Command3, &Form10::Command3_Click);
    clique(u.Command2, &Form10::Command2_Click);
    clique(u.Command1, &Form10::Command1_Click);
    clique(u.Command5, &Form10::Command5_Click);
    clique(u.Command6, &Form10::Command6_Click);

    // QComboBox::activated fires on each user choice, even of the item already shown, so choosing
    // the same example again reloads it.
    QObject::connect(u.Combo1, &QComboBox::activated, window, [] { Form10::instance().Combo1_Click(); });

    // The tab rule runs on every click of a tab, the selected one included
    // (so "Secções" chosen again goes back to its first page).
    QObject::connect(u.SSTab1, &QTabWidget::currentChanged, window, [] { Form10::instance().SSTab1_Click(); });
    // currentChanged does not fire when the current tab is clicked again, so that case alone calls
    // the rule here; clicks on other tabs are left to currentChanged, which avoids running the
    // rule twice.
    QObject::connect(u.SSTab1, &QTabWidget::tabBarClicked, window, [tabs = u.SSTab1](int índice) {
        if (índice == tabs->currentIndex()) Form10::instance().SSTab1_Click();
    });
}

// ---------------------------------------------------------------------------
// The tab rule and the section pages

void Form10::SSTab1_Click() {
    Ui::Form10& u = *ui_;
    const int tab = u.SSTab1->currentIndex();
    // Tabs 0 to 2 each show their single frame; tab 3 shows the first section page's pair.
    u.FrameGeral->setVisible(tab == 0);
    u.FramePolares->setVisible(tab == 1);
    u.FrameParamétricas->setVisible(tab == 2);
    // "Secções" always opens on its first page.
    u.FrameSecções1->setVisible(tab == 3);
    u.FrameSecções2->setVisible(tab == 3);
    u.FrameSecções1A->hide();
    u.FrameSecções3->hide();
    // On "Secções" the options frame is hidden while the section pictures cover the drawing
    // window.
    u.FrameOpçõesGráfico->setVisible(tab != 3);
}

void Form10::Seguinte_Click() {
    // Swaps the first section page's pair for the second page's pair; Anterior_Click swaps them
    // back.
    ui_->FrameSecções1->hide();
    ui_->FrameSecções2->hide();
    ui_->FrameSecções3->show();
    ui_->FrameSecções1A->show();
}

void Form10::Anterior_Click() {
    ui_->FrameSecções1->show();
    ui_->FrameSecções2->show();
    ui_->FrameSecções1A->hide();
    ui_->FrameSecções3->hide();
}

// ---------------------------------------------------------------------------
// The graph window's buttons

void Form10::Command10_Click() { janela_.ApagarJanela(); }
// These four buttons all clear the drawing window.
void Form10::Command9_Click() { janela_.ApagarJanela(); }
void Form10::Command4_Click() { janela_.ApagarJanela(); }
void Form10::Command8_Click() { janela_.ApagarJanela(); }
void Form10::CorDoGráfico_Click() { janela_.CorDoGráfico(); }
void Form10::CorFundo_Click() { janela_.CorFundo(); }
void Form10::CorDosEixos_Click() { janela_.CorDosEixos(); }
void Form10::EspessuraGráfico_Click() { janela_.EspessuraGráfico(); }
// Passes the same entries 1 to 26 that startUp gave the drawing window.
void Form10::Combo1_Click() { janela_.EscolherExemplo(exemplosDaLista()); }
