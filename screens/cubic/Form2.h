#pragma once
// The cubic equation screen: a·x³ + b·x² + c·x + d = 0 solved graphically as
// the crossings of a parabola and a hyperbola in the drawing window, by
// either of two methods, with the graph of the cubic and its zeros in a small
// second window. The mathematics is cubic.h; here the equation is read from
// its box, the student's mistakes answered, and the points drawn.
#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>
#include <span>

#include "graph/JanelaDeDesenho.h"
#include "shell/TopicScreen.h"

namespace Ui {
class Form2;
}
// (cubic.h is not included here: moc, which reads every header a test
// includes, cannot parse its enumerators with accents.)
namespace cubica {
enum class Método : int;
}

class Form2 : public shell::TopicScreen {
public:
    static Form2& instance();
    ~Form2() override;

    // The controls of the loaded window (nullptr when not loaded).
    Ui::Form2* ui() const { return ui_.get(); }
    graph::JanelaDeDesenho& janela() { return janela_; }
    const graph::JanelaDeDesenho& janela() const { return janela_; }

    // --- fields of the screen: they outlive its window ---------------------
    // The example equations, numbered from 1 (Exemplos[0] is not used).
    std::array<QString, 9> Exemplos;
    static constexpr int NúmeroDeExemplos = 8;

protected:
    QMainWindow* createWindow() override;
    void releaseControls() override;
    void startUp() override;
    void activated() override;

private:
    Form2();
    void ligarControlos(QMainWindow* window);
    std::span<const QString> exemplosDaLista() const;

    void Command3_Click();
    void Command4_Click();
    void Apagar_Click();
    void CopiarGráfico_Click();
    void Combo1_Click();

    // Both buttons: the equation read, then the method's curves with their
    // roots and the graph of the cubic.
    void resolver(cubica::Método método);

    std::unique_ptr<Ui::Form2> ui_;
    graph::JanelaDeDesenho janela_;
};
