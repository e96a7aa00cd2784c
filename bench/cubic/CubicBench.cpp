// The cost of solving a cubic on its screen: the sweeps of the y = x² method
// alone (240 001 points of each curve and of the cubic), and the whole click
// of each button on the design equation, drawing on the live and the kept
// canvas and on the small window, offscreen. Run by hand:
//   <build>/bench/cubic/bench_cubic
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QLineEdit>

#include "bench/QtBenchMain.h"
#include "screens/cubic/Form2.h"
#include "screens/cubic/cubic.h"

namespace {

const cubica::Coeficientes Design{1, 0, -13, 12};

void Sweeps_DesignEquation(benchmark::State& state) {
    for (auto _ : state) {
        double sum = 0;
        int roots = 0;
        cubica::percorrerCurvas(cubica::Método::FazendoYIgualAXQuadrado, Design,
                                [&](const cubica::PontoDasCurvas& p) {
                                    sum += p.y1 + p.y2;
                                    roots += p.raiz;
                                });
        cubica::percorrerCúbica(cubica::Método::FazendoYIgualAXQuadrado, Design,
                                [&](const cubica::PontoDaCúbica& p) { sum += p.f; });
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(roots);
    }
}
BENCHMARK(Sweeps_DesignEquation)->Unit(benchmark::kMillisecond);

void Click(benchmark::State& state, const char* button, const char* text = "x^3-13x+12=0") {
    Form2& form = Form2::instance();
    form.show();
    auto* pressed = form.controlo<QAbstractButton>(QString::fromLatin1(button));
    auto* erase = form.controlo<QAbstractButton>(QStringLiteral("Apagar"));
    auto* equation = form.controlo<QLineEdit>(QStringLiteral("Equação"));
    if (!pressed || !erase || !equation) {
        state.SkipWithError("the cubic screen lacks its buttons");
        return;
    }
    equation->setText(QString::fromLatin1(text));
    for (auto _ : state) {
        pressed->click();
        // Drawings pile up; each round starts from the axes alone.
        state.PauseTiming();
        erase->click();
        state.ResumeTiming();
    }
}

// y = x² and y = (13x - 12)/x, 240 001 points each, and the cubic at
// 240 001 points.
void Command3_DesignEquation(benchmark::State& state) { Click(state, "Command3"); }
BENCHMARK(Command3_DesignEquation)->Unit(benchmark::kMillisecond);

// y = x² - 13 and y = -12/x, 240 001 points each, and the cubic at 24 001.
void Command4_DesignEquation(benchmark::State& state) { Click(state, "Command4"); }
BENCHMARK(Command4_DesignEquation)->Unit(benchmark::kMillisecond);

// The worst case: a cubic term so small that y = a·x² never leaves the
// axis, where y = -0/x lies too, so every one of the 240 001 points is a
// root marker.
void Command4_EveryPointARoot(benchmark::State& state) { Click(state, "Command4", "0.000000001x^3=0"); }
BENCHMARK(Command4_EveryPointARoot)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
