#include "screens/cubic/cubic.h"

#include <algorithm>
#include <cmath>

#include "graph/DecimalText.h"
#include "graph/PlotterEquation.h"
#include "graph/conics.h"
#include "interpreter/clsEquation.h"

namespace cubica {

namespace {

bool emBranco(std::string_view texto) {
    return std::all_of(texto.begin(), texto.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    });
}

// One evaluation of the probe at x; nothing when the interpreter refuses it
// or its value is not finite.
std::optional<double> avaliar(clsEquation& intérprete, double x) {
    try {
        intérprete.Var("x", x);
        intérprete.Solve();
        const double valor = intérprete.Solution();
        if (std::isfinite(valor)) return valor;
    } catch (const InterpreterError&) {
    }
    return std::nullopt;
}

}  // namespace

Coeficientes deAmostras(double d, double g1, double g2, double gMenos1) {
    Coeficientes k;
    k.a = (g2 - 3 * g1 - gMenos1) / 6;
    k.b = (g1 + gMenos1) / 2;
    k.c = (6 * g1 - g2 - 2 * gMenos1) / 6;
    k.d = d;
    return k;
}

bool éDoTerceiroGrau(const Coeficientes& k) {
    if (!std::isfinite(k.a) || !std::isfinite(k.b) || !std::isfinite(k.c) || !std::isfinite(k.d)) return false;
    if (k.a == 0) return false;
    // A whole a is what the student wrote, never residue ("x^3=1000000000000").
    if (k.a == std::trunc(k.a)) return true;
    const double maior = std::max({std::abs(k.a), std::abs(k.b), std::abs(k.c), std::abs(k.d)});
    return !graph::conics::negligible(k.a, maior);
}

EquaçãoLida lerEquação(std::string_view texto) {
    EquaçãoLida lida;
    if (emBranco(texto)) {
        lida.leitura = Leitura::SemEquação;
        return lida;
    }
    lida.F = std::string(texto);
    const std::optional<std::string> F = graph::leftMinusRight(texto);
    if (!F) {
        lida.leitura = Leitura::SemSegundoMembro;
        return lida;
    }
    lida.F = *F;

    clsEquation intérprete;
    intérprete.Equation(lida.F);
    const std::optional<double> d = avaliar(intérprete, 0);

    // The constant term is taken away inside the expression, so that the
    // three probes give a cubic without one.
    lida.G = lida.F + "-(" + (d ? graph::decimalText(*d) : std::string()) + ")";
    intérprete.Equation(lida.G);
    const std::optional<double> g1 = avaliar(intérprete, 1);
    const std::optional<double> g2 = avaliar(intérprete, 2);
    const std::optional<double> gMenos1 = avaliar(intérprete, -1);

    // Coefficients made up from a failed probe would draw a cubic the
    // student never typed: such an equation is refused as a whole.
    if (!d || !g1 || !g2 || !gMenos1) {
        lida.leitura = Leitura::NãoÉDoTerceiroGrau;
        return lida;
    }
    lida.k = deAmostras(*d, *g1, *g2, *gMenos1);
    lida.leitura = éDoTerceiroGrau(lida.k) ? Leitura::Cúbica : Leitura::NãoÉDoTerceiroGrau;
    return lida;
}

}  // namespace cubica
