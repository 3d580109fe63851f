#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "atlas/atlas_file.hpp"
#include "atlas/ui/atlas_screens.hpp"
#include "atlas_test_support.hpp"
#include "platform/colors.hpp"
#include "platform/keyboard.hpp"
#include "state/program.hpp"
#include "support/full_disk.hpp"

namespace hilalix {
namespace {

using test::AtlasBytes;
using test::HeadlessProgram;
using test::NumberedNames;
using test::ReadAtlasOnDisk;
using test::ScratchDirectory;
using test::WriteAtlas;

// Runs the atlas menu until the script ends with "X".
void RunAtlasWith(HeadlessProgram& h, const std::string& keys) {
    h.keys.Type(keys);
    RunAtlas(h.p, 0);
    EXPECT_EQ(h.keys.Remaining(), 0u);
}

TEST(LoadAtlas, MissingFileWithoutShippedAtlasIsCreatedWithGreenwich) {
    ScratchDirectory dir;
    HeadlessProgram h;
    h.p.run.dataDirectory.clear();
    LoadAtlas(h.p);
    EXPECT_EQ(std::filesystem::file_size("TOWNS.DAT"), 98u);
    const Atlas disk = ReadAtlasOnDisk();
    ASSERT_EQ(disk.placeCount, 1);
    EXPECT_EQ(disk.AtlasTable[1], GreenwichRecord());
    EXPECT_EQ(LoadedAtlas(h.p).placeCount, 1);
    EXPECT_EQ(h.clock.Milliseconds(), 4000u);  // both messages were left to be read
}

// A clock that keeps the screen as it stood at every pause.
struct ScreenAtEveryPause : VirtualClock {
    explicit ScreenAtEveryPause(const HeadlessProgram& program) : h(program) {}
    void Delay(int milliseconds) override {
        VirtualClock::Delay(milliseconds);
        shown.push_back({h.Row(1), h.Row(2), h.Row(3)});
        if (also) also();
    }
    std::function<void()> also;  // more to keep at each pause
    const HeadlessProgram& h;
    std::vector<std::vector<std::string>> shown;
};

TEST(LoadAtlas, CreationMessagesShareTheSecondLine) {
    ScratchDirectory dir;
    HeadlessProgram h;
    ScreenAtEveryPause clock(h);
    h.p.dev.clock = &clock;
    h.p.run.dataDirectory.clear();
    LoadAtlas(h.p);
    const std::vector<std::vector<std::string>> expected = {
        {"File called TOWNS.DAT not present in same directory...", "Creating a new file....", ""},
        {"File called TOWNS.DAT not present in same directory...",
         "Creating a new file....New TOWNS.DAT has been created", ""},
    };
    EXPECT_EQ(clock.shown, expected);
    EXPECT_EQ(h.Row(1), "");  // cleared afterwards
}

TEST(LoadAtlas, MissingFileIsCopiedFromTheShippedAtlas) {
    ScratchDirectory dir;
    HeadlessProgram h;
    ScreenAtEveryPause clock(h);
    h.p.dev.clock = &clock;
    LoadAtlas(h.p);
    // Said so: a copy (not "Creating a new file"), and what it holds.
    ASSERT_EQ(clock.shown.size(), 2u);
    EXPECT_EQ(clock.shown[0][1], "Copying the shipped atlas....");
    EXPECT_EQ(clock.shown[1][1], "Copying the shipped atlas....New TOWNS.DAT has been created");
    EXPECT_EQ(clock.shown[1][2], "as a copy of the atlas shipped with the program (698 places).");
    EXPECT_EQ(clock.Milliseconds(), 4000u);
    const auto shipped = ReadWholeFile((test::SourceDataDirectory() / "TOWNS.DAT").string());
    ASSERT_TRUE(shipped.has_value());
    EXPECT_EQ(ReadWholeFile("TOWNS.DAT"), shipped);
    EXPECT_GT(LoadedAtlas(h.p).placeCount, 300);
}

TEST(LoadAtlas, DamagedFilesLoadWhatIsThereAndAreKeptAsideOnSaving) {
    struct Case { int listed, present, loaded; const char* note; };
    const Case cases[] = {
        {5, 3, 3, "TOWNS.DAT is cut short: it lists 5 places, 3 found and loaded."},
        {1500, 1200, 1000, "TOWNS.DAT lists 1500 places, more than 1000: 1000 loaded."},
    };
    for (const auto& c : cases) {
        ScratchDirectory dir;
        HeadlessProgram h;
        auto bytes = AtlasBytes(NumberedNames(c.present));
        bytes[0] = static_cast<std::uint8_t>(c.listed & 0xFF);
        bytes[1] = static_cast<std::uint8_t>(c.listed >> 8);
        WriteFileAtomically("TOWNS.DAT", bytes);
        EXPECT_THROW(LoadAtlas(h.p), ScriptExhausted);  // loaded, the note waiting for a key
        EXPECT_EQ(LoadedAtlas(h.p).placeCount, c.loaded);
        EXPECT_TRUE(h.ScreenContains(c.note)) << c.note;
        EXPECT_EQ(ReadWholeFile("TOWNS.DAT"), bytes);  // loading writes nothing

        // Deleting a place saves; the damaged original is kept first (a key
        // after the note that says so).
        RunAtlasWith(h, "2paab\r  X");
        EXPECT_EQ(ReadWholeFile("TOWNS.DAT.bad"), bytes);
        EXPECT_EQ(ReadAtlasOnDisk().placeCount, c.loaded - 1);
        EXPECT_FALSE(LoadedAtlas(h.p).loadedDamaged);
    }
}

// Something other than a file at TOWNS.DAT or TOWNZONE.TXT: a note naming
// it, no places (or no zone names), and a later save never replaces it.
TEST(LoadAtlas, WhatIsNotAFileIsNamedAndNeverReplaced) {
    struct Case {
        const char* what;
        const char* note;
    };
    const Case cases[] = {
        {"directory", "TOWNS.DAT is a directory: no places loaded."},
        {"fifo", "TOWNS.DAT is not a regular file: no places loaded."},
        {"zero", "TOWNS.DAT is not a regular file: no places loaded."},
        {"unreadable", "TOWNS.DAT cannot be read (Input/output error): no places loaded."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDirectory dir;
        const std::string what = c.what;
        if (what == "directory") std::filesystem::create_directory("TOWNS.DAT");
        if (what == "fifo") {
            ASSERT_EQ(::mkfifo("TOWNS.DAT", 0600), 0);
        }
        if (what == "zero") std::filesystem::create_symlink("/dev/zero", "TOWNS.DAT");
        if (what == "unreadable") std::filesystem::create_symlink("/proc/self/mem", "TOWNS.DAT");
        const auto before = std::filesystem::symlink_status("TOWNS.DAT").type();
        HeadlessProgram h;
        EXPECT_THROW(LoadAtlas(h.p), ScriptExhausted);  // the note waits for a key
        EXPECT_TRUE(h.ScreenContains(c.note)) << c.note;
        EXPECT_EQ(LoadedAtlas(h.p).placeCount, 0);
        EXPECT_FALSE(SaveAtlasFile(h.p).ok);
        EXPECT_EQ(std::filesystem::symlink_status("TOWNS.DAT").type(), before);
    }
    ScratchDirectory dir;
    WriteAtlas(NumberedNames(3));
    std::filesystem::remove("TOWNZONE.TXT");
    std::filesystem::create_directory("TOWNZONE.TXT");
    HeadlessProgram h;
    LoadAtlas(h.p);
    EXPECT_TRUE(h.ScreenContains("TOWNZONE.TXT is a directory: time-zone names are not used."));
    EXPECT_EQ(LoadedAtlas(h.p).placeCount, 3);
    EXPECT_FALSE(SaveAtlasFile(h.p).ok);
    EXPECT_TRUE(std::filesystem::is_directory("TOWNZONE.TXT"));
}

// The shipped atlas cut short, 407 of its 698 places there: the note stays
// until a key (no timed pause a user could miss), and the first save keeps
// the whole damaged file aside before it replaces it, saying where.
TEST(LoadAtlas, TruncatedAtlasIsToldUntilAKeyAndKeptAsideBeforeTheFirstSave) {
    ScratchDirectory dir;
    const auto shipped = ReadWholeFile((test::SourceDataDirectory() / "TOWNS.DAT").string());
    ASSERT_TRUE(shipped.has_value());
    ASSERT_EQ(shipped->size(), 699u * kAtlasRecordSize);
    const std::vector<std::uint8_t> cut(shipped->begin(), shipped->begin() + 408 * kAtlasRecordSize);
    WriteFileAtomically("TOWNS.DAT", cut);
    const std::string note = "TOWNS.DAT is cut short: it lists 698 places, 407 found and loaded.";

    HeadlessProgram waiting;
    EXPECT_THROW(LoadAtlas(waiting.p), ScriptExhausted);  // still showing the note
    EXPECT_TRUE(waiting.ScreenContains(note));
    EXPECT_TRUE(waiting.ScreenContains("The file is copied aside before the atlas is next saved. Press a key"));
    EXPECT_EQ(waiting.clock.Milliseconds(), 0u);

    HeadlessProgram h;
    h.keys.Type("x");
    LoadAtlas(h.p);
    EXPECT_EQ(LoadedAtlas(h.p).placeCount, 407);
    EXPECT_EQ(ReadWholeFile("TOWNS.DAT"), cut);  // loading writes nothing
    const std::string first = LoadedAtlas(h.p).AtlasTable[1].name;
    h.keys.Type("2" + first + "\r ");
    EXPECT_THROW(RunAtlas(h.p, 0), ScriptExhausted);  // the note on the copy waits
    EXPECT_TRUE(h.ScreenContains("The damaged atlas file is kept as TOWNS.DAT.bad."));
    // The copy holds the file as it was, which the save has since replaced:
    // it was made first.
    EXPECT_EQ(ReadWholeFile("TOWNS.DAT.bad"), cut);
    EXPECT_EQ(ReadAtlasOnDisk().placeCount, 406);
}

TEST(LoadAtlas, PlaceWithImpossibleValuesIsSkippedAndTheFileKeptAsideOnSaving) {
    ScratchDirectory dir;
    HeadlessProgram h;
    auto bytes = AtlasBytes(NumberedNames(3));
    AtlasRecord bad = test::TestTown("PBAD");
    bad.zone = std::numeric_limits<float>::quiet_NaN();
    const AtlasRecordBytes b = EncodeAtlasRecord(bad);
    bytes.insert(bytes.end(), b.begin(), b.end());
    bytes[0] = 4;
    WriteFileAtomically("TOWNS.DAT", bytes);
    EXPECT_THROW(LoadAtlas(h.p), ScriptExhausted);  // loaded, the note waiting for a key
    EXPECT_EQ(LoadedAtlas(h.p).placeCount, 3);
    EXPECT_TRUE(h.ScreenContains("TOWNS.DAT: skipped PBAD (zone)."));
    EXPECT_TRUE(LoadedAtlas(h.p).loadedDamaged);

    RunAtlasWith(h, "2paab\r  X");  // a deletion saves (a key after the note on the copy)
    EXPECT_EQ(ReadWholeFile("TOWNS.DAT.bad"), bytes);
    EXPECT_EQ(ReadAtlasOnDisk().placeCount, 2);
}

// Nowhere to write (a read-only directory, a full disk): the program goes on
// with the shipped atlas (or GREENWICH) unsaved, says so under the save's
// warning, and a later save warns again.
TEST(LoadAtlas, UnwritableDirectoryWorksOnTheAtlasUnsaved) {
    struct Case { bool shipped; int places; const char* line; } cases[] = {
        {true, 698, "The atlas shipped with the program is used as it is (698 places);"},
        {false, 1, "The atlas holds the single place GREENWICH;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScratchDirectory dir;
        HeadlessProgram h;
        ScreenAtEveryPause clock(h);
        h.p.dev.clock = &clock;
        std::string underTheBox;
        clock.also = [&] { underTheBox = h.Row(5); };
        if (!c.shipped) h.p.run.dataDirectory.clear();
        {
            test::FullDisk full;
            LoadAtlas(h.p);
        }
        EXPECT_FALSE(std::filesystem::exists("TOWNS.DAT"));
        EXPECT_EQ(LoadedAtlas(h.p).placeCount, c.places);
        ASSERT_EQ(clock.shown.size(), 2u);
        EXPECT_NE(clock.shown[1][2].find("Unable to write data to disk"), std::string::npos) << clock.shown[1][2];
        EXPECT_FALSE(h.ScreenContains("HALTING"));
        EXPECT_EQ(underTheBox, c.line);
        EXPECT_EQ(h.Row(1), "");  // cleared afterwards
        h.p.dev.clock = &h.clock;
        {
            test::FullDisk full;
            SaveAtlas(h.p);
        }
        EXPECT_TRUE(h.ScreenContains("Unable to write data to disk"));
        EXPECT_FALSE(std::filesystem::exists("TOWNS.DAT"));
    }
}

TEST(SaveAtlas, FailedSaveWarnsAndLeavesTheFileAlone) {
    ScratchDirectory dir;
    HeadlessProgram h;
    WriteAtlas({"AA", "BB"});
    const auto before = ReadWholeFile("TOWNS.DAT");
    LoadAtlas(h.p);
    Atlas shorter = LoadedAtlas(h.p);
    shorter.placeCount = 1;
    ReplaceAtlas(h.p, shorter);
    {
        test::FullDisk full;
        SaveAtlas(h.p);
    }
    EXPECT_TRUE(h.ScreenContains("Unable to write data to disk"));
    EXPECT_EQ(h.clock.Milliseconds(), 3000u);
    EXPECT_EQ(ReadWholeFile("TOWNS.DAT"), before);
}

TEST(AddPlace, RefusesWhenTheAtlasIsFull) {
    ScratchDirectory dir;
    HeadlessProgram h;
    WriteAtlas(NumberedNames(kMaxPlaces));
    const auto before = ReadWholeFile("TOWNS.DAT");
    h.keys.Type("1");
    EXPECT_THROW(RunAtlas(h.p, 0), ScriptExhausted);
    EXPECT_EQ(h.Row(6), "The atlas is full (1000 places): delete a place first.");
    EXPECT_EQ(h.Row(8), "Press SPACE BAR to return to Atlas Menu...");
    h.keys.Type(" X");
    RunAtlas(h.p, 0);
    EXPECT_EQ(ReadWholeFile("TOWNS.DAT"), before);
}

TEST(AddPlace, EmptyOrExistingNameChangesNothing) {
    struct Case { const char* keys; const char* message; };
    const Case cases[] = {{"\r", nullptr}, {"paab\r", "This town already exists in database!"}};
    for (const auto& c : cases) {
        ScratchDirectory dir;
        HeadlessProgram h;
        WriteAtlas(NumberedNames(3));
        const auto before = ReadWholeFile("TOWNS.DAT");
        h.keys.Type(std::string("1") + c.keys);
        EXPECT_THROW(RunAtlas(h.p, 0), ScriptExhausted);  // waiting at the SPACE prompt
        if (c.message) { EXPECT_TRUE(h.ScreenContains(c.message)); }
        h.keys.Type(" X");
        RunAtlas(h.p, 0);
        EXPECT_EQ(ReadWholeFile("TOWNS.DAT"), before);
    }
}

TEST(AddPlace, EmptyNameShowsNothingBeforeThePrompt) {
    ScratchDirectory dir;
    HeadlessProgram h;
    WriteAtlas(NumberedNames(3));
    h.keys.Type("1\r");
    EXPECT_THROW(RunAtlas(h.p, 0), ScriptExhausted);
    EXPECT_EQ(h.Row(6), "Name of town to be added:");
    EXPECT_EQ(h.Row(7), "");
    EXPECT_EQ(h.Row(8), "Press SPACE BAR to return to Atlas Menu...");
}

TEST(AddPlace, StoresTheEnteredPlaceWithTheZoneShownOnEnter) {
    ScratchDirectory dir;
    HeadlessProgram h;
    WriteAtlas(NumberedNames(3));
    h.p.CurrentPlace.zone = 7.5L * 15;  // the zone shown as current is the one stored, not the suggestion -7
    // name, country, N 33:30, W 112:05, ENTER at the zone, height 340, summer time yes
    RunAtlasWith(h, "1phoenix\rusa\rS33\r30\rW112\r5\r\r340\rY X");
    const Atlas disk = ReadAtlasOnDisk();
    ASSERT_EQ(disk.placeCount, 4);
    const AtlasRecord& r = disk.AtlasTable[4];
    EXPECT_EQ(r.name, "PHOENIX");
    EXPECT_EQ(r.country, "USA");
    EXPECT_FLOAT_EQ(r.latitude, -33.5f);
    EXPECT_FLOAT_EQ(r.longitude, -(112.0f + 5.0f / 60));
    EXPECT_EQ(r.zone, 7.5f * 15);
    EXPECT_EQ(r.height, 340);
    EXPECT_EQ(r.summerTime, 1);
    EXPECT_EQ(r.count, 0);
}

TEST(DeletePlace, MovesTheLastPlaceIntoTheGap) {
    ScratchDirectory dir;
    HeadlessProgram h;
    WriteAtlas({"ECHO", "BRAVO", "DELTA", "ALPHA", "CHARLIE"});
    RunAtlasWith(h, "2echo\r X");
    const Atlas disk = ReadAtlasOnDisk();
    ASSERT_EQ(disk.placeCount, 4);
    EXPECT_EQ(disk.AtlasTable[1].name, "CHARLIE");
    EXPECT_EQ(disk.AtlasTable[4].name, "ALPHA");
    // The table view still lists them by name.
    h.keys.Type("4");
    EXPECT_THROW(RunAtlas(h.p, 0), ScriptExhausted);
    EXPECT_EQ(h.Row(5).rfind("1:   ALPHA ", 0), 0u);
    EXPECT_EQ(h.Row(11).rfind("4:   DELTA ", 0), 0u);
}

TEST(DeletePlace, RemovesEveryPlaceOfTheNameAndNoOther) {
    ScratchDirectory dir;
    HeadlessProgram h;
    WriteAtlas({"AA", "XX", "BB", "CC", "XX"});
    RunAtlasWith(h, "2xx\r X");
    const Atlas disk = ReadAtlasOnDisk();
    ASSERT_EQ(disk.placeCount, 3);
    EXPECT_EQ(disk.AtlasTable[1].name, "AA");
    EXPECT_EQ(disk.AtlasTable[2].name, "CC");
    EXPECT_EQ(disk.AtlasTable[3].name, "BB");
}

TEST(DeletePlace, UnknownNameWritesNothing) {
    ScratchDirectory dir;
    HeadlessProgram h;
    WriteAtlas(NumberedNames(3));
    const auto before = ReadWholeFile("TOWNS.DAT");
    h.keys.Type("2nowhere\r");
    EXPECT_THROW(RunAtlas(h.p, 0), ScriptExhausted);
    EXPECT_TRUE(h.ScreenContains("Town not found in database, please check spelling."));
    h.keys.Type(" X");
    RunAtlas(h.p, 0);
    EXPECT_EQ(ReadWholeFile("TOWNS.DAT"), before);
}

TEST(ChangePlace, EnterKeepsEveryValue) {
    ScratchDirectory dir;
    HeadlessProgram h;
    WriteAtlas({"AA", "BB"});
    // Stored zone +1 h, shown as current, kept by ENTER.
    RunAtlasWith(h, "3bb\r\r\r\r\r\r\r\r\r\r\r\r X");
    EXPECT_EQ(ReadWholeFile("TOWNS.DAT"), AtlasBytes({"AA", "BB"}));
}

// Apia keeps UTC+13 although its longitude suggests -11: ENTER keeps the zone
// the box shows as current.
TEST(ChangePlace, EnterKeepsAZoneThatIsNotTheSuggestion) {
    ScratchDirectory dir;
    HeadlessProgram h;
    auto bytes = AtlasBytes({"APIA"});
    AtlasRecord r = test::TestTown("APIA", -13.8333f, -171.7667f);
    r.zone = 13.0f * 15;
    const auto encoded = EncodeAtlasRecord(r);
    std::copy(encoded.begin(), encoded.end(), bytes.begin() + kAtlasRecordSize);
    WriteFileAtomically("TOWNS.DAT", bytes);
    h.keys.Type("3apia\r" + std::string(8, '\r'));  // up to the zone
    EXPECT_THROW(RunAtlas(h.p, 0), ScriptExhausted);
    EXPECT_EQ(h.screen.RowText(2).substr(1, 26), "Current Time Zone = 13.00 ");
    HeadlessProgram again;
    RunAtlasWith(again, "3apia\r" + std::string(11, '\r') + " X");
    EXPECT_EQ(ReadAtlasOnDisk().AtlasTable[1].zone, 13.0f * 15);
}

// Zones from -12 to +14 h can be typed; a stored zone outside them (the
// file allows 14 h west) is not proposed: the suggestion is.
TEST(EnterPlaceCoordinates, ZonesOfCivilTime) {
    struct Case { const char* zoneKeys; int zoneDegrees; char zoneLetter; long double stored; };
    const Case cases[] = {
        {"14\r", 0, 'E', 14.0L},   // the Line Islands of Kiribati
        {"-12\r", 0, 'E', -12.0L},
        {"\r", 195, 'W', -11.0L},  // 13 h west cannot be typed: ENTER takes the suggestion
    };
    const std::string coordinates = "S13\r50\rW171\r46\r";
    for (const Case& c : cases) {
        HeadlessProgram h;
        h.screen.GotoXY(1, 9);
        h.keys.Type(coordinates + c.zoneKeys + "2\rN");
        EnterPlaceCoordinates(h.p, 0, 0, 0, 0, c.zoneDegrees, 0, 0, 0, 'N', 'E', c.zoneLetter);
        EXPECT_EQ(h.keys.Remaining(), 0u) << c.zoneKeys;
        EXPECT_EQ(h.p.CurrentPlace.zone.Value(), c.stored * 15) << c.zoneKeys;
    }
    for (const char* outside : {"14.5\r", "-12.5\r"}) {
        HeadlessProgram h;
        h.screen.GotoXY(1, 9);
        h.keys.Type(coordinates + outside);
        EXPECT_THROW(EnterPlaceCoordinates(h.p, 0, 0, 0, 0, 0, 0, 0, 0, 'N', 'E', 'E'), ScriptExhausted);
        EXPECT_EQ(h.screen.RowText(3).substr(1, 45), "       Number is outside the range, try again") << outside;
    }
}

TEST(ChangePlace, SixtyMinutesCarryIntoTheDegreesSoEnterAcceptsThem) {
    ScratchDirectory dir;
    HeadlessProgram h;
    auto bytes = AtlasBytes({"AA"});
    AtlasRecord r = test::TestTown("AA", 10.9999f, -20.99999f);
    const auto encoded = EncodeAtlasRecord(r);
    std::copy(encoded.begin(), encoded.end(), bytes.begin() + kAtlasRecordSize);
    WriteFileAtomically("TOWNS.DAT", bytes);
    RunAtlasWith(h, "3aa\r" + std::string(11, '\r') + " X");
    const Atlas disk = ReadAtlasOnDisk();  // accepted, and kept as stored
    EXPECT_EQ(disk.AtlasTable[1].latitude, 10.9999f);
    EXPECT_EQ(disk.AtlasTable[1].longitude, -20.99999f);
}

// ENTER at every field keeps the stored coordinates to the last digit, not
// rounded to the minute the proposals show; a field typed anew is taken.
TEST(ChangePlace, EnterKeepsTheStoredCoordinatesExactly) {
    struct Case {
        const char* keys;  // after the name, country and blank line
        float latitude, longitude;
    };
    const Case cases[] = {
        {"\r\r\r\r\r\r\r\r\r", 12.77944f, 45.03667f},          // Aden: 12 47' N, 45 02' E as proposed
        {"\r13\r\r\r\r\r\r\r\r", 13.0f + 47.0f / 60, 45.03667f},  // new degrees: typed, to the minute
        {"\r\r\r\r\r3\r\r\r\r", 12.77944f, 45.05f},              // new longitude minutes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        ScratchDirectory dir;
        HeadlessProgram h;
        auto bytes = AtlasBytes({"ADEN"});
        AtlasRecord r = test::TestTown("ADEN", 12.77944f, 45.03667f);
        r.zone = 3.0f * 15;
        const auto encoded = EncodeAtlasRecord(r);
        std::copy(encoded.begin(), encoded.end(), bytes.begin() + kAtlasRecordSize);
        WriteFileAtomically("TOWNS.DAT", bytes);
        RunAtlasWith(h, std::string("3aden\r\r\r") + c.keys + "\r\r X");
        const Atlas disk = ReadAtlasOnDisk();
        EXPECT_FLOAT_EQ(disk.AtlasTable[1].latitude, c.latitude);
        EXPECT_FLOAT_EQ(disk.AtlasTable[1].longitude, c.longitude);
        EXPECT_EQ(disk.AtlasTable[1].zone, 45.0f);
    }
}

TEST(ChangePlace, NewNameAndCountry) {
    ScratchDirectory dir;
    HeadlessProgram h;
    WriteAtlas({"AA", "BB"});
    RunAtlasWith(h, "3bb\rbee\rhive\r" + std::string(6, '\r') + "0\r\rN X");
    const Atlas disk = ReadAtlasOnDisk();
    EXPECT_EQ(disk.AtlasTable[2].name, "BEE");
    EXPECT_EQ(disk.AtlasTable[2].country, "HIVE");
    EXPECT_EQ(disk.AtlasTable[2].zone, 0.0f);
    EXPECT_EQ(disk.AtlasTable[2].latitude, 10.0f);
}

TEST(RunAtlas, EscapeInsideAnActionWritesNothing) {
    ScratchDirectory dir;
    HeadlessProgram h;
    WriteAtlas({"AA", "BB"});
    const auto before = ReadWholeFile("TOWNS.DAT");
    h.keys.Type("1new\rland\rN\x1b" "X");
    RunAtlas(h.p, 0);
    EXPECT_EQ(ReadWholeFile("TOWNS.DAT"), before);
}

TEST(AtlasMenu, ShowsItsItemsAndStartsOnViewData) {
    HeadlessProgram h;
    h.p.shell.AbortFlag = 1;
    h.keys.Type("X");
    EXPECT_EQ(AtlasMenu(h.p), 5);
    EXPECT_EQ(h.p.shell.AbortFlag, 0);
    const std::string frame(1, static_cast<char>(176));
    EXPECT_EQ(h.Row(7), std::string(16, ' ') + frame + "          A T L A S   D A T A B A S E         " + frame);
    EXPECT_EQ(h.screen.At(30, 7).attr, (Green << 4) | White);
    const char* const items[] = {" 1. Add data", " 2. Delete data", " 3. Change data", " 4. View data",
                                 " X. Exit to Main Menu"};
    for (int i = 0; i < 5; ++i) {
        std::string item = items[i];
        item.resize(33, ' ');
        EXPECT_EQ(h.screen.RowText(11 + i).substr(17, 13 + 33), std::string(13, ' ') + item);
        // The highlight bar stands on "4. View data" when the menu opens.
        EXPECT_EQ(h.screen.At(31, 11 + i).attr, i == 3 ? (Blue << 4) | White : Yellow) << i;
    }
    EXPECT_EQ(h.screen.RowText(22).substr(21, 37), "Use cursor keys or 1-4 to make choice");
    EXPECT_EQ(h.screen.At(21, 22).ch, ' ');
}

TEST(AtlasMenu, Keys) {
    struct Case { std::vector<std::uint8_t> scans; const char* keys; int choice; };
    const Case cases[] = {
        {{}, "\r", 4},
        {{}, "1", 1},
        {{}, "3", 3},
        {{}, "x", 5},
        {{}, "\x1b", 5},
        {{}, "790\r", 4},  // other keys are ignored
        {{Key::Down}, "\r", 5},
        {{Key::Down, Key::Right}, "\r", 1},  // wraps past the last item
        {{Key::Up, Key::Left}, "\r", 2},
        {{Key::Up, Key::Up, Key::Up, Key::Up}, "\r", 5},  // wraps past the first item
    };
    for (const auto& c : cases) {
        HeadlessProgram h;
        for (auto k : c.scans) h.keys.PressExtended(k);
        h.keys.Type(c.keys);
        EXPECT_EQ(AtlasMenu(h.p), c.choice) << c.keys << " after " << c.scans.size() << " moves";
        EXPECT_EQ(h.keys.Remaining(), 0u);
    }
}

TEST(EnterPlaceCoordinates, EachQuestionShowsItsProposal) {
    struct Case { int enters; const char* current; const char* accept; int promptRow; const char* prompt; };
    const Case cases[] = {
        {0, "Current Latitude = 21:25N", "Press ENTER x3 to accept or type in new latitude", 9,
         "LATITUDE OF TOWN ?"},
        {3, "Current Longitude = 39:50W", "Press ENTER x3 to accept or type in new longitude", 13,
         "LONGITUDE OF TOWN ?"},
        {6, "Current Time Zone = -2.50", "Press ENTER to accept or type in new Time Zone", 17,
         "TIME ZONE OF TOWN (-12.0 - 14.0) ? (SUGGEST: -3):"},
        {7, "Current Height above Sea Level (m) = 277", "Press ENTER to accept or type in new height", 18,
         "HEIGHT ABOVE SEA LEVEL IN METRES  (0-9999) ?"},
        {8, nullptr, nullptr, 19, "IS THIS TOWN INFLUENCED BY SUMMER TIME (Y/N) ?"},  // no box
    };
    for (const auto& c : cases) {
        HeadlessProgram h;
        h.screen.GotoXY(1, 9);
        h.keys.Type(std::string(static_cast<std::size_t>(c.enters), '\r'));
        EXPECT_THROW(EnterPlaceCoordinates(h.p, 21, 25, 39, 50, 37, 30, 277, 1, 'N', 'W', 'W'), ScriptExhausted);
        if (c.current) {
            EXPECT_EQ(h.screen.RowText(2).substr(1, std::string(c.current).size()), c.current) << c.enters;
            EXPECT_EQ(h.screen.RowText(3).substr(1, std::string(c.accept).size()), c.accept) << c.enters;
            EXPECT_EQ(h.screen.At(2, 2).attr >> 4, Cyan);
        } else {
            EXPECT_EQ(h.Row(2), "") << c.enters;
        }
        EXPECT_EQ(h.Row(c.promptRow).substr(0, std::string(c.prompt).size()), c.prompt) << c.enters;
    }
}

TEST(EnterPlaceCoordinates, EnterAcceptsEveryProposalShown) {
    HeadlessProgram h;
    h.screen.GotoXY(1, 9);
    h.keys.Type(std::string(9, '\r'));
    EnterPlaceCoordinates(h.p, 21, 25, 39, 50, 37, 30, 277, 1, 'N', 'W', 'W');
    EXPECT_EQ(h.keys.Remaining(), 0u);
    const Place& place = h.p.CurrentPlace;
    EXPECT_NEAR(place.latitude, 21.0L + 25.0L / 60, 1e-9L);
    EXPECT_NEAR(place.longitude, -(39.0L + 50.0L / 60), 1e-9L);
    EXPECT_EQ(place.zone.Value(), -2.5L * 15);  // as proposed, not the suggestion nearest(-39.83 / 15) = -3 h
    EXPECT_EQ(place.height, 277);
    EXPECT_EQ(place.summerTime, 1);
    EXPECT_EQ(h.Row(9), "");  // cleared, the cursor left at row 8
    EXPECT_EQ(h.screen.CursorRow(), 8);
    EXPECT_EQ(h.screen.CursorColumn(), 1);
}

// ENTER at every question: each answer is echoed in the form of its box.
TEST(EnterPlaceCoordinates, AnswersTakenWithEnterAreEchoedLikeTheBox) {
    HeadlessProgram h;
    h.screen.GotoXY(1, 9);
    h.keys.Type(std::string(7, '\r'));
    EXPECT_THROW(EnterPlaceCoordinates(h.p, 21, 25, 39, 0, 37, 30, 277, 1, 'N', 'W', 'W'), ScriptExhausted);
    EXPECT_EQ(h.Row(9), "LATITUDE OF TOWN ?  21:25N");
    EXPECT_EQ(h.Row(13), "LONGITUDE OF TOWN ? 39:00W");
    EXPECT_EQ(h.Row(16), "            Minutes (0-59): 0");
    EXPECT_EQ(h.Row(17), "TIME ZONE OF TOWN (-12.0 - 14.0) ? (SUGGEST: -3):  -2.50");
}

TEST(EnterPlaceCoordinates, TypedAnswersAreEchoedBesideTheQuestion) {
    HeadlessProgram h;
    h.screen.GotoXY(1, 9);
    // S 90 (no minutes asked), E 180 (none either), zone 5.5, height 12, no summer time
    h.keys.Type("S90\rE180\r5.5\r12\r");
    EXPECT_THROW(EnterPlaceCoordinates(h.p, 0, 0, 0, 0, 0, 0, 0, 0, 'N', 'E', 'E'), ScriptExhausted);
    EXPECT_EQ(h.Row(9), "LATITUDE OF TOWN ?  90:00S");
    EXPECT_EQ(h.Row(11), "            Degrees (0-90): 90");
    EXPECT_EQ(h.Row(12), "LONGITUDE OF TOWN ? 180:00E");
    EXPECT_EQ(h.Row(15).rfind("TIME ZONE OF TOWN (-12.0 - 14.0) ? (SUGGEST: 12):  5.50", 0), 0u);

    h.screen.ClrScr();
    h.screen.GotoXY(1, 9);
    h.keys.Type("S90\rE180\r5.5\r12\rN");
    EnterPlaceCoordinates(h.p, 0, 0, 0, 0, 0, 0, 0, 0, 'N', 'E', 'E');
    EXPECT_EQ(h.keys.Remaining(), 0u);
    EXPECT_EQ(h.p.CurrentPlace.latitude.Value(), -90.0L);
    EXPECT_EQ(h.p.CurrentPlace.longitude.Value(), 180.0L);
    EXPECT_EQ(h.p.CurrentPlace.zone.Value(), 5.5L * 15);
    EXPECT_EQ(h.p.CurrentPlace.height, 12);
    EXPECT_EQ(h.p.CurrentPlace.summerTime, 0);
}

TEST(BrowseAtlas, PagesThroughTheNameOrder) {
    struct Case { int places; std::vector<std::uint8_t> pageKeys; int first, last; };
    const Case cases[] = {
        {25, {}, 1, 10},
        {25, {Key::PgDn}, 11, 20},
        {25, {Key::PgDn, Key::PgDn}, 16, 25},
        {25, {Key::PgDn, Key::PgDn, Key::PgUp}, 6, 15},
        {25, {Key::PgDn, Key::PgDn, Key::PgUp, Key::PgUp}, 1, 10},
        {3, {Key::PgDn}, 1, 3},
        {3, {Key::PgUp}, 1, 3},
        {10, {Key::PgDn}, 1, 10},
    };
    for (const auto& c : cases) {
        HeadlessProgram h;
        const auto names = NumberedNames(c.places);
        Atlas atlas;
        atlas.placeCount = static_cast<std::int16_t>(c.places);
        for (int i = 1; i <= c.places; ++i) atlas.AtlasTable[i] = test::TestTown(names[i - 1]);
        ReplaceAtlas(h.p, atlas);
        SortAtlasIndex(h.p);
        for (auto k : c.pageKeys) h.keys.PressExtended(k);
        EXPECT_THROW(BrowseAtlas(h.p), ScriptExhausted);
        const int rows = c.last - c.first + 1;
        EXPECT_EQ(h.Row(5).rfind(std::to_string(c.first) + ":", 0), 0u) << c.places;
        EXPECT_EQ(h.Row(5 + 2 * (rows - 1)).rfind(std::to_string(c.last) + ":", 0), 0u) << c.places;
        if (rows < 10) {
            EXPECT_EQ(h.Row(5 + 2 * rows).substr(0, 8), "        ");  // the bar
        }
        EXPECT_EQ(h.screen.At(1, 2).ch, c.first > 1 ? 30 : ' ');
        EXPECT_EQ(h.screen.At(3, 2).ch, c.last < c.places ? 31 : ' ');
    }
}

TEST(BrowseAtlas, ShowsEveryField) {
    HeadlessProgram h;
    Atlas atlas;
    atlas.placeCount = 1;
    AtlasRecord r = test::TestTown("MAKKAH", 21.4225f, 39.8262f);
    r.country = "SAUDI ARABIA";
    r.zone = 45.0f;
    r.height = 277;
    atlas.AtlasTable[1] = r;
    ReplaceAtlas(h.p, atlas);
    SortAtlasIndex(h.p);
    h.keys.Press(' ');
    BrowseAtlas(h.p);
    EXPECT_EQ(h.Row(5), "1:   MAKKAH           SAUDI ARABIA    21:25N   39:50E   +3.00     277      0");
}

}  // namespace
}  // namespace hilalix
