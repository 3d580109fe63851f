// Loading and saving TOWNS.DAT of the current directory, with the zone-name
// file TOWNZONE.TXT beside it, and the policy for damaged and missing files.
// No screen: the atlas screens show the notes.
#pragma once
#include <string>

namespace hilalix {

struct Program;

enum class AtlasLoadStatus {
    Loaded,   // the whole file was read
    Damaged,  // what could be read is loaded; the note says what was wrong
    Missing,  // no TOWNS.DAT here: nothing loaded (see CreateAtlasFile)
};

struct AtlasFileLoad {
    AtlasLoadStatus status = AtlasLoadStatus::Loaded;
    std::string note;  // one line for the user when damaged
    std::string zoneNamesNote;  // one line when the zone-name file is missing or damaged
};

// Reads TOWNS.DAT (or a differently cased name already there) into
// p.data.atlas with its name order sorted. A damaged file loads what it holds
// (at most 1000 places) and is kept aside before the next save. The zone
// names come from TOWNZONE.TXT; when it is missing or damaged no place has
// one (each keeps its zone number and the summer-time rule), and a damaged
// one is kept aside before the next save.
AtlasFileLoad LoadAtlasFile(Program& p);

// Writes a new TOWNS.DAT (a copy of the atlas shipped with the program when
// one can be read whole, with its zone names, else the single place
// GREENWICH) and its zone-name file, and loads them. False when TOWNS.DAT
// cannot be written (a read-only directory, a full disk): the same atlas is
// loaded all the same, unsaved, and every later save tries the file again.
// *fromShipped, when given, tells whether the shipped atlas was taken.
bool CreateAtlasFile(Program& p, bool* fromShipped = nullptr);

struct AtlasFileOpen {
    AtlasFileLoad load;
    bool created = false;      // TOWNS.DAT was missing and has been written
    bool fromShipped = false;  // the new atlas is the shipped one
};

// LoadAtlasFile, then CreateAtlasFile when the file is missing (when that
// cannot write the file, the new atlas is loaded unsaved: load says Missing
// and created is false).
AtlasFileOpen OpenAtlasFile(Program& p);

struct AtlasFileSave {
    bool ok = false;
    bool merged = false;  // another program had saved meanwhile: its places are kept with these
    std::string note;     // why nothing was saved, when that is not a write error
    std::string keptAs;  // where a damaged file was kept before it was replaced
    std::string zoneNamesKeptAs;  // the same for the zone-name file
};

// Writes the loaded atlas (records 0..placeCount), then its zone-name file,
// each through a temporary file, under a lock on the directory. When
// another program saved TOWNS.DAT since it was read here, the places this
// program added, changed or deleted since then are applied to that file
// instead (merged), and the loaded atlas becomes the result. A damaged file loaded earlier is first
// copied aside as TOWNS.DAT.bad or TOWNZONE.TXT.bad (or .bad2, ...); when
// that copy fails the file is not written. ok only when both are written.
AtlasFileSave SaveAtlasFile(Program& p);

}  // namespace hilalix
