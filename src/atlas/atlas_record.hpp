// One 49-byte record of the atlas file TOWNS.DAT (little-endian): a 16-bit
// count (the place count in record 0, unused in place records), town and
// country as a length byte plus 15 bytes, the summer-time flag, latitude,
// longitude and zone as IEEE singles in degrees, and the height in metres.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace hilalix {

inline constexpr int kAtlasRecordSize = 49;
inline constexpr int kMaxPlaces = 1000;
inline constexpr int kAtlasNameLength = 15;
// The header record and 1000 places: no atlas is longer.
inline constexpr std::size_t kAtlasFileLimit = static_cast<std::size_t>(kMaxPlaces + 1) * kAtlasRecordSize;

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
    // Not in the 49 bytes: the IANA time-zone name from the zone-name file
    // beside TOWNS.DAT, empty when none. Kept with the record, so that adding,
    // deleting and changing places keeps the names in step.
    std::string zoneName;
    friend bool operator==(const AtlasRecord&, const AtlasRecord&) = default;
};

// The values a sound place record holds: latitude and longitude as the
// coordinate entry takes them; zones from 14 hours west to 14 hours east (a
// user types -12..+14, the range of civil time);
// heights up to the entry's 9999 m and down to -500 m, below the lowest dry
// land (the Dead Sea shore, about -430 m), where the horizon dip is simply 0.
inline constexpr float kAtlasMaxLatitude = 90.0f;
inline constexpr float kAtlasMaxLongitude = 180.0f;
inline constexpr float kAtlasMaxZone = 14.0f * 15.0f;
// Zones a user may type: civil time runs from 12 hours west of Greenwich
// (Baker Island) to 14 hours east (the Line Islands of Kiribati).
inline constexpr float kAtlasMinTypedZoneHours = -12.0f;
inline constexpr float kAtlasMaxTypedZoneHours = kAtlasMaxZone / 15.0f;
inline constexpr int kAtlasMinHeight = -500;
inline constexpr int kAtlasMaxHeight = 9999;

// The first of latitude, longitude, zone and height that is not a finite
// number within those limits, as "latitude", "longitude", "zone" or
// "height"; empty for a sound record.
std::string_view AtlasRecordFault(const AtlasRecord& r) noexcept;

// A length byte above 15 (a damaged record) reads as 15 characters.
AtlasRecord DecodeAtlasRecord(const std::uint8_t* bytes) noexcept;
// Bytes beyond a string's length are written as zero.
AtlasRecordBytes EncodeAtlasRecord(const AtlasRecord& r) noexcept;

}  // namespace hilalix
