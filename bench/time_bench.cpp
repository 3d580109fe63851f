// Costs of the calendar and time-scale conversions the hot loops call.
#include <benchmark/benchmark.h>

#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"
#include "time/formatting.hpp"
#include "time/local_time.hpp"
#include "time/sidereal.hpp"

namespace hilalix {
namespace {

void BM_DayNumberFromDate(benchmark::State& state) {
    std::int16_t day = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DayNumberFromDate(2001, 3, day + 0.25L));
        day = static_cast<std::int16_t>(day % 28 + 1);
    }
}
BENCHMARK(BM_DayNumberFromDate);

void BM_CalendarDateFromDayNumber(benchmark::State& state) {
    long double dn = 36525.3L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalendarDateFromDayNumber(dn));
        dn += 1.0L;
    }
}
BENCHMARK(BM_CalendarDateFromDayNumber);

void BM_DeltaT(benchmark::State& state) {
    std::int16_t year = 1900;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DeltaT(year, 6, 1));
        year = static_cast<std::int16_t>(year == 1987 ? 1900 : year + 1);
    }
}
BENCHMARK(BM_DeltaT);

void BM_ClockToSidereal(benchmark::State& state) {
    const long double midnight = DayNumberFromDate(2001, 3, 21);
    long double t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ClockToSidereal(midnight, t, 3, 39.8L / 15, 2001));
        t = t > 23 ? 0 : t + 0.37L;
    }
}
BENCHMARK(BM_ClockToSidereal);

void BM_HourAngleHours(benchmark::State& state) {
    Program p;
    p.CurrentPlace.zone = 45;
    p.CurrentPlace.longitude = 39.8L;
    const long double midnight = DayNumberFromDate(2001, 3, 21);
    for (auto _ : state) benchmark::DoNotOptimize(HourAngleHours(p, midnight, 123.4L, 18.5L));
}
BENCHMARK(BM_HourAngleHours);

void BM_StepCurrentTimeLunation(benchmark::State& state) {
    Program p;
    p.time.CurrentDateTime = {2001, 1, 24, 13, 7, 0};
    ConvertEnteredTime(p);
    for (auto _ : state) StepCurrentTime(p, '+');
}
BENCHMARK(BM_StepCurrentTimeLunation);

void BM_ConvertEnteredTimeWithSummerRule(benchmark::State& state) {
    Program p;
    p.CurrentPlace.summerTime = 1;  // the default rule: fourth Sunday of March to fourth of October
    for (auto _ : state) {
        p.time.CurrentDateTime = {2001, 7, 14, 21, 30, 0};
        ConvertEnteredTime(p);
        benchmark::DoNotOptimize(p.time.UniversalHours);
    }
}
BENCHMARK(BM_ConvertEnteredTimeWithSummerRule);

void BM_SexagesimalText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SexagesimalText(17.123456L, 'h', 'm', 's'));
}
BENCHMARK(BM_SexagesimalText);

}  // namespace
}  // namespace hilalix

BENCHMARK_MAIN();
