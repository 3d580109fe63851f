/*
 * Converts between the 49 raw bytes of an atlas record and an AtlasRecord, and checks a record's
 * numbers against their limits. Decoding and encoding use the same fixed offsets through paired
 * byte helpers, so a change to one side needs the same change on the other. Decoding does no range
 * check; AtlasRecordFault is a separate step on the decoded record.
 */
#include "atlas/atlas_record.hpp"

#include <algorithm>
#include <bit>

namespace hilalix {

namespace {

std::uint16_t Get16(const std::uint8_t* b) { return static_cast<std::uint16_t>(b[0] | (b[1] << 8)); }

float GetSingle(const std::uint8_t* b) {
    // Each byte is widened before its shift, so a top byte of 0x80 or more cannot overflow a
    // signed int, and the result does not depend on the host's byte order.
    const std::uint32_t u = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                            (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return std::bit_cast<float>(u);
}

std::string GetShortString(const std::uint8_t* b) {
    const int length = std::min<int>(b[0], kAtlasNameLength);
    return std::string(reinterpret_cast<const char*>(b + 1), static_cast<std::size_t>(length));
}

void Put16(std::uint8_t* b, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    b[0] = static_cast<std::uint8_t>(u & 0xFF);
    b[1] = static_cast<std::uint8_t>(u >> 8);
}

void PutSingle(std::uint8_t* b, float v) {
    const auto u = std::bit_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) b[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

void PutShortString(std::uint8_t* b, const std::string& s) {
    // A longer name is cut to 15 bytes without notice, which keeps it from running into the next
    // field.
    const std::size_t length = std::min<std::size_t>(s.size(), kAtlasNameLength);
    b[0] = static_cast<std::uint8_t>(length);
    std::copy_n(s.begin(), length, b + 1);
}

}  // namespace

std::string_view AtlasRecordFault(const AtlasRecord& r) noexcept {
    // Written so that NaN fails every test.
    const auto within = [](float v, float limit) { return v >= -limit && v <= limit; };
    if (!within(r.latitude, kAtlasMaxLatitude)) return "latitude";
    if (!within(r.longitude, kAtlasMaxLongitude)) return "longitude";
    if (!within(r.zone, kAtlasMaxZone)) return "zone";
    if (r.height < kAtlasMinHeight || r.height > kAtlasMaxHeight) return "height";
    return {};
}

// The caller must supply 49 readable bytes. Each string field takes 16 bytes, so they start at 2
// and 18 and the flag follows at 34. zoneName stays empty.
AtlasRecord DecodeAtlasRecord(const std::uint8_t* b) noexcept {
    AtlasRecord r;
    r.count = static_cast<std::int16_t>(Get16(b));
    r.name = GetShortString(b + 2);
    r.country = GetShortString(b + 18);
    r.summerTime = b[34];
    r.latitude = GetSingle(b + 35);
    r.longitude = GetSingle(b + 39);
    r.zone = GetSingle(b + 43);
    r.height = static_cast<std::int16_t>(Get16(b + 47));
    return r;
}

AtlasRecordBytes EncodeAtlasRecord(const AtlasRecord& r) noexcept {
    AtlasRecordBytes b{};
    Put16(b.data(), r.count);
    PutShortString(b.data() + 2, r.name);
    PutShortString(b.data() + 18, r.country);
    b[34] = r.summerTime;
    PutSingle(b.data() + 35, r.latitude);
    PutSingle(b.data() + 39, r.longitude);
    PutSingle(b.data() + 43, r.zone);
    Put16(b.data() + 47, r.height);
    return b;
}

}  // namespace hilalix
