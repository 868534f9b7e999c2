#pragma once

// The entry of a benchmark that paints widgets: an offscreen application with one fixed font, so
// that both sides of a comparison lay out the same glyphs on every machine.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>

#define LUMIVEX_WIDGET_BENCHMARK_MAIN()                                                  \
    int main(int argc, char **argv)                                                      \
    {                                                                                    \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                         \
        QApplication app(argc, argv);                                                    \
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));                     \
        benchmark::Initialize(&argc, argv);                                              \
        benchmark::RunSpecifiedBenchmarks();                                             \
        return 0;                                                                        \
    }
