/*
 * Maps each function token, its opening parenthesis included, to a Function, and evaluates that
 * function on one or two Doubles, reporting a Status as the arithmetic helpers do. FindFunction
 * turns a token into a Function by a linear search of the Names table, and CallFunction then
 * computes it. TRY tests every intermediate value, so an out-of-range step returns at once. Domain
 * edges give DomainFailure and an exact zero divisor gives DivisionByZero, while Rnd, Random and
 * Rand draw through the random namespace on every call.
 */
#include "interpreter/FunctionLibrary.h"

#include <array>
#include <cmath>

#include "interpreter/RandomSource.h"

namespace interpreter {
namespace {

// Several tokens, Portuguese and English, map to one Function, and each token carries its "(":
// "sin" alone is no match.
constexpr std::array<FunctionName, 56> Names{{
    {"abs(", Function::Abs},          {"arctg(", Function::Arctg},
    {"atn(", Function::Arctg},        {"cos(", Function::Cos},
    {"exp(", Function::Exp},          {"fix(", Function::Fix},
    {"int(", Function::Int},          {"log(", Function::Log},
    {"ln(", Function::Log},           {"rnd(", Function::Rnd},
    {"sgn(", Function::Sgn},          {"sin(", Function::Sin},
    {"sen(", Function::Sin},          {"sqr(", Function::Sqr},
    {"tg(", Function::Tg},            {"tan(", Function::Tg},
    {"min(", Function::Min},          {"max(", Function::Max},
    {"random(", Function::Random},    {"mod(", Function::Mod},
    {"logn(", Function::Logn},        {"rand(", Function::Rand},
    {"sec(", Function::Sec},          {"cosec(", Function::Cosec},
    {"cotan(", Function::Cotan},      {"cotg(", Function::Cotan},
    {"arcsin(", Function::Arcsin},    {"arcsen(", Function::Arcsin},
    {"arccos(", Function::Arccos},    {"arcsec(", Function::Arcsec},
    {"arccosec(", Function::Arccosec}, {"arccotg(", Function::Arccotg},
    {"arccotan(", Function::Arccotg}, {"sinh(", Function::Sinh},
    {"senh(", Function::Sinh},        {"cosh(", Function::Cosh},
    {"tgh(", Function::Tgh},          {"tanh(", Function::Tgh},
    {"sech(", Function::Sech},        {"cosech(", Function::Cosech},
    {"cotgh(", Function::Cotgh},      {"cotanh(", Function::Cotgh},
    {"arcsinh(", Function::Arcsinh},  {"arcsenh(", Function::Arcsinh},
    {"arccosh(", Function::Arccosh},  {"arctgh(", Function::Arctgh},
    {"arctanh(", Function::Arctgh},   {"arcsech(", Function::Arcsech},
    {"arccosech(", Function::Arccosech}, {"arccotgh(", Function::Arccotgh},
    {"arccotanh(", Function::Arccotgh}, {"log10(", Function::Log10},
    {"log2(", Function::Log2},        {"graus(", Function::Graus},
    {"rad(", Function::Rad},          {"mant(", Function::Mant},
}};

// The right angle of the inverse functions is 2·atan(1), not half the
// language's rounded "pi".
const double RightAngle = 2 * std::atan(1.0);
// Fixed decimals: rad(180) is 180 × 0.01745329251995 = 3.141592653591.
constexpr double DegreesPerRadian = 57.2957795131;
constexpr double RadiansPerDegree = 0.01745329251995;

// NaN fails both comparisons, so it gives 0 like zero does.
double Sign(double a) { return a > 0 ? 1.0 : (a < 0 ? -1.0 : 0.0); }

// Every intermediate value is tested as it is made: one beyond the range of a
// Double is an overflow even if the final value would have been in range.
#define TRY(expression)                                   \
    do {                                                  \
        if (const Status s_ = (expression); s_ != Ok) return s_; \
    } while (0)

// Both exponentials must be in range: at a = 710, exp(710) overflows, so even tgh(710) reports
// Overflow.
Status Exponentials(double a, double& ea, double& ena) {
    TRY(Checked(std::exp(a), ea));
    return Checked(std::exp(-a), ena);
}

// Only an exact zero is a division by zero; cos(RightAngle) is a tiny nonzero Double, so sec there
// gives a huge finite value.
Status Reciprocal(double d, double& out) {
    if (d == 0) return DivisionByZero;
    return Checked(1 / d, out);
}

// The negated test also sends NaN to InvalidArgument, unlike Log's DomainFailure.
Status NaturalLog(double v, double& out) {
    if (!(v > 0)) return InvalidArgument;
    out = std::log(v);
    return Ok;
}

// The status is always Ok, so callers ignore it.
Status Draw(double& u) {
    random::ReseedFromClock();
    u = random::Draw();
    return Ok;
}

}  // namespace

std::span<const FunctionName> FunctionNames() { return Names; }

// Exact, case-sensitive comparison; the first matching entry wins.
std::optional<Function> FindFunction(std::string_view token) {
    for (const FunctionName& n : Names)
        if (n.token == token) return n.function;
    return std::nullopt;
}

// These are never folded at the parse, since each call draws anew.
bool DrawsRandom(Function f) { return f == Function::Rnd || f == Function::Random || f == Function::Rand; }

// Only Min, Max, Random, Mod and Logn read b; the other functions ignore it.
Status CallFunction(Function f, double a, double b, double& out) {
    double t = 0, q = 0, u = 0, ea = 0, ena = 0, a2 = 0;
    switch (f) {
    case Function::Abs: return Checked(std::fabs(a), out);
    case Function::Arctg: return Checked(std::atan(a), out);
    case Function::Cos: return Cosine(a, out);
    case Function::Exp: return Checked(std::exp(a), out);
    case Function::Fix: return Checked(std::trunc(a), out);
    case Function::Int: return Checked(std::floor(a), out);
    case Function::Log:
        if (a <= 0) return DomainFailure;
        return Checked(std::log(a), out);
    case Function::Rnd:
        Draw(u);
        // 20u − 10 is rounded to single precision: u = 0.5 gives 0.
        out = static_cast<float>(20.0 * u - 10.0);
        return Ok;
    case Function::Sgn: return Checked(Sign(a), out);
    case Function::Sin: return Sine(a, out);
    case Function::Sqr: return SquareRoot(a, out);
    case Function::Tg: return Checked(std::tan(a), out);
    case Function::Min: return Checked(a < b ? a : b, out);
    case Function::Max: return Checked(a > b ? a : b, out);
    // a + u(b − a): a = 2, b = 5, u = 0.5 gives 3.5. The draw happens even when b − a overflows.
    case Function::Random:
        Draw(u);
        TRY(Subtract(b, a, t));
        return Checked(a + u * t, out);
    // Unlike "%", no DivisorGuard applies: mod(5, 0) is DivisionByZero where 5 % 0 is a
    // DomainFailure. The sign follows the dividend: mod(-7, 3) = -1.
    case Function::Mod: return LongRemainder(a, b, out);
    // Base 1 makes log(b) zero and gives DivisionByZero; logn(8, 2) ≈ 3.
    case Function::Logn:
        if (a <= 0 || b <= 0) return DomainFailure;
        t = std::log(b);
        if (t == 0) return DivisionByZero;
        return Checked(std::log(a) / t, out);
    case Function::Rand:
        Draw(u);
        return Checked(std::floor(u * a), out);
    case Function::Sec: return Reciprocal(std::cos(a), out);
    case Function::Cosec: return Reciprocal(std::sin(a), out);
    case Function::Cotan: return Reciprocal(std::tan(a), out);
    // The form atan(a/√(1 − a²)) excludes a = ±1, which give DomainFailure.
    case Function::Arcsin:
        TRY(Multiply(a, a, a2));
        t = 1 - a2;
        if (t <= 0) return DomainFailure;
        return Checked(std::atan(a / std::sqrt(t)), out);
    case Function::Arccos:
        TRY(Multiply(a, a, a2));
        t = 1 - a2;
        if (t <= 0) return DomainFailure;
        return Checked(std::atan(-a / std::sqrt(t)) + RightAngle, out);
    // Here a = ±1 passes: a = 1 gives (0 − R)·1 + R = 0, and a = −1 gives 2R.
    case Function::Arcsec:
        TRY(Multiply(a, a, a2));
        t = a2 - 1;
        if (t < 0) return DomainFailure;
        return Checked((std::atan(std::sqrt(t)) - RightAngle) * Sign(a) + RightAngle, out);
    case Function::Arccosec:
        TRY(Multiply(a, a, a2));
        t = a2 - 1;
        if (t <= 0) return DomainFailure;
        return Checked(Sign(a) * std::atan(1 / std::sqrt(t)), out);
    case Function::Arccotg: return Checked(RightAngle - std::atan(a), out);
    case Function::Sinh:
        TRY(Exponentials(a, ea, ena));
        return Checked((ea - ena) / 2, out);
    case Function::Cosh:
        TRY(Exponentials(a, ea, ena));
        return Checked((ea + ena) / 2, out);
    case Function::Tgh:
        TRY(Exponentials(a, ea, ena));
        return Checked((ea - ena) / (ena + ea), out);
    case Function::Sech:
        TRY(Exponentials(a, ea, ena));
        return Checked(2 / (ena + ea), out);
    case Function::Cosech:
        if (a == 0) return DomainFailure;
        TRY(Exponentials(a, ea, ena));
        // The difference can vanish for a nonzero a: at a = 1e-300 both exponentials are 1.
        if (ea - ena == 0) return DivisionByZero;
        return Checked(2 / (ea - ena), out);
    case Function::Cotgh:
        if (a == 0) return DomainFailure;
        TRY(Exponentials(a, ea, ena));
        if (ea - ena == 0) return DivisionByZero;
        return Checked((ea + ena) / (ea - ena), out);
    case Function::Arcsinh:
        TRY(Multiply(a, a, a2));
        // For a = −1e9, a² + 1 rounds to 1e18, its root is 1e9, the sum is 0, and NaturalLog gives
        // InvalidArgument.
        return NaturalLog(std::sqrt(a2 + 1) + a, out);
    case Function::Arccosh:
        TRY(Multiply(a, a, a2));
        t = a2 - 1;
        if (t < 0) return DomainFailure;
        q = std::sqrt(t) + a;
        // At a = −1, t = 0 and q = −1, so it is a DomainFailure; a = 1 gives log 1 = 0.
        if (q <= 0) return DomainFailure;
        return Checked(std::log(q), out);
    // ½·ln((1 + a)/(1 − a)): a = 0.5 gives q = 3 and ≈ 0.549, while a = −1 gives q = 0, a
    // DomainFailure.
    case Function::Arctgh:
        t = 1 - a;
        if (t == 0) return DomainFailure;
        TRY(Checked((a + 1) / t, q));
        if (q <= 0) return DomainFailure;
        return Checked(std::log(q) / 2, out);
    case Function::Arcsech:
        TRY(Multiply(a, a, a2));
        t = 1 - a2;
        // A negative a makes q negative (a = −0.5 gives q ≈ −3.73), so only 0 < a ≤ 1 passes.
        if (t < 0 || a == 0) return DomainFailure;
        TRY(Checked((std::sqrt(t) + 1) / a, q));
        if (q <= 0) return DomainFailure;
        return Checked(std::log(q), out);
    case Function::Arccosech:
        if (a == 0) return DomainFailure;
        TRY(Multiply(a, a, a2));
        // a = 1 gives q = √2 + 1, and log ≈ 0.881.
        TRY(Checked((Sign(a) * std::sqrt(a2 + 1) + 1) / a, q));
        if (q <= 0) return DomainFailure;
        return Checked(std::log(q), out);
    case Function::Arccotgh:
        t = a - 1;
        if (t == 0) return DomainFailure;
        // For |a| < 1, q is negative; a = 3 gives q = 2 and ≈ 0.347.
        TRY(Checked((a + 1) / t, q));
        if (q <= 0) return DomainFailure;
        return Checked(std::log(q) / 2, out);
    case Function::Log10:
        if (a <= 0) return DomainFailure;
        // A ratio of natural logs, so log10(1000) is 3 only to within rounding.
        return Checked(std::log(a) / std::log(10.0), out);
    case Function::Log2:
        if (a <= 0) return DomainFailure;
        return Checked(std::log(a) / std::log(2.0), out);
    case Function::Graus: return Multiply(a, DegreesPerRadian, out);
    case Function::Rad: return Multiply(a, RadiansPerDegree, out);
    // The fraction toward −∞: mant(−1.25) = 0.75.
    case Function::Mant: return Checked(a - std::floor(a), out);
    }
    // Reached only by a Function value that none of the cases names.
    return InvalidArgument;
}

#undef TRY

}  // namespace interpreter
