#include "cli/evening_grid.hpp"

#include <atomic>
#include <chrono>
#include <cmath>
#include <new>
#include <thread>

#include "common/worker_threads.hpp"
#include "crescent/criteria.hpp"
#include "scan/global_search.hpp"
#include "scan/scan_evaluator.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"

namespace hilalix {

long double PrepareEveningState(Program& p, const DateTime& date) {
    p.time.CurrentDateTime = date;
    p.time.TodayDateTime = date;
    p.time.SummerTimeInForce = 0;
    p.settings.timeMode = 0;
    p.CurrentPlace.height = 0;
    p.settings.sunsetKind = SunsetKindForCriterion(p.settings.criterion);
    PrepareScanConjunction(p);
    const long double day = DayNumberFromDate(date.year, date.month, date.day);
    SetScanDate(p, day);
    p.time.DeltaTHours = DeltaT(date.year, date.month, date.day);
    return day;
}

int GridCount(double low, double high, double resolution) {
    return static_cast<int>(std::floor((high - low) / resolution + 1e-9)) + 1;
}

EveningGrid ComputeEveningGrid(const Program& prepared, const EveningGridRequest& request, int threads,
                               const std::function<void(int, int)>& progress) {
    EveningGrid g;
    g.resolution = request.resolution;
    g.latitudeLow = request.latitudeLow;
    g.latitudeHigh = request.latitudeHigh;
    g.rows = GridCount(request.latitudeLow, request.latitudeHigh, request.resolution);
    g.columns = GridCount(-180.0, 180.0, request.resolution);
    g.verdict.assign(static_cast<std::size_t>(g.rows) * static_cast<std::size_t>(g.columns), 0);
    g.ageHours.assign(g.verdict.size(), 0.0f);

    std::atomic<int> nextRow{0}, doneRows{0}, running{0};
    auto rows = [&](CriterionGridEvaluator& evaluator) {
        for (int row = nextRow++; row < g.rows; row = nextRow++) {
            const long double latitude = g.Latitude(row);
            for (int column = 0; column < g.columns; ++column) {
                const GridPointResult r = evaluator.EvaluateAt(request.dayNumber, latitude, g.Longitude(column), true);
                if (r.verdict < 1 || r.verdict > 4) continue;
                g.verdict[g.Index(row, column)] = r.verdict;
                g.ageHours[g.Index(row, column)] = static_cast<float>(r.ageDays * 24.0L);
            }
            ++doneRows;
        }
    };
    auto work = [&](int) {
        try {
            CriterionGridEvaluator evaluator(prepared);  // each worker its own copy of the state
            rows(evaluator);
        } catch (const std::bad_alloc&) {
            // No room for this worker's copy: it takes no row, the others and
            // the calling thread take them all.
        }
        --running;
    };
    const int wanted = std::max(1, std::min(ScanThreadCount(threads), g.rows));
    running = wanted;
    WorkerThreads pool(wanted, work, prepared.run.startThread);
    running -= wanted - pool.Started();
    if (progress) {
        while (doneRows.load() < g.rows && running.load() > 0) {
            progress(doneRows.load(), g.rows);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    pool.Join();
    g.threadsWanted = wanted;
    g.threadsStarted = pool.Started();
    if (nextRow.load() < g.rows) {
        // The rows no worker took (none could start, or none had room).
        CriterionGridEvaluator evaluator(prepared);
        rows(evaluator);
    }
    if (progress) progress(g.rows, g.rows);
    return g;
}

}  // namespace hilalix
