// TOWNZONE.TXT, the text file beside TOWNS.DAT that gives places their IANA
// time-zone names, one "NAME<TAB>Area/City" line per place in the order of
// TOWNS.DAT (nothing after the TAB: no name). Lines starting with "#" and
// empty lines are comments. TOWNS.DAT keeps its record layout.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "atlas/atlas_table.hpp"

namespace hilalix {

inline constexpr std::string_view kZoneNamesFileName = "TOWNZONE.TXT";
// Larger than any file of 1000 places; a bigger one is not a zone-name file.
inline constexpr std::size_t kZoneNamesFileLimit = 256 * 1024;

struct ZoneNamesParse {
    bool damaged = false;
    std::string note;  // one line for the user when damaged
    // The fingerprint of the TOWNS.DAT it was written with (its line
    // "# TOWNS.DAT fingerprint HEX"); 0 in files written before it was kept.
    std::uint64_t atlasFingerprint = 0;
};

// Gives the places of the atlas the names of a zone-name file: the k-th line
// of a town name goes to the k-th place of that name in file order, and lines
// of towns the atlas does not hold are passed over. A damaged file (a line
// without its TAB, a town or zone name that cannot be one, bytes that are not
// printable text) leaves every place without a zone name.
ZoneNamesParse ApplyZoneNamesFile(Atlas& atlas, const std::vector<std::uint8_t>& bytes);

// The file for the places 1..placeCount of the atlas; with the fingerprint
// (ContentFingerprint) of the TOWNS.DAT written with it, unless 0, so that a
// pair from different saves is told at load.
std::vector<std::uint8_t> ZoneNamesFileBytes(const Atlas& atlas, std::uint64_t atlasFingerprint = 0);

// The note for an atlas that has no zone-name file beside it.
std::string MissingZoneNamesNote();

}  // namespace hilalix
