/*
 * Paces frames against a steady clock: each pausa counts a frame, calls mostrar once its interval
 * has passed, then spins until that frame's deadline.
 */
#include "graph/construction/framePace.h"

#include <utility>

namespace construcao {

// A negative frame time is taken as zero, so pausa then returns without waiting.
Ritmo::Ritmo(std::chrono::nanoseconds tempoDeQuadro, std::chrono::nanoseconds intervaloDeMostrar,
             std::function<void()> mostrar)
    : tempoDeQuadro_(tempoDeQuadro < std::chrono::nanoseconds::zero() ? std::chrono::nanoseconds::zero()
                                                                        : tempoDeQuadro),
      intervaloDeMostrar_(intervaloDeMostrar),
      mostrar_(std::move(mostrar)),
      início_(Relógio::now()),
      últimaMostra_(início_) {}

void Ritmo::pausa() {
    ++quadros_;
    Relógio::time_point agora = Relógio::now();
    if (mostrar_ && agora - últimaMostra_ >= intervaloDeMostrar_) {
        mostrar_();
        últimaMostra_ = agora;
    }
    if (tempoDeQuadro_ == std::chrono::nanoseconds::zero()) return;
    // Deadlines count from início_, not from the last pause: at 40 ms a frame, frame 3 ends 120 ms
    // after the start.
    const Relógio::time_point fim = início_ + tempoDeQuadro_ * quadros_;
    while (agora < fim) agora = Relógio::now();
}

}  // namespace construcao
