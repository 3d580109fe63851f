// Program-wide state of the atlas: the table of places as the last load left
// it and the name order built from it.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "atlas/atlas_record.hpp"

namespace hilalix {

struct AtlasState {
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
};

}  // namespace hilalix
