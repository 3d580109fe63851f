// Speed of `atlas`: the maps of a year, 24 evenings (the day of each of the
// twelve new moons from 2024 January 11 to December 1, and the day after)
// by 18 criteria (all but Schaefer's model) at 1 degree, as GeoJSON with the
// index, on all cores.
// Meant to take under 60 s on 15 cores. "maps/s" counts the files written.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "cli/batch.hpp"

namespace hilalix {
namespace {

void BM_AtlasOfAYear(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path out = fs::temp_directory_path() / ("hilalix-atlas-bench-" + std::to_string(::getpid()));
    BatchEnvironment env;
    env.dataDirectory = HILALIX_SOURCE_DATA_DIR;
    env.now = {2024, 1, 1, 12, 0, 0};
    long long maps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(out);  // a fresh run each time, never a resumed one
        state.ResumeTiming();
        std::ostringstream answer, errors;
        const int status = RunBatch({"atlas", "--from", "2024-01-11", "--to", "2024-12-01", "--criteria",
                                     "0,1,2,3,4,5,6,7,8,9,10,11,12,14,15,16,17,18",
                                     "--resolution", "1", "--out", out.string()},
                                    env, answer, errors);
        if (status != 0) state.SkipWithError(errors.str().c_str());
        maps += 24 * 18;
    }
    fs::remove_all(out);
    state.counters["maps/s"] = benchmark::Counter(static_cast<double>(maps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AtlasOfAYear)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace hilalix

BENCHMARK_MAIN();
