#pragma once
// The parabola screen: three pages ("Construção", "Gráficos", "Tangentes")
// beside its drawing window and its construction canvas.
//
// Form6.cpp builds the window, runs the start-up and activation steps, the
// tab rule and the graph window's buttons, and connects every control to its
// handler. The drawings live in their own files, each with its own block of
// members below:
//   Form6Plot.cpp          the general-equation plotter
//   Form6Drawings.cpp      the reduced parabolas and the three-point parabolas
//   Form6Tangents.cpp      the parabolas and tangents of "Tangentes"
//   Form6Construction.cpp  the animated construction
#include <QMainWindow>
#include <QString>
#include <QtGlobal>
#include <array>
#include <memory>
#include <optional>
#include <span>

#include "graph/JanelaDeDesenho.h"
#include "shell/TopicPages.h"
#include "shell/TopicScreen.h"

class QCheckBox;

namespace Ui {
class Form6;
}

class Form6 : public shell::TopicScreen {
public:
    static Form6& instance();
    ~Form6() override;

    // The controls of the loaded window (nullptr when not loaded).
    Ui::Form6* ui() const { return ui_.get(); }
    graph::JanelaDeDesenho& janela() { return janela_; }
    const graph::JanelaDeDesenho& janela() const { return janela_; }

    // --- fields of the screen: they outlive its window ---------------------
    // The parabolas of the "Tangentes" page have been drawn (True = -1):
    // y = a·x² (left) and y² = a·x (right).
    qint16 ParábolaEsquerdaDesenhada = 0;
    qint16 ParábolaDireitaDesenhada = 0;
    // p of the right parabola y² = 2p·x as last drawn; nothing until then.
    std::optional<double> ParâmetroParábola;
    // The example equations, numbered from 1 (Exemplos[0] is not used).
    static constexpr int NúmeroDeExemplos = 8;
    std::array<QString, NúmeroDeExemplos + 1> Exemplos;

protected:
    QMainWindow* createWindow() override;
    void releaseControls() override;
    void startUp() override;
    void activated() override;

private:
    Form6();
    void ligarControlos(QMainWindow* window);
    std::span<const QString> exemplosDaLista() const;

    // --- the frame and the graph window (Form6.cpp) --------------------------
    void SSTab1_Click();
    shell::TopicPages páginas() const;
    void ApagarGráfico_Click();
    void Apagar_Click();
    void Command2_Click();
    void Command5_Click();
    void Command6_Click();
    void Command8_Click();
    void Command9_Click();
    void CorDoGráfico_Click();
    void CorFundo_Click();
    void CorDosEixos_Click();
    void EspessuraGráfico_Click();
    void CopiarGráfico_Click();
    void GuardarGráfico_Click();
    void Combo1_Click();

    // ---- plotter (Form6Plot.cpp) ----
    void DesenharEquação_Click();
    // ---- end plotter ----

    // ---- drawings (Form6Drawings.cpp) ----
    void DesenharParábolaV_Click();
    void DesenharParábolaH_Click();
    void Desenhar1_Click();
    void Desenhar8_Click();
    // ---- end drawings ----

    // ---- tangents (Form6Tangents.cpp) ----
    void Command3_Click();
    void Command4_Click();
    void Desenhar2_Click();
    void Desenhar3_Click();
    void Desenhar4_Click();
    void Desenhar5_Click();
    void Desenhar6_Click();
    void Desenhar7_Click();
    // ---- end tangents ----

    // ---- construction (Form6Construction.cpp) ----
    // Connects the step boxes Check3A .. Check3G, Check3I and Recomeçar.
    void ligarConstrução(QMainWindow* window);
    // Puts the pieces away and sets the boxes' initial state (start-up).
    void arrumarConstrução();
    // A mouse press on the box of step 1..8 (Check3A .. Check3G, Check3I),
    // with any button; presses on a disabled box never get here
    // (graph/construction/StepBoxes.h).
    void Check3_MouseDown(int step, Qt::MouseButton button);
    void Recomeçar_Click();
    // The eight steps, each run by its box.
    void DirectrizEFoco();         // Check3A
    void PerpendicularFO();        // Check3B
    void Vértice();                // Check3C
    void PontoQ();                 // Check3D
    void PrimeiraParalela();       // Check3E
    void PrimeiroCírculo();        // Check3F
    void SegundoCírculo();         // Check3G
    void PontosDaParábola();       // Check3I
    // The eight boxes in the order of their steps.
    std::array<QCheckBox*, 8> caixasDosPassos() const;
    // ---- end construction ----

    std::unique_ptr<Ui::Form6> ui_;
    graph::JanelaDeDesenho janela_;
};
