#pragma once
// The drawing window that every topic screen but the billiards one carries:
// the kept canvas Picture1 (its image is what repaints, copies and saves),
// the live canvas Picture2 at the same place (a long drawing shows on it as
// it grows), the axes over both, the graph settings with their swatches and
// lists, copy, save and the example list.
//
// One component serves every screen; what differs between screens is given
// once, in ParâmetrosDaJanela. The component lives as long as its screen's
// form: its controls are looked up by name when the screen's window is
// loaded (ligar) and dropped before it is unloaded (desligar).
#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <span>

#include "platform/Canvas.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QWidget;

namespace graph {

// Which canvases the start-up step leaves shown.
enum class VisibilidadeInicial {
    AmbasEscondidas,       // ellipse, hyperbola, parabola: the construction covers them
    ComoNoDesenho,         // general conics: as the layout has them
    SóAPermanente          // cubic: kept shown, live hidden
};

struct ParâmetrosDaJanela {
    // Canvases: left 60 twips, this top, 9500 x 9500 twips.
    int topoTwips = 1080;
    // Background of the live canvas until a window colour is chosen; an
    // invalid colour leaves the canvas's own (the button face).
    QColor fundoDaTelaViva;
    VisibilidadeInicial visibilidadeInicial = VisibilidadeInicial::AmbasEscondidas;
    // Whether the axes end by showing the kept canvas and hiding the live
    // one (all but the cubic screen).
    bool eixosMostramAPermanente = true;
    // Whether a long drawing shows the hourglass (all but the cubic screen,
    // whose drawings leave the pointer alone).
    bool ampulhetaNosDesenhos = true;
    // Axes colour of a screen without settings (the cubic one).
    QColor corDosEixosFixa = QColor(0, 0, 0);

    // Arrowhead pictures, children of Picture1 (of the second window too).
    QString setaX = QStringLiteral("ImageA");
    QString setaY = QStringLiteral("ImageB");

    // Graph, window and axes colours and the thickness list.
    bool temDefinições = true;
    // Fill colour and fill pattern (the ellipse screen).
    bool temTextura = false;
    QString amostraDoGráfico = QStringLiteral("Label1");
    QString amostraDaJanela = QStringLiteral("Label2");
    QString amostraDosEixos = QStringLiteral("Label3");
    QString amostraDaTextura = QStringLiteral("Label4");

    // Options frame: its name ("" when the screen has none), place after the
    // start-up step (twips) and whether the start-up step hides it.
    QString frameDeOpções = QStringLiteral("FrameOpçõesGráfico");
    QPoint lugarDoFrameDeOpções{9750, 8600};
    bool esconderFrameDeOpções = true;

    // How many examples go into Combo1.
    int númeroDeExemplos = 0;

    // The cubic screen's small second window ("" when there is none).
    QString segundaJanela;

    // Sets the screen's drawn flags False (start-up and ApagarTangentes).
    std::function<void()> apagarMarcas;
};

class JanelaDeDesenho {
public:
    explicit JanelaDeDesenho(ParâmetrosDaJanela parâmetros);
    ~JanelaDeDesenho();
    JanelaDeDesenho(const JanelaDeDesenho&) = delete;
    JanelaDeDesenho& operator=(const JanelaDeDesenho&) = delete;

    const ParâmetrosDaJanela& parâmetros() const { return p_; }

    // --- the screen's window --------------------------------------------
    // Finds the controls in a window just built from its design (and gives
    // the arrowheads and the lists their pictures).
    void ligar(QMainWindow* window);
    // Drops every pointer into the window (before it is unloaded).
    void desligar();
    bool ligada() const { return window_ != nullptr; }
    QMainWindow* window() const { return window_; }

    // --- the operations --------------------------------------------------
    // The graph window's share of the start-up step; `exemplos` are the
    // screen's Exemplos 1..N, in list order.
    void IniciarJanelaDeDesenho(std::span<const QString> exemplos);
    // The activation step: the axes again over the drawing (and on the
    // cubic screen those of the small window).
    void Activar();
    void DesenharEixos();
    void DesenharEixosFunção();
    void MostrarTelaViva();
    void MostrarTelaPermanente();
    // The default pointer again, the canvases left as they are (a drawing
    // that ends with the live canvas shown).
    void PonteiroNormal();
    void ApagarJanela();
    void ApagarTangentes();

    // --- the options (one per control event) ----------------------------
    void CorDoGráfico();
    void CorDosEixos();
    void CorFundo();
    void CorDaTextura();
    void EspessuraGráfico();
    void PadrãoDaTextura();
    void CopiarGráfico();
    void GuardarGráfico();
    // A choice in Combo1: copies that example into Equação. `exemplos` as
    // for IniciarJanelaDeDesenho.
    void EscolherExemplo(std::span<const QString> exemplos);

    // --- what the drawings read --------------------------------------------
    QColor CorGráfico() const;           // the graph-colour dialog's colour
    QColor CorGráficoDaAmostra() const;  // the same, read from its swatch
    QColor CorEixos() const;
    QColor CorJanela() const;
    QColor CorTextura() const;
    // Pen width 1..4 of the chosen thickness item; nothing when no item is
    // chosen (the drawing then keeps the pen width the canvases have).
    std::optional<int> Espessura() const;
    // Fill pattern of the chosen pattern item; nothing when none is chosen.
    std::optional<platform::FillStyle> PadrãoTextura() const;

    // World range and margins, set by DesenharEixos (nothing before it).
    std::optional<double> XMin() const { return xMin_; }
    std::optional<double> XMax() const { return xMax_; }
    std::optional<double> YMin() const { return yMin_; }
    std::optional<double> YMax() const { return yMax_; }
    std::optional<double> MargemX() const { return margemX_; }
    std::optional<double> MargemY() const { return margemY_; }

    platform::Canvas* Picture1() const { return kept_; }    // kept canvas
    platform::Canvas* Picture2() const { return live_; }    // live canvas
    platform::Canvas* segundaJanela() const { return second_; }

private:
    void desenharEixosEm(platform::Canvas* canvas, QLabel* setaX, QLabel* setaY, const QColor& cor,
                         int recuoDosNúmerosY);
    void pintarAmostra(QLabel* amostra, const QColor& cor);
    std::optional<QColor> escolherCor(const QColor& actual);
    QColor corDosEixosEmUso() const;

    ParâmetrosDaJanela p_;
    QPointer<QMainWindow> window_;
    QPointer<platform::Canvas> kept_, live_, second_;
    QPointer<QLabel> setaX_, setaY_, setaXDaSegunda_, setaYDaSegunda_;
    QPointer<QLabel> amostraGráfico_, amostraJanela_, amostraEixos_, amostraTextura_;
    QPointer<QComboBox> espessuras_, padrões_, exemplos_;
    QPointer<QLineEdit> equação_;
    QPointer<QWidget> frameDeOpções_;

    // The colour dialogs' colours (CommonDialog1..4); set at every start-up.
    QColor corGráfico_, corJanela_, corEixos_, corTextura_;

    std::optional<double> xMin_, xMax_, yMin_, yMax_, margemX_, margemY_;
};

// A long drawing: the live canvas and the hourglass while it lives; the kept
// canvas and the default pointer again on every way out of the drawing. A
// drawing whose behaviour leaves the live canvas shown says so, and then only
// the pointer comes back.
class TelaViva {
public:
    explicit TelaViva(JanelaDeDesenho& janela);
    ~TelaViva();
    TelaViva(const TelaViva&) = delete;
    TelaViva& operator=(const TelaViva&) = delete;

    void deixarTelaVivaMostrada() { deixarViva_ = true; }

private:
    JanelaDeDesenho& janela_;
    bool deixarViva_ = false;
};

}  // namespace graph
