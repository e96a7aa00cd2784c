#pragma once
// The mathematics of the cubic equation screen: the four coefficients of
// a·x³ + b·x² + c·x + d = 0 read from the typed equation by probing it with
// the interpreter, the two pairs of curves whose crossings are its roots, the
// graph of the cubic itself, and the tests that find the roots along a sweep.
// Nothing here draws: the screen hands the points to its canvases.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

// (An ASCII name: moc, which reads every header a test includes, cannot
// parse a namespace with accents.)
namespace cubica {

struct Coeficientes {
    double a = 0, b = 0, c = 0, d = 0;
};

// ---------------------------------------------------------------------------
// Reading the equation

// a, b and c from the values g1, g2, g-1 at x = 1, 2, -1 of the equation
// with its constant term d taken away: exact for any cubic polynomial.
Coeficientes deAmostras(double d, double g1, double g2, double gMenos1);

// Whether a is a true cubic term against b, c and d (all four finite).
// Probed coefficients carry rounding residue ("0.1x^2+0.3x+0.7=0" leaves an
// a of about -7E-17), so a fraction a counts as 0 when it is negligible
// against the largest of the four, in the sense of graph::conics::negligible;
// a whole a is never residue.
bool éDoTerceiroGrau(const Coeficientes& k);

enum class Leitura {
    Cúbica,              // the coefficients are read and a is a cubic term
    SemEquação,          // nothing but blanks
    SemSegundoMembro,    // no "="
    NãoÉDoTerceiroGrau   // no cubic term, or nothing the interpreter can evaluate
};

struct EquaçãoLida {
    Leitura leitura = Leitura::SemEquação;
    Coeficientes k;
    // The rewritten equation, and the equation without its constant term:
    // the texts the screen's working boxes hold (empty when not reached).
    std::string F, G;
};

// Reads the typed text: the blank and "=" checks, then the rewritten
// equation evaluated at 0 for d and, without d, at 1, 2 and -1. An equation
// that any of the four evaluations fails on (the interpreter refuses it, or
// its value is not finite) is no cubic; a d that could not be had is written
// into G as nothing. The interpreter's undefined marker (1000) is a number
// like any other here.
EquaçãoLida lerEquação(std::string_view texto);

// ---------------------------------------------------------------------------
// The sweeps

enum class Método : int {
    FazendoYIgualAXQuadrado,   // the parabola y = x² and y = -(c·x + d)/(a·x + b)
    DividindoPorX              // the parabola y = a·x² + b·x + c and y = -d/x
};

constexpr double InícioDoVarrimento = -12;
constexpr double FimDoVarrimento = 12;       // runs while x <= 12
constexpr double PassoDasCurvas = 0.0001;    // added to x as a running sum

// Two values that read alike to three decimals (ties to even) are a crossing.
inline bool iguaisATrêsDecimais(double y1, double y2) {
    const double r1 = std::nearbyint(y1 * 1000), r2 = std::nearbyint(y2 * 1000);
    return std::isfinite(r1) && std::isfinite(r2) && r1 == r2;
}

// A crossing that the three-decimal test steps over: the difference changes
// sign between two consecutive x while both sides of it are small. A steep
// crossing moves the difference by more than a thousandth a step, so no x
// reads alike; a pole jumps from a huge value to another, and is no root.
class MudançaDeSinal {
public:
    static constexpr double Pequena = 1;

    bool operator()(double diferença) {
        const bool mudou = anterior_ && std::abs(*anterior_) < Pequena && std::abs(diferença) < Pequena &&
                           ((*anterior_ < 0 && diferença > 0) || (*anterior_ > 0 && diferença < 0));
        anterior_ = diferença;
        return mudou;
    }

private:
    std::optional<double> anterior_;
};

// A point of the two curves at x; raiz when a root marker goes there.
struct PontoDasCurvas {
    double x, y1, y2;
    bool raiz;
};

// The two curves of the method, for x from -12 to 12 by PassoDasCurvas,
// calling ponto(PontoDasCurvas) at every x (240 001 of them). A value that
// cannot be computed at an x (the hyperbola's pole, an overflow) keeps the
// one it had at the previous x, 0 before the first.
template <class Ponto>
void percorrerCurvas(Método método, const Coeficientes& k, Ponto&& ponto) {
    double y1 = 0, y2 = 0;
    MudançaDeSinal mudança;
    for (double x = InícioDoVarrimento; x <= FimDoVarrimento; x += PassoDasCurvas) {
        double novoY1, divisor, numerador;
        if (método == Método::FazendoYIgualAXQuadrado) {
            novoY1 = x * x;
            numerador = -(k.c * x + k.d);
            divisor = k.a * x + k.b;
        } else {
            novoY1 = (k.a * x + k.b) * x + k.c;
            numerador = -k.d;
            divisor = x;
        }
        if (std::isfinite(novoY1)) y1 = novoY1;
        if (divisor != 0) {
            const double novoY2 = numerador / divisor;
            if (std::isfinite(novoY2)) y2 = novoY2;
        }
        // Both tests run at every x, so that the sign test always compares
        // neighbours.
        const bool alike = iguaisATrêsDecimais(y1, y2);
        const bool cruzou = mudança(y1 - y2);
        ponto(PontoDasCurvas{x, y1, y2, alike || cruzou});
    }
}

// The graph of the cubic in the small window: its step and how close to 0 a
// value must be to mark a zero. The y = x² method samples ten times finer.
struct PassoDaCúbica {
    double passo;
    double tolerância;
};

inline PassoDaCúbica passoDaCúbica(Método método) {
    return método == Método::FazendoYIgualAXQuadrado ? PassoDaCúbica{0.0001, 0.001} : PassoDaCúbica{0.001, 0.01};
}

struct PontoDaCúbica {
    double x, f;
    bool zero;
};

// f(x) = a·x³ + b·x² + c·x + d for x from -12 to 12, calling
// ponto(PontoDaCúbica) at every x; a zero where |f| is below the method's
// tolerance or where f changes sign between small values. A value that
// overflows keeps the previous one.
template <class Ponto>
void percorrerCúbica(Método método, const Coeficientes& k, Ponto&& ponto) {
    const PassoDaCúbica p = passoDaCúbica(método);
    double f = 0;
    MudançaDeSinal mudança;
    for (double x = InícioDoVarrimento; x <= FimDoVarrimento; x += p.passo) {
        const double novo = ((k.a * x + k.b) * x + k.c) * x + k.d;
        if (std::isfinite(novo)) f = novo;
        const bool cruzou = mudança(f);
        ponto(PontoDaCúbica{x, f, std::abs(f) < p.tolerância || cruzou});
    }
}

}  // namespace cubica
