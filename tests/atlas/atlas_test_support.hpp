// Atlas files for the screen tests, written into the test's scratch directory.
#pragma once
#include <string>
#include <vector>

#include "atlas/atlas.hpp"
#include "atlas/zone_names_file.hpp"
#include "common/files.hpp"
#include "support/test_program.hpp"

namespace hilalix::test {

inline AtlasRecord TestTown(const std::string& name, float latitude = 10.0f, float longitude = 20.0f) {
    AtlasRecord r;
    r.name = name;
    r.country = "TESTLAND";
    r.latitude = latitude;
    r.longitude = longitude;
    r.zone = 15.0f;
    r.height = 100;
    return r;
}

// A file of these places; it may list more than the atlas holds.
inline std::vector<std::uint8_t> AtlasBytes(const std::vector<std::string>& names) {
    AtlasRecord header;
    header.count = static_cast<std::int16_t>(names.size());
    const AtlasRecordBytes h = EncodeAtlasRecord(header);
    std::vector<std::uint8_t> bytes(h.begin(), h.end());
    for (const auto& name : names) {
        const AtlasRecordBytes r = EncodeAtlasRecord(TestTown(name));
        bytes.insert(bytes.end(), r.begin(), r.end());
    }
    return bytes;
}

// The name of place i of NumberedNames: "PAAA", "PAAB", ... (names hold letters only).
inline std::string NumberedName(int i) {
    std::string name = "PAAA";
    for (int k = 3, n = i - 1; k >= 1; --k, n /= 26) name[static_cast<std::size_t>(k)] = static_cast<char>('A' + n % 26);
    return name;
}

// Places in name order, named by NumberedName.
inline std::vector<std::string> NumberedNames(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(NumberedName(i));
    return names;
}

// TOWNS.DAT and, as the program writes it beside the atlas, its zone-name
// file (with no zone names).
inline void WriteAtlas(const std::vector<std::string>& names) {
    WriteFileAtomically("TOWNS.DAT", AtlasBytes(names));
    Atlas atlas;
    ParseAtlasFile(atlas, AtlasBytes(names));
    WriteFileAtomically("TOWNZONE.TXT", ZoneNamesFileBytes(atlas));
}

inline Atlas ReadAtlasOnDisk() {
    Atlas atlas;
    if (auto bytes = ReadWholeFile("TOWNS.DAT")) ParseAtlasFile(atlas, *bytes);
    return atlas;
}

}  // namespace hilalix::test
