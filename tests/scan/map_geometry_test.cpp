#include "scan/map_geometry.hpp"

#include <gtest/gtest.h>

#include "crescent/ui/label_symbol.hpp"
#include "scan/coastline_walk.hpp"

namespace hilalix {
namespace {

TEST(MapGeometry, EveryMapTypeOnEveryScreen) {
    struct Case {
        int right, bottom, mapType;
        int width, height, centreX, centreY;
        long double radius;
    };
    const Case cases[] = {
        {639, 479, 0, 639, 463, 319, 231, 185.2L},   // VGA, full flat
        {639, 479, 1, 415, 404, 207, 202, 161.6L},   // split flat: nearest(0.65 x 639 = 415.35)
        {639, 479, 2, 415, 404, 207, 202, 161.6L},   // split globe
        {639, 479, 3, 639, 403, 319, 201, 161.2L},   // flat with room below
        {639, 349, 0, 639, 333, 319, 166, 133.2L},   // EGA: bottom 349 keeps 2/5
        {639, 199, 2, 415, 124, 207, 62, 43.4L},     // CGA: 0.35 x height
        {719, 347, 1, 467, 272, 233, 136, 95.2L},    // Hercules: bottom below 349
        {799, 599, 2, 519, 524, 259, 262, 209.6L},   // SVGA 800 x 600
        {1023, 767, 0, 1023, 751, 511, 375, 300.4L}, // SVGA 1024 x 768
        {1023, 767, 1, 665, 692, 332, 346, 276.8L},  // nearest(664.95)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.right << "x" << c.bottom << " type " << c.mapType);
        const MapGeometry g = ComputeMapGeometry(c.right, c.bottom, c.mapType);
        EXPECT_EQ(g.mapWidth, c.width);
        EXPECT_EQ(g.mapHeight, c.height);
        EXPECT_EQ(g.centreX, c.centreX);
        EXPECT_EQ(g.centreY, c.centreY);
        EXPECT_NEAR(static_cast<double>(g.globeRadius), static_cast<double>(c.radius), 1e-9);
        EXPECT_EQ(static_cast<long double>(g.horizontalScale), 1.0L);
    }
}

TEST(MapGeometry, FlatProjections) {
    const MapGeometry g = ComputeMapGeometry(639, 479, 0);  // 639 x 463, centre (319, 231)
    struct Case {
        bool coastline;
        long double lon, lat;
        MapPixel expected;
    };
    const Case cases[] = {
        {true, 0, 0, {319, 231}},
        {true, 180, 90, {638, -1}},         // 231 - nearest(231.5) = 231 - 232 (half to even)
        {true, -180, -90, {0, 463}},
        {true, 90, 45, {319 + 160, 231 - 116}},  // nearest(159.5) = 160, nearest(115.75) = 116
        {false, -180, 90, {0, 0}},
        {false, 180, -90, {639, 463}},
        {false, 0, 0, {320, 232}},          // nearest(319.5) = 320, nearest(231.5) = 232
        {false, -90, 30, {160, 154}},       // nearest(159.75), nearest(154.33)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lon << "," << c.lat);
        const MapPixel px = c.coastline ? FlatCoastlinePixel(g, c.lon, c.lat) : FlatScanPixel(g, c.lon, c.lat);
        EXPECT_EQ(px, c.expected);
    }
}

TEST(MapGeometry, FlatMapLatitudeBandIsOpenAtMinusSixty) {
    EXPECT_FALSE(FlatMapShowsLatitude(-60.0L));
    EXPECT_TRUE(FlatMapShowsLatitude(-59.99L));
    EXPECT_TRUE(FlatMapShowsLatitude(75.0L));
    EXPECT_FALSE(FlatMapShowsLatitude(75.01L));
}

TEST(MapGeometry, FlatWalkSkipsPointsOutsideTheBand) {
    const MapGeometry g = ComputeMapGeometry(639, 479, 0);
    FlatCoastlineWalk walk(g);
    // A polyline from 70N over 76N back to 74N: the segment to 76N is left
    // out, the one after it starts from 76N's position (only the new point counts).
    const WorldMapPoint points[] = {{10, 70, 1}, {11, 76, 2}, {12, 74, 3}, {13, -60, 1}, {14, -59, 2}};
    const bool drawn[] = {true, false, true, false, true};
    for (std::size_t i = 0; i < std::size(points); ++i) {
        SCOPED_TRACE(i);
        const auto s = walk.Add(points[i]);
        ASSERT_EQ(s.has_value(), drawn[i]);
    }
    FlatCoastlineWalk again(g);
    const auto dot = again.Add({10, 70, 1});
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->from, dot->to);  // first point of a polyline: a single dot
    again.Add({11, 76, 2});
    const auto after = again.Add({12, 74, 3});
    EXPECT_EQ(after->from, FlatCoastlinePixel(g, 11, 76));
}

TEST(MapGeometry, GlobeProjection) {
    const MapGeometry g = ComputeMapGeometry(639, 479, 2);  // centre (207, 202), radius 161.6
    struct Case {
        long double lat, lon, tilt, rotation;
        bool near;
        MapPixel px;
    };
    const Case cases[] = {
        {0, 0, 0, 0, true, {207, 202}},
        {0, 89, 0, 0, true, {207 + 162, 202}},   // near the limb, east
        {0, 180, 0, 0, false, {207, 202}},       // behind the centre
        {0, 120, 0, 0, false, {207 + 140, 202}},
        {89, 0, 0, 0, true, {207, 202 - 162}},   // near the upper limb
        {90, 0, 90, 0, true, {207, 202}},        // tilted 90: the pole at the centre
        {45, -30, 45, 30, true, {207, 202}},     // the centre is (tilt, -rotation)
        {0, 170, 0, 30, false, {207 - 55, 202}}, // 170 + 30 = 200, brought to -160
        {-70, 0, 30, 0, false, {207, 202 + 159}}, // depth = -sin70 sin30 + cos70 cos30 < 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lat << "," << c.lon << " tilt " << c.tilt << " rot " << c.rotation);
        const auto pr = ProjectOntoGlobe(g, c.lat, c.lon, c.tilt, c.rotation);
        EXPECT_EQ(pr.nearSide, c.near);
        EXPECT_EQ(pr.pixel, c.px);
    }
}

TEST(MapGeometry, GlobeWalkLeavesOutSegmentsWithAFarEnd) {
    const MapGeometry g = ComputeMapGeometry(639, 479, 2);
    GlobeCoastlineWalk walk(g, 0, 0);
    const WorldMapPoint points[] = {
        {0, 10, 1},    // dot
        {60, 10, 2},   // near to near: drawn
        {120, 10, 3},  // near to far: left out
        {150, 10, 4},  // far to far
        {80, 10, 5},   // far to near: left out
        {70, 10, 6},   // drawn again
    };
    const bool drawn[] = {true, true, false, false, false, true};
    for (std::size_t i = 0; i < std::size(points); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(walk.Add(points[i]).has_value(), drawn[i]);
    }
}

TEST(MapGeometry, RotationStepsStayWithinHalfCircle) {
    struct Case {
        long double before, step, after;
    };
    const Case cases[] = {
        {150, kGlobeRotationStep, 180},    // 180 stays
        {180, kGlobeRotationStep, -150},   // 210 is brought to -150
        {-180, -kGlobeRotationStep, 150},
        {-180, 0, -180},
        {-180, -kGlobeTiltStep, 165},
        {0, kGlobeTiltStep, 15},
    };
    for (const auto& c : cases) EXPECT_EQ(BringIntoHalfCircle(c.before + c.step), c.after) << c.before << " + " << c.step;
}

TEST(MapGeometry, AgeColours) {
    struct Case {
        long double hours;
        int colour;
    };
    const Case cases[] = {
        {0, 15},  {14.99L, 15}, {15, 14}, {19.9L, 14}, {20, 13}, {25, 12}, {30, 11},
        {35, 10}, {39.99L, 10}, {40, 9},  {45, 7},     {50, 6},  {75, 1},  {80, 1}, {120, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(AgeColour(c.hours), c.colour) << c.hours << " h";
}

TEST(MapGeometry, VerdictSymbolShapes) {
    auto has = [](const SymbolShape& s, int dx, int dy) {
        for (int i = 0; i < s.count; ++i)
            if (s.offsets[static_cast<std::size_t>(i)] == SymbolOffset{dx, dy}) return true;
        return false;
    };
    struct Case {
        int verdict, count;
        bool corners, sides, vertical;
    };
    const Case cases[] = {
        {1, 9, true, true, true},     // filled 3 x 3
        {2, 5, false, true, true},    // plus
        {3, 3, false, false, true},   // vertical bar
        {4, 1, false, false, false},  // single pixel
        {0, 1, false, false, false},
        {7, 1, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verdict);
        const SymbolShape s = VerdictSymbolShape(c.verdict);
        EXPECT_EQ(s.count, c.count);
        EXPECT_TRUE(has(s, 0, 0));
        EXPECT_EQ(has(s, 1, 1) && has(s, -1, -1) && has(s, 1, -1) && has(s, -1, 1), c.corners);
        EXPECT_EQ(has(s, 1, 0) && has(s, -1, 0), c.sides);
        EXPECT_EQ(has(s, 0, 1) && has(s, 0, -1), c.vertical);
    }
}

TEST(MapGeometry, DottedCircleAndZoneMeridian) {
    EXPECT_EQ(DottedCirclePixel(100, 100, 50, 1, 1080), (MapPixel{100, 150}));  // 360 degrees: bottom
    EXPECT_EQ(DottedCirclePixel(100, 100, 50, 1, 270), (MapPixel{150, 100}));   // 90 degrees: right
    EXPECT_EQ(DottedCirclePixel(100, 100, 50, 1, 540), (MapPixel{100, 50}));    // top

    struct Case {
        long double lon;
        int zone;
    };
    const Case cases[] = {{7.5L, 0}, {22.5L, 30}, {-7.5L, 0}, {-22.5L, -30}, {-180, -180}, {52, 45}, {53, 60}};
    for (const auto& c : cases) EXPECT_EQ(ZoneMeridian(c.lon), c.zone) << c.lon;
}

}  // namespace
}  // namespace hilalix
