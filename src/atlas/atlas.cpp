#include "atlas/atlas.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/program.hpp"

namespace hilalix {
namespace {

// A place as the note names it: its name, with control characters shown as
// "?", or its record number when it has none.
std::string RecordLabel(const AtlasRecord& r, int record) {
    if (r.name.empty()) return "record " + std::to_string(record);
    std::string label = r.name;
    for (auto& c : label)
        if (static_cast<unsigned char>(c) < 32) c = '?';
    return label;
}

// lead + " PARIS (latitude), ROME (zone) and 3 more." within one screen line,
// or lead + " 5." when not even one name fits.
std::string SkippedNote(std::string text, const std::vector<std::string>& items) {
    constexpr std::size_t kWidth = 79;
    std::size_t shown = 0;
    for (; shown < items.size(); ++shown) {
        const std::size_t rest = items.size() - shown - 1;
        const std::string separator = shown == 0 ? " " : ", ";
        const std::string tail = rest > 0 ? " and " + std::to_string(rest) + " more." : ".";
        if (text.size() + separator.size() + items[shown].size() + tail.size() > kWidth) break;
        text += separator + items[shown];
    }
    if (shown == items.size()) return text + ".";
    if (shown == 0) return text + " " + std::to_string(items.size()) + ".";
    return text + " and " + std::to_string(items.size() - shown) + " more.";
}

}  // namespace

AtlasParseResult ParseAtlasFile(Atlas& atlas, const std::vector<std::uint8_t>& bytes) {
    AtlasParseResult result;
    atlas.AtlasTable = {};
    atlas.headerBytes = {};
    atlas.placeCount = 0;
    if (bytes.size() < static_cast<std::size_t>(kAtlasRecordSize)) {
        result.damaged = true;
        result.note = std::string(kAtlasFileName) + " has no valid header: no places loaded.";
        return result;
    }
    atlas.AtlasTable[0] = DecodeAtlasRecord(bytes.data());
    std::copy(bytes.begin() + 2, bytes.begin() + kAtlasRecordSize, atlas.headerBytes.begin());
    const int listed = atlas.AtlasTable[0].count;
    const int present = static_cast<int>(bytes.size() / kAtlasRecordSize) - 1;
    const int loaded = std::clamp(listed, 0, std::min(present, kMaxPlaces));
    std::vector<std::string> skipped;  // "NAME (field)" of each record left out
    int kept = 0;
    for (int i = 1; i <= loaded; ++i) {
        AtlasRecord r = DecodeAtlasRecord(bytes.data() + static_cast<std::size_t>(i) * kAtlasRecordSize);
        if (const std::string_view fault = AtlasRecordFault(r); !fault.empty()) {
            skipped.push_back(RecordLabel(r, i) + " (" + std::string(fault) + ")");
            continue;
        }
        atlas.AtlasTable[++kept] = std::move(r);
    }
    atlas.placeCount = static_cast<std::int16_t>(kept);
    atlas.AtlasTable[0].count = atlas.placeCount;

    const std::string file(kAtlasFileName);
    if (listed < 0) {
        result.damaged = true;
        result.note = file + " has a negative place count: no places loaded.";
    } else if (listed > kMaxPlaces) {
        result.damaged = true;
        result.note = file + " lists " + std::to_string(listed) + " places, more than " +
                      std::to_string(kMaxPlaces) + ": " + std::to_string(loaded) + " loaded.";
    } else if (present < listed) {
        result.damaged = true;
        result.note = file + " is cut short: it lists " + std::to_string(listed) + " places, " +
                      std::to_string(loaded) + " found and loaded.";
    } else if (present > listed) {
        // Whole places beyond the count (a count damaged downwards) would be
        // lost by the next save; flag the file so that it is kept aside first.
        // A fragment shorter than a record is not a place and stays ignored.
        result.damaged = true;
        result.note = file + " holds more than the " + std::to_string(listed) + " places it lists: " +
                      std::to_string(loaded) + " loaded.";
    }
    if (!skipped.empty()) {
        // A record with an impossible coordinate, zone or height is left out;
        // the file is kept aside before a save drops it for good.
        result.damaged = true;
        result.note = SkippedNote(result.note.empty() ? file + ": skipped" : result.note + " Skipped", skipped);
    }
    return result;
}

std::vector<std::uint8_t> AtlasFileBytes(const Atlas& atlas) {
    const int count = std::clamp<int>(atlas.placeCount, 0, kMaxPlaces);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(count + 1) * kAtlasRecordSize);
    AtlasRecordBytes header{};
    header[0] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(count) & 0xFF);
    header[1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(count) >> 8);
    std::copy(atlas.headerBytes.begin(), atlas.headerBytes.end(), header.begin() + 2);
    bytes.insert(bytes.end(), header.begin(), header.end());
    for (int i = 1; i <= count; ++i) {
        const AtlasRecordBytes r = EncodeAtlasRecord(atlas.AtlasTable[i]);
        bytes.insert(bytes.end(), r.begin(), r.end());
    }
    return bytes;
}

AtlasRecord GreenwichRecord() {
    AtlasRecord r;
    r.name = "GREENWICH";
    r.country = "ENGLAND";
    r.summerTime = 1;
    r.latitude = 51.533333f;
    r.longitude = 0.0f;
    r.zone = 0.0f;
    r.height = 110;
    return r;
}

int CompareNames(std::string_view a, std::string_view b) noexcept {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (ca != cb) return ca < cb ? 1 : 2;
    }
    return 1;
}

void SortAtlasIndex(Atlas& atlas) noexcept {
    auto& index = atlas.AtlasIndex;
    for (int i = 1; i <= kMaxPlaces; ++i) index[i] = static_cast<std::int16_t>(i);
    for (int i = 2; i <= atlas.placeCount; ++i) {
        const std::int16_t key = index[i];
        int lo = 1, hi = i - 1;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            if (CompareNames(atlas.AtlasTable[key].name, atlas.AtlasTable[index[mid]].name) == 1)
                hi = mid - 1;
            else
                lo = mid + 1;
        }
        for (int j = i; j > lo; --j) index[j] = index[j - 1];
        index[lo] = key;
    }
}

const Atlas& LoadedAtlas(const Program& p) noexcept {
    static const Atlas kNoPlaces{};
    return p.data.atlas ? *p.data.atlas : kNoPlaces;
}

void ReplaceAtlas(Program& p, Atlas atlas) { p.data.atlas = std::make_shared<const Atlas>(std::move(atlas)); }

void SortAtlasIndex(Program& p) {
    Atlas sorted = LoadedAtlas(p);
    SortAtlasIndex(sorted);
    ReplaceAtlas(p, std::move(sorted));
}

int PlaceExists(const Program& p, std::string_view name) noexcept {
    const Atlas& atlas = LoadedAtlas(p);
    for (int i = 1; i <= atlas.placeCount; ++i)
        if (atlas.AtlasTable[i].name == name) return 1;
    return 0;
}

void FindPlaceByName(Program& p, std::string_view name) {
    std::string upper(name);
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const Atlas& atlas = LoadedAtlas(p);
    for (int i = 1; i <= atlas.placeCount; ++i)
        if (atlas.AtlasTable[i].name == upper) LoadPlaceFields(atlas.AtlasTable[i], p.CurrentPlace);
}

const std::string& IndexedPlaceName(const Atlas& atlas, int i) {
    return atlas.AtlasTable[atlas.AtlasIndex[i]].name;
}

void StorePlaceFields(const Place& place, AtlasRecord& record) {
    record.summerTime = place.summerTime == 1 ? 1 : 0;
    record.latitude = static_cast<float>(place.latitude.Value());
    record.longitude = static_cast<float>(place.longitude.Value());
    record.zone = static_cast<float>(place.zone.Value());
    record.height = place.height;
    record.zoneName = place.zoneName;
}

void LoadPlaceFields(const AtlasRecord& record, Place& place) {
    place.longitude = record.longitude;
    place.latitude = record.latitude;
    place.zone = record.zone;
    place.summerTime = record.summerTime;
    place.height = record.height;
    place.zoneName = record.zoneName;
}

}  // namespace hilalix
