// Speed of the full-evening zone map: every grid point of the Ramadan 1445
// evening (2024 March 10, Yallop) judged, from latitude -60 to 60, then the
// zones merged into polygons. The 0.25-degree map (693,121 points) is meant
// to take under 2 s on 15 cores, and the refined 0.1-degree map (4.3 million
// points) under three times what the 0.25-degree map took point by point.
// "points/s" counts grid points a second.
#include <benchmark/benchmark.h>

#include "cli/evening_grid.hpp"
#include "cli/zone_polygons.hpp"
#include "crescent/criteria.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

Program RamadanEvening(EveningGridRequest& request, double resolution) {
    Program p;
    p.settings.criterion = CriterionNumber(CriterionId::Yallop);
    request.dayNumber = PrepareEveningState(p, DateTime{2024, 3, 10, 12, 0, 0});
    request.resolution = resolution;
    return p;
}

// Argument 0: resolution in hundredths of a degree; 1: threads (0 = all
// cores); 2: 1 to judge every point, 0 to refine from the cells' corners (the
// same map: the pairs compare the two ways).
void BM_FullEveningMap(benchmark::State& state) {
    EveningGridRequest request;
    const Program p = RamadanEvening(request, state.range(0) / 100.0);
    request.everyPoint = state.range(2) == 1;
    long long points = 0;
    for (auto _ : state) {
        const EveningGrid grid = ComputeEveningGrid(p, request, static_cast<int>(state.range(1)));
        benchmark::DoNotOptimize(BuildVerdictZones(grid));
        points += static_cast<long long>(grid.rows) * grid.columns;
    }
    state.counters["points/s"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullEveningMap)
    ->Args({25, 0, 1})->Args({25, 0, 0})->Args({10, 0, 1})->Args({10, 0, 0})->Args({5, 0, 0})
    ->Args({25, 1, 1})->Args({25, 1, 0})->Args({10, 1, 1})->Args({10, 1, 0})
    ->Args({100, 0, 0})->Args({100, 1, 0})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

// The zones alone, from a 0.1-degree grid.
void BM_ZonePolygonsTenthDegree(benchmark::State& state) {
    EveningGridRequest request;
    const Program p = RamadanEvening(request, 0.1);
    const EveningGrid grid = ComputeEveningGrid(p, request, 0);
    for (auto _ : state) benchmark::DoNotOptimize(BuildVerdictZones(grid));
}
BENCHMARK(BM_ZonePolygonsTenthDegree)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace hilalix

BENCHMARK_MAIN();
