#pragma once
// The arithmetic of the animated construction of the parabola: its loops,
// the rods that swing onto the focus, the two circles about the focus that
// give points of the curve, and the traced parabola y² = 4x + 24. Pure
// functions of numbers, no widgets.
//
// Its counters are the constructions' counting loops of single precision
// (graph/construction/countingLoops.h): the frame counts of the steps follow
// from them.
#include <chrono>
#include <optional>

#include "graph/construction/countingLoops.h"

namespace construcao::parabola {

// The pace. A frame of the tracing (step I) lasts one frame time, 14,001
// frames a half, about 14 s in all; a frame of the rods' swing (steps F and
// G) lasts two, 2,001 frames a swing, about 2 s.
inline constexpr std::chrono::microseconds TempoDeQuadro{500};
inline constexpr std::chrono::microseconds TempoDeQuadroDaHaste = 2 * TempoDeQuadro;

// The figure: the directrix r is x = −7, the focus F = (−5, 0), O = (−7, 0)
// the foot of the perpendicular from F, P = (−6, 0) the vertex; Q = (4, 3)
// lies off the curve.
inline constexpr double Directriz = -7.0;
inline constexpr Ponto F{-5.0f, 0.0f};
inline constexpr Ponto O{-7.0f, 0.0f};
inline constexpr Ponto P{-6.0f, 0.0f};
inline constexpr Ponto Q{4.0f, 3.0f};
// The parallels to r, and the radii of the circles about F that meet them.
inline constexpr double PrimeiraParalela = 2.0;  // 9 from r
inline constexpr double SegundaParalela = 0.0;   // 7 from r

// A dot picture's disc stands 0.26 right of and below the picture's corner.
inline constexpr double DesvioDoDisco = 0.26;

// The loops of the steps.
// Steps F and G: a rod from r swings down onto F.
inline constexpr Contagem RotaçãoDaHaste{-7.0f, -5.0f, 0.001f};
// The arcs, dot by dot from the axis inwards: of radius 9 (step F) and of
// radius 7 (step G) about F.
inline constexpr Contagem PrimeiroArco{4.0f, 1.0f, -0.1f};
inline constexpr Contagem SegundoArco{2.0f, -1.0f, -0.1f};
// Step I: the parabola from its vertex outwards, each half.
inline constexpr Contagem Traçado{-6.0f, 8.0f, 0.001f};

// The rod swinging onto F: its left end at x on y = −x − 5, from r at height
// 2 down to F on the axis.
Ponto haste(float x);

// The arcs' ordinates at x, upper side: the circle of radius 9 about F,
// y² = 56 − x² − 10x, and that of radius 7, y² = 24 − x² − 10x; none where
// rounding leaves no square root.
std::optional<float> alturaDoPrimeiroArco(float x);
std::optional<float> alturaDoSegundoArco(float x);

// The upper half of y² = 4x + 24 at x.
std::optional<float> alturaDaParábola(float x);

// The points each circle gives on its parallel, upper one first: (2, ±√32)
// and (0, ±√24).
struct PontosAchados {
    Ponto acima;
    Ponto abaixo;
};
PontosAchados pontosDaPrimeiraParalela();
PontosAchados pontosDaSegundaParalela();

// The corner of a dot picture whose disc stands on a point.
constexpr Ponto canto(Ponto centro) { return cantoDoDisco(centro, DesvioDoDisco); }

}  // namespace construcao::parabola
