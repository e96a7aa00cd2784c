// The cost of the general conics screen's drawings, each a whole click on the
// shown screen, offscreen: the polar curve and the polar conic (62832 points
// each), the parametric ellipse (12567 pairs) and the plot of a general
// equation. Run by hand, beside the plotter's:
//   <build>/bench/general/bench_general
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>

#include "bench/QtBenchMain.h"
#include "screens/general/Form10.h"

namespace {

// Shows the screen on the page of `button`, sets the boxes and clicks.
void clickOnPage(benchmark::State& state, int page, const char* button,
                 std::initializer_list<std::pair<const char*, const char*>> texts = {}) {
    Form10& form = Form10::instance();
    form.show();
    auto* tabs = form.controlo<QTabWidget>(QStringLiteral("SSTab1"));
    auto* b = form.controlo<QAbstractButton>(QString::fromUtf8(button));
    if (!tabs || !b) {
        state.SkipWithError("the general conics screen has no such button");
        return;
    }
    tabs->setCurrentIndex(page);
    for (const auto& [box, text] : texts)
        if (auto* edit = form.controlo<QLineEdit>(QString::fromUtf8(box))) edit->setText(QString::fromUtf8(text));
    for (auto _ : state) b->click();
}

void PolarCurve_Design(benchmark::State& state) { clickOnPage(state, 1, "Command5"); }
BENCHMARK(PolarCurve_Design)->Unit(benchmark::kMillisecond);

void PolarConic_Design(benchmark::State& state) { clickOnPage(state, 1, "Command6"); }
BENCHMARK(PolarConic_Design)->Unit(benchmark::kMillisecond);

void Parametric_Design(benchmark::State& state) { clickOnPage(state, 2, "Command1"); }
BENCHMARK(Parametric_Design)->Unit(benchmark::kMillisecond);

void GeneralEquation_Example2(benchmark::State& state) {
    clickOnPage(state, 0, "Command2", {{"Equação", "5x^2+5y^2+6x*y-4x+4y-1=0"}});
}
BENCHMARK(GeneralEquation_Example2)->Unit(benchmark::kMillisecond);

// The longest sweep a polar range allows: ten million points.
void PolarCurve_TenMillionPoints(benchmark::State& state) {
    clickOnPage(state, 1, "Command5", {{"Polar", "3"}, {"Início", "0"}, {"Fim", "1000"}});
}
BENCHMARK(PolarCurve_TenMillionPoints)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
