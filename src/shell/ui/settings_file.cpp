#include "shell/ui/settings_file.hpp"

#include <filesystem>
#include <string>
#include <vector>

#include "common/files.hpp"
#include "common/program.hpp"
#include "platform/clock.hpp"
#include "platform/colors.hpp"
#include "platform/text_screen.hpp"
#include "shell/settings_record.hpp"
#include "shell/ui/toolkit.hpp"

namespace hilalix {
namespace {

const std::string kFile = kSettingsFileName;

bool WriteSettingsFile(const Program& p) {
    const SettingsRecord r = EncodeSettingsRecord(p.settings);
    return WriteFileAtomically(kFile, std::vector<std::uint8_t>(r.begin(), r.end()));
}

void ShowUnableToWrite(Program& p) {
    TextScreen& s = *p.dev.screen;
    DrawFrameBox(p, 1, 1, 46, 3, 'r');
    s.GotoXY(20, 2);
    s.Write("WARNING !");
    s.GotoXY(12, 3);
    s.Write("Unable to write to disk");
}

// Every subsystem's program-wide values to their start values; the devices,
// run options and fixed texts stay.
void InitialiseProgramState(Program& p) {
    p.time = TimeState{};
    p.eph = EphemerisState{};
    p.crescent = CrescentState{};
    p.summary = SummaryState{};
    p.hijri = HijriState{};
    p.scan = ScanState{};
    p.atlas = AtlasState{};
    p.magnetic = MagneticState{};
    p.sky = SkyState{};
    p.lunar = LunarState{};
    p.eclipses = EclipsesState{};
}

void CreateMissingFile(Program& p) {
    TextScreen& s = *p.dev.screen;
    s.ClrScr();
    s.WriteLn("The file called " + kFile + " is not present in the same directory...");
    p.dev.clock->Delay(2000);
    s.WriteLn("Creating a new file...");
    if (WriteSettingsFile(p)) {
        s.WriteLn("New " + kFile + " has been created");
    } else {
        s.ClrScr();
        ShowUnableToWrite(p);
        s.TextBackground(Blue);
    }
    p.dev.clock->Delay(3000);
    s.ClrScr();
}

// A file that opens but cannot be read as a record is kept for inspection
// instead of ending the program; the defaults stay in force.
void SetAsideDamagedFile(Program& p) {
    TextScreen& s = *p.dev.screen;
    std::error_code ec;
    const std::string keptAs = FreeBackupName(kFile);
    std::filesystem::rename(kFile, keptAs, ec);
    s.WriteLn(ec ? kFile + " is damaged and cannot be read: the defaults are used"
                 : kFile + " is damaged: kept as " + keptAs + ", the defaults are used");
    p.dev.clock->Delay(3000);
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

    InitialiseProgramState(p);
    ResetBasicDefaults(p);
    ResetAdvancedDefaults(p);

    const DateTime now = p.dev.clock->SystemDateTime();
    p.time.CurrentDateTime = now;
    p.time.TodayDateTime = now;
    p.settings.yearWritten = now.year;

    s.WriteLn(kFile);
    const auto bytes = ReadWholeFile(kFile);
    if (!bytes) {
        CreateMissingFile(p);
        return;
    }
    const std::int16_t yearWritten = p.settings.yearWritten;
    if (DecodeSettingsRecord(*bytes, p.settings) != SettingsDecodeStatus::Ok) {
        SetAsideDamagedFile(p);
        return;
    }
    p.settings.yearWritten = yearWritten;  // always the system year
    p.CurrentPlace.name = p.settings.defaultPlaceName;
}

void SaveSettings(Program& p) {
    TextScreen& s = *p.dev.screen;
    s.FullWindow();
    s.TextBackground(Blue);
    s.ClrScr();
    s.Window(22, 4, 64, 8);
    s.TextBackground(Black);
    s.ClrScr();
    DrawFrameBox(p, 20, 3, 42, 4, 'm');
    s.Window(22, 5, 60, 6);
    s.TextColor(White);
    s.Write("SAVE THESE DEFAULTS TO DISK (Y/N) ? ");
    const char answer = ReadYesNo(p, 2);
    if (answer == 'Y') {
        if (!WriteSettingsFile(p)) {
            ShowUnableToWrite(p);
            p.dev.clock->Delay(3000);
            s.TextBackground(Blue);
        }
    }
    s.FullWindow();
}

}  // namespace hilalix
