// Speed of a publisher's table: `visibility` for 100 places x 30 evenings x
// every criterion (57,000 rows), from the command line to the CSV or JSON
// text, as a batch run makes it. Meant to take under 2 s on all cores.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/batch.hpp"
#include "cli/visibility_record.hpp"
#include "crescent/criteria.hpp"
#include "state/program.hpp"
#include "time/local_time.hpp"

namespace hilalix {
namespace {

// Counts what is written and keeps nothing.
class CountingBuffer : public std::streambuf {
public:
    long long bytes = 0;

protected:
    int overflow(int c) override {
        ++bytes;
        return c;
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        bytes += n;
        return n;
    }
};

// 100 places over the inhabited latitudes and every longitude, typed in.
std::string PlacesFile() {
    const std::string path = "/tmp/hilalix-bench-places-" + std::to_string(::getpid()) + ".txt";
    std::ofstream out(path);
    for (int i = 0; i < 100; ++i) {
        const int latitude = -45 + (i * 37) % 106, longitude = -180 + (i * 73) % 360;
        out << latitude << "," << longitude << "," << longitude / 15 << "\n";
    }
    return path;
}

// Argument 0: threads (0 = all cores); 1: 0 CSV, 1 JSON.
void BM_VisibilityTable(benchmark::State& state) {
    const std::string places = PlacesFile();
    BatchEnvironment env;
    env.dataDirectory = HILALIX_SOURCE_DATA_DIR;
    env.now = DateTime{2024, 3, 10, 12, 0, 0};
    const std::vector<std::string> args = {"visibility", "--places", places, "--from", "2024-03-01", "--to",
                                           "2024-03-30", "--criterion", "all", "--format",
                                           state.range(1) == 0 ? "csv" : "json", "--threads",
                                           std::to_string(state.range(0))};
    long long rows = 0;
    for (auto _ : state) {
        CountingBuffer buffer;
        std::ostream out(&buffer), err(&buffer);
        if (RunBatch(args, env, out, err) != 0) state.SkipWithError("the command failed");
        rows += 100 * 30;
        benchmark::DoNotOptimize(buffer.bytes);
    }
    std::remove(places.c_str());
    state.counters["evenings/s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VisibilityTable)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The records alone, without the command line and the text: one place, 30
// evenings, one thread; "evenings/s" against the table above shows what the
// writing costs.
void BM_VisibilityRecords(benchmark::State& state) {
    Program base;
    base.settings.criterion = CriterionSetting(CriterionId::Yallop);
    base.CurrentPlace.latitude = 21.4225L;
    base.CurrentPlace.longitude = 39.8262L;
    base.CurrentPlace.zone = 45.0L;
    long long evenings = 0;
    for (auto _ : state) {
        for (int day = 1; day <= 30; ++day) {
            Program p = base;
            p.time.CurrentDateTime = DateTime{2024, 3, static_cast<std::int16_t>(day), 12, 0, 0};
            ConvertEnteredTime(p);
            benchmark::DoNotOptimize(VisibilityRecords(p, -1));
            ++evenings;
        }
    }
    state.counters["evenings/s"] = benchmark::Counter(static_cast<double>(evenings), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VisibilityRecords)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hilalix

BENCHMARK_MAIN();
