#include "sky/chart_projection.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/coordinates.hpp"
#include "sky/chart_rules.hpp"
#include "state/program.hpp"
#include "time/local_time.hpp"

namespace hilalix {
namespace {

ChartFrame EquatorialFrame() {
    ChartFrame f;
    f.width = 594;   // 640 x 480 screen: GetMaxX - 45, GetMaxY - 60
    f.height = 419;
    return f;
}

ChartFrame PanelFrame(char direction) {
    ChartFrame f;
    f.width = 595;   // GetMaxX - 44, GetMaxY - 50
    f.height = 429;
    f.projection = ChartProjection::HorizonPanel;
    const PanelWindow w = HorizonPanelWindow(direction);
    f.centreAzimuth = w.centreAzimuth;
    f.leftAzimuth = w.leftAzimuth;
    f.rightAzimuth = w.rightAzimuth;
    return f;
}

// A view whose hour angle is 0 for RA 0 at latitude 0: a position at RA r
// hours and declination d then stands at hour angle -r.
SkyView EquatorView() {
    SkyView v;
    v.localSiderealTime = 0;
    v.latitude = 0;
    return v;
}

TEST(ProjectToChart, EquatorialChart) {
    const ChartFrame f = EquatorialFrame();
    const SkyView v;
    struct Case {
        long double ra, dec;
        int x, y;
    };
    const Case cases[] = {
        {0, 50, 594, 0},          // 0h at the right edge, +50 at the top
        {24, -50, 0, 418},        // 24h at the left, -50 at 2 (H div 2)
        {12, 0, 297, 209},
        {6, 25, 446, 104},        // 445.5 and 104.5 go to the even neighbour
        {18, -25, 148, 314},      // 148.5 -> 148, 313.5 -> 314
        {25, 60, -25, -42},       // a figure point past 24h falls off the left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "RA " << static_cast<double>(c.ra) << " Dec " << static_cast<double>(c.dec));
        const ChartPoint pt = ProjectToChart(f, v, c.ra, c.dec);
        EXPECT_TRUE(pt.inWindow);
        EXPECT_EQ(pt.x, c.x);
        EXPECT_EQ(pt.y, c.y);
    }
}

TEST(ProjectToChart, ScalesAndBadNumbers) {
    ChartFrame f = EquatorialFrame();
    f.horizontalScale = 2.0L;
    f.verticalScale = 0.5L;
    const ChartPoint pt = ProjectToChart(f, SkyView{}, 6, 0);
    EXPECT_EQ(pt.x, 297);
    EXPECT_EQ(pt.y, 104);
    const ChartPoint bad = ProjectToChart(f, SkyView{}, std::nan(""), 0);
    EXPECT_FALSE(bad.inWindow);
    const ChartPoint far = ProjectToChart(f, SkyView{}, -1e30L, 0);
    EXPECT_EQ(far.x, 32767);
}

TEST(AzimuthWindow, FacingEachQuarter) {
    struct Case {
        char direction;
        long double azimuth;
        bool in;
    };
    const Case cases[] = {
        {'N', 359, true}, {'N', 1, true},    {'N', 0, true},     {'N', 90, false}, {'N', 270, false},
        {'N', 89.9L, true}, {'N', 270.1L, true}, {'N', 180, false},
        {'E', 90, true},  {'E', 0, false},   {'E', 180, false},  {'E', 0.1L, true},
        {'S', 180, true}, {'S', 90, false},  {'S', 269.9L, true},
        {'W', 270, true}, {'W', 359.9L, true}, {'W', 180, false}, {'W', 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction << " " << static_cast<double>(c.azimuth));
        EXPECT_EQ(InAzimuthWindow(c.azimuth, PanelFrame(c.direction), c.direction), c.in);
    }
}

TEST(ProjectToChart, HorizonPanelFacingNorth) {
    const ChartFrame f = PanelFrame('N');
    SkyView v = EquatorView();
    v.latitude = 40;
    // On the meridian north of the zenith at latitude 40: azimuth 0,
    // altitude 90 - (dec - 40) for dec above 40.
    const ChartPoint north = ProjectToChart(f, v, 0, 70);
    EXPECT_NEAR(north.azimuth, 0.0L, 1e-9L);
    EXPECT_NEAR(north.altitude, 60.0L, 1e-9L);
    EXPECT_EQ(north.x, 297);
    EXPECT_EQ(north.y, 429 - static_cast<int>(std::nearbyint(std::sin(60 * kDegree) * 429)));
    EXPECT_TRUE(north.inWindow);
    // Slightly east of the meridian (hour angle just below 24h) lies right
    // of the centre, slightly west left of it.
    const ChartPoint east = ProjectToChart(f, v, 0.2L, 70);
    const ChartPoint west = ProjectToChart(f, v, 23.8L, 70);
    EXPECT_LT(east.azimuth, 90.0L);
    EXPECT_GT(east.x, 297);
    EXPECT_GT(west.azimuth, 270.0L);
    EXPECT_LT(west.x, 297);
    EXPECT_TRUE(east.inWindow && west.inWindow);
    // The celestial equator rises due east; three hours before the
    // meridian, 20 degrees south, a star stands in the south-east, outside
    // a north window.
    const ChartPoint rising = ProjectToChart(f, v, 6, 0);
    EXPECT_NEAR(rising.azimuth, 90.0L, 1e-6L);
    EXPECT_NEAR(rising.altitude, 0.0L, 1e-6L);
    const ChartPoint southEast = ProjectToChart(f, v, 3, -20);
    EXPECT_GT(southEast.azimuth, 90.0L);
    EXPECT_LT(southEast.azimuth, 180.0L);
    EXPECT_FALSE(southEast.inWindow);
}

TEST(ProjectToChart, AllSkyDisc) {
    ChartFrame f;
    f.width = 639;
    f.height = 429;
    f.projection = ChartProjection::AllSkyDisc;
    SkyView v = EquatorView();
    v.latitude = 30;
    v.discCentreX = 319;
    v.discCentreY = 229;
    v.discRadius = 221;
    // The zenith (dec = latitude on the meridian) at the centre.
    const ChartPoint zenith = ProjectToChart(f, v, 0, 30);
    EXPECT_NEAR(zenith.altitude, 90.0L, 1e-6L);
    EXPECT_EQ(zenith.x, 319);
    EXPECT_EQ(zenith.y, 229);
    // Due east on the horizon: left edge of the disc; north up.
    const ChartPoint east = ProjectToChart(f, v, 6, 0);
    EXPECT_EQ(east.x, 319 - 221);
    EXPECT_EQ(east.y, 229);
    const ChartPoint pole = ProjectToChart(f, v, 0, 90);  // altitude 30 due north
    EXPECT_EQ(pole.x, 319);
    EXPECT_EQ(pole.y, 229 - static_cast<int>(std::nearbyint(221 * std::cos(30 * kDegree))));
    EXPECT_TRUE(pole.inWindow);
}

TEST(SkyViewAt, AgreesWithTheHorizonOperation) {
    Program p;
    p.CurrentPlace.latitude = 21.4225L;
    p.CurrentPlace.longitude = 39.8262L;
    p.CurrentPlace.zone = 45.0L;
    p.settings.timeMode = 0;
    p.settings.refraction = 1;
    p.time.CurrentDateTime = {2024, 3, 10, 21, 30, 0};
    ConvertEnteredTime(p);
    for (std::int16_t mode : {std::int16_t{-1}, std::int16_t{0}, std::int16_t{1}}) {
        const SkyView v = SkyViewAt(p, p.time.LocalHours, mode);
        for (long double ra : {10.0L, 100.0L, 250.0L}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " RA " << static_cast<double>(ra));
            const HorizontalResult h = HorizonPosition(v, ra, 12.5L);
            Program q = p;
            EquatorialToHorizontal(q, ra, 12.5L, p.time.LocalHours, mode);
            EXPECT_EQ(h.Altitude, q.eph.Altitude);
            EXPECT_EQ(h.Azimuth, q.eph.Azimuth);
        }
    }
    p.CurrentPlace.latitude = 90.0L;
    EXPECT_NEAR(SkyViewAt(p, 0, 0).latitude, 89.9999999L, 1e-10L);
    EXPECT_EQ(p.CurrentPlace.latitude, 90.0L);  // the program's place stays as it is
}

}  // namespace
}  // namespace hilalix
