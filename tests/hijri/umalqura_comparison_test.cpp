// Month starts predicted for Makkah with the default criterion, beside the
// Umm al-Qura calendar (ICU's islamic-umalqura) for 1440-1450 AH. The two
// differ by design: Umm al-Qura begins a month when the Moon sets after the
// Sun on the evening of the 29th after the conjunction, a rule that runs up to
// a day or two ahead of a predicted first sighting; it never runs behind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "crescent/criteria.hpp"
#include "hijri/hijri_month.hpp"
#include "hijri/icu_hijri.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"

namespace hilalix {
namespace {

struct CivilDate {
    int year, month, day;
};

// The Gregorian date of the first day of an Umm al-Qura month.
CivilDate UmmAlQuraMonthStart(int hijriYear, int hijriMonth) {
    const CalendarDate c = CalendarDateFromDayNumber(test::IcuMonthStart("islamic-umalqura", hijriYear, hijriMonth));
    return {static_cast<int>(c.year), static_cast<int>(c.month), c.day};
}

Program MakkahProgram() {
    Program p;
    p.CurrentPlace.name = "MAKKAH";
    p.CurrentPlace.latitude = 21.4225L;
    p.CurrentPlace.longitude = 39.8262L;
    p.CurrentPlace.zone = 45.0L;
    p.CurrentPlace.height = 277;
    return p;  // default settings: Yallop at the Sun 5 degrees down
}

// The month's first day by the search at p's place, beside the Umm al-Qura one.
struct MonthStart {
    CivilDate ummAlQura;
    long double predictedDay;  // day number of the civil date of day 1
    int difference;            // days after the Umm al-Qura day
};

MonthStart PredictMonthStart(Program& p, int year, int month) {
    MonthStart m;
    m.ummAlQura = UmmAlQuraMonthStart(year, month);
    const CivilDate& u = m.ummAlQura;
    const long double uqDay =
        DayNumberFromDate(static_cast<std::int16_t>(u.year), static_cast<std::int16_t>(u.month), u.day);
    // A date in the middle of the month finds the evening it began on.
    const long double probe = uqDay + 12.0L;
    const CalendarDate probeDate = CalendarDateFromDayNumber(probe);
    p.time.MidnightDayNumber = probe;
    p.time.DeltaTHours = DeltaT(static_cast<std::int16_t>(probeDate.year), static_cast<std::int16_t>(probeDate.month),
                                probeDate.day);
    FindHijriMonthStart(p, probe);
    m.predictedDay = p.hijri.firstEvening + 1.0L;
    m.difference = static_cast<int>(std::lround(static_cast<double>(m.predictedDay - uqDay)));
    return m;
}

TEST(UmmAlQuraComparison, PredictedStartsAtMakkahAreOnOrAfterUmmAlQura) {
    Program p = MakkahProgram();
    int months = 0, same = 0, oneLater = 0, twoLater = 0;
    std::printf("  AH month  Umm al-Qura  predicted  difference (days)\n");
    for (int year = 1440; year <= 1450; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const MonthStart m = PredictMonthStart(p, year, month);
            const CivilDate& u = m.ummAlQura;
            const HijriMonth named = HijriMonthOf(p.hijri.islamicLunation);
            const CalendarDate c = CalendarDateFromDayNumber(m.predictedDay);
            const int difference = m.difference;
            std::printf("  %4d %2d   %04d-%02d-%02d   %04d-%02d-%02d  %+d%s\n", year, month, u.year, u.month, u.day,
                        static_cast<int>(c.year), static_cast<int>(c.month), c.day, difference,
                        p.hijri.lastVerdict == 0 ? "  (not seen on 3 evenings)" : "");
            EXPECT_EQ(named.year, year);
            EXPECT_EQ(named.name, HijriMonthOf(1 + (year - 1) * 12 + (month - 1)).name);
            EXPECT_GE(difference, 0) << year << "/" << month;
            EXPECT_LE(difference, 2) << year << "/" << month;
            ++months;
            same += difference == 0;
            oneLater += difference == 1;
            twoLater += difference == 2;
        }
    }
    std::printf("  %d months: %d same day, %d one day later, %d two days later\n", months, same, oneLater, twoLater);
}

// With the Umm al-Qura rule itself as the criterion (the conjunction before
// sunset and the moonset after sunset at Makkah), the months begin on the
// days of the published calendar.
TEST(UmmAlQuraComparison, TheRuleGivesTheUmmAlQuraCalendar) {
    Program p = MakkahProgram();
    p.settings.criterion = CriterionNumber(CriterionId::UmmAlQura);
    int months = 0, same = 0;
    for (int year = 1440; year <= 1450; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const int difference = PredictMonthStart(p, year, month).difference;
            if (difference != 0) std::printf("  %4d %2d differs by %+d day\n", year, month, difference);
            EXPECT_LE(std::abs(difference), 1) << year << "/" << month;
            ++months;
            same += difference == 0;
        }
    }
    std::printf("  %d of %d months begin on the Umm al-Qura day\n", same, months);
    EXPECT_EQ(same, months);
}

}  // namespace
}  // namespace hilalix
