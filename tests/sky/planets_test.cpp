#include "sky/planets.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include <erfa.h>
#include <erfam.h>
#include <libnova/libnova.h>

#include "state/program.hpp"
#include "time/delta_t.hpp"

namespace hilalix {
namespace {

TEST(ModifiedJulianDate, WorkedDates) {
    struct Case {
        std::int16_t year, month, day;
        long double hours, mjd;
    };
    const Case cases[] = {
        {2000, 1, 1, 12, 51544.5L},
        {1900, 1, 1, 0, 15020},
        {2000, 2, 29, 0, 51603},      // a February date is month 14 of the year before
        {2000, 3, 1, 6, 51604.25L},
        {1582, 10, 15, 0, -100840},   // first Gregorian day
        {1582, 10, 4, 0, -100841},    // last Julian day, the day before
        {2100, 12, 31, 24, 88434},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_NEAR(ModifiedJulianDate(c.day, c.month, c.year, c.hours), c.mjd, 1e-12L);
    }
    // Gregorian dates against ERFA.
    for (int year = 1600; year <= 2100; year += 37) {
        for (int month = 1; month <= 12; month += 5) {
            double djm0, djm;
            ASSERT_EQ(eraCal2jd(year, month, 17, &djm0, &djm), 0);
            EXPECT_EQ(ModifiedJulianDate(17, static_cast<std::int16_t>(month), static_cast<std::int16_t>(year), 0),
                      djm);
        }
    }
}

TEST(Atan2Degrees, Quadrants) {
    struct Case {
        long double y, x, degrees;
    };
    const Case cases[] = {{0, 0, 0},   {0, 1, 0},     {1, 1, 45},   {1, 0, 90},     {1, -1, 135},
                          {0, -1, 180}, {-1, -1, -135}, {-1, 0, -90}, {-1, 1, -45}, {1, 2, 26.565051177077989L}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Atan2Degrees(c.y, c.x), c.degrees, 1e-12L) << "y " << static_cast<double>(c.y) << " x "
                                                               << static_cast<double>(c.x);
    }
}

TEST(CartesianToPolar, RangesAndThePole) {
    const PolarCoordinates pole = CartesianToPolar({0, 0, 2});
    EXPECT_EQ(pole.longitude, 0.0L);
    EXPECT_EQ(pole.latitude, 90.0L);
    EXPECT_EQ(pole.distance, 2.0L);
    const PolarCoordinates below = CartesianToPolar({1, -1e-30L, 0});
    EXPECT_GE(below.longitude, 0.0L);
    EXPECT_LT(below.longitude, 360.0L);
    EXPECT_NEAR(CartesianToPolar({-1, -1, 0}).longitude, 225.0L, 1e-12L);
}

TEST(ComputePlanetPosition, TheEarthAndTheSun) {
    const PlanetPositionResult earth = ComputePlanetPosition(2024, 3, 10, 12.0L, 3);
    EXPECT_EQ(earth.PlanetRightAscension, 0.0L);
    EXPECT_EQ(earth.PlanetDeclination, 0.0L);
    const PlanetPositionResult none = ComputePlanetPosition(2024, 3, 10, 12.0L, 10);
    EXPECT_EQ(none.PlanetRightAscension, 0.0L);
    // At the March equinox the Sun stands near 0h, 0 degrees.
    const PlanetPositionResult sun = ComputePlanetPosition(2024, 3, 20, 3.1L, 0);
    EXPECT_NEAR(std::fmod(sun.PlanetRightAscension + 12.0L, 24.0L) - 12.0L, 0.0L, 0.01L);
    EXPECT_NEAR(sun.PlanetDeclination, 0.0L, 0.05L);
}

TEST(ComputePlanetPosition, ValuesOfTheSameSeriesAtJ2000) {
    // The series evaluated independently when the tables were checked:
    // Mars 22h02m03.92s -13 10' 57.3", Jupiter 01h35m28.37s +08 35' 39.4".
    // J2000 is 12 h TT: the Universal hours given are that less Delta T.
    const long double ut = 12.0L - DeltaT(2000, 1, 1);
    const PlanetPositionResult mars = ComputePlanetPosition(2000, 1, 1, ut, 4);
    EXPECT_NEAR(mars.PlanetRightAscension, 22.0L + 2.0L / 60 + 3.92L / 3600, 0.01L / 3600);
    EXPECT_NEAR(mars.PlanetDeclination, -(13.0L + 10.0L / 60 + 57.3L / 3600), 0.1L / 3600);
    const PlanetPositionResult jupiter = ComputePlanetPosition(2000, 1, 1, ut, 5);
    EXPECT_NEAR(jupiter.PlanetRightAscension, 1.0L + 35.0L / 60 + 28.37L / 3600, 0.01L / 3600);
    EXPECT_NEAR(jupiter.PlanetDeclination, 8.0L + 35.0L / 60 + 39.4L / 3600, 0.1L / 3600);
}

// Apparent place of date from a J2000 astrometric direction: annual
// aberration from the Earth's barycentric velocity, then precession and
// nutation (IAU 2006/2000A).
void ApparentOfDate(double jd, double raJ2000, double decJ2000, double& ra, double& dec) {
    double v[3], w[3], pvh[2][3], pvb[2][3], rnpb[3][3];
    eraS2c(raJ2000, decJ2000, v);
    eraEpv00(jd, 0.0, pvh, pvb);
    for (int k = 0; k < 3; ++k) v[k] += pvb[1][k] / ERFA_CMPS * ERFA_DAU / ERFA_DAYSEC;
    eraPnm06a(jd, 0.0, rnpb);
    eraRxp(rnpb, v, w);
    eraC2s(w, &ra, &dec);
}

void LibnovaJ2000(int planet, double jd, ln_equ_posn& e) {
    switch (planet) {
    case 1: ln_get_mercury_equ_coords(jd, &e); break;
    case 2: ln_get_venus_equ_coords(jd, &e); break;
    case 4: ln_get_mars_equ_coords(jd, &e); break;
    case 5: ln_get_jupiter_equ_coords(jd, &e); break;
    case 6: ln_get_saturn_equ_coords(jd, &e); break;
    case 7: ln_get_uranus_equ_coords(jd, &e); break;
    case 8: ln_get_neptune_equ_coords(jd, &e); break;
    default: ln_get_pluto_equ_coords(jd, &e); break;
    }
}

TEST(ComputePlanetPosition, AgainstVsop87AndErfa1900To2100) {
    // libnova gives the light-time corrected J2000 direction by VSOP87 (Meeus's
    // theory for Pluto); ERFA adds aberration and the precession and nutation
    // of date. The chart gives Universal Time, the series run on it plus Delta
    // T, so both references get the Terrestrial Time. The series are good to a
    // few arc seconds (Neptune and Pluto to some 20"); a chart pixel is over 30'.
    constexpr double kPlanetToleranceArcsec = 60.0;
    constexpr double kPlutoToleranceArcsec = 180.0;
    for (int year = 1900; year <= 2100; year += 7) {
        for (int month = 1; month <= 12; month += 3) {
            ln_date date{year, month, 15, 6, 0, 0.0};
            const double jd = ln_get_julian_day(&date) +
                              static_cast<double>(DeltaT(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month), 15)) / 24.0;
            for (int planet : {1, 2, 4, 5, 6, 7, 8, 9}) {
                SCOPED_TRACE(testing::Message() << "planet " << planet << " on " << year << "-" << month << "-15");
                const PlanetPositionResult r = ComputePlanetPosition(static_cast<std::int16_t>(year),
                                                                     static_cast<std::int16_t>(month), 15, 6.0L, planet);
                ASSERT_GE(r.PlanetRightAscension, 0.0L);
                ASSERT_LT(r.PlanetRightAscension, 24.0L);
                ln_equ_posn e;
                LibnovaJ2000(planet, jd, e);
                double ra, dec;
                ApparentOfDate(jd, e.ra * ERFA_DD2R, e.dec * ERFA_DD2R, ra, dec);
                const double error = eraSeps(static_cast<double>(r.PlanetRightAscension) * 15.0 * ERFA_DD2R,
                                             static_cast<double>(r.PlanetDeclination) * ERFA_DD2R, ra, dec) *
                                     ERFA_DR2AS;
                EXPECT_LT(error, planet == 9 ? kPlutoToleranceArcsec : kPlanetToleranceArcsec);
            }
            // The Sun by the planetary theory's own Sun series, with the
            // aberration of its apparent motion.
            double pvh[2][3], pvb[2][3], sunJ2000[3], raS, decS, raSun, decSun;
            eraEpv00(jd, 0.0, pvh, pvb);
            for (int k = 0; k < 3; ++k) sunJ2000[k] = -pvh[0][k];
            eraC2s(sunJ2000, &raS, &decS);
            ApparentOfDate(jd, raS, decS, raSun, decSun);
            const PlanetPositionResult sun =
                ComputePlanetPosition(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month), 15, 6.0L, 0);
            EXPECT_LT(eraSeps(static_cast<double>(sun.PlanetRightAscension) * 15.0 * ERFA_DD2R,
                              static_cast<double>(sun.PlanetDeclination) * ERFA_DD2R, raSun, decSun) * ERFA_DR2AS,
                      kPlanetToleranceArcsec);
        }
    }
}

TEST(ComputePlanetPosition, OperationWritesTheSkyState) {
    Program p;
    const PlanetPositionResult r = ComputePlanetPosition(p, 2024, 3, 10, 18.5L, 6);
    EXPECT_EQ(p.sky.PlanetRightAscension, r.PlanetRightAscension);
    EXPECT_EQ(p.sky.PlanetDeclination, r.PlanetDeclination);
    EXPECT_NE(r.PlanetRightAscension, 0.0L);
}

}  // namespace
}  // namespace hilalix
