// One page of each Hijri calendar table: twelve month searches at one place
// (local) and at each of the three zones (trizonal), on a copy of the program
// as the screens compute them; and a year of the calendar by all four rules.
#include <benchmark/benchmark.h>

#include "hijri/hijri_calendar.hpp"
#include "hijri/rules_calendar.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"

namespace hilalix {
namespace {

Program MakkahIn2023() {
    Program p;
    p.CurrentPlace.name = "MAKKAH";
    p.CurrentPlace.latitude = 21.4225L;
    p.CurrentPlace.longitude = 39.8262L;
    p.CurrentPlace.zone = 45.0L;
    p.CurrentPlace.height = 277;
    p.time.CurrentDateTime = DateTime{2023, 7, 20, 18, 30, 0};
    p.time.MidnightDayNumber = DayNumberFromDate(2023, 7, 20.0L);
    p.time.DeltaTHours = DeltaT(2023, 7, 20);
    return p;
}

// Pages one after the other, as M shows them, over the twenty years from 2023.
constexpr int kPagesBeforeStartingAgain = 20;

void BM_LocalCalendarPage(benchmark::State& state) {
    const Program p = MakkahIn2023();
    long double start = p.time.MidnightDayNumber;
    int pages = 0;
    for (auto _ : state) {
        const LocalCalendarPage page = ComputeLocalCalendarPage(p, start);
        start = ++pages % kPagesBeforeStartingAgain == 0 ? p.time.MidnightDayNumber : page.nextStart;
        benchmark::DoNotOptimize(page.rows.data());
    }
}
BENCHMARK(BM_LocalCalendarPage)->Unit(benchmark::kMillisecond);

void BM_TrizonalCalendarPage(benchmark::State& state) {
    const Program p = MakkahIn2023();
    DateTime start = p.time.CurrentDateTime;
    int pages = 0;
    for (auto _ : state) {
        const TrizonalCalendarPage page = ComputeTrizonalCalendarPage(p, start);
        start = ++pages % kPagesBeforeStartingAgain == 0 ? p.time.CurrentDateTime : page.nextStartDate;
        benchmark::DoNotOptimize(page.rows.data());
    }
}
BENCHMARK(BM_TrizonalCalendarPage)->Unit(benchmark::kMillisecond);

// A Hijri year by all four rules side by side (predicted at Makkah, Umm
// al-Qura, the Istanbul 2016 rule for the whole Earth, tabular), with the
// adopted calendar and its observances: the calendar command's work.
void BM_RulesCalendarYear(benchmark::State& state) {
    const Program p = MakkahIn2023();
    int year = 1440;
    for (auto _ : state) {
        RulesCalendarRequest r;
        r.firstMonth = HijriMonthIndex(year, 1);
        r.lastMonth = HijriMonthIndex(year, 12);
        const RulesCalendar cal = ComputeRulesCalendar(p, r);
        benchmark::DoNotOptimize(cal.months.data());
        year = year == 1460 ? 1440 : year + 1;
    }
}
BENCHMARK(BM_RulesCalendarYear)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hilalix

BENCHMARK_MAIN();
