// libFuzzer target: any bytes as the text, with a few bound variables. No
// text may crash, hang or reach undefined behaviour, and the schedule fixed
// at the parse must agree with the plain slot walk.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "InterpreterTestSupport.h"
#include "interpreter/RandomSource.h"

namespace {
std::uint64_t FixedClock() { return 7; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    interpreter::random::SetClock(&FixedClock);
    const std::string text(reinterpret_cast<const char*>(data), size);
    Bindings vars{{"x", 0.5}, {"y", -2}, {"t", 3}};
    clsEquation eq;
    eq.Equation(text);
    for (const auto& [name, value] : vars) eq.Var(name, value);
    for (double x : {0.5, 0.0, -1e6}) {
        vars["x"] = x;
        eq.Var("x", x);
        interpreter::random::Reset();
        const Outcome actual = Interpret(eq);
        // The slot walk searches slot by slot: keep it to texts of a sane size.
        if (size > 4096) continue;
        interpreter::random::Reset();
        const Outcome expected = AsSeenBySolution(reference::Evaluate(text, vars));
        if (!SameOutcome(actual, expected)) {
            std::fprintf(stderr, "mismatch at x = %g: interpreter %d/%g/%d, slot walk %d/%g/%d\n", x,
                         static_cast<int>(actual.kind), actual.value, actual.number,
                         static_cast<int>(expected.kind), expected.value, expected.number);
            std::abort();
        }
    }
    return 0;
}
