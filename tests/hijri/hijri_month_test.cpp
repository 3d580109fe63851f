#include "hijri/hijri_month.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "time/calendar.hpp"

namespace hilalix {
namespace {

TEST(HijriMonthOf, NamesAndYearsOfLunations) {
    struct Case {
        long double lunation;
        const char* name;
        int year;
    };
    const Case cases[] = {
        {1.0L, "Muharram", 1},       {12.0L, "Zul-Hijja", 1},   {13.0L, "Muharram", 2},
        {2.4L, "Safar", 1},          {9.6L, "Shawwal", 1},      {17281.0L, "Muharram", 1441},
        {17289.0L, "Ramadhan", 1441}, {0.0L, "Zul-Hijja", 0},   {11.0L, "Zul-Qida", 1},
        {3.0L, "Rabi Al-Awal", 1},   {6.0L, "Jumad Al-Thani", 1},
    };
    for (const Case& c : cases) {
        const HijriMonth m = HijriMonthOf(c.lunation);
        EXPECT_EQ(m.name, c.name) << static_cast<double>(c.lunation);
        EXPECT_EQ(m.year, c.year) << static_cast<double>(c.lunation);
        EXPECT_LE(m.name.size(), 15u);
    }
}

TEST(HijriDayNumber, FirstHijriDayIsTheFifteenthOfJuly622) {
    EXPECT_EQ(HijriDayNumber(DayNumberFromDate(622, 7, 15.0L)), 1.0L);
    EXPECT_EQ(HijriDayNumber(DayNumberFromDate(622, 7, 16.0L)), 2.0L);
    // 2000 January 1 is Julian day 2451544.5 at 0 h.
    EXPECT_EQ(HijriDayNumber(DayNumberFromDate(2000, 1, 1.0L)), 2451544.5L - 1948438.5L + 1.0L);
}

TEST(AstronomicalLunation, ConjunctionOf1923January17IsOne) {
    const long double islamic = IslamicLunationOf(DayNumberFromDate(1923, 1, 17.0L));
    // Shown without decimals: the count is 1 for that month.
    EXPECT_EQ(std::nearbyint(AstronomicalLunation(islamic)), 1.0L);
    // The month of the first conjunction after the epoch date is lunation 1.
    EXPECT_NEAR(static_cast<double>(IslamicLunationOf(DayNumberFromDate(622, 7, 14.0L))), 1.0, 1e-12);
}

}  // namespace
}  // namespace hilalix
