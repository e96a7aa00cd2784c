/*
 * Runs the hyperbola screen as a single instance: it builds and frames its window, hooks the
 * drawing window onto it and connects every button, combo and tab to a member handler. The
 * handlers never hold this; each lambda calls its member on instance(), with the window as the
 * connection's context. startUp fills the example equations before the drawing window reads them,
 * then sets up the pages, the construction and the drawn flags. The graph window's buttons only
 * pass the click on to janela_, which owns the canvases, colours and examples.
 */
#include "screens/hyperbola/Form5.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "platform/Canvas.h"
#include "platform/ControlArrays.h"
#include "platform/Twips.h"
#include "shell/TopicPages.h"
#include "ui_Form5.h"

namespace {

graph::ParâmetrosDaJanela parâmetrosDaHipérbole(Form5* form) {
    graph::ParâmetrosDaJanela p;
    p.topoTwips = 1080;
    p.visibilidadeInicial = graph::VisibilidadeInicial::AmbasEscondidas;
    p.temDefinições = true;
    p.temTextura = false;
    p.frameDeOpções = QStringLiteral("FrameOpçõesGráfico");
    p.lugarDoFrameDeOpções = {9750, 8600};
    p.esconderFrameDeOpções = true;
    p.númeroDeExemplos = Form5::NúmeroDeExemplos;
    // The drawing window calls this when it clears the marks, so the tangent buttons of each side
    // stay idle until that side's hyperbola is drawn again. It holds the form pointer that the
    // constructor passes in as this.
    p.apagarMarcas = [form] {
        form->HipérboleEsquerdaDesenhada = false;
        form->HipérboleDireitaDesenhada = false;
    };
    return p;
}

}  // namespace

// Built on first use; the constructor is private, so this is the one Form5.
Form5& Form5::instance() {
    static Form5 form;
    return form;
}

Form5::Form5()
    : shell::TopicScreen(shell::Window::Hyperbola, QStringLiteral("Talvira"), {120, 750}, false),
      janela_(parâmetrosDaHipérbole(this)) {}

Form5::~Form5() = default;

QMainWindow* Form5::createWindow() {
    auto* window = new QMainWindow;
    // Any earlier Ui is replaced. ui_ has to be set here, before ligarControlos and
    // ligarConstrução read it.
    ui_ = std::make_unique<Ui::Form5>();
    ui_->setupUi(window);
    platform::nomearElementosDasMatrizes(window);
    frameWindow(window);
    janela_.ligar(window);
    ligarControlos(window);
    return window;
}

void Form5::releaseControls() {
    // After this, ui() returns nullptr until the window is built again.
    janela_.desligar();
    ui_.reset();
}

std::span<const QString> Form5::exemplosDaLista() const {
    // Skips Exemplos[0]: entries 1 to 10, as the header numbers them.
    return std::span(Exemplos).subspan(1, NúmeroDeExemplos);
}

// ---------------------------------------------------------------------------
// Start-up and activation

void Form5::startUp() {
    // The examples go in before IniciarJanelaDeDesenho, which reads them through exemplosDaLista.
    Exemplos[1] = QStringLiteral("5x^2-25xy+5y^2-4x+20y+20=0");
    Exemplos[2] = QStringLiteral("x^2-4xy+y^2-6=0");
    Exemplos[3] = QStringLiteral("3x^2+8xy+y^2+6x+2y+3=0");
    Exemplos[4] = QStringLiteral("y^2-2xy-4x+2y-2=0");
    Exemplos[5] = QStringLiteral("6xy+4y^2+3y-45=0");
    Exemplos[6] = QStringLiteral("5x^2-2xy-5y^2-4x+20y+20=0");
    Exemplos[7] = QStringLiteral("5x^2-2xy-5y^2+4x-20y-20=0");
    Exemplos[8] = QStringLiteral("x^2+4xy+y^2-16=0");
    Exemplos[9] = QStringLiteral("20x^2+48xy-76x+24y-79=0");
    Exemplos[10] = QStringLiteral("13x^2+12xy-3y^2-15x-15y=0");

    // The drawing window: canvases (both hidden), lists, colours, the
    // options frame, the drawn flags and the example list.
    janela_.IniciarJanelaDeDesenho(exemplosDaLista());

    // The construction canvas over the drawing window, in its own world, and
    // the pages: the screen opens on "Construção".
    shell::iniciarPáginas(páginas(), {9720, 720}, {9720, 420});
    // Puts every construction piece away and resets the step boxes, so the construction starts
    // from its first step.
    arrumarConstrução();

    // Nothing of "Tangentes" is drawn yet, so the tangent buttons stay idle.
    HipérboleEsquerdaDesenhada = false;
    HipérboleDireitaDesenhada = false;
}

void Form5::activated() { janela_.Activar(); }

// ---------------------------------------------------------------------------
// Connections: one handler per control event

void Form5::ligarControlos(QMainWindow* window) {
    Ui::Form5& u = *ui_;
    // Only the member pointer is captured; the window as context object ends the connection when
    // the window is destroyed.
    auto clique = [window](QToolButton* botão, void (Form5::*handler)()) {
        QObject::connect(botão, &QToolButton::clicked, window, [handler] { (Form5::instance().*handler)(); });
    };
    clique(u.ApagarGráfico, &Form5::ApagarGráfico_Click);
    clique(u.Apagar, &Form5::Apagar_Click);
    clique(u.Command7, &Form5::Command7_Click);
    clique(u.Command9, &Form5::Command9_Click);
    clique(u.Command10, &Form5::Command10_Click);
    clique(u.CorDoGráfico, &Form5::CorDoGráfico_Click);
    clique(u.CorFundo, &Form5::CorFundo_Click);
    clique(u.CorDosEixos, &Form5::CorDosEixos_Click);
    clique(u.EspessuraGráfico, &Form5::EspessuraGráfico_Click);
    clique(u.CopiarGráfico, &Form5::CopiarGráfico_Click);
    clique(u.GuardarGráfico, &Form5::GuardarGráfico_Click);
    clique(u.DesenharEquação, &Form5::DesenharEquação_Click);
    clique(u.DesenharHipérbole1, &Form5::DesenharHipérbole1_Click);
    clique(u.DesenharHipérbole2, &Form5::DesenharHipérbole2_Click);
    clique(u.DesenharHipérboleTangente1, &Form5::DesenharHipérboleTangente1_Click);
    clique(u.DesenharHipérboleTangente2, &Form5::DesenharHipérboleTangente2_Click);
    clique(u.Desenhar1, &Form5::Desenhar1_Click);
    clique(u.Desenhar1A, &Form5::Desenhar1A_Click);
    clique(u.Desenhar2, &Form5::Desenhar2_Click);
    clique(u.Desenhar2A, &Form5::Desenhar2A_Click);
    clique(u.Desenhar3, &Form5::Desenhar3_Click);
    clique(u.Desenhar3A, &Form5::Desenhar3A_Click);

    // QComboBox::activated fires on every choice by the user, even one of the item already shown.
    QObject::connect(u.Combo1, &QComboBox::activated, window, [] { Form5::instance().Combo1_Click(); });

    // The tab rule runs on every click of a tab, the selected one included,
    // and on every change of page.
    shell::ligarSeparadores(u.SSTab1, window, [] { Form5::instance().SSTab1_Click(); });

    ligarConstrução(window);
}

// ---------------------------------------------------------------------------
// The tab rule

void Form5::SSTab1_Click() { shell::mostrarPágina(páginas(), ui_->SSTab1->currentIndex()); }

// Built afresh from ui_ on each call, so the window must be loaded.
shell::TopicPages Form5::páginas() const {
    return {ui_->FrameConstrução, ui_->FrameGráficos, ui_->FrameTangentes, ui_->Picture3, ui_->FrameOpçõesGráfico};
}

// ---------------------------------------------------------------------------
// The graph window's buttons

void Form5::ApagarGráfico_Click() { janela_.ApagarJanela(); }
// Does the same as ApagarGráfico_Click.
void Form5::Apagar_Click() { janela_.ApagarJanela(); }
void Form5::Command7_Click() { janela_.ApagarTangentes(); }
// Command7, Command9 and Command10 all erase only the tangents.
void Form5::Command9_Click() { janela_.ApagarTangentes(); }
void Form5::Command10_Click() { janela_.ApagarTangentes(); }
void Form5::CorDoGráfico_Click() { janela_.CorDoGráfico(); }
void Form5::CorFundo_Click() { janela_.CorFundo(); }
void Form5::CorDosEixos_Click() { janela_.CorDosEixos(); }
void Form5::EspessuraGráfico_Click() { janela_.EspessuraGráfico(); }
void Form5::CopiarGráfico_Click() { janela_.CopiarGráfico(); }
void Form5::GuardarGráfico_Click() { janela_.GuardarGráfico(); }
// Hands the drawing window the same span of ten examples that it was started with.
void Form5::Combo1_Click() { janela_.EscolherExemplo(exemplosDaLista()); }
