// Cost of listing the eclipses of a year: the lunation walk (about 30 phase
// evaluations, each with both phases) and the eclipse terms of 28 lunations.
#include <benchmark/benchmark.h>

#include "eclipses/eclipses_of_year.hpp"

namespace hilalix {
namespace {

void BM_ComputeEclipsesOfYear(benchmark::State& state) {
    const int year = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ComputeEclipsesOfYear(year));
}
BENCHMARK(BM_ComputeEclipsesOfYear)->Arg(500)->Arg(1582)->Arg(2024)->Arg(2100)->Unit(benchmark::kMicrosecond);

// Every year of the program's range in one go.
void BM_EclipsesOfEveryYear(benchmark::State& state) {
    for (auto _ : state)
        for (int year = 500; year <= 2100; ++year) benchmark::DoNotOptimize(ComputeEclipsesOfYear(year));
}
BENCHMARK(BM_EclipsesOfEveryYear)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hilalix

BENCHMARK_MAIN();
