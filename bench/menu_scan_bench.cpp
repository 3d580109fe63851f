// The user's default global scan through the main menu, headless, as a batch
// run makes it: start-up (settings file), menu choice 5, the date proposed
// (2024 March 10, the conjunction before Ramadan 1445), the suggested start
// day, the search on all cores with the default settings (Yallop with the
// Sun 5 degrees down, 2-degree steps), the map drawn twice, and the final
// screen saved as a PNG. Wall time per run; "share of search" is the part
// spent in the search passes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <unistd.h>

#include "platform/graphics.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/png_writer.hpp"
#include "platform/text_screen.hpp"
#include "scan/ui/global_scan.hpp"
#include "shell/ui/main_menu.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

namespace fs = std::filesystem;

// A fresh directory for DEFAULTS.HX, scan.dat and the PNG, removed afterwards.
struct ScratchDirectory {
    fs::path previous = fs::current_path(), path;
    ScratchDirectory() : path(fs::temp_directory_path() / ("hilalix-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(path);
        fs::current_path(path);
    }
    ~ScratchDirectory() {
        fs::current_path(previous);
        fs::remove_all(path);
    }
};

void BM_DefaultScanThroughTheMenu(benchmark::State& state) {
    ScratchDirectory dir;
    for (auto _ : state) {
        TextScreen screen;
        Graphics graphics;
        ScriptedKeyboard keys;
        VirtualClock clock;
        clock.systemDateTime = {2024, 3, 10, 12, 0, 0};
        Program p;
        p.dev.screen = &screen;
        p.dev.graphics = &graphics;
        p.dev.keys = &keys;
        p.dev.clock = &clock;
        p.run.dataDirectory = HILALIX_SOURCE_DATA_DIR;
        p.run.threads = static_cast<int>(state.range(0));
        // SPACE after the credits, 5, ENTER for year, month and day, ENTER for
        // the suggested day; the map view then finds no more keys.
        keys.Type(" 5\r\r\r\r");
        try {
            RunMainLoop(p, [](Program& q, int choice) {
                if (choice == 5) RunGlobalScan(q);
            });
        } catch (const ScriptExhausted&) {
        }
        benchmark::DoNotOptimize(SaveGraphicsPng(graphics, "hilalix-screen.png"));
    }
}

BENCHMARK(BM_DefaultScanThroughTheMenu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
}  // namespace hilalix

BENCHMARK_MAIN();
