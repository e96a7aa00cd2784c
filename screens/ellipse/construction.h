#pragma once
// The arithmetic of the animated construction of the ellipse: its loop
// counters, the places of the moving point P and of the far ends R and L of
// the two pieces, the places of the markers that follow them, and the traced
// curve. Pure functions of numbers, no widgets.
//
// Its counters are the constructions' counting loops of single precision
// (graph/construction/countingLoops.h).
#include <array>
#include <chrono>
#include <cmath>

#include "graph/construction/countingLoops.h"

namespace construcao {

// The real pace: one frame time for the frames of steps 4 to 6 (step 4:
// 4,000 frames, about 1.2 s; step 6: 34,003 frames, about 10 s).
inline constexpr std::chrono::microseconds TempoDeQuadro{300};
// Step 3 moves the bar 94,944 times without frames of its own; its descent
// lasts as long as this many frames (about 1.5 s).
inline constexpr int QuadrosDaDescidaDaBarra = 5000;

// The loops of the steps.
inline constexpr Contagem DescidaDaBarra{9.5f, 0.0f, -0.0001f};  // step 3: A1A2 comes down
inline constexpr Contagem SubidaDeP{0.001f, 4.0f, 0.001f};        // steps 4 and 6: P rises
inline constexpr Contagem DescidaDeP{0.001f, -4.0f, -0.001f};     // step 5: P goes down
// Step 6 traces the ellipse counter-clockwise from above x = 4.
struct FaseDoTraçado {
    Contagem contagem;
    int lado;  // +1: the upper half, -1: the lower half
};
inline constexpr std::array<FaseDoTraçado, 3> FasesDoTraçado{{
    {{4.0f, -7.5f, -0.001f}, +1},  // the upper half, leftwards
    {{-7.5f, 7.5f, 0.001f}, -1},   // the lower half, rightwards
    {{7.5f, 4.0f, -0.001f}, +1},   // back up to the start
}};

// Half the length of the bar A1A2, and the semi-axes of the traced curve.
inline constexpr double SemiEixoMaior = 7.5;
inline constexpr double SemiEixoMenor = 4.0;
// Where the fixed points are drawn (not at the curve's foci, ±√40.25).
inline constexpr float AbcissaDosPontosFixos = 6.0f;
// The height of the traced curve above x = 4: P moves on y = k·x/4.
inline const double k = SemiEixoMenor / SemiEixoMaior * std::sqrt(40.25);

// One frame of steps 4 to 6: the point P and the far ends R and L of the
// pieces P–R and P–L.
struct Peças {
    Ponto p;
    Ponto r;
    Ponto l;
    friend bool operator==(const Peças&, const Peças&) = default;
};

// P at x on the line y = k·x/4.
Ponto pontoP(float x);
// P rising (x > 0): the far ends slide from ±7.5 to ±6 as x goes to 4.
Peças peçasNaSubida(float x);
// P going down (x < 0): the mirror of the rise.
Peças peçasNaDescida(float x);
// What the rise leaves on the canvas: the pieces of its last counter value,
// just past 4.
Peças peçasNoFimDaSubida();
// The pieces from P = (4, k) to the drawn fixed points, with which step 5
// takes away what the rise left: within a pixel of those, and on the
// construction canvas on the very same pixels.
Peças peçasEmQuatro();
// A point P on the traced curve and the pieces to the drawn fixed points.
Peças peçasNoTraçado(Ponto p);

// The corners of the markers that follow the animation (a marker is placed by
// its top-left corner; a dot's centre lies about 0.254 right of and below it).
// Step 3: the bar A1A2 with its blue end dots Image1(1) and Image1(2), at
// height y.
struct Barra {
    Ponto barra;
    Ponto a1;
    Ponto a2;
};
Barra barraNaAltura(float y);
Ponto cantoDeA1NaSubida(float x);   // Image1(1) in step 4
Ponto cantoDeA2NaSubida(float x);   // Image1(2) in step 4
Ponto cantoDeA1NaDescida(float x);  // Image1(1) in step 5
Ponto cantoDeA2NaDescida(float x);  // Image1(2) in step 5
Ponto cantoDePNoFimDaSubida(float x);  // Image1(3) after step 4's loop

// The ordinate of the traced curve, x²/7.5² + y²/4² = 1, on the given side.
float alturaDaElipse(float x, int lado);

}  // namespace construcao
