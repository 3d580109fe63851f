// Speed of the graphics device on a 640 x 480 screen, and of the screen dumps.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/graphics.hpp"
#include "printing/screen_dump.hpp"

namespace hilalix {
namespace {

Graphics Vga() {
    Graphics g;
    g.InitGraph(GraphDriver::Detect, 0);
    return g;
}

void BM_ClearDevice(benchmark::State& state) {
    Graphics g = Vga();
    for (auto _ : state) {
        g.ClearDevice();
        benchmark::DoNotOptimize(g.Pixels().data());
    }
}
BENCHMARK(BM_ClearDevice);

void BM_TenThousandLines(benchmark::State& state) {
    Graphics g = Vga();
    std::mt19937 rng(1);
    std::uniform_int_distribution<int> x(0, 639), y(0, 479);
    std::vector<int> ends(4 * 10000);
    for (std::size_t i = 0; i < ends.size(); i += 4) ends[i] = x(rng), ends[i + 1] = y(rng), ends[i + 2] = x(rng), ends[i + 3] = y(rng);
    for (auto _ : state) {
        for (std::size_t i = 0; i < ends.size(); i += 4) {
            g.SetColor(static_cast<int>(i / 4 % 15 + 1));
            g.Line(ends[i], ends[i + 1], ends[i + 2], ends[i + 3]);
        }
        benchmark::DoNotOptimize(g.Pixels().data());
    }
}
BENCHMARK(BM_TenThousandLines)->Unit(benchmark::kMillisecond);

// Stars as the charts draw them: a pixel, a plus or a small square by brightness.
void BM_FiveThousandStars(benchmark::State& state) {
    Graphics g = Vga();
    std::mt19937 rng(2);
    std::uniform_int_distribution<int> x(0, 639), y(0, 479), mag(0, 3);
    struct Star {
        int x, y, m;
    };
    std::vector<Star> stars(5000);
    for (auto& s : stars) s = {x(rng), y(rng), mag(rng)};
    for (auto _ : state) {
        for (const auto& s : stars) {
            g.PutPixel(s.x, s.y, 15);
            if (s.m >= 1) {
                g.PutPixel(s.x - 1, s.y, 15), g.PutPixel(s.x + 1, s.y, 15);
                g.PutPixel(s.x, s.y - 1, 15), g.PutPixel(s.x, s.y + 1, 15);
            }
            if (s.m >= 2) {
                g.PutPixel(s.x - 1, s.y - 1, 7), g.PutPixel(s.x + 1, s.y - 1, 7);
                g.PutPixel(s.x - 1, s.y + 1, 7), g.PutPixel(s.x + 1, s.y + 1, 7);
            }
            if (s.m >= 3) {
                g.PutPixel(s.x - 2, s.y, 7), g.PutPixel(s.x + 2, s.y, 7);
                g.PutPixel(s.x, s.y - 2, 7), g.PutPixel(s.x, s.y + 2, 7);
            }
        }
        benchmark::DoNotOptimize(g.Pixels().data());
    }
}
BENCHMARK(BM_FiveThousandStars)->Unit(benchmark::kMicrosecond);

// A 1000-vertex polygon with a wavy, concave outline across the whole screen.
void BM_FilledPolygon1000(benchmark::State& state) {
    Graphics g = Vga();
    std::vector<PointXY> poly;
    for (int i = 0; i < 1000; ++i) {
        const double a = 2 * M_PI * i / 1000;
        const double r = 200 + 35 * std::sin(23 * a);
        poly.push_back({320 + static_cast<int>(std::lround(r * 1.5 * std::cos(a))),
                        240 + static_cast<int>(std::lround(r * std::sin(a)))});
    }
    g.SetFillStyle(FillStyle::Solid, 9);
    for (auto _ : state) {
        g.FillPoly(poly);
        benchmark::DoNotOptimize(g.Pixels().data());
    }
}
BENCHMARK(BM_FilledPolygon1000)->Unit(benchmark::kMicrosecond);

void BM_Dump(benchmark::State& state) {
    Graphics g = Vga();
    for (int r = 20; r < 240; r += 20) g.Circle(320, 240, r);
    const DumpRaster screen{g.Pixels().data(), g.Width(), g.Height()};
    for (auto _ : state) {
        CollectedDump out;
        if (state.range(0) == 0)
            DumpScreenEscP(screen, 1, 0, out);
        else
            DumpScreenPcl(screen, 1.0, 1, out);
        benchmark::DoNotOptimize(out.bytes.data());
    }
}
BENCHMARK(BM_Dump)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hilalix

BENCHMARK_MAIN();
