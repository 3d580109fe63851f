// TOWNS.DAT: whatever the bytes, the loaded places are at most 1000, all
// sound, and what is written back loads to the same places.
#include <vector>

#include "atlas/atlas.hpp"
#include "fuzz_support.hpp"

using namespace hilalix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Atlas atlas;
    const AtlasParseResult result = ParseAtlasFile(atlas, std::vector<std::uint8_t>(data, data + size));
    fuzz::Require(atlas.placeCount >= 0 && atlas.placeCount <= kMaxPlaces, "place count within the table");
    fuzz::Require(!result.damaged || !result.note.empty(), "a damaged file has its note");
    for (int i = 1; i <= atlas.placeCount; ++i)
        fuzz::Require(AtlasRecordFault(atlas.AtlasTable[i]).empty(), "every loaded place is sound");
    Atlas again;
    ParseAtlasFile(again, AtlasFileBytes(atlas));
    fuzz::Require(again.placeCount == atlas.placeCount, "a saved atlas loads whole");
    for (int i = 1; i <= atlas.placeCount; ++i)
        fuzz::Require(again.AtlasTable[i] == atlas.AtlasTable[i], "a saved place loads unchanged");
    SortAtlasIndex(atlas);
    return 0;
}
