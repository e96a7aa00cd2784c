// The cost of drawing a general equation: the tracer alone on a pair of
// canvases, and the whole click of the ellipse screen's "Desenhar" on the
// design equation, both offscreen. Built with muparser, also the least such
// a drawing could cost: muparser evaluating the same two branches at the
// same 48,002 points and each point inside the window written straight into
// two images; the click is then measured against 1.1 times that. Run by hand:
//   <build>/bench/plotter/bench_plotter
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>
#include <cstdio>

#include "bench/QtBenchMain.h"
#include "bench/comparison/CurveTexts.h"
#include "bench/comparison/Fastest.h"
#include "graph/Tracer.h"
#include "interpreter/clsEquation.h"
#include "platform/Canvas.h"
#include "platform/Palette.h"
#include "screens/ellipse/Form4.h"

#ifdef TALVIRA_BENCH_MUPARSER
#include <muParser.h>
#endif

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
    equation->setText(QString::fromLatin1(bench::DesignEquation));
    for (auto _ : state) button->click();
}
BENCHMARK(Desenhar_DesignEquation)->Unit(benchmark::kMillisecond)->Repetitions(5);

#ifdef TALVIRA_BENCH_MUPARSER
// The drawing window's world and size, as the ellipse screen sets them.
constexpr double World = 12.96;
constexpr int Side = 633;

int PixelOf(double w) { return static_cast<int>((w + World) / (2 * World) * Side); }

void MuparserAndPixels_DesignEquation(benchmark::State& state) {
    QImage kept(Side, Side, QImage::Format_RGB32), live(Side, Side, QImage::Format_RGB32);
    kept.fill(Qt::white);
    live.fill(Qt::white);
    const QRgb blue = platform::paletteColour(9).rgb();
    double x = 0;
    mu::Parser branches[2];
    const graph::Branch which[2] = {graph::Branch::Plus, graph::Branch::Minus};
    for (int i = 0; i < 2; ++i) {
        branches[i].DefineVar("x", &x);
        branches[i].SetExpr(bench::LibraryForm(bench::PlotterBranch(bench::DesignEquation, which[i])));
        branches[i].Eval();
    }
    for (auto _ : state) {
        for (mu::Parser& branch : branches) {
            for (x = graph::SweepStart; x <= graph::SweepEnd; x += graph::SweepStep) {
                double y;
                try {
                    y = branch.Eval();
                } catch (const mu::Parser::exception_type&) {
                    continue;
                }
                if (!graph::insideWindow(y)) continue;
                const int px = PixelOf(x), py = Side - 1 - PixelOf(y);
                if (px < 0 || py < 0 || px >= Side || py >= Side) continue;
                reinterpret_cast<QRgb*>(kept.scanLine(py))[px] = blue;
                reinterpret_cast<QRgb*>(live.scanLine(py))[px] = blue;
            }
        }
        benchmark::DoNotOptimize(kept.constBits());
        benchmark::DoNotOptimize(live.constBits());
    }
}
BENCHMARK(MuparserAndPixels_DesignEquation)->Unit(benchmark::kMillisecond)->Repetitions(5);
#endif

}  // namespace

int main(int argc, char** argv) {
    bench::Fastest reporter;
    runQtBenchmarks(argc, argv, &reporter);
#ifdef TALVIRA_BENCH_MUPARSER
    const double click = reporter.Of("Desenhar_DesignEquation");
    const double least = reporter.Of("MuparserAndPixels_DesignEquation");
    if (click > 0 && least > 0)
        std::printf("\n\"Desenhar\" %.2f ms; muparser and pixel writes %.2f ms; limit (1.1 times) %.2f ms;"
                    " ratio %.2f (fastest repetitions)\n",
                    click * 1e3, least * 1e3, 1.1 * least * 1e3, click / least);
#endif
    return 0;
}
