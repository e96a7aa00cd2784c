// The shot: the blue ball rolls onto the red one, the red ball rolls on to the
// cushion and, off a curved cushion, rebounds and rolls to the next one.
//
// A roll lets the window handle its events between two steps, so the student
// may press the table, align, change the speed or open a help page while the
// balls roll. It reads everything it needs when it starts; an erase, a table
// drawing, a restart or the closing of the screen stops it before its next
// step, and a "Mover" while it rolls is ignored.
//
// The roll runs from the event loop, never inside the button's click: closing
// the screen during the roll destroys the window and its buttons, and the roll
// must not return into a button that is gone.
#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/Canvas.h"
#include "screens/billiards/Form3.h"
#include "screens/billiards/motion.h"
#include "ui_Form3.h"

using bilhar::Mesa;
using bilhar::Ponto;

namespace {
constexpr qint16 kTrue = -1;
constexpr qint16 kFalse = 0;
}  // namespace

bool Form3::podeMover(qint16 desenhado, qint16 bolas) {
    if (!desenhado) {
        mensagem(QStringLiteral("Comece por desenhar o tabuleiro do bilhar."));
        return false;
    }
    if (!bolas) {
        mensagem(QStringLiteral("Primeiro coloque as bolas no bilhar."));
        return false;
    }
    return true;
}

// Both stored positions on the table: a red ball placed anew after the check,
// or an alignment, may have left one outside.
bool Form3::bolasNaMesa(Mesa mesa) {
    if (bilhar::verificarBolas(mesa, {XVermelha, YVermelha}, {XAzul, YAzul}) == bilhar::Verificação::Dentro)
        return true;
    mensagem(QStringLiteral("Primeiro coloque as bolas no bilhar."));
    return false;
}

void Form3::Command2_Click() {
    if (aRolar_ || !podeMover(BilharElípticoDesenhado, BolasNoBilharElíptico) || !bolasNaMesa(Mesa::Elíptica))
        return;
    começarARolar(bilhar::tacada(Mesa::Elíptica, {XVermelha, YVermelha}, {XAzul, YAzul}));
}

void Form3::Command5_Click() {
    if (aRolar_ || !podeMover(BilharParabólicoDesenhado, BolasNoBilharParabólico)) return;
    // The last alignment holds for every shot until an erase.
    if (Alinhamento == 1) {
        YAzul = YVermelha;
    } else if (Alinhamento == 2) {
        XVermelha = bilhar::FocoDaParábola.x;
        YVermelha = bilhar::FocoDaParábola.y;
    }
    if (!bolasNaMesa(Mesa::Parabólica)) return;
    começarARolar(bilhar::tacada(Mesa::Parabólica, {XVermelha, YVermelha}, {XAzul, YAzul}));
}

void Form3::Command6_Click() {
    if (aRolar_ || !podeMover(BilharHiperbólicoDesenhado, BolasNoBilharHiperbólico) ||
        !bolasNaMesa(Mesa::Hiperbólica))
        return;
    Alinhamento = 0;
    if (XAzul < XVermelha) {
        ParaADireita = kTrue;
        ParaAEsquerda = kFalse;
    } else if (XAzul > XVermelha) {
        ParaAEsquerda = kTrue;
        ParaADireita = kFalse;
    }
    const bilhar::Tacada tacada = bilhar::tacada(Mesa::Hiperbólica, {XVermelha, YVermelha}, {XAzul, YAzul});
    // 10: the red ball rebounds off the branch.
    if (tacada.rebote) Alinhamento = 10;
    começarARolar(tacada);
}

void Form3::começarARolar(const bilhar::Tacada& tacada) {
    aRolar_ = true;
    janelaDoRolar_ = loadedWindow();
    janelaDoRolar_->setCursor(Qt::WaitCursor);
    const int rolagem = rolagem_;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [this, tacada, rolagem] { rolar(tacada, rolagem); }, Qt::QueuedConnection);
}

void Form3::rolar(const bilhar::Tacada& tacada, int rolagem) {
    if (rolarFase(ui_ ? ui_->Image1 : nullptr, tacada.azul, rolagem) &&
        rolarFase(ui_ ? ui_->Image2 : nullptr, tacada.vermelha, rolagem) && tacada.rebote)
        rolarFase(ui_ ? ui_->Image2 : nullptr, *tacada.rebote, rolagem);
    pararDeRolar();
}

bool Form3::rolarFase(QLabel* imagem, const bilhar::Fase& fase, int rolagem) {
    const int passos = fase.passos();
    for (int i = 0; i < passos; ++i) {
        if (rolagem != rolagem_ || !ui_ || !imagem) return false;
        const Ponto p = fase.posição(i);
        colocar(imagem, p.x, p.y);
        QCoreApplication::processEvents();
        if (rolagem != rolagem_ || !ui_) return false;
        // The speed is read anew at every step.
        pausa(ui_->HScroll1->value());
    }
    return rolagem == rolagem_;
}

void Form3::pausa(int milissegundos) {
    if (Dormir) {
        Dormir(milissegundos);
        return;
    }
    if (milissegundos <= 0) return;
    const double escala = platform::frameTimeScale();
    std::this_thread::sleep_for(std::chrono::microseconds(std::llround(milissegundos * 1000.0 * escala)));
}

void Form3::pararDeRolar() {
    aRolar_ = false;
    if (janelaDoRolar_) janelaDoRolar_->unsetCursor();
    janelaDoRolar_.clear();
}
