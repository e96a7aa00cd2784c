#pragma once
// The hyperbola screen: three pages ("Construção", "Gráficos", "Tangentes")
// beside its drawing window and its construction canvas.
//
// Form5.cpp builds the window, runs the start-up and activation steps, the
// tab rule and the graph window's buttons, and connects every control to its
// handler. The drawings live in their own files, each with its own block of
// members below:
//   Form5Plot.cpp          the general-equation plotter
//   Form5Reduced.cpp       the hyperbolas of the reduced equation
//   Form5Tangents.cpp      the hyperbolas and tangents of "Tangentes"
//   Form5Construction.cpp  the animated construction
#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <span>

#include "graph/JanelaDeDesenho.h"
#include "shell/TopicPages.h"
#include "shell/TopicScreen.h"

class QCheckBox;

namespace Ui {
class Form5;
}

class Form5 : public shell::TopicScreen {
public:
    static Form5& instance();
    ~Form5() override;

    // The controls of the loaded window (nullptr when not loaded).
    Ui::Form5* ui() const { return ui_.get(); }
    graph::JanelaDeDesenho& janela() { return janela_; }
    const graph::JanelaDeDesenho& janela() const { return janela_; }

    // --- fields of the screen: they outlive its window ---------------------
    // a and b of the last hyperbola of "Tangentes", which the tangent
    // buttons work with; no value counts as 0.
    std::optional<double> SemiEixoA;
    std::optional<double> SemiEixoB;
    // x0 (or the point's x) of the last tangent operation.
    std::optional<double> AbcissaDoPonto;
    // The hyperbolas of "Tangentes" have been drawn: the tangent buttons of
    // each side work only then.
    bool HipérboleEsquerdaDesenhada = false;
    bool HipérboleDireitaDesenhada = false;
    // The example equations, numbered from 1 (Exemplos[0] is not used).
    static constexpr int NúmeroDeExemplos = 10;
    std::array<QString, NúmeroDeExemplos + 1> Exemplos;

protected:
    QMainWindow* createWindow() override;
    void releaseControls() override;
    void startUp() override;
    void activated() override;

private:
    Form5();
    void ligarControlos(QMainWindow* window);
    std::span<const QString> exemplosDaLista() const;

    // --- the frame and the graph window (Form5.cpp) --------------------------
    void SSTab1_Click();
    shell::TopicPages páginas() const;
    void ApagarGráfico_Click();
    void Apagar_Click();
    void Command7_Click();
    void Command9_Click();
    void Command10_Click();
    void CorDoGráfico_Click();
    void CorFundo_Click();
    void CorDosEixos_Click();
    void EspessuraGráfico_Click();
    void CopiarGráfico_Click();
    void GuardarGráfico_Click();
    void Combo1_Click();

    // ---- plotter (Form5Plot.cpp) ----
    void DesenharEquação_Click();
    // ---- end plotter ----

    // ---- reduced hyperbolas (Form5Reduced.cpp) ----
    void DesenharHipérbole1_Click();
    void DesenharHipérbole2_Click();
    // ---- end reduced hyperbolas ----

    // ---- tangents (Form5Tangents.cpp) ----
    void DesenharHipérboleTangente1_Click();
    void DesenharHipérboleTangente2_Click();
    void Desenhar1_Click();
    void Desenhar1A_Click();
    void Desenhar2_Click();
    void Desenhar2A_Click();
    void Desenhar3_Click();
    void Desenhar3A_Click();
    // ---- end tangents ----

    // ---- construction (Form5Construction.cpp) ----
    // Connects the step boxes Check2A .. Check2G and Recomeçar.
    void ligarConstrução(QMainWindow* window);
    // The construction's start: every piece put away, the boxes unticked,
    // the first one alone enabled.
    void arrumarConstrução();
    // A mouse press on the box of step 1..7 (Check2A .. Check2G), with any
    // button; presses on a disabled box never get here
    // (graph/construction/StepBoxes.h).
    void Check2_MouseDown(int step, Qt::MouseButton button);
    void Recomeçar_Click();
    // The seven steps, each run by its box.
    void Focos();               // Check2A
    void SegmentoF1F2();        // Check2B
    void DescidaDeA1A2();       // Check2C
    void PontoP();              // Check2D
    void ArcoEmF2();            // Check2E
    void ArcoEmF1();            // Check2F
    void RamosDaHipérbole();    // Check2G
    // The seven boxes in the order of their steps.
    std::array<QCheckBox*, 7> caixasDosPassos() const;
    // ---- end construction ----

    std::unique_ptr<Ui::Form5> ui_;
    graph::JanelaDeDesenho janela_;
};
