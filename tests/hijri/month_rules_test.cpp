// The calendar rules as their users apply them: Umm al-Qura is Makkah's rule
// wherever the user stands, the Istanbul 2016 rule is for the whole Earth.
#include "hijri/month_rules.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "hijri/hijri_month.hpp"
#include "hijri/icu_hijri.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"

namespace hilalix {
namespace {

Program At(long double latitude, long double longitude, long double zoneHours) {
    Program p;
    p.CurrentPlace.latitude = latitude;
    p.CurrentPlace.longitude = longitude;
    p.CurrentPlace.zone = zoneHours * 15.0L;
    return p;  // default settings: Yallop at the Sun 5 degrees down
}

// The first day of the month containing a civil date, by the Hijri search.
long double SearchedFirstDay(Program& p, std::int16_t year, std::int16_t month, std::int16_t day) {
    const long double d = DayNumberFromDate(year, month, day);
    p.time.MidnightDayNumber = d;
    p.time.DeltaTHours = DeltaT(year, month, day);
    FindHijriMonthStart(p, d);
    return p.hijri.firstEvening + 1.0L;
}

TEST(MonthRules, UmmAlQuraFrom1440To1450IsIcusCalendarWhereverTheUserStands) {
    // Tromso has no sunset for weeks in winter and none to speak of in summer.
    for (const Program& p : {At(21.4225L, 39.8262L, 3), At(69.65L, 18.96L, 1), At(-77.85L, 166.67L, 12)}) {
        const int first = HijriMonthIndex(1440, 1), count = 11 * 12;
        const std::vector<RuleMonthStart> months = MonthStartsByRule(p, MonthRule::UmmAlQura, first, count);
        ASSERT_EQ(months.size(), static_cast<std::size_t>(count));
        for (int k = 0; k < count; ++k) {
            const int y = 1440 + k / 12, m = k % 12 + 1;
            EXPECT_EQ(months[static_cast<std::size_t>(k)].firstDay, test::IcuMonthStart("islamic-umalqura", y, m))
                << y << "/" << m << " at latitude " << static_cast<double>(p.CurrentPlace.latitude);
        }
    }
}

TEST(MonthRules, TheSearchFromTromsoGivesMakkahsJumadaII1446) {
    Program p = At(69.65L, 18.96L, 1);
    p.settings.criterion = CriterionSetting(CriterionId::UmmAlQura);
    EXPECT_EQ(SearchedFirstDay(p, 2024, 12, 10), DayNumberFromDate(2024, 12, 2));
    EXPECT_EQ(HijriMonthOf(p.hijri.islamicLunation).name, "Jumad Al-Thani");
    EXPECT_EQ(HijriMonthOf(p.hijri.islamicLunation).year, 1446);
}

TEST(MonthRules, Turkey2016IsForTheWholeEarthUnlessAskedForThePlace) {
    Program p = At(41.01L, 28.98L, 3);  // Istanbul
    p.settings.criterion = CriterionSetting(CriterionId::Turkey2016);
    EXPECT_EQ(SearchedFirstDay(p, 2024, 3, 20), DayNumberFromDate(2024, 3, 11));  // 1 Ramadan 1445
    p.hijri.turkeyAtPlace = true;
    EXPECT_EQ(SearchedFirstDay(p, 2024, 3, 20), DayNumberFromDate(2024, 3, 12));
    // The rule for the whole Earth gives every place the same months.
    const Program there = At(-33.87L, 151.21L, 10);  // Sydney
    const Program here = At(41.01L, 28.98L, 3);
    const auto a = MonthStartsByRule(there, MonthRule::Turkey2016, HijriMonthIndex(1445, 1), 12);
    const auto b = MonthStartsByRule(here, MonthRule::Turkey2016, HijriMonthIndex(1445, 1), 12);
    for (std::size_t k = 0; k < a.size(); ++k) EXPECT_EQ(a[k].firstDay, b[k].firstDay) << k;
}

TEST(MonthRules, PredictedMonthsAreThoseOfTheSearchAtThePlace) {
    const Program p = At(21.4225L, 39.8262L, 3);
    const auto months = MonthStartsByRule(p, MonthRule::Predicted, HijriMonthIndex(1446, 1), 12);
    for (std::size_t k = 0; k < months.size(); ++k) {
        Program q = p;
        const CalendarDate c = CalendarDateFromDayNumber(months[k].firstDay + 10.0L);
        EXPECT_EQ(SearchedFirstDay(q, static_cast<std::int16_t>(c.year), static_cast<std::int16_t>(c.month), c.day),
                  months[k].firstDay);
        EXPECT_EQ(static_cast<int>(std::nearbyint(q.hijri.islamicLunation)), HijriMonthIndex(1446, 1) + static_cast<int>(k));
    }
}

TEST(MonthRules, KeysAndNames) {
    for (const MonthRuleInfo& i : kMonthRules) EXPECT_EQ(MonthRuleOfKey(i.key), i.rule);
    EXPECT_FALSE(MonthRuleOfKey("Tabular").has_value());
    EXPECT_FALSE(MonthRuleOfKey("").has_value());
}

}  // namespace
}  // namespace hilalix
