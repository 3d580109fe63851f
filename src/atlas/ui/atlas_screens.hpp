// The atlas screens: loading and saving TOWNS.DAT with their messages, the
// atlas menu with its add, delete, change and view actions, the coordinate
// dialogue and the place pick list of the place entry.
#pragma once
#include <string>

namespace hilalix {

struct Program;

// Reads TOWNS.DAT of the current directory. A missing file is created: as a
// copy of the atlas shipped with the program when one is found, else with the
// single place GREENWICH. When it cannot be written the save's warning says so
// and that atlas is used unsaved (the saves warn again). A damaged file loads
// what it holds (at most 1000 places) and says so in one line.
void LoadAtlas(Program& p);

// Writes records 0..placeCount through a temporary file. A damaged file loaded
// earlier is first kept aside as TOWNS.DAT.bad (or .bad2, ...).
void SaveAtlas(Program& p);

// Main-menu action 9 calls it with 0 (the atlas menu until "Exit"); the place
// entry calls it with 6 (load the atlas and look up CurrentPlace's name).
void RunAtlas(Program& p, int choice);

// The atlas menu; returns 1..5 (5 = exit).
int AtlasMenu(Program& p);

// The three editing actions. Each returns true when it changed the table, so
// that the change is saved even when the closing SPACE prompt is left with ESC.
bool AddPlace(Program& p);
bool DeletePlace(Program& p);
bool ChangePlace(Program& p);

// The coordinate dialogue. Proposals are taken as absolute values; ENTER
// accepts a proposal; a zone-degrees proposal of 181 proposes the zone
// nearest to longitude / 15; letters other than N/S and E/W make ENTER
// unacceptable at those questions; summerTime is the ENTER meaning of the
// last question (0 N, 1 Y, 2 none), where Z asks for the time-zone name
// (kept as zoneName unless changed). Results go to CurrentPlace.
void EnterPlaceCoordinates(Program& p, int latitudeDegrees, int latitudeMinutes, int longitudeDegrees,
                           int longitudeMinutes, int zoneDegrees, int zoneMinutes, int height, int summerTime,
                           char latitudeLetter, char longitudeLetter, char zoneLetter,
                           const std::string& zoneName = {});

// The summer-time question, written by the caller, answered at the cursor:
// 'Y' or 'N' (ENTER as summerTime says), or 0 after ESC (AbortFlag set). On
// the line below it shows the time-zone name; Z asks for a new one there,
// checked against the time-zone database ("-" for none, ENTER keeps it).
char AskSummerTimeAndZoneName(Program& p, int summerTime, std::string& zoneName);

// The name list of the place entry for positions first..last of the name
// order, at column x, row y; the chosen name is marked.
void DrawPlacePickList(Program& p, int x, int y, int first, int last, const std::string& chosen);

// The paged table of all places in name order (PgUp/PgDn, SPACE or ESC to leave).
void BrowseAtlas(Program& p);
void DrawAtlasPage(Program& p, int x, int y, int first, int last);

}  // namespace hilalix
