#include "atlas/zone_names_file.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

#include "atlas/atlas_record.hpp"
#include "common/zone_name.hpp"

namespace hilalix {
namespace {

bool PrintableText(const std::vector<std::uint8_t>& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) {
        return (b >= 32 && b < 127) || b == '\t' || b == '\n' || b == '\r';
    });
}

// A town name as a line may hold it: 1..15 printable characters, no TAB.
bool TownNameForLine(std::string_view name) {
    return !name.empty() && name.size() <= static_cast<std::size_t>(kAtlasNameLength) &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= 32 && c < 127; });
}

// A comment line, so that readers before it pass over it.
constexpr std::string_view kFingerprintTag = "# TOWNS.DAT fingerprint ";

std::uint64_t ParseFingerprint(std::string_view hex) {
    if (hex.size() != 16) return 0;
    std::uint64_t v = 0;
    for (const char c : hex) {
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (d < 0) return 0;
        v = v << 4 | static_cast<std::uint64_t>(d);
    }
    return v;
}

std::string DamagedNote(int line) {
    return std::string(kZoneNamesFileName) + " is damaged (line " + std::to_string(line) +
           "): time-zone names are not used.";
}

}  // namespace

std::string MissingZoneNamesNote() {
    return std::string(kZoneNamesFileName) + " not found: time-zone names are not used.";
}

ZoneNamesParse ApplyZoneNamesFile(Atlas& atlas, const std::vector<std::uint8_t>& bytes) {
    for (int i = 1; i <= atlas.placeCount; ++i) atlas.AtlasTable[i].zoneName.clear();
    if (bytes.size() > kZoneNamesFileLimit || !PrintableText(bytes))
        return {true, std::string(kZoneNamesFileName) + " is not a zone-name file: time-zone names are not used."};

    std::uint64_t fingerprint = 0;
    std::vector<std::string> names(static_cast<std::size_t>(atlas.placeCount) + 1);
    std::vector<bool> taken(names.size(), false);
    const std::string text(bytes.begin(), bytes.end());
    std::size_t start = 0;
    for (int line = 1; start < text.size(); ++line) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view row(text.data() + start, end - start);
        start = end + 1;
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        if (row.substr(0, kFingerprintTag.size()) == kFingerprintTag) {
            fingerprint = ParseFingerprint(row.substr(kFingerprintTag.size()));
            continue;
        }
        if (row.empty() || row.front() == '#') continue;

        const std::size_t tab = row.find('\t');
        if (tab == std::string_view::npos) return {true, DamagedNote(line)};
        const std::string_view town = row.substr(0, tab), zone = row.substr(tab + 1);
        if (!TownNameForLine(town) || (!zone.empty() && !WellFormedZoneName(zone))) return {true, DamagedNote(line)};
        for (int i = 1; i <= atlas.placeCount; ++i) {
            if (taken[static_cast<std::size_t>(i)] || atlas.AtlasTable[i].name != town) continue;
            taken[static_cast<std::size_t>(i)] = true;
            names[static_cast<std::size_t>(i)] = std::string(zone);
            break;
        }
    }
    for (int i = 1; i <= atlas.placeCount; ++i) atlas.AtlasTable[i].zoneName = names[static_cast<std::size_t>(i)];
    return {false, {}, fingerprint};
}

std::vector<std::uint8_t> ZoneNamesFileBytes(const Atlas& atlas, std::uint64_t atlasFingerprint) {
    std::string text = "# IANA time-zone names of the places in TOWNS.DAT, in its order: NAME<TAB>Area/City\n";
    if (atlasFingerprint != 0) {
        char line[64];
        std::snprintf(line, sizeof line, "%.*s%016llx\n", static_cast<int>(kFingerprintTag.size()), kFingerprintTag.data(),
                      static_cast<unsigned long long>(atlasFingerprint));
        text += line;
    }
    const int count = std::clamp<int>(atlas.placeCount, 0, kMaxPlaces);
    for (int i = 1; i <= count; ++i) {
        const AtlasRecord& r = atlas.AtlasTable[i];
        if (!TownNameForLine(r.name) || r.name.front() == '#') continue;  // such a place keeps no zone name
        text += r.name + '\t' + (WellFormedZoneName(r.zoneName) ? r.zoneName : std::string()) + '\n';
    }
    return {text.begin(), text.end()};
}

}  // namespace hilalix
