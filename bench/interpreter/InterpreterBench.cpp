// What a plotting loop pays per point: rebind the swept variable and read the
// Solution of a text parsed once, over the whole sweep the program makes, for
// every curve text the screens evaluate point by point. Built with the
// general expression library muparser, the same sweeps run through it too
// and a table of the time ratios (ours / muparser) closes the run, from the
// fastest of five repetitions of each. Also the cost of a parse, paid once
// per typed field. Last, what a drawing pays when one object evaluates two
// texts in turn at every point, beside two objects that each keep one text,
// with the ratio of the two. Run by hand, the two sides mixed in time on a
// busy machine:
//   <build>/bench/interpreter/interpreter_bench --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/comparison/CurveTexts.h"
#include "bench/comparison/Fastest.h"
#include "interpreter/clsEquation.h"
#include "screens/parabola/parabola.h"

#ifdef TALVIRA_BENCH_MUPARSER
#include <muParser.h>
#endif

namespace {

using bench::CurveText;

std::vector<CurveText> Curves() {
    using bench::XSweep, bench::PolarSweep, bench::ParametricSweep;
    const std::string design = bench::DesignEquation;
    const std::vector<std::pair<std::string, double>> hyperbola{{"a", 3}, {"b", 4}};
    return {
        {"plotter branch +", bench::PlotterBranch(design, graph::Branch::Plus), "x", XSweep, {}},
        {"plotter branch -", bench::PlotterBranch(design, graph::Branch::Minus), "x", XSweep, {}},
        {"cubic", "x^3-13*x+12", "x", XSweep, {}},
        // Not a text of the program: the cubic as muparser computes it, whose
        // last bit differs from the power's at a third of the points.
        {"cubic as products", "x*x*x-13*x+12", "x", XSweep, {}},
        {"cosine", "3*cos(x)", "x", XSweep, {}},
        {"sin cos", "sin(x)*cos(x)+x/2", "x", XSweep, {}},
        {"polar", "-4/(1+cos(t))", "t", PolarSweep, {}},
        {"polar conic", "4/(1+2*cos(t))", "t", PolarSweep, {}},
        {"parametric x", "2+3cos(t)", "t", ParametricSweep, {}},
        {"parametric y", "4+5sen(t)", "t", ParametricSweep, {}},
        {"hyperbola left +", "Sqr(-b ^ 2 + b ^ 2 * x ^ 2 / a ^ 2)", "x", XSweep, hyperbola},
        {"hyperbola left -", "-Sqr(-b ^ 2 + b ^ 2 * x ^ 2 / a ^ 2)", "x", XSweep, hyperbola},
        {"hyperbola right +", "Sqr(b ^ 2 + b ^ 2 * x ^ 2 / a ^ 2)", "x", XSweep, hyperbola},
        {"hyperbola right -", "-Sqr(b ^ 2 + b ^ 2 * x ^ 2 / a ^ 2)", "x", XSweep, hyperbola},
        {"parabola right +", "Sqr(x*2*-2)", "x", XSweep, {}},
        {"parabola right -", "-Sqr(x*2*-2)", "x", XSweep, {}},
    };
}

const std::vector<CurveText>& AllCurves() {
    static const std::vector<CurveText> curves = Curves();
    return curves;
}

// The value a point gives the program: the Solution, or nothing when the
// interpreter raises an error there (the point then loses its dot).
double Ours(clsEquation& eq, const std::string& variable, double v) {
    try {
        eq.Var(variable, v);
        return eq.Solution();
    } catch (const InterpreterError&) {
        return UndefinedValue;
    }
}

void SweepOurs(benchmark::State& state, const CurveText& curve) {
    clsEquation eq;
    eq.Equation(curve.text);
    for (const auto& [name, value] : curve.fixed) eq.Var(name, value);
    const bench::Sweep s = curve.sweep;
    for (auto _ : state)
        for (double v = s.from; v <= s.to; v += s.step) benchmark::DoNotOptimize(Ours(eq, curve.variable, v));
    state.SetItemsProcessed(state.iterations() * bench::PointsOf(s));
    state.SetLabel(curve.text);
}

#ifdef TALVIRA_BENCH_MUPARSER
struct Library {
    mu::Parser parser;
    double variable = 0;
    std::vector<double> fixed;

    explicit Library(const CurveText& curve) : fixed(curve.fixed.size()) {
        parser.DefineVar(curve.variable, &variable);
        for (std::size_t i = 0; i < fixed.size(); ++i) {
            fixed[i] = curve.fixed[i].second;
            parser.DefineVar(curve.fixed[i].first, &fixed[i]);
        }
        parser.SetExpr(bench::LibraryForm(curve.text));
        parser.Eval();  // the library's parse happens at the first evaluation
    }
    double At(double v) {
        variable = v;
        try {
            return parser.Eval();
        } catch (const mu::Parser::exception_type&) {
            return UndefinedValue;
        }
    }
};

void SweepLibrary(benchmark::State& state, const CurveText& curve) {
    Library library(curve);
    const bench::Sweep s = curve.sweep;
    for (auto _ : state)
        for (double v = s.from; v <= s.to; v += s.step) benchmark::DoNotOptimize(library.At(v));
    state.SetItemsProcessed(state.iterations() * bench::PointsOf(s));
    state.SetLabel(bench::LibraryForm(curve.text));
}

// Both sides must compute the same curve, or the ratio means nothing: the
// values of every point agree to 1E-9, and undefined on one side is a NaN or
// an error on the other, except where the program's divisor guard leaves
// undefined a quotient beyond 1E5 that the library computes.
bool SameCurve(const CurveText& curve) {
    clsEquation eq;
    eq.Equation(curve.text);
    for (const auto& [name, value] : curve.fixed) eq.Var(name, value);
    Library library(curve);
    int differ = 0;
    const bench::Sweep s = curve.sweep;
    for (double v = s.from; v <= s.to; v += s.step) {
        const double a = Ours(eq, curve.variable, v), b = library.At(v);
        const bool undefinedA = a == UndefinedValue, undefinedB = !std::isfinite(b) || b == UndefinedValue;
        if (undefinedA && !undefinedB && std::fabs(b) > 1e5) continue;
        if (undefinedA != undefinedB || (!undefinedA && std::fabs(a - b) > 1e-9 * std::max(1.0, std::fabs(a))))
            ++differ;
    }
    if (differ) std::printf("%s: '%s' and '%s' differ at %d points\n", curve.label.c_str(), curve.text.c_str(),
                            bench::LibraryForm(curve.text).c_str(), differ);
    return differ == 0;
}
#endif

void ParseAndSolve(benchmark::State& state) {
    const std::string text = AllCurves()[state.range(0)].text;
    clsEquation eq;
    eq.Var("x", 1.5);
    eq.Var("t", 1.5);
    eq.Var("a", 3);
    eq.Var("b", 4);
    for (auto _ : state) {
        eq.Equation(text);
        benchmark::DoNotOptimize(eq.Solution());
    }
    state.SetLabel(text);
}

// The two branches of the horizontal-axis parabola, as its drawing writes
// them from the three boxes, and the abscissas it sweeps for them.
struct Branches {
    std::string label;
    std::string upper, lower;
    parabola::Intervalo run;
};

constexpr double HorizontalStep = 0.001;

Branches HorizontalParabola(std::string label, const std::string& a, const std::string& h, const std::string& k,
                            double a0, double h0) {
    return {std::move(label), parabola::ramoHorizontal(a, h, k, true), parabola::ramoHorizontal(a, h, k, false),
            parabola::abscissasDoRamoHorizontal(a0, h0)};
}

const std::vector<Branches>& AllBranches() {
    static const std::vector<Branches> branches = [] {
        // 3001 ones: a 6001-character box, whose value and initial number are 3001 and 1.
        std::string ones = "1";
        for (int i = 1; i < 3001; ++i) ones += "+1";
        return std::vector<Branches>{HorizontalParabola("design boxes", " 4", "0 ", "0", 4, 0),
                                     HorizontalParabola("6001-character boxes", ones, ones, ones, 1, 1)};
    }();
    return branches;
}

// One point of a branch with the drawing's calls: the text, x, Solve and
// Solution; an error loses the point.
double BranchPoint(clsEquation& eq, const std::string& text, double x) {
    try {
        eq.Equation(text);
        eq.Var("x", x);
        eq.Solve();
        return eq.Solution();
    } catch (const InterpreterError&) {
        return UndefinedValue;
    }
}

int EvaluationsOf(const Branches& b) {
    int n = 0;
    for (double x = b.run.início; x <= b.run.fim; x += HorizontalStep) n += 2;
    return n;
}

void OneObjectInTurn(benchmark::State& state, const Branches& b) {
    clsEquation eq;
    for (auto _ : state)
        for (double x = b.run.início; x <= b.run.fim; x += HorizontalStep) {
            benchmark::DoNotOptimize(BranchPoint(eq, b.upper, x));
            benchmark::DoNotOptimize(BranchPoint(eq, b.lower, x));
        }
    state.SetItemsProcessed(state.iterations() * EvaluationsOf(b));
}

void TwoObjects(benchmark::State& state, const Branches& b) {
    clsEquation upper, lower;
    for (auto _ : state)
        for (double x = b.run.início; x <= b.run.fim; x += HorizontalStep) {
            benchmark::DoNotOptimize(BranchPoint(upper, b.upper, x));
            benchmark::DoNotOptimize(BranchPoint(lower, b.lower, x));
        }
    state.SetItemsProcessed(state.iterations() * EvaluationsOf(b));
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<CurveText>& curves = AllCurves();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const CurveText& curve = curves[i];
        benchmark::RegisterBenchmark(("Sweep/ours/" + curve.label).c_str(),
                                     [&curve](benchmark::State& s) { SweepOurs(s, curve); })
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(5);
#ifdef TALVIRA_BENCH_MUPARSER
        benchmark::RegisterBenchmark(("Sweep/muparser/" + curve.label).c_str(),
                                     [&curve](benchmark::State& s) { SweepLibrary(s, curve); })
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(5);
#endif
    }
    benchmark::RegisterBenchmark("ParseAndSolve", ParseAndSolve)->DenseRange(0, static_cast<int>(curves.size()) - 1);
    for (const Branches& b : AllBranches()) {
        benchmark::RegisterBenchmark(("InTurn/one object/" + b.label).c_str(),
                                     [&b](benchmark::State& s) { OneObjectInTurn(s, b); })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5);
        benchmark::RegisterBenchmark(("InTurn/two objects/" + b.label).c_str(),
                                     [&b](benchmark::State& s) { TwoObjects(s, b); })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
#ifdef TALVIRA_BENCH_MUPARSER
    bool agree = true;
    for (const CurveText& curve : curves) agree = SameCurve(curve) && agree;
    if (!agree) std::printf("the two sides do not compute the same curves: ratios below compare unlike work\n");
#endif
    bench::Fastest reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

#ifdef TALVIRA_BENCH_MUPARSER
    std::printf("\n%-20s %12s %12s %8s   (fastest repetition, ns per point)\n", "text", "ours", "muparser",
                "ratio");
    for (const CurveText& curve : curves) {
        const double ours = reporter.Of("Sweep/ours/" + curve.label);
        const double theirs = reporter.Of("Sweep/muparser/" + curve.label);
        if (ours == 0 || theirs == 0) continue;
        const double points = bench::PointsOf(curve.sweep);
        std::printf("%-20s %12.2f %12.2f %8.2f\n", curve.label.c_str(), ours / points * 1e9, theirs / points * 1e9,
                    ours / theirs);
    }
#else
    std::printf("\nBuilt without muparser: no comparison.\n");
#endif

    std::printf("\nThe horizontal parabola's two branches, one object in turn / two objects (fastest repetition,"
                " ns per evaluation)\n");
    std::printf("%-22s %12s %12s %8s\n", "boxes", "one object", "two objects", "ratio");
    for (const Branches& b : AllBranches()) {
        const double one = reporter.Of("InTurn/one object/" + b.label);
        const double two = reporter.Of("InTurn/two objects/" + b.label);
        if (one == 0 || two == 0) continue;
        const double evaluations = EvaluationsOf(b);
        std::printf("%-22s %12.2f %12.2f %8.2f\n", b.label.c_str(), one / evaluations * 1e9,
                    two / evaluations * 1e9, one / two);
    }
    return 0;
}
