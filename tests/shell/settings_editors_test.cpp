#include "shell/ui/settings_editors.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/files.hpp"
#include "platform/colors.hpp"
#include "platform/graphics_modes.hpp"
#include "shell/settings_record.hpp"
#include "shell/ui/options_menu.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

using test::HeadlessProgram;
using test::ScratchDirectory;

using Editor = void (*)(Program&);
const std::string kEsc = "\x1b";
const std::string kSaveQuestion = "SAVE THESE DEFAULTS TO DISK (Y/N) ? ";

// A program with the built-in settings and MAKKAH as the default place.
struct EditorRun {
    ScratchDirectory dir;  // DEFAULTS.HX and TOWNS.DAT are written here
    HeadlessProgram h;
    EditorRun() {
        h.p.settings.defaultPlaceName = "MAKKAH";
        h.p.time.CurrentDateTime = {2001, 1, 24, 12, 0, 0};
    }
    // Runs the editor on the keys; false when it was still waiting for a key.
    bool Run(Editor editor, const std::string& keys) {
        h.keys.Type(keys);
        try {
            editor(h.p);
            return true;
        } catch (const ScriptExhausted&) {
            return false;
        }
    }
    bool SettingsFileWritten() const { return std::filesystem::exists(kSettingsFileName); }
};

SettingsRecord Record(const Settings& s) { return EncodeSettingsRecord(s); }

std::string Cells(const HeadlessProgram& h, int column, int row, std::size_t count) {
    return h.screen.RowText(row).substr(static_cast<std::size_t>(column - 1), count);
}

// The cells from (column, row) on read `text`.
::testing::AssertionResult StartsWith(const HeadlessProgram& h, int column, int row, const std::string& text) {
    const std::string cells = Cells(h, column, row, text.size());
    if (cells == text) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << " reads \"" << cells << "\"";
}

// ---- Summaries ---------------------------------------------------------------

TEST(SettingsSummary, DRestoresThatEditorsDefaultsOnlyAndAsksToSave) {
    struct Case {
        const char* name;
        Editor editor;
        std::string keys;
        bool basicRestored, advancedRestored;
    };
    const Case cases[] = {
        {"basic D", EditBasicSettings, "D", true, false},
        {"basic d", EditBasicSettings, "d", true, false},
        {"advanced D", EditAdvancedSettings, "D", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRun r;
        Settings& st = r.h.p.settings;
        st.timeMode = 1, st.mapType = 2, st.monitorType = 'B', st.summerStartMonth = 4;
        st.criterion = 5, st.scanLongitudeStep = 4, st.temperatureC = 10, st.yallopTime = 0;
        ASSERT_TRUE(r.Run(c.editor, c.keys + "Y"));
        EXPECT_EQ(st.timeMode == 0 && st.mapType == 0 && st.monitorType == 'C' && st.summerStartMonth == 3,
                  c.basicRestored);
        EXPECT_EQ(st.criterion == 12 && st.scanLongitudeStep == 2 && st.temperatureC == 25 && st.yallopTime == 5,
                  c.advancedRestored);
        EXPECT_TRUE(r.h.ScreenContains(kSaveQuestion + "Y"));
        EXPECT_FALSE(r.h.ScreenContains("Press ENTER to accept"));  // no question screen came between
        EXPECT_EQ(r.h.keys.Remaining(), 0u);
        const auto bytes = ReadWholeFile(kSettingsFileName);
        ASSERT_TRUE(bytes.has_value());
        Settings saved;
        ASSERT_EQ(DecodeSettingsRecord(*bytes, saved), SettingsDecodeStatus::Ok);
        EXPECT_EQ(Record(saved), Record(st));
    }
}

TEST(SettingsSummary, PanelLayout) {
    struct Case {
        const char* name;
        Editor editor;
        char monitor;
        int keyLineRow;
        int titleBackground;
    };
    const Case cases[] = {
        {"basic, colour", EditBasicSettings, 'C', 20, LightGreen},
        {"basic, black and white", EditBasicSettings, 'B', 20, Black},
        {"advanced, colour", EditAdvancedSettings, 'C', 22, LightGreen},
        {"advanced, black and white", EditAdvancedSettings, 'B', 22, Black},
    };
    const std::string keyLine = " Press SPACE to make changes, D for original defaults, ESC to exit";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRun r;
        r.h.p.settings.monitorType = c.monitor;
        ASSERT_FALSE(r.Run(c.editor, ""));  // waiting at the summary
        EXPECT_EQ(Cells(r.h, 7, c.keyLineRow, keyLine.size()), keyLine);
        EXPECT_EQ(r.h.screen.At(8, c.keyLineRow).attr & 0x0F, LightRed);
        EXPECT_EQ(r.h.screen.At(10, 5).attr >> 4, c.titleBackground);
        EXPECT_EQ(r.h.screen.At(6, 3).ch, 176);               // frame corner
        EXPECT_EQ(r.h.screen.At(77, c.keyLineRow + 2).attr >> 4, Black);  // shadow
        EXPECT_EQ(r.h.screen.At(2, 2).attr >> 4, Blue);
    }
}

// Contrast of two text colours as the screen shows them (the standard
// palette), by the relative luminance of the sRGB colours: 1 for equal
// colours, 21 for black and white; 4.5 is enough for text.
double Contrast(int a, int b) {
    const auto luminance = [](std::uint32_t rgb) {
        double sum = 0;
        const double weights[] = {0.2126, 0.7152, 0.0722};
        for (int i = 0; i < 3; ++i) {
            const double c = ((rgb >> (16 - 8 * i)) & 0xFF) / 255.0;
            sum += weights[i] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const std::vector<std::uint32_t> palette = DefaultPalette(16);
    const double la = luminance(palette[static_cast<std::size_t>(a)]), lb = luminance(palette[static_cast<std::size_t>(b)]);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(SettingsSummary, TitlesAreLegibleOnEveryMonitor) {
    struct Case { const char* name; Editor editor; char monitor; int titleRows; int background; };
    const Case cases[] = {
        {"basic, colour", EditBasicSettings, 'C', 1, LightGreen},
        {"basic, black and white", EditBasicSettings, 'B', 1, Black},
        {"advanced, colour", EditAdvancedSettings, 'C', 2, LightGreen},
        {"advanced, black and white", EditAdvancedSettings, 'B', 2, Black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRun r;
        r.h.p.settings.monitorType = c.monitor;
        ASSERT_FALSE(r.Run(c.editor, ""));
        for (int row = 5; row < 5 + c.titleRows; ++row) {
            const int attr = r.h.screen.At(40, row).attr;
            EXPECT_EQ(attr >> 4, c.background) << row;
            EXPECT_GE(Contrast(attr & 0x0F, attr >> 4), 4.5) << row;
        }
    }
    EXPECT_LT(Contrast(White, LightGreen), 2.0);  // what the titles were
}

TEST(SettingsSummary, BasicLines) {
    EditorRun r;
    Settings& st = r.h.p.settings;
    st.summerStartMonth = 4, st.summerStartWhich = 2, st.summerStartWeekday = "Friday";
    st.summerEndMonth = 11, st.summerEndWhich = 27, st.summerEndWeekday = "Day";
    st.mapType = 1;
    ASSERT_FALSE(r.Run(EditBasicSettings, ""));
    EXPECT_TRUE(StartsWith(r.h, 7, 5, "                        BASIC DEFAULT SETTINGS"));
    EXPECT_TRUE(StartsWith(r.h, 7, 7, " Default City: MAKKAH"));
    EXPECT_TRUE(StartsWith(r.h, 7, 9, " Mode of time entry/display: Local Civil Time (LT)"));
    EXPECT_TRUE(StartsWith(r.h, 7, 11, " Summer Time, if present, begins on second Friday of month 4"));
    EXPECT_TRUE(StartsWith(r.h, 7, 12, "                          ends on Day 27 of month 11"));
    EXPECT_TRUE(StartsWith(r.h, 7, 14, " Monitor Type: Colour"));
    EXPECT_TRUE(StartsWith(r.h, 7, 16, " Map Type: Split screen flat map showing criterion detail"));
    EXPECT_EQ(r.h.screen.At(43, 11).attr & 0x0F, Yellow);  // the rule
    EXPECT_EQ(r.h.screen.At(57, 11).attr & 0x0F, White);   // " of month "
}

TEST(SettingsSummary, AdvancedCriterionLines) {
    struct Case {
        int criterion, yallopTime;
        std::string criterionLine, nextLine;
    };
    const Case cases[] = {
        {9, 5, " Visibility Criterion:  9 (RGO 67............[Alt, (Rel Azi)])",
         " Min moon altitude at apparent sunset for moon sighting: 10.0 deg"},
        {12, 5, " Visibility Criterion:  12 (Yallop...........[Alt, Crescent width])",
         "                        [applied when sun at -5 deg]"},
        {12, 0, " Visibility Criterion:  12 (Yallop...........[Alt, Crescent width])",
         "                        [applied at sunset]"},
        {12, 1, " Visibility Criterion:  12 (Yallop...........[Alt, Crescent width])",
         "                        [applied at best time]"},
        {3, 5, " Visibility Criterion:  3 (Maunder...........[Alt, Rel Azi])",
         " During scan, interval between longitudes:  2 deg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.criterion);
        EditorRun r;
        r.h.p.settings.criterion = static_cast<std::uint8_t>(c.criterion);
        r.h.p.settings.yallopTime = static_cast<std::uint8_t>(c.yallopTime);
        ASSERT_FALSE(r.Run(EditAdvancedSettings, ""));
        EXPECT_TRUE(StartsWith(r.h, 7, 5, "                  ADVANCED SETTINGS FOR POWER USERS"));
        EXPECT_TRUE(StartsWith(r.h, 7, 6, "      ONLY MAKE CHANGES IF YOU KNOW EXACTLY WHAT YOU ARE DOING!"));
        EXPECT_TRUE(StartsWith(r.h, 7, 8, c.criterionLine));
        EXPECT_TRUE(StartsWith(r.h, 7, 9, c.nextLine));
        EXPECT_EQ(r.h.ScreenContains("Max relative azimuth for earliest moon sighting: 0.200 deg"), c.criterion == 9);
        EXPECT_EQ(r.h.ScreenContains("[applied"), c.criterion == 12);
        EXPECT_TRUE(r.h.ScreenContains(" Atmospheric Pressure: 1010 millibars"));
    }
}

// ---- Walking through the questions -------------------------------------------

TEST(SettingsEditors, EnterEverywhereKeepsEverySettingAndEndsAtTheSaveQuestion) {
    struct Case {
        const char* name;
        void (*setup)(Settings&);
    };
    const Case cases[] = {
        {"built-in settings", [](Settings&) {}},
        {"RGO 67", [](Settings& s) { s.criterion = 9, s.rgoMinMoonAltitude = 12.5L, s.rgoMaxRelativeAzimuth = 1.234L; }},
        {"Yallop at best time", [](Settings& s) { s.criterion = 12, s.yallopTime = 1; }},
        {"other criterion", [](Settings& s) { s.criterion = 0, s.yallopTime = 0; }},
        {"every toggle the other way",
         [](Settings& s) {
             s.timeMode = 1, s.monitorType = 'B', s.mapType = 2, s.topocentric = 0, s.refraction = 0,
             s.sunsetKind = 'T', s.temperatureC = 0, s.pressureMb = 2000, s.scanLatitudeMin = -90,
             s.scanLatitudeMax = 90, s.scanLongitudeStep = 5, s.scanLatitudeStep = 1;
         }},
        {"weekday rules",
         [](Settings& s) {
             s.summerStartMonth = 12, s.summerStartWhich = 0, s.summerStartWeekday = "Saturday";
             s.summerEndMonth = 1, s.summerEndWhich = 1, s.summerEndWeekday = "Monday";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Editor editor : {EditBasicSettings, EditAdvancedSettings}) {
            EditorRun r;
            c.setup(r.h.p.settings);
            const SettingsRecord before = Record(r.h.p.settings);
            ASSERT_FALSE(r.Run(editor, " " + std::string(20, '\r')));  // more ENTERs than questions
            EXPECT_TRUE(r.h.ScreenContains(kSaveQuestion));              // ENTER is no answer there
            EXPECT_EQ(Record(r.h.p.settings), before);
            EXPECT_EQ(r.h.p.shell.AbortFlag, 0);
        }
    }
}

TEST(SettingsEditors, EscapeEndsTheEditorWithoutSaving) {
    struct Case {
        const char* name;
        Editor editor;
        void (*setup)(Settings&);
        std::string keys;
        void (*expected)(Settings&);  // applied to the settings before the run
        int abortFlag;
    };
    const Case cases[] = {
        {"basic summary", EditBasicSettings, [](Settings&) {}, kEsc, [](Settings&) {}, 1},
        {"advanced summary", EditAdvancedSettings, [](Settings&) {}, kEsc, [](Settings&) {}, 1},
        {"place name half typed", EditBasicSettings, [](Settings&) {}, " LON" + kEsc, [](Settings&) {}, 1},
        {"time mode is polled", EditBasicSettings, [](Settings&) {}, " \r" + kEsc, [](Settings&) {}, 0},
        {"earlier answers stay", EditBasicSettings, [](Settings&) {}, " cairo\r1" + kEsc,
         [](Settings& s) { s.defaultPlaceName = "CAIRO", s.timeMode = 1; }, 1},
        {"date question keeps the stored day",
         EditBasicSettings,
         [](Settings& s) { s.summerStartWeekday = "Day", s.summerStartWhich = 27; },
         " \r\r\r0\r" + kEsc,
         [](Settings&) {},
         1},
        {"map type is polled", EditBasicSettings, [](Settings&) {}, " \r\r\r\r\r\r\r\r\r" + kEsc,
         [](Settings&) {}, 0},
        {"second RGO limit", EditAdvancedSettings, [](Settings&) {}, " 9\r15\r" + kEsc,
         [](Settings& s) { s.criterion = 9, s.rgoMinMoonAltitude = 15.0L; }, 1},
        {"letter question", EditAdvancedSettings, [](Settings& s) { s.criterion = 3; }, " \r\r\r-45\r\r" + kEsc,
         [](Settings& s) { s.scanLatitudeMin = -45; }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRun r;
        c.setup(r.h.p.settings);
        Settings expected = r.h.p.settings;
        c.expected(expected);
        ASSERT_TRUE(r.Run(c.editor, c.keys));
        EXPECT_EQ(Record(r.h.p.settings), Record(expected));
        EXPECT_EQ(r.h.p.shell.AbortFlag, c.abortFlag);
        EXPECT_FALSE(r.h.ScreenContains(kSaveQuestion));
        EXPECT_FALSE(r.SettingsFileWritten());
        EXPECT_EQ(r.h.keys.Remaining(), 0u);
    }
}

TEST(BasicSettingsEditor, AnswersAreStoredAndSaved) {
    EditorRun r;
    // Place, UT, second Friday of April to day 15 of November, black and white, sphere.
    ASSERT_TRUE(r.Run(EditBasicSettings, " cairo\r1" "4\r6\r2\r" "11\r0\r15\r" "b3" "Y"));
    const Settings& st = r.h.p.settings;
    EXPECT_EQ(st.defaultPlaceName, "CAIRO");
    EXPECT_EQ(st.timeMode, 1);
    EXPECT_EQ(st.summerStartMonth, 4);
    EXPECT_EQ(st.summerStartWeekday, "Friday");
    EXPECT_EQ(st.summerStartWhich, 2);
    EXPECT_EQ(st.summerEndMonth, 11);
    EXPECT_EQ(st.summerEndWeekday, "Day");
    EXPECT_EQ(st.summerEndWhich, 15);
    EXPECT_EQ(st.monitorType, 'B');
    EXPECT_EQ(st.mapType, 2);
    Settings saved;
    const auto bytes = ReadWholeFile(kSettingsFileName);
    ASSERT_TRUE(bytes.has_value());
    ASSERT_EQ(DecodeSettingsRecord(*bytes, saved), SettingsDecodeStatus::Ok);
    EXPECT_EQ(Record(saved), Record(st));
}

// Keeps what the screen showed when a pause began.
struct ScreenAtPause : VirtualClock {
    const TextScreen* screen = nullptr;
    std::string shown;
    void Delay(int milliseconds) override {
        for (int row = 1; row <= TextScreen::kRows; ++row) shown += screen->RowText(row) + "\n";
        VirtualClock::Delay(milliseconds);
    }
};

TEST(BasicSettingsEditor, PlaceNotInAtlasIsAcceptedWithANote) {
    struct Case {
        std::string typed, stored;
        bool noted;
    };
    const Case cases[] = {{"", "MAKKAH", false}, {"london", "LONDON", false}, {"Atlantis", "ATLANTIS", true}};
    const std::string note = "INFORMATION: This city is not present in atlas database";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EditorRun r;
        ScreenAtPause clock;
        clock.screen = &r.h.screen;
        r.h.p.dev.clock = &clock;
        ASSERT_FALSE(r.Run(EditBasicSettings, " " + c.typed + "\r"));  // waits at the time-mode question
        EXPECT_EQ(r.h.p.settings.defaultPlaceName, c.stored);
        EXPECT_EQ(clock.shown.find(note) != std::string::npos, c.noted);
        EXPECT_TRUE(r.h.ScreenContains("Which Mode of Time Entry/Display ? "));
    }
}

TEST(BasicSettingsEditor, SpecificDateAsksForADayOfTheMonthWithDefaultOne) {
    struct Case {
        int year;
        std::string prompt;
    };
    const Case cases[] = {{2001, "Enter a date  1-28:  "}, {2000, "Enter a date  1-29:  "},
                          {1900, "Enter a date  1-28:  "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        {
            EditorRun r;
            r.h.p.time.CurrentDateTime.year = static_cast<std::int16_t>(c.year);
            ASSERT_FALSE(r.Run(EditBasicSettings, " \r\r2\r0\r"));
            EXPECT_EQ(r.h.Row(10), "3. On what DATE do you want Summer Time to begin ?");
            EXPECT_EQ(Cells(r.h, 1, 12, c.prompt.size() + 1), c.prompt + " ");
        }
        EditorRun r;
        r.h.p.time.CurrentDateTime.year = static_cast<std::int16_t>(c.year);
        r.h.p.settings.summerStartWeekday = "Day";
        r.h.p.settings.summerStartWhich = 27;
        ASSERT_TRUE(r.Run(EditBasicSettings, " \r\r2\r0\r\r" + kEsc));
        EXPECT_EQ(r.h.p.settings.summerStartMonth, 2);
        EXPECT_EQ(r.h.p.settings.summerStartWeekday, "Day");
        EXPECT_EQ(r.h.p.settings.summerStartWhich, 1);  // the proposal is 1, not the stored 27
    }
}

TEST(BasicSettingsEditor, DateRuleChangedToWeekdayProposesLast) {
    for (const bool start : {true, false}) {
        SCOPED_TRACE(start ? "start" : "end");
        EditorRun r;
        Settings& st = r.h.p.settings;
        (start ? st.summerStartWeekday : st.summerEndWeekday) = "Day";
        (start ? st.summerStartWhich : st.summerEndWhich) = 27;
        const std::string toStart = " \r\r";
        const std::string toEnd = toStart + "\r\r\r";
        ASSERT_FALSE(r.Run(EditBasicSettings, (start ? toStart : toEnd) + "\r1\r"));
        EXPECT_EQ(r.h.Row(10), start ? "3. On which Sunday of the month do you want Summer Time to begin ?"
                                     : "3. On which Sunday of the month do you want Summer Time to end ?");
        EXPECT_TRUE(r.h.ScreenContains("The current setting is last"));
        EXPECT_TRUE(r.h.ScreenContains("Press ENTER to accept or type in new default  (0 - 4) : "));
        EXPECT_EQ(start ? st.summerStartWhich : st.summerEndWhich, 0);
        EXPECT_EQ(start ? st.summerStartWeekday : st.summerEndWeekday, "Sunday");
    }
}

TEST(BasicSettingsEditor, SummerRuleHeading) {
    EditorRun r;
    r.h.p.settings.summerStartWhich = 1;
    ASSERT_FALSE(r.Run(EditBasicSettings, " \r\r"));
    EXPECT_EQ(r.h.Row(6), "Currently Summer Time, if present, BEGINS on first Sunday of month 3.");
    EXPECT_EQ(r.h.Row(8), "Answer the next 3 questions to set new START of Summer Time:");
    EXPECT_EQ(r.h.screen.At(1, 6).attr & 0x0F, LightGray);
    EXPECT_EQ(r.h.screen.At(46, 6).attr & 0x0F, Yellow);
    EXPECT_EQ(r.h.screen.At(1, 8).attr & 0x0F, LightRed);
    EXPECT_EQ(r.h.Row(10), "1. In which MONTH do you want Summer Time to begin ?");
    EXPECT_EQ(r.h.Row(12), "The current setting is 3");
    EXPECT_EQ(r.h.Row(14), "Press ENTER to accept or type in new default (1 - 12):");
}

TEST(AdvancedSettingsEditor, CriterionDecidesTheFollowingQuestions) {
    struct Case {
        const char* name;
        int criterion, yallopTime;
        std::string keys;  // after SPACE
        std::string waitingAt;
        int newCriterion, newYallopTime;
        long double rgoMin, rgoMax;
    };
    const std::string longitudes = "what should be the INTERVAL between successive LONGITUDES ?";
    const Case cases[] = {
        {"RGO 67 asks its limits", 3, 5, "9\r", "The current min moon altitude at sunset for moon sighting is 10.0",
         9, 5, 10.0L, 0.2L},
        {"then the azimuth", 3, 5, "9\r15\r", "The current max relative azimuth for earliest moon sighting is 0.200",
         9, 5, 15.0L, 0.2L},
        {"RGO 67 limits stored", 3, 5, "9\r15\r2.5\r", longitudes, 9, 5, 15.0L, 2.5L},
        {"other criteria ask nothing more", 9, 5, "3\r", longitudes, 3, 5, 10.0L, 0.2L},
        {"Yallop asks its time", 9, 5, "12\r", "When should Yallop's criterion be applied... ", 12, 5, 10.0L, 0.2L},
        {"Yallop answer 1", 3, 5, "12\r1\r", longitudes, 12, 0, 10.0L, 0.2L},
        {"Yallop answer 2", 3, 5, "12\r2\r", longitudes, 12, 1, 10.0L, 0.2L},
        {"Yallop answer 3 stores 5", 3, 0, "12\r3\r", longitudes, 12, 5, 10.0L, 0.2L},
        {"Yallop time kept", 12, 1, "\r\r", longitudes, 12, 1, 10.0L, 0.2L},
        {"a criterion after the thirteen asks nothing more", 3, 5, "17\r", longitudes, 17, 5, 10.0L, 0.2L},
        {"Schaefer asks the humidity", 3, 5, "13\r", "Relative humidity of the air", 13, 5, 10.0L, 0.2L},
        {"Schaefer's four questions", 3, 5, "13\r60\r\r10\r\r", longitudes, 13, 5, 10.0L, 0.2L},
        {"a number beyond the table is asked again", 3, 5, "19\r15\r", longitudes, 15, 5, 10.0L, 0.2L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRun r;
        Settings& st = r.h.p.settings;
        st.criterion = static_cast<std::uint8_t>(c.criterion);
        st.yallopTime = static_cast<std::uint8_t>(c.yallopTime);
        ASSERT_FALSE(r.Run(EditAdvancedSettings, " " + c.keys));
        EXPECT_TRUE(r.h.ScreenContains(c.waitingAt));
        EXPECT_EQ(st.criterion, c.newCriterion);
        EXPECT_EQ(st.yallopTime, c.newYallopTime);
        EXPECT_EQ(static_cast<long double>(st.rgoMinMoonAltitude), static_cast<long double>(Real6(c.rgoMin)));
        EXPECT_EQ(static_cast<long double>(st.rgoMaxRelativeAzimuth), static_cast<long double>(Real6(c.rgoMax)));
    }
}

// Schaefer's model asks the humidity and the binoculars and stores the answers.
TEST(AdvancedSettingsEditor, SchaeferQuestionsStoreTheirAnswers) {
    EditorRun r;
    Settings& st = r.h.p.settings;
    st.criterion = 3;
    ASSERT_FALSE(r.Run(EditAdvancedSettings, " 13\r75\r80\r11\r90\r"));
    EXPECT_EQ(st.criterion, 13);
    EXPECT_EQ(st.relativeHumidity, 75);
    EXPECT_EQ(st.aidApertureMm, 80);
    EXPECT_EQ(st.aidMagnification, 11);
    EXPECT_EQ(st.aidTransmission, 90);
}

TEST(AdvancedSettingsEditor, CriterionQuestionScreen) {
    EditorRun r;
    ASSERT_FALSE(r.Run(EditAdvancedSettings, " "));
    EXPECT_EQ(r.h.Row(8), "WHICH NEW MOON VISIBILITY CRITERION DO YOU WANT TO USE ?");
    EXPECT_EQ(r.h.Row(9), " 0. Babylonian....................Age>24 hrs & Lag>48 mins");
    EXPECT_EQ(r.h.Row(21), "12. Yallop 1997-8.................[Alt, Crescent Width]");
    EXPECT_EQ(r.h.Row(22), "The current choice is 12");
    EXPECT_EQ(r.h.Row(15), " 6. Ilyas_A.......................[Alt, Elong]      14. Yallop as published");
    EXPECT_EQ(r.h.Row(19), "10. SAAO..........................[Alt, Rel Azi]    18. Umm al-Qura");
    EXPECT_EQ(r.h.Row(13), " 4. Indian/Schoch.................[Alt, Rel Azi]    13. Schaefer 1988 (model)");
    EXPECT_EQ(r.h.Row(24), "Press ENTER to accept or type in new default (0-18):");
    EXPECT_EQ(r.h.screen.At(23, 22).attr & 0x0F, Yellow);
}

TEST(AdvancedSettingsEditor, AnswersAreStoredAndSaved) {
    EditorRun r;
    ASSERT_TRUE(r.Run(EditAdvancedSettings, " 9\r5\r1.5\r" "1\r3\r-45\r75\r" "gng" "10\r950\r" "Y"));
    const Settings& st = r.h.p.settings;
    EXPECT_EQ(st.criterion, 9);
    EXPECT_EQ(static_cast<long double>(st.rgoMinMoonAltitude), 5.0L);
    EXPECT_EQ(static_cast<long double>(st.rgoMaxRelativeAzimuth), static_cast<long double>(Real6(1.5L)));
    EXPECT_EQ(st.scanLongitudeStep, 1);
    EXPECT_EQ(st.scanLatitudeStep, 3);
    EXPECT_EQ(st.scanLatitudeMin, -45);
    EXPECT_EQ(st.scanLatitudeMax, 75);
    EXPECT_EQ(st.topocentric, 0);
    EXPECT_EQ(st.refraction, 0);
    EXPECT_EQ(st.sunsetKind, 'T');
    EXPECT_EQ(st.temperatureC, 10);
    EXPECT_EQ(st.pressureMb, 950);
    EXPECT_TRUE(r.SettingsFileWritten());
}

TEST(AdvancedSettingsEditor, EveryLimitItTakesIsReadBackFromTheFile) {
    struct Case {
        const char* keys;
        int criterion, longitudeStep, latitudeMin, latitudeMax, temperature, pressure;
    };
    const Case cases[] = {
        {" 9\r1\r0.001\r" "5\r5\r-90\r90\r" "tya" "50\r2000\r" "Y", 9, 5, -90, 90, 50, 2000},
        {" 9\r25\r30\r" "1\r1\r-30\r30\r" "gng" "0\r500\r" "Y", 9, 1, -30, 30, 0, 500},
        {" 0\r" "1\r1\r-30\r30\r" "gng" "0\r500\r" "Y", 0, 1, -30, 30, 0, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        EditorRun r;
        ASSERT_TRUE(r.Run(EditAdvancedSettings, c.keys));
        const auto bytes = ReadWholeFile(kSettingsFileName);
        ASSERT_TRUE(bytes);
        Settings back;
        std::string problem;
        ASSERT_EQ(DecodeSettingsRecord(*bytes, back, problem), SettingsDecodeStatus::Ok) << problem;
        EXPECT_EQ(back.criterion, c.criterion);
        EXPECT_EQ(back.scanLongitudeStep, c.longitudeStep);
        EXPECT_EQ(back.scanLatitudeMin, c.latitudeMin);
        EXPECT_EQ(back.scanLatitudeMax, c.latitudeMax);
        EXPECT_EQ(back.temperatureC, c.temperature);
        EXPECT_EQ(back.pressureMb, c.pressure);
        EXPECT_EQ(back.rgoMaxRelativeAzimuth.Value(), r.h.p.settings.rgoMaxRelativeAzimuth.Value());
    }
}

TEST(BasicSettingsEditor, DateRuleLeftAtDayZeroIsStillASoundFile) {
    // ESC at the date question after the switch from "last Sunday" to a date
    // leaves day 0; a later save writes it, and it must read back.
    EditorRun r;
    r.h.p.settings.summerStartWhich = 0;
    ASSERT_TRUE(r.Run(EditBasicSettings, " \r\r\r0\r" + kEsc));
    EXPECT_EQ(r.h.p.settings.summerStartWeekday, "Day");
    EXPECT_EQ(r.h.p.settings.summerStartWhich, 0);
    ASSERT_TRUE(r.Run(EditAdvancedSettings, "DY"));
    const auto bytes = ReadWholeFile(kSettingsFileName);
    ASSERT_TRUE(bytes);
    Settings back;
    std::string problem;
    EXPECT_EQ(DecodeSettingsRecord(*bytes, back, problem), SettingsDecodeStatus::Ok) << problem;
    EXPECT_EQ(back.summerStartWeekday, "Day");
    EXPECT_EQ(back.summerStartWhich, 0);
}

// ---- Options menu ------------------------------------------------------------

TEST(OptionsMenu, ExitsAndRunsTheEditors) {
    const std::string down{'\0', 80};
    struct Case {
        const char* name;
        std::string keys;
    };
    const Case cases[] = {
        {"X", "X"},
        {"lower-case x", "x"},
        {"ESC", kEsc},
        {"cursor to the exit item", down + down + "\r"},
        {"cursor wraps", std::string{'\0', 72} + "\r"},
        {"each editor, then exit", "1" + kEsc + "2" + kEsc + "X"},
        {"ENTER opens the basic editor", "\r" + kEsc + "X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRun r;
        r.h.keys.Type(c.keys);
        RunOptionsMenu(r.h.p);
        EXPECT_EQ(r.h.keys.Remaining(), 0u);
        EXPECT_EQ(r.h.p.shell.AbortFlag, 0);  // cleared when the menu opened again
        EXPECT_EQ(r.h.p.shell.subMenuChoice, 3);
    }
}

TEST(OptionsMenu, Screen) {
    EditorRun r;
    r.h.keys.Type("");
    EXPECT_THROW(OptionsMenu(r.h.p), ScriptExhausted);
    EXPECT_TRUE(StartsWith(r.h, 18, 7, "            O P T I O N S    M E N U"));
    EXPECT_EQ(r.h.screen.At(30, 7).attr >> 4, Green);
    EXPECT_TRUE(StartsWith(r.h, 18, 11, "         1. Basic Options"));
    EXPECT_TRUE(StartsWith(r.h, 18, 12, "         2. Advanced Options"));
    EXPECT_TRUE(StartsWith(r.h, 18, 13, "         X. Exit to Main Menu"));
    EXPECT_EQ(r.h.screen.At(30, 11).attr >> 4, Blue);  // first item highlighted
    EXPECT_TRUE(StartsWith(r.h, 18, 22, "    Use cursor keys or 1-2 to make choice"));
}

}  // namespace
}  // namespace hilalix
