// The criteria judged in their own frame (Yallop as published, Odeh, MABIMS,
// Turkey 2016, Umm al-Qura): thresholds at their boundaries, the published
// relations between their constants, and their own frames on real evenings
// whatever the settings and the calling protocol.
#include "crescent/evening_tests.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "common/numerics.hpp"
#include "crescent/criteria.hpp"
#include "crescent/evening.hpp"
#include "crescent/unified_calendar.hpp"
#include "ephemeris/coordinates.hpp"
#include "state/program.hpp"
#include "support/criterion_numbers.hpp"

namespace hilalix {
namespace {

using enum CriterionId;

TEST(OwnFrameCriteria, OdehZonesAtTheirBoundaries) {
    struct Case {
        long double v;
        int verdict;
    } cases[] = {
        {5.65L + 1e-9L, 1},  {5.65L - 1e-9L, 2},  {2.0L + 1e-9L, 2}, {2.0L - 1e-9L, 3},
        {-0.96L + 1e-9L, 3}, {-0.96L - 1e-9L, 0}, {12.0L, 1},        {-5.0L, 0},
    };
    for (long double w : {0.0L, 0.3L, 1.2L}) {
        for (const auto& c : cases) {
            const OdehResult r = OdehVerdict(OdehCurve(w) + c.v, w, 10.0L);
            EXPECT_EQ(r.verdict, c.verdict) << "V " << static_cast<double>(c.v) << " W " << static_cast<double>(w);
            EXPECT_NEAR(static_cast<double>(r.v), static_cast<double>(c.v), 1e-11);
        }
    }
}

// Below Odeh's Danjon limit (ARCL 6.4 degrees) no zone but D, whatever V;
// from the limit on the zones by V. The evening of the issue: ARCL 5.61
// degrees with V in zone C.
TEST(OwnFrameCriteria, OdehDanjonLimit) {
    struct Case { long double arcl, v; int verdict; } cases[] = {
        {5.61L, 0.5L, 0}, {6.4L - 1e-9L, 6.0L, 0}, {6.4L, 6.0L, 1}, {6.4L, 0.5L, 3}, {2.0L, 12.0L, 0},
    };
    for (const Case& c : cases) {
        const OdehResult r = OdehVerdict(OdehCurve(0.2L) + c.v, 0.2L, c.arcl);
        EXPECT_EQ(r.verdict, c.verdict) << static_cast<double>(c.arcl) << " " << static_cast<double>(c.v);
        EXPECT_NEAR(static_cast<double>(r.v), static_cast<double>(c.v), 1e-11);  // V is still given
    }
}

TEST(OwnFrameCriteria, OdehCurveIsYallopsShiftedByHisConstants) {
    // Same cubic in W; the constant 7.1651 against Yallop's 11.8371, so for
    // the same ARCV and W: V = 10 q + 4.672.
    for (long double w : {0.0L, 0.25L, 0.8L, 2.0L}) {
        const long double arcv = 9.0L;
        const YallopResult y = YallopVerdict(arcv, Real6(w));
        const OdehResult o = OdehVerdict(arcv, static_cast<long double>(Real6(w)), 10.0L);
        EXPECT_NEAR(static_cast<double>(o.v), static_cast<double>(10.0L * static_cast<long double>(y.q) + 4.672L),
                    1e-6);
    }
}

TEST(OwnFrameCriteria, AltitudeAndElongationRulesAtTheirBoundaries) {
    struct Case {
        long double altitude, elongation;
        int mabims, turkey;
    } cases[] = {
        {3.0L, 6.4L, 1, 0},   {2.999L, 6.4L, 0, 0}, {3.0L, 6.399L, 0, 0}, {5.0L, 8.0L, 1, 1},
        {4.999L, 8.0L, 1, 0}, {5.0L, 7.999L, 1, 0}, {20.0L, 30.0L, 1, 1}, {-1.0L, 12.0L, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MabimsVerdict(c.altitude, c.elongation), c.mabims) << static_cast<double>(c.altitude);
        EXPECT_EQ(Turkey2016Verdict(c.altitude, c.elongation), c.turkey) << static_cast<double>(c.altitude);
    }
}

TEST(OwnFrameCriteria, UmmAlQuraNeedsBothEvents) {
    EXPECT_EQ(UmmAlQuraVerdict(0.1L, true, 0.5L), 1);
    EXPECT_EQ(UmmAlQuraVerdict(0.0L, true, 10.0L), 0);   // conjunction at sunset is not before it
    EXPECT_EQ(UmmAlQuraVerdict(-3.0L, true, 10.0L), 0);  // conjunction after sunset
    EXPECT_EQ(UmmAlQuraVerdict(5.0L, true, 0.0L), 0);    // Moon and Sun set together
    EXPECT_EQ(UmmAlQuraVerdict(5.0L, true, -4.0L), 0);
    EXPECT_EQ(UmmAlQuraVerdict(5.0L, false, 30.0L), 0);  // no moonset found
}

TEST(OwnFrameCriteria, YallopWidthFromHisOwnTable) {
    // Yallop 1997, Table 4, no. 1 (1859 July 1, Athens): ARCL 16.4, ARCV
    // 12.3, parallax 61.1', W' 0.68, q +0.442. At the best time the Moon is
    // a few degrees up; W' hardly depends on it.
    const long double parallax = 61.1L / 60.0L * kDegree;
    const long double w = YallopPublishedWidth(16.4L, parallax, 5.0L);
    EXPECT_NEAR(static_cast<double>(w), 0.68, 0.006);
    EXPECT_LT(YallopPublishedWidth(16.4L, parallax, 0.0L), w);  // the topocentric disc grows with altitude
    const YallopResult r = YallopVerdict(12.3L, Real6(0.68L));
    EXPECT_NEAR(static_cast<double>(static_cast<long double>(r.q)), 0.442, 0.005);
    EXPECT_EQ(r.verdict, 1);
    // No. 292 (1996 January 20, Tucson): ARCV 8.5, W' 0.19, q -0.219: category D.
    const YallopResult d = YallopVerdict(8.5L, Real6(0.19L));
    EXPECT_NEAR(static_cast<double>(static_cast<long double>(d.q)), -0.219, 0.005);
    EXPECT_EQ(d.verdict, 4);
}

// 2003 December 24 at Melaka, a Moon about 25 hours old at sunset.
const test::EveningPlace kMelaka{2.2L, 102.25L, 8, 0};

Program MelakaEvening(CriterionId c, std::uint8_t topocentric) {
    Program p;
    p.settings.criterion = CriterionSetting(c);
    p.settings.topocentric = topocentric;
    test::SetUpEvening(p, kMelaka, 2003, 12, 24);
    return p;
}

TEST(OwnFrameCriteria, OwnFramesWhateverTheSettingsAndTheProtocol) {
    for (CriterionId c : {YallopPublished, Odeh, Mabims, Turkey2016, UmmAlQura}) {
        SCOPED_TRACE(static_cast<int>(c));
        Program reference = MelakaEvening(c, 1);
        const Verdict v = JudgeCrescent(reference, kSummaryPageCall);
        const OwnFrameFigures& f = reference.crescent.ownFrame;
        ASSERT_TRUE(f.computed);
        for (std::uint8_t topocentric : {0, 1}) {
            for (const CriterionCall how : {kSummaryPageCall, kHijriSearchCall, kGlobalScanCall}) {
                Program p = MelakaEvening(c, topocentric);
                EXPECT_EQ(JudgeCrescent(p, how), v);
                const OwnFrameFigures& g = p.crescent.ownFrame;
                EXPECT_EQ(g.arcv, f.arcv);
                EXPECT_EQ(g.score, f.score);
                EXPECT_EQ(g.moonAltitude, f.moonAltitude);
                EXPECT_EQ(g.elongation, f.elongation);
                EXPECT_EQ(p.settings.topocentric, topocentric);  // put back
                EXPECT_EQ(p.eph.CriterionPositionMode, 0);
                EXPECT_EQ(p.settings.criterion, c);
            }
        }
    }
}

TEST(OwnFrameCriteria, MelakaEveningFigures) {
    // The evening the crescent was seen by the naked eye at Melaka (ICOP).
    Program yallop = MelakaEvening(YallopPublished, 1);
    const Verdict y = JudgeCrescent(yallop, kSummaryPageCall);
    const OwnFrameFigures fy = yallop.crescent.ownFrame;
    Program odeh = MelakaEvening(Odeh, 1);
    const Verdict o = JudgeCrescent(odeh, kSummaryPageCall);
    const OwnFrameFigures fo = odeh.crescent.ownFrame;
    EXPECT_TRUE(VerdictSeen(y)) << static_cast<double>(fy.score);
    EXPECT_TRUE(VerdictSeen(o)) << static_cast<double>(fo.score);
    EXPECT_EQ(static_cast<long double>(yallop.crescent.YallopQ), fy.score);
    // Odeh's topocentric ARCV is lower than Yallop's geocentric one by about
    // the parallax in altitude (about 0.9 degrees for a Moon near the horizon).
    EXPECT_GT(fy.arcv - fo.arcv, 0.7L);
    EXPECT_LT(fy.arcv - fo.arcv, 1.1L);
    EXPECT_EQ(fy.instantUt, fo.instantUt);  // the same best time
    EXPECT_GT(fy.lagMinutes, 0.0L);

    Program mabims = MelakaEvening(Mabims, 1);
    EXPECT_EQ(JudgeCrescent(mabims, kSummaryPageCall), 1);
    const OwnFrameFigures& fm = mabims.crescent.ownFrame;
    EXPECT_GT(fm.elongation, 10.0L);
    EXPECT_GT(fm.moonAltitude, 5.0L);
}

TEST(OwnFrameCriteria, UmmAlQuraIsJudgedAtMakkahWhateverThePlace) {
    // 2003 December 23 (conjunction that day at 09:43 UT): at Makkah the Moon
    // set after the Sun; the verdict does not depend on the place judged.
    for (const test::EveningPlace& place :
         {kMelaka, test::EveningPlace{51.5L, -0.1L, 0, 20}, test::EveningPlace{21.4225L, 39.8262L, 3, 277}}) {
        Program p;
        p.settings.criterion = CriterionNumber(UmmAlQura);
        test::SetUpEvening(p, place, 2003, 12, 23);
        EXPECT_EQ(JudgeCrescent(p, kHijriSearchCall), 1);
        EXPECT_GT(p.crescent.ownFrame.ageHours, 0.0L);
        EXPECT_GT(p.crescent.ownFrame.lagMinutes, 0.0L);
        EXPECT_EQ(p.CurrentPlace.latitude, Real6(place.latitude));  // the place itself is left alone
    }
    Program before;
    before.settings.criterion = CriterionNumber(UmmAlQura);
    test::SetUpEvening(before, kMelaka, 2003, 12, 22);  // the day before the conjunction
    EXPECT_EQ(JudgeCrescent(before, kHijriSearchCall), 0);
    EXPECT_LT(before.crescent.ownFrame.ageHours, 0.0L);
}

TEST(OwnFrameCriteria, NoSunsetMeansNoVerdict) {
    for (CriterionId c : {YallopPublished, Odeh, Mabims, Turkey2016}) {
        Program p;
        p.settings.criterion = CriterionSetting(c);
        test::SetUpEvening(p, {78.2L, 15.6L, 1, 0}, 2025, 6, 26);  // Svalbard at midsummer
        EXPECT_EQ(JudgeCrescent(p, kSummaryPageCall), 0) << static_cast<int>(c);
    }
}

// Ramadan and Shawwal 1444 by the Istanbul 2016 rule, as the calendar that
// follows it began them: Ramadan on 2023 March 23 (the condition met before
// 0h UT on the 22nd, not on the 21st, the day of the conjunction), Shawwal
// on April 21 (on the 20th the condition is met only at the last sunsets
// before 0h UT, in the eastern Pacific, and in the Americas after it).
TEST(OwnFrameCriteria, UnifiedCalendarRuleForTheWholeEarth) {
    struct Case {
        std::int16_t month, day;
        bool begins, beforeMidnight, americas;
    } cases[] = {
        {3, 21, false, false, false},
        {3, 22, true, true, false},
        {4, 20, true, true, false},
    };
    for (const auto& c : cases) {
        Program p;
        test::SetUpEvening(p, {41.0L, 29.0L, 3, 0}, 2023, c.month, c.day);  // Istanbul: the place does not matter
        const UnifiedCalendarResult r = UnifiedCalendarMonthBegins(p);
        EXPECT_EQ(r.begins, c.begins) << c.month << "/" << c.day;
        EXPECT_EQ(r.beforeMidnightUt, c.beforeMidnight) << c.month << "/" << c.day;
        EXPECT_EQ(r.americasProvision, c.americas) << c.month << "/" << c.day;
    }
}

}  // namespace
}  // namespace hilalix
