// Cost of the ephemeris hot paths: one Sun or Moon position, the Sun's and
// the Moon's rising and setting at one place, one new-moon instant.
#include <benchmark/benchmark.h>

#include "ephemeris/coordinates.hpp"
#include "ephemeris/fast_math.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/phases.hpp"
#include "ephemeris/rise_set.hpp"
#include "ephemeris/sun.hpp"
#include "state/program.hpp"
#include "time/local_time.hpp"

namespace hilalix {
namespace {

Program MeccaOn(std::int16_t year, std::int16_t month, std::int16_t day) {
    Program p;
    p.CurrentPlace.latitude = 21.4225L;
    p.CurrentPlace.longitude = 39.8262L;
    p.CurrentPlace.zone = 45.0L;
    p.CurrentPlace.height = 300;
    p.CurrentPlace.summerTime = 0;
    p.settings.timeMode = 0;
    p.settings.topocentric = 1;
    p.time.CurrentDateTime = {year, month, day, 18, 0, 0};
    ConvertEnteredTime(p);
    return p;
}

void BM_MoonPosition(benchmark::State& state) {
    long double dn = 36530.5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MoonPosition(dn, 18.25L));
        dn += 0.37L;
    }
}
BENCHMARK(BM_MoonPosition);

void BM_SunPosition(benchmark::State& state) {
    long double dn = 36530.5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SunPosition(dn, 18.25L));
        dn += 0.37L;
    }
}
BENCHMARK(BM_SunPosition);

void BM_SunPositionApparentTopocentric(benchmark::State& state) {
    Program p = MeccaOn(2024, 3, 10);
    const long double dn = p.time.MidnightDayNumber;
    Nutation(p, dn);
    for (auto _ : state) {
        SunPosition(p, dn, 15.0L, 0);
        benchmark::DoNotOptimize(p.eph.RightAscension);
    }
}
BENCHMARK(BM_SunPositionApparentTopocentric);

void BM_SunRiseSet(benchmark::State& state) {
    Program p = MeccaOn(2024, 3, 10);
    for (auto _ : state) {
        SunRiseSet(p, 2);
        benchmark::DoNotOptimize(p.eph.SunsetUT);
    }
}
BENCHMARK(BM_SunRiseSet);

void BM_MoonRiseSet(benchmark::State& state) {
    Program p = MeccaOn(2024, 3, 10);
    for (auto _ : state) {
        MoonRiseSet(p, 0);
        benchmark::DoNotOptimize(p.eph.EventSet);
    }
}
BENCHMARK(BM_MoonRiseSet);

void BM_NewMoonInstant(benchmark::State& state) {
    long double y = 2024.2L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputePhaseTerms(LunationNumber(y), false).phaseDayNumber);
        y += 0.001L;
    }
}
BENCHMARK(BM_NewMoonInstant);

void BM_SinCos(benchmark::State& state) {
    long double x = 0.1L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SinCos(x));
        x += 0.01L;
    }
}
BENCHMARK(BM_SinCos);

}  // namespace
}  // namespace hilalix

BENCHMARK_MAIN();
