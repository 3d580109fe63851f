#include "time/sidereal.hpp"

#include <erfa.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"

namespace hilalix {
namespace {

constexpr long double kHoursPerRadian = 12.0L / 3.141592653589793238462643383279502884L;

// Signed difference of two clock readings in hours, folded into -12..12.
double HourDifference(long double a, long double b) {
    double d = static_cast<double>(std::fmod(a - b, 24.0L));
    if (d > 12) d -= 24;
    if (d < -12) d += 24;
    return d;
}

// Greenwich sidereal time from the clock, against the IAU 1982 expression of
// ERFA (the same polynomial; ours rounds the linear coefficient to 0.0513366 h
// and the rate to 1.002737908, which is worth at most 0.005 s at 1600) and
// against the IAU 2006 one (Earth rotation angle plus precession, with TT
// from our Delta T), which departs from the 1982 form by a few hundredths of
// a second over these centuries.
TEST(Sidereal, GreenwichAgainstErfaFrom1600To2100) {
    double worst82 = 0, worst06 = 0;
    for (int year = 1600; year <= 2100; year += 3) {
        for (const int month : {1, 4, 7, 10}) {
            const long double midnight = DayNumberFromDate(year, month, 1 + (year % 28));
            for (const long double ut : {0.0L, 5.25L, 13.7L, 23.99L}) {
                const SiderealResult r = ClockToSidereal(midnight, ut, 0, 0, 2001);
                const double jd = static_cast<double>(midnight + 2415020.0L);
                const double frac = static_cast<double>(ut / 24.0L);
                const long double deltaTDays = DeltaT(year, month, 1) / 24.0L;
                const double g82 = eraGmst82(jd, frac) * kHoursPerRadian;
                const double g06 = eraGmst06(jd, frac, jd, frac + static_cast<double>(deltaTDays)) * kHoursPerRadian;
                worst82 = std::max(worst82, std::fabs(HourDifference(r.greenwich, g82)));
                worst06 = std::max(worst06, std::fabs(HourDifference(r.greenwich, g06)));
            }
        }
    }
    RecordProperty("worst82_seconds", std::to_string(worst82 * 3600));
    RecordProperty("worst06_seconds", std::to_string(worst06 * 3600));
    EXPECT_LT(worst82 * 3600, 0.01);
    EXPECT_LT(worst06 * 3600, 0.1);
}

// The local clock, zone and longitude: LST = GST + longitude; a UT that falls
// on the day before or after gains or loses a day of sidereal time.
TEST(Sidereal, LocalTimeZoneAndDayChange) {
    const long double midnight = DayNumberFromDate(2000, 3, 20);
    struct Case { long double local, zone, longitude; int dayShift; long double ut; };
    const Case cases[] = {
        {12, 0, 0, 0, 12},     {12, 3, 45, 0, 9},       {1, 3, 45, -1, 22},
        {23, -5, -75, 1, 4},   {0.5L, 10, 151.2L, -1, 14.5L},
        {49, 0, 0, 2, 1},      {-30, 0, 0, -2, 18},  // two days on: two days' gain
    };
    for (const Case& c : cases) {
        const SiderealResult r = ClockToSidereal(midnight, c.local, c.zone, c.longitude / 15, 2000);
        EXPECT_NEAR(static_cast<double>(r.universal), static_cast<double>(c.ut), 1e-12);
        const double jd = static_cast<double>(midnight + c.dayShift + 2415020.0L);
        const double gst = eraGmst82(jd, static_cast<double>(c.ut / 24)) * kHoursPerRadian;
        EXPECT_NEAR(HourDifference(r.greenwich, gst), 0, 1e-6) << static_cast<double>(c.local);
        EXPECT_NEAR(HourDifference(r.third, gst + static_cast<double>(c.longitude / 15)), 0, 1e-6);
    }
}

// Before 1900 day numbers are negative; an instant inside the day still
// takes the sidereal time of its own 0h.
TEST(Sidereal, DayBefore1900) {
    const long double midnight = DayNumberFromDate(1650, 5, 5);
    EXPECT_EQ(GreenwichSiderealAtMidnight(midnight + 0.3L, 2001), GreenwichSiderealAtMidnight(midnight, 2001));
    EXPECT_NEAR(static_cast<double>(GreenwichSiderealAtMidnight(midnight, 1650)),
                static_cast<double>(GreenwichSiderealAtMidnight(midnight, 2001)), 1e-12);
}

// Sidereal to clock undoes clock to sidereal, with summer time; local civil
// times within 0h03m56s of midnight have a twin at the end of the day.
TEST(Sidereal, SiderealToClockAndAmbiguity) {
    const long double midnight = DayNumberFromDate(2001, 7, 14);
    struct Case { long double civil; int summer; bool ambiguous; };
    const Case cases[] = {
        {2 / 60.0L, 1, true}, {4 / 60.0L, 1, false}, {2 / 60.0L, 0, true}, {4 / 60.0L, 0, false},
        {12.5L, 1, false},    {23.9L, 0, false},     {0.5L / 60, 0, true},
    };
    for (const Case& c : cases) {
        const long double zone = 2, longitude = 13.4L / 15;
        const SiderealResult forward = ClockToSidereal(midnight, c.civil - c.summer, zone, longitude, 2001);
        const SiderealResult back = SiderealToClock(midnight, forward.third, zone, longitude, c.summer, 2001);
        EXPECT_NEAR(HourDifference(back.third, c.civil), 0, 1e-6) << static_cast<double>(c.civil);
        EXPECT_NEAR(HourDifference(back.universal, forward.universal), 0, 1e-6);
        EXPECT_EQ(back.ambiguous, c.ambiguous) << static_cast<double>(c.civil);
    }
}

TEST(Sidereal, ConvertAndHourAngleUseProgramState) {
    Program p;
    p.CurrentPlace.zone = 45;       // UTC+3
    p.CurrentPlace.longitude = 39.8L;
    p.time.CurrentDateTime.year = 2001;
    const long double midnight = DayNumberFromDate(2001, 3, 21);
    const SiderealResult c = SiderealConvert(p, midnight, 18.25L, 'C');
    EXPECT_EQ(p.time.SiderealUniversal, c.universal);
    EXPECT_EQ(p.time.SiderealThird, c.third);
    EXPECT_NEAR(static_cast<double>(c.universal), 15.25, 1e-12);

    const long double h = HourAngleHours(p, midnight, 100, 18.25L);
    EXPECT_NEAR(static_cast<double>(h), static_cast<double>(std::fmod(c.third - 100 / 15.0L + 24, 24.0L)), 1e-12);
    EXPECT_GE(h, 0);
    EXPECT_LT(h, 24);

    const SiderealResult s = SiderealConvert(p, midnight, c.third, 'S');
    EXPECT_NEAR(static_cast<double>(s.third), 18.25, 1e-6);
    EXPECT_FALSE(p.time.SiderealAmbiguous);
    const SiderealResult before = SiderealConvert(p, midnight, 1, 'X');  // no such mode: nothing changes
    EXPECT_EQ(before.third, 0);
    EXPECT_NEAR(static_cast<double>(p.time.SiderealThird), 18.25, 1e-6);
}

}  // namespace
}  // namespace hilalix
