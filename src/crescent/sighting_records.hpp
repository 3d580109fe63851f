// Records of evenings on which the young crescent was looked for: the local
// date, the place and what was seen, read from a CSV file with a header line.
//
// Columns, by their names in the header (in any order; others are ignored):
//   date       YYYY-MM-DD, the local civil date of the evening (years 500..2100)
//   latitude   degrees, north positive (-90..90)
//   longitude  degrees, east positive (-180..180)
//   height     metres (-500..9000), may be empty for 0
//   seen       "naked eye", "optical aid" or "not seen"
//   source     optional, free text
//   yallop_q   optional, Yallop's own q where the record is from his table
// Lines starting with '#' and empty lines are skipped; fields hold no commas
// and may be enclosed in double quotes.
#pragma once
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace hilalix {

enum class Sighting : std::uint8_t { NakedEye, OpticalAid, NotSeen };

// "naked eye", "optical aid", "not seen".
const char* SightingText(Sighting s) noexcept;
constexpr bool Seen(Sighting s) noexcept { return s != Sighting::NotSeen; }

struct SightingRecord {
    std::int16_t year = 0, month = 0, day = 0;
    long double latitude = 0, longitude = 0;
    std::int16_t height = 0;
    Sighting seen = Sighting::NotSeen;
    std::string source;
    std::optional<long double> yallopQ;
};

struct SightingRecordsRead {
    bool ok = false;
    std::string message;  // what is wrong and on which line, when not ok
    std::vector<SightingRecord> records;
};

inline constexpr std::size_t kMaxSightingRecords = 100000;

SightingRecordsRead ReadSightingRecords(std::istream& in);
SightingRecordsRead ReadSightingRecordsFile(const std::string& path);

}  // namespace hilalix
