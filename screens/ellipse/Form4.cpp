/*
 * The ellipse screen: a drawing window whose mark-clearing hook resets the ElipseDesenhada flag,
 * check boxes widened when their captions do not fit, and every control wired to a handler on the
 * single instance. Start-up writes twelve examples into Exemplos[1..12], starts the drawing window
 * on that list, sets up the pages and puts the construction at its start. arrumarConstrução and
 * every handler reach controls through ui_, so they need the window created by createWindow. The
 * graph buttons only forward to janela_.
 */
#include "screens/ellipse/Form4.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "graph/construction/CanvasPieces.h"
#include "graph/construction/StepBoxes.h"
#include "platform/Canvas.h"
#include "platform/ControlArrays.h"
#include "platform/Palette.h"
#include "platform/Twips.h"
#include "shell/TopicPages.h"
#include "ui_Form4.h"

namespace {

// The value the clearing hook writes into ElipseDesenhada.
constexpr qint16 kFalse = 0;

// The drawing window starts with both canvases hidden, has definitions and a texture, and keeps
// its options frame hidden at the given place.
graph::ParâmetrosDaJanela parâmetrosDaElipse(Form4* form) {
    graph::ParâmetrosDaJanela p;
    p.topoTwips = 1080;
    p.visibilidadeInicial = graph::VisibilidadeInicial::AmbasEscondidas;
    p.temDefinições = true;
    p.temTextura = true;
    p.frameDeOpções = QStringLiteral("FrameOpçõesGráfico1");
    p.lugarDoFrameDeOpções = {9750, 7920};
    p.esconderFrameDeOpções = true;
    p.númeroDeExemplos = Form4::NúmeroDeExemplos;
    // The hook holds a raw pointer to the form; instance() keeps the form as a function-local
    // static, so the pointer stays valid.
    p.apagarMarcas = [form] { form->ElipseDesenhada = kFalse; };
    return p;
}

// The design measured its check boxes in the face it named; where the face
// that stands in for it needs more room for a caption, the box grows to the
// right, keeping its place and its height, and nothing else moves.
void caixasÀMedidaDoTexto(QWidget* window) {
    // Boxes with no caption are skipped. ensurePolished applies the style and font before the
    // caption is measured against the style's contents rectangle. Only a box whose text is wider
    // than that rectangle is resized, to its size hint's width.
    for (QCheckBox* caixa : window->findChildren<QCheckBox*>()) {
        if (caixa->text().isEmpty()) continue;
        caixa->ensurePolished();
        QStyleOptionButton opção;
        opção.initFrom(caixa);
        opção.text = caixa->text();
        const QRect legenda = caixa->style()->subElementRect(QStyle::SE_CheckBoxContents, &opção, caixa);
        if (caixa->fontMetrics().horizontalAdvance(caixa->text()) > legenda.width())
            caixa->resize(caixa->sizeHint().width(), caixa->height());
    }
}

}  // namespace

// Created on first call; every connected handler goes through this one object.
Form4& Form4::instance() {
    static Form4 form;
    return form;
}

Form4::Form4()
    : shell::TopicScreen(shell::Window::Ellipse, QStringLiteral("Talvira"), {120, 750}, false),
      janela_(parâmetrosDaElipse(this)) {}

Form4::~Form4() = default;

// The controls are built and named, and the check boxes sized, before the window is framed. The
// drawing window is then bound to the finished window, and the controls are connected last, since
// ligarControlos dereferences ui_.
QMainWindow* Form4::createWindow() {
    auto* window = new QMainWindow;
    ui_ = std::make_unique<Ui::Form4>();
    ui_->setupUi(window);
    platform::nomearElementosDasMatrizes(window);
    caixasÀMedidaDoTexto(window);
    frameWindow(window);
    janela_.ligar(window);
    ligarControlos(window);
    return window;
}

// The drawing window is unbound first, while the controls it was bound to still exist.
void Form4::releaseControls() {
    janela_.desligar();
    ui_.reset();
}

// Entries 1 through 12 (NúmeroDeExemplos of them from index 1), so the unused Exemplos[0] never
// reaches the list.
std::span<const QString> Form4::exemplosDaLista() const {
    return std::span(Exemplos).subspan(1, NúmeroDeExemplos);
}

// ---------------------------------------------------------------------------
// Start-up and activation

void Form4::startUp() {
    Exemplos[1] = QStringLiteral("2x^2-4x*y+4y^2-2x-8y+9=0");
    Exemplos[2] = QStringLiteral("8x^2-4x*y+5y^2-144=0");
    Exemplos[3] = QStringLiteral("5x^2+6x*y+5y^2-8=0");
    Exemplos[4] = QStringLiteral("5x^2+5y^2+6x*y-4x+4y-1=0");
    Exemplos[5] = QStringLiteral("13x^2-10x*y+13y^2+4x-68y+28=0");
    Exemplos[6] = QStringLiteral("20x^2-24x*y+27y^2+24x-54y-369=0");
    Exemplos[7] = QStringLiteral("37x^2+32x*y+13y^2-42sqr(5)x-6sqr(5)y=0");
    Exemplos[8] = QStringLiteral("5x^2+6x*y+5y^2-16x-16y+8=0");
    Exemplos[9] = QStringLiteral("5x^2+4x*y+8y^2-9=0");
    Exemplos[10] = QStringLiteral("32x^2+8x*y+32y^2-36x-45=0");
    Exemplos[11] = QStringLiteral("19x^2-4x*y+16y^2-300=0");
    Exemplos[12] = QStringLiteral("9x^2+2x*y+9y^2-10=0");

    // The drawing window: canvases, lists, colours, options frame, the drawn
    // flag and the example list.
    janela_.IniciarJanelaDeDesenho(exemplosDaLista());

    // The construction canvas over the drawing window, in its own world, and
    // the pages: the screen opens on "Construção".
    shell::iniciarPáginas(páginas(), {9780, 780}, {9720, 420});
    // This runs after the pages are set up and needs ui_->Picture3 to exist.
    arrumarConstrução();
}

// The construction's start: markers put away, the first step box alone
// enabled, the bar out of sight.
void Form4::arrumarConstrução() {
    platform::Canvas* tela = ui_->Picture3;
    for (const char* nome : {"Image1(1)", "Image3(1)", "Image4(1)", "Image1(2)", "Image3(2)", "Image4(2)",
                             "Image1(3)", "Image1(4)", "Image1(5)", "Image4(3)", "Image4(4)", "Image4(5)"}) {
        // Markers are found by object name on the construction canvas; a name with no child is
        // skipped.
        if (QWidget* marcador = tela->findChild<QWidget*>(QString::fromUtf8(nome)))
            construcao::mover(tela, marcador, {15, 15});
    }
    construcao::recomeçarSequência(caixasDosPassos());
    construcao::mover(tela, ui_->Shape1, {20, 20});
}

void Form4::activated() { janela_.Activar(); }

// ---------------------------------------------------------------------------
// Connections: one handler per control event

void Form4::ligarControlos(QMainWindow* window) {
    Ui::Form4& u = *ui_;
    // Each button calls its handler on instance(). Using window as the connection context ends the
    // connection when that window is destroyed.
    auto clique = [window](QToolButton* botão, void (Form4::*handler)()) {
        QObject::connect(botão, &QToolButton::clicked, window, [handler] { (Form4::instance().*handler)(); });
    };
    clique(u.ApagarGráfico, &Form4::ApagarGráfico_Click);
    clique(u.Apagar, &Form4::Apagar_Click);
    clique(u.Command2, &Form4::Command2_Click);
    clique(u.Command5, &Form4::Command5_Click);
    clique(u.Command6, &Form4::Command6_Click);
    clique(u.Command7, &Form4::Command7_Click);
    clique(u.CorDoGráfico, &Form4::CorDoGráfico_Click);
    clique(u.CorFundo, &Form4::CorFundo_Click);
    clique(u.CorDosEixos, &Form4::CorDosEixos_Click);
    clique(u.CorDaTextura, &Form4::CorDaTextura_Click);
    clique(u.EspessuraGráfico, &Form4::EspessuraGráfico_Click);
    clique(u.PadrãoDaTextura, &Form4::PadrãoDaTextura_Click);
    clique(u.CopiarGráfico, &Form4::CopiarGráfico_Click);
    clique(u.GuardarGráfico, &Form4::GuardarGráfico_Click);
    clique(u.DesenharEquação, &Form4::DesenharEquação_Click);
    clique(u.DesenharElipse, &Form4::DesenharElipse_Click);
    clique(u.DesenharQuatroPontos, &Form4::DesenharQuatroPontos_Click);
    clique(u.DesenharElipseTangente, &Form4::DesenharElipseTangente_Click);
    clique(u.Desenhar1, &Form4::Desenhar1_Click);
    clique(u.Desenhar2, &Form4::Desenhar2_Click);
    clique(u.Desenhar3, &Form4::Desenhar3_Click);

    // A QPushButton, not a QToolButton, so it is connected directly rather than through clique.
    QObject::connect(u.Recomeçar, &QPushButton::clicked, window, [] { Form4::instance().Recomeçar_Click(); });
    QObject::connect(u.Combo1, &QComboBox::activated, window, [] { Form4::instance().Combo1_Click(); });

    // The tab rule runs on every click of a tab, the selected one included,
    // and on every change of page.
    shell::ligarSeparadores(u.SSTab1, window, [] { Form4::instance().SSTab1_Click(); });

    // Unlike the other connections, this lambda captures this directly; the press watcher is given
    // window as its last argument.
    new construcao::PressõesNosPassos(
        caixasDosPassos(), [this](int passo, Qt::MouseButton botão) { Check1_MouseDown(passo, botão); }, window);
}

// ---------------------------------------------------------------------------
// The tab rule

void Form4::SSTab1_Click() { shell::mostrarPágina(páginas(), ui_->SSTab1->currentIndex()); }

// The Construção, Gráficos and Tangentes frames, the construction canvas and the options frame, in
// the order shell's page helpers receive them.
shell::TopicPages Form4::páginas() const {
    return {ui_->FrameConstrução, ui_->FrameGráficos, ui_->FrameTangentes, ui_->Picture3, ui_->FrameOpçõesGráfico1};
}

// ---------------------------------------------------------------------------
// The graph window's buttons

void Form4::ApagarGráfico_Click() { janela_.ApagarJanela(); }
// Three buttons clear the whole window, and the next three clear only the tangents.
void Form4::Apagar_Click() { janela_.ApagarJanela(); }
void Form4::Command2_Click() { janela_.ApagarJanela(); }
void Form4::Command5_Click() { janela_.ApagarTangentes(); }
void Form4::Command6_Click() { janela_.ApagarTangentes(); }
void Form4::Command7_Click() { janela_.ApagarTangentes(); }
void Form4::CorDoGráfico_Click() { janela_.CorDoGráfico(); }
void Form4::CorFundo_Click() { janela_.CorFundo(); }
void Form4::CorDosEixos_Click() { janela_.CorDosEixos(); }
void Form4::CorDaTextura_Click() { janela_.CorDaTextura(); }
void Form4::EspessuraGráfico_Click() { janela_.EspessuraGráfico(); }
void Form4::PadrãoDaTextura_Click() { janela_.PadrãoDaTextura(); }
void Form4::CopiarGráfico_Click() { janela_.CopiarGráfico(); }
void Form4::GuardarGráfico_Click() { janela_.GuardarGráfico(); }
void Form4::Combo1_Click() { janela_.EscolherExemplo(exemplosDaLista()); }
