#include "support/full_disk.hpp"

namespace hilalix::test {

FullDisk::FullDisk() {
    getrlimit(RLIMIT_FSIZE, &previousLimit_);
    // Going over the limit raises SIGXFSZ, which would end the test program.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previousAction_);
    rlimit none = previousLimit_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &previousLimit_);
    sigaction(SIGXFSZ, &previousAction_, nullptr);
}

}  // namespace hilalix::test
