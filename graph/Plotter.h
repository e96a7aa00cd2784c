#pragma once
// The general-equation plotter of the ellipse, hyperbola and parabola screens:
// the click of their "Desenhar" button under Equação. It checks the typed
// equation, rewrites it as left-(right), finds its six coefficients by probing
// it with the interpreter and has the second-degree curve tracer draw them in
// the graph colour and thickness, growing on the live canvas.
#include "graph/ErroNaExpressao.h"
#include <QString>

#include "platform/Dialogs.h"

namespace graph {

class JanelaDeDesenho;

// When the live canvas takes the place of the kept canvas.
enum class LiveCanvasMoment {
    WithTheHourglass,     // once the pen is set, together with the hourglass (ellipse)
    AfterTheInputChecks   // as soon as the typed text has passed its checks
};

// What differs between the screens that carry the plotter.
struct PlotterStyle {
    platform::MessageIcon emptyIcon;        // "Deve escrever uma equação."
    platform::MessageIcon inequalityIcon;   // "Inequações não são expressões válidas."
    platform::MessageIcon noRightSideIcon;  // "Falta o segundo membro na equação."
    LiveCanvasMoment liveCanvas;
};

inline constexpr PlotterStyle EllipsePlotter{
    platform::MessageIcon::Information, platform::MessageIcon::None,
    platform::MessageIcon::Information, LiveCanvasMoment::WithTheHourglass};
inline constexpr PlotterStyle HyperbolaPlotter{
    platform::MessageIcon::Information, platform::MessageIcon::Information,
    platform::MessageIcon::Information, LiveCanvasMoment::AfterTheInputChecks};
inline constexpr PlotterStyle ParabolaPlotter{
    platform::MessageIcon::None, platform::MessageIcon::None, platform::MessageIcon::None,
    LiveCanvasMoment::AfterTheInputChecks};

// The whole click on the screen whose graph window is `janela`. `equação` is
// the text of the screen's Equação box, which the plotter never changes. Its
// coefficients are no semi-axes: nothing of them outlives the click, so the
// tangent buttons keep the a and b of the curve they work on.
void DesenharEquação(JanelaDeDesenho& janela, const QString& equação, const PlotterStyle& style);

}  // namespace graph
