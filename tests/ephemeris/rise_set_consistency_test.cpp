// At the instants the rising and setting searches return, the body must
// stand at the altitude searched for, on the entered civil date, for places
// in every hemisphere and time zone, with and without summer time.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "ephemeris/coordinates.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/phases.hpp"
#include "ephemeris/rise_set.hpp"
#include "ephemeris/sun.hpp"
#include "ephemeris_fixture.hpp"
#include "time/local_time.hpp"
#include "time/sidereal.hpp"

namespace hilalix {
namespace {

using test::kRadToDeg;
using test::Site;

const Site kSites[] = {
    {51.4772L, 0.0L, 0.0L, 0},        {21.4225L, 39.8262L, 3.0L, 0},  {-33.87L, 151.21L, 10.0L, 0},
    {64.13L, -21.9L, 0.0L, 0},        {21.31L, -157.86L, -10.0L, 0},  {-36.85L, 174.76L, 12.0L, 0},
    {40.71L, -74.0L, -5.0L, 0},       {3.14L, 101.69L, 8.0L, 0},
};

// Local civil time entry with summer time (the default March-October rule).
Program LocalProgramAt(const Site& s, std::int16_t month, std::int16_t day) {
    Program p = test::ProgramAt(s, 2010, month, day, 12);
    p.settings.timeMode = 0;
    p.CurrentPlace.summerTime = 1;
    ConvertEnteredTime(p);
    return p;
}

// Geocentric altitude (degrees, no refraction) of the apparent place left in
// p.eph.RightAscension/Declination, at Universal hours ut from 0h of the date.
long double AltitudeAt(Program& p, long double ut) {
    const long double H =
        HourAngleHours(p, p.time.MidnightDayNumber, p.eph.RightAscension * kRadToDeg, ut + p.CurrentPlace.zone / 15.0L);
    return EquatorialToHorizontal(p.eph.Declination * kRadToDeg, H, p.CurrentPlace.latitude).Altitude;
}

long double SunAltitudeAt(Program& p, long double ut) {
    const long double dn = p.time.MidnightDayNumber;
    Nutation(p, dn);
    SunPosition(p, dn, ut, 1);
    EclipticToEquatorial(p, SunApparentLongitude(p.eph.SunLongitude, p.eph.NutationLongitude), 0.0L, dn, ut, 'x');
    return AltitudeAt(p, ut);
}

// Returns the Moon's altitude and its target (the centre's altitude when the
// upper limb touches the refracted horizon).
std::pair<long double, long double> MoonAltitudeAt(Program& p, long double ut) {
    const long double dn = p.time.MidnightDayNumber;
    Nutation(p, dn);
    MoonPosition(p, dn, ut);
    EclipticToEquatorial(p, p.eph.MoonLongitude + p.eph.NutationLongitude * kDegree, p.eph.MoonLatitude, dn, ut,
                         'x');
    return {AltitudeAt(p, ut), -MoonHorizonDepression(p.eph.MoonParallax) * kRadToDeg};
}

TEST(RiseSetConsistency, SunStandsAtTheSearchedAltitude) {
    long double worst = 0;
    for (const Site& s : kSites) {
        for (std::int16_t month : {1, 4, 7, 10}) {
            for (std::int16_t day = 1; day <= 28; day += 9) {
                Program p = LocalProgramAt(s, month, day);
                SunRiseSet(p, 2);
                ASSERT_EQ(p.eph.SunRiseSetStatus, RiseSet::kRisesAndSets);
                for (long double ut : {static_cast<long double>(p.eph.SunriseUT),
                                       static_cast<long double>(p.eph.SunsetUT)}) {
                    const long double error = SunAltitudeAt(p, ut) + 50.0L / 60.0L;
                    worst = std::fmax(worst, std::fabs(error));
                    EXPECT_LT(std::fabs(error), 0.02L) << s.latitude << " " << month << "/" << day;
                }
                EXPECT_GE(p.eph.SunriseLocal, 0.0L);
                EXPECT_LT(p.eph.SunsetLocal, 24.0L);
            }
        }
    }
    std::printf("  worst Sun altitude at rise/set (deg) %.5Lf\n", worst);
}

TEST(RiseSetConsistency, MoonStandsAtTheSearchedAltitudeOnTheEnteredDate) {
    long double worst = 0;
    int events = 0;
    for (const Site& s : kSites) {
        for (std::int16_t month : {1, 4, 7, 10}) {
            for (std::int16_t day = 1; day <= 28; day += 2) {
                Program p = LocalProgramAt(s, month, day);
                MoonRiseSet(p, 0);
                if (p.eph.MoonRiseSetStatus != RiseSet::kRisesAndSets) continue;
                const long double summer = p.time.SummerTimeInForce;
                const long double zone = p.CurrentPlace.zone / 15.0L;
                const struct {
                    long double lct;
                    std::uint8_t nextDay;
                } found[] = {{p.eph.EventRise, p.eph.MoonriseNextDay}, {p.eph.EventSet, p.eph.MoonsetNextDay}};
                for (const auto& e : found) {
                    if (e.nextDay) continue;  // no such event on this date
                    EXPECT_GE(e.lct, 0.0L);
                    EXPECT_LE(e.lct, 24.0L);
                    const auto [altitude, target] = MoonAltitudeAt(p, e.lct - summer - zone);
                    worst = std::fmax(worst, std::fabs(altitude - target));
                    EXPECT_LT(std::fabs(altitude - target), 0.05L)
                        << s.latitude << " " << month << "/" << day << " " << e.lct;
                    ++events;
                }
            }
        }
    }
    EXPECT_GT(events, 700);
    std::printf("  worst Moon altitude at rise/set (deg) %.5Lf over %d events\n", worst, events);
}

// Separate Program copies are independent calculators: the same results in
// parallel threads as one after the other.
TEST(RiseSetConsistency, ProgramCopiesInThreadsGiveIdenticalResults) {
    struct Result {
        long double sunset, moonrise, moonset, newMoon, depression;
    };
    auto run = [](const Site& s) {
        std::vector<Result> out;
        for (std::int16_t day = 1; day <= 28; day += 3) {
            Program p = LocalProgramAt(s, 3, day);
            MoonRiseSet(p, 0);
            SunRiseSet(p, 2);
            const long double depression = SunAtDepression(p, 2);
            FindLunation(p, 2010.2L, 0);
            out.push_back({p.eph.SunsetUT, p.eph.EventRise, p.eph.EventSet, p.eph.NewMoonDayNumber, depression});
        }
        return out;
    };
    std::vector<std::vector<Result>> sequential, parallel(std::size(kSites));
    for (const Site& s : kSites) sequential.push_back(run(s));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < std::size(kSites); ++i) {
        threads.emplace_back([&, i] { parallel[i] = run(kSites[i]); });
    }
    for (std::thread& t : threads) t.join();
    for (std::size_t i = 0; i < sequential.size(); ++i) {
        for (std::size_t j = 0; j < sequential[i].size(); ++j) {
            const Result &a = sequential[i][j], &b = parallel[i][j];
            EXPECT_EQ(a.sunset, b.sunset);
            EXPECT_EQ(a.moonrise, b.moonrise);
            EXPECT_EQ(a.moonset, b.moonset);
            EXPECT_EQ(a.newMoon, b.newMoon);
            EXPECT_EQ(a.depression, b.depression);
        }
    }
}

}  // namespace
}  // namespace hilalix
