// What a plotting loop pays per point: rebind "x" and read the Solution of a
// text parsed once. Also the cost of a parse, paid once per typed field.
#include <benchmark/benchmark.h>

#include <string>

#include "interpreter/clsEquation.h"

namespace {

const char* const Texts[] = {
    "sqr(5)",                                            // a typed number
    "3cos(t)",                                           // a curve in t
    "x^3-13x+12",                                        // a curve in x
    "(-(-24*x)+sqr((-24*x)^2-4*21*(31*x^2-39)))/(2*21)",  // a branch of the plotter
};

void RebindAndSolve(benchmark::State& state) {
    const std::string text = Texts[state.range(0)];
    const std::string name = text.find('t') != std::string::npos && text.find('x') == std::string::npos ? "t" : "x";
    clsEquation eq;
    eq.Equation(text);
    eq.Var("x", 0);
    eq.Var("t", 0);
    double x = -12;
    for (auto _ : state) {
        eq.Var(name, x);
        benchmark::DoNotOptimize(eq.Solution());
        x += 0.001;
        if (x > 12) x = -12;
    }
    state.SetLabel(text);
}
BENCHMARK(RebindAndSolve)->DenseRange(0, 3);

void ParseAndSolve(benchmark::State& state) {
    const std::string text = Texts[state.range(0)];
    clsEquation eq;
    eq.Var("x", 1.5);
    eq.Var("t", 1.5);
    for (auto _ : state) {
        eq.Equation(text);
        benchmark::DoNotOptimize(eq.Solution());
    }
    state.SetLabel(text);
}
BENCHMARK(ParseAndSolve)->DenseRange(0, 3);

}  // namespace
