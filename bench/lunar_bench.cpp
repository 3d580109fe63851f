// Cost of the lunar screens' computations: one physical ephemeris, and the
// libration graph's whole month (31 days x 25 hours), which every key on the
// graph recomputes.
#include <benchmark/benchmark.h>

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

}  // namespace
}  // namespace hilalix

BENCHMARK_MAIN();
