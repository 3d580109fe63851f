// Options of this run that come from the command line or the environment,
// not from DEFAULTS.HX.
#pragma once
#include <string>

#include "common/worker_threads.hpp"

namespace hilalix {

struct RunOptions {
    char graphicsLetter = 0;      // 's'/'h' of the command line selects SVGA256 mode 3/4, 0 = autodetect
    int threads = 0;              // worker threads of the global scan, 0 = all cores
    ThreadStarter startThread;    // how they are started (empty: std::thread; tests make it fail)
    std::string printerTarget;    // "device:PATH", "cups:QUEUE", "file:PATH" or empty
    std::string dataDirectory;    // installed data files, searched after the current directory
};

}  // namespace hilalix
