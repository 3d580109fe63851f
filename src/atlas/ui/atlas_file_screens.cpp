// Loading and saving TOWNS.DAT with the messages the user sees.
#include <filesystem>
#include <string>

#include "atlas/atlas.hpp"
#include "atlas/ui/atlas_screens.hpp"
#include "common/files.hpp"
#include "common/program.hpp"
#include "platform/clock.hpp"
#include "platform/colors.hpp"
#include "platform/text_screen.hpp"
#include "shell/ui/toolkit.hpp"

namespace hilalix {
namespace {

void ShowDiskWarning(Program& p, int column, std::string_view text) {
    TextScreen& s = *p.dev.screen;
    DrawFrameBox(p, 1, 1, 52, 3, 'r');
    s.GotoXY(20, 2);
    s.Write("WARNING !");
    s.GotoXY(column, 3);
    s.Write(text);
}

[[noreturn]] void HaltNoDisk(Program& p) {
    TextScreen& s = *p.dev.screen;
    s.ClrScr();
    ShowDiskWarning(p, 6, "Unable to write data to disk, HALTING");
    p.dev.clock->Delay(4000);
    s.ClrScr();
    throw AtlasHalt();
}

// One line in light red, left long enough to be read.
void ShowNote(Program& p, const std::string& note) {
    TextScreen& s = *p.dev.screen;
    const std::uint8_t attr = s.TextAttr();
    s.TextColor(LightRed);
    s.WriteLn(note);
    s.SetTextAttr(attr);
    p.dev.clock->Delay(2000);
}

// The bytes a new atlas starts with: the shipped atlas when it can be read
// whole, otherwise the single GREENWICH place.
std::vector<std::uint8_t> NewAtlasBytes(const Program& p) {
    const std::string shipped = FindDataFile(p, kAtlasFileName);
    if (!shipped.empty()) {
        if (auto bytes = ReadWholeFile(shipped)) {
            AtlasState probe;
            if (!ParseAtlasFile(probe, *bytes).damaged && probe.placeCount > 0) return AtlasFileBytes(probe);
        }
    }
    AtlasState fresh;
    fresh.placeCount = 1;
    fresh.AtlasTable[1] = GreenwichRecord();
    return AtlasFileBytes(fresh);
}

// The atlas file of the current directory: TOWNS.DAT, or a differently cased
// name that already exists there.
std::string LocalAtlasPath(const Program& p) {
    const std::string found = FindDataFile(p, kAtlasFileName);
    if (!found.empty() && std::filesystem::path(found).parent_path().empty()) return found;
    return std::string(kAtlasFileName);
}

}  // namespace

void LoadAtlas(Program& p) {
    TextScreen& s = *p.dev.screen;
    AtlasState& atlas = p.atlas;
    const std::string path = LocalAtlasPath(p);
    atlas.filePath = path;
    atlas.loadedDamaged = false;
    atlas.damageNote.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        s.WriteLn("File called " + std::string(kAtlasFileName) + " not present in same directory...");
        s.Write("Creating a new file....");
        p.dev.clock->Delay(2000);
        const std::vector<std::uint8_t> bytes = NewAtlasBytes(p);
        if (!WriteFileAtomically(path, bytes)) HaltNoDisk(p);
        ParseAtlasFile(atlas, bytes);
        s.WriteLn("New " + std::string(kAtlasFileName) + " has been created");
        p.dev.clock->Delay(2000);
        s.ClrScr();
        return;
    }
    const auto bytes = ReadWholeFile(path);
    AtlasParseResult result;
    if (bytes) {
        result = ParseAtlasFile(atlas, *bytes);
    } else {
        ParseAtlasFile(atlas, {});
        result = {true, path + " cannot be read: no places loaded."};
    }
    if (result.damaged) {
        atlas.loadedDamaged = true;
        atlas.damageNote = result.note;
        ShowNote(p, result.note);
    }
}

void SaveAtlas(Program& p) {
    TextScreen& s = *p.dev.screen;
    AtlasState& atlas = p.atlas;
    const std::string path = atlas.filePath.empty() ? std::string(kAtlasFileName) : atlas.filePath;
    atlas.AtlasTable[0].count = atlas.placeCount;
    std::string keptAs;
    bool ok = true;
    std::error_code ec;
    if (atlas.loadedDamaged && std::filesystem::exists(path, ec)) {
        // Never replace a damaged file with what could be read of it without a copy.
        const auto original = ReadWholeFile(path);
        keptAs = FreeBackupName(path);
        ok = original && WriteFileAtomically(keptAs, *original);
    }
    if (ok) ok = WriteFileAtomically(path, AtlasFileBytes(atlas));
    if (!ok) {
        ShowDiskWarning(p, 12, "Unable to write data to disk");
        p.dev.clock->Delay(3000);
        s.TextBackground(Blue);
        return;
    }
    if (atlas.loadedDamaged) {
        atlas.loadedDamaged = false;
        atlas.damageNote.clear();
        if (!keptAs.empty()) ShowNote(p, "The damaged atlas file is kept as " + keptAs + ".");
    }
}

}  // namespace hilalix
