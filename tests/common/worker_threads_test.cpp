#include "common/worker_threads.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <system_error>

#include "support/failing_thread_starter.hpp"

namespace hilalix {
namespace {

using test::FailingAfter;

TEST(WorkerThreads, StartsWhatTheSystemAllowsAndRunsEach) {
    struct Case {
        int wanted, limit, started;
    };
    for (const Case c : {Case{4, 100, 4}, Case{4, 2, 2}, Case{4, 0, 0}, Case{0, 5, 0}, Case{-3, 5, 0}}) {
        SCOPED_TRACE(c.wanted * 1000 + c.limit);
        std::atomic<int> ran{0};
        std::atomic<int> indexSum{0};
        WorkerThreads pool(c.wanted, [&](int i) { ++ran; indexSum += i; }, FailingAfter(c.limit));
        pool.Join();
        EXPECT_EQ(pool.Started(), c.started);
        EXPECT_EQ(ran.load(), c.started);
        EXPECT_EQ(indexSum.load(), c.started * (c.started - 1) / 2);  // indices 0 .. started - 1
    }
}

TEST(WorkerThreads, ShortageIsToldInWords) {
    EXPECT_EQ(ThreadShortageNote(4, 4), "");
    EXPECT_EQ(ThreadShortageNote(3, 16), "only 3 of 16 worker threads could be started; running on 3");
    EXPECT_EQ(ThreadShortageNote(0, 8), "only 0 of 8 worker threads could be started; running on one thread");
}

}  // namespace
}  // namespace hilalix
