#pragma once
// The pieces of an animated construction on its canvas: pictures and rods
// that lie inside the canvas, above its drawing, each moved as a whole by
// the world position of its top-left corner; the lines a step draws between
// world points; and the pace of a step's frames on the canvas.
#include <QColor>
#include <chrono>
#include <initializer_list>

#include "graph/construction/countingLoops.h"
#include "graph/construction/framePace.h"

class QWidget;

namespace platform {
class Canvas;
}

namespace construcao {

// Where pieces not in use wait, outside the visible world of a construction
// canvas (x and y from −10 to 10): pictures and rods at their own corners.
inline constexpr Ponto FiguraArrumada{15.0f, 15.0f};
inline constexpr Ponto HasteArrumada{20.0f, 20.0f};

// Puts a piece's top-left corner at a world point; the canvas shows it there
// at once.
void mover(platform::Canvas* tela, QWidget* peça, Ponto canto);
// Puts pieces away, all at one corner outside the visible world.
void arrumar(platform::Canvas* tela, std::initializer_list<QWidget*> peças, Ponto canto);

// A line between world points, in the pen colour or in a colour of its own.
void linha(platform::Canvas* tela, Ponto de, Ponto até);
void linha(platform::Canvas* tela, Ponto de, Ponto até, const QColor& cor);

// The pace of a step whose frames each last tempoDeQuadro at the real pace
// (scaled by the program's frame time scale, which tests shorten). What the
// student sees is shown at the pauses, where a whole frame stands drawn, a
// little more often than the screen shows frames, so that the canvas never
// has to repaint on its own in the middle of a frame.
Ritmo ritmo(platform::Canvas* tela, std::chrono::nanoseconds tempoDeQuadro);

}  // namespace construcao
