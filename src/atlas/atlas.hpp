// The atlas of observing places: the TOWNS.DAT file image, the name order
// and the look-ups by name.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "atlas/atlas_record.hpp"
#include "atlas/atlas_table.hpp"

namespace hilalix {

struct Program;
struct Place;

inline constexpr std::string_view kAtlasFileName = "TOWNS.DAT";

struct AtlasParseResult {
    bool damaged = false;  // shorter than its count says, count outside 0..1000, no header, or bad places
    std::string note;      // one line for the user when damaged
};

// Fills table, header and placeCount from the bytes of a file. A damaged file
// yields the whole records it holds (at most 1000) and a note. Places with a
// latitude, longitude, zone or height that AtlasRecordFault refuses are left
// out and named in the note.
AtlasParseResult ParseAtlasFile(Atlas& atlas, const std::vector<std::uint8_t>& bytes);

// Records 0..placeCount, record 0 carrying placeCount.
std::vector<std::uint8_t> AtlasFileBytes(const Atlas& atlas);

// The single place of a newly created atlas.
AtlasRecord GreenwichRecord();

// 1 when a goes before b, 2 when after: the first differing character over
// the shorter length decides; with no difference the result is 1.
int CompareNames(std::string_view a, std::string_view b) noexcept;

// AtlasIndex entries 1..1000 := 1..1000, then entries 1..placeCount are put
// in name order by insertion with a halving search.
void SortAtlasIndex(Atlas& atlas) noexcept;
// The same for the loaded atlas (which is replaced by its sorted copy).
void SortAtlasIndex(Program& p);

// The atlas of this run (an empty one before it is loaded).
const Atlas& LoadedAtlas(const Program& p) noexcept;
// Puts an edited atlas in place of the loaded one.
void ReplaceAtlas(Program& p, Atlas atlas);

// 1 when some place has exactly this name, else 0.
int PlaceExists(const Program& p, std::string_view name) noexcept;

// Copies longitude, latitude, zone, summer-time flag, height and zone name of
// every place named like the upper-cased name into CurrentPlace (the last one wins).
void FindPlaceByName(Program& p, std::string_view name);

// The name of the place at position i (1-based) of the name order.
const std::string& IndexedPlaceName(const Atlas& atlas, int i);

// Summer-time flag, latitude, longitude, zone, height and zone name between a place and a record.
void StorePlaceFields(const Place& place, AtlasRecord& record);
void LoadPlaceFields(const AtlasRecord& record, Place& place);

}  // namespace hilalix
