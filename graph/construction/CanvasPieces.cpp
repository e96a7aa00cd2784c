/*
 * Forwards world points to the canvas to move pieces and draw lines. Also builds a step's frame
 * pace from the scaled frame time and the canvas's own frame interval.
 */
#include "graph/construction/CanvasPieces.h"

#include <algorithm>

#include "platform/Canvas.h"

namespace construcao {

void mover(platform::Canvas* tela, QWidget* peça, Ponto canto) { tela->placeChild(peça, canto.x, canto.y); }

void arrumar(platform::Canvas* tela, std::initializer_list<QWidget*> peças, Ponto canto) {
    for (QWidget* peça : peças) mover(tela, peça, canto);
}

void linha(platform::Canvas* tela, Ponto de, Ponto até) { tela->line(de.x, de.y, até.x, até.y); }

void linha(platform::Canvas* tela, Ponto de, Ponto até, const QColor& cor) {
    tela->line(de.x, de.y, até.x, até.y, cor);
}

Ritmo ritmo(platform::Canvas* tela, std::chrono::nanoseconds tempoDeQuadro) {
    using namespace std::chrono;
    const auto escalado = duration_cast<nanoseconds>(tempoDeQuadro * platform::frameTimeScale());
    const nanoseconds ecrã = milliseconds(tela->frameInterval());
    // The pause interval is the screen's, less a fifth of it but at least 1 ms: 16 ms gives 12.8
    // ms, while 4 ms gives 3 ms.
    const nanoseconds folga = std::max<nanoseconds>(milliseconds(1), ecrã / 5);
    return Ritmo(escalado, ecrã - folga, [tela] { tela->flush(); });
}

}  // namespace construcao
