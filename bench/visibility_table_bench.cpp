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

}  // namespace
}  // namespace hilalix

BENCHMARK_MAIN();
