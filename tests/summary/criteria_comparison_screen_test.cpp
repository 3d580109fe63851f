// Page 2 with the criteria after the thirteen, and its second screen that
// puts every criterion side by side.
#include "summary/ui/criteria_comparison_screen.hpp"

#include <gtest/gtest.h>

#include <string>

#include "summary_support.hpp"

namespace hilalix::test {
namespace {

TEST(CriteriaComparisonScreen, PageTwoShowsTheScoreOfYallopAndOdeh) {
    struct Case {
        int criterion;
        const char* label;   // from screen column 23 of row 8
        const char* letter;  // the verdict's first characters, from column 42 or one blank after the label
    } cases[] = {
        {14, "(Yallop/pub,q", "A: "},  // Yallop as published
        {15, "(Odeh,V", "A: "},
        {16, "(MABIMS)", "Should be visible"},
        {18, "(Umm al-Qura)", "Month begins"},
    };
    for (const Case& c : cases) {
        HeadlessProgram h;
        ScratchDirectory dir;
        h.p.settings.criterion = static_cast<std::uint8_t>(c.criterion);
        h.p.summary.page = 2;
        const SummaryPage page = OpenSummaryAt(h.p, kMakkah, 2023, 3, 24, 18, 30, 0);  // a 2.5-day Moon
        DrawSummary(h.p, page);
        EXPECT_EQ(ScreenText(h, 8, 23, std::string(c.label).size()), c.label) << c.criterion;
        const std::string row = h.Row(8);
        const std::size_t at = row.find(c.letter, 40);
        ASSERT_NE(at, std::string::npos) << row;
        EXPECT_GE(at + 1, 42u) << row;  // screen column 42 or later
        EXPECT_EQ(row[at - 1], ' ') << row;
        EXPECT_NE(h.Row(24).find("[C]mp"), std::string::npos);
        EXPECT_LE(h.Row(24).size(), 80u);
    }
}

TEST(CriteriaComparisonScreen, EveryCriterionOnOneScreen) {
    HeadlessProgram h;
    ScratchDirectory dir;
    h.p.summary.page = 2;
    OpenSummaryAt(h.p, kMakkah, 2023, 3, 22, 18, 30, 0);
    const Settings before = h.p.settings;
    h.keys.Type("x");
    ShowCriteriaComparison(h.p);
    EXPECT_EQ(h.Row(1).substr(0, 28), " EVERY CRITERION AT SUNSET> ");
    EXPECT_NE(h.Row(1).find("22 Mar 2023"), std::string::npos) << h.Row(1);
    EXPECT_EQ(h.Row(3).substr(0, 12), "No Criterion");
    for (int c = 0; c <= 18; ++c) {
        const std::string row = h.Row(4 + c);
        EXPECT_EQ(std::stoi(row.substr(0, 2)), c) << row;
        EXPECT_LE(row.size(), 80u);
    }
    EXPECT_EQ(h.Row(4 + 9).substr(3, 14), "RGO67:Alt>10.0");
    EXPECT_EQ(h.Row(4 + 13).substr(3, 8), "Schaefer");
    EXPECT_NE(h.Row(4 + 13).find("dm "), std::string::npos) << h.Row(4 + 13);
    EXPECT_EQ(h.Row(4 + 16).substr(3, 6), "MABIMS");
    EXPECT_NE(h.Row(4 + 16).find("Alt "), std::string::npos);
    EXPECT_NE(h.Row(4 + 16).find("Elong "), std::string::npos);
    EXPECT_EQ(h.Row(23), "17 for the whole Earth: the month begins tomorrow (before 0h UT, at 45S 85W)") << h.Row(23);
    EXPECT_NE(h.Row(25).find("any other key"), std::string::npos);
    EXPECT_EQ(h.p.settings.criterion, before.criterion);
    EXPECT_EQ(h.p.settings.sunsetKind, before.sunsetKind);
}

// The Umm al-Qura rule reads Makkah's evening: its row says whose age and
// lag it shows when the place is elsewhere.
TEST(CriteriaComparisonScreen, UmmAlQuraRowSaysItIsMakkahs) {
    HeadlessProgram h;
    ScratchDirectory dir;
    h.p.summary.page = 2;
    OpenSummaryAt(h.p, kLondon, 2023, 3, 23, 18, 0, 0);
    h.keys.Type("x");
    ShowCriteriaComparison(h.p);
    const std::string row = h.Row(4 + 18);
    EXPECT_EQ(row.substr(3, 11), "Umm al-Qura") << row;
    EXPECT_EQ(row.substr(33, 12), "Makkah: Age ") << row;
    EXPECT_NE(row.find("Lag "), std::string::npos) << row;
    EXPECT_EQ(h.Row(4).find("Makkah"), std::string::npos) << h.Row(4);  // the place's own rows say nothing
}

// M on the comparison screen shows the old crescent of the morning: the
// criteria with a morning form, the others marked, the morning's events.
TEST(CriteriaComparisonScreen, MorningBeforeSunrise) {
    HeadlessProgram h;
    ScratchDirectory dir;
    h.p.summary.page = 2;
    OpenSummaryAt(h.p, kMakkah, 2023, 3, 20, 6, 0, 0);  // new moon 2023 March 21
    h.keys.Type("mx");
    ShowCriteriaComparison(h.p);
    EXPECT_EQ(h.Row(1).substr(0, 33), " EVERY CRITERION BEFORE SUNRISE> ") << h.Row(1);
    EXPECT_NE(h.Row(4 + 0).find("no morning form"), std::string::npos) << h.Row(4);
    EXPECT_NE(h.Row(4 + 14).find("q "), std::string::npos) << h.Row(4 + 14);
    EXPECT_NE(h.Row(4 + 16).find("Alt "), std::string::npos) << h.Row(4 + 16);
    EXPECT_EQ(h.Row(23).substr(0, 10), " Moonrise ") << h.Row(23);
    EXPECT_NE(h.Row(25).find("[E]vening"), std::string::npos);
}

}  // namespace
}  // namespace hilalix::test
