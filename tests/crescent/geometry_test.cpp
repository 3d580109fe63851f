// Crescent geometry: the kernels at their edge cases and the operations on a
// real evening.
#include "crescent/geometry.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "common/numerics.hpp"
#include "crescent/evening.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/moon.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

constexpr long double kDeg = kPi / 180.0L;

TEST(CrescentGeometry, MagnitudeAndFraction) {
    EXPECT_NEAR(LunarMagnitude(0.0L), -12.73L, 1e-15L);
    EXPECT_NEAR(LunarMagnitude(90.0L), -10.12756L, 1e-12L);
    EXPECT_NEAR(LunarMagnitude(-90.0L), -10.12756L, 1e-12L);
    EXPECT_NEAR(IlluminatedFraction(0.0L), 1.0L, 1e-18L);
    EXPECT_NEAR(IlluminatedFraction(kPi), 0.0L, 1e-18L);
    EXPECT_NEAR(IlluminatedFraction(kPi / 2), 0.5L, 1e-18L);
}

TEST(CrescentGeometry, PhaseAngleAtFullAndNewMoon) {
    // Full moon: opposite the Sun on the ecliptic, phase angle near 0.
    EXPECT_NEAR(PhaseAngle(kPi, 0.0L, 0.0L, 0.0L, 0.0L), 0.0L, 1e-15L);
    // Conjunction on the ecliptic: near pi, fraction near 0.
    const long double i = PhaseAngle(1.0L, 0.0L, 1.0L, 0.3L, 2.0L);
    EXPECT_NEAR(i, kPi, 1e-15L);
    EXPECT_NEAR(IlluminatedFraction(i), 0.0L, 1e-15L);
    // Quadrature: 90 degrees less the small correction of the theory.
    const long double q = PhaseAngle(kPi / 2, 0.0L, 0.0L, 0.0L, 0.0L);
    EXPECT_NEAR(q / kDeg, 90.0L - 0.1468L, 1e-12L);
}

TEST(CrescentGeometry, ElongationWidthAndRelativeAzimuth) {
    EXPECT_EQ(Elongation(1.0L, 0.2L, 1.0L, 0.2L), 0.0L);  // cosine rounding to just above 1 gives 0
    EXPECT_NEAR(Elongation(0.0L, 0.0L, kPi, 0.0L), kPi, 1e-15L);
    EXPECT_NEAR(Elongation(0.0L, 0.0L, 10 * kDeg, 0.0L) / kDeg, 10.0L, 1e-13L);
    EXPECT_EQ(CrescentWidth(0.0045L, 0.0L), 0.0L);
    EXPECT_NEAR(CrescentWidth(15.0L / 60 * kDeg, kPi / 2), 15.0L, 1e-13L);
    EXPECT_NEAR(CriterionRelativeAzimuth(359.0L, 1.0L), 358.0L, 1e-15L);
    EXPECT_NEAR(CriterionRelativeAzimuth(250.0L, 262.5L), 12.5L, 1e-15L);
    EXPECT_NEAR(GeocentricSemiDiameter(0.95L * kDeg) / kDeg * 60, 15.5307582L, 1e-6L);
}

TEST(CrescentGeometry, BrightLimbAngle) {
    struct Case { long double sunDec, sunRa, moonDec, moonRa, expectedDeg; const char* why; } cases[] = {
        {0, 0, 0, 0.2L, 270, "evening crescent east of the Sun on the equator: limb faces west"},
        {0, 0.2L, 0, 0, 90, "Moon west of the Sun: limb faces east"},
        {0.1L, 1.0L, 0.0L, 1.0L, 0, "Sun due north of the Moon"},
        {-0.1L, 1.0L, 0.0L, 1.0L, 180, "Sun due south of the Moon"},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(BrightLimbAngle(c.sunDec, c.sunRa, c.moonDec, c.moonRa) / kDeg, c.expectedDeg, 1e-9L) << c.why;
    const long double chi = BrightLimbAngle(0.3L, 2.0L, -0.2L, 2.4L);
    EXPECT_GE(chi, 0.0L);
    EXPECT_LT(chi, 2 * kPi);
}

TEST(CrescentGeometry, DipOfTheHorizonForTheMinusFiveInstant) {
    EXPECT_EQ(HorizonDip(0), 0.0L);
    EXPECT_NEAR(HorizonDip(100) / kDeg * 60, 19.3L, 1e-12L);
    EXPECT_NEAR((kSunAtMinusFive - HorizonDip(100)) / kDeg, 4.678333L, 1e-6L);
}

TEST(CrescentGeometry, MoonAgeAroundTheConjunction) {
    Program p;
    p.time.MidnightDayNumber = 45000.5L;
    p.time.DeltaTHours = 69.0L / 3600;
    p.eph.NewMoonDayNumber = 45000.5L + (18.0L + p.time.DeltaTHours) / 24;
    EXPECT_NEAR(MoonAgeAt(p, 18.0L), 0.0L, 1e-12L);
    EXPECT_NEAR(MoonAgeAt(p, 6.0L), -0.5L, 1e-12L);
    EXPECT_NEAR(MoonAgeAt(p, 30.0L), 0.5L, 1e-12L);
}

// 2003 December 24 at Melaka: the Moon about 34 hours old at sunset.
const test::EveningPlace kMelaka{2.2L, 102.25L, 8, 10};

TEST(CrescentGeometry, SituationAtSunsetOfARealEvening) {
    Program p;
    test::SetUpEvening(p, kMelaka, 2003, 12, 24);
    ASSERT_EQ(p.eph.SunRiseSetStatus, RiseSet::kRisesAndSets);
    const long double sunset = p.eph.SunsetUT;
    MoonSunSituation s = ComputeSituation(p, sunset);
    FillHorizonCoordinates(p, s, sunset + 8, -1);
    // Conjunction 2003 Dec 23 09:43 UT; sunset near 11:00 UT the next day.
    EXPECT_NEAR(s.moonAge * 24, 25.3L, 0.2L);
    EXPECT_GT(s.elongation / kDeg, 11.0L);
    EXPECT_LT(s.elongation / kDeg, 15.0L);
    EXPECT_GT(s.moonAltitude, s.sunAltitude);
    EXPECT_NEAR(s.sunAltitude, 0.0L, 1.0L);  // at apparent sunset the airless Sun is just below
    EXPECT_GT(static_cast<long double>(s.phaseAngle), 160 * kDeg);
    EXPECT_LT(s.illuminatedFraction, 0.02L);
    EXPECT_NEAR(static_cast<long double>(s.distanceKm), 6378.14L / std::sin(p.eph.MoonParallax), 0.01L);
    const long double width = CrescentWidth(s.semiDiameter, s.elongation);
    EXPECT_GT(width, 0.2L);
    EXPECT_LT(width, 0.6L);
}

TEST(CrescentGeometry, CurrentGeometryKeepsTheMoonOfTheCaller) {
    Program p;
    test::SetUpEvening(p, kMelaka, 2003, 12, 24);
    const long double t = p.time.UniversalHours;
    Nutation(p, p.time.MidnightDayNumber);
    MoonPosition(p, p.time.MidnightDayNumber, t);
    EclipticToEquatorial(p, p.eph.MoonLongitude + p.eph.NutationLongitude * kDeg, p.eph.MoonLatitude,
                         p.time.MidnightDayNumber, t, 'm');
    const long double moonRa = p.eph.RightAscension, moonDec = p.eph.Declination;
    ComputeCurrentGeometry(p);
    const MoonSunSituation& s = p.crescent.SituationAtTime;
    EXPECT_EQ(s.moonRightAscension, moonRa);
    EXPECT_EQ(s.moonDeclination, moonDec);
    EXPECT_NE(s.sunRightAscension, moonRa);
    // At noon the young Moon is east of the Sun: longitude difference small
    // and positive, bright limb towards the Sun in the west.
    EXPECT_GT(p.crescent.LongitudeDifference, 0.0L);
    EXPECT_LT(p.crescent.LongitudeDifference, 20 * kDeg);
    EXPECT_GT(p.crescent.BrightLimbPositionAngle, 200 * kDeg);
    EXPECT_LT(p.crescent.BrightLimbPositionAngle, 340 * kDeg);
    EXPECT_GE(p.crescent.MoonParallacticAngle, 0.0L);
    EXPECT_LT(p.crescent.MoonParallacticAngle, 2 * kPi);
}

TEST(CrescentGeometry, LagBestTimeAndMinusFive) {
    Program p;
    test::SetUpEvening(p, kMelaka, 2003, 12, 24);
    MoonRiseSet(p, 0);
    ASSERT_EQ(p.eph.MoonRiseSetStatus, RiseSet::kRisesAndSets);
    const long double lag = MoonsetLag(p);
    EXPECT_GT(lag, 0.5L);
    EXPECT_LT(lag, 2.0L);
    EXPECT_NEAR(BestTime(p, lag), p.eph.SunsetLocal + 4.0L / 9 * lag, 1e-12L);
    p.settings.timeMode = 1;  // the UT clock gives the same lag
    EXPECT_NEAR(BestTime(p, lag), p.eph.SunsetUT + 4.0L / 9 * lag, 1e-12L);
    const long double t5 = ComputeMinus5Time(p, 2);
    EXPECT_EQ(p.crescent.Minus5Flag, 0);
    EXPECT_GT(t5 - p.eph.SunsetLocal, 0.25L);  // about 20 minutes after sunset near the equator
    EXPECT_LT(t5 - p.eph.SunsetLocal, 0.45L);
}

}  // namespace
}  // namespace hilalix
