#include "screens/billiards/Form3.h"

#include <QEvent>
#include <QLabel>
#include <QToolButton>

#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Palette.h"
#include "platform/Twips.h"
#include "screens/billiards/motion.h"
#include "ui_Form3.h"

using bilhar::Mesa;

namespace {

constexpr qint16 kTrue = -1;
constexpr qint16 kFalse = 0;

constexpr int CorDoBilhar = 9;  // light blue

// A ball or marker picture stands for the point a little right of its left
// edge and a little below its top edge, near its middle.
constexpr double kDesvioEsquerdo = 0.3;
constexpr double kDesvioDeCima = 0.28;
// Two balls in one pixel column: the blue ball's picture moves this much to
// the right so that it does not hide the red one exactly.
constexpr double kAfastamentoDaAzul = 0.001;

// A curve symmetric about the x axis, dot by dot in the pen colour, at
// passos + 1 values of x from início. The values are counted, not summed, so
// the sweep ends on its last x exactly; an x where the curve has no height
// (rounding past a vertex) draws nothing.
void pontilhar(platform::Canvas* mesa, double início, double passo, int passos,
               std::optional<double> (*altura)(double)) {
    for (int i = 0; i <= passos; ++i) {
        const double x = início + i * passo;
        if (const std::optional<double> y = altura(x)) {
            mesa->dot(x, *y);
            mesa->dot(x, -*y);
        }
    }
}

// Labels whose design sizes them to their text carry the property "autoSize".
void ajustarAoTexto(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->property("autoSize").toBool()) label->adjustSize();
}

}  // namespace

// Presses on the focus markers. The ball pictures let presses through to the
// table under them; the markers take their own.
class Form3MarkerPresses : public QObject {
public:
    Form3MarkerPresses(Form3& form, QObject* parent) : QObject(parent), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The second press of a double click comes as a double click: it is
        // a press on the marker too, and must not fall through to the table.
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return false;
        Ui::Form3* u = form_.ui();
        if (!u) return false;
        if (watched == u->Image3) form_.Image3_MouseDown();
        else if (watched == u->Image4) form_.Image4_MouseDown();
        else return false;
        return true;
    }

private:
    Form3& form_;
};

Form3& Form3::instance() {
    static Form3 form;
    return form;
}

Form3::Form3() : shell::TopicScreen(shell::Window::Billiards, QStringLiteral("Form3"), {120, 750}, true) {}

Form3::~Form3() = default;

QMainWindow* Form3::createWindow() {
    auto* window = new QMainWindow;
    ui_ = std::make_unique<Ui::Form3>();
    ui_->setupUi(window);
    ajustarAoTexto(window);
    // The speed bar's design lays it out right to left, so that its 10 lies
    // at the left end and its 0 at the right one while its arrows, its trough
    // and the arrow keys still move the thumb the way they point (an inverted
    // appearance alone would turn the arrows and the trough round).
    frameWindow(window);
    // The balls lie on the table: a press on one is a press on the table.
    ui_->Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui_->Image2->setAttribute(Qt::WA_TransparentForMouseEvents);
    ligarControlos(window);
    return window;
}

void Form3::releaseControls() {
    // A roll in progress stops before the next of its steps.
    ++rolagem_;
    ui_.reset();
}

// ---------------------------------------------------------------------------
// Start-up

void Form3::startUp() {
    platform::Canvas* mesa = ui_->Picture1;
    mesa->setGeometry(platform::pxRect(60, 1080, 9500, 9500));
    mesa->setPersistent(true);
    mesa->show();
    mesa->setScale(-12, 12, 12, -12);
    EstadoDosCliques = 1;
    BilharElípticoDesenhado = BilharParabólicoDesenhado = BilharHiperbólicoDesenhado = kFalse;
    BolasNoBilharElíptico = BolasNoBilharParabólico = BolasNoBilharHiperbólico = kFalse;
}

// ---------------------------------------------------------------------------
// Connections: one handler per control event

void Form3::ligarControlos(QMainWindow* window) {
    Ui::Form3& u = *ui_;
    auto clique = [window](QToolButton* botão, void (Form3::*handler)()) {
        QObject::connect(botão, &QToolButton::clicked, window, [handler] { (Form3::instance().*handler)(); });
    };
    clique(u.Command1, &Form3::Command1_Click);
    clique(u.Command2, &Form3::Command2_Click);
    clique(u.Command3, &Form3::Command3_Click);
    clique(u.Command4, &Form3::Command4_Click);
    clique(u.Command5, &Form3::Command5_Click);
    clique(u.Command6, &Form3::Command6_Click);
    clique(u.Command7, &Form3::Command7_Click);
    clique(u.Command8, &Form3::Command8_Click);
    clique(u.Command9, &Form3::Command9_Click);
    clique(u.Command10, &Form3::Command10_Click);
    clique(u.Command11, &Form3::Command11_Click);
    clique(u.Command12, &Form3::Command12_Click);
    clique(u.Apagar, &Form3::Apagar_Click);
    clique(u.command13, &Form3::command13_Click);
    clique(u.Command14, &Form3::Command14_Click);
    clique(u.Command15, &Form3::Command15_Click);
    QObject::connect(u.Picture1, &platform::Canvas::mousePressed, window,
                     [](Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y) {
                         Form3::instance().Picture1_MouseDown(button, shift, x, y);
                     });
    auto* marcadores = new Form3MarkerPresses(*this, window);
    u.Image3->installEventFilter(marcadores);
    u.Image4->installEventFilter(marcadores);
}

// ---------------------------------------------------------------------------
// Erasing and the tables

void Form3::passoDeApagar() {
    // A roll in progress stops at once: its balls are put away here.
    ++rolagem_;
    ui_->Picture1->clear();
    EstadoDosCliques = 1;
    for (QLabel* imagem : {ui_->Image1, ui_->Image2, ui_->Image3, ui_->Image4}) imagem->hide();
    BilharElípticoDesenhado = BilharParabólicoDesenhado = BilharHiperbólicoDesenhado = kFalse;
    BolasNoBilharElíptico = BolasNoBilharParabólico = BolasNoBilharHiperbólico = kFalse;
    Alinhamento = 0;
}

void Form3::Command11_Click() { passoDeApagar(); }
void Form3::Command12_Click() { passoDeApagar(); }
void Form3::Apagar_Click() { passoDeApagar(); }

void Form3::mostrarTítulo(const QString& texto) {
    ui_->Label1->setText(texto);
    ui_->Label1->adjustSize();
}

void Form3::colocar(QWidget* imagem, double x, double y) {
    ui_->Picture1->placeChild(imagem, x - kDesvioEsquerdo, y + kDesvioDeCima);
}

platform::Canvas* Form3::prepararMesa(const QString& título, int espessura) {
    passoDeApagar();
    mostrarTítulo(título);
    platform::Canvas* mesa = ui_->Picture1;
    mesa->setPenColour(platform::paletteColour(CorDoBilhar));
    mesa->setPenWidth(espessura);
    return mesa;
}

void Form3::mostrarFoco(QLabel* marcador, double x) {
    colocar(marcador, x, 0);
    marcador->show();
}

void Form3::desenharBilharElíptico() {
    platform::Canvas* mesa = prepararMesa(QStringLiteral("BILHAR ELÍPTICO"), 3);
    // One ellipse of semi-axes 10 and 8: a circle of radius 10 squeezed to 0.8.
    mesa->circle(0, 0, 10, 0.8);
    mostrarFoco(ui_->Image3, -6);
    mostrarFoco(ui_->Image4, 6);
    BilharElípticoDesenhado = kTrue;
}

void Form3::desenharBilharParabólico() {
    platform::Canvas* mesa = prepararMesa(QStringLiteral("BILHAR PARABÓLICO"), 2);
    // y² = 8(x + 8), dot by dot, closed by the straight cushion x = 8.
    pontilhar(mesa, -8, 0.001, 16000, bilhar::alturaDaParábola);
    const double h = bilhar::alturaDaTabelaParabólica();
    mesa->line(8, h, 8, -h);
    mostrarFoco(ui_->Image3, bilhar::FocoDaParábola.x);
    BilharParabólicoDesenhado = kTrue;
}

void Form3::desenharBilharHiperbólico() {
    platform::Canvas* mesa = prepararMesa(QStringLiteral("BILHAR HIPERBÓLICO"), 2);
    // The left branch, the curved cushion.
    pontilhar(mesa, -8, 0.001, 5000, bilhar::alturaDaHipérbole);
    // The straight cushions that close the table at the branch's ends.
    const double h = bilhar::alturaDaMesaHiperbólica();
    mesa->line(-8, h, 8, h);
    mesa->line(-8, -h, 8, -h);
    mesa->line(8, h, 8, -h);
    // The right branch is no cushion: sparse thin dots show it.
    mesa->setPenWidth(1);
    pontilhar(mesa, 3, 0.1, 50, bilhar::alturaDaHipérbole);
    mostrarFoco(ui_->Image3, -5);
    mostrarFoco(ui_->Image4, 5);
    BilharHiperbólicoDesenhado = kTrue;
}

void Form3::Command1_Click() { desenharBilharElíptico(); }
void Form3::Command3_Click() { desenharBilharParabólico(); }
void Form3::Command4_Click() { desenharBilharHiperbólico(); }

// "Reiniciar": the erase step, then the row's table (which erases again).
void Form3::command13_Click() {
    passoDeApagar();
    desenharBilharElíptico();
}
void Form3::Command14_Click() {
    passoDeApagar();
    desenharBilharParabólico();
}
void Form3::Command15_Click() {
    passoDeApagar();
    desenharBilharHiperbólico();
}

// ---------------------------------------------------------------------------
// Placing the balls

void Form3::mensagem(const QString& texto) {
    // A box that a press or an alignment brings up between two steps of a
    // roll comes with the normal pointer; the roll waits for the answer and
    // the hourglass comes back with it.
    const QPointer<QMainWindow> janela = aRolar_ ? janelaDoRolar_.data() : nullptr;
    if (janela) janela->unsetCursor();
    platform::messageBox(loadedWindow(), texto, platform::MessageIcon::Information);
    if (janela && aRolar_ && janelaDoRolar_ == janela) janela->setCursor(Qt::WaitCursor);
}

void Form3::Picture1_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
    const double px = bilhar::precisãoDoRato(x);
    const double py = bilhar::precisãoDoRato(y);
    switch (EstadoDosCliques) {
    case 3:
        EstadoDosCliques = 1;
        return;
    case 1:
        colocar(ui_->Image2, px, py);
        ui_->Image2->show();
        XVermelha = px;
        YVermelha = py;
        EstadoDosCliques = 2;
        return;
    default:
        break;
    }
    colocar(ui_->Image1, px, py);
    ui_->Image1->show();
    XAzul = px;
    YAzul = py;
    EstadoDosCliques = 3;
    if (XAzul == XVermelha) colocar(ui_->Image1, px + kAfastamentoDaAzul, py);
    verificarBolasNoBilhar();
}

void Form3::verificarBolasNoBilhar() {
    struct Linha {
        qint16 desenhado;
        Mesa mesa;
        qint16* bolas;
        const char* vermelhaFora;
        const char* azulFora;
    };
    const Linha linhas[] = {
        {BilharElípticoDesenhado, Mesa::Elíptica, &BolasNoBilharElíptico, "A bola vermelha deve estar dentro da elipse.",
         "A bola azul deve estar dentro da elipse."},
        {BilharParabólicoDesenhado, Mesa::Parabólica, &BolasNoBilharParabólico,
         "A bola vermelha não está dentro do bilhar.", "A bola azul não está dentro do bilhar."},
        {BilharHiperbólicoDesenhado, Mesa::Hiperbólica, &BolasNoBilharHiperbólico,
         "A bola vermelha não está dentro do bilhar.", "A bola azul não está dentro do bilhar."},
    };
    for (const Linha& linha : linhas) {
        if (!linha.desenhado) continue;
        switch (bilhar::verificarBolas(linha.mesa, {XVermelha, YVermelha}, {XAzul, YAzul})) {
        case bilhar::Verificação::VermelhaFora:
            *linha.bolas = kFalse;
            mensagem(QString::fromUtf8(linha.vermelhaFora));
            return;
        case bilhar::Verificação::AzulFora:
            *linha.bolas = kFalse;
            mensagem(QString::fromUtf8(linha.azulFora));
            return;
        case bilhar::Verificação::Dentro:
            *linha.bolas = kTrue;
            break;
        }
    }
    // The red ball lies over the blue one where they overlap.
    ui_->Image1->raise();
    ui_->Image2->raise();
}

// The red ball onto a focus; the next press on the table places the blue one.
void Form3::Image3_MouseDown() {
    if (!BilharElípticoDesenhado && !BilharParabólicoDesenhado) return;
    colocar(ui_->Image2, -6, 0);
    ui_->Image2->show();
    ui_->Image2->raise();
    XVermelha = -6;
    YVermelha = 0;
    EstadoDosCliques = 2;
}

void Form3::Image4_MouseDown() {
    if (!BilharElípticoDesenhado) return;
    colocar(ui_->Image2, 6, 0);
    ui_->Image2->show();
    ui_->Image2->raise();
    XVermelha = 6;
    YVermelha = 0;
    EstadoDosCliques = 2;
}
