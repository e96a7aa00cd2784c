#pragma once
// The ellipse screen: three pages ("Construção", "Gráficos", "Tangentes")
// beside its drawing window and its construction canvas.
//
// Form4.cpp builds the window, runs the start-up and activation steps, the
// tab rule and the graph window's buttons, and connects every control to its
// handler. The drawings live in their own files, each with its own block of
// members below:
//   Form4Plot.cpp          the general-equation plotter
//   Form4Drawings.cpp      the reduced equation, four points and tangents
//   Form4Construction.cpp  the animated construction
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
class Form4;
}

class Form4 : public shell::TopicScreen {
public:
    static Form4& instance();
    ~Form4() override;

    // The controls of the loaded window (nullptr when not loaded).
    Ui::Form4* ui() const { return ui_.get(); }
    graph::JanelaDeDesenho& janela() { return janela_; }
    const graph::JanelaDeDesenho& janela() const { return janela_; }

    // --- fields of the screen: they outlive its window ---------------------
    // a and b of the last ellipse drawn, which the tangent buttons work
    // with; no value counts as 0.
    std::optional<double> SemiEixoA;
    std::optional<double> SemiEixoB;
    // The ellipse of the "Tangentes" page has been drawn (True = -1).
    qint16 ElipseDesenhada = 0;
    // x0 of the last tangent operation.
    std::optional<double> AbcissaDoPonto;
    // The example equations, numbered from 1 (Exemplos[0] is not used).
    std::array<QString, 41> Exemplos;
    static constexpr int NúmeroDeExemplos = 12;

protected:
    QMainWindow* createWindow() override;
    void releaseControls() override;
    void startUp() override;
    void activated() override;

private:
    Form4();
    void ligarControlos(QMainWindow* window);
    void arrumarConstrução();
    std::span<const QString> exemplosDaLista() const;

    // --- the frame and the graph window (Form4.cpp) --------------------------
    void SSTab1_Click();
    shell::TopicPages páginas() const;
    void ApagarGráfico_Click();
    void Apagar_Click();
    void Command2_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void CorDoGráfico_Click();
    void CorFundo_Click();
    void CorDosEixos_Click();
    void CorDaTextura_Click();
    void EspessuraGráfico_Click();
    void PadrãoDaTextura_Click();
    void CopiarGráfico_Click();
    void GuardarGráfico_Click();
    void Combo1_Click();

    // ---- plotter (Form4Plot.cpp) ----
    void DesenharEquação_Click();
    // ---- end plotter ----

    // ---- drawings (Form4Drawings.cpp) ----
    void DesenharElipse_Click();
    void DesenharQuatroPontos_Click();
    void DesenharElipseTangente_Click();
    void Desenhar1_Click();
    void Desenhar2_Click();
    void Desenhar3_Click();
    // ---- end drawings ----

    // ---- construction (Form4Construction.cpp) ----
    // A mouse press on the box of step 1..6 (Check1A .. Check1E, Check1G),
    // with any button; presses on a disabled box never get here
    // (graph/construction/StepBoxes.h).
    void Check1_MouseDown(int step, Qt::MouseButton button);
    void Recomeçar_Click();
    // The six steps, each run by its box.
    void PontosFixos();        // Check1A
    void SegmentoF1F2();       // Check1B
    void DescidaDeA1A2();      // Check1C
    void QuebraEmP();          // Check1D
    void OutraPosiçãoDeP();    // Check1E
    void ConjuntoDosPontosP(); // Check1G
    // Ticks and disables the box of the step, enables the next one.
    void concluirPasso(int step);
    // The six boxes in the order of their steps.
    std::array<QCheckBox*, 6> caixasDosPassos() const;
    // ---- end construction ----

    std::unique_ptr<Ui::Form4> ui_;
    graph::JanelaDeDesenho janela_;
};
