#pragma once
// The main of a benchmark that drives the program's windows: offscreen, at
// 96 dots per inch, with the design's fonts mapped.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/Fonts.h"

inline int runWindowBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
