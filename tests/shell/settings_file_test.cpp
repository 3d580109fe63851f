#include "shell/ui/settings_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "common/files.hpp"
#include "program/session.hpp"
#include "shell/settings_record.hpp"
#include "shell/settings_storage.hpp"
#include "support/full_disk.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

namespace fs = std::filesystem;
using test::HeadlessProgram;
using test::ScratchDirectory;

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// The names in the current directory.
std::vector<std::string> Entries() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::uint8_t> Record(const Settings& s) {
    const SettingsRecord r = EncodeSettingsRecord(s);
    return {r.begin(), r.end()};
}

// The interactive start-up is the session start-up: for a missing, a sound
// and a damaged DEFAULTS.HX it leaves what StartSession leaves, and the
// atlas waits for the place entry.
TEST(LoadSettings, StartsTheProgramAsTheSessionStartUpDoes) {
    Settings london;
    london.defaultPlaceName = "LONDON";
    london.criterion = 5;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;  // empty: no DEFAULTS.HX
    };
    const Case cases[] = {{"missing", {}}, {"sound", Record(london)}, {"damaged", {1, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DateTime now{2026, 12, 22, 5, 30, 7};
        Program session;
        std::vector<std::uint8_t> sessionFile;
        {
            ScratchDirectory dir;
            if (!c.file.empty()) WriteBytes("DEFAULTS.HX", c.file);
            StartSession(session, now, AtlasAtStart::OnFirstUse);
            sessionFile = ReadWholeFile("DEFAULTS.HX").value_or(std::vector<std::uint8_t>{});
        }
        ScratchDirectory dir;
        if (!c.file.empty()) WriteBytes("DEFAULTS.HX", c.file);
        HeadlessProgram h;
        h.clock.systemDateTime = now;
        LoadSettings(h.p);
        EXPECT_EQ(EncodeSettingsRecord(h.p.settings), EncodeSettingsRecord(session.settings));
        EXPECT_EQ(h.p.CurrentPlace.name, session.CurrentPlace.name);
        EXPECT_EQ(h.p.CurrentPlace.latitude.Value(), session.CurrentPlace.latitude.Value());
        EXPECT_EQ(h.p.CurrentPlace.longitude.Value(), session.CurrentPlace.longitude.Value());
        EXPECT_EQ(h.p.time.CurrentDateTime, session.time.CurrentDateTime);
        EXPECT_EQ(ReadWholeFile("DEFAULTS.HX").value_or(std::vector<std::uint8_t>{}), sessionFile);
        EXPECT_FALSE(h.p.data.atlas);
        EXPECT_FALSE(fs::exists("TOWNS.DAT"));
    }
}

TEST(LoadSettings, MissingFileIsCreatedWithDefaults) {
    ScratchDirectory dir;
    HeadlessProgram h;
    h.clock.systemDateTime = {2026, 12, 22, 5, 30, 7};
    LoadSettings(h.p);
    const auto bytes = ReadWholeFile("DEFAULTS.HX");
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 84u);
    EXPECT_EQ((*bytes)[16] | ((*bytes)[17] << 8), 2026);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes->begin() + 44, bytes->begin() + 50),
              (std::vector<std::uint8_t>{0x84, 0, 0, 0, 0, 0x20}));
    EXPECT_EQ(h.clock.Milliseconds(), 5000u);  // 2 s before creating, 3 s after
    EXPECT_EQ(h.p.settings.defaultPlaceName, "MAKKAH");
    EXPECT_EQ(h.p.CurrentPlace.name, "MAKKAH");
    EXPECT_EQ(h.p.CurrentPlace.zone.Value(), 45.0L);
    EXPECT_EQ(h.p.CurrentPlace.height, 277);
    EXPECT_EQ(h.p.time.CurrentDateTime, h.clock.systemDateTime);
    EXPECT_EQ(h.p.time.TodayDateTime, h.clock.systemDateTime);
    EXPECT_EQ(h.p.shell.mainMenuItem, 1);
    EXPECT_EQ(Entries(), std::vector<std::string>{"DEFAULTS.HX"});  // no temporary file left
}

TEST(LoadSettings, ReadsEveryStoredField) {
    ScratchDirectory dir;
    Settings stored;
    stored.defaultPlaceName = "LONDON";
    stored.yearWritten = 1990;
    stored.criterion = 5;
    stored.monitorType = 'B';
    stored.summerStartWeekday = "Day";
    stored.summerStartWhich = 25;
    stored.rgoMinMoonAltitude = 12.5L;
    WriteBytes("DEFAULTS.HX", Record(stored));
    HeadlessProgram h;
    h.p.shell.mainMenuItem = 7;
    LoadSettings(h.p);
    EXPECT_EQ(h.p.settings.defaultPlaceName, "LONDON");
    EXPECT_EQ(h.p.CurrentPlace.name, "LONDON");
    EXPECT_EQ(h.p.settings.yearWritten, h.clock.systemDateTime.year);  // never from the file
    EXPECT_EQ(h.p.settings.criterion, 5);
    EXPECT_EQ(h.p.settings.monitorType, 'B');
    EXPECT_EQ(h.p.settings.summerStartWeekday, "Day");
    EXPECT_EQ(h.p.settings.summerStartWhich, 25);
    EXPECT_EQ(h.p.settings.rgoMinMoonAltitude.Value(), 12.5L);
    EXPECT_EQ(h.p.shell.mainMenuItem, 1);
    EXPECT_EQ(h.clock.Milliseconds(), 0u);
    EXPECT_EQ(h.Row(1), "DEFAULTS.HX");
}

TEST(LoadSettings, EveryCriterionWithATestReadsBack) {
    // 0..12 as files written before 14..18 existed hold them, and 14..18.
    for (int criterion : {0, 7, 12, 14, 15, 16, 17, 18}) {
        SCOPED_TRACE(criterion);
        ScratchDirectory dir;
        Settings stored;
        stored.defaultPlaceName = "LONDON";
        stored.criterion = static_cast<std::uint8_t>(criterion);
        WriteBytes("DEFAULTS.HX", Record(stored));
        HeadlessProgram h;
        LoadSettings(h.p);
        EXPECT_EQ(h.p.settings.criterion, criterion);
        EXPECT_EQ(Record(h.p.settings)[64], criterion);
        EXPECT_EQ(h.clock.Milliseconds(), 0u);  // no damage pause
    }
}

TEST(LoadSettings, DamagedFileIsKeptAsideAndDefaultsUsed) {
    const std::vector<std::uint8_t> good = Record(Settings{});
    std::vector<std::uint8_t> badString = good;
    badString[22] = 99;
    for (const auto& damaged : {std::vector<std::uint8_t>(good.begin(), good.begin() + 40), badString}) {
        ScratchDirectory dir;
        WriteBytes("DEFAULTS.HX", damaged);
        HeadlessProgram h;
        h.p.settings.criterion = 3;  // overwritten by the defaults
        LoadSettings(h.p);
        EXPECT_EQ(h.p.settings.criterion, 12);
        EXPECT_EQ(h.p.settings.defaultPlaceName, "MAKKAH");
        EXPECT_FALSE(fs::exists("DEFAULTS.HX"));
        EXPECT_EQ(ReadWholeFile("DEFAULTS.HX.bad"), damaged);
        EXPECT_EQ(h.clock.Milliseconds(), 3000u);
    }
}

// A clock that keeps the screen's text as it stood at the last pause.
struct ScreenAtPause : VirtualClock {
    explicit ScreenAtPause(const HeadlessProgram& program) : h(program) {}
    void Delay(int milliseconds) override {
        VirtualClock::Delay(milliseconds);
        shown.clear();
        for (int r = 1; r <= TextScreen::kRows; ++r) shown += h.Row(r) + "\n";
    }
    const HeadlessProgram& h;
    std::string shown;
};

TEST(LoadSettings, FieldOutsideItsRangeIsDamage) {
    struct Case {
        const char* field;
        std::size_t at;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"summerStartMonth", 18, {0}},
        {"summerStartMonth", 18, {13}},
        {"summerEndMonth", 19, {200}},
        {"summerStartWhich", 20, {5}},  // a weekday rule counts occurrences 0..4
        {"summerEndWhich", 21, {32}},   // a date rule: 32 with "Day" below
        {"summerStartWeekday", 22, {6, 'F', 'u', 'n', 'd', 'a', 'y'}},
        {"timeMode", 42, {2}},
        {"monitorType", 43, {'X'}},
        {"criterionParameter", 44, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},  // the largest 6-byte real
        {"rgoMinMoonAltitude", 50, {0, 0, 0, 0, 0, 0}},
        {"rgoMaxRelativeAzimuth", 58, {0x81, 0, 0, 0, 0, 0x80}},            // -1
        {"criterion", 64, {19}},
        {"criterion", 64, {19}},
        {"criterion", 64, {200}},
        {"scanLongitudeStep", 65, {0}},
        {"scanLongitudeStep", 65, {6}},
        {"scanLatitudeStep", 66, {0}},
        {"scanLatitudeMin", 67, {0xFF, 0x7F}},  // above the maximum
        {"scanLatitudeMin", 67, {0x00, 0x80}},
        {"scanLatitudeMin", 67, {0xE3, 0xFF}},  // -29
        {"scanLatitudeMax", 69, {29, 0}},
        {"scanLatitudeMax", 69, {91, 0}},
        {"topocentric", 71, {2}},
        {"refraction", 72, {255}},
        {"mapType", 73, {3}},
        {"sunsetKind", 74, {'G'}},
        {"temperatureC", 75, {0xFF, 0xFF}},
        {"temperatureC", 75, {51, 0}},
        {"pressureMb", 77, {0xF3, 0x01}},  // 499
        {"pressureMb", 77, {0xD1, 0x07}},  // 2001
        {"yallopTime", 79, {2}},
        {"yallopTime", 79, {200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " at " + std::to_string(c.at));
        Settings base;
        base.defaultPlaceName = "LONDON";
        if (c.at == 21) base.summerEndWeekday = "Day";
        std::vector<std::uint8_t> bytes = Record(base);
        std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.at));

        Settings decoded;
        decoded.criterion = 7;
        std::string problem;
        EXPECT_EQ(DecodeSettingsRecord(bytes, decoded, problem), SettingsDecodeStatus::OutOfRange);
        EXPECT_EQ(problem.rfind(std::string(c.field) + " is ", 0), 0u) << problem;
        EXPECT_EQ(decoded.criterion, 7);  // left alone

        ScratchDirectory dir;
        WriteBytes("DEFAULTS.HX", bytes);
        HeadlessProgram h;
        ScreenAtPause clock(h);
        h.p.dev.clock = &clock;
        LoadSettings(h.p);
        EXPECT_EQ(h.p.settings.defaultPlaceName, "MAKKAH");  // the defaults, not LONDON
        EXPECT_EQ(h.p.settings.criterion, 12);
        EXPECT_EQ(h.p.settings.scanLatitudeMin, -60);
        EXPECT_FALSE(fs::exists("DEFAULTS.HX"));
        EXPECT_EQ(ReadWholeFile("DEFAULTS.HX.bad"), bytes);  // kept aside for inspection
        EXPECT_NE(clock.shown.find(problem), std::string::npos) << problem;  // and the user is told why
    }
}

TEST(LoadSettings, SecondDamagedFileKeepsTheFirstCopy) {
    ScratchDirectory dir;
    const std::vector<std::uint8_t> first(10, 1), second(20, 2);
    WriteBytes("DEFAULTS.HX.bad", first);
    WriteBytes("DEFAULTS.HX", second);
    HeadlessProgram h;
    LoadSettings(h.p);
    EXPECT_EQ(ReadWholeFile("DEFAULTS.HX.bad"), first);
    EXPECT_EQ(ReadWholeFile("DEFAULTS.HX.bad2"), second);
}

TEST(LoadSettings, UnwritableDirectoryKeepsDefaults) {
    ScratchDirectory dir;
    HeadlessProgram h;
    {
        test::FullDisk full;  // the new file cannot be written
        LoadSettings(h.p);
    }
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(h.p.settings.criterion, 12);
    EXPECT_EQ(h.clock.Milliseconds(), 5000u);
}

TEST(LoadSettings, UnreadableFileIsLeftAloneAndTheDefaultsServeThisRun) {
    // A link to /proc/self/mem cannot be read by anyone, root included; a
    // directory, a FIFO and /dev/zero are not settings files; none of them
    // is replaced, moved or blocks.
    struct Case {
        const char* what;
        const char* message;
    };
    const Case cases[] = {
        {"unreadable", "DEFAULTS.HX cannot be read (Input/output error)."},
        {"directory", "DEFAULTS.HX is a directory."},
        {"fifo", "DEFAULTS.HX is not a regular file."},
        {"zero", "DEFAULTS.HX is not a regular file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDirectory dir;
        const std::string what = c.what;
        if (what == "unreadable") fs::create_symlink("/proc/self/mem", "DEFAULTS.HX");
        if (what == "directory") fs::create_directory("DEFAULTS.HX");
        if (what == "fifo") {
            ASSERT_EQ(::mkfifo("DEFAULTS.HX", 0600), 0);
        }
        if (what == "zero") fs::create_symlink("/dev/zero", "DEFAULTS.HX");
        const fs::file_status before = fs::symlink_status("DEFAULTS.HX");
        HeadlessProgram h;
        ScreenAtPause clock(h);
        h.p.dev.clock = &clock;
        h.p.settings.criterion = 3;
        LoadSettings(h.p);
        EXPECT_EQ(h.p.settings.criterion, 12);
        EXPECT_NE(clock.shown.find(c.message), std::string::npos) << clock.shown;
        EXPECT_NE(clock.shown.find("The defaults are used for this run"), std::string::npos) << clock.shown;
        EXPECT_EQ(clock.shown.find("not present"), std::string::npos);
        EXPECT_EQ(Entries(), std::vector<std::string>{"DEFAULTS.HX"});  // no copy, no new file
        EXPECT_EQ(fs::symlink_status("DEFAULTS.HX").type(), before.type());
    }
}

TEST(SaveSettings, ALinkAtTheNameIsReplacedNeverWrittenThrough) {
    ScratchDirectory dir;
    WriteBytes("precious.txt", {'k', 'e', 'e', 'p'});
    fs::create_symlink("precious.txt", "DEFAULTS.HX");
    HeadlessProgram h;
    h.p.settings.criterion = 5;
    ASSERT_TRUE(SaveSettingsFile(h.p));
    EXPECT_EQ(ReadWholeFile("precious.txt"), (std::vector<std::uint8_t>{'k', 'e', 'e', 'p'}));
    EXPECT_FALSE(fs::is_symlink("DEFAULTS.HX"));
    EXPECT_EQ(ReadWholeFile("DEFAULTS.HX"), Record(h.p.settings));
}

// Two programs saving DEFAULTS.HX in turn: what the first saved stays where
// the second did not change it.
TEST(SaveSettings, SavedMeanwhileKeepTheFieldsNotChangedHere) {
    ScratchDirectory dir;
    HeadlessProgram one, two;
    ASSERT_TRUE(SaveSettingsFile(one.p));  // the defaults, as the first start writes them
    ASSERT_EQ(LoadSettingsFile(one.p).status, SettingsLoadStatus::Loaded);
    ASSERT_EQ(LoadSettingsFile(two.p).status, SettingsLoadStatus::Loaded);
    one.p.settings.criterion = 5;
    ASSERT_TRUE(SaveSettingsFile(one.p));
    two.p.settings.mapType = 2;
    ASSERT_TRUE(SaveSettingsFile(two.p));
    Settings disk;
    ASSERT_EQ(DecodeSettingsRecord(*ReadWholeFile(kSettingsFileName), disk), SettingsDecodeStatus::Ok);
    EXPECT_EQ(disk.criterion, 5);
    EXPECT_EQ(disk.mapType, 2);
    EXPECT_EQ(two.p.settings.criterion, 12);  // the settings in force here stay
    // A later save with nothing changed here keeps the other program's field too.
    ASSERT_TRUE(SaveSettingsFile(two.p));
    ASSERT_EQ(DecodeSettingsRecord(*ReadWholeFile(kSettingsFileName), disk), SettingsDecodeStatus::Ok);
    EXPECT_EQ(disk.criterion, 5);
    EXPECT_EQ(disk.mapType, 2);
}

TEST(SaveSettings, Answers) {
    struct Case {
        std::string keys;
        bool written;
    };
    for (const Case& c : {Case{"y", true}, Case{"\rY", true}, Case{"n", false}, Case{"\x1b", false}}) {
        SCOPED_TRACE(c.keys);
        ScratchDirectory dir;
        const std::vector<std::uint8_t> old = Record(Settings{});
        WriteBytes("DEFAULTS.HX", old);
        HeadlessProgram h;
        h.p.settings.criterion = 9;
        h.p.settings.yearWritten = 2026;
        h.keys.Type(c.keys);
        SaveSettings(h.p);
        EXPECT_TRUE(h.ScreenContains("SAVE THESE DEFAULTS TO DISK (Y/N) ? "));
        EXPECT_EQ(h.keys.Remaining(), 0u);
        const auto now = ReadWholeFile("DEFAULTS.HX");
        ASSERT_TRUE(now);
        EXPECT_EQ(*now == old, !c.written);
        if (c.written) {
            Settings back;
            ASSERT_EQ(DecodeSettingsRecord(*now, back), SettingsDecodeStatus::Ok);
            EXPECT_EQ(back.criterion, 9);
            EXPECT_EQ((*now)[16] | ((*now)[17] << 8), 2026);
        }
        // Edited values stay in force whatever the answer.
        EXPECT_EQ(h.p.settings.criterion, 9);
    }
}

TEST(SaveSettings, FailedWriteKeepsTheOldFile) {
    ScratchDirectory dir;
    const std::vector<std::uint8_t> old = Record(Settings{});
    WriteBytes("DEFAULTS.HX", old);
    HeadlessProgram h;
    h.p.settings.criterion = 9;
    h.keys.Type("Y");
    {
        test::FullDisk full;
        SaveSettings(h.p);
    }
    EXPECT_TRUE(h.ScreenContains("WARNING !"));
    EXPECT_TRUE(h.ScreenContains("Unable to write to disk"));
    EXPECT_EQ(ReadWholeFile("DEFAULTS.HX"), old);
    EXPECT_EQ(Entries(), std::vector<std::string>{"DEFAULTS.HX"});
    EXPECT_EQ(h.clock.Milliseconds(), 3000u);
}

TEST(ResetDefaults, BasicAndAdvanced) {
    HeadlessProgram h;
    Settings& s = h.p.settings;
    s.timeMode = 1;
    s.monitorType = 'B';
    s.mapType = 2;
    s.maxStarMagnitude = 7;
    s.criterion = 1;
    s.sunsetKind = 'T';
    h.p.time.SummerTimeInForce = 1;
    ResetBasicDefaults(h.p);
    EXPECT_EQ(s.timeMode, 0);
    EXPECT_EQ(s.monitorType, 'C');
    EXPECT_EQ(s.mapType, 0);
    EXPECT_EQ(s.maxStarMagnitude, 5);
    EXPECT_EQ(h.p.time.SummerTimeInForce, 0);
    EXPECT_EQ(h.p.time.CurrentDateTime.year, 2001);
    EXPECT_EQ(h.p.CurrentPlace.name, "MAKKAH");
    EXPECT_EQ(h.p.CurrentPlace.latitude.Value(), Real6(21.4225L).Value());
    EXPECT_EQ(s.criterion, 1);  // advanced settings untouched
    ResetAdvancedDefaults(h.p);
    EXPECT_EQ(s.criterion, 12);
    EXPECT_EQ(s.sunsetKind, 'A');
    EXPECT_EQ(s.rgoMaxRelativeAzimuth.Value(), Real6(0.2L).Value());
}

}  // namespace
}  // namespace hilalix
