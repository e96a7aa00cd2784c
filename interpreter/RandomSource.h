#pragma once
// The program's one pseudo-random source: uniform single-precision values in
// [0, 1). It starts from the same fixed seed at every start of the program.
#include <cstdint>

namespace interpreter::random {

// The next value of the source; every value has at most 24 significant bits,
// so it is exact in single precision.
float Draw();

// Mixes the time of day into the source, so that the next draws differ from
// one run to the next.
void ReseedFromClock();

// Puts the source back to a known state (the start-up state by default), so
// that tests can predict its values.
inline constexpr std::uint64_t StartSeed = 0x2F6E2B1A7C3D9E45ull;
void Reset(std::uint64_t seed = StartSeed);

// The clock that ReseedFromClock reads, in nanoseconds; tests freeze it.
using Clock = std::uint64_t (*)();
void SetClock(Clock clock);
std::uint64_t SystemClock();

}  // namespace interpreter::random
