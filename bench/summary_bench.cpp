// Recomputing the four pages of the Moon data summary after a key press:
// the frame, the instant, sunset with the verdict, the Sun 5 degrees down and
// the Hijri month search.
#include <benchmark/benchmark.h>

#include "state/program.hpp"
#include "summary/summary_page.hpp"
#include "time/local_time.hpp"

namespace hilalix {
namespace {

Program MakkahAt(std::int16_t year, std::int16_t month, std::int16_t day) {
    Program p;
    p.run.dataDirectory = HILALIX_SOURCE_DATA_DIR;
    p.CurrentPlace.name = "MAKKAH";
    p.CurrentPlace.latitude = 21.4225L;
    p.CurrentPlace.longitude = 39.8262L;
    p.CurrentPlace.zone = 45.0L;
    p.CurrentPlace.height = 277;
    p.time.CurrentDateTime = DateTime{year, month, day, 18, 30, 0};
    ConvertEnteredTime(p);
    return p;
}

// One hour on and back, as End and Home do, each followed by the full recomputation.
void BM_RecomputeAfterKey(benchmark::State& state) {
    Program p = MakkahAt(2023, 3, 22);
    RecomputeSummary(p);
    char key = 'O';
    for (auto _ : state) {
        StepCurrentTime(p, key);
        benchmark::DoNotOptimize(RecomputeSummary(p));
        key = key == 'O' ? 'G' : 'O';
    }
}
BENCHMARK(BM_RecomputeAfterKey)->Unit(benchmark::kMillisecond);

// A lunation step with "+": the Hijri search then finds a new month.
void BM_RecomputeAfterLunationStep(benchmark::State& state) {
    Program p = MakkahAt(2023, 3, 22);
    RecomputeSummary(p);
    char key = '+';
    for (auto _ : state) {
        StepCurrentTime(p, key);
        benchmark::DoNotOptimize(RecomputeSummary(p));
        key = key == '+' ? '-' : '+';
    }
}
BENCHMARK(BM_RecomputeAfterLunationStep)->Unit(benchmark::kMillisecond);

// The pure form on a copy of the program.
void BM_ComputeSummaryPageOnCopy(benchmark::State& state) {
    const Program p = MakkahAt(2023, 3, 22);
    for (auto _ : state) benchmark::DoNotOptimize(ComputeSummaryPage(p));
}
BENCHMARK(BM_ComputeSummaryPageOnCopy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hilalix

BENCHMARK_MAIN();
