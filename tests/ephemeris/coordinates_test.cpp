#include "ephemeris/coordinates.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "common/numerics.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris_fixture.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

using test::kRadToDeg;

TEST(EclipticToEquatorial, CardinalPointsOfTheEcliptic) {
    struct Case {
        long double lambdaDeg, betaDeg, raDeg, decDeg;
    };
    const Case cases[] = {
        {90.0L, 0.0L, 90.0L, 23.44L},   // solstice: RA 6h, declination = obliquity
        {180.0L, 0.0L, 180.0L, 0.0L},   // the cos(lambda) < 0 branch
        {0.0L, 0.0L, 0.0L, 0.0L},
        {270.0L, 0.0L, 270.0L, -23.44L},
    };
    for (const Case& c : cases) {
        const EquatorialResult e = EclipticToEquatorial(c.lambdaDeg * kDegree, c.betaDeg * kDegree, 23.44L);
        long double ra = e.RightAscension * kRadToDeg;
        if (ra < 0.0L) ra += 360.0L;
        EXPECT_NEAR(ra, c.raDeg, 1e-9L) << c.lambdaDeg;
        EXPECT_NEAR(e.Declination * kRadToDeg, c.decDeg, 1e-9L) << c.lambdaDeg;
    }
}

TEST(RefractAltitude, WorkedValuesAndLimits) {
    struct Case {
        long double h;
        std::int16_t temperature, pressure;
        long double refractionArcmin, tolerance;
    };
    const Case cases[] = {
        {0.0L, 10, 1010, 28.98L, 0.005L},
        {0.0L, 25, 1010, 27.52L, 0.005L},
        {0.0L, 10, 505, 14.49L, 0.005L},   // proportional to pressure
        {90.0L, 10, 1010, 0.0L, 0.002L},  // the formula gives -0.0019' at the zenith
        {-5.0L, 10, 1010, 0.0L, 0.0L},     // not applied at -5 degrees and below
        {-20.0L, 10, 1010, 0.0L, 0.0L},
    };
    for (const Case& c : cases) {
        const long double r = (RefractAltitude(c.h, c.temperature, c.pressure) - c.h) * 60.0L;
        EXPECT_NEAR(r, c.refractionArcmin, c.tolerance) << c.h << " " << c.temperature;
    }
}

TEST(EquatorialToHorizontal, SouthernHemisphereMirrorsTheNorthern) {
    for (long double dec : {-40.0L, -10.0L, 0.0L, 25.0L}) {
        for (long double ha : {0.5L, 3.0L, 9.0L, 14.0L, 21.0L}) {
            const HorizontalResult n = EquatorialToHorizontal(-dec, ha, 30.0L);
            const HorizontalResult s = EquatorialToHorizontal(dec, ha, -30.0L);
            EXPECT_NEAR(s.Altitude, n.Altitude, 1e-12L);
            long double mirrored = 180.0L - n.Azimuth;
            if (mirrored < 0.0L) mirrored += 360.0L;
            EXPECT_NEAR(s.Azimuth, mirrored, 1e-9L);
            EXPECT_GE(s.Azimuth, 0.0L);
            EXPECT_LT(s.Azimuth, 360.0L);
        }
    }
}

TEST(EquatorialToHorizontal, KnownPositions) {
    struct Case {
        long double dec, ha, lat, alt, az;
    };
    const Case cases[] = {
        {0.0L, 0.0L, 51.5L, 38.5L, 180.0L},   // on the meridian, south
        {0.0L, 6.0L, 51.5L, 0.0L, 270.0L},    // equator sets due west
        {0.0L, 18.0L, 51.5L, 0.0L, 90.0L},    // and rises due east
        {60.0L, 12.0L, 51.5L, 21.5L, 0.0L},   // lower culmination, north
        {70.0L, 0.0L, 51.5L, 71.5L, 0.0L},    // upper culmination north of the zenith
        {51.5L, 0.0L, 51.5L, 90.0L, 0.0L},    // zenith: any finite azimuth is allowed
    };
    for (const Case& c : cases) {
        const HorizontalResult h = EquatorialToHorizontal(c.dec, c.ha, c.lat);
        // asin is ill-conditioned at the zenith: 1e-16 in the sine is 1e-6 degree there.
        EXPECT_NEAR(h.Altitude, c.alt, c.alt == 90.0L ? 1e-6L : 1e-9L) << c.dec << " " << c.ha;
        EXPECT_TRUE(std::isfinite(h.Azimuth));
        EXPECT_GE(h.Azimuth, 0.0L);
        EXPECT_LT(h.Azimuth, 360.0L);
        if (c.alt < 90.0L) {
            EXPECT_NEAR(test::AngleDifference(h.Azimuth, c.az), 0.0L, 1e-6L) << c.dec;
        }
    }
}

TEST(EquatorialToHorizontal, PoleIsMovedOffAndRefractionFollowsTheMode) {
    Program p = test::ProgramAt({90.0L, 0.0L, 0.0L, 0}, 2000, 3, 20, 12);
    EquatorialToHorizontal(p, 0.0L, 10.0L, 12.0L, -1);
    EXPECT_EQ(static_cast<long double>(p.CurrentPlace.latitude), static_cast<long double>(Real6(89.9999999L)));
    EXPECT_NEAR(p.eph.Altitude, 10.0L, 1e-5L);

    struct Case {
        std::int16_t mode;
        std::uint8_t setting;
        bool refracted;
    };
    const Case cases[] = {{-1, 1, false}, {1, 0, true}, {0, 1, true}, {0, 0, false}, {2, 1, true}};
    for (const Case& c : cases) {
        p.settings.refraction = c.setting;
        p.settings.temperatureC = 10;
        p.settings.pressureMb = 1010;
        EquatorialToHorizontal(p, 0.0L, 0.0L, 12.0L, c.mode);
        EXPECT_NEAR(p.eph.Altitude, c.refracted ? 28.98L / 60.0L : 0.0L, 0.002L) << c.mode;
    }
}

TEST(TopocentricCorrection, MoonAtTheHorizonLosesAboutItsParallax) {
    // Observer on the equator, Moon on the equator 6 hours west: the whole
    // parallax goes into right ascension; at the pole into declination.
    const long double parallax = 0.95L * kDegree;
    const TopocentricResult eq = TopocentricCorrection('m', parallax, 90.0L * kDegree, 0.0L, 0.0L, 0.0L);
    EXPECT_NEAR(std::fabs(eq.ParallaxInRightAscension) * kRadToDeg, 0.95L, 0.01L);
    EXPECT_NEAR(eq.TopocentricDeclination, 0.0L, 1e-12L);
    const TopocentricResult polar =
        TopocentricCorrection('m', parallax, 0.0L, 0.0L, 0.0L, 89.9999L * kDegree);
    EXPECT_NEAR(polar.TopocentricDeclination * kRadToDeg, -0.95L * 0.9967L, 0.01L);
    // Seen from the horizon the Moon is farther away and looks smaller.
    EXPECT_NEAR(eq.TopocentricDistance, 1.0L, 0.001L);
    EXPECT_NEAR(eq.MoonTopocentricSemiDiameter, std::asin(0.272481L * std::sin(parallax)), 1e-5L);
    // Overhead it is nearer by one Earth radius and looks larger.
    const TopocentricResult zenith = TopocentricCorrection('m', parallax, 0.0L, 0.0L, 0.0L, 0.0L);
    EXPECT_NEAR(zenith.TopocentricDistance, 1.0L - std::sin(parallax), 1e-9L);
    EXPECT_GT(zenith.MoonTopocentricSemiDiameter, eq.MoonTopocentricSemiDiameter);
}

TEST(EclipticToEquatorial, FrameChosenByCriterionOrSetting) {
    // In the criterion frame mode the criterion's frame (its row of the
    // criterion table) decides, otherwise the topocentric setting.
    struct Case {
        std::uint8_t mode;
        bool criterionTopocentric;
        std::uint8_t topocentric;
        bool topocentricExpected;
    };
    const Case cases[] = {
        {0, false, 1, true}, {0, true, 0, false}, {1, false, 1, false},
        {1, true, 0, true},  {1, true, 1, true},  {0, false, 0, false},
    };
    for (const Case& c : cases) {
        Program p = test::ProgramAt({30.0L, 31.0L, 2.0L, 50}, 2000, 1, 7, 16);
        p.eph.CriterionPositionMode = c.mode;
        p.eph.CriterionFrameTopocentric = c.criterionTopocentric;
        p.settings.topocentric = c.topocentric;
        EXPECT_EQ(TopocentricWanted(p), c.topocentricExpected);
        const long double dn = p.time.MidnightDayNumber;
        Nutation(p, dn);
        MoonPosition(p, dn, 16.0L);
        EclipticToEquatorial(p, p.eph.MoonLongitude, p.eph.MoonLatitude, dn, 16.0L, 'm');
        const long double shift =
            std::fabs(p.eph.Declination - p.eph.GeocentricDeclination) * kRadToDeg
            + std::fabs(test::AngleDifference(p.eph.RightAscension * kRadToDeg,
                                              p.eph.GeocentricRightAscension * kRadToDeg));
        if (c.topocentricExpected) {
            EXPECT_GT(shift, 0.1L) << int(c.mode) << " " << c.criterionTopocentric;
            EXPECT_LT(shift, 1.5L);
        } else {
            EXPECT_EQ(shift, 0.0L) << int(c.mode) << " " << c.criterionTopocentric;
        }
        EXPECT_GE(p.eph.RightAscension, 0.0L);
        EXPECT_LT(p.eph.RightAscension, kTwoPi);
    }
}

TEST(ParallacticAngle, QuadrantsMatchTheTwoArgumentArctangent) {
    struct Case {
        long double decDeg, ha, lat;
    };
    const Case cases[] = {
        {0.0L, 3.0L, 45.0L},  {0.0L, 21.0L, 45.0L}, {80.0L, 1.0L, 10.0L},  {80.0L, 23.0L, 10.0L},
        {-30.0L, 8.0L, -35.0L}, {20.0L, 13.0L, 60.0L}, {0.0L, 0.0L, 45.0L}, {89.0L, 12.0L, 45.0L},
    };
    for (const Case& c : cases) {
        const long double H = 15.0L * c.ha * kDegree, d = c.decDeg * kDegree;
        long double expected = std::atan2(std::sin(H), std::tan(c.lat * kDegree) * std::cos(d) - std::sin(d) * std::cos(H));
        if (expected < 0.0L) expected += kTwoPi;
        const long double q = ParallacticAngleAt(d, c.ha, c.lat);
        EXPECT_NEAR(test::AngleDifference(q * kRadToDeg, expected * kRadToDeg), 0.0L, 1e-9L) << c.decDeg << " " << c.ha << " " << c.lat;
        EXPECT_GE(q, 0.0L);
        EXPECT_LT(q, kTwoPi);
    }
}

TEST(HorizonDip, ArcminutesFromHeight) {
    EXPECT_EQ(HorizonDip(0), 0.0L);
    EXPECT_EQ(HorizonDip(-400), 0.0L);  // below sea level: no dip, not NaN
    EXPECT_NEAR(HorizonDip(100) / kDegree * 60.0L, 19.3L, 1e-12L);
}

}  // namespace
}  // namespace hilalix
