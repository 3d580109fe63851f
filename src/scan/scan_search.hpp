// The search of the global scan: passes over a longitude/latitude grid,
// evening after evening from the conjunction, until the crescent is seen
// somewhere; then, with coarse steps, one 1-degree pass around the eastern
// tip of the visible zone.
//
// The search is written against two small interfaces, so that it can be
// tested with made-up verdicts and run on worker threads:
//  - GridEvaluator gives the verdict at one grid point (the real one runs the
//    criterion on its own copy of Program);
//  - ScanObserver receives what the screen shows (progress dots, points) and
//    answers whether a key is waiting.
// With several threads, grid points are evaluated ahead of time in workers
// and merged strictly in the order a one-thread search visits them, so the
// records, plotted points and sightings are the same whatever the thread
// count.
#pragma once
#include <cstdint>
#include <memory>

#include "common/worker_threads.hpp"
#include "scan/scan_file.hpp"
#include "state/scan_state.hpp"

namespace hilalix {

struct GridPointResult {
    std::uint8_t verdict = 0;   // 0 not visible, 1..4 the criterion's classes
    long double ageDays = 0.0L; // Moon age at sunset, unrounded (the record keeps age x 24)
    SightingDetails details;    // for a visible point, where the evaluator fills them: all but the lag
};

class GridEvaluator {
public:
    virtual ~GridEvaluator() = default;
    // An independent evaluator for a worker thread.
    virtual std::unique_ptr<GridEvaluator> Clone() const = 0;
    // The verdict on the evening of the day (day number of 0 h) at a grid
    // point. The scan keeps the criterion's own frame for the Moon through the
    // whole test; the start-day suggestion drops it before the test
    // (criterionFrameInTest false).
    virtual GridPointResult Evaluate(long double dayNumber, int latitude, int longitude,
                                     bool criterionFrameInTest) = 0;
    // The sighting values at a visible point (all but the lag). The search
    // asks for them once, for the last visible point, whose values are the
    // ones it keeps; an evaluator may leave them out of Evaluate.
    virtual SightingDetails DetailsAt(long double dayNumber, int latitude, int longitude) {
        return Evaluate(dayNumber, latitude, longitude, true).details;
    }
};

class ScanObserver {
public:
    virtual ~ScanObserver() = default;
    // Polled before every grid point, and while waiting for workers.
    virtual bool KeyWaiting() = 0;
    virtual void PassStarted(int /*pass*/, long double /*dayNumber*/) {}
    virtual void ProgressDot(int /*longitude*/, int /*pass*/) {}
    // A visible grid point: plot it and append it to scan.dat.
    virtual void VisiblePoint(const ScanRecord& /*record*/) {}
    // The search moved on to the next day.
    virtual void DayAdvanced(long double /*dayNumber*/) {}
    // Fewer worker threads could be started than asked for (0: none, the
    // search runs on the calling thread); told once, before the first pass.
    virtual void ThreadsShort(int /*started*/, int /*wanted*/) {}
};

struct ScanSearchSettings {
    int criterion = 12;
    int longitudeStep = 2;
    int latitudeStep = 2;
    int latitudeMin = -60;
    int latitudeMax = 60;
    int threads = 1;  // 0 = all cores
    ThreadStarter startThread;  // empty: std::thread
};

struct ScanSearchOutcome {
    long double dayNumber = 0.0L;  // the scan date (0 h) when the search ended
    bool stoppedByKey = false;
    int lastLatitude = 0;          // the last grid point visited
    int lastLongitude = 0;
    long long pointsVisited = 0;
    int threadsWanted = 1;         // the worker threads asked for, and those that started
    int threadsStarted = 1;        // (0: none, the calling thread searched alone)
};

// Clears the results before a search: nothing visible, search running, pass
// 0, most easterly position, age and elongation 0.
void ResetScanResults(ScanState& s);

// With coarse steps the search walks on evening after evening until it sees
// the crescent; two lunations after the conjunction it gives up all the same,
// so that no search runs for ever (an RGO 67 search on a coarse grid may need
// a month before a grid point meets its narrow window; none needs two).
inline constexpr long double kMaxScanEvenings = 60.0L;

// The pass loop, from the first pass on startDay (0 h) until visibility, the
// day limit, or a key. The day limit is three evenings from the conjunction
// date for 1-degree steps and for a criterion without a test (whose verdict
// is always 0), kMaxScanEvenings otherwise. Sets youngestAgeHours to 999 first.
ScanSearchOutcome RunScanPasses(ScanState& s, const ScanSearchSettings& settings, long double startDay,
                                long double conjunctionDay, GridEvaluator& evaluator, ScanObserver& observer);

// 1: the search should start on the day of conjunction (the criterion sees the
// crescent somewhere along longitude -180 that evening), 2: on the day after.
int SuggestStartDay(const ScanSearchSettings& settings, long double conjunctionDay, GridEvaluator& evaluator);

// The worker count for a --threads value (0 = all cores, at least 1).
int ScanThreadCount(int requested);

}  // namespace hilalix
