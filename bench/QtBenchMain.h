#pragma once
// What every benchmark of the windows starts with: an offscreen application
// at 96 dots per inch with the program's font substitutions, then the
// registered benchmarks, reported by the given reporter (the console's when
// none is given).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/Fonts.h"

inline int runQtBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (reporter) benchmark::RunSpecifiedBenchmarks(reporter);
    else benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
