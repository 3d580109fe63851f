// The atlas as loaded from TOWNS.DAT: the table of places, the name order
// built from it, and where it came from. A loaded atlas is immutable and
// shared; an edit makes a new one.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "atlas/atlas_record.hpp"

namespace hilalix {

struct Atlas {
    // Entry 0 is the header record, entries 1..placeCount the places in file order.
    std::array<AtlasRecord, kMaxPlaces + 1> AtlasTable{};
    // Record 0 after its count field, written back as it was read.
    std::array<std::uint8_t, kAtlasRecordSize - 2> headerBytes{};
    std::int16_t placeCount = 0;
    // After SortAtlasIndex, entries 1..placeCount are record numbers in name order.
    std::array<std::int16_t, kMaxPlaces + 1> AtlasIndex{};

    std::string filePath;      // the atlas file of the current directory, as last loaded
    bool loadedDamaged = false;  // the file on disk is damaged: keep it aside before saving over it
    std::string damageNote;    // one line saying what was wrong with it
    bool zoneNamesDamaged = false;  // the same for the zone-name file beside it

    // TOWNS.DAT as last read or written here (its ContentFingerprint, 0 when
    // none) and the places it held then, with their zone names: a save
    // that finds another file on disk merges this program's changes since
    // then into it instead of writing over the other program's.
    std::uint64_t fileFingerprint = 0;
    std::vector<AtlasRecord> savedPlaces;
};

}  // namespace hilalix
