#include "scan/scan_search.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "support/failing_thread_starter.hpp"

namespace hilalix {
namespace {

// The verdict and age (hours) at (day offset from the conjunction, lat, lon).
using Zone = std::function<std::pair<int, long double>(int day, int lat, int lon)>;
constexpr long double kConjunction = 45000.5L;

class FakeEvaluator : public GridEvaluator {
public:
    explicit FakeEvaluator(Zone z) : zone_(std::move(z)) {}
    std::unique_ptr<GridEvaluator> Clone() const override { return std::make_unique<FakeEvaluator>(zone_); }
    GridPointResult Evaluate(long double day, int lat, int lon, bool) override {
        const auto [v, hours] = zone_(static_cast<int>(day - kConjunction), lat, lon);
        GridPointResult r;
        r.verdict = static_cast<std::uint8_t>(v);
        r.ageDays = hours / 24.0L;
        r.details.ageDays = r.ageDays;
        r.details.moonAltitude = lat;  // something traceable
        return r;
    }

private:
    Zone zone_;
};

struct Visit {
    int pass, lat, lon;
};

class Recorder : public ScanObserver {
public:
    int stopAfterPoints = -1;  // a key arrives once this many points are done
    std::vector<int> passes;
    std::vector<long double> passDays;
    std::vector<ScanRecord> records;
    std::vector<int> dotLongitudes;
    std::vector<int> dotPasses;

    bool KeyWaiting() override {
        return stopAfterPoints >= 0 && static_cast<int>(dotLongitudes.size()) >= stopAfterPoints;
    }
    void PassStarted(int pass, long double day) override {
        // A search that would run for ever fails instead of hanging the test.
        if (passes.size() >= 100) throw std::runtime_error("the search does not end");
        passes.push_back(pass);
        passDays.push_back(day - kConjunction);
    }
    void ProgressDot(int lon, int pass) override {
        dotLongitudes.push_back(lon);
        dotPasses.push_back(pass);
    }
    std::vector<int> LongitudesOfPass(int pass) const {
        std::vector<int> v;
        for (std::size_t i = 0; i < dotLongitudes.size(); ++i)
            if (dotPasses[i] == pass && (v.empty() || v.back() != dotLongitudes[i])) v.push_back(dotLongitudes[i]);
        return v;
    }
    void VisiblePoint(const ScanRecord& r) override { records.push_back(r); }
};

struct ScanRun {
    ScanState state;
    Recorder seen;
    ScanSearchOutcome outcome;
};

ScanRun Scan(const Zone& zone, ScanSearchSettings settings, int startOffset = 0, int stopAfterPoints = -1) {
    ScanRun run;
    ResetScanResults(run.state);
    run.seen.stopAfterPoints = stopAfterPoints;
    FakeEvaluator evaluator(zone);
    run.outcome = RunScanPasses(run.state, settings, kConjunction + startOffset, kConjunction, evaluator, run.seen);
    return run;
}

ScanSearchSettings Steps(int lonStep, int latStep, int criterion = 12, int threads = 1) {
    ScanSearchSettings s;
    s.longitudeStep = lonStep;
    s.latitudeStep = latStep;
    s.criterion = criterion;
    s.threads = threads;
    return s;
}

const Zone kNothing = [](int, int, int) { return std::pair<int, long double>{0, 0}; };

// Visible on the second evening from 170W to 60W, between 20S and 30N,
// younger towards the east and the south.
const Zone kSecondDay = [](int day, int lat, int lon) {
    const bool seen = day == 1 && lon <= -60 && lon >= -170 && lat >= -20 && lat <= 30;
    return std::pair<int, long double>{seen ? 1 : 0, 30.0L - lon / 10.0L + lat / 100.0L};
};

TEST(ScanSearch, OneDegreeStepsGiveUpAfterThreeEvenings) {
    struct Case {
        int startOffset;
        std::vector<long double> days;
    };
    const Case cases[] = {{0, {0, 1, 2}}, {1, {1, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startOffset);
        ScanRun r = Scan(kNothing, Steps(1, 1), c.startOffset);
        EXPECT_EQ(r.seen.passDays, c.days);
        EXPECT_EQ(r.state.scanInProgress, 0);
        EXPECT_EQ(r.state.anyVisible, 0);
        EXPECT_TRUE(r.seen.records.empty());
        EXPECT_EQ(r.outcome.dayNumber - kConjunction, 3.0L);
        EXPECT_EQ(r.outcome.pointsVisited, static_cast<long long>(c.days.size()) * 361 * 121);
    }
}

TEST(ScanSearch, OneDegreeStepsStopAtTheFirstVisibleEvening) {
    ScanRun r = Scan(kSecondDay, Steps(1, 1));
    EXPECT_EQ(r.seen.passDays, (std::vector<long double>{0, 1}));  // no refinement pass
    EXPECT_EQ(r.state.anyVisible, 1);
    EXPECT_EQ(r.state.scanInProgress, 0);
    EXPECT_EQ(r.state.mostEastLongitude, -60);
}

TEST(ScanSearch, CoarseStepsRefineAroundTheEasternTip) {
    ScanRun r = Scan(kSecondDay, Steps(2, 2));
    EXPECT_EQ(r.seen.passDays, (std::vector<long double>{0, 1, 1}));  // pass 3 refines on day 2
    EXPECT_EQ(r.state.passNumber, 3);
    EXPECT_EQ(r.state.scanInProgress, 0);
    // The youngest point is the easternmost, southernmost one of the zone.
    EXPECT_EQ(r.state.youngestLongitude, -60);
    EXPECT_EQ(r.state.youngestLatitude, -20);
    EXPECT_EQ(r.state.mostEastLongitude, -60);

    // Pass 3 covers youngest - 2 .. most easterly + 2 in 1-degree steps.
    EXPECT_EQ(r.seen.LongitudesOfPass(3), (std::vector<int>{-62, -61, -60, -59, -58}));
    EXPECT_EQ(r.seen.LongitudesOfPass(2).front(), -180);
    EXPECT_EQ(r.seen.LongitudesOfPass(2)[1], -178);

    // Coarse points of the refined range appear twice: once from pass 2, once from pass 3.
    int twice = 0;
    for (const auto& rec : r.seen.records)
        if (rec.longitude == -62 && rec.latitude == 10) ++twice;
    EXPECT_EQ(twice, 2);
    int oddLatitudes = 0;
    for (const auto& rec : r.seen.records) oddLatitudes += rec.latitude % 2 != 0;
    EXPECT_GT(oddLatitudes, 0);  // only the refinement visits odd latitudes
}

// The panel's most easterly values are the last visible point's (in the
// order of the search), asked for once; the lag is not the search's.
TEST(ScanSearch, MostEasterlyValuesAreTheLastVisiblePoints) {
    for (int threads : {1, 4}) {
        for (int stopAfter : {-1, 361 * 121 + 3000}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, stop after " << stopAfter);
            ScanRun r;
            ResetScanResults(r.state);
            r.state.mostEastDetails.lagMinutes = 12.5L;
            r.seen.stopAfterPoints = stopAfter;
            FakeEvaluator evaluator(kSecondDay);
            r.outcome = RunScanPasses(r.state, Steps(1, 1, 12, threads), kConjunction, kConjunction, evaluator, r.seen);
            ASSERT_FALSE(r.seen.records.empty());
            const ScanRecord& last = r.seen.records.back();
            EXPECT_EQ(static_cast<long double>(r.state.mostEastDetails.moonAltitude), last.latitude);
            EXPECT_EQ(r.state.mostEastLongitude, last.longitude);
            EXPECT_EQ(static_cast<long double>(r.state.mostEastDetails.lagMinutes), 12.5L);
        }
    }
}

TEST(ScanSearch, CoarseStepsWalkOnUntilTheCrescentIsSeen) {
    // A late zone (an RGO 67 window on a coarse grid can take a month) is
    // still found, with its refinement on the same evening.
    const Zone late = [](int day, int lat, int lon) {
        return std::pair<int, long double>{day == 32 && lat == 0 && lon == 40 ? 1 : 0, 20.0L};
    };
    ScanRun found = Scan(late, Steps(2, 2));
    EXPECT_EQ(found.state.anyVisible, 1);
    EXPECT_EQ(found.seen.passDays.back(), 32.0L);
    EXPECT_EQ(found.state.passNumber, 34);  // evenings 0 to 32 and the refinement
    EXPECT_EQ(found.state.scanInProgress, 0);

    // Never seen: the search gives up two lunations after the conjunction.
    ScanRun never = Scan(kNothing, Steps(2, 2));
    EXPECT_EQ(never.state.anyVisible, 0);
    EXPECT_EQ(never.state.scanInProgress, 0);
    EXPECT_EQ(never.seen.passDays.size(), 61u);
    EXPECT_EQ(never.seen.passDays.back(), 60.0L);
    EXPECT_FALSE(never.outcome.stoppedByKey);
}

TEST(ScanSearch, CriterionWithoutATestKeepsToThreeEvenings) {
    const Zone nothing = kNothing;
    for (int criterion : {19, 90 + 1, 255, -1}) {
        SCOPED_TRACE(criterion);
        ScanRun r = Scan(nothing, Steps(2, 2, criterion));
        EXPECT_EQ(r.seen.passDays, (std::vector<long double>{0, 1, 2}));
        EXPECT_EQ(r.state.scanInProgress, 0);
        EXPECT_FALSE(r.outcome.stoppedByKey);
    }
}

TEST(ScanSearch, EmptyLatitudeBandEndsAndHearsTheKeyboard) {
    ScanSearchSettings inverted = Steps(2, 2);
    inverted.latitudeMin = 32767;  // above the maximum: no grid point at all
    inverted.latitudeMax = 60;
    ScanRun quiet = Scan(kNothing, inverted);
    EXPECT_EQ(quiet.outcome.pointsVisited, 0);
    EXPECT_EQ(quiet.state.scanInProgress, 0);
    EXPECT_EQ(quiet.seen.passDays.size(), 61u);

    ScanRun stopped = Scan(kNothing, inverted, 0, 0);  // a key is waiting from the start
    EXPECT_TRUE(stopped.outcome.stoppedByKey);
    EXPECT_EQ(stopped.state.scanInProgress, 1);
    EXPECT_EQ(stopped.seen.passDays.size(), 1u);  // heard at the end of the first pass
}

TEST(ScanSearch, LatitudesBeyondThePolesAreNoGridPoints) {
    ScanSearchSettings wide = Steps(1, 1);
    wide.latitudeMin = -32768;
    wide.latitudeMax = 32767;
    ScanRun r = Scan(kNothing, wide);
    EXPECT_EQ(r.outcome.pointsVisited, 3LL * 361 * 181);
    FakeEvaluator none(kNothing);
    EXPECT_EQ(SuggestStartDay(wide, kConjunction, none), 2);
}

TEST(ScanSearch, RefinementStartsWestOfMinus180) {
    const Zone dateLine = [](int, int lat, int lon) {
        return std::pair<int, long double>{lon == -180 && lat == 0 ? 1 : 0, 20.0L};
    };
    ScanRun r = Scan(dateLine, Steps(2, 2));
    ASSERT_EQ(r.seen.passes.size(), 2u);
    EXPECT_EQ(r.seen.LongitudesOfPass(2), (std::vector<int>{-182, -181, -180, -179, -178}));
}

TEST(ScanSearch, LatitudeBandNarrowsEastwards) {
    // West of 0 nothing; at 0 visible from 10 to 20; further east everywhere.
    const Zone widening = [](int, int lat, int lon) {
        const bool seen = (lon == 0 && lat >= 10 && lat <= 20) || lon > 0;
        return std::pair<int, long double>{seen ? 2 : 0, 30.0L};
    };
    struct Case {
        int criterion;
        int mostEastLatitude;
        std::size_t pointsPerLaterColumn;
    };
    const Case cases[] = {
        {12, 15, 11},   // band 10..20 from the column after 0 on; reported at its middle
        {9, 60, 121},   // RGO 67: every column over the full range, latitude of the last point
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.criterion);
        ScanRun r = Scan(widening, Steps(1, 1, c.criterion));
        std::size_t atOne = 0;
        for (const auto& rec : r.seen.records) atOne += rec.longitude == 1;
        EXPECT_EQ(atOne, c.pointsPerLaterColumn);
        EXPECT_EQ(r.state.mostEastLongitude, 180);
        EXPECT_EQ(r.state.mostEastLatitude, c.mostEastLatitude);
    }
}

TEST(ScanSearch, BandFollowsTheMostRecentColumnAndRoundsItsMiddleToEven) {
    // Column 0 sees 11..14 (middle 12.5 -> 12), column 1 only 13 within that band.
    const Zone zone = [](int, int lat, int lon) {
        const bool seen = (lon == 0 && lat >= 11 && lat <= 14) || (lon == 1 && lat == 13);
        return std::pair<int, long double>{seen ? 1 : 0, 25.0L};
    };
    ScanRun r = Scan(zone, Steps(1, 1));
    EXPECT_EQ(r.state.mostEastLongitude, 1);
    EXPECT_EQ(r.state.mostEastLatitude, 13);
    ScanRun onlyFirst = Scan([](int, int lat, int lon) {
        return std::pair<int, long double>{lon == 0 && lat >= 11 && lat <= 14 ? 1 : 0, 25.0L};
    }, Steps(1, 1));
    EXPECT_EQ(onlyFirst.state.mostEastLatitude, 12);
}

TEST(ScanSearch, YoungestTieKeepsTheEarlierPoint) {
    const Zone flat = [](int, int lat, int lon) {
        return std::pair<int, long double>{lat == 0 && (lon == 10 || lon == 20) ? 1 : 0, 22.0L};
    };
    ScanRun r = Scan(flat, Steps(1, 1));
    EXPECT_EQ(r.state.youngestLongitude, 10);
    EXPECT_EQ(static_cast<long double>(r.state.youngestAgeHours), static_cast<long double>(Real6(22.0L)));
}

TEST(ScanSearch, KeyStopsTheSearchBeforeTheNextPoint) {
    const Zone everywhere = [](int, int, int) { return std::pair<int, long double>{1, 20.0L}; };
    for (int threads : {1, 6}) {
        SCOPED_TRACE(threads);
        ScanRun r = Scan(everywhere, Steps(2, 2, 12, threads), 0, 5);
        EXPECT_TRUE(r.outcome.stoppedByKey);
        EXPECT_EQ(r.state.scanInProgress, 1);
        EXPECT_EQ(r.seen.records.size(), 5u);  // the key came after the fifth point
        EXPECT_EQ(r.outcome.pointsVisited, 5);
    }
}

TEST(ScanSearch, ThreadCountDoesNotChangeTheResult) {
    // An irregular zone over two evenings, so that the band narrows and widens.
    const Zone irregular = [](int day, int lat, int lon) {
        const int h = (lat * 7919 + lon * 104729 + day * 13) & 0xFF;
        const bool seen = day == 1 && lon > -120 && lon < 40 && lat > -30 + lon / 8 && lat < 50 - lon / 5 && h < 200;
        return std::pair<int, long double>{seen ? 1 + h % 4 : 0, 15.0L + (h % 97) / 3.0L};
    };
    const ScanRun one = Scan(irregular, Steps(2, 2, 12, 1));
    for (int threads : {2, 5, 16}) {
        SCOPED_TRACE(threads);
        const ScanRun many = Scan(irregular, Steps(2, 2, 12, threads));
        ASSERT_EQ(many.seen.records.size(), one.seen.records.size());
        for (std::size_t i = 0; i < one.seen.records.size(); ++i) ASSERT_EQ(many.seen.records[i], one.seen.records[i]) << i;
        EXPECT_EQ(many.seen.dotLongitudes, one.seen.dotLongitudes);
        EXPECT_EQ(many.state.mostEastLatitude, one.state.mostEastLatitude);
        EXPECT_EQ(many.state.mostEastLongitude, one.state.mostEastLongitude);
        EXPECT_EQ(many.state.youngestLatitude, one.state.youngestLatitude);
        EXPECT_EQ(many.state.youngestLongitude, one.state.youngestLongitude);
        EXPECT_EQ(many.outcome.pointsVisited, one.outcome.pointsVisited);
    }
}

// Worker threads that cannot all be started (a process limit, no room for
// their stacks): the search runs on those that did, or on the calling thread
// alone, says so once, and finds what one thread finds.
TEST(ScanSearch, ThreadsThatCannotStartLeaveTheResultAlone) {
    struct ShortageRecorder : Recorder {
        std::vector<std::pair<int, int>> shortages;
        void ThreadsShort(int started, int wanted) override { shortages.emplace_back(started, wanted); }
    };
    const ScanRun one = Scan(kSecondDay, Steps(2, 2, 12, 1));
    for (int limit : {0, 1, 3}) {
        SCOPED_TRACE(limit);
        ScanSearchSettings settings = Steps(2, 2, 12, 8);
        settings.startThread = test::FailingAfter(limit);
        ScanState state;
        ResetScanResults(state);
        ShortageRecorder seen;
        FakeEvaluator evaluator(kSecondDay);
        const ScanSearchOutcome out = RunScanPasses(state, settings, kConjunction, kConjunction, evaluator, seen);
        EXPECT_EQ(seen.shortages, (std::vector<std::pair<int, int>>{{limit, 8}}));
        EXPECT_EQ(out.threadsWanted, 8);
        EXPECT_EQ(out.threadsStarted, limit);
        EXPECT_EQ(state.scanInProgress, 0);
        ASSERT_EQ(seen.records.size(), one.seen.records.size());
        for (std::size_t i = 0; i < seen.records.size(); ++i) EXPECT_EQ(seen.records[i], one.seen.records[i]) << i;
        EXPECT_EQ(out.pointsVisited, one.outcome.pointsVisited);
    }
}

TEST(ScanSearch, ZeroStepIsTakenAsOne) {
    ScanRun r = Scan(kSecondDay, Steps(0, 0));
    EXPECT_EQ(r.seen.passDays, (std::vector<long double>{0, 1}));  // like steps 1 and 1
    EXPECT_EQ(r.state.mostEastLongitude, -60);
}

TEST(ScanSearch, SuggestedStartDay) {
    ScanSearchSettings s = Steps(2, 2);
    const Zone atDateLine = [](int, int lat, int lon) {
        return std::pair<int, long double>{lon == -180 && lat == -37 ? 4 : 0, 0};  // an odd latitude counts too
    };
    FakeEvaluator yes(atDateLine), no(kNothing);
    EXPECT_EQ(SuggestStartDay(s, kConjunction, yes), 1);
    EXPECT_EQ(SuggestStartDay(s, kConjunction, no), 2);
}

}  // namespace
}  // namespace hilalix
