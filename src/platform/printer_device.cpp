#include "platform/printer_device.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace hilalix {

namespace {
constexpr unsigned kUsbPrinterMajor = 180;
}

std::uint8_t BiosStatusFromParallel(int lpStatus) {
    return static_cast<std::uint8_t>((lpStatus & 0xF8) ^ (LP_PACK | LP_PERRORP));
}

std::uint8_t BiosStatusFromUsb(int usbStatus) {
    std::uint8_t s = 0x80;  // no busy line: never busy
    if (usbStatus & 0x20) s |= 0x20;
    if (usbStatus & 0x10) s |= 0x10;
    if (!(usbStatus & 0x08)) s |= 0x08;
    return s;
}

DevicePrinter::~DevicePrinter() {
    stream_.Flush();
    stream_.Close();
}

bool DevicePrinter::Open() {
    if (stream_.Fd() >= 0) return true;
    // Non-blocking only for the open: a FIFO without a reader is "not ready"
    // instead of a hang.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    stream_.Attach(fd);
    return true;
}

bool DevicePrinter::Ready() {
    if (!Open()) {
        reason_ = errno == ENXIO ? "nothing reads from it" : std::string("cannot be opened (") + std::strerror(errno) + ")";
        return false;
    }
    int status = 0;
    if (::ioctl(stream_.Fd(), LPGETSTATUS, &status) != 0) {
        if (errno == ENOTTY || errno == EINVAL) return true;  // a plain file or FIFO has no status
        reason_ = std::string("gives no status (") + std::strerror(errno) + ")";
        stream_.Close();  // unplugged: try a fresh open next time
        return false;
    }
    struct stat st {};
    const bool usb = ::fstat(stream_.Fd(), &st) == 0 && S_ISCHR(st.st_mode) && major(st.st_rdev) == kUsbPrinterMajor;
    const std::uint8_t bios = usb ? BiosStatusFromUsb(status) : BiosStatusFromParallel(status);
    if (bios == kBiosPrinterReady) return true;
    char text[80];
    std::snprintf(text, sizeof text, "%s (status %02X)",
                  bios & 0x20 ? "out of paper" : !(bios & 0x10) ? "off line" : !(bios & 0x80) ? "busy" : "in error",
                  static_cast<unsigned>(bios));
    reason_ = text;
    return false;
}

bool DevicePrinter::Write(std::uint8_t byte) { return Open() && stream_.Put(byte); }

bool DevicePrinter::EndJob() {
    if (stream_.Fd() < 0) return true;
    if (stream_.Flush()) return true;
    stream_.Close();  // the next job starts from a fresh open
    return false;
}

}  // namespace hilalix
