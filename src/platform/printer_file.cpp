/*
 * Appends print jobs to a file that is opened on first need and closed by EndJob, so the next job
 * opens it again.
 */
#include "platform/printer_file.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace hilalix {

bool FilePrinter::Open() {
    if (stream_.Fd() >= 0) return true;
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return false;
    // Non-blocking only for the open, so a FIFO without a reader is "not ready".
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    stream_.Attach(fd);
    return true;
}

bool FilePrinter::Ready() {
    if (Open()) return true;
    reason_ = errno == ENXIO ? "nothing reads from it" : std::string("not writable (") + std::strerror(errno) + ")";
    return false;
}

bool FilePrinter::Write(std::uint8_t byte) { return Open() && stream_.Put(byte); }

bool FilePrinter::EndJob() {
    if (stream_.Fd() < 0) return true;
    bool ok = stream_.Flush();
    // Closed directly rather than through stream_.Close(), because close can report a late write
    // error that would otherwise be lost; it stands before ok so that it runs even after a failed
    // flush.
    ok = ::close(stream_.Fd()) == 0 && ok;
    stream_.Attach(-1);
    return ok;
}

}  // namespace hilalix
