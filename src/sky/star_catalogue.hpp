// STARDATA.DAT: the star catalogue of the sky charts, fixed 9-byte records
// with no header, positions for the equinox J2000.0 (the record count is the
// file size divided by 9):
//   0 RA hours 0-23, 1 RA minutes 0-59, 2 RA whole seconds 0-59,
//   3 Dec sign ('-' south, any other byte north), 4 Dec degrees 0-90,
//   5 Dec minutes 0-59, 6 marker ('-' asks for the spiked symbol, normally a
//   blank), 7-8 magnitude x 100 (signed 16-bit little-endian).
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sky/sky_file.hpp"

namespace hilalix {

inline constexpr std::string_view kStarDataFileName = "STARDATA.DAT";
inline constexpr std::string_view kStarDataMissingText = "The STARDATA.DAT file is missing from directory";
inline constexpr std::size_t kStarRecordSize = 9;
// About 116,000 stars; the shipped file has 9096.
inline constexpr std::size_t kStarDataMaxBytes = 1u << 20;
// Magnitudes a record may carry: far beyond any star the charts can show.
inline constexpr std::int16_t kStarMagnitudeHundredthsMin = -3000;
inline constexpr std::int16_t kStarMagnitudeHundredthsMax = 3000;

struct StarRecord {
    std::uint8_t raHours = 0, raMinutes = 0, raSeconds = 0;
    char decSign = ' ';
    std::uint8_t decDegrees = 0, decMinutes = 0;
    char marker = ' ';
    std::int16_t magnitudeHundredths = 0;
};

// The record at bytes[0..8], as stored (no check).
StarRecord DecodeStarRecord(const std::uint8_t* bytes) noexcept;
// The 9 bytes of a record.
void EncodeStarRecord(const StarRecord& r, std::uint8_t* bytes) noexcept;

// Every field within its range: RA 0-23 h 0-59 m 0-59 s, Dec 0-90 degrees
// and 0-59 minutes with nothing beyond 90 degrees, magnitude within
// kStarMagnitudeHundredthsMin..Max.
bool IsValidStarRecord(const StarRecord& r) noexcept;

// Right ascension in hours: hours + minutes / 60 + seconds / 3600.
long double StarRightAscensionHours(const StarRecord& r) noexcept;
// Declination in degrees: degrees + minutes / 60, negative when the sign byte is '-'.
long double StarDeclinationDegrees(const StarRecord& r) noexcept;
// Visual magnitude: the stored hundredths / 100.
long double StarMagnitude(const StarRecord& r) noexcept;

// The loaded catalogue, in file order; immutable once loaded.
struct StarCatalogue {
    std::vector<StarRecord> stars;
};

struct StarCatalogueLoad {
    StarCatalogue catalogue;
    SkyFileStatus status = SkyFileStatus::Missing;
    std::string message;  // kStarDataMissingText when missing, the damage when damaged, else ""
};

// The valid records of a file image, in file order. Invalid records and a
// trailing partial record are left out and make the result Damaged; so does
// truncated, which tells that the image is only the start of a longer file.
StarCatalogueLoad ParseStarCatalogue(std::span<const std::uint8_t> bytes, bool truncated = false);

// Reads STARDATA.DAT from path (as FindDataFile gives it; empty = missing),
// at most kStarDataMaxBytes of it.
StarCatalogueLoad LoadStarCatalogue(const std::string& path);

}  // namespace hilalix
