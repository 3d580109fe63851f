// Criterion names on text and graphics screens and the menu lines.
#include <string>

#include <gtest/gtest.h>

#include "support/criterion_numbers.hpp"

#include "crescent/criteria.hpp"
#include "crescent/criterion_names.hpp"
#include "crescent/ui/criterion_name_writers.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

TEST(CriterionNames, ShortAndLongNames) {
    struct Case { std::uint8_t c; std::uint8_t yallopTime; const char* shortName; const char* longName; } cases[] = {
        {0, 5, "Babylonian", "Babylonian"},
        {4, 5, "Indian/Schoch", "Indian/Schoch"},
        {9, 5, "RGO 67", "RGO 67"},
        {12, 0, "Yallop/SS", "Yallop /SS [A or B]"},
        {12, 1, "Yallop/BT", "Yallop /BT [A or B]"},
        {12, 5, "Yallop/-5", "Yallop /-5 [A or B]"},
        {12, 3, "Yallop", "Yallop"},
        {13, 5, "Schaefer", "Schaefer 1988 [A or B]"},
        {14, 0, "Yallop/pub", "Yallop published [A or B]"},
        {15, 5, "Odeh", "Odeh 2004 [A or B]"},
        {16, 5, "MABIMS", "MABIMS"},
        {17, 5, "Turkey 2016", "Turkey 2016"},
        {18, 5, "Umm al-Qura", "Umm al-Qura"},
        {19, 5, "", ""},
        {90, 5, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CriterionShortNameText(c.c, c.yallopTime), c.shortName) << int(c.c);
        EXPECT_EQ(CriterionLongNameText(c.c, c.yallopTime), c.longName) << int(c.c);
    }
}

TEST(CriterionNames, MenuLinesKeepTheirBlanks) {
    struct Case { std::uint8_t c; const char* line; } cases[] = {
        {0, " 0 (Babylonian........Age>24h,Lag>48m)"},
        {1, " 1 (Ibn Tariq.........[Alt, Lag]"},
        {5, " 5 (Bruin.............[Alt, Crescent width]"},
        {9, " 9 (RGO 67............[Alt, (Rel Azi)])"},
        {10, " 10 (SAAO.............[Alt, Rel Azi])"},
        {13, " 13 (Schaefer 1988....[Contrast model])"},
        {14, " 14 (Yallop published.[Rel Alt, Width])"},
        {18, " 18 (Umm al-Qura......[Makkah: conj, moonset])"},
        {19, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CriterionMenuLineText(c.c), c.line) << int(c.c);
}

TEST(CriterionNames, WritersUseTheScreens) {
    test::HeadlessProgram h;
    h.p.settings.yallopTime = 5;
    h.screen.GotoXY(3, 2);
    CriterionShortName(h.p, CriterionSetting(CriterionId::Yallop));
    EXPECT_EQ(h.Row(2), "  Yallop/-5");
    EXPECT_EQ(h.screen.WhereX(), 12);  // no line end
    h.screen.GotoXY(1, 4);
    CriterionMenuLine(h.p, CriterionSetting(CriterionId::Schaefer));
    EXPECT_EQ(h.Row(4), " 13 (Schaefer 1988....[Contrast model])");
    EXPECT_EQ(h.screen.WhereY(), 5);
    CriterionShortName(h.p, 90);  // no name: nothing written
    EXPECT_EQ(h.Row(5), "");
}

}  // namespace
}  // namespace hilalix
