// The alignment buttons: a ball moved before a shot so that the shot starts
// from a focus or runs along a chosen line. They draw nothing.
#include <QLabel>

#include "screens/billiards/Form3.h"
#include "screens/billiards/motion.h"
#include "ui_Form3.h"

void Form3::recusarAlinhamento() {
    mensagem(QStringLiteral("Não pode alinhar os pontos sem que eles estejam dentro do bilhar."));
}

// The red ball onto the nearer focus of the ellipse.
void Form3::Command8_Click() {
    if (!BolasNoBilharElíptico) {
        recusarAlinhamento();
        return;
    }
    const bilhar::Ponto foco = bilhar::focoMaisPróximoDaElipse({XVermelha, YVermelha});
    colocar(ui_->Image2, foco.x, foco.y);
    XVermelha = foco.x;
    YVermelha = foco.y;
    ui_->Image2->raise();
}

// The blue ball shown at the red ball's height, so that the shot runs
// parallel to the parabola's axis; the parabolic shot moves it there for good.
void Form3::Command7_Click() {
    if (!BolasNoBilharParabólico || !bilhar::dentroDaParábola({XAzul, YVermelha})) {
        recusarAlinhamento();
        return;
    }
    colocar(ui_->Image1, XAzul, YVermelha);
    Alinhamento = 1;
}

// The red ball onto the parabola's focus, shown or not.
void Form3::Command10_Click() {
    colocar(ui_->Image2, bilhar::FocoDaParábola.x, bilhar::FocoDaParábola.y);
    XVermelha = bilhar::FocoDaParábola.x;
    YVermelha = bilhar::FocoDaParábola.y;
    Alinhamento = 2;
}

// The blue ball moved up or down onto the line through the red ball and the
// hyperbola's left focus. With the red ball straight above or below the focus
// no such move exists and nothing changes.
void Form3::Command9_Click() {
    const std::optional<double> y = bilhar::alturaNaLinhaDoFoco({XVermelha, YVermelha}, XAzul);
    if (!y) return;
    if (!bilhar::dentroDaHipérbole({XAzul, *y})) {
        recusarAlinhamento();
        return;
    }
    YAzul = *y;
    colocar(ui_->Image1, XAzul, YAzul);
}
