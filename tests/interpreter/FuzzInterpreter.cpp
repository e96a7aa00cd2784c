// libFuzzer target: any bytes as the text, with a few bound variables. No
// text may crash, hang or reach undefined behaviour, and the schedule fixed
// at the parse must agree with the plain slot walk. The bytes are also read
// as two texts, split at the first line break, that one object is given in
// turn: each of its evaluations must give what a new object gives.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "InterpreterTestSupport.h"
#include "interpreter/RandomSource.h"

namespace {
std::uint64_t FixedClock() { return 7; }

void Mismatch(const char* what, const Outcome& actual, const Outcome& expected) {
    std::fprintf(stderr, "mismatch %s: interpreter %d/%g/%d, expected %d/%g/%d\n", what,
                 static_cast<int>(actual.kind), actual.value, actual.number, static_cast<int>(expected.kind),
                 expected.value, expected.number);
    std::abort();
}

// y is rebound while the other text is current, so that each text meets
// changes made while it was not evaluated.
void Alternate(const std::string& first, const std::string& second) {
    const std::string texts[] = {first, second};
    Bindings vars{{"x", 0.5}, {"y", -2}, {"t", 3}};
    clsEquation eq;
    for (const auto& [name, value] : vars) eq.Var(name, value);
    int evaluation = 0;
    for (double x : {0.5, 0.5, 0.0, -1e6, 2.0}) {
        for (int i = 0; i < 2; ++i) {
            ++evaluation;
            vars["x"] = x;
            eq.Equation(texts[i]);
            eq.Var("x", x);
            if (evaluation % 3 == 0) {
                vars["y"] = evaluation;
                eq.Var("y", evaluation);
            }
            interpreter::random::Reset(evaluation);
            const Outcome actual = Interpret(eq);
            interpreter::random::Reset(evaluation);
            const Outcome expected = Interpret(texts[i], vars);
            if (!SameOutcome(actual, expected)) Mismatch(i ? "in the second text" : "in the first text", actual, expected);
        }
    }
}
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
            std::fprintf(stderr, "at x = %g, against the slot walk\n", x);
            Mismatch("", actual, expected);
        }
    }
    const std::size_t split = text.find('\n');
    Alternate(text.substr(0, split), split == std::string::npos ? std::string() : text.substr(split + 1));
    return 0;
}
