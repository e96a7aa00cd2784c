#pragma once
// The functions of the expression language: 56 names for 43 functions. Angles
// are always in radians.
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "interpreter/Arithmetic.h"

namespace interpreter {

enum class Function : std::uint8_t {
    Abs, Arctg, Cos, Exp, Fix, Int, Log, Rnd, Sgn, Sin, Sqr, Tg,
    Min, Max, Random, Mod, Logn, Rand,
    Sec, Cosec, Cotan, Arcsin, Arccos, Arcsec, Arccosec, Arccotg,
    Sinh, Cosh, Tgh, Sech, Cosech, Cotgh,
    Arcsinh, Arccosh, Arctgh, Arcsech, Arccosech, Arccotgh,
    Log10, Log2, Graus, Rad, Mant,
};

struct FunctionName {
    std::string_view token;  // the name and its "(", as the scanner stores it
    Function function;
};

// Every name the language knows, Portuguese and English forms alike.
std::span<const FunctionName> FunctionNames();

// The function that a function token names, if any.
std::optional<Function> FindFunction(std::string_view token);

// True for the functions that draw from the pseudo-random source; the others
// give the same value for the same arguments and may be computed in advance.
bool DrawsRandom(Function f);

// The functions of the curve texts, which the evaluation also calls directly.
inline Status Sine(double a, double& out) { return Checked(std::sin(a), out); }
inline Status Cosine(double a, double& out) { return Checked(std::cos(a), out); }
inline Status SquareRoot(double a, double& out) {
    if (a < 0) return DomainFailure;
    return Checked(std::sqrt(a), out);
}

// The value of f for the first argument a and the last argument b (the same
// number when the call holds one value).
Status CallFunction(Function f, double a, double b, double& out);

}  // namespace interpreter
