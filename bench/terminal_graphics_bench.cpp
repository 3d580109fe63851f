// Speed of the terminal's graphics output on the scan's world map (coast,
// graticule and the age legend): a full sixel redraw at 1280 x 960, the
// redraw after one label changed, a kitty image of the same size, and the
// symbols with the text laid on 120 x 40 cells.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/graphics.hpp"
#include "platform/terminal/graphics_presenter.hpp"
#include "scan/ui/map_draw.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

struct MapScreen {
    Graphics g;
    Program p;
    MapScreen() {
        p.run.dataDirectory = HILALIX_SOURCE_DATA_DIR;
        p.dev.graphics = &g;
        g.InitGraph(GraphDriver::Detect, 0);
        SetMapGeometry(p);
        DrawFlatMap(p);
        DrawFlatGraticule(p, 0);
        g.SetColor(10);
        g.OutTextXY(5, 449, "Age 15.48 hr   Lag 36.2 min   Apparent Sunset 18h 28m 49s");
    }
};

// A terminal of 128 x 49 cells of 10 x 20 pixels: the picture gets 1280 x 960.
constexpr int kColumns = 128, kRows = 48;
constexpr TerminalPixels kPixels{{10, 20}, {}, 256};

void FullRedraw(benchmark::State& state, TerminalGraphicsKind kind) {
    MapScreen m;
    GraphicsPresenter presenter(kind, kPixels);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out;
        presenter.Draw(out, m.g, kColumns, kRows, true);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_SixelFullMapRedraw1280x960(benchmark::State& state) { FullRedraw(state, TerminalGraphicsKind::Sixel); }
BENCHMARK(BM_SixelFullMapRedraw1280x960)->Unit(benchmark::kMillisecond);

void BM_KittyFullMapRedraw1280x960(benchmark::State& state) { FullRedraw(state, TerminalGraphicsKind::Kitty); }
BENCHMARK(BM_KittyFullMapRedraw1280x960)->Unit(benchmark::kMillisecond);

// The scan's clock ticking: only the cell band of the changed label is sent.
void BM_SixelOneLabelChanged(benchmark::State& state) {
    MapScreen m;
    GraphicsPresenter presenter(TerminalGraphicsKind::Sixel, kPixels);
    std::string out;
    presenter.Draw(out, m.g, kColumns, kRows, true);
    int tick = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        m.g.SetFillStyle(FillStyle::Solid, 0);
        m.g.Bar(200, 3, 290, 10);
        m.g.SetColor(10);
        m.g.OutTextXY(200, 3, "9h 01m " + std::to_string(10 + tick++ % 50) + "s");
        out.clear();
        presenter.Draw(out, m.g, kColumns, kRows, false);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SixelOneLabelChanged)->Unit(benchmark::kMillisecond);

void BM_SymbolsMapRedraw120x40(benchmark::State& state) {
    MapScreen m;
    GraphicsPresenter presenter(TerminalGraphicsKind::Symbols, {{8, 16}, {}, 256});
    for (auto _ : state) {
        std::string out;
        presenter.Draw(out, m.g, 120, 39, true);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_SymbolsMapRedraw120x40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hilalix

BENCHMARK_MAIN();
