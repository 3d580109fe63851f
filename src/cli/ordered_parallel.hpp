// Many independent pieces of work (place x evening) computed on all cores
// and handed on in their own order while the workers go on ahead, at most a
// window of results waiting, so that the output is the same for any thread
// count, starts at once and never holds the whole run.
#pragma once
#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "common/worker_threads.hpp"

namespace hilalix {

// compute(i) for i in [0, count) on `threads` workers; emit(result) on the
// calling thread in the order of i. compute must not throw. Workers start as
// the scan's do: on those that could be started, or on the calling thread
// alone when none could.
template <typename Result>
void ForEachInOrder(long long count, int threads, const std::function<Result(long long)>& compute,
                    const std::function<void(Result&)>& emit) {
    const int workers = static_cast<int>(std::max<long long>(1, std::min<long long>(std::max(1, threads), count)));
    const long long window = 8LL * workers;
    std::vector<std::optional<Result>> ring(static_cast<std::size_t>(window));
    std::mutex m;
    std::condition_variable readyChanged, spaceChanged;
    long long next = 0, emitted = 0;
    auto work = [&] {
        for (;;) {
            long long i = 0;
            {
                std::unique_lock<std::mutex> lock(m);
                spaceChanged.wait(lock, [&] { return next >= count || next < emitted + window; });
                if (next >= count) return;
                i = next++;
            }
            Result r = compute(i);
            std::lock_guard<std::mutex> lock(m);
            ring[static_cast<std::size_t>(i % window)] = std::move(r);
            readyChanged.notify_all();
        }
    };
    WorkerThreads pool(workers, [&](int) { work(); });
    if (pool.Started() == 0) {
        for (long long i = 0; i < count; ++i) {
            Result r = compute(i);
            emit(r);
        }
        return;
    }
    for (long long i = 0; i < count; ++i) {
        std::optional<Result> r;
        {
            std::unique_lock<std::mutex> lock(m);
            auto& slot = ring[static_cast<std::size_t>(i % window)];
            readyChanged.wait(lock, [&] { return slot.has_value(); });
            r = std::move(slot);
            slot.reset();
            emitted = i + 1;
        }
        spaceChanged.notify_all();
        emit(*r);
    }
    pool.Join();
}

}  // namespace hilalix
