// Work on many threads handed on in order, with at most a window of results
// waiting: the rows of a long table never sit in memory all at once.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "cli/ordered_parallel.hpp"

namespace hilalix {
namespace {

TEST(ForEachInOrder, InOrderForAnyThreadCountWithABoundedWindow) {
    for (const int threads : {1, 3, 8}) {
        std::atomic<long long> computed{0};
        long long emitted = 0, mostWaiting = 0;
        std::vector<long long> order;
        ForEachInOrder<long long>(
            10000, threads,
            [&](long long i) {
                ++computed;
                return i * i;
            },
            [&](long long& v) {
                order.push_back(v);
                ++emitted;
                mostWaiting = std::max(mostWaiting, computed.load() - emitted);
            });
        ASSERT_EQ(order.size(), 10000u);
        for (long long i = 0; i < 10000; ++i) ASSERT_EQ(order[static_cast<std::size_t>(i)], i * i);
        EXPECT_LE(mostWaiting, 8LL * threads) << threads;
    }
}

}  // namespace
}  // namespace hilalix
