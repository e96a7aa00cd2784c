#pragma once
// The arithmetic of the expression language, shared by the evaluation loop and
// by the parse-time folding of constant steps, so that both give the same
// bits and the same failures.
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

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
inline Status Square(double a, double& out) { return Checked(a * a, out); }

// A real power: a negative base needs a whole exponent, and zero has no
// negative power. The square is the one exact product, and is taken as such
// whether the exponent was written or bound.
inline Status Power(double a, double b, double& out) {
    if (a < 0 && b != std::trunc(b)) return InvalidArgument;
    if (a == 0 && b < 0) return InvalidArgument;
    return Checked(b == 2 ? a * a : std::pow(a, b), out);
}

// The power of exponent 3, bit for bit what Power(a, 3) gives, without the
// general power's cost at nearly every base. The x87's product in its 64-bit
// precision lies within 2^-62 of the true cube: its 11 bits below a Double's
// last place tell where the true cube lies between two Doubles, to within
// 2 of their 2048 steps. Where they are farther than 64 steps (1/32 of the
// spacing) from the point halfway, the true cube rounds to the same Double
// as that product; and the general power, whose own error before it rounds
// is a fraction of a hundredth of the spacing, rounds to that Double too.
// Near a halfway point, for 0, for huge or tiny bases, infinities and NaN
// the general power itself is taken.
//
// ExtendedProducts tells whether this machine's long double truly carries
// 64 bits at run time (an emulator may compute it in double precision); it
// reads false until the program's static initialisation has tested it, and
// then the general power is always taken. So it is while the x87 is set to
// round to fewer bits or otherwise than to nearest.
extern const bool ExtendedProducts;

// Kept out of the evaluation loop, which then needs fewer registers.
[[gnu::noinline, gnu::cold]] inline Status CubeByPower(double a, double& out) { return Power(a, 3, out); }

// True while the x87 rounds to its full 64 bits and to nearest, as it does
// unless some code has set it otherwise.
inline bool X87RoundsFully() {
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
    std::uint16_t control;
    asm("fnstcw %0" : "=m"(control));
    return (control & 0x0F00) == 0x0300;
#else
    return false;
#endif
}

inline Status Cube(double a, double& out) {
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
    const double m = std::fabs(a);
    if (m >= 0x1p-64 && m <= 0x1p64 && ExtendedProducts && X87RoundsFully()) {
        const long double product = static_cast<long double>(a) * a * a;
        std::uint64_t significand;  // the first 8 bytes of the x87 format
        std::memcpy(&significand, &product, sizeof significand);
        if ((significand & 0x7FF) - 960 >= 128) {
            out = static_cast<double>(product);
            return Ok;
        }
    }
#endif
    return CubeByPower(a, out);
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
