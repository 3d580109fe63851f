#include "common/worker_threads.hpp"

#include <new>
#include <string>
#include <system_error>

namespace hilalix {

WorkerThreads::WorkerThreads(int wanted, const std::function<void(int)>& body, const ThreadStarter& start)
    : wanted_(wanted > 0 ? wanted : 0) {
    try {
        // Room for every handle first: a started thread is never dropped.
        threads_.reserve(static_cast<std::size_t>(wanted_));
    } catch (const std::bad_alloc&) {
        return;
    }
    for (int i = 0; i < wanted_; ++i) {
        try {
            std::function<void()> run = [body, i] { body(i); };
            std::thread t = start ? start(std::move(run)) : std::thread(std::move(run));
            threads_.push_back(std::move(t));
        } catch (const std::system_error&) {
            break;
        } catch (const std::bad_alloc&) {
            break;
        }
    }
}

WorkerThreads::~WorkerThreads() { Join(); }

void WorkerThreads::Join() {
    for (std::thread& t : threads_)
        if (t.joinable()) t.join();
}

std::string ThreadShortageNote(int started, int wanted) {
    if (started >= wanted) return {};
    const std::string head = "only " + std::to_string(started) + " of " + std::to_string(wanted) +
                             " worker threads could be started; ";
    if (started == 0) return head + "running on one thread";
    return head + "running on " + std::to_string(started);
}

}  // namespace hilalix
