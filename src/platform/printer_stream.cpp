/*
 * Collects bytes in memory and sends them to a descriptor in blocks; Put stores, Flush writes, and
 * Close discards what is still unsent.
 */
#include "platform/printer_stream.hpp"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <pthread.h>
#include <unistd.h>

namespace hilalix {

bool WriteAllBytes(int fd, const std::uint8_t* data, std::size_t n) {
    // Hold SIGPIPE back while writing; take a pending one away afterwards.
    sigset_t pipeOnly, old;
    sigemptyset(&pipeOnly);
    sigaddset(&pipeOnly, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeOnly, &old);
    bool ok = true;
    while (n > 0) {
        const ssize_t w = ::write(fd, data, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        data += w;
        n -= static_cast<std::size_t>(w);
    }
    // A SIGPIPE raised by the write is still pending and would be delivered once the old mask is
    // restored, so it is consumed first, with a zero timeout to avoid waiting.
    if (!ok && errno == EPIPE) {
        const timespec zero{0, 0};
        while (sigtimedwait(&pipeOnly, nullptr, &zero) == SIGPIPE) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return ok;
}

bool FdByteStream::Put(std::uint8_t byte) {
    if (failed_ || fd_ < 0) {
        failed_ = true;
        return false;
    }
    buffer_.push_back(byte);
    // The 8192nd byte triggers the write, so a false result here may concern earlier bytes too.
    return buffer_.size() < 8192 || Flush();
}

bool FdByteStream::Flush() {
    if (failed_ || fd_ < 0) return false;
    if (!buffer_.empty() && !WriteAllBytes(fd_, buffer_.data(), buffer_.size())) failed_ = true;
    // Emptied even after an error: part of the block may have gone out, and sending it again would
    // repeat it.
    buffer_.clear();
    return !failed_;
}

void FdByteStream::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    failed_ = false;
    buffer_.clear();
}

}  // namespace hilalix
