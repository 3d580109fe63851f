#include "shell/ui/settings_file.hpp"

#include <string>

#include "platform/clock.hpp"
#include "platform/colors.hpp"
#include "platform/text_screen.hpp"
#include "program/session.hpp"
#include "shell/settings_record.hpp"
#include "state/program.hpp"
#include "tui/program_console.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {
namespace {

const std::string kFile = kSettingsFileName;

void ShowUnableToWrite(Program& p) {
    TextScreen& s = *p.dev.screen;
    DrawFrameBox(ConsoleOf(p), 1, 1, 46, 3, 'r');
    s.GotoXY(20, 2);
    s.Write("WARNING !");
    s.GotoXY(12, 3);
    s.Write("Unable to write to disk");
}

// The session start has already tried to write the file; the messages keep
// the order the user knows.
void ShowMissingFile(Program& p, bool created) {
    TextScreen& s = *p.dev.screen;
    s.ClrScr();
    s.WriteLn("The file called " + kFile + " is not present in the same directory...");
    PauseUnlessKey(ConsoleOf(p), 2000);
    s.WriteLn("Creating a new file...");
    if (created) {
        s.WriteLn("New " + kFile + " has been created");
    } else {
        s.ClrScr();
        ShowUnableToWrite(p);
        s.TextBackground(Blue);
    }
    PauseUnlessKey(ConsoleOf(p), 3000);
    s.ClrScr();
}

}  // namespace

void LoadSettings(Program& p) {
    TextScreen& s = *p.dev.screen;
    s.FullWindow();
    s.TextBackground(Blue);
    s.ClrScr();
    s.TextColor(White);
    p.shell.mainMenuItem = 1;

    // The session start-up of every front end; the atlas waits for the first
    // place entry, which shows its notes.
    const SessionStart start = StartSession(p, p.dev.clock->SystemDateTime(), AtlasAtStart::OnFirstUse);

    s.WriteLn(kFile);
    const SettingsFileLoad& load = start.settings;
    if (load.status == SettingsLoadStatus::Missing) {
        ShowMissingFile(p, start.settingsCreated);
    } else if (load.status == SettingsLoadStatus::Damaged || load.status == SettingsLoadStatus::Unreadable) {
        s.WriteLn(load.message);
        if (!load.detail.empty()) s.WriteLn(load.detail);
        PauseUnlessKey(ConsoleOf(p), 3000);
        s.ClrScr();
    }
}

void SaveSettings(Program& p) {
    TextScreen& s = *p.dev.screen;
    s.FullWindow();
    s.TextBackground(Blue);
    s.ClrScr();
    s.Window(22, 4, 64, 8);
    s.TextBackground(Black);
    s.ClrScr();
    DrawFrameBox(ConsoleOf(p), 20, 3, 42, 4, 'm');
    s.Window(22, 5, 60, 6);
    s.TextColor(White);
    s.Write("SAVE THESE DEFAULTS TO DISK (Y/N) ? ");
    const char answer = ReadYesNo(ConsoleOf(p), 2);
    if (answer == 'Y') {
        if (!SaveSettingsFile(p)) {
            ShowUnableToWrite(p);
            p.dev.clock->Delay(3000);
            s.TextBackground(Blue);
        }
    }
    s.FullWindow();
}

}  // namespace hilalix
