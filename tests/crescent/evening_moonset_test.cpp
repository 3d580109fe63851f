// The evening's moonset lag when the young Moon sets after midnight.
#include "crescent/evening_moonset.hpp"

#include <gtest/gtest.h>

#include "crescent/geometry.hpp"
#include "ephemeris/rise_set.hpp"
#include "state/program.hpp"
#include "time/delta_t.hpp"
#include "time/local_time.hpp"

namespace hilalix {
namespace {

Program Oslo() {
    Program p;
    p.CurrentPlace.name = "OSLO";
    p.CurrentPlace.latitude = 59.9127L;
    p.CurrentPlace.longitude = 10.7461L;
    p.CurrentPlace.zone = 15;
    p.CurrentPlace.summerTime = 1;
    p.CurrentPlace.height = 23;
    return p;
}

// Sets the date and runs the two event searches the lag is built from.
void Evening(Program& p, int day) {
    p.time.CurrentDateTime = DateTime{2023, 6, static_cast<std::int16_t>(day), 12, 0, 0};
    ConvertEnteredTime(p);
    p.time.DeltaTHours = DeltaT(2023, 6, static_cast<std::int16_t>(day));
    MoonRiseSet(p, 0);
    SunRiseSet(p, 2);
}

long double SunsetShown(const Program& p) { return p.eph.SunsetLocal + p.time.SummerTimeInForce; }

// New moon 2023 June 18 04:37 UT. At Oslo the Sun sets near 22:45 summer
// time and the young Moon after midnight every evening of the week.
TEST(EveningMoonsetLag, MoonSettingAfterMidnightGivesAPositiveLag) {
    for (int day = 18; day <= 23; ++day) {
        Program p = Oslo();
        Evening(p, day);
        ASSERT_EQ(p.eph.MoonRiseSetStatus, RiseSet::kRisesAndSets);
        ASSERT_LT(MoonsetLag(p), 0.0L) << day;  // the date's own moonset is not the evening's
        const long double sunset = SunsetShown(p);
        const long double rise = p.eph.EventRise, set = p.eph.EventSet;
        const int nextDayFlag = p.eph.MoonsetNextDay;

        // The next date's moonset, searched on its own.
        Program next = Oslo();
        Evening(next, day + 1);
        const long double expected =
            nextDayFlag ? set + 24 - sunset : static_cast<long double>(next.eph.EventSet) + 24 - sunset;

        // The lag's own search, started at sunset, settles closer than the
        // next date's, started at noon (ERFA's moonsets lie within seconds
        // of the lag's): they agree to a minute or two.
        const long double lag = EveningMoonsetLag(p);
        EXPECT_NEAR(static_cast<double>(lag), static_cast<double>(expected), 0.03) << day;
        EXPECT_GT(lag, 1.0L) << day;
        EXPECT_LT(lag, 4.0L) << day;
        // Nothing the caller holds is changed by the look at the next date.
        EXPECT_EQ(p.eph.EventRise, rise);
        EXPECT_EQ(p.eph.EventSet, set);
        EXPECT_EQ(SunsetShown(p), sunset);
        EXPECT_EQ(p.time.CurrentDateTime.day, day);
    }
}

// A Moon that sets in the evening keeps the plain difference, and one that
// set before the Sun keeps its negative lag.
TEST(EveningMoonsetLag, OrdinaryEveningsKeepThePlainLag) {
    Program p;
    p.CurrentPlace.latitude = 21.4225L;
    p.CurrentPlace.longitude = 39.8262L;
    p.CurrentPlace.zone = 45;
    p.CurrentPlace.height = 277;
    struct Case { int month, day; bool positive; };
    const Case cases[] = {{3, 11, true}, {3, 9, false}};  // after and before the new moon of 2024 March 10
    for (const Case& c : cases) {
        p.time.CurrentDateTime = DateTime{2024, static_cast<std::int16_t>(c.month), static_cast<std::int16_t>(c.day), 12, 0, 0};
        ConvertEnteredTime(p);
        MoonRiseSet(p, 0);
        SunRiseSet(p, 2);
        EXPECT_EQ(EveningMoonsetLag(p), MoonsetLag(p));
        EXPECT_EQ(EveningMoonsetLag(p) > 0, c.positive);
    }
}

}  // namespace
}  // namespace hilalix
