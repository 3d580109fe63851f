// The ecliptic of the star chart and the Sun's track of the local sky.
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/coordinates.hpp"
#include "ephemeris/ephemeris_fixture.hpp"
#include "sky/chart_bodies.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

constexpr test::Site kMakkah{21.4225L, 39.8262L, 3, 277};

TEST(ComputeEclipticTrace, AYearOfTheSunEveryOtherDay) {
    for (int year : {600, 1900, 2024, 2100}) {
        SCOPED_TRACE(year);
        Program p = test::ProgramAt(kMakkah, static_cast<std::int16_t>(year), 3, 11);
        p.settings.topocentric = 0;
        const EclipticTrace trace = ComputeEclipticTrace(p.time.MidnightDayNumber);
        long double highest = -90, lowest = 90;
        bool hour[24] = {};
        for (const SkyBodyPosition& s : trace) {
            highest = std::max(highest, s.declination);
            lowest = std::min(lowest, s.declination);
            hour[static_cast<int>(s.rightAscension)] = true;
        }
        // The obliquity of the date (23.62 degrees in 600, 23.44 in 2024), less
        // the part of a degree the two-day sampling may miss at the solstices.
        const double obliquity = static_cast<double>(MeanObliquity(p.time.MidnightDayNumber));
        EXPECT_NEAR(static_cast<double>(highest), obliquity, 0.01);
        EXPECT_NEAR(static_cast<double>(lowest), -obliquity, 0.01);
        for (bool h : hour) EXPECT_TRUE(h);
        for (std::size_t k = 1; k < trace.size(); ++k) {
            long double step = trace[k].rightAscension - trace[k - 1].rightAscension;
            if (step < 0) step += 24.0L;
            EXPECT_GT(step, 0.10L);
            EXPECT_LT(step, 0.16L);
        }
    }
    // Each point is the Sun of the chart bodies at 12h UT of its day.
    Program p = test::ProgramAt(kMakkah, 2024, 3, 11, 12, 0);
    p.settings.topocentric = 0;
    p.settings.timeMode = 1;
    const EclipticTrace trace = ComputeEclipticTrace(p.time.MidnightDayNumber);
    ChartInstant in = ChartInstantOf(p);
    in.universalHours = 12.0L;
    for (int k : {0, 1, 92, 184}) {
        in.midnightDayNumber = std::nearbyint(p.time.MidnightDayNumber) + 2.0L * k;
        const ChartBodies b = ComputeChartBodies(in);
        EXPECT_NEAR(static_cast<double>(trace[k].rightAscension), static_cast<double>(b.sun.rightAscension), 1e-12);
        EXPECT_NEAR(static_cast<double>(trace[k].declination), static_cast<double>(b.sun.declination), 1e-12);
    }
}

TEST(ComputeSunTrack, TheSunEverySixMinutesOfTheDate) {
    Program p = test::ProgramAt(kMakkah, 2024, 6, 21, 0, 0);
    p.settings.topocentric = 0;
    p.settings.refraction = 1;
    const ChartInstant in = ChartInstantOf(p);
    const SunTrack track = ComputeSunTrack(in);
    for (int i : {0, 57, 90, 240}) {
        SCOPED_TRACE(i);
        ChartInstant at = in;
        at.universalHours = i / 10.0L;
        at.localHours = at.universalHours + in.zoneDegrees / 15.0L;
        const ChartBodies b = ComputeChartBodies(at);
        EXPECT_NEAR(static_cast<double>(track[i].altitude), static_cast<double>(b.sun.altitude), 1e-9);
        EXPECT_NEAR(static_cast<double>(track[i].azimuth), static_cast<double>(b.sun.azimuth), 1e-9);
    }
    // Midsummer at Makkah, just south of the tropic: the Sun passes the
    // meridian north of the zenith, about 2 degrees from it, near 9h20m UT.
    long double highest = -90;
    int noon = 0;
    for (int i = 0; i < kSunTrackPoints; ++i) {
        if (track[i].altitude > highest) {
            highest = track[i].altitude;
            noon = i;
        }
    }
    EXPECT_NEAR(static_cast<double>(highest), 88.0, 0.2);
    EXPECT_NEAR(noon / 10.0, 9.3, 0.15);
    EXPECT_LT(track[0].altitude, -25.0L);  // 3h local: night
}

}  // namespace
}  // namespace hilalix
