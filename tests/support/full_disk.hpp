// A disk that is full for as long as the object lives: the file size limit
// of the process is 0, so every write to a file fails (with EFBIG, as a full
// disk fails with ENOSPC), whoever runs the test, root included.
#pragma once
#include <csignal>
#include <sys/resource.h>

namespace hilalix::test {

class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previousLimit_{};
    struct sigaction previousAction_{};
};

}  // namespace hilalix::test
