#include "ephemeris/phases.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/coordinates.hpp"
#include "ephemeris_fixture.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

TEST(FindLunation, NewAndFullMoonOfJanuary2000) {
    Program p;
    FindLunation(p, 2000.0L, 1);
    const Lunation& l = p.eph.LunationPhases;
    EXPECT_EQ(l.k, 0.0L);
    EXPECT_EQ(l.newMoon.phaseK, 0.0L);
    EXPECT_EQ(l.fullMoon.phaseK, 0.5L);
    // 2000 January 6, 18h14m TD and January 21, about 4h40m TD.
    EXPECT_NEAR(l.newMoon.phaseDayNumber + kJulianDayOfDayNumberZero, 2451550.26L, 0.005L);
    EXPECT_NEAR(l.newMoon.phaseDayNumber, DayNumberFromDate(2000, 1, 6) + (18.0L + 14.0L / 60.0L) / 24.0L,
                1.0L / 1440.0L);
    EXPECT_NEAR(l.fullMoon.phaseDayNumber + kJulianDayOfDayNumberZero, 2451564.69L, 0.01L);
    EXPECT_NEAR(l.fullMoon.phaseDayNumber, DayNumberFromDate(2000, 1, 21) + (4.0L + 40.0L / 60.0L) / 24.0L,
                5.0L / 1440.0L);
    EXPECT_EQ(p.eph.NewMoonDayNumber, l.newMoon.phaseDayNumber);
    EXPECT_EQ(p.eph.FullMoonDayNumber, l.fullMoon.phaseDayNumber);
}

TEST(FindLunation, KeepsTheQuantitiesTheEclipsesReuse) {
    // The classical worked example: the new moon of 1977 February, k = -283,
    // JDE 2443192.65118 (mean phase 2443192.94102, E 1.0005753).
    const PhaseTerms t = ComputePhaseTerms(-283.0L, false);
    EXPECT_NEAR(t.phaseT, -0.22881L, 0.00001L);
    EXPECT_NEAR(t.phaseE, 1.0005753L, 1e-7L);
    EXPECT_NEAR(t.meanPhaseJDE, 2443192.94102L, 0.00001L);
    EXPECT_NEAR(t.phaseDayNumber + kJulianDayOfDayNumberZero, 2443192.65118L, 0.00002L);
    EXPECT_EQ(t.phaseDayNumber, t.meanPhaseJDE + t.phaseCorrection + t.planetaryCorrection - 2415020.0L);
}

TEST(FindLunation, EveningModeOnlyMovesForward) {
    struct Case {
        long double daysAfterFirstNewMoon;
        long double lunationsAhead;
    };
    const Case cases[] = {{-10.0L, 0.0L}, {5.0L, 0.0L}, {29.9L, 0.0L}, {31.0L, 1.0L}, {62.0L, 2.0L}};
    const long double firstNewMoon = LunationOfYear(2000.0L).newMoon.phaseDayNumber;
    for (const Case& c : cases) {
        Program p;
        const long double evening = firstNewMoon + c.daysAfterFirstNewMoon;
        p.time.MidnightDayNumber = std::floor(evening - 0.5L) + 0.5L;
        p.eph.SunsetUT = (evening - p.time.MidnightDayNumber) * 24.0L;
        FindLunation(p, 2000.0L, 0);
        EXPECT_EQ(p.eph.LunationPhases.k, c.lunationsAhead) << c.daysAfterFirstNewMoon;
        FindLunation(p, 2000.0L, 1);
        EXPECT_EQ(p.eph.LunationPhases.k, 0.0L);
    }
}

TEST(LunationNumber, NearestIntegerEitherSideOf2000) {
    struct Case {
        long double product;  // (y - 2000) x 12.3685
        long double k;
    };
    const Case cases[] = {{0.0L, 0.0L},      {0.4999L, 0.0L}, {0.5001L, 1.0L},     {-0.4999L, 0.0L},
                          {-0.5001L, -1.0L}, {-3.4999L, -3.0L}, {-3.5001L, -4.0L}, {-4947.2L, -4947.0L}};
    for (const Case& c : cases) EXPECT_EQ(LunationNumber(2000.0L + c.product / 12.3685L), c.k) << c.product;
    // Exact halves go to the even neighbour (the rounding the program uses everywhere).
    EXPECT_EQ(std::nearbyint(-2.5L), -2.0L);
    EXPECT_EQ(std::nearbyint(3.5L), 4.0L);
}

TEST(Apsides, NearestPerigeeAndApogeeOf2000January1) {
    EXPECT_EQ(static_cast<long double>(ApsisLunation(2000, 1, 1)), 0.0L);
    EXPECT_NEAR(PerigeeJDE(2000, 1, 1), 2451534.96L, 0.01L);  // 1999 December 22
    EXPECT_NEAR(ApogeeJDE(2000, 1, 1), 2451548.02L, 0.01L);   // 2000 January 4
}

TEST(Apsides, WorkedApogeeOf1988October) {
    // The classical worked example: apogee k = -148.5, JDE 2447442.3543
    // (1988 October 7, 20h30m TD).
    EXPECT_NEAR(ApogeeJDEOfApsis(-148.5L), 2447442.3543L, 0.0001L);
    EXPECT_EQ(static_cast<long double>(ApsisLunation(1988, 10, 7)), -149.0L);
    EXPECT_EQ(ApogeeJDE(1988, 10, 7), ApogeeJDEOfApsis(-148.5L));
}

TEST(Apsides, SuccessiveEventsAlternateAroundTheAnomalisticMonth) {
    // Perigee to perigee is 27.55 days on average, between about 24.6 and 28.5.
    for (long double k = -5000.0L; k < 1300.0L; k += 97.0L) {
        const long double perigee = PerigeeJDEOfApsis(k), apogee = ApogeeJDEOfApsis(k + 0.5L);
        const long double next = PerigeeJDEOfApsis(k + 1.0L);
        EXPECT_GT(apogee, perigee + 11.0L) << k;
        EXPECT_LT(apogee, perigee + 17.0L) << k;
        EXPECT_GT(next - perigee, 24.5L) << k;
        EXPECT_LT(next - perigee, 28.7L) << k;
    }
}

}  // namespace
}  // namespace hilalix
