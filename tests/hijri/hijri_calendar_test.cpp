// The calendar pages: twelve months a page, one page after the other, the
// three zones kept on the same month, and agreement with the month search
// that summary page 4 shows.
#include <gtest/gtest.h>

#include <string>

#include "hijri/hijri_calendar.hpp"
#include "hijri/hijri_month.hpp"
#include "state/program.hpp"
#include "summary/summary_page.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"
#include "time/local_time.hpp"

namespace hilalix {
namespace {

long double Day(int y, int m, int d) {
    return DayNumberFromDate(static_cast<std::int16_t>(y), static_cast<std::int16_t>(m), static_cast<long double>(d));
}

Program ProgramAt(long double latitude, long double longitude, long double zoneHours, int year) {
    Program p;
    p.CurrentPlace.name = "TEST";
    p.CurrentPlace.latitude = latitude;
    p.CurrentPlace.longitude = longitude;
    p.CurrentPlace.zone = zoneHours * 15.0L;
    p.CurrentPlace.height = 0;
    p.time.DeltaTHours = DeltaT(static_cast<std::int16_t>(year), 1, 1);
    return p;
}

Program Makkah(int year) { return ProgramAt(21.4225L, 39.8262L, 3.0L, year); }

// Each month after the one before: first evenings 29 to 33 days apart and
// lunations counting up by one.
void ExpectConsecutive(const LocalCalendarRow& before, const LocalCalendarRow& after, const std::string& where) {
    const long double gap = after.start.firstEvening - before.start.firstEvening;
    EXPECT_GE(gap, 29.0L) << where;
    EXPECT_LE(gap, 33.0L) << where;
    EXPECT_NEAR(static_cast<double>(after.islamicLunation - before.islamicLunation), 1.0, 0.05) << where;
}

TEST(LocalCalendarPage, TwelveMonthsAndThePageThatFollows) {
    const Program p = Makkah(2023);
    const LocalCalendarPage first = ComputeLocalCalendarPage(p, Day(2023, 7, 25));
    ASSERT_EQ(first.rows.size(), 12u);
    EXPECT_EQ(first.rows.front().monthName, "Muharram");
    EXPECT_EQ(first.rows.front().year, 1445);
    EXPECT_EQ(first.rows.back().monthName, "Zul-Hijja");
    for (std::size_t i = 1; i < first.rows.size(); ++i)
        ExpectConsecutive(first.rows[i - 1], first.rows[i], "row " + std::to_string(i));
    // The next page starts from a date in the month after the last row.
    EXPECT_EQ(first.nextStart, first.rows.back().start.firstEvening + 31.0L);

    const LocalCalendarPage second = ComputeLocalCalendarPage(p, first.nextStart);
    ASSERT_EQ(second.rows.size(), 12u);
    ExpectConsecutive(first.rows.back(), second.rows.front(), "across the pages");
    EXPECT_EQ(second.rows.front().monthName, "Muharram");
    EXPECT_EQ(second.rows.front().year, 1446);
}

TEST(LocalCalendarPage, RowFigures) {
    const LocalCalendarPage page = ComputeLocalCalendarPage(Makkah(2023), Day(2023, 7, 25));
    const LocalCalendarRow& r = page.rows.front();
    EXPECT_EQ(r.start.firstEvening, Day(2023, 7, 19));
    EXPECT_EQ(r.start.FirstDayEnds(), Day(2023, 7, 20));
    EXPECT_EQ(r.hijriDayNumber, HijriDayNumber(Day(2023, 7, 19)));
    EXPECT_NE(r.start.lastVerdict, 0);
    EXPECT_EQ(HijriMonthOf(r.islamicLunation).name, "Muharram");
}

TEST(LocalCalendarPage, LeavesTheProgramAlone) {
    Program p = Makkah(2023);
    p.time.CurrentDateTime = DateTime{2023, 7, 25, 18, 30, 0};
    p.time.MidnightDayNumber = Day(2023, 7, 25);
    const Program before = p;
    ComputeLocalCalendarPage(p, Day(2023, 7, 25));
    ComputeTrizonalCalendarPage(p, p.time.CurrentDateTime);
    EXPECT_EQ(p.time.CurrentDateTime, before.time.CurrentDateTime);
    EXPECT_EQ(p.time.MidnightDayNumber, before.time.MidnightDayNumber);
    EXPECT_EQ(p.CurrentPlace.longitude, before.CurrentPlace.longitude);
    EXPECT_EQ(p.hijri.firstEvening, before.hijri.firstEvening);
}

// At 64 N in summer the Sun does not get 5 degrees down: the month after
// conjunction 2006 May 27 is not seen on its four evenings and begins on the
// fourth, May 30, so the month before lasts 32 days. Its first evening + 31
// still lies in that month; the table must go on to the unseen month and not
// show the 32-day month twice.
TEST(LocalCalendarPage, MonthNotSeenOnFourEveningsStillGetsItsRow) {
    const Program p = ProgramAt(64.1L, -21.9L, 0.0L, 2006);
    const LocalCalendarPage page = ComputeLocalCalendarPage(p, Day(2006, 3, 1));
    ASSERT_EQ(page.rows.size(), 12u);
    bool found = false;
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
        if (i > 0) ExpectConsecutive(page.rows[i - 1], page.rows[i], "row " + std::to_string(i));
        const LocalCalendarRow& r = page.rows[i];
        if (r.start.firstEvening != Day(2006, 5, 30)) continue;
        found = true;
        EXPECT_EQ(r.start.lastVerdict, 0);
        EXPECT_EQ(r.start.FirstDayEnds(), Day(2006, 5, 31));
        ASSERT_GT(i, 0u);
        EXPECT_EQ(page.rows[i - 1].start.firstEvening, Day(2006, 4, 28));
    }
    EXPECT_TRUE(found);
}

// The page boundary can fall on the 32-day month too: the next page then
// starts in the unseen month, not in the one just shown.
TEST(LocalCalendarPage, NextPageAfterALongMonth) {
    const Program p = ProgramAt(64.1L, -21.9L, 0.0L, 2006);
    const LocalCalendarPage page = ComputeLocalCalendarPage(p, Day(2005, 6, 20));
    ASSERT_EQ(page.rows.back().start.firstEvening, Day(2006, 4, 28));
    const LocalCalendarPage next = ComputeLocalCalendarPage(p, page.nextStart);
    EXPECT_EQ(next.rows.front().start.firstEvening, Day(2006, 5, 30));
}

// For Makkah the table's month starts are those of summary page 4: on the
// first evening page 4 shows day 1 of the row's month, the day before the
// last day of the month before.
TEST(LocalCalendarPage, AgreesWithSummaryPageFourAtMakkah) {
    Program p = Makkah(2023);
    p.time.CurrentDateTime = DateTime{2023, 7, 20, 18, 30, 0};
    ConvertEnteredTime(p);
    RecomputeSummary(p);
    const LocalCalendarPage first = ComputeLocalCalendarPage(p, p.time.MidnightDayNumber);
    const LocalCalendarPage second = ComputeLocalCalendarPage(p, first.nextStart);
    std::vector<LocalCalendarRow> rows = first.rows;
    rows.insert(rows.end(), second.rows.begin(), second.rows.end());
    ASSERT_EQ(rows.front().monthName, "Muharram");
    ASSERT_EQ(rows.front().year, 1445);
    ASSERT_EQ(rows.back().monthName, "Zul-Hijja");
    ASSERT_EQ(rows.back().year, 1446);

    auto pageFourAt = [&](long double dayNumber) {
        const CalendarDate c = CalendarDateFromDayNumber(dayNumber);
        p.time.CurrentDateTime = DateTime{static_cast<std::int16_t>(c.year), static_cast<std::int16_t>(c.month),
                                          c.day, 18, 30, 0};
        ConvertEnteredTime(p);
        return RecomputeSummary(p).hijri;
    };
    for (const LocalCalendarRow& r : rows) {
        const std::string what = r.monthName + " " + std::to_string(r.year);
        const HijriPage on = pageFourAt(r.start.firstEvening);
        EXPECT_EQ(on.dayOfMonth, 1) << what;
        EXPECT_EQ(on.monthName, r.monthName) << what;
        EXPECT_EQ(on.year, r.year) << what;
        EXPECT_EQ(on.firstEvening, r.start.firstEvening) << what;
        const HijriPage before = pageFourAt(r.start.firstEvening - 1.0L);
        EXPECT_GE(before.dayOfMonth, 29) << what;
        EXPECT_LE(before.dayOfMonth, 30) << what;
        EXPECT_NE(before.monthName, r.monthName) << what;
    }
}

TEST(TrizonalCalendarPage, TwelveAlignedMonthsAndTheNextStart) {
    const Program p = Makkah(2023);
    const TrizonalCalendarPage page = ComputeTrizonalCalendarPage(p, DateTime{2023, 7, 25, 0, 0, 0});
    ASSERT_EQ(page.rows.size(), 12u);
    EXPECT_EQ(page.rows.front().monthName, "Muharram");
    EXPECT_EQ(page.rows.front().year, 1445);
    for (const TrizonalCalendarRow& r : page.rows) {
        for (int z = 1; z < 3; ++z) {
            EXPECT_LE(std::abs(r.starts[z].firstEvening - r.starts[0].firstEvening), 3.0L) << r.monthName;
        }
    }
    // Zone C's last month's first evening + 31 days.
    const CalendarDate next = CalendarDateFromDayNumber(page.rows.back().starts[2].firstEvening + 31.0L);
    EXPECT_EQ(page.nextStartDate.year, static_cast<std::int16_t>(next.year));
    EXPECT_EQ(page.nextStartDate.month, static_cast<std::int16_t>(next.month));
    EXPECT_EQ(page.nextStartDate.day, next.day);
    const TrizonalCalendarPage following = ComputeTrizonalCalendarPage(p, page.nextStartDate);
    EXPECT_EQ(following.rows.front().monthName, "Muharram");
    EXPECT_EQ(following.rows.front().year, 1446);
}

// Each column is the local calendar of its zone's place.
TEST(TrizonalCalendarPage, ColumnsAreTheZonesLocalCalendars) {
    const Program p = Makkah(2023);
    const TrizonalCalendarPage page = ComputeTrizonalCalendarPage(p, DateTime{2023, 7, 25, 0, 0, 0});
    for (int z = 0; z < 3; ++z) {
        const HijriZone& zone = kHijriZones[static_cast<std::size_t>(z)];
        Program at = ProgramAt(zone.latitude, zone.longitude, zone.zone / 15.0L, 2023);
        const LocalCalendarPage local = ComputeLocalCalendarPage(at, page.rows.front().starts[z].firstEvening);
        for (std::size_t i = 0; i < 12; ++i)
            EXPECT_EQ(local.rows[i].start.firstEvening, page.rows[i].starts[z].firstEvening) << zone.heading << i;
    }
}

// On 2022 February 1 zone A's month (Rajab) has begun that evening, zone B's
// only begins the next evening: the date still lies in zone B's month begun
// on January 3. Zone B's first row is its next month, the one zone A's row
// stands for.
TEST(TrizonalCalendarPage, ZoneBTakesItsNextMonthToStayAlignedWithZoneA) {
    Program p = Makkah(2022);
    const TrizonalCalendarPage page = ComputeTrizonalCalendarPage(p, DateTime{2022, 2, 1, 0, 0, 0});
    const TrizonalCalendarRow& r = page.rows.front();
    EXPECT_EQ(r.monthName, "Rajab");
    EXPECT_EQ(r.year, 1443);
    EXPECT_EQ(r.starts[0].firstEvening, Day(2022, 2, 1));
    EXPECT_EQ(r.starts[1].firstEvening, Day(2022, 2, 2));

    const HijriZone& b = kHijriZones[1];
    p.CurrentPlace.longitude = b.longitude;
    p.CurrentPlace.latitude = b.latitude;
    p.CurrentPlace.zone = b.zone;
    FindHijriMonthStart(p, Day(2022, 2, 1));
    EXPECT_EQ(p.hijri.firstEvening, Day(2022, 1, 3));
}

}  // namespace
}  // namespace hilalix
