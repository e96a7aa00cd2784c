// The cost of drawing a general equation: the tracer alone on a pair of
// canvases, and the whole click of the ellipse screen's "Desenhar" on the
// design equation, both offscreen. Run by hand:
//   <build>/bench/plotter/bench_plotter
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>

#include "bench/QtBenchMain.h"
#include "graph/Tracer.h"
#include "interpreter/clsEquation.h"
#include "platform/Canvas.h"
#include "platform/Palette.h"
#include "screens/ellipse/Form4.h"

namespace {

const graph::Coefficients DesignEllipse{31, -24, 21, 0, 0, -39};

void Tracer_DesignEllipse(benchmark::State& state) {
    QWidget holder;
    holder.resize(700, 700);
    platform::Canvas kept(&holder), live(&holder);
    for (platform::Canvas* canvas : {&kept, &live}) {
        canvas->setGeometry(0, 0, 633, 633);
        canvas->setScale(-12.96, 12.96, 12.96, -12.96);
    }
    kept.setPersistent(true);
    live.setPersistent(false);
    kept.hide();
    holder.show();
    const QColor blue = platform::paletteColour(9);
    for (auto _ : state) {
        clsEquation interpreter;
        graph::TraçarCurvaDoSegundoGrau(interpreter, kept, live, DesignEllipse, blue);
    }
}
BENCHMARK(Tracer_DesignEllipse)->Unit(benchmark::kMillisecond);

void Desenhar_DesignEquation(benchmark::State& state) {
    Form4& form = Form4::instance();
    form.show();
    auto* button = form.controlo<QAbstractButton>(QStringLiteral("DesenharEquação"));
    auto* equation = form.controlo<QLineEdit>(QStringLiteral("Equação"));
    if (!button || !equation) {
        state.SkipWithError("the ellipse screen has no DesenharEquação button");
        return;
    }
    if (auto* tabs = form.controlo<QTabWidget>(QStringLiteral("SSTab1")))
        tabs->setCurrentIndex(1);   // "Gráficos": the drawing window in view
    equation->setText(QStringLiteral("31x^2-24x*y+21y^2-39=0"));
    for (auto _ : state) button->click();
}
BENCHMARK(Desenhar_DesignEquation)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
