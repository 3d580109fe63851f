// Cost of the lunar screens' computations: one physical ephemeris, the
// libration graph's whole month (31 days x 25 hours), which every key on the
// graph recomputes, and the close-up's crater overlay from moonface.dat; and
// the two screens' full redraws after a key (close-up under 10 ms, the
// libration graph under 20 ms).
#include <benchmark/benchmark.h>

#include "lunar/close_up_page.hpp"
#include "lunar/crater_overlay.hpp"
#include "lunar/libration_track.hpp"
#include "lunar/physical_ephemeris.hpp"
#include "lunar/ui/close_up_draw.hpp"
#include "lunar/ui/libration_graph_draw.hpp"
#include "platform/graphics.hpp"
#include "platform/headless/headless_backend.hpp"
#include "state/program.hpp"
#include "time/local_time.hpp"

namespace hilalix {
namespace {

void BM_LunarPhysicalEphemeris(benchmark::State& state) {
    long double dn = 45000.5L;
    for (auto _ : state) {
        const LunarEphemerisInputs in = LunarEphemerisInputsAt(dn, 18.25L, 21.25L, 21.4225L, 39.8262L, 45.0L, 2023);
        benchmark::DoNotOptimize(ComputeLunarPhysicalEphemeris(in, true, true));
        dn += 0.37L;
    }
}
BENCHMARK(BM_LunarPhysicalEphemeris);

void BM_LibrationTrackMonth(benchmark::State& state) {
    LibrationTrackRequest r;
    r.year = 2024;
    r.month = 3;  // 31 days: 775 samples
    r.latitude = 21.4225L;
    r.longitude = 39.8262L;
    r.zoneDegrees = 45.0L;
    r.height = 277;
    r.timeMode = 0;
    r.topocentric = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeLibrationTrack(r));
    }
}
BENCHMARK(BM_LibrationTrackMonth)->Unit(benchmark::kMillisecond);

void BM_CraterOverlay(benchmark::State& state) {
    const CraterFileResult file = ReadMoonFace(std::string(HILALIX_SOURCE_DATA_DIR) + "/moonface.dat");
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeCraterOverlay(file.craters, 319, 239, 159, 0.05L, -0.1L, 0.3L, true));
    }
}
BENCHMARK(BM_CraterOverlay)->Unit(benchmark::kMicrosecond);

// A program on an offscreen VGA screen at Makkah, craters, names and grid on.
struct ScreenProgram {
    Graphics graphics;
    VirtualClock clock;
    Program p;
    ScreenProgram(int year, int month, int day, int hour) {
        graphics.InitGraph(GraphDriver::Detect, 0);
        p.dev.graphics = &graphics;
        p.dev.clock = &clock;
        p.run.dataDirectory = HILALIX_SOURCE_DATA_DIR;
        p.CurrentPlace.name = "MAKKAH";
        p.CurrentPlace.latitude = 21.4225L;
        p.CurrentPlace.longitude = 39.8262L;
        p.CurrentPlace.zone = 45.0L;
        p.CurrentPlace.height = 277;
        p.time.CurrentDateTime = {static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                                  static_cast<std::int16_t>(day), static_cast<std::int16_t>(hour), 0, 0};
        SetEnteredHoursAndMidnight(p);
        p.lunar.ShowCraters = p.lunar.ShowMoonGrid = 1;
        p.lunar.ShowCraterNames = 1;
    }
};

// One key on the close-up: step a minute, recompute, clear and draw everything.
void BM_CloseUpRedraw(benchmark::State& state) {
    ScreenProgram s(2024, 3, 14, 19);
    for (auto _ : state) {
        StepCurrentTime(s.p, 'Q');
        s.graphics.SetViewPort(0, 0, s.graphics.GetMaxX(), s.graphics.GetMaxY(), true);
        s.graphics.ClearViewPort();
        DrawMoonCloseUp(s.p, RecomputeMoonCloseUp(s.p));
        benchmark::DoNotOptimize(s.graphics.Pixels().data());
    }
}
BENCHMARK(BM_CloseUpRedraw)->Unit(benchmark::kMillisecond);

// One key on the libration graph: the month recomputed and drawn again.
void BM_LibrationGraphRedraw(benchmark::State& state) {
    ScreenProgram s(2024, 3, 1, 0);
    s.p.settings.topocentric = 1;
    for (auto _ : state) {
        s.graphics.SetViewPort(0, 0, s.graphics.GetMaxX(), s.graphics.GetMaxY(), true);
        s.graphics.ClearViewPort();
        const LibrationTrackRequest request = LibrationTrackRequestFor(s.p);
        DrawLibrationGraphFrame(s.p, request.year, request.month);
        DrawLibrationTrack(s.p, ComputeLibrationTrack(request));
        benchmark::DoNotOptimize(s.graphics.Pixels().data());
    }
}
BENCHMARK(BM_LibrationGraphRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hilalix

BENCHMARK_MAIN();
