// Speed of the global scan, the program's hot loop: whole searches over the
// longitude/latitude grid with the Yallop criterion for the crescent after
// the conjunction of 2024 March 10, on one thread and on all cores.
// The counter "points/s" is grid points evaluated per second of wall time.
// BM_OneEveningEveryPoint is the figure to watch: one evening's 1-degree
// grid (361 x 121 points), Yallop at best time, every point evaluated.
#include <benchmark/benchmark.h>

#include "crescent/criteria.hpp"
#include "ephemeris/phases.hpp"
#include "scan/scan_evaluator.hpp"
#include "scan/scan_search.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"

namespace hilalix {
namespace {

struct Quiet : ScanObserver {
    bool KeyWaiting() override { return false; }
};

// Ends the search when it moves on to the next evening (as a key would).
struct OneEvening : ScanObserver {
    bool dayAdvanced = false;
    bool KeyWaiting() override { return dayAdvanced; }
    void DayAdvanced(long double) override { dayAdvanced = true; }
};

// The real criterion at every point, reported as "not seen": the search then
// runs its full course (three evenings with 1-degree steps).
class NeverSeen : public GridEvaluator {
public:
    explicit NeverSeen(std::unique_ptr<GridEvaluator> real) : real_(std::move(real)) {}
    std::unique_ptr<GridEvaluator> Clone() const override { return std::make_unique<NeverSeen>(real_->Clone()); }
    GridPointResult Evaluate(long double day, int lat, int lon, bool frame) override {
        GridPointResult r = real_->Evaluate(day, lat, lon, frame);
        benchmark::DoNotOptimize(r);
        r.verdict = 0;
        return r;
    }

private:
    std::unique_ptr<GridEvaluator> real_;
};

struct Conjunction {
    Program p;
    long double day = 0;
};

// The state the scan runs on: the conjunction of 2024 March 10 found, the
// scan date set to it, the criterion's sunset kind.
Conjunction March2024(std::uint8_t yallopTime = 5, CriterionId criterion = CriterionId::Yallop) {
    Conjunction c;
    Program& p = c.p;
    p.settings.criterion = CriterionSetting(criterion);
    p.settings.yallopTime = yallopTime;
    p.settings.sunsetKind = SunsetKindForCriterion(criterion);
    p.settings.timeMode = 0;
    FindLunation(p, 2024.0L + (DayNumberFromDate(2024, 3, 10) - DayNumberFromDate(2024, 1, 0)) / 365.0L, 1);
    const CalendarDate d = CalendarDateFromDayNumber(p.eph.NewMoonDayNumber);
    c.day = DayNumberFromDate(static_cast<std::int16_t>(d.year), static_cast<std::int16_t>(d.month), d.day);
    SetScanDate(p, c.day);
    p.time.DeltaTHours = DeltaT(p.time.CurrentDateTime.year, p.time.CurrentDateTime.month, p.time.CurrentDateTime.day);
    return c;
}

// The searches measured: to the first visibility, over the full course (the
// real criterion at every point, reported as "not seen"), or over one
// evening at every point.
enum class Course { kToVisibility, kFull, kOneEvening };

void Scan(benchmark::State& state, int step, Course course, std::uint8_t yallopTime = 5,
          CriterionId criterion = CriterionId::Yallop) {
    Conjunction c = March2024(yallopTime, criterion);
    ScanSearchSettings settings;
    settings.criterion = CriterionNumber(criterion);
    settings.longitudeStep = settings.latitudeStep = step;
    settings.threads = static_cast<int>(state.range(0));
    long long points = 0;
    for (auto _ : state) {
        ScanState s;
        ResetScanResults(s);
        Quiet quiet;
        OneEvening oneEvening;
        ScanObserver& observer = course == Course::kOneEvening ? static_cast<ScanObserver&>(oneEvening) : quiet;
        CriterionGridEvaluator real(c.p);
        NeverSeen never(std::make_unique<CriterionGridEvaluator>(c.p));
        GridEvaluator& evaluator = course == Course::kToVisibility ? static_cast<GridEvaluator&>(real) : never;
        points += RunScanPasses(s, settings, c.day, c.day, evaluator, observer).pointsVisited;
    }
    // What every worker copies: the state, with the loaded data shared.
    state.counters["sizeof(Program)"] = static_cast<double>(sizeof(Program));
    state.counters["points/s"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kIsRate);
    state.counters["points"] = static_cast<double>(points) / static_cast<double>(state.iterations());
}

// Default steps (2 degrees): the first evening, then the 1-degree refinement.
void BM_ScanDefaultSteps(benchmark::State& state) { Scan(state, 2, Course::kToVisibility); }
// The same search with Schaefer's model: to be held within three times the Yallop one.
void BM_ScanDefaultStepsSchaefer(benchmark::State& state) {
    Scan(state, 2, Course::kToVisibility, 5, CriterionId::Schaefer);
}
// 1-degree steps until the first visibility.
void BM_ScanOneDegree(benchmark::State& state) { Scan(state, 1, Course::kToVisibility); }
// 1-degree steps over the whole grid on all three evenings (the longest search).
void BM_ScanOneDegreeThreeEvenings(benchmark::State& state) { Scan(state, 1, Course::kFull); }
// One evening, 1-degree steps, latitudes -60..60: every point of the grid
// evaluated with Yallop at best time (the verdicts are reported as "not
// seen", so the band never narrows).
void BM_OneEveningEveryPoint(benchmark::State& state) { Scan(state, 1, Course::kOneEvening, 1); }

// The scaling: 1, 2, 4, 8 and 15 threads, and all cores (0).
BENCHMARK(BM_OneEveningEveryPoint)
    ->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->Arg(0)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_ScanDefaultSteps)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScanDefaultStepsSchaefer)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScanOneDegree)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScanOneDegreeThreeEvenings)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
}  // namespace hilalix

BENCHMARK_MAIN();
