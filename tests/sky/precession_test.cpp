#include "sky/precession.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include <erfa.h>
#include <erfam.h>

#include "common/numerics.hpp"
#include "sky/chart_projection.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

constexpr long double kHoursToRadians = 15.0L * kDegree;

TEST(SetPrecessionEpochs, RatesOfTheTwoEpochsAndTheInterval) {
    // 2000 January 1.0 to 2100 January 1.0: 36525 days (2000 is a leap year,
    // 2100 not); T = 0.99998631 and 1.99998631 centuries from 1900.
    const PrecessionFactors f = SetPrecessionEpochs(2000, 1, 1.0L, 2100, 1, 1.0L);
    EXPECT_NEAR(f.PrecessionYears, 36525.0L / 365.2425L, 1e-9L);
    EXPECT_NEAR(f.MeanDeclinationRate, 20.0468L - 0.0085L * 1.49998631L, 1e-9L);
    EXPECT_NEAR(f.MeanRightAscensionRate, 3.07234L + 0.00186L * 1.49998631L, 1e-9L);
    const PrecessionFactors none = SetPrecessionEpochs(2000, 1, 1.0L, 2000, 1, 1.0L);
    EXPECT_EQ(none.PrecessionYears, 0.0L);
    const PrecessedPosition same = PrecessPosition(none, 1.25L, -0.5L, 0);
    EXPECT_NEAR(same.rightAscension, 1.25L, 1e-11L);
    EXPECT_NEAR(same.declination, -0.5L, 1e-11L);
}

TEST(PrecessPosition, AcrossZeroHours) {
    // A star at 23h59m59s moves past 0h in a century (about 3.07 s a year).
    const PrecessionFactors f = SetPrecessionEpochs(2000, 1, 1.0L, 2100, 1, 1.0L);
    const long double ra = (23.0L + 59.0L / 60 + 59.0L / 3600) * kHoursToRadians;
    const PrecessedPosition star = PrecessPosition(f, ra, 0.0L, 0);
    const PrecessedPosition figure = PrecessPosition(f, ra, 0.0L, 1);
    const long double starHours = star.rightAscension / kHoursToRadians;
    const long double figureHours = figure.rightAscension / kHoursToRadians;
    EXPECT_GT(starHours, 0.08L);
    EXPECT_LT(starHours, 0.09L);
    EXPECT_NEAR(figureHours, starHours + 24.0L, 1e-9L);
    // The figure point falls off the left of the equatorial chart, the star sits at its right edge.
    ChartFrame frame;
    frame.width = 594;
    frame.height = 419;
    EXPECT_LT(ProjectToChart(frame, SkyView{}, figureHours, 0).x, 0);
    EXPECT_GT(ProjectToChart(frame, SkyView{}, starHours, 0).x, 590);
    // Backwards, keepRange 0 brings a negative right ascension up into the circle.
    const PrecessedPosition back = PrecessPosition(SetPrecessionEpochs(2000, 1, 1.0L, 1900, 1, 1.0L), 0.001L, 0.0L, 0);
    EXPECT_GT(back.rightAscension, 6.2L);
    EXPECT_LT(back.rightAscension, kTwoPi);
}

TEST(PrecessPosition, AgainstErfa) {
    struct Star {
        const char* name;
        long double raHours, decDegrees;
    };
    const Star stars[] = {
        {"Sirius", 6.752477L, -16.716116L},   {"Vega", 18.615649L, 38.783692L},
        {"Arcturus", 14.261021L, 19.182409L}, {"Canopus", 6.399197L, -52.695661L},
        {"Capella", 5.278155L, 45.997991L},   {"Fomalhaut", 22.960848L, -29.622237L},
        {"Alpheratz", 0.139791L, 29.090432L}, {"at +65", 3.0L, 65.0L},
        {"at -65", 15.0L, -65.0L},
    };
    for (int year : {1600, 1700, 1800, 1900, 1950, 2050, 2100}) {
        const PrecessionFactors f = SetPrecessionEpochs(2000, 1, 1.0L, static_cast<std::int16_t>(year), 6, 1.0L);
        double rbp[3][3];
        eraPmat06(static_cast<double>(DayNumberFromDate(static_cast<std::int16_t>(year), 6, 1.0L) + 2415020.0L), 0.0,
                  rbp);
        for (const Star& s : stars) {
            SCOPED_TRACE(testing::Message() << s.name << " in " << year);
            const double ra = static_cast<double>(s.raHours * kHoursToRadians);
            const double dec = static_cast<double>(s.decDegrees * kDegree);
            double v[3], w[3], raRef, decRef;
            eraS2c(ra, dec, v);
            eraRxp(rbp, v, w);
            eraC2s(w, &raRef, &decRef);
            const PrecessedPosition r = PrecessPosition(f, ra, dec, 0);
            const double error = eraSeps(static_cast<double>(r.rightAscension), static_cast<double>(r.declination),
                                         raRef, decRef) * ERFA_DR2AS;
            // The annual-rate method drops the second-order terms of the
            // rotation: about 20" times the square of the centuries, growing
            // with sec^2 dec (a few arc minutes at 1600, under a chart pixel).
            const double centuries = (year - 2000) / 100.0, secant = 1.0 / std::cos(dec);
            EXPECT_LT(error, 1.0 + 20.0 * centuries * centuries * secant * secant);
        }
    }
}

TEST(PrecessionOperations, WriteTheSkyState) {
    Program p;
    SetPrecessionEpochs(p, 2000, 1, 1.0L, 2024, 3, 10.0L);
    EXPECT_EQ(p.sky.precession.PrecessionYears.Value(),
              SetPrecessionEpochs(2000, 1, 1.0L, 2024, 3, 10.0L).PrecessionYears.Value());
    const PrecessedPosition r = PrecessPosition(p, 1.0L, 0.5L, 0);
    EXPECT_EQ(p.sky.PrecessedRightAscension.Value(), r.rightAscension);
    EXPECT_EQ(p.sky.PrecessedDeclination.Value(), r.declination);
    EXPECT_GT(r.rightAscension, 1.0L);
}

}  // namespace
}  // namespace hilalix
