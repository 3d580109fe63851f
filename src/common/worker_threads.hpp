// Worker threads that start as many as the system allows. A thread that
// cannot be created (a process limit, no room for its stack) is no failure:
// the work runs on the threads that did start, and the caller says so. The
// scan's search and the batch grids both start their workers here.
#pragma once
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace hilalix {

// Starts one thread running the function; throws std::system_error (or
// std::bad_alloc) when it cannot. The default is std::thread itself; tests
// put in one that fails after a number of threads.
using ThreadStarter = std::function<std::thread(std::function<void()>)>;

class WorkerThreads {
public:
    // Starts up to `wanted` threads, thread i running body(i), and stops at
    // the first that cannot be started.
    WorkerThreads(int wanted, const std::function<void(int)>& body, const ThreadStarter& start = {});
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    int Wanted() const { return wanted_; }
    int Started() const { return static_cast<int>(threads_.size()); }
    // Waits for every started thread to end (their bodies must come to an end).
    void Join();

private:
    int wanted_ = 0;
    std::vector<std::thread> threads_;
};

// "only 3 of 16 worker threads could be started; running on 3" (on the
// calling thread alone when none started); empty when all started.
std::string ThreadShortageNote(int started, int wanted);

}  // namespace hilalix
