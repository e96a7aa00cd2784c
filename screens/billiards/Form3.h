#pragma once
// The billiards screen: three tables bounded by a conic, a red and a blue ball
// placed by two presses on the table, alignments with a focus, and the shot in
// which the blue ball strikes the red one and the red ball rebounds off the
// conic cushion.
//
// Form3.cpp builds the window, runs the start-up step, draws the tables,
// erases, and places the balls by presses on the table and on the focus
// markers. Form3Alignments.cpp holds the four alignment buttons and
// Form3Motion.cpp the three "Mover" buttons and the roll. The mathematics is
// in motion.h.
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

#include "shell/TopicScreen.h"

class QLabel;
class QWidget;

namespace platform {
class Canvas;
}

// motion.h stays out of this header: moc reads what the screen's tests
// include, and cannot read the accented names of its enumerations.
namespace bilhar {
enum class Mesa;
struct Fase;
struct Tacada;
}  // namespace bilhar

namespace Ui {
class Form3;
}

class Form3 : public shell::TopicScreen {
public:
    static Form3& instance();
    ~Form3() override;

    // The controls of the loaded window (nullptr when not loaded).
    Ui::Form3* ui() const { return ui_.get(); }

    // --- fields of the screen: they outlive its window ---------------------
    // What the next press on the table does: 1 places the red ball, 2 the blue
    // ball, 3 (both placed) only starts again at 1.
    int EstadoDosCliques = 1;
    double XVermelha = 0, YVermelha = 0;
    double XAzul = 0, YAzul = 0;
    // The table on the canvas (True = -1; at most one at a time).
    qint16 BilharElípticoDesenhado = 0;
    qint16 BilharParabólicoDesenhado = 0;
    qint16 BilharHiperbólicoDesenhado = 0;
    // Both balls passed the inside check of this table.
    qint16 BolasNoBilharElíptico = 0;
    qint16 BolasNoBilharParabólico = 0;
    qint16 BolasNoBilharHiperbólico = 0;
    // The last alignment of the parabolic row (1 "Alinhar H", 2 "Alinhar F");
    // the hyperbolic shot leaves 10 when the red ball rebounded off the branch.
    qint16 Alinhamento = 0;
    // The direction of the last hyperbolic shot.
    qint16 ParaADireita = 0;
    qint16 ParaAEsquerda = 0;

    // --- the roll ------------------------------------------------------------
    // True from a "Mover" that starts a roll until the roll ends or stops.
    bool aRolar() const { return aRolar_; }
    // The pause after every step of a roll, given the speed bar's value in
    // milliseconds. Empty: the program's own sleep. Tests put their own here
    // to hurry a roll or to act between two of its steps.
    std::function<void(int)> Dormir;

protected:
    QMainWindow* createWindow() override;
    void releaseControls() override;
    void startUp() override;

private:
    Form3();
    void ligarControlos(QMainWindow* window);

    // --- tables, erasing, placing (Form3.cpp) ----------------------------------
    void Command1_Click();   // "Desenhar", elliptic
    void Command3_Click();   // "Desenhar", parabolic
    void Command4_Click();   // "Desenhar", hyperbolic
    void Command11_Click();  // "Apagar", one per row
    void Command12_Click();
    void Apagar_Click();
    void command13_Click();  // "Reiniciar", one per row
    void Command14_Click();
    void Command15_Click();
    void Picture1_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    void Image3_MouseDown();
    void Image4_MouseDown();

    void passoDeApagar();
    void desenharBilharElíptico();
    void desenharBilharParabólico();
    void desenharBilharHiperbólico();
    void mostrarTítulo(const QString& texto);
    // The erase step, the title, and the table's pen.
    platform::Canvas* prepararMesa(const QString& título, int espessura);
    void mostrarFoco(QLabel* marcador, double x);
    // Puts a ball or marker picture on the world point (x, y) of the table.
    void colocar(QWidget* imagem, double x, double y);
    // The inside checks of the drawn table, with their messages.
    void verificarBolasNoBilhar();
    void mensagem(const QString& texto);

    // --- alignments (Form3Alignments.cpp) ---------------------------------------
    void Command8_Click();   // "Alinhar", elliptic
    void Command7_Click();   // "Alinhar H"
    void Command10_Click();  // "Alinhar F"
    void Command9_Click();   // "Alinhar", hyperbolic
    void recusarAlinhamento();

    // --- the shot (Form3Motion.cpp) ---------------------------------------------
    void Command2_Click();  // "Mover", elliptic
    void Command5_Click();  // "Mover", parabolic
    void Command6_Click();  // "Mover", hyperbolic
    // The preconditions of a shot, their messages included: the table drawn,
    // the balls checked, and both stored places still on the table.
    bool podeMover(qint16 desenhado, qint16 bolas);
    bool bolasNaMesa(bilhar::Mesa mesa);
    // Starts the roll of a planned shot; it runs from the event loop.
    void começarARolar(const bilhar::Tacada& tacada);
    void rolar(const bilhar::Tacada& tacada, int rolagem);
    // One phase of the roll; false when the roll was stopped.
    bool rolarFase(QLabel* imagem, const bilhar::Fase& fase, int rolagem);
    void pausa(int milissegundos);
    void pararDeRolar();

    friend class Form3MarkerPresses;

    std::unique_ptr<Ui::Form3> ui_;
    bool aRolar_ = false;
    // Counts the erases and closings: a roll that sees it change stops at once.
    int rolagem_ = 0;
    QPointer<QMainWindow> janelaDoRolar_;
};
