// scan.dat: one 12-byte record per visible grid point of the last global
// scan, no header, little-endian: latitude, longitude, verdict (16-bit
// signed each) and the Moon's age in hours as a 6-byte real.
//
// Records are appended one whole record per write while the search runs, so
// a crash or a stop at any moment leaves a file of complete records; a
// reader ignores a trailing fragment should the disk fill up mid-record.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/real6.hpp"

namespace hilalix {

inline constexpr const char* kScanFileName = "scan.dat";
inline constexpr std::size_t kScanRecordSize = 12;
// Far more records than a scan finds (every whole degree of the globe, on
// each of its passes); a longer file is not read.
inline constexpr std::size_t kScanFileLimit = std::size_t{16} << 20;

struct ScanRecord {
    std::int16_t latitude = 0;   // whole degrees, north positive
    std::int16_t longitude = 0;  // whole degrees, east positive (a refinement can go below -180)
    std::int16_t verdict = 0;    // 1..4
    Real6 ageHours;
    friend bool operator==(const ScanRecord& a, const ScanRecord& b) {
        return a.latitude == b.latitude && a.longitude == b.longitude && a.verdict == b.verdict &&
               a.ageHours.Value() == b.ageHours.Value();
    }
};

std::array<std::uint8_t, kScanRecordSize> EncodeScanRecord(const ScanRecord& r) noexcept;
ScanRecord DecodeScanRecord(const std::uint8_t* bytes) noexcept;

// The scan file being written. Create truncates (or makes) the file; every
// Append is one write of a whole record.
class ScanFileWriter {
public:
    ScanFileWriter() = default;
    ScanFileWriter(const ScanFileWriter&) = delete;
    ScanFileWriter& operator=(const ScanFileWriter&) = delete;
    ~ScanFileWriter() { Close(); }

    // False: nothing will be written. A link at path is replaced by the
    // file, never written through; anything but a regular file there fails.
    bool Create(const std::string& path);
    bool IsOpen() const { return fd_ >= 0; }
    bool Append(const ScanRecord& r);      // false after a failed write (the file keeps whole records)
    bool Failed() const { return failed_; }  // a write failed: the file lacks records
    void Close();

private:
    int fd_ = -1;
    bool failed_ = false;
    long long written_ = 0;  // bytes of whole records
};

// A record the scan could have written: latitude -90..90, longitude
// -540..540 (a refinement may step past -180), verdict 1..4, and an age of 0
// to 1000 hours.
bool IsPlausibleScanRecord(const ScanRecord& r) noexcept;

struct ScanFileRead {
    std::vector<ScanRecord> records;  // the plausible whole records, in file order
    int skipped = 0;                  // records left out as implausible
};
// The records of a file image; a trailing fragment is ignored.
ScanFileRead ParseScanRecords(const std::vector<std::uint8_t>& bytes);

// All plausible whole records of the file, in file order; empty when it
// cannot be read.
std::vector<ScanRecord> ReadScanFile(const std::string& path);

}  // namespace hilalix
