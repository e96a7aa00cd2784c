#pragma once
// The general conics screen: four pages ("Equação geral", "Polares",
// "Paramétricas", "Secções") beside its drawing window; the section pictures
// of the last page cover the drawing window while it is chosen.
//
// Form10.cpp builds the window, runs the start-up and activation steps, the
// tab rule, the section pages and the graph window's buttons, and connects
// every control to its handler. The drawings live in their own files:
//   Form10Analysis.cpp  the analysis of the general equation
//   Form10Plot.cpp      the plot of the general equation
//   Form10Curves.cpp    the polar and parametric curves
#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "graph/JanelaDeDesenho.h"
#include "graph/TracerBranches.h"
#include "shell/TopicScreen.h"

namespace Ui {
class Form10;
}

class Form10 : public shell::TopicScreen {
public:
    static Form10& instance();
    ~Form10() override;

    // The controls of the loaded window (nullptr when not loaded).
    Ui::Form10* ui() const { return ui_.get(); }
    graph::JanelaDeDesenho& janela() { return janela_; }
    const graph::JanelaDeDesenho& janela() const { return janela_; }

    // --- fields of the screen: they outlive its window ---------------------
    // The example equations, numbered from 1 (Exemplos[0] is not used).
    static constexpr int NúmeroDeExemplos = 26;
    std::array<QString, NúmeroDeExemplos + 1> Exemplos;

protected:
    QMainWindow* createWindow() override;
    void releaseControls() override;
    void startUp() override;
    void activated() override;

private:
    Form10();
    void ligarControlos(QMainWindow* window);
    std::span<const QString> exemplosDaLista() const;

    // --- the frame and the graph window (Form10.cpp) -------------------------
    void SSTab1_Click();
    void Seguinte_Click();
    void Anterior_Click();
    void Command10_Click();
    void Command9_Click();
    void Command4_Click();
    void Command8_Click();
    void CorDoGráfico_Click();
    void CorFundo_Click();
    void CorDosEixos_Click();
    void EspessuraGráfico_Click();
    void Combo1_Click();

    // ---- analysis (Form10Analysis.cpp) ----
    void Analisar_Click();
    void Command3_Click();
    // Equação read for the analysis and the plot, its texts kept in Text1 to
    // Text3; a refused or unreadable text shows its box (after the kept
    // canvas is back) and gives nothing. `depoisDasVerificações` runs once
    // the text has passed its checks.
    std::optional<graph::Coefficients> lerEquação(clsEquation& interpreter,
                                                  const std::function<void()>& depoisDasVerificações = {});

    // ---- plot (Form10Plot.cpp) ----
    void Command2_Click();

    // ---- curves (Form10Curves.cpp) ----
    void Command1_Click();   // parametric curve
    void Command5_Click();   // polar curve
    void Command6_Click();   // polar conic

    std::unique_ptr<Ui::Form10> ui_;
    graph::JanelaDeDesenho janela_;
};
