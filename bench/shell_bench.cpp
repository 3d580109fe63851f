// Start-up to the main menu and back out, on the headless devices: reading
// DEFAULTS.HX, the credits, drawing the menu, the exit sequence (the timed
// pauses cost nothing on the virtual clock).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "platform/graphics.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/text_screen.hpp"
#include "shell/ui/main_menu.hpp"
#include "shell/ui/settings_file.hpp"
#include "state/program.hpp"

namespace {

using namespace hilalix;

struct InTempDirectory {
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("hilalix-bench-" + std::to_string(::getpid()));
    InTempDirectory() {
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    ~InTempDirectory() {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(dir);
    }
};

void BM_StartToMenuAndExit(benchmark::State& state) {
    InTempDirectory temp;
    for (auto _ : state) {
        TextScreen screen;
        ScriptedKeyboard keys;
        VirtualClock clock;
        Graphics graphics;
        Program p;
        p.dev = {&screen, &keys, &clock, &graphics, nullptr};
        keys.Type(" x");
        benchmark::DoNotOptimize(RunMainLoop(p, nullptr));
    }
}
BENCHMARK(BM_StartToMenuAndExit)->Unit(benchmark::kMicrosecond);

void BM_MainMenuKey(benchmark::State& state) {
    TextScreen screen;
    ScriptedKeyboard keys;
    VirtualClock clock;
    Graphics graphics;
    Program p;
    p.dev = {&screen, &keys, &clock, &graphics, nullptr};
    for (auto _ : state) {
        keys.PressExtended(80);  // one highlight move, then the choice
        keys.Type("x");
        benchmark::DoNotOptimize(MainMenu(p));
    }
}
BENCHMARK(BM_MainMenuKey)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
