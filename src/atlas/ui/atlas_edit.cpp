// Adding, deleting and changing places of the atlas.
#include <cmath>
#include <string>

#include <utility>

#include "atlas/atlas.hpp"
#include "atlas/ui/atlas_screens.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "tui/program_console.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {
namespace {

constexpr const char* kNotFound = "Town not found in database, please check spelling.";
constexpr const char* kBackToMenu = "Press SPACE BAR to return to Atlas Menu...";

bool Aborted(const Program& p) { return p.shell.AbortFlag != 0; }

// Whole degrees and whole minutes of |value|; 60 minutes carry into the degrees
// so that ENTER can accept the proposal.
struct DegreesMinutes {
    int degrees, minutes;
};
DegreesMinutes Split(long double value) {
    const long double a = std::fmin(std::fabs(value), 1.0e6L);  // a damaged value stays an int (NaN too)
    int d = static_cast<int>(std::trunc(a));
    int m = static_cast<int>(std::nearbyint((a - d) * 60.0L));
    if (m >= 60) {
        d += 1;
        m = 0;
    }
    return {d, m};
}

// A value that came back from the dialogue as it was proposed (the same
// degrees, minutes and side) is the stored one: ENTER keeps it to the last
// digit instead of rounding it to the minute shown.
void KeepIfAsProposed(float stored, float& entered) {
    const DegreesMinutes a = Split(stored), b = Split(entered);
    if (a.degrees == b.degrees && a.minutes == b.minutes && (stored < 0) == (entered < 0)) entered = stored;
}

// The coordinate dialogue with the values of a place as proposals.
void EnterCoordinatesOf(Program& p, long double latitude, long double longitude, long double zone, int height,
                        int summerTime, const std::string& zoneName = {}) {
    const DegreesMinutes lat = Split(latitude), lon = Split(longitude), z = Split(zone);
    EnterPlaceCoordinates(p, lat.degrees, lat.minutes, lon.degrees, lon.minutes, z.degrees, z.minutes, height,
                          summerTime == 1 ? 1 : 0, latitude < 0 ? 'S' : 'N', longitude < 0 ? 'W' : 'E',
                          zone < 0 ? 'W' : 'E', zoneName);
}

std::string AskName(Program& p, const char* prompt) {
    p.dev.screen->Write(prompt);
    return UpperCaseText(ReadName(ConsoleOf(p), "", kAtlasNameLength));
}

// Like AskName, but an empty answer keeps `old`, which is written in its place.
std::string AskReplacement(Program& p, const char* prompt, const std::string& old) {
    TextScreen& s = *p.dev.screen;
    s.Write(prompt);
    const int column = s.WhereX(), row = s.WhereY();
    const std::string answer = UpperCaseText(ReadName(ConsoleOf(p), "", kAtlasNameLength));
    if (Aborted(p) || !answer.empty()) return answer;
    s.GotoXY(column, row);
    s.WriteLn(old);
    return old;
}

void StartAction(Program& p) {
    p.dev.screen->ClrScr();
    p.dev.screen->GotoXY(1, 6);
}

void WaitForMenu(Program& p) {
    p.dev.screen->Write(kBackToMenu);
    WaitSpaceOrEsc(ConsoleOf(p));
}

}  // namespace

bool AddPlace(Program& p) {
    TextScreen& s = *p.dev.screen;
    Atlas atlas = LoadedAtlas(p);  // edited as a copy, put in place when done
    StartAction(p);
    if (atlas.placeCount >= kMaxPlaces) {
        s.WriteLn("The atlas is full (" + std::to_string(kMaxPlaces) + " places): delete a place first.");
        s.WriteLn();
        p.shell.AbortFlag = 1;
        WaitForMenu(p);
        return false;
    }
    const std::string name = AskName(p, "Name of town to be added: ");
    if (Aborted(p)) return false;
    if (name.empty() || PlaceExists(p, name)) {
        s.WriteLn();
        if (!name.empty()) {
            s.WriteLn("This town already exists in database!");
            s.WriteLn();
        }
        p.shell.AbortFlag = 1;
        WaitForMenu(p);
        return false;
    }
    const std::string country = AskName(p, "Which country is it in ? ");
    if (Aborted(p)) return false;
    AtlasRecord& entry = atlas.AtlasTable[atlas.placeCount + 1];
    entry = AtlasRecord{};
    entry.name = name;
    entry.country = country;
    s.WriteLn();
    const Place& here = p.CurrentPlace;
    EnterCoordinatesOf(p, here.latitude, here.longitude, here.zone, here.height, here.summerTime);
    if (Aborted(p)) return false;
    StorePlaceFields(p.CurrentPlace, entry);
    atlas.placeCount += 1;
    s.WriteLn("Town will be added to database");
    s.WriteLn();
    ReplaceAtlas(p, std::move(atlas));
    WaitForMenu(p);
    return true;
}

bool DeletePlace(Program& p) {
    TextScreen& s = *p.dev.screen;
    Atlas atlas = LoadedAtlas(p);  // edited as a copy, put in place when done
    StartAction(p);
    const std::string name = AskName(p, "Name of town you want to delete: ");
    if (Aborted(p)) return false;
    s.WriteLn();
    bool deleted = false;
    // The last place moves into the freed slot, and that slot is looked at
    // again, so every place of the name goes and no other one.
    for (int i = 1; i <= atlas.placeCount;) {
        if (atlas.AtlasTable[i].name != name) {
            ++i;
            continue;
        }
        atlas.AtlasTable[i] = atlas.AtlasTable[atlas.placeCount];
        atlas.AtlasTable[atlas.placeCount] = AtlasRecord{};
        atlas.placeCount -= 1;
        deleted = true;
        s.WriteLn("Town will be deleted from database");
    }
    if (!deleted) {
        s.WriteLn(kNotFound);
        p.shell.AbortFlag = 1;
    }
    s.WriteLn();
    if (deleted) ReplaceAtlas(p, std::move(atlas));
    WaitForMenu(p);
    return deleted;
}

bool ChangePlace(Program& p) {
    TextScreen& s = *p.dev.screen;
    Atlas atlas = LoadedAtlas(p);  // edited as a copy, put in place when done
    StartAction(p);
    const std::string name = AskName(p, "Name of town you want to alter: ");
    if (Aborted(p)) return false;
    s.WriteLn();
    bool changed = false;
    for (int i = 1; i <= atlas.placeCount; ++i) {
        AtlasRecord& place = atlas.AtlasTable[i];
        if (place.name != name) continue;
        const std::string newName = AskReplacement(p, "Enter new name of town ? ", place.name);
        if (Aborted(p)) return false;
        const std::string newCountry = AskReplacement(p, "Which country is it in ? ", place.country);
        if (Aborted(p)) return false;
        s.WriteLn();
        EnterCoordinatesOf(p, place.latitude, place.longitude, place.zone, place.height, place.summerTime,
                           place.zoneName);
        if (Aborted(p)) return false;
        place.name = newName;
        place.country = newCountry;
        const AtlasRecord stored = place;
        StorePlaceFields(p.CurrentPlace, place);
        KeepIfAsProposed(stored.latitude, place.latitude);
        KeepIfAsProposed(stored.longitude, place.longitude);
        KeepIfAsProposed(stored.zone, place.zone);
        LoadPlaceFields(place, p.CurrentPlace);
        changed = true;
    }
    if (!changed) {
        s.WriteLn(kNotFound);
        p.shell.AbortFlag = 1;
    }
    s.WriteLn();
    if (changed) ReplaceAtlas(p, std::move(atlas));
    WaitForMenu(p);
    return changed;
}

}  // namespace hilalix
