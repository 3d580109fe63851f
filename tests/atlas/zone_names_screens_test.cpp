// Time-zone names in the atlas screens: the question of the coordinate
// dialogue, the table view, and the notes about TOWNZONE.TXT.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atlas/ui/atlas_screens.hpp"
#include "atlas/zone_names_file.hpp"
#include "atlas_test_support.hpp"
#include "state/program.hpp"
#include "support/time_zone_database.hpp"

namespace hilalix {
namespace {

using test::HeadlessProgram;
using test::ScratchDirectory;

void WriteText(const char* path, const std::string& text) {
    WriteFileAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

constexpr int kSummerRow = 19;  // of the dialogue started at row 9 with the proposals below

// The dialogue with ENTER up to the summer-time question, then `keys`.
void AnswerWithZoneKeys(HeadlessProgram& h, const std::string& keys, const std::string& zoneName = {}) {
    h.screen.GotoXY(1, 9);
    h.keys.Type(std::string(8, '\r') + keys);
    EnterPlaceCoordinates(h.p, 21, 25, 39, 50, 37, 30, 277, 1, 'N', 'W', 'W', zoneName);
}

std::vector<std::string> ZoneNamesOnDisk() {
    Atlas disk = test::ReadAtlasOnDisk();
    const auto text = ReadWholeFile("TOWNZONE.TXT");
    EXPECT_TRUE(text.has_value());
    if (text) {
        EXPECT_FALSE(ApplyZoneNamesFile(disk, *text).damaged);
    }
    std::vector<std::string> out;
    for (int i = 1; i <= disk.placeCount; ++i) out.push_back(disk.AtlasTable[i].name + "=" + disk.AtlasTable[i].zoneName);
    return out;
}

TEST(ZoneNameQuestion, ShowsTheNameAndTakesANewOneOnZ) {
    HX_SKIP_WITHOUT_TZDATA();
    struct Case { std::string keys, proposal, stored; };
    const Case cases[] = {
        {"\r", "Australia/Adelaide", "Australia/Adelaide"},      // Y/N alone keeps the name
        {"ZAsia/Tokyo\r\r", "", "Asia/Tokyo"},
        {"Zamerica/new_york\r\r", "", "America/New_York"},       // spelt as the database spells it
        {"Z-\rN", "Australia/Adelaide", ""},                     // "-" for none
        {"Z\r\r", "Australia/Adelaide", "Australia/Adelaide"},    // ENTER keeps it
    };
    for (const Case& c : cases) {
        HeadlessProgram h;
        AnswerWithZoneKeys(h, c.keys, c.proposal);
        EXPECT_EQ(h.keys.Remaining(), 0u) << c.keys;
        EXPECT_EQ(h.p.CurrentPlace.zoneName, c.stored) << c.keys;
    }
}

TEST(ZoneNameQuestion, UnknownNameIsRefusedWithAMessage) {
    HX_SKIP_WITHOUT_TZDATA();
    HeadlessProgram h;
    EXPECT_THROW(AnswerWithZoneKeys(h, "ZEurope/Londn\r"), ScriptExhausted);
    EXPECT_EQ(h.Row(kSummerRow).rfind("IS THIS TOWN INFLUENCED BY SUMMER TIME (Y/N) ?", 0), 0u);
    EXPECT_EQ(h.Row(kSummerRow + 1), "   Time zone name: none (Z to give one, e.g. Europe/London)");
    EXPECT_EQ(h.Row(kSummerRow + 3), "No time zone \"Europe/Londn\" in the time-zone database: try again.");
    EXPECT_EQ(h.Row(kSummerRow + 2), "TIME ZONE NAME, e.g. Europe/London (- for none) ?");  // asked again

    HeadlessProgram again;
    AnswerWithZoneKeys(again, "ZEurope/Londn\rEurope/London\rY");
    EXPECT_EQ(again.p.CurrentPlace.zoneName, "Europe/London");
    EXPECT_EQ(again.p.CurrentPlace.summerTime, 1);
}

TEST(ZoneNameQuestion, EscapeLeavesTheDialogue) {
    HeadlessProgram h;
    h.p.CurrentPlace.zoneName = "Asia/Tokyo";
    AnswerWithZoneKeys(h, "ZEurope/Lon\x1b");
    EXPECT_EQ(h.p.shell.AbortFlag, 1);
    EXPECT_EQ(h.p.CurrentPlace.zoneName, "Asia/Tokyo");  // nothing stored
}

TEST(ZoneNamesInTheAtlas, AddChangeAndDeleteKeepTheNamesInStep) {
    HX_SKIP_WITHOUT_TZDATA();
    ScratchDirectory dir;
    HeadlessProgram h;
    test::WriteAtlas({"AA", "BB", "CC"});
    WriteText("TOWNZONE.TXT", "AA\tEtc/UTC\nCC\tAsia/Dubai\n");
    h.keys.Type("3bb\r" + std::string(10, '\r') + "ZAsia/Tokyo\r\r X");  // change: BB gets a name
    RunAtlas(h.p, 0);
    EXPECT_EQ(ZoneNamesOnDisk(), (std::vector<std::string>{"AA=Etc/UTC", "BB=Asia/Tokyo", "CC=Asia/Dubai"}));

    h.keys.Type("3cc\r" + std::string(11, '\r') + " X");  // ENTER throughout keeps CC's name
    RunAtlas(h.p, 0);
    h.keys.Type("2aa\r X");  // the last place moves into the gap, with its name
    RunAtlas(h.p, 0);
    EXPECT_EQ(ZoneNamesOnDisk(), (std::vector<std::string>{"CC=Asia/Dubai", "BB=Asia/Tokyo"}));

    h.keys.Type("1dd\rland\r" "N10\r0\rE20\r0\r\r100\rZEurope/Paris\rN X");  // a new place with a name
    RunAtlas(h.p, 0);
    EXPECT_EQ(ZoneNamesOnDisk(), (std::vector<std::string>{"CC=Asia/Dubai", "BB=Asia/Tokyo", "DD=Europe/Paris"}));
    EXPECT_EQ(h.keys.Remaining(), 0u);
}

TEST(ZoneNamesInTheAtlas, TheTableShowsThemUnderTheCoordinates) {
    HeadlessProgram h;
    Atlas atlas;
    atlas.placeCount = 2;
    atlas.AtlasTable[1] = test::TestTown("ADELAIDE");
    atlas.AtlasTable[1].zoneName = "Australia/Adelaide";
    atlas.AtlasTable[2] = test::TestTown("BB");
    ReplaceAtlas(h.p, atlas);
    SortAtlasIndex(h.p);
    h.keys.Press(' ');
    BrowseAtlas(h.p);
    EXPECT_EQ(h.Row(6), std::string(38, ' ') + "Australia/Adelaide");
    EXPECT_EQ(h.Row(8), "");
}

TEST(ZoneNamesInTheAtlas, AMissingOrDamagedFileIsNotedOnce) {
    struct Case { const char* text; const char* note; };
    const Case cases[] = {
        {nullptr, "TOWNZONE.TXT not found: time-zone names are not used."},
        {"AA Etc/UTC\n", "TOWNZONE.TXT is damaged (line 1): time-zone names are not used."},
    };
    for (const Case& c : cases) {
        ScratchDirectory dir;
        HeadlessProgram h;
        WriteFileAtomically("TOWNS.DAT", test::AtlasBytes({"AA", "BB"}));
        if (c.text) WriteText("TOWNZONE.TXT", c.text);
        LoadAtlas(h.p);
        LoadAtlas(h.p);  // once per run
        EXPECT_TRUE(h.ScreenContains(c.note)) << c.note;
        EXPECT_EQ(h.clock.Milliseconds(), 2000u);
        FindPlaceByName(h.p, "AA");
        EXPECT_EQ(h.p.CurrentPlace.zoneName, "");
    }
}

}  // namespace
}  // namespace hilalix
