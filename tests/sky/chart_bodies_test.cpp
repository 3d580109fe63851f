#include "sky/chart_bodies.hpp"

#include <gtest/gtest.h>

#include "common/numerics.hpp"
#include "crescent/geometry.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/ephemeris_fixture.hpp"
#include "ephemeris/moon.hpp"
#include "sky/planets.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

struct Case {
    const char* name;
    test::Site site;
    DateTime entered;  // Universal Time
    std::uint8_t topocentric, refraction;
};

Program ProgramFor(const Case& c) {
    Program p = test::ProgramAt(c.site, c.entered.year, c.entered.month, c.entered.day, c.entered.hour,
                                c.entered.minute);
    p.settings.topocentric = c.topocentric;
    p.settings.refraction = c.refraction;
    return p;
}

constexpr test::Site kMakkah{21.4225L, 39.8262L, 3, 277};

TEST(ComputeChartBodies, SameNumbersAsTheSunAndMoonOperations) {
    const Case cases[] = {
        {"Makkah, topocentric, refracted", kMakkah, {2024, 3, 10, 15, 45, 0}, 1, 1},
        {"Greenwich, geocentric, airless", test::kGreenwich, {1987, 8, 24, 5, 10, 0}, 0, 0},
        {"Wellington, local time past midnight", {-41.2865L, 174.7762L, 12, 20}, {2031, 12, 31, 12, 30, 0}, 1, 0},
        {"North Pole", {90.0L, 0.0L, 0, 0}, {2010, 6, 21, 12, 0, 0}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program p = ProgramFor(c);
        const ChartBodies b = ComputeChartBodies(ChartInstantOf(p));

        MoonSunSituation s = ComputeSituation(p, p.time.UniversalHours);
        FillHorizonCoordinates(p, s, p.time.LocalHours, 0);
        EXPECT_EQ(b.sun.rightAscension, s.sunRightAscension / kDegree / 15.0L);
        EXPECT_EQ(b.sun.declination, s.sunDeclination / kDegree);
        EXPECT_EQ(b.moon.rightAscension, s.moonRightAscension / kDegree / 15.0L);
        EXPECT_EQ(b.moon.declination, s.moonDeclination / kDegree);
        EXPECT_EQ(b.moon.altitude, s.moonAltitude);
        EXPECT_EQ(b.moon.azimuth, s.moonAzimuth);
        EXPECT_EQ(b.sun.altitude, s.sunAltitude);
        EXPECT_EQ(b.sun.azimuth, s.sunAzimuth);
        EXPECT_EQ(b.moonIlluminatedFraction, s.illuminatedFraction);

        // The bright-limb and parallactic angles and the longitude
        // difference as the crescent geometry leaves them for the entered instant.
        Program q = ProgramFor(c);
        Nutation(q, q.time.MidnightDayNumber);
        MoonPosition(q, q.time.MidnightDayNumber, q.time.UniversalHours);
        EclipticToEquatorial(q, q.eph.MoonLongitude + q.eph.NutationLongitude * kDegree, q.eph.MoonLatitude,
                             q.time.MidnightDayNumber, q.time.UniversalHours, 'm');
        ComputeCurrentGeometry(q);
        EXPECT_EQ(b.brightLimbAngle, q.crescent.BrightLimbPositionAngle);
        EXPECT_EQ(b.moonParallacticAngle, q.crescent.MoonParallacticAngle);
        EXPECT_EQ(b.longitudeDifference, q.crescent.LongitudeDifference);

        for (int planet = 0; planet <= 9; ++planet) {
            const PlanetPositionResult r = ComputePlanetPosition(c.entered.year, c.entered.month, c.entered.day,
                                                                 p.time.UniversalHours, planet);
            EXPECT_EQ(b.planets[planet].rightAscension, r.PlanetRightAscension) << planet;
            if (planet == 3) continue;
            Program h = ProgramFor(c);
            EquatorialToHorizontal(h, 15.0L * r.PlanetRightAscension, r.PlanetDeclination, h.time.LocalHours, 1);
            EXPECT_EQ(b.planets[planet].altitude, h.eph.Altitude) << planet;
            EXPECT_EQ(b.planets[planet].azimuth, h.eph.Azimuth) << planet;
        }
    }
}

TEST(ComputeChartBodies, RangesAndTheEarth) {
    Program p = ProgramFor({"Makkah", kMakkah, {2024, 3, 10, 15, 45, 0}, 1, 1});
    const ChartBodies b = ComputeChartBodies(ChartInstantOf(p));
    EXPECT_EQ(b.planets[3].rightAscension, 0.0L);
    EXPECT_EQ(b.planets[3].declination, 0.0L);
    EXPECT_EQ(b.planets[3].altitude, 0.0L);
    for (const SkyBodyPosition* body : {&b.sun, &b.moon, &b.planets[5]}) {
        EXPECT_GE(body->rightAscension, 0.0L);
        EXPECT_LT(body->rightAscension, 24.0L);
        EXPECT_GE(body->azimuth, 0.0L);
        EXPECT_LT(body->azimuth, 360.0L);
    }
    // Two days after the new moon of 2024 March 10: a thin evening crescent.
    const ChartBodies later = ComputeChartBodies(
        ChartInstantOf(ProgramFor({"Makkah", kMakkah, {2024, 3, 12, 15, 45, 0}, 1, 1})));
    EXPECT_LT(later.moonIlluminatedFraction, 0.1L);
    EXPECT_GT(later.moonIlluminatedFraction, b.moonIlluminatedFraction);
}

}  // namespace
}  // namespace hilalix
