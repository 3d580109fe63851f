#include <gtest/gtest.h>

#include "atlas/ui/place_entry.hpp"
#include "atlas_test_support.hpp"
#include "platform/colors.hpp"
#include "platform/keyboard.hpp"
#include "state/program.hpp"
#include "time/ui/date_entry.hpp"

namespace hilalix {
namespace {

using test::HeadlessProgram;
using test::NumberedName;
using test::NumberedNames;
using test::ScratchDirectory;
using test::WriteAtlas;

constexpr std::uint8_t kFrame = 176;

TEST(EnterDateTime, DayPromptFollowsTheMonth) {
    struct Case { const char* yearAndMonth; std::int16_t proposal; const char* prompt; std::int16_t shown; };
    const Case cases[] = {
        {"2000\r2\r", 30, "ENTER THE DATE (1-29):    ", 29},
        {"1900\r2\r", 30, "ENTER THE DATE (1-28):    ", 28},
        {"2000\r2\r", 29, "ENTER THE DATE (1-29):    ", 29},
        {"2023\r4\r", 31, "ENTER THE DATE (1-30):    ", 30},
        {"2024\r12\r", 31, "ENTER THE DATE (1-31):    ", 31},
    };
    for (const auto& c : cases) {
        HeadlessProgram asked;  // stopped at the day, with the proposal box shown
        asked.p.time.CurrentDateTime.day = c.proposal;
        asked.screen.GotoXY(1, 6);
        asked.keys.Type(c.yearAndMonth);
        EXPECT_THROW(EnterDateTime(asked.p, 1), ScriptExhausted);
        EXPECT_EQ(asked.screen.RowText(8).substr(0, 26), c.prompt) << c.yearAndMonth;
        EXPECT_EQ(asked.Row(2).substr(1, 18), "Current Date = " + std::to_string(c.shown) + " ") << c.yearAndMonth;

        HeadlessProgram answered;
        answered.p.time.CurrentDateTime.day = c.proposal;
        answered.screen.GotoXY(1, 6);
        answered.keys.Type(std::string(c.yearAndMonth) + "\r");
        EnterDateTime(answered.p, 1);
        EXPECT_EQ(answered.p.time.CurrentDateTime.day, c.shown) << c.yearAndMonth;
        EXPECT_EQ(answered.Row(8), c.prompt + std::to_string(c.shown));
        EXPECT_EQ(answered.p.shell.AbortFlag, 0);
    }
}

TEST(EnterDateTime, ModesAndHourTwentyFour) {
    struct Case { int mode; const char* keys; DateTime expected; bool minuteAsked; };
    const Case cases[] = {
        {0, "2024\r7\r5\r24\r", {2024, 7, 5, 24, 0, 0}, false},
        {0, "\r\r\r18\r\r45\r", {2001, 1, 1, 18, 30, 45}, true},
        {1, "1999\r12\r31\r", {1999, 12, 31, 6, 30, 15}, false},
        {2, "600\r3\r", {600, 3, 1, 6, 30, 15}, false},
    };
    for (const auto& c : cases) {
        HeadlessProgram h;
        h.p.time.CurrentDateTime = {2001, 1, 1, 6, 30, 15};
        h.screen.GotoXY(1, 6);
        h.keys.Type(c.keys);
        EnterDateTime(h.p, c.mode);
        EXPECT_EQ(h.p.time.CurrentDateTime, c.expected) << c.keys;
        EXPECT_EQ(h.ScreenContains("ENTER THE MINUTE (0-59):  "), c.minuteAsked) << c.keys;
        EXPECT_EQ(h.keys.Remaining(), 0u);
    }
}

TEST(EnterDateTime, EscapeKeepsTheFieldsBefore) {
    HeadlessProgram h;
    h.keys.Type("1999\r\x1b");
    EnterDateTime(h.p, 0);
    EXPECT_EQ(h.p.shell.AbortFlag, 1);
    EXPECT_EQ(h.p.time.CurrentDateTime.year, 1999);
    EXPECT_EQ(h.p.time.CurrentDateTime.month, 1);
}

// Runs the place entry until the key script ends, in the pick-list loop.
void PickUntilScriptEnds(HeadlessProgram& h, const std::vector<std::uint8_t>& scans) {
    for (auto k : scans) h.keys.PressExtended(k);
    EXPECT_THROW(EnterPlace(h.p), ScriptExhausted);
}

std::string ListName(const HeadlessProgram& h, int row) {
    std::string text = h.screen.RowText(row).substr(60, 15);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

TEST(EnterPlace, TenPlacesGiveATenRowListThatPageDownCannotPass) {
    ScratchDirectory dir;
    HeadlessProgram h;
    WriteAtlas(NumberedNames(10));
    h.p.CurrentPlace.name = NumberedName(4);
    PickUntilScriptEnds(h, {Key::PgDn});
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(ListName(h, 1 + i), NumberedName(i));
    EXPECT_EQ(h.screen.At(56, 12).ch, kFrame);  // bottom of the list frame
    EXPECT_EQ(h.screen.At(57, 11).ch, ' ');     // no more places below
    EXPECT_EQ(h.p.CurrentPlace.name, NumberedName(1));
    EXPECT_EQ(h.Row(2).substr(1, 16 + 4), "Current Place = " + NumberedName(1));
}

TEST(EnterPlace, PointerAndPageKeysOnALongList) {
    struct Case { int current; std::vector<std::uint8_t> keys; int pointer, first; };
    const Case cases[] = {
        {1, {Key::Down, Key::Down, Key::Right}, 4, 1},
        {1, {Key::Up}, 1, 1},
        {17, {Key::Down}, 18, 2},
        {1, {Key::PgDn}, 9, 9},
        {1, {Key::PgDn, Key::PgUp}, 1, 1},
        {20, {}, 20, 9},
        {25, {Key::Down}, 25, 9},
        {0, {}, 0, 1},            // a name not in the atlas: the list starts at the top
        {0, {Key::Down}, 1, 1},
    };
    for (const auto& c : cases) {
        ScratchDirectory dir;
        HeadlessProgram h;
        WriteAtlas(NumberedNames(25));
        h.p.CurrentPlace.name = c.current > 0 ? NumberedName(c.current) : "NOWHERE";
        PickUntilScriptEnds(h, c.keys);
        EXPECT_EQ(ListName(h, 2), NumberedName(c.first)) << c.current;
        EXPECT_EQ(ListName(h, 18), NumberedName(c.first + 16)) << c.current;
        EXPECT_EQ(h.screen.At(57, 2).ch, c.first > 1 ? 30 : ' ');
        EXPECT_EQ(h.screen.At(57, 18).ch, c.first + 16 < 25 ? 31 : ' ');
        if (c.pointer == 0) continue;
        const int row = 2 + c.pointer - c.first;
        EXPECT_EQ(h.screen.RowText(row).substr(76, 2), "<<") << c.current;
        EXPECT_EQ(h.screen.At(61, row).attr, (White << 4) | Magenta);
    }
}

// The hint box under the list says how to move the pointer on both kinds of
// monitor: on magenta in colour, white on black in black and white.
TEST(EnterPlace, PickListHintOnEveryMonitor) {
    for (char monitor : {'C', 'B'}) {
        SCOPED_TRACE(monitor);
        ScratchDirectory dir;
        HeadlessProgram h;
        h.p.settings.monitorType = monitor;
        WriteAtlas(NumberedNames(25));
        PickUntilScriptEnds(h, {});
        const int q = 17;
        EXPECT_EQ(h.screen.RowText(q + 4).substr(55, 22), "  CURSORS & PAGE UP/DN");
        EXPECT_EQ(h.screen.RowText(q + 5).substr(55, 20), "     to move pointer");
        const int attr = h.screen.At(60, q + 4).attr;
        EXPECT_EQ(attr >> 4, monitor == 'B' ? Black : Magenta);
        EXPECT_NE(attr & 0x0F, attr >> 4);  // the letters stand out from the box
    }
}

TEST(EnterPlace, TypedNameNotInTheAtlasLeadsToTheManualEntry) {
    ScratchDirectory dir;
    HeadlessProgram h;
    WriteAtlas(NumberedNames(3));
    h.keys.Type("Zzz\r\x1b");
    EnterPlace(h.p);
    EXPECT_TRUE(h.ScreenContains("This town does not exist in atlas database"));
    EXPECT_EQ(h.p.shell.AbortFlag, 1);
    EXPECT_EQ(h.p.CurrentPlace.name, "ZZZ");
    EXPECT_EQ(h.p.CurrentPlace.latitude.Value(), 1000.0L);
    EXPECT_EQ(h.p.CurrentPlace.longitude.Value(), 1000.0L);
}

TEST(EnterPlace, ManualEntryAcceptsNoEnterDefaultsButTheZoneSuggestion) {
    ScratchDirectory dir;
    HeadlessProgram h;
    WriteAtlas(NumberedNames(3));
    // ENTER is ignored at the hemisphere, degree and summer-time questions; the
    // height proposal 0 could be taken with ENTER.
    h.keys.Type("Zzz\r" "\rN" "\r21\r" "30\r" "\rE" "\r39\r" "50\r" "\r" "277\r" "\rN");
    EnterPlace(h.p);
    EXPECT_EQ(h.p.shell.AbortFlag, 0);
    EXPECT_EQ(h.keys.Remaining(), 0u);
    const Place& place = h.p.CurrentPlace;
    EXPECT_EQ(place.name, "ZZZ");
    EXPECT_NEAR(place.latitude, 21.5L, 1e-9L);
    EXPECT_NEAR(place.longitude, 39.0L + 50.0L / 60, 1e-9L);
    EXPECT_EQ(place.zone.Value(), 45.0L);
    EXPECT_EQ(place.height, 277);
    EXPECT_EQ(place.summerTime, 0);
}

// The manual entry has no coordinates to propose: its boxes ask for them
// instead of offering values ENTER would refuse, and every answer is echoed
// in the form of the boxes.
TEST(EnterPlace, ManualEntryProposesOnlyWhatEnterTakes) {
    struct Case { const char* keys; const char* current; const char* accept; int row; const char* echo; };
    const Case cases[] = {
        {"", "Latitude not known yet", "Type in [N]orth or [S]outh, degrees and minutes", 0, nullptr},
        {"N45\r30\r", "Longitude not known yet", "Type in [E]ast or [W]est, degrees and minutes", 11,
         "LATITUDE OF TOWN ?  45:30N"},
        {"N45\r30\rW20\r0\r", "Current Time Zone = -1.00", "Press ENTER to accept or type in new Time Zone", 15,
         "LONGITUDE OF TOWN ? 20:00W"},
        {"N45\r30\rW20\r0\r\r", "Current Height above Sea Level (m) = 0",
         "Press ENTER to accept or type in new height", 19,
         "TIME ZONE OF TOWN (-12.0 - 14.0) ? (SUGGEST: -1):  -1.00"},
    };
    for (const Case& c : cases) {
        ScratchDirectory dir;
        HeadlessProgram h;
        WriteAtlas(NumberedNames(3));
        h.keys.Type(std::string("Zzz\r") + c.keys);
        EXPECT_THROW(EnterPlace(h.p), ScriptExhausted);
        EXPECT_EQ(h.screen.RowText(2).substr(1, std::string(c.current).size() + 1), std::string(c.current) + " ")
            << c.keys;
        EXPECT_EQ(h.screen.RowText(3).substr(1, std::string(c.accept).size() + 1), std::string(c.accept) + " ")
            << c.keys;
        if (c.echo) {
            EXPECT_EQ(h.Row(c.row), c.echo) << c.keys;
        }
    }
}

// A rejected name (two blanks in a row): the warning stays readable until
// the next key, which clears it whole (the warning is wider than the place
// box) and brings the place box back.
TEST(EnterPlace, RejectedNameWarningStaysUntilTheNextKeyAndGoesWhole) {
    ScratchDirectory dir;
    HeadlessProgram h;
    WriteAtlas(NumberedNames(3));
    h.keys.Type("zz  q\r");
    EXPECT_THROW(EnterPlace(h.p), ScriptExhausted);
    EXPECT_EQ(h.screen.RowText(2).substr(1, 29), "                    WARNING !");
    EXPECT_EQ(h.screen.RowText(3).substr(1, 44), "       This input is unacceptable, try again");
    EXPECT_EQ(h.screen.At(2, 2).attr >> 4, LightRed);

    HeadlessProgram next;
    WriteAtlas(NumberedNames(3));
    next.keys.Type("zz  q\r");
    next.keys.PressExtended(Key::Down);
    EXPECT_THROW(EnterPlace(next.p), ScriptExhausted);
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 53; ++column) {
            const Cell& c = next.screen.At(column, row);
            EXPECT_NE(c.attr >> 4, LightRed) << column << "," << row;
            if (column > 47) {
                EXPECT_EQ(c.ch, ' ') << column << "," << row;
                EXPECT_EQ(c.attr >> 4, column == 53 && row > 1 ? Black : Blue) << column << "," << row;
            }
        }
    }
    EXPECT_EQ(next.screen.RowText(2).substr(1, 16), "Current Place = ");
    EXPECT_EQ(next.screen.At(2, 2).attr >> 4, Cyan);
}

TEST(EnterPlace, EnterAtOnceLooksTheCurrentPlaceUpAgain) {
    ScratchDirectory dir;
    HeadlessProgram h;
    WriteAtlas(NumberedNames(3));
    h.p.CurrentPlace.name = NumberedName(2);
    h.p.CurrentPlace.latitude = 0.0L;
    h.p.CurrentPlace.height = 0;
    h.keys.Type("\r");
    EnterPlace(h.p);
    EXPECT_EQ(h.p.shell.AbortFlag, 0);
    EXPECT_EQ(h.p.CurrentPlace.latitude.Value(), 10.0L);
    EXPECT_EQ(h.p.CurrentPlace.height, 100);
}

TEST(EnterPlace, MakkahFromTheShippedAtlasByTypingOrWithTheArrows) {
    struct Case { const char* current; std::vector<std::uint8_t> scans; const char* typed; };
    const Case cases[] = {
        {"GREENWICH", {}, "mak"},
        {"MAKASSAR", {Key::Down, Key::Down, Key::Down, Key::Up}, ""},  // .. MAKHACHKALA, MAKKAH, ..
    };
    for (const auto& c : cases) {
        ScratchDirectory dir;  // the shipped atlas is copied in
        HeadlessProgram h;
        h.p.CurrentPlace.name = c.current;
        for (auto k : c.scans) h.keys.PressExtended(k);
        h.keys.Type(c.typed);
        h.keys.Type(*c.typed ? "kah\r" : "\r");
        EnterPlace(h.p);
        EXPECT_EQ(h.p.shell.AbortFlag, 0);
        EXPECT_EQ(h.p.CurrentPlace.name, "MAKKAH");
        EXPECT_EQ(h.p.CurrentPlace.latitude.Value(), static_cast<long double>(21.4225f));
        EXPECT_EQ(h.p.CurrentPlace.zone.Value(), 45.0L);
        EXPECT_EQ(h.p.CurrentPlace.height, 277);
    }
}

TEST(ShowPlaceBanner, WritesThePlaceLine) {
    HeadlessProgram h;
    Place& place = h.p.CurrentPlace;
    place.name = "MAKKAH";
    place.latitude = 21.4225L;
    place.longitude = 39.8262L;
    place.zone = 45.0L;
    place.height = 277;
    ShowPlaceBanner(h.p);
    EXPECT_EQ(h.Row(2), " MAKKAH 21:25N 39:50E TZ:+3.0 Ht:277m");
    EXPECT_EQ(h.screen.At(2, 2).attr, (LightRed << 4) | Yellow);
    EXPECT_EQ(h.screen.At(23, 2).attr, (LightRed << 4) | LightGray);
}

}  // namespace
}  // namespace hilalix
