// The drawn Moon's geometry: the crescent arc, the lit polygon at new and
// full Moon and with short horns, crater outlines, grid points and marks.
#include "lunar/moon_disc_geometry.hpp"

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "common/numerics.hpp"

namespace hilalix {
namespace {

constexpr long double kDeg = kPi / 180.0L;

// Twice the signed area of a polygon (shoelace), pixels squared.
long double DoubleArea(const MoonPhaseFigure& f) {
    long double a = 0;
    for (int i = 0; i < kMoonPhaseVertexCount; ++i) {
        const PixelPoint& p = f.vertices[i];
        const PixelPoint& q = f.vertices[(i + 1) % kMoonPhaseVertexCount];
        a += static_cast<long double>(p.x) * q.y - static_cast<long double>(q.x) * p.y;
    }
    return std::fabs(a);
}

TEST(CrescentArcLength, NoneUpToSevenFullFromFifty) {
    const struct {
        long double elongation, arc;
    } cases[] = {{0, 0}, {6.99L, 0}, {7, 0}, {10, 87.6618L}, {20, 160.1629L}, {30, 172.4526L},
                 {49.99L, 179.6598L}, {50, 180}, {120, 180}};
    for (const auto& c : cases) {
        EXPECT_NEAR(CrescentArcLength(c.elongation), c.arc, 1e-4L) << static_cast<double>(c.elongation);
    }
    // The fit rises from 7 degrees to its flat top near 49.
    for (long double e = 7.01L; e < 45.0L; e += 0.1L) EXPECT_LT(CrescentArcLength(e), CrescentArcLength(e + 0.1L));
}

TEST(MoonPhaseOutline, FullMoonOnEitherSideOf180FillsTheDisc) {
    constexpr int R = 100;
    const long double disc = 2.0L * kPi * R * R;
    for (long double d : {179.5L, 180.5L}) {
        const MoonPhaseFigure f = MoonPhaseOutline(R, 320, 240, 1, 1.5L * kPi, 0, d * kDeg, 60.0L, false);
        EXPECT_NEAR(DoubleArea(f) / disc, 1.0L, 0.02L) << static_cast<double>(d);
    }
}

TEST(MoonPhaseOutline, NewMoonCollapsesOntoTheLimb) {
    for (long double d : {0.0L, 360.0L, -0.0001L}) {
        const MoonPhaseFigure f = MoonPhaseOutline(80, 100, 100, 0, 1.0L, 0.3L, d * kDeg, 60.0L, false);
        EXPECT_LT(DoubleArea(f) / (2.0L * kPi * 80 * 80), 0.02L) << static_cast<double>(d);
        // The terminator runs back along the limb.
        for (int t = -89; t <= 89; ++t) {
            const PixelPoint limb = f.vertices[t + 90], term = f.vertices[270 - t];
            EXPECT_LE(std::abs(limb.x - term.x) + std::abs(limb.y - term.y), 2) << "t " << t;
        }
    }
}

TEST(MoonPhaseOutline, BrightLimbFacesItsPositionAngle) {
    // Celestial north up, bright limb to the west (position angle 270): the
    // first quarter is lit on the right, the terminator through the centre.
    const MoonPhaseFigure waxing = MoonPhaseOutline(50, 200, 100, 1, 1.5L * kPi, 0, 90 * kDeg, 60.0L, false);
    EXPECT_EQ(waxing.vertices[90], (PixelPoint{250, 100}));
    EXPECT_EQ(waxing.vertices[270], (PixelPoint{200, 100}));
    EXPECT_EQ(waxing.vertices[0], (PixelPoint{200, 150}));  // the cusps at the bottom ...
    EXPECT_EQ(waxing.vertices[180], (PixelPoint{200, 50}));  // ... and the top
    // Last quarter, bright limb east (90): lit on the left.
    const MoonPhaseFigure waning = MoonPhaseOutline(50, 200, 100, 1, 0.5L * kPi, 0, 270 * kDeg, 60.0L, false);
    EXPECT_EQ(waning.vertices[90], (PixelPoint{150, 100}));
    // Zenith up turns the figure by the parallactic angle: a limb at 270
    // degrees from north with the zenith at 90 faces the ground.
    const MoonPhaseFigure turned =
        MoonPhaseOutline(50, 200, 100, 0, 1.5L * kPi, 0.5L * kPi, 90 * kDeg, 60.0L, false);
    EXPECT_EQ(turned.vertices[90], (PixelPoint{200, 150}));
}

TEST(MoonPhaseOutline, HornsFollowTheArcLength) {
    // Up to 7 degrees the horns shrink to the point at the limb's middle.
    const MoonPhaseFigure young = MoonPhaseOutline(60, 100, 100, 1, 1.5L * kPi, 0, 6 * kDeg, 6 * kDeg, true);
    EXPECT_EQ(young.arcLength, 0.0L);
    EXPECT_EQ(young.hornHalfAngle, 0);
    for (int i = 0; i <= 180; ++i) EXPECT_EQ(young.vertices[i], young.vertices[90]);
    for (int i = 181; i < kMoonPhaseVertexCount; ++i) EXPECT_EQ(young.vertices[i], young.vertices[270]);

    // Between, the horns stop at half the arc either side.
    const MoonPhaseFigure mid = MoonPhaseOutline(60, 100, 100, 1, 1.5L * kPi, 0, 10 * kDeg, 10 * kDeg, true);
    EXPECT_EQ(mid.hornHalfAngle, 44);  // Round(87.66 / 2)
    EXPECT_EQ(mid.vertices[0], mid.vertices[90 - 44]);
    EXPECT_NE(mid.vertices[90 - 43], mid.vertices[90 - 44]);

    // From 50 degrees, and for the 60 radians the charts pass, the whole half circle.
    const MoonPhaseFigure full = MoonPhaseOutline(60, 100, 100, 1, 1.5L * kPi, 0, 10 * kDeg, 60.0L, false);
    for (long double e : {50.0L * kDeg, 60.0L}) {
        const MoonPhaseFigure f = MoonPhaseOutline(60, 100, 100, 1, 1.5L * kPi, 0, 10 * kDeg, e, true);
        EXPECT_EQ(f.arcLength, 180.0L);
        EXPECT_EQ(f.vertices, full.vertices);
    }
    EXPECT_EQ(full.arcLength, 180.0L);
}

TEST(CloseUpDisc, CentreAndRadiusFromTheScreen) {
    const CloseUpDisc d = CloseUpDiscGeometry(639, 479);
    EXPECT_EQ(d.cx, 319);
    EXPECT_EQ(d.cy, 239);
    EXPECT_EQ(d.R, 159);
}

TEST(CraterOutline, PointCountGrowsWithSize) {
    const struct {
        long double size;
        int points;
    } cases[] = {{0, 8}, {39.9L, 8}, {40, 16}, {149.9L, 16}, {150, 32}, {399.9L, 32}, {400, 64}, {2999, 64}};
    for (const auto& c : cases) {
        const CraterOutline o = CraterOutlinePoints(320, 240, 160, 0.2L, 0.3L, c.size, kLunarDiameterKm, 0);
        EXPECT_FALSE(o.abandoned);
        EXPECT_EQ(o.count, c.points) << static_cast<double>(c.size);
    }
}

TEST(CraterOutline, ProjectionAndTurn) {
    // A circle of 0.1 radian at the centre: the point at a = pi lies west.
    const CraterOutline o = CraterOutlinePoints(320, 240, 100, 0, 0, 347.5L, 3475.0L, 0);
    EXPECT_EQ(o.centre, (PixelPoint{320, 240}));
    EXPECT_EQ(o.points[o.count / 2 - 1], (PixelPoint{320 - 10, 240}));  // i = n: a = pi
    EXPECT_EQ(o.points[o.count - 1], (PixelPoint{320 + 10, 240}));      // a = 2 pi
    // Turned by a quarter, east goes down.
    const CraterOutline t = CraterOutlinePoints(320, 240, 100, 0, 0.5L, 10, 3475.0L, kPi / 2);
    EXPECT_EQ(t.centre, (PixelPoint{320, 240 + static_cast<int>(std::nearbyint(100 * std::sin(0.5L)))}));
    // A crater centred exactly on a pole of the sphere gives up at once.
    const CraterOutline pole = CraterOutlinePoints(320, 240, 100, kPi / 2, 0, 0, 3475.0L, 0);
    EXPECT_TRUE(pole.abandoned);
    EXPECT_EQ(pole.count, 0);
}

TEST(MoonGraticule, PointsOnTheVisibleHemisphere) {
    const struct {
        int latitude, longitude;
        bool drawn;
        PixelPoint pixel;
    } cases[] = {
        {0, 0, false, {}},          // the centre itself is degenerate
        {0, 30, true, {250, 200}},  // R sin 30 to the right
        {30, 0, true, {200, 150}},  // north is up
        {-30, 0, true, {200, 250}},
        {0, 120, false, {}},        // behind the limb
        {0, -90, false, {}},        // the limb point on the equator is degenerate too
        {0, -60, true, {113, 200}},
    };
    for (const auto& c : cases) {
        PixelPoint p;
        const bool drawn = GraticulePoint(200, 200, c.latitude, c.longitude, 100, 0, 0, 0, p);
        EXPECT_EQ(drawn, c.drawn) << c.latitude << " " << c.longitude;
        if (c.drawn && drawn) {
            EXPECT_EQ(p, c.pixel) << c.latitude << " " << c.longitude;
        }
    }
    const std::vector<PixelPoint> all = MoonGraticulePoints(200, 200, 100, 0.1L, -0.05L, 0.2L);
    EXPECT_GT(all.size(), 300u);
    for (const PixelPoint& p : all) EXPECT_LE(std::hypot(p.x - 200.0, p.y - 200.0), 101.0);
}

TEST(MoonOrientation, MarksOutsideTheLimb) {
    const OrientationMarks up = MoonOrientationMarks(100, 300, 200, 0);
    EXPECT_EQ(up.solid.from, (PixelPoint{300, 100}));
    EXPECT_EQ(up.solid.to, (PixelPoint{300, 88}));
    EXPECT_EQ(up.dotted.from, (PixelPoint{300, 300}));
    EXPECT_EQ(up.dotted.to, (PixelPoint{300, 312}));
    const OrientationMarks right = MoonOrientationMarks(100, 300, 200, kPi / 2);
    EXPECT_EQ(right.solid.to, (PixelPoint{412, 200}));
}

}  // namespace
}  // namespace hilalix
