// The sighting records of the score command: any text reads in bounded time
// and every record kept is a plausible evening.
#include <cmath>
#include <sstream>
#include <string>

#include "crescent/sighting_records.hpp"
#include "fuzz_support.hpp"

using namespace hilalix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(fuzz::AsText(data, size)));
    const SightingRecordsRead read = ReadSightingRecords(in);
    fuzz::Require(read.ok || !read.message.empty(), "a refused file says why");
    fuzz::Require(read.records.size() <= kMaxSightingRecords, "record count bounded");
    for (const SightingRecord& r : read.records) {
        fuzz::Require(std::isfinite(r.latitude) && std::fabs(r.latitude) <= 90.0L, "latitude on the Earth");
        fuzz::Require(std::isfinite(r.longitude) && std::fabs(r.longitude) <= 180.0L, "longitude on the Earth");
        fuzz::Require(r.month >= 1 && r.month <= 12 && r.day >= 1 && r.day <= 31, "a calendar date");
    }
    return 0;
}
