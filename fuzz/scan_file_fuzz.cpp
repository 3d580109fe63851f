// scan.dat: only records the scan could have written reach the map.
#include <vector>

#include "fuzz_support.hpp"
#include "scan/scan_file.hpp"

using namespace hilalix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ScanFileRead read = ParseScanRecords(std::vector<std::uint8_t>(data, data + size));
    fuzz::Require(read.records.size() + static_cast<std::size_t>(read.skipped) == size / kScanRecordSize,
                  "every whole record is kept or skipped");
    for (const ScanRecord& r : read.records) fuzz::Require(IsPlausibleScanRecord(r), "kept records are plausible");
    return 0;
}
