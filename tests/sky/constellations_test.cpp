#include "sky/constellations.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "sky/sky_test_files.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

TEST(ConstellationLine, PointsOfOneLine) {
    struct Case {
        const char* line;
        bool ok;
        std::size_t count;
        bool solid;
    };
    const Case cases[] = {
        {"x5.9195y7.4071", true, 1, true},
        {"x5.9195y7.4071x5.4188y6.3497x-0.25y-89.5", true, 3, true},
        {"X24.1398y29.0904x24.2206y15.1836", true, 2, false},
        {"X1y2X3y4", false, 0, true},      // only a lower-case x separates points
        {"x1y2x3", false, 0, true},        // a point without its y
        {"x1y2xy4", false, 0, true},       // an empty number
        {"x1y2x3y4 ", true, 2, true},      // blanks around a number are allowed
        {"xay2", false, 0, true},
        {"x48.5y2", false, 0, true},       // beyond two turns of RA
        {"x1y-91", false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<ConstellationPoint> points;
        ASSERT_EQ(ParseConstellationPoints(c.line, points), c.ok);
        ASSERT_EQ(points.size(), c.count);
        for (const ConstellationPoint& pt : points) EXPECT_EQ(pt.solid, c.solid);
    }
    std::vector<ConstellationPoint> points;
    ASSERT_TRUE(ParseConstellationPoints("x5.9195y7.4071x-0.25y-89.5", points));
    EXPECT_EQ(points[0].rightAscension, 5.9195L);
    EXPECT_EQ(points[0].declination, 7.4071L);
    EXPECT_EQ(points[1].rightAscension, -0.25L);
    EXPECT_EQ(points[1].declination, -89.5L);
}

TEST(ConstellationLine, NamePositions) {
    struct Case {
        const char* line;
        bool ok;
        const char* abbreviation;
        long double ra, dec;
    };
    const Case cases[] = {
        {"#Ori 5.6,13", true, "Ori", 5.6L, 13},
        {"#CVnx13.1000,40.5", true, "CVn", 13.1L, 40.5L},  // character 5 is not read
        {"#UMa 11.0,-", false, "", 0, 0},
        {"#UMa 11.0 50.0", false, "", 0, 0},  // no comma
        {"#UMa ,50.0", false, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ConstellationName n;
        ASSERT_EQ(ParseConstellationName(c.line, n), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(n.abbreviation, c.abbreviation);
        EXPECT_EQ(n.rightAscension, c.ra);
        EXPECT_EQ(n.declination, c.dec);
    }
}

TEST(Constellations, FiguresEndAtStarLinesAndGoOnOverPointLines) {
    const ConstellationLoad load = ParseConstellations(
        "; a comment\n"
        "x1y1x2y2\n"       // a figure may start without a '*'
        "X3y3\n"           // and go on over several lines, this segment dotted
        "#Abc 1.5,1.5\n"   // a name does not end the figure
        "x4y4\n"
        "*\n"
        "*\n"              // two '*' lines: no empty figure
        "x5y5\n"           // a figure of one point: a dot
        "*\n"
        "#ab\n"            // too short: ignored
        "Zzz\n"
        "x6y6x7y7\n");
    EXPECT_EQ(load.status, SkyFileStatus::Loaded);
    ASSERT_EQ(load.data.figures.size(), 3u);
    const auto& first = load.data.figures[0].points;
    ASSERT_EQ(first.size(), 4u);
    EXPECT_TRUE(first[1].solid);
    EXPECT_FALSE(first[2].solid);
    EXPECT_EQ(first[3].rightAscension, 4);
    EXPECT_EQ(load.data.figures[1].points.size(), 1u);
    EXPECT_EQ(load.data.figures[2].points.size(), 2u);
    ASSERT_EQ(load.data.names.size(), 1u);
    EXPECT_EQ(load.data.names[0].abbreviation, "Abc");
}

TEST(Constellations, ADamagedPointLineBreaksTheFigure) {
    const ConstellationLoad load = ParseConstellations(
        "x1y1x2y2\n"
        "x3y3x4\n"   // damaged: never a segment from 2 to 5
        "x5y5x6y6\n"
        "#Bad 1.0\n");
    EXPECT_EQ(load.status, SkyFileStatus::Damaged);
    ASSERT_EQ(load.data.figures.size(), 2u);
    EXPECT_EQ(load.data.figures[0].points.back().rightAscension, 2);
    EXPECT_EQ(load.data.figures[1].points.front().rightAscension, 5);
    EXPECT_TRUE(load.data.names.empty());
    EXPECT_EQ(load.message, "consteln.dat: 2 damaged lines left out (the first at line 2)");
}

TEST(Constellations, MissingFile) {
    test::ScratchDirectory scratch;
    EXPECT_EQ(LoadConstellations("consteln.dat").status, SkyFileStatus::Missing);
    test::WriteBytes("consteln.dat", std::string(kConstellationMaxBytes + 10, 'x'));
    const ConstellationLoad load = LoadConstellations("consteln.dat");
    EXPECT_EQ(load.status, SkyFileStatus::Damaged);  // one endless line: nothing whole to read
    EXPECT_TRUE(load.data.figures.empty());
}

TEST(Constellations, ShippedFigures) {
    const ConstellationLoad load = LoadConstellations(test::ShippedDataFile(kConstellationFileName));
    ASSERT_EQ(load.status, SkyFileStatus::Loaded) << load.message;
    std::set<std::string> abbreviations;
    for (const ConstellationName& n : load.data.names) abbreviations.insert(n.abbreviation);
    EXPECT_EQ(abbreviations.size(), 88u);
    EXPECT_EQ(load.data.names.size(), 89u);  // Serpens has two parts
    std::size_t dotted = 0;
    for (const ConstellationFigure& f : load.data.figures) {
        ASSERT_GE(f.points.size(), 2u);
        for (std::size_t i = 0; i < f.points.size(); ++i) {
            const ConstellationPoint& pt = f.points[i];
            // Never below 0h, and past 24h only where a figure crosses 0h.
            EXPECT_GE(pt.rightAscension, 0.0L);
            EXPECT_LT(pt.rightAscension, 36.0L);
            if (i == 0) continue;
            // RA continuous within a figure: no line across the whole chart.
            EXPECT_LT(std::fabs(pt.rightAscension - f.points[i - 1].rightAscension), 12.0L)
                << "at RA " << pt.rightAscension << " dec " << pt.declination;
            if (!pt.solid) ++dotted;
        }
    }
    EXPECT_EQ(dotted, 17u);
    // The square of Pegasus reaches Alpheratz (0h08m, +29 05') from 23h04m
    // past 24h, and not with a line across the chart.
    bool squareClosed = false;
    for (const ConstellationFigure& f : load.data.figures) {
        for (std::size_t i = 1; i < f.points.size(); ++i) {
            const ConstellationPoint& a = f.points[i - 1];
            const ConstellationPoint& b = f.points[i];
            if (std::fabs(b.declination - 29.0904L) < 1e-4L && std::fabs(b.rightAscension - 24.1398L) < 1e-4L &&
                std::fabs(a.rightAscension - 23.0629L) < 1e-4L) {
                squareClosed = true;
                EXPECT_FALSE(b.solid);
            }
        }
    }
    EXPECT_TRUE(squareClosed);
}

}  // namespace
}  // namespace hilalix
