#pragma once
// What every benchmark of the windows starts with: an offscreen application
// at 96 dots per inch with the program's font substitutions, then the
// registered benchmarks.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/Fonts.h"

inline int runQtBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
