#include "sky/star_catalogue.hpp"

namespace hilalix {

StarRecord DecodeStarRecord(const std::uint8_t* b) noexcept {
    StarRecord r;
    r.raHours = b[0];
    r.raMinutes = b[1];
    r.raSeconds = b[2];
    r.decSign = static_cast<char>(b[3]);
    r.decDegrees = b[4];
    r.decMinutes = b[5];
    r.marker = static_cast<char>(b[6]);
    r.magnitudeHundredths = static_cast<std::int16_t>(static_cast<std::uint16_t>(b[7] | (b[8] << 8)));
    return r;
}

void EncodeStarRecord(const StarRecord& r, std::uint8_t* b) noexcept {
    const auto m = static_cast<std::uint16_t>(r.magnitudeHundredths);
    b[0] = r.raHours;
    b[1] = r.raMinutes;
    b[2] = r.raSeconds;
    b[3] = static_cast<std::uint8_t>(r.decSign);
    b[4] = r.decDegrees;
    b[5] = r.decMinutes;
    b[6] = static_cast<std::uint8_t>(r.marker);
    b[7] = static_cast<std::uint8_t>(m & 0xFF);
    b[8] = static_cast<std::uint8_t>(m >> 8);
}

bool IsValidStarRecord(const StarRecord& r) noexcept {
    return r.raHours <= 23 && r.raMinutes <= 59 && r.raSeconds <= 59 && r.decDegrees <= 90 &&
           r.decMinutes <= 59 && !(r.decDegrees == 90 && r.decMinutes > 0) &&
           r.magnitudeHundredths >= kStarMagnitudeHundredthsMin &&
           r.magnitudeHundredths <= kStarMagnitudeHundredthsMax;
}

long double StarRightAscensionHours(const StarRecord& r) noexcept {
    return r.raHours + r.raMinutes / 60.0L + r.raSeconds / 3600.0L;
}

long double StarDeclinationDegrees(const StarRecord& r) noexcept {
    const long double d = r.decDegrees + r.decMinutes / 60.0L;
    return r.decSign == '-' ? -d : d;
}

long double StarMagnitude(const StarRecord& r) noexcept { return r.magnitudeHundredths / 100.0L; }

StarCatalogueLoad ParseStarCatalogue(std::span<const std::uint8_t> bytes, bool truncated) {
    StarCatalogueLoad load;
    DamageTally damage;
    damage.truncated = truncated;
    const std::size_t whole = bytes.size() / kStarRecordSize;
    load.catalogue.stars.reserve(whole);
    for (std::size_t i = 0; i < whole; ++i) {
        const StarRecord r = DecodeStarRecord(bytes.data() + i * kStarRecordSize);
        if (IsValidStarRecord(r)) {
            load.catalogue.stars.push_back(r);
        } else {
            damage.Note(i + 1);
        }
    }
    // A partial record at the end: the file was cut short.
    if (bytes.size() % kStarRecordSize != 0) damage.Note(whole + 1);
    load.status = damage.Status();
    load.message = damage.Message(kStarDataFileName, "record");
    return load;
}

StarCatalogueLoad LoadStarCatalogue(const std::string& path) {
    const BoundedFile f = ReadFileBounded(path, kStarDataMaxBytes);
    if (!f.opened) {
        StarCatalogueLoad load;
        load.message = std::string(kStarDataMissingText);
        return load;
    }
    // Cut at a whole record so the size limit alone is not counted as a partial record.
    std::span<const std::uint8_t> bytes(f.bytes);
    if (f.truncated) bytes = bytes.first(bytes.size() - bytes.size() % kStarRecordSize);
    return ParseStarCatalogue(bytes, f.truncated);
}

}  // namespace hilalix
