// Cost of the lunar screens' computations: one physical ephemeris, the
// libration graph's whole month (31 days x 25 hours), which every key on the
// graph recomputes, and the close-up's crater overlay from moonface.dat.
#include <benchmark/benchmark.h>

#include "lunar/crater_overlay.hpp"
#include "lunar/libration_track.hpp"
#include "lunar/physical_ephemeris.hpp"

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

}  // namespace
}  // namespace hilalix

BENCHMARK_MAIN();
