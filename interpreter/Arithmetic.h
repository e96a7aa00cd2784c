#pragma once
// The arithmetic of the expression language, shared by the evaluation loop and
// by the parse-time folding of constant steps, so that both give the same
// bits and the same failures.
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace interpreter {

// What an operation ends with: a value, a domain failure (the point is
// undefined, no error), or one of the platform's arithmetic errors.
enum Status : int {
    Ok = 0,
    DomainFailure = -1,
    InvalidArgument = 5,
    Overflow = 6,
    DivisionByZero = 11,
};

// The smallest divisor magnitude that "/", "\" and "%" accept.
inline constexpr double DivisorGuard = 1E-6;

// False for infinities and NaN alike: any such result is an overflow.
inline bool InRange(double v) { return std::fabs(v) <= DBL_MAX; }

inline Status Checked(double v, double& out) {
    out = v;
    return InRange(v) ? Ok : Overflow;
}

inline Status Add(double a, double b, double& out) { return Checked(a + b, out); }
inline Status Subtract(double a, double b, double& out) { return Checked(a - b, out); }
inline Status Multiply(double a, double b, double& out) { return Checked(a * b, out); }

// A real power: a negative base needs a whole exponent, and zero has no
// negative power. The square is the one exact product, and is taken as such
// whether the exponent was written or bound.
inline Status Power(double a, double b, double& out) {
    if (a < 0 && b != std::trunc(b)) return InvalidArgument;
    if (a == 0 && b < 0) return InvalidArgument;
    return Checked(b == 2 ? a * a : std::pow(a, b), out);
}

inline bool DivisorTooSmall(double b) { return !(std::fabs(b) > DivisorGuard); }

inline Status Divide(double a, double b, double& out) {
    if (DivisorTooSmall(b)) return DomainFailure;
    return Checked(a / b, out);
}

// Rounds to a 32-bit integer, halves to the even neighbour.
inline Status ToLong(double v, std::int64_t& out) {
    const double r = std::nearbyint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return Overflow;
    out = static_cast<std::int64_t>(r);
    return Ok;
}

// The integer quotient and remainder of the rounded operands. Both are
// taken in 64 bits so that the one quotient beyond 32 bits (-2^31 by -1)
// reports an overflow instead of trapping.
inline Status LongOperands(double a, double b, std::int64_t& ia, std::int64_t& ib) {
    if (Status s = ToLong(a, ia); s != Ok) return s;
    if (Status s = ToLong(b, ib); s != Ok) return s;
    return ib == 0 ? DivisionByZero : Ok;
}

inline Status LongQuotient(double a, double b, double& out) {
    std::int64_t ia = 0, ib = 0;
    if (Status s = LongOperands(a, b, ia, ib); s != Ok) return s;
    const std::int64_t q = ia / ib;
    if (q > 2147483647) return Overflow;
    out = static_cast<double>(q);
    return Ok;
}

inline Status LongRemainder(double a, double b, double& out) {
    std::int64_t ia = 0, ib = 0;
    if (Status s = LongOperands(a, b, ia, ib); s != Ok) return s;
    out = static_cast<double>(ia % ib);
    return Ok;
}

inline Status IntDivide(double a, double b, double& out) {
    if (DivisorTooSmall(b)) return DomainFailure;
    return LongQuotient(a, b, out);
}

inline Status Remainder(double a, double b, double& out) {
    if (DivisorTooSmall(b)) return DomainFailure;
    return LongRemainder(a, b, out);
}

}  // namespace interpreter
