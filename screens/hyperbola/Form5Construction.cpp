// The animated construction of the hyperbola on the "Construção" page.
#include <QCheckBox>

#include "platform/Canvas.h"
#include "screens/hyperbola/Form5.h"
#include "ui_Form5.h"

namespace {

// Pieces that are not in use wait outside the visible world.
constexpr double kFiguraArrumada = 15;
constexpr double kVaretaArrumada = 20;

}  // namespace

void Form5::ligarConstrução(QMainWindow*) {}

void Form5::arrumarConstrução() {
    platform::Canvas* tela = ui_->Picture3;
    for (const char* nome : {"Image1(1)", "Image1(2)", "Image1(3)", "Image1(4)", "Image4(1)", "Image4(2)",
                             "Image4(3)", "Image4(4)", "Image4(5)", "Image3(1)", "Image3(2)", "Image2(1)",
                             "Image5(1)", "Image5(2)", "Image6(1)", "Image6(2)"}) {
        if (QWidget* figura = tela->findChild<QWidget*>(QString::fromUtf8(nome)))
            tela->placeChild(figura, kFiguraArrumada, kFiguraArrumada);
    }
    for (QWidget* vareta : {static_cast<QWidget*>(ui_->Shape2), static_cast<QWidget*>(ui_->Shape3),
                            static_cast<QWidget*>(ui_->Shape4), static_cast<QWidget*>(ui_->Shape5)})
        tela->placeChild(vareta, kVaretaArrumada, kVaretaArrumada);
    ui_->Check2A->setEnabled(true);
    for (QCheckBox* caixa : {ui_->Check2B, ui_->Check2C, ui_->Check2D, ui_->Check2E, ui_->Check2F, ui_->Check2G})
        caixa->setEnabled(false);
}
