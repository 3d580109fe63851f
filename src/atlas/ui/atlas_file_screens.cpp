// Loading and saving TOWNS.DAT and its zone names with the messages the user sees.
#include <string>

#include "atlas/atlas.hpp"
#include "atlas/atlas_file.hpp"
#include "atlas/ui/atlas_screens.hpp"
#include "platform/clock.hpp"
#include "platform/colors.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "tui/program_console.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {
namespace {

void ShowDiskWarning(Program& p, int column, std::string_view text) {
    TextScreen& s = *p.dev.screen;
    DrawFrameBox(ConsoleOf(p), 1, 1, 52, 3, 'r');
    s.GotoXY(20, 2);
    s.Write("WARNING !");
    s.GotoXY(column, 3);
    s.Write(text);
}

// A new atlas that could not be written: the save's warning, then what the
// program goes on with, in light red.
void ShowUnsavedNewAtlas(Program& p, bool fromShipped) {
    TextScreen& s = *p.dev.screen;
    s.ClrScr();
    ShowDiskWarning(p, 12, "Unable to write data to disk");
    s.TextBackground(Blue);
    s.GotoXY(1, 5);
    const std::uint8_t attr = s.TextAttr();
    s.TextColor(LightRed);
    s.WriteLn(fromShipped ? "The atlas shipped with the program is used as it is (" +
                                std::to_string(LoadedAtlas(p).placeCount) + " places);"
                          : "The atlas holds the single place GREENWICH;");
    s.WriteLn("changes to it cannot be saved here.");
    s.SetTextAttr(attr);
    p.dev.clock->Delay(4000);
    s.ClrScr();
}

// Lines in light red, left long enough to be read; empty ones are left out.
void ShowNote(Program& p, const std::string& note, const std::string& more = {}) {
    TextScreen& s = *p.dev.screen;
    const std::uint8_t attr = s.TextAttr();
    s.TextColor(LightRed);
    for (const std::string* line : {&note, &more})
        if (!line->empty()) s.WriteLn(*line);
    s.SetTextAttr(attr);
    p.dev.clock->Delay(2000);
}

// Lines in light red and a line on what follows, left until a key is pressed:
// what happened to the user's atlas must not pass unread. Empty lines are
// left out.
void ShowNoteUntilKey(Program& p, const std::string& note, const std::string& more, const std::string& next) {
    TextScreen& s = *p.dev.screen;
    const std::uint8_t attr = s.TextAttr();
    if (s.WhereX() != 1) s.WriteLn();  // on a line of its own
    s.TextColor(LightRed);
    int lines = 1;
    for (const std::string* line : {&note, &more})
        if (!line->empty()) {
            s.WriteLn(*line);
            ++lines;
        }
    s.TextColor(White);
    s.Write(next + " Press a key to go on.");
    ReadKeyPress(*p.dev.keys);
    // Read: the lines make room for the screen that follows.
    s.SetTextAttr(attr);
    const int row = s.WhereY();
    for (int r = row - lines + 1; r <= row; ++r) {
        s.GotoXY(1, r);
        s.ClrEol();
    }
    s.GotoXY(1, row - lines + 1);
}

}  // namespace

void LoadAtlas(Program& p) {
    if (p.data.atlas) return;  // read once per run; the editor keeps it current
    TextScreen& s = *p.dev.screen;
    // Created already when missing; the messages keep the order the user knows.
    const AtlasFileOpen opened = OpenAtlasFile(p);
    const AtlasFileLoad& load = opened.load;
    if (load.status == AtlasLoadStatus::Missing) {
        s.WriteLn("File called " + std::string(kAtlasFileName) + " not present in same directory...");
        s.Write(opened.fromShipped ? "Copying the shipped atlas...." : "Creating a new file....");
        p.dev.clock->Delay(2000);
        if (!opened.created) {
            ShowUnsavedNewAtlas(p, opened.fromShipped);
            return;
        }
        s.WriteLn("New " + std::string(kAtlasFileName) + " has been created");
        if (opened.fromShipped) {
            s.WriteLn("as a copy of the atlas shipped with the program (" +
                      std::to_string(LoadedAtlas(p).placeCount) + " places).");
        }
        p.dev.clock->Delay(2000);
        s.ClrScr();
        return;
    }
    if (load.status == AtlasLoadStatus::Damaged)
        ShowNoteUntilKey(p, load.note, load.zoneNamesNote, "The file is copied aside before the atlas is next saved.");
    else if (!load.zoneNamesNote.empty())
        ShowNote(p, load.zoneNamesNote);
}

void SaveAtlas(Program& p) {
    TextScreen& s = *p.dev.screen;
    const AtlasFileSave saved = SaveAtlasFile(p);
    if (!saved.ok && !saved.note.empty()) {
        ShowNoteUntilKey(p, saved.note, {}, "Your changes are kept here until the next save.");
        return;
    }
    if (!saved.ok) {
        ShowDiskWarning(p, 12, "Unable to write data to disk");
        p.dev.clock->Delay(3000);
        s.TextBackground(Blue);
        return;
    }
    const auto kept = [](const std::string& what, const std::string& path) {
        return path.empty() ? path : "The damaged " + what + " is kept as " + path + ".";
    };
    if (!saved.keptAs.empty() || !saved.zoneNamesKeptAs.empty())
        ShowNoteUntilKey(p, kept("atlas file", saved.keptAs), kept("zone-name file", saved.zoneNamesKeptAs),
                         "The atlas is saved as now loaded.");
    else if (saved.merged)
        ShowNote(p, "TOWNS.DAT was saved meanwhile by another program: its places are kept with yours.");
}

}  // namespace hilalix
