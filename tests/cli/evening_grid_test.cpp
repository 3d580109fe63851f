#include "cli/evening_grid.hpp"

#include <gtest/gtest.h>

#include "support/criterion_numbers.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <system_error>

#include "cli/grid_refinement.hpp"
#include "crescent/criteria.hpp"
#include "support/failing_thread_starter.hpp"

namespace hilalix {
namespace {

// The Ramadan 1445 evening (2024 March 10, Yallop) on a coarse grid.
struct RamadanGrid {
    Program p;
    EveningGridRequest request;
    RamadanGrid() {
        p.settings.criterion = CriterionSetting(CriterionId::Yallop);
        request.dayNumber = PrepareEveningState(p, DateTime{2024, 3, 10, 12, 0, 0});
        request.resolution = 2;
    }
};

using test::FailingAfter;

// Threads that cannot all be started: the grid is made on those that did,
// or on the calling thread alone, and says how many ran; never a hang or an
// abort, and the same grid.
TEST(EveningGrid, ThreadsThatCannotStartLeaveTheGridAlone) {
    RamadanGrid one;
    const EveningGrid reference = ComputeEveningGrid(one.p, one.request, 1);
    ASSERT_GT(std::count(reference.verdict.begin(), reference.verdict.end(), 0), 0);
    for (int limit : {0, 1, 3}) {
        SCOPED_TRACE(limit);
        RamadanGrid g;
        g.p.run.startThread = FailingAfter(limit);
        int lastDone = -1;
        const EveningGrid grid = ComputeEveningGrid(g.p, g.request, 8, [&](int done, int) { lastDone = done; });
        EXPECT_EQ(grid.threadsWanted, 8);
        EXPECT_EQ(grid.threadsStarted, limit);
        EXPECT_EQ(lastDone, grid.rows);  // the progress reached the end
        EXPECT_EQ(grid.verdict, reference.verdict);
        EXPECT_EQ(grid.ageHours, reference.ageHours);
    }
}

}  // namespace
}  // namespace hilalix

namespace hilalix {
namespace {

// The refined grid against every point judged, on evenings of several years
// and seasons (new moons and the evenings after), by the criteria with a
// quick judgement (Yallop at each of its times, Babylonian, Ilyas B; with
// and without topocentric positions) and one without, at two resolutions,
// up to 80 degrees of latitude, on all cores and on one (whose cells are
// larger): the same verdicts and ages at every point.
TEST(EveningGrid, RefinedIsTheGridOfEveryPoint) {
    const DateTime evenings[] = {{2024, 3, 10, 12, 0, 0}, {2024, 3, 11, 12, 0, 0}, {2023, 7, 18, 12, 0, 0},
                                 {2025, 12, 21, 12, 0, 0}, {1990, 6, 23, 12, 0, 0}, {2031, 1, 24, 12, 0, 0},
                                 {1700, 9, 3, 12, 0, 0},   {2012, 8, 18, 12, 0, 0}};
    struct Setting {
        CriterionId criterion;
        std::uint8_t yallopTime;
        std::uint8_t topocentric = 1;
    };
    using enum CriterionId;
    const Setting settings[] = {{Yallop, 5},     {Yallop, 1}, {Yallop, 0}, {Babylonian, 5},
                                {IlyasB, 5},     {Odeh, 5},   {Yallop, 5, 0}, {IlyasB, 5, 0}};
    long long visible = 0;
    for (const DateTime& evening : evenings) {
        for (const Setting& s : settings) {
            for (double resolution : {1.0, 0.25}) {
                SCOPED_TRACE(std::to_string(evening.year) + "-" + std::to_string(evening.month) + "-" +
                             std::to_string(evening.day) + " criterion " + std::to_string(CriterionNumber(s.criterion)) + " time " +
                             std::to_string(s.yallopTime) + " topocentric " + std::to_string(s.topocentric) + " at " + std::to_string(resolution));
                Program p;
                p.settings.criterion = CriterionSetting(s.criterion);
                p.settings.yallopTime = s.yallopTime;
                p.settings.topocentric = s.topocentric;
                EveningGridRequest request;
                request.dayNumber = PrepareEveningState(p, evening);
                request.resolution = resolution;
                request.latitudeLow = resolution < 1 ? 24 : -80;  // the finer grid over a band, to keep it quick
                request.latitudeHigh = resolution < 1 ? 36 : 80;
                const EveningGrid refined = ComputeEveningGrid(p, request, evening.day % 2 ? 1 : 0);
                request.everyPoint = true;
                const EveningGrid every = ComputeEveningGrid(p, request, 0);
                ASSERT_EQ(refined.verdict, every.verdict);
                ASSERT_EQ(refined.ageHours, every.ageHours);
                visible += std::count_if(every.verdict.begin(), every.verdict.end(), [](std::uint8_t v) { return v > 0; });
            }
        }
    }
    EXPECT_GT(visible, 50000);  // the zones were there to be found
}

TEST(EveningGrid, CellsAreUniformOnlyWithRoomToSpare) {
    auto corner = [](std::vector<double> distances, int verdict = 1, int zone = 0, bool certain = true) {
        CornerJudgement c;
        c.certain = certain;
        c.verdict = VerdictOf(verdict);
        c.zone = zone;
        for (double d : distances) c.decisions.push_back({d, 0.01});
        return c;
    };
    struct Case {
        const char* what;
        CornerJudgement a, b, c, d;
        bool uniform;
    };
    const Case cases[] = {
        {"clear everywhere", corner({1.0, -2.0}), corner({1.1, -2.1}), corner({1.05, -2.0}), corner({1.15, -2.1}), true},
        {"a boundary between the corners", corner({0.1}), corner({-0.1}), corner({0.1}), corner({0.1}), false},
        {"near the boundary for the change", corner({0.3}), corner({0.5}), corner({0.3}), corner({0.5}), false},
        {"inside a margin", corner({0.005}), corner({0.005}), corner({0.005}), corner({0.005}), false},
        {"another verdict", corner({1.0}), corner({1.0}, 2), corner({1.0}), corner({1.0}), false},
        {"another zone", corner({1.0}), corner({1.0}, 1, 15), corner({1.0}), corner({1.0}), false},
        {"not certain", corner({1.0}), corner({1.0}), corner({1.0}, 1, 0, false), corner({1.0}), false},
        {"another path", corner({1.0}), corner({1.0, 1.0}), corner({1.0}), corner({1.0}), false},
        {"twisted", corner({1.0}), corner({1.0}), corner({1.0}), corner({1.6}), false},
        {"not a number", corner({NAN}), corner({1.0}), corner({1.0}), corner({1.0}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Verdict v = VerdictOf(9);
        EXPECT_EQ(CellIsUniform(c.a, c.b, c.c, c.d, v), c.uniform);
        if (c.uniform) {
            EXPECT_EQ(v, 1);
        }
    }
}

}  // namespace
}  // namespace hilalix
