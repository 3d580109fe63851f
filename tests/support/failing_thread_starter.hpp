// A thread starter that starts real threads until `limit` have started, then
// fails as the system does when a process may have no more (a process limit,
// no room for another stack).
#pragma once
#include <atomic>
#include <memory>
#include <system_error>
#include <thread>

#include "common/worker_threads.hpp"

namespace hilalix::test {

inline ThreadStarter FailingAfter(int limit) {
    auto count = std::make_shared<std::atomic<int>>(0);
    return [count, limit](std::function<void()> f) {
        if (count->fetch_add(1) >= limit)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return std::thread(std::move(f));
    };
}

}  // namespace hilalix::test
