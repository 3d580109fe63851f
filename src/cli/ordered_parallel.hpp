// Many independent pieces of work (place x evening) computed on all cores
// and handed on in their own order, a window at a time, so that the output
// is the same for any thread count and never waits for the whole run.
#pragma once
#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace hilalix {

// compute(i) for i in [0, count) on `threads` workers; emit(result) in the
// order of i. A window holds a few results per worker.
template <typename Result>
void ForEachInOrder(long long count, int threads, const std::function<Result(long long)>& compute,
                    const std::function<void(Result&)>& emit) {
    const int workers = std::max(1, threads);
    const long long window = std::max<long long>(1, 4LL * workers);
    std::vector<Result> results;
    for (long long begin = 0; begin < count; begin += window) {
        const long long size = std::min(window, count - begin);
        results.assign(static_cast<std::size_t>(size), Result{});
        std::atomic<long long> next{0};
        auto work = [&] {
            for (long long i = next++; i < size; i = next++) results[static_cast<std::size_t>(i)] = compute(begin + i);
        };
        const int started = static_cast<int>(std::min<long long>(workers, size));
        std::vector<std::thread> pool;
        for (int w = 1; w < started; ++w) pool.emplace_back(work);
        work();
        for (std::thread& t : pool) t.join();
        for (Result& r : results) emit(r);
    }
}

}  // namespace hilalix
