#include "scan/scan_file.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/files.hpp"

namespace hilalix {
namespace {

void Put16(std::uint8_t* out, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    out[0] = static_cast<std::uint8_t>(u & 0xFF);
    out[1] = static_cast<std::uint8_t>(u >> 8);
}

std::int16_t Get16(const std::uint8_t* in) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(in[0] | (in[1] << 8)));
}

}  // namespace

std::array<std::uint8_t, kScanRecordSize> EncodeScanRecord(const ScanRecord& r) noexcept {
    std::array<std::uint8_t, kScanRecordSize> b{};
    Put16(&b[0], r.latitude);
    Put16(&b[2], r.longitude);
    Put16(&b[4], r.verdict);
    const Real6Bytes age = r.ageHours.Bytes();
    for (std::size_t i = 0; i < age.size(); ++i) b[6 + i] = age[i];
    return b;
}

ScanRecord DecodeScanRecord(const std::uint8_t* bytes) noexcept {
    ScanRecord r;
    r.latitude = Get16(bytes);
    r.longitude = Get16(bytes + 2);
    r.verdict = Get16(bytes + 4);
    Real6Bytes age{};
    for (std::size_t i = 0; i < age.size(); ++i) age[i] = bytes[6 + i];
    r.ageHours = Real6::FromBytes(age);
    return r;
}

bool ScanFileWriter::Create(const std::string& path) {
    Close();
    written_ = 0;
    failed_ = false;
    // The name is the program's own: a link there is removed, never written
    // through, and only a regular file is truncated (opening a FIFO without
    // blocking fails instead of waiting for a reader).
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && ::unlink(path.c_str()) != 0) return false;
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd_ < 0) return false;
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || ::ftruncate(fd_, 0) != 0) {
        Close();
        return false;
    }
    return true;
}

bool ScanFileWriter::Append(const ScanRecord& r) {
    if (fd_ < 0) return false;
    const auto bytes = EncodeScanRecord(r);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Disk full or gone: cut a partly written record off again and
            // write nothing more, so the file holds whole records only.
            if (done > 0) (void)!::ftruncate(fd_, written_);
            ::close(fd_);
            fd_ = -1;
            failed_ = true;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    written_ += static_cast<long long>(bytes.size());
    return true;
}

void ScanFileWriter::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool IsPlausibleScanRecord(const ScanRecord& r) noexcept {
    const long double age = r.ageHours.Value();
    return r.latitude >= -90 && r.latitude <= 90 && r.longitude >= -540 && r.longitude <= 540 && r.verdict >= 1 &&
           r.verdict <= 4 && age >= 0.0L && age <= 1000.0L;
}

ScanFileRead ParseScanRecords(const std::vector<std::uint8_t>& bytes) {
    ScanFileRead read;
    const std::size_t n = bytes.size() / kScanRecordSize;
    read.records.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const ScanRecord r = DecodeScanRecord(bytes.data() + i * kScanRecordSize);
        if (IsPlausibleScanRecord(r))
            read.records.push_back(r);
        else
            ++read.skipped;
    }
    return read;
}

std::vector<ScanRecord> ReadScanFile(const std::string& path) {
    const auto bytes = ReadWholeFile(path, kScanFileLimit);
    if (!bytes) return {};
    return ParseScanRecords(*bytes).records;
}

}  // namespace hilalix
