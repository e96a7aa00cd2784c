#pragma once
// The mathematics of the billiards screen: the three tables, whether a ball
// lies on a table, the alignments with a focus, and the shot (where the red
// ball meets a cushion, how it rebounds, and the steps of each ball's roll).
// Pure functions of numbers: no widgets, no canvas.
//
// The tables, in the world of the screen's canvas (-12..12, y up):
//   elliptic    x²/100 + y²/64 = 1, foci (±6, 0);
//   parabolic   y² = 8x + 64 closed by the straight cushion x = 8, focus (-6, 0);
//   hyperbolic  the left branch of x²/9 - y²/16 = 1 closed by y = ±h and x = 8,
//               h = √880/3 (the branch's height at x = -8), foci (±5, 0).
#include <optional>

namespace bilhar {

struct Ponto {
    double x = 0;
    double y = 0;
};

enum class Mesa { Elíptica, Parabólica, Hiperbólica };

// Half the height of the hyperbolic table: the branch reaches it at x = -8.
double alturaDaMesaHiperbólica();
// Half the height of the parabolic table's straight cushion, √128.
double alturaDaTabelaParabólica();

// A press position as the mouse reports it: in single precision. (Kept out of
// line: GCC 12 drops a pair of such roundings when it vectorizes them.)
double precisãoDoRato(double v);

// ---- the tables' outlines ----------------------------------------------------
// Heights of the curved cushions above the axis (the tables are symmetric), for
// the drawing sweeps. A radicand that rounding makes slightly negative at the
// end of a sweep (the vertex) gives 0; a point beyond the curve gives nothing.
std::optional<double> alturaDaParábola(double x);  // √(64 + 8x)
std::optional<double> alturaDaHipérbole(double x); // √((16x² - 144)/9)

// ---- balls on a table ----------------------------------------------------------
// A ball on a curved cushion, or on the straight cushions y = ±h of the
// hyperbolic table, is on the table; a ball with x = 8 exactly is not.
bool dentroDaElipse(Ponto p);
bool dentroDaParábola(Ponto p);
bool dentroDaHipérbole(Ponto p);
bool dentro(Mesa mesa, Ponto p);

enum class Verificação { Dentro, VermelhaFora, AzulFora };
// Both balls tested, red first; on the hyperbolic table the box of straight
// cushions is tested for both balls before the branch, so a red ball left of
// the branch and a blue ball above the table name the blue ball.
Verificação verificarBolas(Mesa mesa, Ponto vermelha, Ponto azul);

// ---- alignments ------------------------------------------------------------------
// The focus of the ellipse nearer to the ball; the left one when both are as near.
Ponto focoMaisPróximoDaElipse(Ponto vermelha);
// The parabola's focus, where "Alinhar F" puts the red ball.
inline constexpr Ponto FocoDaParábola{-6, 0};
// The left focus of the hyperbola.
inline constexpr Ponto FocoEsquerdoDaHipérbole{-5, 0};
// The height at xAzul of the line through the red ball and the left focus of
// the hyperbola; nothing when the red ball is straight above or below the focus
// (that line is vertical and no vertical move of the blue ball meets it).
std::optional<double> alturaNaLinhaDoFoco(Ponto vermelha, double xAzul);

// ---- the shot -----------------------------------------------------------------------
// Where a ball leaving p in the direction d first leaves the table: the first
// crossing of a cushion, in the direction of travel, where the ball goes from
// the table to the outside. The hyperbolic table's branch bulges into the
// table, so a steep line may cross it twice; the first crossing ends the path.
struct Batida {
    Ponto ponto;
    bool cónica = false;  // a curved cushion (false: a straight one)
    Ponto normal;         // unit outward normal of the curved cushion there
};
// Nothing when no cushion lies ahead (d is zero, or p is not on the table and
// the line misses it).
std::optional<Batida> batida(Mesa mesa, Ponto p, Ponto d);

// The rebound of a ball arriving in the direction u at a cushion of unit
// normal n: u' = u - 2(u·n)n, the angle of reflection equal to the angle of
// incidence.
Ponto reflectir(Ponto u, Ponto n);

// One ball's roll from `de` to `até` along their line. The roll advances 0.01
// world units in x per step, whatever the slope, starting at `de` and making
// no step past `até` (so it ends at most one step short); a vertical line
// (emY) advances in y instead. A roll of no length makes one step.
struct Fase {
    Ponto de;
    Ponto até;
    bool emY = false;

    static constexpr double Passo = 0.01;
    int passos() const;
    Ponto posição(int passo) const;  // 0 .. passos()-1
    Ponto fim() const { return posição(passos() - 1); }
};

// A whole shot: the blue ball rolls onto the red one, the red ball rolls on
// to the cushion and, when that cushion is curved, rebounds and rolls to the
// next cushion.
struct Tacada {
    Fase azul;
    Fase vermelha;
    std::optional<Fase> rebote;
    Ponto pontoDeBatida;    // where the red ball's first roll ends
};
Tacada tacada(Mesa mesa, Ponto vermelha, Ponto azul);

}  // namespace bilhar
