// The analysis of the general equation: its invariants and the kind of conic
// they name, shown in the analysis frame. Nothing is drawn.
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>

#include "graph/ErroNaExpressao.h"
#include "platform/Twips.h"
#include "screens/general/Form10.h"
#include "screens/general/generalConic.h"
#include "ui_Form10.h"

namespace {

// A number as the student's regional settings write it, with up to 15
// significant digits, no group separators and never "-0".
QString textoRegional(double value) {
    if (value == 0) value = 0;   // -0 becomes 0
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

// The labels are sized to their text, as the design has them.
void escrever(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

// A caption or value stands at its designed place unless the text before it
// has grown into it: it then follows that text, `espaço` twips after it, so a
// long number never runs into the next caption.
void seguir(const QLabel* anterior, QLabel* label, QPoint lugar, int espaço) {
    label->move(std::max(lugar.x(), anterior->geometry().right() + 1 + platform::px(espaço)), lugar.y());
}

}  // namespace

std::optional<graph::Coefficients> Form10::lerEquação(clsEquation& interpreter,
                                                      const std::function<void()>& depoisDasVerificações) {
    Ui::Form10& u = *ui_;
    const geral::ReadEquation lida =
        geral::readEquation(interpreter, u.Equação->text().toStdString(), depoisDasVerificações);
    if (lida.problem != graph::EquationProblem::None) {
        platform::messageBox(window(), QString::fromUtf8(graph::problemMessage(lida.problem)),
                             platform::MessageIcon::None);
        return std::nullopt;
    }
    // The texts built on the way, kept in the hidden boxes.
    u.Text1->setText(QString::fromStdString(lida.expression));
    u.Text2->setText(QString::fromStdString(lida.withoutConstant));
    u.Text3->setText(QString::fromStdString(lida.xyTermOnly));
    if (!lida.failure.empty()) {
        janela_.MostrarTelaPermanente();
        graph::mostrarErroNaExpressão(window(), QString::fromStdString(lida.failure),
                                      platform::MessageIcon::None);
        return std::nullopt;
    }
    return lida.coefficients;
}

void Form10::Analisar_Click() {
    Ui::Form10& u = *ui_;
    // The frame shows first, so a refused text leaves what it held before.
    u.Frame1->show();

    clsEquation interpreter;
    const std::optional<graph::Coefficients> lidos = lerEquação(interpreter);
    if (!lidos) return;

    const geral::Invariants v = geral::significantInvariants(*lidos);
    escrever(u.Label3, textoRegional(v.Delta));
    escrever(u.Label4, textoRegional(v.J));
    // With J = 0 there is no quotient: an empty value, never the last one's.
    const std::optional<double> q = geral::roundedQuotient(v);
    escrever(u.Label44, q ? textoRegional(*q) : QString());
    escrever(u.Label45, textoRegional(v.K));
    escrever(u.Label20, QString::fromUtf8(geral::kindText(geral::kindOf(v))));

    // Each row reads as a sentence: "Δ = value, J = value" and "Δ/L = value, K = value".
    seguir(u.Label3, u.Label1, platform::pxPoint(2340, 960), 180);
    seguir(u.Label1, u.Label4, platform::pxPoint(2820, 960), 105);
    seguir(u.Label44, u.Label43, platform::pxPoint(2340, 1380), 180);
    seguir(u.Label43, u.Label45, platform::pxPoint(2820, 1380), 105);
}

void Form10::Command3_Click() { ui_->Frame1->hide(); }
