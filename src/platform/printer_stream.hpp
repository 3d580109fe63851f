// A buffered byte stream to a file descriptor, shared by the printer targets.
// A write error sticks until Reset, so one failed job reports failure once
// and stops sending.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace hilalix {

// Writes all n bytes, retrying on EINTR; a closed pipe gives false instead of
// a SIGPIPE that would end the program.
bool WriteAllBytes(int fd, const std::uint8_t* data, std::size_t n);

class FdByteStream {
public:
    void Attach(int fd) { fd_ = fd; failed_ = false; buffer_.clear(); }
    int Fd() const { return fd_; }
    bool Put(std::uint8_t byte);
    bool Flush();
    bool Failed() const { return failed_; }
    // Closes the descriptor (without flushing) and forgets the error.
    void Close();

private:
    int fd_ = -1;
    bool failed_ = false;
    std::vector<std::uint8_t> buffer_;
};

}  // namespace hilalix
