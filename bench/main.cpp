/*
 * Runs the benchmarks, or takes one measurement and returns its status when the measure option and
 * a further argument are given.
 */
#include "Measurement.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (argc >= 3 && argv[1] == Bench::MeasureOption)
        return Bench::TakeMeasurement(argv[2], argc > 3 ? argv[3] : "");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
