// TOWNZONE.TXT: any text gives each place at most one plausible zone name;
// damage is reported.
#include <vector>

#include "atlas/atlas.hpp"
#include "atlas/zone_names_file.hpp"
#include "fuzz_support.hpp"

using namespace hilalix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Atlas atlas;
    atlas.placeCount = 3;
    atlas.AtlasTable[1].name = "MAKKAH";
    atlas.AtlasTable[2].name = "ADELAIDE";
    atlas.AtlasTable[3].name = "LONDON";
    const ZoneNamesParse parse = ApplyZoneNamesFile(atlas, std::vector<std::uint8_t>(data, data + size));
    fuzz::Require(!parse.damaged || !parse.note.empty(), "damage has a note");
    Atlas again = atlas;
    ApplyZoneNamesFile(again, ZoneNamesFileBytes(atlas));
    for (int i = 1; i <= atlas.placeCount; ++i)
        fuzz::Require(again.AtlasTable[i] == atlas.AtlasTable[i], "written names read back");
    return 0;
}
