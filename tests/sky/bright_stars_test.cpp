#include "sky/bright_stars.hpp"

#include <gtest/gtest.h>

#include "sky/sky_test_files.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

TEST(BrightStarLine, Fields) {
    struct Case {
        const char* line;
        bool ok;
        const char* name;
        long double mag, ra, dec;
    };
    const Case cases[] = {
        {"Sirius,-1.45,6.752477,-16.716116,", true, "Sirius", -1.45L, 6.752477L, -16.716116L},
        {"Cor Caroli,2.89,12.9337962,38.318376,", true, "Cor Caroli", 2.89L, 12.9337962L, 38.318376L},
        {"X,1,2,3,anything after the fourth comma", true, "X", 1, 2, 3},
        {"Vega, 0.03 , 18.6156 ,+38.7837,", true, "Vega", 0.03L, 18.6156L, 38.7837L},
        {"Neg,1.0,-0.5,10,", true, "Neg", 1, -0.5L, 10},
        {"Exp,1e0,2.5E0,-3e1,", true, "Exp", 1, 2.5L, -30},
        {"NoLastComma,1.0,2.0,3.0", false, "", 0, 0, 0},
        {",1.0,2.0,3.0,", false, "", 0, 0, 0},
        {"Empty,,2.0,3.0,", false, "", 0, 0, 0},
        {"Text,bright,2.0,3.0,", false, "", 0, 0, 0},
        {"Nan,nan,2.0,3.0,", false, "", 0, 0, 0},
        {"Inf,1.0,inf,3.0,", false, "", 0, 0, 0},
        {"Hex,1.0,0x10,3.0,", false, "", 0, 0, 0},
        {"Trailing,1.0x,2.0,3.0,", false, "", 0, 0, 0},
        {"RA beyond a day,1.0,24.5,3.0,", false, "", 0, 0, 0},
        {"Beyond the pole,1.0,2.0,90.5,", false, "", 0, 0, 0},
        {"Too faint,31,2.0,3.0,", false, "", 0, 0, 0},
        {"Huge,1e5000,2.0,3.0,", false, "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        BrightStar s;
        ASSERT_EQ(ParseBrightStarLine(c.line, s), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(s.name, c.name);
        EXPECT_NEAR(s.magnitude, c.mag, 1e-15L);
        EXPECT_NEAR(s.rightAscension, c.ra, 1e-15L);
        EXPECT_NEAR(s.declination, c.dec, 1e-15L);
    }
}

TEST(BrightStars, CommentsBlankLinesAndDamage) {
    const BrightStarLoad load = ParseBrightStars(
        "* a comment, with commas,,,,\r\n"
        "Alpha,1.0,1.0,1.0,\r\n"
        "\n"
        "broken line\n"
        "Beta,2.0,2.0,-2.0,\n"
        "Gamma,3.0,3.0,3.0");  // no fourth comma, and no line end
    EXPECT_EQ(load.status, SkyFileStatus::Damaged);
    ASSERT_EQ(load.list.stars.size(), 2u);
    EXPECT_EQ(load.list.stars[0].name, "Alpha");
    EXPECT_EQ(load.list.stars[1].name, "Beta");
    EXPECT_EQ(load.message, "BRIGHTST.DAT: 2 damaged lines left out (the first at line 4)");
}

TEST(BrightStars, LongLinesAndMissingFile) {
    const std::string longLine = "Long," + std::string(kSkyTextMaxLineLength, '1') + ",1,1,";
    EXPECT_EQ(ParseBrightStars(longLine).list.stars.size(), 0u);
    test::ScratchDirectory scratch;
    const BrightStarLoad missing = LoadBrightStars("BRIGHTST.DAT");
    EXPECT_EQ(missing.status, SkyFileStatus::Missing);
    EXPECT_EQ(missing.message, "");
}

TEST(BrightStars, OversizedFileKeepsItsWholeLines) {
    test::ScratchDirectory scratch;
    std::string text;
    while (text.size() <= kBrightStarMaxBytes) text += "Star,1.5,2.5,3.5,\n";
    test::WriteBytes("BRIGHTST.DAT", text);
    const BrightStarLoad load = LoadBrightStars("BRIGHTST.DAT");
    EXPECT_EQ(load.status, SkyFileStatus::Damaged);
    EXPECT_EQ(load.list.stars.size(), kBrightStarMaxBytes / 18);
    EXPECT_EQ(load.message, "BRIGHTST.DAT: the file is too long, its end is left out");
}

TEST(BrightStars, ShippedFile) {
    const BrightStarLoad load = LoadBrightStars(test::ShippedDataFile(kBrightStarFileName));
    ASSERT_EQ(load.status, SkyFileStatus::Loaded) << load.message;
    EXPECT_EQ(load.list.stars.size(), 183u);
    bool sirius = false;
    for (const BrightStar& s : load.list.stars) {
        EXPECT_LE(s.magnitude, 3.5L) << s.name;
        EXPECT_GE(s.rightAscension, 0.0L) << s.name;
        if (s.name == "Sirius") {
            sirius = true;
            EXPECT_NEAR(s.rightAscension, 6.752477L, 1e-6L);
            EXPECT_NEAR(s.declination, -16.716116L, 1e-6L);
        }
    }
    EXPECT_TRUE(sirius);
}

}  // namespace
}  // namespace hilalix
