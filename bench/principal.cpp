// The benchmarks run with the memory settings the programs start with, so that
// their figures are those a user gets.
#include <benchmark/benchmark.h>

#include "core/MemoriaProcesso.hpp"

int main(int argc, char** argv) {
    orva::MemoriaProcesso::ajustar();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
