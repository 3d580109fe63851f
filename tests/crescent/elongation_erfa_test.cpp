// The geocentric elongation of ComputeSituation against ERFA's Moon (Moon98)
// and Earth (EPV00) ephemerides. The program's low-precision Sun and Moon are
// good to a few hundredths of a degree (0.03 is asked; the differences found
// are under 0.01); the Sun's aberration (20") the
// program applies and ERFA's astrometric vectors do not is inside that.
#include <cmath>

#include <erfa.h>
#include <gtest/gtest.h>

#include "common/numerics.hpp"
#include "crescent/evening.hpp"
#include "crescent/geometry.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

TEST(ElongationAgainstErfa, GeocentricElongationAtSunset) {
    struct Case { std::int16_t y, m, d; } cases[] = {
        {1990, 2, 25}, {2001, 11, 16}, {2003, 12, 24}, {2007, 6, 15}, {2017, 6, 25}, {2025, 3, 30},
    };
    for (const auto& c : cases) {
        Program p;
        p.settings.topocentric = 0;
        test::SetUpEvening(p, {21.42L, 39.83L, 3, 0}, c.y, c.m, c.d);
        const long double t = p.eph.SunsetUT;
        const MoonSunSituation s = ComputeSituation(p, t);
        // Terrestrial time as a two-part Julian date.
        const double jd = static_cast<double>(p.time.MidnightDayNumber) + 2415020.0;
        const double frac = static_cast<double>((t + p.time.DeltaTHours) / 24.0L);
        double moon[2][3], earthHelio[2][3], earthBary[2][3];
        eraMoon98(jd, frac, moon);
        eraEpv00(jd, frac, earthHelio, earthBary);
        double sun[3] = {-earthHelio[0][0], -earthHelio[0][1], -earthHelio[0][2]};
        const double expected = eraSepp(moon[0], sun) * 180 / M_PI;
        EXPECT_NEAR(s.elongation * 180 / kPi, expected, 0.03) << c.y << "-" << c.m << "-" << c.d;
    }
}

}  // namespace
}  // namespace hilalix
