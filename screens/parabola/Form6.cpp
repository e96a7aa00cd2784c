/*
 * Builds and wires the parabola screen around one Form6 object, which owns the drawing window
 * janela_ and the designed controls. createWindow loads the controls, names the control-array
 * elements, sizes the labels and frames the window, then binds janela_ and connects every handler.
 * startUp fills the example equations, starts the drawing window with them, sets up the pages and
 * puts the construction pieces away. The connections made here reach their handlers through
 * Form6::instance(). Most of the graph window's buttons just forward to janela_.
 */
#include "screens/parabola/Form6.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "platform/Canvas.h"
#include "platform/ControlArrays.h"
#include "platform/Twips.h"
#include "shell/TopicPages.h"
#include "ui_Form6.h"

namespace {

graph::ParâmetrosDaJanela parâmetrosDaParábola(Form6* form) {
    graph::ParâmetrosDaJanela p;
    p.topoTwips = 1080;
    p.visibilidadeInicial = graph::VisibilidadeInicial::AmbasEscondidas;
    p.temDefinições = true;
    p.temTextura = false;
    p.frameDeOpções = QStringLiteral("FrameOpçõesGráfico");
    p.lugarDoFrameDeOpções = {9750, 8600};
    p.esconderFrameDeOpções = true;
    p.númeroDeExemplos = Form6::NúmeroDeExemplos;
    // Resets both "Tangentes" drawn flags to 0, meaning not drawn (drawn is -1).
    p.apagarMarcas = [form] {
        form->ParábolaEsquerdaDesenhada = 0;
        form->ParábolaDireitaDesenhada = 0;
    };
    return p;
}

// The captions of the screen size themselves to their text, whatever font
// stands in for the design's.
void labelsÀMedidaDoTexto(QWidget* window) {
    // Labels with empty text keep their designed size.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->text().isEmpty()) label->adjustSize();
}

}  // namespace

// A function-local static, so one Form6 is created on the first call; the constructor is private,
// so this is the only way to reach it.
Form6& Form6::instance() {
    static Form6 form;
    return form;
}

// janela_ is initialised while the object is still being built, but parâmetrosDaParábola only
// captures the pointer for the erase hook and reads no member.
Form6::Form6()
    : shell::TopicScreen(shell::Window::Parabola, QStringLiteral("Talvira"), {60, 750}, false),
      janela_(parâmetrosDaParábola(this)) {}

Form6::~Form6() = default;

QMainWindow* Form6::createWindow() {
    auto* window = new QMainWindow;
    // A fresh ui_ is made for each window. setupUi must run before the naming, label sizing,
    // janela_.ligar and ligarControlos, because they all work on the controls it creates.
    ui_ = std::make_unique<Ui::Form6>();
    ui_->setupUi(window);
    platform::nomearElementosDasMatrizes(window);
    labelsÀMedidaDoTexto(window);
    frameWindow(window);
    janela_.ligar(window);
    ligarControlos(window);
    return window;
}

void Form6::releaseControls() {
    // The drawing window is unbound first, while the controls it was bound to still exist.
    janela_.desligar();
    ui_.reset();
}

std::span<const QString> Form6::exemplosDaLista() const {
    // Exemplos[0] is unused, so the list is the 8 entries after it: subspan(1, 8) of the 9-element
    // array.
    return std::span(Exemplos).subspan(1, NúmeroDeExemplos);
}

// ---------------------------------------------------------------------------
// Start-up and activation

void Form6::startUp() {
    // The examples must be filled before IniciarJanelaDeDesenho, which receives them through
    // exemplosDaLista().
    Exemplos[1] = QStringLiteral("x^2-2xy+y^2-5x=0");
    Exemplos[2] = QStringLiteral("9x^2-24xy+16y^2-34x-38y+51=0");
    Exemplos[3] = QStringLiteral("x^2-2xy+y^2-8x+16=0");
    Exemplos[4] = QStringLiteral("x^2+4y^2+4xy-10y+5=0");
    Exemplos[5] = QStringLiteral("4x^2+4xy+y^2-20x+40y=0");
    Exemplos[6] = QStringLiteral("16x^2+24xy+9y^2+60x-80y=0");
    Exemplos[7] = QStringLiteral("16x^2+24xy+9y^2-60x-170y-175=0");
    Exemplos[8] = QStringLiteral("x^2+2xy+y^2+8x-8y+16=0");

    // The drawing window: canvases, lists, colours, options frame, the drawn
    // flags and the example list.
    janela_.IniciarJanelaDeDesenho(exemplosDaLista());

    // The construction canvas exactly over the drawing window, in its own
    // world, with its pieces put away; the screen opens on "Construção".
    shell::iniciarPáginas(páginas(), {9720, 420}, {9720, 420});
    // The construction pieces are put away now, and the two other canvases stay hidden until a
    // page shows them.
    arrumarConstrução();
    ui_->Picture1->hide();
    ui_->Picture2->hide();
}

void Form6::activated() { janela_.Activar(); }

// ---------------------------------------------------------------------------
// Connections: one handler per control event

void Form6::ligarControlos(QMainWindow* window) {
    Ui::Form6& u = *ui_;
    // The connection's context is window, so Qt drops it when that window is destroyed. The
    // handler is a pointer to member, called on the singleton.
    auto clique = [window](QToolButton* botão, void (Form6::*handler)()) {
        QObject::connect(botão, &QToolButton::clicked, window, [handler] { (Form6::instance().*handler)(); });
    };
    clique(u.ApagarGráfico, &Form6::ApagarGráfico_Click);
    clique(u.Apagar, &Form6::Apagar_Click);
    clique(u.Command2, &Form6::Command2_Click);
    clique(u.Command5, &Form6::Command5_Click);
    clique(u.Command6, &Form6::Command6_Click);
    clique(u.Command8, &Form6::Command8_Click);
    clique(u.Command9, &Form6::Command9_Click);
    clique(u.CorDoGráfico, &Form6::CorDoGráfico_Click);
    clique(u.CorFundo, &Form6::CorFundo_Click);
    clique(u.CorDosEixos, &Form6::CorDosEixos_Click);
    clique(u.EspessuraGráfico, &Form6::EspessuraGráfico_Click);
    clique(u.CopiarGráfico, &Form6::CopiarGráfico_Click);
    clique(u.GuardarGráfico, &Form6::GuardarGráfico_Click);
    clique(u.DesenharEquação, &Form6::DesenharEquação_Click);
    clique(u.DesenharParábolaV, &Form6::DesenharParábolaV_Click);
    clique(u.DesenharParábolaH, &Form6::DesenharParábolaH_Click);
    clique(u.Desenhar1, &Form6::Desenhar1_Click);
    clique(u.Desenhar8, &Form6::Desenhar8_Click);
    clique(u.Command3, &Form6::Command3_Click);
    clique(u.Command4, &Form6::Command4_Click);
    clique(u.Desenhar2, &Form6::Desenhar2_Click);
    clique(u.Desenhar3, &Form6::Desenhar3_Click);
    clique(u.Desenhar4, &Form6::Desenhar4_Click);
    clique(u.Desenhar5, &Form6::Desenhar5_Click);
    clique(u.Desenhar6, &Form6::Desenhar6_Click);
    clique(u.Desenhar7, &Form6::Desenhar7_Click);

    // QComboBox::activated fires on every choice by the user, even a choice of the item already
    // shown.
    QObject::connect(u.Combo1, &QComboBox::activated, window, [] { Form6::instance().Combo1_Click(); });

    // The tab rule runs on every click of a tab, the selected one included,
    // and on every change of page.
    shell::ligarSeparadores(u.SSTab1, window, [] { Form6::instance().SSTab1_Click(); });

    ligarConstrução(window);
}

// ---------------------------------------------------------------------------
// The tab rule

void Form6::SSTab1_Click() { shell::mostrarPágina(páginas(), ui_->SSTab1->currentIndex()); }

shell::TopicPages Form6::páginas() const {
    return {ui_->FrameConstrução, ui_->FrameGráficos, ui_->FrameTangentes, ui_->Picture3, ui_->FrameOpçõesGráfico};
}

// ---------------------------------------------------------------------------
// The graph window's buttons

void Form6::ApagarGráfico_Click() { janela_.ApagarJanela(); }
// Apagar and Command2 act like ApagarGráfico: each erases the whole drawing window.
void Form6::Apagar_Click() { janela_.ApagarJanela(); }
void Form6::Command2_Click() { janela_.ApagarJanela(); }
// Command5, Command6, Command8 and Command9 all erase only the tangents.
void Form6::Command5_Click() { janela_.ApagarTangentes(); }
void Form6::Command6_Click() { janela_.ApagarTangentes(); }
void Form6::Command8_Click() { janela_.ApagarTangentes(); }
void Form6::Command9_Click() { janela_.ApagarTangentes(); }
void Form6::CorDoGráfico_Click() { janela_.CorDoGráfico(); }
void Form6::CorFundo_Click() { janela_.CorFundo(); }
void Form6::CorDosEixos_Click() { janela_.CorDosEixos(); }
void Form6::EspessuraGráfico_Click() { janela_.EspessuraGráfico(); }
void Form6::CopiarGráfico_Click() { janela_.CopiarGráfico(); }
void Form6::GuardarGráfico_Click() { janela_.GuardarGráfico(); }
// The choice is resolved against the same 1..8 list the drawing window was started with.
void Form6::Combo1_Click() { janela_.EscolherExemplo(exemplosDaLista()); }
