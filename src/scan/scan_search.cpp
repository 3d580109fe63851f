#include "scan/scan_search.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <vector>

#include "common/numerics.hpp"
#include "crescent/criteria.hpp"

namespace hilalix {
namespace {

// Multiples of step from lo to hi, ascending (the remainder takes the sign of
// the value, so the grid is the multiples of the step).
std::vector<int> GridValues(int lo, int hi, int step) {
    std::vector<int> v;
    for (int x = lo; x <= hi; ++x)
        if (x % step == 0) v.push_back(x);
    return v;
}

// Where the results of a pass come from: evaluated on the spot, or ahead of
// time by worker threads.
class PointSource {
public:
    virtual ~PointSource() = default;
    virtual void BeginPass(long double day, const std::vector<int>& columns, int latitudeStep) = 0;
    // The band of column k is known now; later columns lie within it.
    virtual void BeginColumn(std::size_t k, int lo, int hi) = 0;
    // The result at latitude b of column k; false when a key came while waiting.
    virtual bool Fetch(std::size_t k, int b, GridPointResult& out) = 0;
    virtual void EndPass() = 0;
};

class InlineSource : public PointSource {
public:
    explicit InlineSource(GridEvaluator& e) : evaluator_(e) {}
    void BeginPass(long double day, const std::vector<int>& columns, int) override {
        day_ = day;
        columns_ = columns;
    }
    void BeginColumn(std::size_t, int, int) override {}
    bool Fetch(std::size_t k, int b, GridPointResult& out) override {
        out = evaluator_.Evaluate(day_, b, columns_[k], true);
        return true;
    }
    void EndPass() override {}

private:
    GridEvaluator& evaluator_;
    long double day_ = 0.0L;
    std::vector<int> columns_;
};

// Worker threads evaluate the columns ahead of the merge, a whole column per
// hand-out, each over the band of the column being merged when it was handed
// out. The band only narrows within a pass (a column's band lies inside the
// previous column's), so the points a later column needs are always among
// those handed out; points that fall outside the band by the time a worker
// reaches them are skipped. A worker takes its column's points upwards, one
// by one; a merge that finds its column unfinished (its worker put aside by
// the system, say) takes the points not yet begun from the top down instead
// of waiting, and waits only for the one point the worker is at, and not
// long: every evaluation of a point gives the same result, whichever thread
// makes it.
class ThreadedSource : public PointSource {
public:
    // Starts up to `threads` workers: as many as the system allows, each
    // with an evaluator of its own (none when there is no memory for it).
    ThreadedSource(GridEvaluator& main, int threads, ScanObserver& observer, const ThreadStarter& start)
        : main_(main), observer_(observer) {
        try {
            for (int i = 0; i < threads; ++i) evaluators_.push_back(main.Clone());
        } catch (const std::bad_alloc&) {
            // The workers that have an evaluator run; the merge does the rest.
        }
        workers_.emplace(static_cast<int>(evaluators_.size()),
                         [this](int i) { Work(*evaluators_[static_cast<std::size_t>(i)]); }, start);
        const int started = workers_->Started();
        columnsAhead_ = static_cast<std::size_t>(3 * started);
        pointsAhead_ = static_cast<std::size_t>(kPointsAheadPerThread * started);
    }

    int Started() const { return workers_->Started(); }

    ~ThreadedSource() override {
        EndPass();
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        workCv_.notify_all();
        workers_->Join();
    }

    void BeginPass(long double day, const std::vector<int>& columns, int latitudeStep) override {
        EndPass();
        day_ = day;
        columns_ = columns;
        latitudeStep_ = latitudeStep;
        jobs_.clear();
        jobs_.resize(columns.size());
        dispatched_ = 0;
    }

    void BeginColumn(std::size_t k, int lo, int hi) override {
        bandLo_.store(lo, std::memory_order_relaxed);
        bandHi_.store(hi, std::memory_order_relaxed);
        // Hand out columns ahead of the merge: a few per worker, and more
        // while the band is narrow, so that no worker waits for work; points
        // handed out too early cost only when the band narrows under them.
        std::size_t ahead = 0;
        for (std::size_t j = k; j < dispatched_; ++j) ahead += jobs_[j].latitudes.size();
        auto wanted = [&] {
            return dispatched_ < columns_.size() && (dispatched_ < k + columnsAhead_ || ahead < pointsAhead_);
        };
        if (!wanted()) return;
        std::size_t added = 0;
        {
            std::lock_guard lock(mutex_);
            while (wanted()) {
                Job& job = jobs_[dispatched_];
                job.latitudes = GridValues(lo, hi, latitudeStep_);
                job.results.assign(job.latitudes.size(), GridPointResult{});
                job.state = std::make_unique<std::atomic<std::uint8_t>[]>(job.latitudes.size());
                for (std::size_t i = 0; i < job.latitudes.size(); ++i)
                    job.state[i].store(kPending, std::memory_order_relaxed);
                job.top = job.latitudes.size();
                queue_.push_back(dispatched_);
                ahead += job.latitudes.size();
                ++added;
                ++dispatched_;
            }
        }
        if (added == 1) workCv_.notify_one();
        if (added > 1) workCv_.notify_all();
    }

    bool Fetch(std::size_t k, int b, GridPointResult& out) override {
        if (k >= dispatched_) {
            out = main_.Evaluate(day_, b, columns_[k], true);  // not handed out (never expected)
            return true;
        }
        Job& job = jobs_[k];
        const auto it = std::lower_bound(job.latitudes.begin(), job.latitudes.end(), b);
        if (it == job.latitudes.end() || *it != b) {
            out = main_.Evaluate(day_, b, columns_[k], true);  // not handed out (never expected)
            return true;
        }
        const auto i = static_cast<std::size_t>(it - job.latitudes.begin());
        const auto since = std::chrono::steady_clock::now();
        for (;;) {
            const std::uint8_t st = job.state[i].load(std::memory_order_acquire);
            if (st == kDone) {
                out = job.results[i];
                return true;
            }
            if (st == kSkipped) {
                out = main_.Evaluate(day_, b, columns_[k], true);
                return true;
            }
            if (TakeFromTheTop(k, job)) continue;
            // The worker is at this very point; one the system put aside
            // longer than that is not waited for.
            if (std::chrono::steady_clock::now() - since > kLongestWait) {
                out = main_.Evaluate(day_, b, columns_[k], true);
                return true;
            }
            // A point takes a few microseconds, a sleep and its wake-up far
            // longer: spin that long first, and sleep only when it is not done.
            if (SpinUntilDone(job.state[i])) continue;
            awaited_.store(Key(k, i), std::memory_order_seq_cst);
            {
                std::unique_lock lock(doneMutex_);
                doneCv_.wait_for(lock, std::chrono::milliseconds(1), [&] {
                    return job.state[i].load(std::memory_order_seq_cst) >= kDone;
                });
            }
            awaited_.store(-1, std::memory_order_relaxed);
            if (job.state[i].load(std::memory_order_acquire) < kDone && observer_.KeyWaiting()) return false;
        }
    }

    void EndPass() override {
        std::unique_lock lock(mutex_);
        queue_.clear();
        idleCv_.wait(lock, [&] { return busy_ == 0; });
    }

private:
    static constexpr int kPointsAheadPerThread = 128;
    static constexpr std::uint8_t kPending = 0, kBegun = 1, kDone = 2, kSkipped = 3;
    static constexpr std::chrono::milliseconds kLongestWait{2};
    static constexpr std::chrono::microseconds kSpin{30};
    struct Job {
        std::vector<int> latitudes;
        std::vector<GridPointResult> results;
        std::unique_ptr<std::atomic<std::uint8_t>[]> state;  // kPending until a thread begins it
        std::size_t top = 0;  // the merge has taken the points from here up
    };

    // Evaluates point i of column k, or skips it outside the band, for the
    // thread that began it; wakes the merge when it waits for this very point.
    void RunPoint(GridEvaluator& evaluator, std::size_t k, Job& job, std::size_t i) {
        const int b = job.latitudes[i];
        std::uint8_t st = kSkipped;
        if (b >= bandLo_.load(std::memory_order_relaxed) && b <= bandHi_.load(std::memory_order_relaxed)) {
            job.results[i] = evaluator.Evaluate(day_, b, columns_[k], true);
            st = kDone;
        }
        job.state[i].store(st, std::memory_order_seq_cst);
        if (awaited_.load(std::memory_order_seq_cst) == Key(k, i)) {
            { std::lock_guard done(doneMutex_); }
            doneCv_.notify_one();
        }
    }

    // Spins for at most kSpin until the point is done (or skipped).
    static bool SpinUntilDone(const std::atomic<std::uint8_t>& state) {
        const auto start = std::chrono::steady_clock::now();
        for (int round = 0;; ++round) {
            for (int k = 0; k < 32; ++k) {
                if (state.load(std::memory_order_acquire) >= kDone) return true;
                CpuRelax();
            }
            if (std::chrono::steady_clock::now() - start > kSpin) return false;
        }
    }

    static void CpuRelax() noexcept {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }

    // The merge takes the highest point of column k nobody has begun; false
    // when the worker has begun them all.
    bool TakeFromTheTop(std::size_t k, Job& job) {
        if (job.top == 0) return false;
        std::uint8_t expected = kPending;
        if (!job.state[job.top - 1].compare_exchange_strong(expected, kBegun, std::memory_order_acq_rel)) return false;
        --job.top;
        RunPoint(main_, k, job, job.top);
        return true;
    }

    void Work(GridEvaluator& evaluator) {
        std::unique_lock lock(mutex_);
        for (;;) {
            workCv_.wait(lock, [&] { return quit_ || !queue_.empty(); });
            if (quit_) return;
            const std::size_t column = queue_.front();
            queue_.pop_front();
            ++busy_;
            lock.unlock();

            // Upwards until the column ends or meets the merge's points.
            Job& job = jobs_[column];
            for (std::size_t i = 0; i < job.latitudes.size(); ++i) {
                std::uint8_t expected = kPending;
                if (!job.state[i].compare_exchange_strong(expected, kBegun, std::memory_order_acq_rel)) break;
                RunPoint(evaluator, column, job, i);
            }

            lock.lock();
            if (--busy_ == 0) idleCv_.notify_all();
        }
    }

    static long long Key(std::size_t column, std::size_t index) {
        return static_cast<long long>(column) * 4096 + static_cast<long long>(index);
    }

    GridEvaluator& main_;
    ScanObserver& observer_;
    std::vector<std::unique_ptr<GridEvaluator>> evaluators_;
    std::optional<WorkerThreads> workers_;  // started once every member is made, joined in the destructor
    std::size_t columnsAhead_ = 3, pointsAhead_ = 0;

    long double day_ = 0.0L;
    std::vector<int> columns_;
    int latitudeStep_ = 1;
    std::vector<Job> jobs_;
    std::size_t dispatched_ = 0;
    std::atomic<int> bandLo_{0}, bandHi_{0};

    std::mutex mutex_;
    std::condition_variable workCv_, idleCv_;
    std::deque<std::size_t> queue_;
    int busy_ = 0;
    bool quit_ = false;

    std::mutex doneMutex_;
    std::condition_variable doneCv_;
    std::atomic<long long> awaited_{-1};  // the point the merge waits for
};


// Steps below 1 (from a damaged settings file) would divide by zero: take 1.
// Latitudes beyond the poles are no grid points: the band is cut to them,
// which keeps every real band as it is and the work bounded.
ScanSearchSettings SaneSettings(const ScanSearchSettings& given) {
    ScanSearchSettings s = given;
    s.longitudeStep = std::max(1, s.longitudeStep);
    s.latitudeStep = std::max(1, s.latitudeStep);
    s.latitudeMin = std::max(-90, s.latitudeMin);
    s.latitudeMax = std::min(90, s.latitudeMax);
    return s;
}

}  // namespace

int ScanThreadCount(int requested) {
    if (requested > 0) return requested;
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}

void ResetScanResults(ScanState& s) {
    s.anyVisible = 0;
    s.scanInProgress = 1;
    s.passNumber = 0;
    s.mostEastLatitude = 0;
    s.mostEastLongitude = 0;
    s.mostEastDetails.ageDays = 0.0L;
    s.mostEastDetails.elongation = 0.0L;
}

ScanSearchOutcome RunScanPasses(ScanState& s, const ScanSearchSettings& given, long double startDay,
                                long double conjunctionDay, GridEvaluator& evaluator, ScanObserver& observer) {
    const ScanSearchSettings settings = SaneSettings(given);
    const int threads = ScanThreadCount(settings.threads);
    std::unique_ptr<PointSource> source;
    int started = 1;
    if (threads > 1) {
        auto threaded = std::make_unique<ThreadedSource>(evaluator, threads, observer, settings.startThread);
        started = threaded->Started();
        if (started > 0) source = std::move(threaded);
    }
    if (!source) source = std::make_unique<InlineSource>(evaluator);
    if (started < threads) observer.ThreadsShort(started, threads);

    ScanSearchOutcome out;
    out.threadsWanted = threads;
    out.threadsStarted = started;
    long double day = startDay;
    // The most easterly sighting's values are those of the last visible
    // point in the order of the search: asked for once, when it ends.
    struct Point {
        long double day;
        int latitude, longitude;
    };
    std::optional<Point> lastVisible;
    auto finish = [&] {
        source->EndPass();
        out.dayNumber = day;
        if (!lastVisible) return out;
        const Real6 lag = s.mostEastDetails.lagMinutes;
        s.mostEastDetails = evaluator.DetailsAt(lastVisible->day, lastVisible->latitude, lastVisible->longitude);
        s.mostEastDetails.lagMinutes = lag;
        return out;
    };
    int finalPass = (settings.longitudeStep == 1 && settings.latitudeStep == 1) ? 2 : 1;
    // A criterion without a test never sees the crescent: its search keeps to
    // the three-day limit of 1-degree steps, whatever the steps.
    const bool threeDayLimit = finalPass == 2 || !CriterionHasTest(CriterionIdOf(settings.criterion));
    s.youngestAgeHours = 999.0L;
    // The most eastern sighting in the middle of its column's band of
    // visible points, or (RGO 67, whose optimum is a line) the point itself.
    const CriterionInfo* criterion = FindCriterion(settings.criterion);
    const bool eastTipAtPoint = criterion && criterion->traits.scanEastTipAtPoint;

    for (;;) {
        s.passNumber = static_cast<std::uint8_t>(s.passNumber + 1);
        const int pass = s.passNumber;
        observer.PassStarted(pass, day);

        int bandHigh = settings.latitudeMax;
        int bandLow = settings.latitudeMin;
        int lonFrom = -180, lonTo = 180;
        int lonStep = settings.longitudeStep, latStep = settings.latitudeStep;
        if (s.anyVisible == 1 && (settings.longitudeStep > 1 || settings.latitudeStep > 1)) {
            // Refinement around the eastern tip of the zone, on the same day.
            lonFrom = s.youngestLongitude - settings.longitudeStep;
            lonTo = std::min(180, s.mostEastLongitude + settings.longitudeStep);
            lonStep = latStep = 1;
            finalPass = 2;
        }

        const std::vector<int> columns = GridValues(lonFrom, lonTo, lonStep);
        const long long pointsBefore = out.pointsVisited;
        source->BeginPass(day, columns, latStep);
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const int lon = columns[k];
            const int columnLow = bandLow, columnHigh = bandHigh;  // changes apply from the next column
            source->BeginColumn(k, columnLow, columnHigh);
            bool firstVisibleSeen = false;
            for (int lat = columnLow; lat <= columnHigh; ++lat) {
                if (lat % latStep != 0) continue;
                GridPointResult r;
                if (observer.KeyWaiting() || !source->Fetch(k, lat, r)) {
                    out.stoppedByKey = true;
                    return finish();  // scanInProgress stays 1
                }
                out.lastLatitude = lat;
                out.lastLongitude = lon;
                ++out.pointsVisited;
                observer.ProgressDot(lon, pass);
                if (r.verdict < 1 || r.verdict > 4) continue;

                if (!eastTipAtPoint) {
                    bandHigh = lat;
                    if (!firstVisibleSeen) {
                        bandLow = lat;
                        firstVisibleSeen = true;
                    }
                    s.mostEastLatitude = static_cast<std::int16_t>(NearestInt((bandHigh + bandLow) / 2.0L));
                } else {
                    s.mostEastLatitude = static_cast<std::int16_t>(lat);
                }
                s.anyVisible = 1;
                s.mostEastLongitude = static_cast<std::int16_t>(lon);
                lastVisible = Point{day, lat, lon};

                ScanRecord rec;
                rec.latitude = static_cast<std::int16_t>(lat);
                rec.longitude = static_cast<std::int16_t>(lon);
                rec.verdict = r.verdict;
                rec.ageHours = r.ageDays * 24.0L;
                if (rec.ageHours < s.youngestAgeHours) {
                    s.youngestLatitude = rec.latitude;
                    s.youngestLongitude = rec.longitude;
                    s.youngestAgeHours = rec.ageHours;
                }
                observer.VisiblePoint(rec);
            }
        }
        source->EndPass();
        // A pass without a single grid point (an empty latitude band) polls
        // the keyboard too, so that no search runs on deaf to the user.
        if (out.pointsVisited == pointsBefore && observer.KeyWaiting()) {
            out.stoppedByKey = true;
            return finish();  // scanInProgress stays 1
        }

        if (s.anyVisible == 0) {
            day += 1.0L;
            observer.DayAdvanced(day);
        }
        const long double daysOn = std::fabs(day - conjunctionDay);
        const bool limitReached = (threeDayLimit && daysOn > 2.0L) || daysOn > kMaxScanEvenings;
        if (finalPass == 1 && !limitReached) continue;
        if (limitReached || s.anyVisible == 1) {
            s.scanInProgress = 0;
            return finish();
        }
    }
}

int SuggestStartDay(const ScanSearchSettings& given, long double conjunctionDay, GridEvaluator& evaluator) {
    const ScanSearchSettings settings = SaneSettings(given);
    for (int lat = settings.latitudeMin; lat <= settings.latitudeMax; ++lat) {
        if (evaluator.Evaluate(conjunctionDay, lat, -180, false).verdict != 0) return 1;
    }
    return 2;
}

}  // namespace hilalix
