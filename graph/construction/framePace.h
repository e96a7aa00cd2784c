#pragma once
// The pace of the animated constructions: real time, not the speed of the
// machine. Frame n of a step ends no earlier than n frame times after the
// step began; the wait is a busy wait on a steady clock, so that no pending
// input is handled while a step runs. Whatever the drawing costs is taken out
// of the wait, so a step lasts as long on a slow machine as on a fast one
// (unless drawing alone takes longer).
#include <chrono>
#include <functional>

namespace construcao {

class Ritmo {
public:
    using Relógio = std::chrono::steady_clock;

    // tempoDeQuadro: how long a frame lasts (0: no wait at all).
    // mostrar: shows the drawing so far; called at a pause once at least
    // intervaloDeMostrar has passed since it was last called, so that what
    // shows is always a whole frame with its moving lines drawn.
    Ritmo(std::chrono::nanoseconds tempoDeQuadro, std::chrono::nanoseconds intervaloDeMostrar,
          std::function<void()> mostrar);

    // The pause of a frame: shows the frame when it is time to, then waits
    // until the frame's end.
    void pausa();

    long long quadros() const { return quadros_; }

private:
    std::chrono::nanoseconds tempoDeQuadro_;
    std::chrono::nanoseconds intervaloDeMostrar_;
    std::function<void()> mostrar_;
    Relógio::time_point início_;
    Relógio::time_point últimaMostra_;
    long long quadros_ = 0;
};

}  // namespace construcao
