/*
 * Checks the reader of the coastline file from the single number up to the whole file.
 * ParseMapNumber is tested first, on fixed cases and against std::from_chars, because the
 * random-line test then uses it to work out what ParseWorldMapLine should deliver. Points reach
 * the tests through a visitor that appends them to a Collected, and each carries its place in the
 * current polyline. That place comes from a count which the caller owns and passes from line to
 * line: a point raises it, a star line resets it, and a refused line leaves it alone.
 */
#include "scan/world_map_file.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <random>
#include <string>
#include <gtest/gtest.h>
#include <vector>

#include "support/test_program.hpp"

namespace hilalix {
namespace {

struct Collected {
    std::vector<WorldMapPoint> points;
    // The visitor holds a pointer to this object, so the Collected must outlive it and stay where
    // it is. Points pile up over successive calls, since nothing clears the vector.
    WorldMapVisitor Visitor() {
        return [this](const WorldMapPoint& p) { points.push_back(p); };
    }
};

TEST(WorldMapFile, Numbers) {
    struct Case {
        const char* text;
        bool ok;
        long double value;
    };
    // A digit has to stand before the decimal point but need not follow it, so "3." is a number
    // and ".5" is not. An exponent mark needs digits after it.
    const Case cases[] = {
        {"-5.5", true, -5.5L}, {"50", true, 50.0L},  {"+7.25", true, 7.25L}, {"1e2", true, 100.0L},
        {"2.5E-1", true, 0.25L}, {"3.", true, 3.0L}, {"", false, 0},        {"-", false, 0},
        {".5", false, 0},      {"1.2.3", false, 0},  {"12a", false, 0},     {"1e", false, 0},
        {" 5", false, 0},
        {"1e300", true, 1e300L},  // a number still; the line check refuses it as a point
        {"1e99999", false, 0},    // beyond a long double
        {"-1e99999", false, 0},   {"inf", false, 0},  {"nan", false, 0},
    };
    for (const auto& c : cases) {
        long double v = 0;
        EXPECT_EQ(ParseMapNumber(c.text, v), c.ok) << c.text;
        // The value left behind by a refused text is not part of the contract, so it goes
        // unchecked.
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

// Short decimals take a quicker road than from_chars; the values must not differ.
TEST(WorldMapFile, NumbersAsFromChars) {
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937_64 random(19);
    for (int i = 0; i < 200000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 20);
        std::string text;
        for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
        // The point goes in after at least one digit: "123" becomes "1.23" for 0, "123." for 2 and
        // stays whole for 3. Up to 20 digits are drawn, which can exceed a 64-bit integer.
        const int point = static_cast<int>(random() % (digits + 1));
        if (point < digits) text.insert(static_cast<std::size_t>(point + 1), ".");
        // Only a minus is tried here, because from_chars accepts no leading plus.
        if (random() % 2) text.insert(0, "-");
        long double parsed = 0, expected = 0;
        ASSERT_TRUE(ParseMapNumber(text, parsed)) << text;
        const char* first = text.data() + (text[0] == '-' ? 1 : 0);
        std::from_chars(first, text.data() + text.size(), expected);
        if (text[0] == '-') expected = -expected;
        ASSERT_EQ(parsed, expected) << text;
    }
}

// Lines of points in every form the reader accepts or refuses, against the
// rule spelled out: every x..y.. pair a number each, all on the Earth, or no
// point at all.
TEST(WorldMapFile, RandomLinesAsTheRuleSays) {
    std::mt19937_64 random(7);
    const char* pieces[] = {"-", "+", "", "1", "12", "179", "360", "361", "90", "91", "0.5", "3.", "1e1", ".5", "7a", " 2"};
    for (int n = 0; n < 20000; ++n) {
        std::string line;
        std::vector<std::pair<std::string, std::string>> pairs;
        const int points = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < points; ++k) {
            // The first two pieces are the signs, so every number gets one; the other 14 are
            // bodies, among them the empty one, which leaves a bare sign.
            std::string lon = pieces[random() % 2] + std::string(pieces[2 + random() % 14]);
            std::string lat = pieces[random() % 2] + std::string(pieces[2 + random() % 14]);
            // Extra digits change the kind of number as well as its size: "3." with 42 becomes
            // 3.42, and "1e1" with 99999 becomes 1e199999, which no long double holds.
            if (random() % 3 == 0) lon += std::to_string(random() % 100000);
            pairs.push_back({lon, lat});
            line += "x" + lon + "y" + lat;
        }
        std::vector<std::pair<long double, long double>> expected;
        for (const auto& [lon, lat] : pairs) {
            long double x = 0, y = 0;
            // The range is looked at only after both texts have parsed, and the limits themselves
            // still count as on the Earth.
            if (!ParseMapNumber(lon, x) || !ParseMapNumber(lat, y) || std::fabs(x) > kMapMaxLongitude ||
                std::fabs(y) > kMapMaxLatitude) {
                // One bad pair also discards the good ones before it, so the reader must check the
                // whole line before it calls the visitor.
                expected.clear();
                break;
            }
            expected.push_back({x, y});
        }
        Collected got;
        int count = 0;
        ParseWorldMapLine(line, count, got.Visitor());
        ASSERT_EQ(got.points.size(), expected.size()) << line;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(got.points[i].longitude, expected[i].first) << line;
            ASSERT_EQ(got.points[i].latitude, expected[i].second) << line;
            ASSERT_EQ(got.points[i].count, static_cast<int>(i) + 1);
        }
    }
}

TEST(WorldMapFile, Lines) {
    struct Case {
        const char* line;
        int countBefore;
        int countAfter;
        std::vector<std::pair<long double, long double>> points;
    };
    const Case cases[] = {
        {"x-5.5y50.1x-5.3y50.2", 0, 2, {{-5.5L, 50.1L}, {-5.3L, 50.2L}}},
        {"x10y20", 5, 6, {{10, 20}}},                 // the polyline goes on across lines
        {"*", 7, 0, {}},                              // ends the polyline
        {"* trailing text", 3, 0, {}},
        {"x1y2\r", 0, 1, {{1, 2}}},                   // a DOS line end
        {"", 4, 4, {}},                               // empty lines are ignored
        {"# comment", 4, 4, {}},
        {"x1y2x3", 2, 2, {}},                         // a point without its y part: line skipped
        {"x1y2xay3", 2, 2, {}},                       // not a number: line skipped
        {"x1y2 x3y4", 2, 2, {}},                      // stray blank
        {"xy2", 0, 0, {}},
        // Points off the Earth, or numbers no float holds: the line is skipped.
        {"x1e300y1e300", 2, 2, {}},
        {"x1y2x1e99999y0", 2, 2, {}},
        {"x0y90.5", 2, 2, {}},
        {"x-360.5y0", 2, 2, {}},
        {"x360y-90x-360y90", 2, 4, {{360, -90}, {-360, 90}}},  // the limits themselves
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Collected got;
        int count = c.countBefore;
        // The count goes in and comes out: with 5 before, "x10y20" delivers a point numbered 6 and
        // leaves 6 for the next line.
        ParseWorldMapLine(c.line, count, got.Visitor());
        EXPECT_EQ(count, c.countAfter);
        ASSERT_EQ(got.points.size(), c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_EQ(got.points[i].longitude, c.points[i].first);
            EXPECT_EQ(got.points[i].latitude, c.points[i].second);
            EXPECT_EQ(got.points[i].count, c.countBefore + static_cast<int>(i) + 1);
        }
    }
}

TEST(WorldMapFile, StreamsAFileAndReportsAMissingOne) {
    // The inner block closes the stream, so the text is fully written before ReadWorldMap opens
    // the file.
    test::ScratchDirectory dir;
    {
        std::ofstream f("worldmap.dat", std::ios::binary);
        f << "x0y0x1y1\n*\nx2y2\nbad\nx3y3";  // no line end at the end
    }
    Collected got;
    ASSERT_TRUE(ReadWorldMap("worldmap.dat", got.Visitor()));
    ASSERT_EQ(got.points.size(), 4u);
    // The first line numbers its points 1 and 2, the star resets the count, and x2y2 is 1 again.
    // The line "bad" does not break the polyline, so x3y3 is 2.
    EXPECT_EQ(got.points[1].count, 2);
    EXPECT_EQ(got.points[2].count, 1);
    EXPECT_EQ(got.points[3].count, 2);
    EXPECT_EQ(got.points[3].longitude, 3.0L);
    EXPECT_FALSE(ReadWorldMap("nothing.dat", got.Visitor()));
    EXPECT_FALSE(ReadWorldMap("", got.Visitor()));
}

TEST(WorldMapFile, OverlongLinesAreIgnoredWhole) {
    test::ScratchDirectory dir;
    {
        std::ofstream f("worldmap.dat", std::ios::binary);
        // The long lines exceed the limit by 4 characters here and by more than twice the limit
        // below. Neither may touch the count, so x1y1 follows x0y0 as point 2.
        f << "x0y0\n" << "x5y5" << std::string(kMapMaxLineLength, '5') << "\nx1y1\n";
        f << "x2y2" << std::string(3 * kMapMaxLineLength, '7');  // the last line, without a line end
    }
    Collected got;
    ASSERT_TRUE(ReadWorldMap("worldmap.dat", got.Visitor()));
    ASSERT_EQ(got.points.size(), 2u);
    EXPECT_EQ(got.points[1].longitude, 1.0L);
    EXPECT_EQ(got.points[1].count, 2);
}

TEST(WorldMapFile, ShippedMapIsWellFormed) {
    Collected got;
    const std::string path = (test::SourceDataDirectory() / "worldmap.dat").string();
    ASSERT_TRUE(ReadWorldMap(path, got.Visitor()));
    ASSERT_GT(got.points.size(), 5000u);
    // The raw lines are read a second time because ReadWorldMap skips malformed ones and still
    // returns true, so its result alone would not reveal them.
    std::ifstream f(path);
    std::string line;
    while (std::getline(f, line)) {
        ASSERT_LE(line.size(), 255u);
        ASSERT_TRUE(line == "*" || line.front() == 'x') << line;
    }
    for (const auto& p : got.points) {
        // Stricter than the reader, which takes longitudes up to 360 either way.
        ASSERT_LE(std::abs(p.longitude), 180.0L);
        ASSERT_LE(std::abs(p.latitude), 90.0L);
    }
}

}  // namespace
}  // namespace hilalix
