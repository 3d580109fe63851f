#include "cli/evening_grid.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <system_error>

#include "crescent/criteria.hpp"

namespace hilalix {
namespace {

// The Ramadan 1445 evening (2024 March 10, Yallop) on a coarse grid.
struct RamadanGrid {
    Program p;
    EveningGridRequest request;
    RamadanGrid() {
        p.settings.criterion = kYallop;
        request.dayNumber = PrepareEveningState(p, DateTime{2024, 3, 10, 12, 0, 0});
        request.resolution = 2;
    }
};

ThreadStarter FailingAfter(int limit) {
    auto count = std::make_shared<std::atomic<int>>(0);
    return [count, limit](std::function<void()> f) {
        if (count->fetch_add(1) >= limit) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return std::thread(std::move(f));
    };
}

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
