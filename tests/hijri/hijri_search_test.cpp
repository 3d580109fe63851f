#include <gtest/gtest.h>

#include <string>

#include "ephemeris/phases.hpp"
#include "hijri/hijri_month.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"

namespace hilalix {
namespace {

struct Site {
    long double latitude, longitude, zoneHours;
};
constexpr Site kMakkah{21.4225L, 39.8262L, 3.0L};
constexpr Site kLondon{51.5L, 0.0L, 0.0L};
constexpr Site kReykjavik{64.1L, -21.9L, 0.0L};

struct Ymd {
    std::int16_t y, m, d;
    long double DayNumber() const { return DayNumberFromDate(y, m, static_cast<long double>(d)); }
};

Program ProgramAt(const Site& s) {
    Program p;
    p.CurrentPlace.latitude = s.latitude;
    p.CurrentPlace.longitude = s.longitude;
    p.CurrentPlace.zone = s.zoneHours * 15.0L;
    p.CurrentPlace.height = 0;
    return p;
}

void SearchMonthOf(Program& p, Ymd date) {
    const long double d = date.DayNumber();
    p.time.CurrentDateTime.year = date.y;
    p.time.CurrentDateTime.month = date.m;
    p.time.CurrentDateTime.day = date.d;
    p.time.MidnightDayNumber = d;
    p.time.DeltaTHours = DeltaT(date.y, date.m, date.d);
    FindHijriMonthStart(p, d);
}

// With the default criterion (Yallop at the Sun 5 degrees down, A or B seen).
TEST(FindHijriMonthStart, FirstSightingRules) {
    struct Case {
        const char* what;
        Site site;
        Ymd date, conjunction, firstEvening;
        int dayOfMonth, lastVerdict, evenings;
        const char* month;
        int year;
    } cases[] = {
        // Evening verdicts 0, C, A: category C on the first evening is not a sighting.
        {"C not counted", kMakkah, {2020, 5, 24}, {2020, 5, 22}, {2020, 5, 24}, 1, 1, 3, "Shawwal", 1441},
        // Evening verdicts 0, D, A.
        {"D not counted", kMakkah, {2024, 2, 11}, {2024, 2, 9}, {2024, 2, 11}, 1, 1, 3, "Shaban", 1445},
        {"later day", kMakkah, {2024, 2, 20}, {2024, 2, 9}, {2024, 2, 11}, 10, 1, 3, "Shaban", 1445},
        // One day after the conjunction the new month has not begun: the search
        // backs off to the previous conjunction, whose month is on its 30th day.
        {"back-off", kMakkah, {2020, 5, 23}, {2020, 4, 23}, {2020, 4, 24}, 30, 1, 2, "Ramadhan", 1441},
        {"day before conjunction", kMakkah, {2020, 5, 21}, {2020, 4, 23}, {2020, 4, 24}, 28, 1, 2, "Ramadhan", 1441},
        // Verdicts 0, 0, C, A: the fourth evening ends the search.
        {"fourth evening seen", kLondon, {2023, 10, 17}, {2023, 10, 14}, {2023, 10, 17}, 1, 1, 4, "Rabi Al-Thani", 1445},
        // Midsummer at 64 N: the Sun never gets 5 degrees down, nothing is seen
        // and the month begins on the fourth evening.
        {"never seen", kReykjavik, {2020, 6, 24}, {2020, 6, 21}, {2020, 6, 24}, 1, 0, 4, "Zul-Qida", 1441},
    };
    for (const Case& c : cases) {
        Program p = ProgramAt(c.site);
        SearchMonthOf(p, c.date);
        EXPECT_EQ(p.hijri.conjunctionDate, c.conjunction.DayNumber()) << c.what;
        EXPECT_EQ(p.hijri.firstEvening, c.firstEvening.DayNumber()) << c.what;
        EXPECT_EQ(p.hijri.dayOfMonth, c.dayOfMonth) << c.what;
        EXPECT_EQ(p.hijri.lastVerdict, c.lastVerdict) << c.what;
        EXPECT_EQ(p.hijri.eveningsExamined, c.evenings) << c.what;
        const HijriMonth m = HijriMonthOf(p.hijri.islamicLunation);
        EXPECT_EQ(m.name, c.month) << c.what;
        EXPECT_EQ(m.year, c.year) << c.what;
    }
}

TEST(FindHijriMonthStart, MonthBegunOnTheConjunctionEvening) {
    // RGO 67 on altitude alone with no altitude limit sees the crescent every evening.
    Program p = ProgramAt(kMakkah);
    p.settings.criterion = 9;
    p.settings.rgoMinMoonAltitude = -90.0L;
    const Ymd conjunction{2023, 3, 21};
    SearchMonthOf(p, conjunction);
    EXPECT_EQ(p.hijri.conjunctionDate, conjunction.DayNumber());
    EXPECT_EQ(p.hijri.firstEvening, conjunction.DayNumber());
    EXPECT_EQ(p.hijri.dayOfMonth, 1);
    EXPECT_EQ(p.hijri.eveningsExamined, 1);
    EXPECT_EQ(p.settings.criterion, 9);
    EXPECT_EQ(HijriMonthOf(p.hijri.islamicLunation).name, "Ramadhan");
}

TEST(FindHijriMonthStart, LeavesTheCurrentDateAndSettingsAsTheyWere) {
    Program p = ProgramAt(kMakkah);
    p.settings.sunsetKind = 'T';
    p.time.SummerTimeInForce = 1;
    p.time.CurrentDateTime = DateTime{2023, 3, 22, 17, 30, 0};
    const long double d = Ymd{2023, 3, 22}.DayNumber();
    p.time.MidnightDayNumber = d;
    FindHijriMonthStart(p, d);
    EXPECT_EQ(p.time.MidnightDayNumber, d);
    EXPECT_EQ(p.time.CurrentDateTime, (DateTime{2023, 3, 22, 17, 30, 0}));
    EXPECT_EQ(p.settings.sunsetKind, 'T');
    EXPECT_EQ(p.time.SummerTimeInForce, 1);
    EXPECT_EQ(p.eph.CriterionPositionMode, 0);
    // The phases are those of the current date again.
    EXPECT_NEAR(static_cast<double>(p.eph.NewMoonDayNumber + 2415020.0L), 2460025.225, 0.01);
}

// The summary finds the current lunation from the decimal year counted from
// January 1; on the days where counting from January 0 instead crosses to the
// next lunation number, the search must still hand back the summary's new moon.
TEST(FindHijriMonthStart, HandsBackTheSummarysLunation) {
    for (const Ymd date : {Ymd{2023, 3, 31}, Ymd{2024, 2, 18}, Ymd{2023, 3, 22}}) {
        Program p = ProgramAt(kMakkah);
        const long double d = date.DayNumber();
        p.time.CurrentDateTime = DateTime{date.y, date.m, date.d, 18, 0, 0};
        p.time.MidnightDayNumber = d;
        p.time.DeltaTHours = DeltaT(date.y, date.m, date.d);
        FindLunation(p, date.y + (d - DayNumberFromDate(date.y, 1, 1.0L)) / 365.0L, 0);
        const long double newMoon = p.eph.NewMoonDayNumber, fullMoon = p.eph.FullMoonDayNumber;
        FindHijriMonthStart(p, d);
        EXPECT_EQ(p.eph.NewMoonDayNumber, newMoon) << date.y << "-" << date.m << "-" << date.d;
        EXPECT_EQ(p.eph.FullMoonDayNumber, fullMoon) << date.y << "-" << date.m << "-" << date.d;
    }
}

}  // namespace
}  // namespace hilalix
