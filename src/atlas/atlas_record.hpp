// One 49-byte record of the atlas file TOWNS.DAT (little-endian): a 16-bit
// count (the place count in record 0, unused in place records), town and
// country as a length byte plus 15 bytes, the summer-time flag, latitude,
// longitude and zone as IEEE singles in degrees, and the height in metres.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace hilalix {

inline constexpr int kAtlasRecordSize = 49;
inline constexpr int kMaxPlaces = 1000;
inline constexpr int kAtlasNameLength = 15;

using AtlasRecordBytes = std::array<std::uint8_t, kAtlasRecordSize>;

struct AtlasRecord {
    std::int16_t count = 0;       // record 0: number of places; places: kept as found
    std::string name;             // at most 15 characters
    std::string country;          // at most 15 characters
    std::uint8_t summerTime = 0;  // 1 = observes summer time
    float latitude = 0;           // degrees, north positive
    float longitude = 0;          // degrees, east positive
    float zone = 0;               // degrees: zone hours x 15, east positive
    std::int16_t height = 0;      // metres
    friend bool operator==(const AtlasRecord&, const AtlasRecord&) = default;
};

// A length byte above 15 (a damaged record) reads as 15 characters.
AtlasRecord DecodeAtlasRecord(const std::uint8_t* bytes) noexcept;
// Bytes beyond a string's length are written as zero.
AtlasRecordBytes EncodeAtlasRecord(const AtlasRecord& r) noexcept;

}  // namespace hilalix
