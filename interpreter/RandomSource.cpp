#include "interpreter/RandomSource.h"

#include <atomic>
#include <chrono>

namespace interpreter::random {
namespace {

// The state walks by a fixed odd step and every value is a strong mix of it,
// so reseeding may fold any number into the state without weakening it.
constexpr std::uint64_t Step = 0x9E3779B97F4A7C15ull;

std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Relaxed atomics: the source is meant for the window thread, but a second
// thread must never make it undefined behaviour.
std::atomic<std::uint64_t> state{StartSeed};
std::atomic<Clock> clock{&SystemClock};

}  // namespace

std::uint64_t SystemClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

float Draw() {
    const std::uint64_t next = state.load(std::memory_order_relaxed) + Step;
    state.store(next, std::memory_order_relaxed);
    // The top 24 bits: a multiple of 2^-24 below 1, exact as a float.
    return static_cast<float>(Mix(next) >> 40) * 0x1p-24f;
}

void ReseedFromClock() {
    const std::uint64_t time = clock.load(std::memory_order_relaxed)();
    state.store(Mix(state.load(std::memory_order_relaxed) ^ Mix(time)), std::memory_order_relaxed);
}

void Reset(std::uint64_t seed) { state.store(seed, std::memory_order_relaxed); }

void SetClock(Clock c) { clock.store(c ? c : &SystemClock, std::memory_order_relaxed); }

}  // namespace interpreter::random
