#pragma once
// The sweeps of the parameter t behind the polar and parametric curves of the
// general conics screen. Pure: the caller evaluates and draws at each t.
#include <cmath>
#include <cstdint>

namespace geral {

// π of the fixed ranges, as the double nearest to it.
inline double piDosIntervalos() { return 4 * std::atan(1.0); }

inline constexpr double PassoParamétrico = 0.001;
inline constexpr double PassoPolar = 0.0001;
// A range typed as "0" to "1000" (an undefined end) still draws its points;
// beyond this many the sweep ends whatever the range says.
inline constexpr std::int64_t MáximoDePontos = 10'000'000;

// Calls at(t) for t = first, first + step, ... (the step added to the running
// value) while t does not exceed last. Nothing when first > last or a bound
// is not finite; the sweep ends when adding the step no longer moves t (a
// range about 1E13) and after MáximoDePontos points. at() may throw: the
// sweep then ends with it. Returns how many points were visited.
template <class At>
std::int64_t varrerT(double first, double last, double step, At&& at) {
    if (!std::isfinite(first) || !std::isfinite(last)) return 0;
    std::int64_t n = 0;
    for (double t = first; t <= last && n < MáximoDePontos;) {
        ++n;
        at(t);
        const double next = t + step;
        if (next == t) break;
        t = next;
    }
    return n;
}

}  // namespace geral
