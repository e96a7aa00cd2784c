// The animated construction of the parabola on Picture3.
#include <QCheckBox>

#include "platform/Canvas.h"
#include "screens/parabola/Form6.h"
#include "ui_Form6.h"

namespace {

// Pieces and rods wait outside the visible range of the construction canvas.
constexpr double kPeçaArrumada = 15;
constexpr double kVaraArrumada = 20;

}  // namespace

void Form6::ligarConstrução(QMainWindow*) {}

void Form6::arrumarConstrução() {
    platform::Canvas* tela = ui_->Picture3;
    for (const char* nome : {"Image1(1)", "Image1(2)", "Image1(3)", "Image1(4)", "Image1(5)", "Image3(1)",
                             "Image2(1)", "Image2(2)", "Image4(6)"}) {
        if (QWidget* peça = tela->findChild<QWidget*>(QString::fromUtf8(nome)))
            tela->placeChild(peça, kPeçaArrumada, kPeçaArrumada);
    }
    tela->placeChild(ui_->Shape6, kVaraArrumada, kVaraArrumada);
    tela->placeChild(ui_->Shape7, kVaraArrumada, kVaraArrumada);
    bool primeira = true;
    for (QCheckBox* caixa : {ui_->Check3A, ui_->Check3B, ui_->Check3C, ui_->Check3D, ui_->Check3E, ui_->Check3F,
                             ui_->Check3G, ui_->Check3I}) {
        caixa->setChecked(false);
        caixa->setEnabled(primeira);
        primeira = false;
    }
}
