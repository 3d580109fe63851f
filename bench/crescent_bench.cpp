// Speed of the crescent judgement the global scan runs for every grid point
// and evening: PrepareCriterionInputs with the day's sunset search, then
// EvaluateCriterion, under the criterion frame.
#include <benchmark/benchmark.h>

#include "crescent/criteria.hpp"
#include "ephemeris/phases.hpp"
#include "ephemeris/rise_set.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"
#include "time/local_time.hpp"

namespace hilalix {
namespace {

// Makkah on the evening of 2003 December 24 (a Moon about 27 hours old).
Program MakkahEvening(CriterionId criterion, std::uint8_t yallopTime) {
    Program p;
    p.settings.criterion = static_cast<std::uint8_t>(CriterionNumber(criterion));
    p.settings.yallopTime = yallopTime;
    p.CurrentPlace.latitude = 21.4225L;
    p.CurrentPlace.longitude = 39.8262L;
    p.CurrentPlace.zone = 45.0L;
    p.CurrentPlace.height = 277;
    p.settings.timeMode = 0;
    p.time.CurrentDateTime = {2003, 12, 24, 12, 0, 0};
    ConvertEnteredTime(p);
    p.time.DeltaTHours = DeltaT(2003, 12, 24);
    SunRiseSet(p, 2);
    FindLunation(p, 2003.0L + (DayNumberFromDate(2003, 12, 24) - DayNumberFromDate(2003, 1, 1)) / 365.0L, 0);
    return p;
}

void JudgeOneEvening(benchmark::State& state, CriterionId criterion, std::uint8_t yallopTime) {
    Program p = MakkahEvening(criterion, yallopTime);
    SunsetKindGuard kind(p, criterion);
    for (auto _ : state) {
        CriterionPositionModeGuard frame(p);
        PrepareCriterionInputs(p, 1);
        benchmark::DoNotOptimize(EvaluateCriterion(p, criterion, p.CurrentPlace.latitude));
    }
}

void BM_YallopAtMinusFive(benchmark::State& state) { JudgeOneEvening(state, CriterionId::Yallop, 5); }
void BM_YallopAtBestTime(benchmark::State& state) { JudgeOneEvening(state, CriterionId::Yallop, 1); }
void BM_YallopAtSunset(benchmark::State& state) { JudgeOneEvening(state, CriterionId::Yallop, 0); }
void BM_Maunder(benchmark::State& state) { JudgeOneEvening(state, CriterionId::Maunder, 5); }
void BM_Babylonian(benchmark::State& state) { JudgeOneEvening(state, CriterionId::Babylonian, 5); }
// Schaefer's model: the whole evening from sunset to moonset, every two minutes.
void BM_SchaeferEvening(benchmark::State& state) { JudgeOneEvening(state, CriterionId::Schaefer, 5); }

BENCHMARK(BM_YallopAtMinusFive);
BENCHMARK(BM_YallopAtBestTime);
BENCHMARK(BM_YallopAtSunset);
BENCHMARK(BM_Maunder);
BENCHMARK(BM_Babylonian);
BENCHMARK(BM_SchaeferEvening)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hilalix

BENCHMARK_MAIN();
