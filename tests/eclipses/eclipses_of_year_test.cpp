// The eclipses of whole years against the Five Millennium Canons of solar and
// lunar eclipses (Espenak and Meeus, NASA), and the lunation walk at the
// ends of the year.
#include "eclipses/eclipses_of_year.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "eclipses_support.hpp"
#include "ephemeris/phases.hpp"

namespace hilalix::test {
namespace {

// The method truncates the series of the phases and of the shadow geometry:
// against the canon its greatest eclipse comes within about a minute, its
// gamma within a few thousandths, and its shadow radii are mean values, so
// magnitudes agree to about 0.01.
constexpr long double kTwoMinutesInHours = 2.0L / 60.0L;
constexpr long double kGammaTolerance = 0.003L;
constexpr long double kMagnitudeTolerance = 0.015L;

constexpr long double kNoValue = -1.0L;

TEST(ComputeEclipsesOfYear, SolarEclipsesOfTheCanon) {
    struct Case {
        CivilDate date;
        long double greatestTD;  // hours, kNoValue where not checked
        long double gamma;
        SolarEclipseKind kind;
    } cases[] = {
        {{1999, 2, 16}, kNoValue, -0.4726L, SolarEclipseKind::Annular},
        {{1999, 8, 11}, Hms(11, 4, 9), 0.5062L, SolarEclipseKind::Total},
        {{2017, 2, 26}, kNoValue, -0.4578L, SolarEclipseKind::Annular},
        {{2017, 8, 21}, Hms(18, 26, 40), 0.4367L, SolarEclipseKind::Total},
        {{2023, 4, 20}, Hms(4, 17, 56), -0.3952L, SolarEclipseKind::AnnularTotal},
        {{2023, 10, 14}, Hms(18, 0, 41), 0.3753L, SolarEclipseKind::Annular},
        {{2024, 4, 8}, Hms(18, 18, 29), 0.3431L, SolarEclipseKind::Total},
        {{2024, 10, 2}, kNoValue, -0.3509L, SolarEclipseKind::Annular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date.year << "-" << c.date.month << "-" << c.date.day);
        const EclipsesOfYear year = ComputeEclipsesOfYear(c.date.year);
        EXPECT_EQ(year.solar.size(), 2u);
        const SolarEclipse* e = FindOnDate(year.solar, c.date);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->central);
        EXPECT_EQ(e->kind, c.kind);
        EXPECT_NEAR(e->terms.gamma, c.gamma, kGammaTolerance);
        if (c.greatestTD != kNoValue) {
            EXPECT_NEAR(HoursOfDay(e->terms.t), c.greatestTD, kTwoMinutesInHours);
        }
    }
}

enum class LunarKind { Penumbral, Partial, Total };

TEST(ComputeEclipsesOfYear, LunarEclipsesOfTheCanon) {
    struct Case {
        CivilDate date;
        LunarKind kind;
        long double magnitude;  // umbral, or penumbral for a penumbral eclipse; kNoValue: not checked
    } cases[] = {
        {{1999, 1, 31}, LunarKind::Penumbral, kNoValue},
        {{1999, 7, 28}, LunarKind::Partial, 0.397L},
        {{2017, 2, 11}, LunarKind::Penumbral, 0.988L},
        {{2017, 8, 7}, LunarKind::Partial, 0.246L},
        {{2018, 1, 31}, LunarKind::Total, 1.315L},
        {{2018, 7, 27}, LunarKind::Total, 1.609L},
        {{2019, 1, 21}, LunarKind::Total, 1.195L},
        {{2023, 5, 5}, LunarKind::Penumbral, 0.964L},
        {{2023, 10, 28}, LunarKind::Partial, 0.122L},
        {{2024, 3, 25}, LunarKind::Penumbral, 0.957L},
        {{2024, 9, 18}, LunarKind::Partial, 0.085L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date.year << "-" << c.date.month << "-" << c.date.day);
        const EclipsesOfYear year = ComputeEclipsesOfYear(c.date.year);
        EXPECT_EQ(year.lunar.size(), 2u);
        const LunarEclipse* e = FindOnDate(year.lunar, c.date);
        ASSERT_NE(e, nullptr);
        if (c.kind == LunarKind::Penumbral) {
            EXPECT_EQ(e->kind, LunarEclipseKind::Penumbral);
            EXPECT_LT(e->umbralMagnitude, 0.0L);
            if (c.magnitude != kNoValue) {
                EXPECT_NEAR(e->penumbralMagnitude, c.magnitude, kMagnitudeTolerance);
            }
        } else {
            EXPECT_EQ(e->kind, LunarEclipseKind::Umbral);
            EXPECT_EQ(e->umbralMagnitude >= 1.0L, c.kind == LunarKind::Total);
            EXPECT_NEAR(e->umbralMagnitude, c.magnitude, kMagnitudeTolerance);
        }
    }
}

// The non-central eclipses of the canon, where the shadow axis misses the
// Earth: an edge of the umbra or antumbra still touches it.
TEST(ComputeEclipsesOfYear, NonCentralTotalOrAnnular) {
    const CivilDate dates[] = {{2014, 4, 29}, {2043, 4, 9}, {2043, 10, 3}, {1957, 10, 23}};
    for (const CivilDate& d : dates) {
        SCOPED_TRACE(testing::Message() << d.year << "-" << d.month << "-" << d.day);
        const EclipsesOfYear year = ComputeEclipsesOfYear(d.year);  // kept: e points into it
        const SolarEclipse* e = FindOnDate(year.solar, d);
        ASSERT_NE(e, nullptr);
        EXPECT_FALSE(e->central);
        EXPECT_GT(std::fabs(e->terms.gamma), 0.9972L);
        EXPECT_EQ(e->kind, SolarEclipseKind::TotalOrAnnular);
        EXPECT_EQ(e->magnitude, 0.0L);
    }
}

// Hybrids of the canon, and the annular of 1966 May 20 that came within a
// hair of totality: u in the band 0 to 0.0047 on both sides of the limit.
TEST(ComputeEclipsesOfYear, AnnularTotalOrAnnularInTheBand) {
    struct Case {
        CivilDate date;
        SolarEclipseKind kind;
    } cases[] = {
        {{2023, 4, 20}, SolarEclipseKind::AnnularTotal}, {{2013, 11, 3}, SolarEclipseKind::AnnularTotal},
        {{2005, 4, 8}, SolarEclipseKind::AnnularTotal},  {{1912, 4, 17}, SolarEclipseKind::AnnularTotal},
        {{1966, 5, 20}, SolarEclipseKind::Annular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date.year << "-" << c.date.month << "-" << c.date.day);
        const EclipsesOfYear year = ComputeEclipsesOfYear(c.date.year);  // kept: e points into it
        const SolarEclipse* e = FindOnDate(year.solar, c.date);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->central);
        EXPECT_GE(e->terms.u, 0.0L);
        EXPECT_LE(e->terms.u, 0.0047L);
        EXPECT_EQ(e->kind, c.kind);
    }
}

// The first lunation is the new moon nearest 1 January: 2019 opens with the
// partial eclipse of January 6 (canon magnitude 0.715). For 2020 that new
// moon is the annular eclipse of 2019 December 26, which belongs to 2019:
// the next new moon is taken instead.
TEST(ComputeEclipsesOfYear, EarlyJanuaryAndThePreviousYearsNewMoon) {
    const EclipsesOfYear y2019 = ComputeEclipsesOfYear(2019);
    ASSERT_EQ(y2019.solar.size(), 3u);
    EXPECT_TRUE(OnDate(y2019.solar.front().terms.t, {2019, 1, 6}));
    EXPECT_EQ(y2019.solar.front().kind, SolarEclipseKind::Partial);
    EXPECT_NEAR(y2019.solar.front().magnitude, 0.715L, kMagnitudeTolerance);
    EXPECT_TRUE(OnDate(y2019.solar.back().terms.t, {2019, 12, 26}));
    EXPECT_EQ(y2019.solar.back().kind, SolarEclipseKind::Annular);

    const EclipsesOfYear y2020 = ComputeEclipsesOfYear(2020);
    ASSERT_EQ(y2020.solar.size(), 2u);
    EXPECT_TRUE(OnDate(y2020.solar.front().terms.t, {2020, 6, 21}));
    EXPECT_EQ(y2020.lunar.size(), 4u);  // four penumbral eclipses
    EXPECT_TRUE(OnDate(y2020.lunar.front().terms.t, {2020, 1, 10}));
}

// The full moon of the lunation nearest 1 January can fall in early
// February; the total eclipse of 2048 January 1, a full moon before it, is
// still the first of that year's list.
TEST(ComputeEclipsesOfYear, FullMoonOfTheFirstDaysOfJanuary) {
    const EclipsesOfYear y2048 = ComputeEclipsesOfYear(2048);
    ASSERT_EQ(y2048.lunar.size(), 3u);
    EXPECT_TRUE(OnDate(y2048.lunar.front().terms.t, {2048, 1, 1}));
    EXPECT_EQ(y2048.lunar.front().kind, LunarEclipseKind::Umbral);
    EXPECT_GT(y2048.lunar.front().umbralMagnitude, 1.0L);
    for (const LunarEclipse& e : ComputeEclipsesOfYear(2047).lunar) EXPECT_FALSE(OnDate(e.terms.t, {2048, 1, 1}));
}

// Fourteen lunations reach into the next year; what falls there belongs to
// the next year's list only.
TEST(ComputeEclipsesOfYear, NextYearsEclipsesNotListed) {
    const EclipsesOfYear y2018 = ComputeEclipsesOfYear(2018);
    EXPECT_EQ(y2018.solar.size(), 3u);  // three partial eclipses
    EXPECT_EQ(y2018.lunar.size(), 2u);
    for (const SolarEclipse& e : y2018.solar) EXPECT_FALSE(OnDate(e.terms.t, {2019, 1, 6}));
    for (const LunarEclipse& e : y2018.lunar) EXPECT_FALSE(OnDate(e.terms.t, {2019, 1, 21}));
}

// Seven eclipses in a year, the most there can be: five solar and two lunar
// in 1805, two solar and five lunar in 1879.
TEST(ComputeEclipsesOfYear, SevenEclipseYears) {
    const EclipsesOfYear y1805 = ComputeEclipsesOfYear(1805), y1879 = ComputeEclipsesOfYear(1879);
    EXPECT_EQ(y1805.solar.size(), 5u);
    EXPECT_EQ(y1805.lunar.size(), 2u);
    EXPECT_EQ(y1879.solar.size(), 2u);
    EXPECT_EQ(y1879.lunar.size(), 5u);
}

// The walk from lunation to lunation against every lunation taken one by
// one: over 500 to 2100 each year lists exactly the eclipses whose greatest
// eclipse falls in it, in order. This covers 1582, whose calendar skips ten
// days in October.
TEST(ComputeEclipsesOfYear, ListsEveryEclipseOfTheYearOnce) {
    for (int year = 500; year <= 2100; ++year) {
        SCOPED_TRACE(year);
        const EclipsesOfYear listed = ComputeEclipsesOfYear(year);
        std::vector<long double> solar, lunar;
        for (long double k = LunationNumber(year - 1.0L); k <= LunationNumber(year + 1.5L); k += 1.0L) {
            const std::optional<SolarEclipse> s = SolarEclipseAtNewMoon(ComputePhaseTerms(k, false));
            if (s && CalendarDateFromDayNumber(s->terms.t).year == year) solar.push_back(s->k);
            const std::optional<LunarEclipse> l = LunarEclipseAtFullMoon(ComputePhaseTerms(k, true));
            if (l && CalendarDateFromDayNumber(l->terms.t).year == year) lunar.push_back(l->k);
        }
        ASSERT_EQ(listed.solar.size(), solar.size());
        for (std::size_t i = 0; i < solar.size(); ++i) EXPECT_EQ(listed.solar[i].k, solar[i]);
        ASSERT_EQ(listed.lunar.size(), lunar.size());
        for (std::size_t i = 0; i < lunar.size(); ++i) EXPECT_EQ(listed.lunar[i].k, lunar[i]);
    }
}

TEST(ComputeEclipsesOfYear, CalendarReformYear) {
    const EclipsesOfYear y1582 = ComputeEclipsesOfYear(1582);
    ASSERT_EQ(y1582.solar.size(), 2u);
    EXPECT_TRUE(OnDate(y1582.solar.back().terms.t, {1582, 12, 25}));  // Gregorian date
}

}  // namespace
}  // namespace hilalix::test
