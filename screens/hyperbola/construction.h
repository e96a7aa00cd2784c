#pragma once
// The arithmetic of the animated construction of the hyperbola: its loops,
// the places of the pieces that follow them, the two arcs and the traced
// branches of x² − y² = 4. Pure functions of numbers, no widgets.
//
// Its counters are the constructions' counting loops of single precision
// (graph/construction/countingLoops.h): the frame counts of the steps follow
// from them.
#include <chrono>
#include <optional>

#include "graph/construction/countingLoops.h"

namespace construcao::hiperbole {

// The pace. Steps E and F swing a rod in 829 frames each, about 1.5 s.
inline constexpr std::chrono::microseconds TempoDeQuadro{1800};
// Step C moves its five pieces 9,500 times with no frames of its own; the
// descent lasts as long as one swing of a rod.
inline constexpr int QuadrosDaDescida = 829;

// The figure: the foci (±c, 0) with c = √8, the vertices (±a, 0) with a = 2,
// P = (7, 0) on the axis beyond A2.
inline constexpr double c = 2.8284271247461903;  // √8
inline constexpr double a = 2.0;
inline constexpr double AbcissaDeP = 7.0;
// The rods A2P and A1P, the radii of the arcs about F2 and F1.
inline constexpr double A2P = 5.0;
inline constexpr double A1P = 9.0;
// Where the arcs meet.
inline constexpr double AbcissaDoEncontro = 4.95;

// A dot picture's disc stands 0.25 right of and below the picture's corner.
inline constexpr double DesvioDoDisco = 0.25;

// The loops of the steps.
inline constexpr Contagem DescidaDoSegmento{9.5f, 0.0f, -0.001f};  // step C: A1A2 comes down
// Step E: the rod A2P swings from x = 2 onto F2.
inline constexpr Contagem RotaçãoDeA2P{2.0f, simples(c), 0.001f};
// Step F: the rod A1P swings from x = −2 onto F1.
inline constexpr Contagem RotaçãoDeA1P{-2.0f, simples(-c), -0.001f};
// The arcs, dot by dot from the outer end of their radius towards F2's
// abscissa: about F2 with radius 5, about F1 with radius 9.
inline constexpr Contagem ArcoEmF2{simples(c + A2P), simples(c), -0.1f};
inline constexpr Contagem ArcoEmF1{simples(A1P - c), simples(c), -0.1f};
// Step G: the right branch from its vertex outwards, then the left one.
inline constexpr Contagem RamoDireito{2.0f, 8.0f, 0.001f};
inline constexpr Contagem RamoEsquerdo{-2.0f, -8.0f, -0.001f};

// Step C: the segment A1A2 at height y, with its end dots and labels.
struct SegmentoA1A2 {
    Ponto barra;   // Shape2, placed by its left end
    Ponto a1, a2;  // the corners of Image1(1), Image1(2)
    Ponto rótuloA1, rótuloA2;  // Image4(1), Image4(2)
};
SegmentoA1A2 segmentoNaAltura(float y);

// A rod swinging onto a focus: the rod placed by its left end, and the
// corners of the dots on its two ends.
struct Haste {
    Ponto haste;
    Ponto início;
    Ponto fim;
};
// Step E: A2P at x, on its way from height 1.5 down onto F2.
Haste hasteA2P(float x);
// Step F: A1P at x, on its way from height 1 down onto F1.
Haste hasteA1P(float x);

// The arcs: the ordinate of the circle about F2 (radius 5) and about F1
// (radius 9) at x, upper side; none where rounding at the outer end leaves
// no square root.
std::optional<float> alturaDoArcoEmF2(float x);
std::optional<float> alturaDoArcoEmF1(float x);

// The upper branch of x² − y² = 4 at x (|x| ≥ 2); the meeting point of the
// arcs lies on it.
std::optional<float> alturaDaHipérbole(float x);
Ponto encontroDosArcos();

}  // namespace construcao::hiperbole
