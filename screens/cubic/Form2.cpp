#include "screens/cubic/Form2.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Palette.h"
#include "screens/cubic/cubic.h"
#include "ui_Form2.h"

using platform::Canvas;
using platform::MessageIcon;

namespace {

const QString EscreverAEquação = QStringLiteral("Deve escrever a equação.");
const QString FaltaOSegundoMembro = QStringLiteral("Falta o segundo membro na equação.");
const QString NãoÉDoTerceiroGrau = QStringLiteral("A equação não é do terceiro grau.");

// Palette colours of the drawings: the parabola, the roots and the cubic in
// light red, the hyperbola in light green, the drops to the axis in black.
using namespace platform::paleta;

constexpr int EspessuraDaRaiz = 5;

// A drop starting far above or below the window is drawn from just beyond
// its edge (it looks the same, and a line from an absurd height would not
// be drawn at all).
constexpr double ForaDaJanela = 13;

graph::ParâmetrosDaJanela parâmetrosDaCúbica() {
    graph::ParâmetrosDaJanela p;
    p.topoTwips = 1080;
    p.fundoDaTelaViva = platform::paletteColour(15);
    p.visibilidadeInicial = graph::VisibilidadeInicial::SóAPermanente;
    p.eixosMostramAPermanente = false;
    p.ampulhetaNosDesenhos = false;
    p.temDefinições = false;
    p.frameDeOpções.clear();
    p.númeroDeExemplos = Form2::NúmeroDeExemplos;
    p.segundaJanela = QStringLiteral("Picture3");
    return p;
}

// A root at x: thick dots on the curve and on the axis, and a dotted drop
// between them, on both canvases; the pen is left thin and solid.
void marcarRaiz(Canvas& kept, Canvas& live, double x, double y) {
    const QColor vermelho = platform::paletteColour(VermelhoClaro);
    for (Canvas* c : {&kept, &live}) c->setPenWidth(EspessuraDaRaiz);
    for (Canvas* c : {&kept, &live}) {
        c->dot(x, y, vermelho);
        c->dot(x, 0, vermelho);
    }
    for (Canvas* c : {&kept, &live}) {
        c->setPenWidth(1);
        c->setLineStyle(platform::LineStyle::Dot);
    }
    const double topo = std::clamp(y, -ForaDaJanela, ForaDaJanela);
    for (Canvas* c : {&kept, &live}) c->line(x, topo, x, 0, platform::paletteColour(Preto));
    for (Canvas* c : {&kept, &live}) c->setLineStyle(platform::LineStyle::Solid);
}

}  // namespace

Form2& Form2::instance() {
    static Form2 form;
    return form;
}

Form2::Form2()
    : shell::TopicScreen(shell::Window::Cubic, QStringLiteral("Form2"), {120, 750}, true),
      janela_(parâmetrosDaCúbica()) {}

Form2::~Form2() = default;

QMainWindow* Form2::createWindow() {
    auto* window = new QMainWindow;
    ui_ = std::make_unique<Ui::Form2>();
    ui_->setupUi(window);
    // The title sizes itself to its text.
    ui_->Label1->adjustSize();
    frameWindow(window);
    janela_.ligar(window);
    ligarControlos(window);
    return window;
}

void Form2::releaseControls() {
    janela_.desligar();
    ui_.reset();
}

std::span<const QString> Form2::exemplosDaLista() const {
    return std::span(Exemplos).subspan(1, NúmeroDeExemplos);
}

// ---------------------------------------------------------------------------
// Start-up and activation

void Form2::startUp() {
    Exemplos[1] = QStringLiteral("x^3+4x^2-x-4=0");
    Exemplos[2] = QStringLiteral("x^3-9x^2+27x-24=0");
    Exemplos[3] = QStringLiteral("x^3-13x-12=0");
    Exemplos[4] = QStringLiteral("x^3-12x+16=0");
    Exemplos[5] = QStringLiteral("x^3+5x^2-2x-8=0");
    Exemplos[6] = QStringLiteral("x^3+6x^2+5x-12=0");
    Exemplos[7] = QStringLiteral("x^3+x^2-14x-24=0");
    Exemplos[8] = QStringLiteral("x^3-2x^2-9x+18=0");
    janela_.IniciarJanelaDeDesenho(exemplosDaLista());
}

// The axes of both windows again, over whatever they show.
void Form2::activated() { janela_.Activar(); }

// ---------------------------------------------------------------------------
// Connections: one handler per control event

void Form2::ligarControlos(QMainWindow* window) {
    Ui::Form2& u = *ui_;
    auto clique = [window](QToolButton* botão, void (Form2::*handler)()) {
        QObject::connect(botão, &QToolButton::clicked, window, [handler] { (Form2::instance().*handler)(); });
    };
    clique(u.Command3, &Form2::Command3_Click);
    clique(u.Command4, &Form2::Command4_Click);
    clique(u.Apagar, &Form2::Apagar_Click);
    clique(u.CopiarGráfico, &Form2::CopiarGráfico_Click);
    QObject::connect(u.Combo1, &QComboBox::activated, window, [] { Form2::instance().Combo1_Click(); });
}

// ---------------------------------------------------------------------------
// Handlers

void Form2::Command3_Click() { resolver(cubica::Método::FazendoYIgualAXQuadrado); }
void Form2::Command4_Click() { resolver(cubica::Método::DividindoPorX); }
void Form2::Apagar_Click() { janela_.ApagarJanela(); }
void Form2::CopiarGráfico_Click() { janela_.CopiarGráfico(); }
void Form2::Combo1_Click() { janela_.EscolherExemplo(exemplosDaLista()); }

void Form2::resolver(cubica::Método método) {
    if (!ui_ || !janela_.ligada()) return;
    QWidget* w = loadedWindow();
    const cubica::EquaçãoLida lida = cubica::lerEquação(ui_->Equação->text().toStdString());
    // The working boxes hold the texts as far as the reading went.
    if (lida.leitura != cubica::Leitura::SemEquação) ui_->Text1->setText(QString::fromStdString(lida.F));
    if (!lida.G.empty()) ui_->Text2->setText(QString::fromStdString(lida.G));
    switch (lida.leitura) {
    case cubica::Leitura::SemEquação:
        platform::messageBox(w, EscreverAEquação, MessageIcon::Information);
        return;
    case cubica::Leitura::SemSegundoMembro:
        platform::messageBox(w, FaltaOSegundoMembro, MessageIcon::Information);
        return;
    case cubica::Leitura::NãoÉDoTerceiroGrau:
        platform::messageBox(w, NãoÉDoTerceiroGrau, MessageIcon::Information);
        return;
    case cubica::Leitura::Cúbica:
        break;
    }

    Canvas* kept = janela_.Picture1();
    Canvas* live = janela_.Picture2();
    Canvas* pequena = janela_.segundaJanela();
    if (!kept || !live || !pequena) return;

    // The curves grow on the live canvas while the kept one collects them;
    // the pointer stays as it is.
    graph::TelaViva tela(janela_);
    const QColor vermelho = platform::paletteColour(VermelhoClaro);
    const QColor verde = platform::paletteColour(VerdeClaro);
    cubica::percorrerCurvas(método, lida.k, [&](const cubica::PontoDasCurvas& p) {
        kept->dot(p.x, p.y1, vermelho);
        live->dot(p.x, p.y1, vermelho);
        kept->dot(p.x, p.y2, verde);
        live->dot(p.x, p.y2, verde);
        if (p.raiz) marcarRaiz(*kept, *live, p.x, p.y1);
    });
    // The zeros take the small window's own pen colour, the axes' black.
    cubica::percorrerCúbica(método, lida.k, [&](const cubica::PontoDaCúbica& p) {
        pequena->dot(p.x, p.f, vermelho);
        if (p.zero) {
            pequena->setPenWidth(EspessuraDaRaiz);
            pequena->dot(p.x, p.f);
            pequena->setPenWidth(1);
        }
    });
}
