// The calling protocol of the criteria on real evenings: which sunset, which
// frame and which refraction each criterion is judged with, RGO 67 on
// altitude alone, and that every temporary change is undone.
#include "crescent/criteria.hpp"

#include <cmath>
#include <iterator>

#include <gtest/gtest.h>

#include "common/numerics.hpp"
#include "crescent/evening.hpp"
#include "crescent/geometry.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/rise_set.hpp"
#include "state/program.hpp"
#include "support/criterion_numbers.hpp"

namespace hilalix {
namespace {

using enum CriterionId;

// 2003 December 24 and 25 at Melaka (Moon about 25 and 49 hours old at
// sunset). Height 0, so that the topocentric option, which also adds the dip
// of the horizon, leaves the sunset where it is.
const test::EveningPlace kMelaka{2.2L, 102.25L, 8, 0};

Program EveningAt(const test::EveningPlace& place, std::int16_t y, std::int16_t m, std::int16_t d,
                  CriterionId criterion, std::uint8_t topocentric) {
    Program p;
    p.settings.criterion = CriterionSetting(criterion);
    p.settings.topocentric = topocentric;
    test::SetUpEvening(p, place, y, m, d);
    return p;
}

TEST(CriteriaProtocol, MaunderIsGeocentricEvenWithTheTopocentricOption) {
    Program on = EveningAt(kMelaka, 2003, 12, 24, Maunder, 1);
    Program off = EveningAt(kMelaka, 2003, 12, 24, Maunder, 0);
    JudgeCrescent(on, kSummaryPageCall);
    JudgeCrescent(off, kSummaryPageCall);
    EXPECT_EQ(on.crescent.criterionInputs.moonAltitude, off.crescent.criterionInputs.moonAltitude);
    EXPECT_EQ(on.crescent.criterionInputs.elongation, off.crescent.criterionInputs.elongation);
    // Yallop's frame on the same evening is topocentric: lower by about the parallax.
    Program yallop = EveningAt(kMelaka, 2003, 12, 24, Yallop, 0);
    {
        SunsetKindGuard kind(yallop, Yallop);
        CriterionPositionModeGuard frame(yallop);
        yallop.settings.sunsetKind = 'T';  // same sunset as Maunder, to compare the frame alone
        PrepareCriterionInputs(yallop, 1);
    }
    const long double drop = on.crescent.criterionInputs.moonAltitude - yallop.crescent.criterionInputs.moonAltitude;
    EXPECT_GT(drop, 0.8L);
    EXPECT_LT(drop, 1.1L);
}

TEST(CriteriaProtocol, YallopIsTopocentricEvenWithoutTheOption) {
    Program on = EveningAt(kMelaka, 2003, 12, 24, Yallop, 1);
    Program off = EveningAt(kMelaka, 2003, 12, 24, Yallop, 0);
    on.settings.yallopTime = off.settings.yallopTime = 0;
    JudgeCrescent(on, kHijriSearchCall);
    JudgeCrescent(off, kHijriSearchCall);
    EXPECT_EQ(on.crescent.criterionInputs.moonAltitude, off.crescent.criterionInputs.moonAltitude);
    // The Hijri search keeps the criterion frame for Yallop's own positions...
    EXPECT_EQ(static_cast<long double>(on.crescent.YallopQ), static_cast<long double>(off.crescent.YallopQ));
    // ...page 2 resets it first, so there the option decides.
    Program page = EveningAt(kMelaka, 2003, 12, 24, Yallop, 0);
    page.settings.yallopTime = 0;
    JudgeCrescent(page, kSummaryPageCall);
    EXPECT_GT(static_cast<long double>(page.crescent.YallopQ), static_cast<long double>(off.crescent.YallopQ) + 0.05L);
    EXPECT_EQ(page.eph.CriterionPositionMode, 0);
    EXPECT_EQ(off.eph.CriterionPositionMode, 0);
}

TEST(CriteriaProtocol, RgoIsJudgedOnAltitudeAloneOnPageTwoAndRestored) {
    Program page = EveningAt(kMelaka, 2003, 12, 25, Rgo67, 1);
    Program scan = EveningAt(kMelaka, 2003, 12, 25, Rgo67, 1);
    const Verdict onPage = JudgeCrescent(page, kSummaryPageCall);
    const Verdict onScan = JudgeCrescent(scan, kGlobalScanCall);
    EXPECT_EQ(page.settings.criterion, Rgo67);
    EXPECT_EQ(scan.settings.criterion, Rgo67);
    const CriterionInputs& in = page.crescent.criterionInputs;
    ASSERT_GT(in.moonAltitude, 10.0L);  // a two-day Moon, well above the 10 degree limit
    ASSERT_GE(static_cast<long double>(in.relativeAzimuth), 0.2L);
    EXPECT_EQ(onPage, 1);  // altitude alone
    EXPECT_EQ(onScan, 0);  // the relative azimuth is beyond 0.2 degrees
    // Both refract the altitude: the inputs are the same.
    EXPECT_EQ(in.moonAltitude, scan.crescent.criterionInputs.moonAltitude);
}

TEST(CriteriaProtocol, RefractionFollowsTheCriterionNotTheOption) {
    // Judged the way the global scan does it (criterion 9 as it stands). The
    // refracted criteria (9, 10, 11, 13, 90) and the airless topocentric ones
    // (0, 12) share the frame and the apparent sunset: they differ by the
    // refraction alone, computed with the settings' temperature and pressure.
    const CriterionId all[] = {Babylonian, IbnTariq, Fotheringham, Maunder,  IndianSchoch,
                               Bruin,      IlyasA,   IlyasB,       IlyasC,   Rgo67,
                               Saao,       Shaukat,  Yallop,       Schaefer, RgoAltitudeOnly};
    CriterionInputs seen[2][std::size(all)];
    for (std::uint8_t option : {0, 1}) {
        for (std::size_t i = 0; i < std::size(all); ++i) {
            Program p = EveningAt(kMelaka, 2003, 12, 25, all[i], 1);
            p.settings.refraction = option;
            p.settings.temperatureC = -5;
            p.settings.pressureMb = 1030;
            JudgeCrescent(p, kGlobalScanCall);
            seen[option][i] = p.crescent.criterionInputs;
        }
    }
    auto at = [&](CriterionId c) -> const CriterionInputs& {
        for (std::size_t i = 0; i < std::size(all); ++i)
            if (all[i] == c) return seen[0][i];
        return seen[0][0];
    };
    for (std::size_t i = 0; i < std::size(all); ++i) {
        EXPECT_EQ(seen[0][i].moonAltitude, seen[1][i].moonAltitude)
            << "the option is ignored: " << CriterionNumber(all[i]);
        EXPECT_EQ(seen[0][i].sunAltitude, seen[1][i].sunAltitude) << CriterionNumber(all[i]);
    }
    const CriterionInputs& airless = at(Babylonian);
    EXPECT_EQ(at(Yallop).moonAltitude, airless.moonAltitude);
    for (CriterionId c : {Rgo67, Saao, Shaukat, Schaefer, RgoAltitudeOnly}) {
        const CriterionInputs& in = at(c);
        EXPECT_NEAR(in.moonAltitude, RefractAltitude(airless.moonAltitude, -5, 1030), 1e-12L) << CriterionNumber(c);
        EXPECT_NEAR(in.sunAltitude, RefractAltitude(airless.sunAltitude, -5, 1030), 1e-12L) << CriterionNumber(c);
        EXPECT_GT(in.moonAltitude - airless.moonAltitude, 0.02L) << CriterionNumber(c);
        EXPECT_EQ(in.moonAzimuth, airless.moonAzimuth) << CriterionNumber(c);
        EXPECT_EQ(in.elongation, airless.elongation) << CriterionNumber(c);
    }
    // The Sun's centre at the airless apparent sunset: 50' below the horizon.
    EXPECT_NEAR(airless.sunAltitude, -0.8333L, 0.02L);
    EXPECT_NEAR(at(Maunder).sunAltitude, 0.0L, 0.02L);  // geometric sunset, airless
}

// EvaluateCriterion on inputs set by hand: each test gets its quantities in
// its own units (ARCL in degrees from the radians held, the lower limb from
// the topocentric semi-diameter, Bruin's width from the geocentric one).
TEST(CriteriaProtocol, EachTestReadsItsOwnQuantities) {
    constexpr long double kDeg = kPi / 180.0L;
    struct Case {
        CriterionId c;
        long double altitude, elongationDeg, relativeAzimuth;
        int expected;
        const char* why;
    } cases[] = {
        {Saao, 6.6L, 12.0L, 10.0L, 2, "lower limb 6.35 lies between the curves (5.29, 6.49); the centre is above"},
        {Saao, 6.8L, 12.0L, 10.0L, 1, "lower limb 6.55 above t2"},
        {Shaukat, 3.6L, 60.0L, 10.0L, 0, "lower limb 3.35 is not above 3.4"},
        {Shaukat, 3.7L, 60.0L, 10.0L, 1, "lower limb 3.45, wide crescent"},
        {Bruin, 6.49L, 20.0L, 10.0L, 1, "geocentric width 0.9366' needs more than 6.4828"},
        {Bruin, 6.48L, 20.0L, 10.0L, 0, "just below Bruin's curve"},
        {Bruin, 30.0L, 10.0L, 10.0L, 0, "ARCL 10 degrees: width 0.236' is too thin"},
        {IlyasA, 6.9677L, 20.0L, 10.0L, 1, "E 20 degrees needs more than 6.967665"},
        {IlyasA, 6.9676L, 20.0L, 10.0L, 0, "just below"},
        {Fotheringham, 7.7L, 12.0L, 23.01L, 1, "wide relative azimuth"},
        {IlyasC, 4.0L, 12.0L, 50.01L, 1, "beyond D 50"},
    };
    for (const auto& c : cases) {
        Program p;
        p.eph.SunRiseSetStatus = RiseSet::kRisesAndSets;
        p.eph.MoonParallax = 0.95L * kDeg;                 // geocentric semi-diameter 15.53'
        p.eph.MoonTopocentricSemiDiameter = 0.25L * kDeg;  // 15'
        CriterionInputs& in = p.crescent.criterionInputs;
        in.moonAltitude = c.altitude;
        in.elongation = c.elongationDeg * kDeg;
        in.relativeAzimuth = c.relativeAzimuth;
        in.moonDistance = 384400.0L;
        EXPECT_EQ(EvaluateCriterion(p, c.c, 0.0L), c.expected) << CriterionNumber(c.c) << ": " << c.why;
    }
}

TEST(CriteriaProtocol, SunsetKindFollowsTheCriterionAndIsRestored) {
    struct Case { CriterionId c; char kind;
    } cases[] = {
        {Babylonian, 'A'}, {IbnTariq, 'T'}, {Fotheringham, 'T'}, {Maunder, 'T'},  {IndianSchoch, 'T'},
        {Bruin, 'T'},      {IlyasA, 'T'},   {IlyasB, 'A'},       {IlyasC, 'T'},   {Rgo67, 'A'},
        {Saao, 'A'},       {Shaukat, 'A'},  {Yallop, 'A'},       {Schaefer, 'A'}, {RgoAltitudeOnly, 'A'},
    };
    for (const auto& c : cases) EXPECT_EQ(SunsetKindForCriterion(c.c), c.kind) << CriterionNumber(c.c);

    for (char saved : {'A', 'T'}) {
        Program p = EveningAt(kMelaka, 2003, 12, 24, Maunder, 1);
        p.settings.sunsetKind = saved;
        JudgeCrescent(p, kSummaryPageCall);
        EXPECT_EQ(p.settings.sunsetKind, saved);
        const long double used = p.eph.SunsetUT;
        p.settings.sunsetKind = 'T';
        SunRiseSet(p, 1);
        EXPECT_EQ(used, static_cast<long double>(p.eph.SunsetUT)) << "Maunder is judged at the geometric sunset";
    }
}

TEST(CriteriaProtocol, NoSunsetGivesNotVisibleForEveryCriterion) {
    // 75 degrees north at midsummer 2003 (new moon June 29): the Sun never sets.
    for (CriterionId c :
         {Babylonian, IbnTariq, Fotheringham, Maunder, Bruin, IlyasB, Rgo67, Saao, Shaukat, Yallop, RgoAltitudeOnly}) {
        Program p = EveningAt({75.0L, 20.0L, 1, 0}, 2003, 7, 1, c, 1);
        EXPECT_EQ(JudgeCrescent(p, kSummaryPageCall), 0) << CriterionNumber(c);
        EXPECT_NE(p.eph.SunRiseSetStatus, RiseSet::kRisesAndSets);
    }
}

TEST(CriteriaProtocol, UnknownNumbersAreNeverVisible) {
    Program p = EveningAt(kMelaka, 2003, 12, 26, Schaefer, 1);  // a three-day Moon
    EXPECT_EQ(JudgeCrescent(p, kSummaryPageCall), 1) << "Schaefer's model sees it by eye";
    EXPECT_EQ(EvaluateCriterion(p, CriterionIdOf(19), p.CurrentPlace.latitude), 0);
    EXPECT_EQ(EvaluateCriterion(p, CriterionIdOf(255), p.CurrentPlace.latitude), 0);
    p.settings.criterion = CriterionNumber(Maunder);
    EXPECT_EQ(JudgeCrescent(p, kSummaryPageCall), 1) << "the same evening is plainly visible by Maunder";
}

TEST(CriteriaProtocol, YallopAtMinusFiveWhenTheSunStaysHigher) {
    // 63.4 degrees north three days after midsummer: the Sun sets but never
    // gets 5 degrees down (new moon 2025 June 25).
    Program p = EveningAt({63.43L, 10.4L, 1, 0}, 2025, 6, 26, Yallop, 1);
    p.settings.yallopTime = 5;
    ASSERT_EQ(p.eph.SunRiseSetStatus, RiseSet::kRisesAndSets);
    EXPECT_EQ(JudgeCrescent(p, kSummaryPageCall), 0);
    EXPECT_EQ(static_cast<long double>(p.crescent.YallopQ), -999.0L);
    EXPECT_NE(p.eph.DepressionStatus, RiseSet::kRisesAndSets);
}

TEST(CriteriaProtocol, YallopAtEachTimeOnAGoodEvening) {
    for (std::uint8_t when : {0, 1, 5}) {
        Program p = EveningAt(kMelaka, 2003, 12, 25, Yallop, 1);
        p.settings.yallopTime = when;
        EXPECT_EQ(JudgeCrescent(p, kSummaryPageCall), 1) << int(when);
        EXPECT_GT(static_cast<long double>(p.crescent.YallopQ), 0.216L) << int(when);
        if (when == 1) {
            EXPECT_GT(p.crescent.YallopLagHours, 1.0L);
        }
    }
}

TEST(CriteriaProtocol, NoMoonsetGivesNotVisibleForTheLagTests) {
    // 66 degrees north, 2005 June 8: the Sun sets, the two-day Moon does not.
    const test::EveningPlace lapland{66.0L, 20.0L, 1, 0};
    for (CriterionId c : {Babylonian, IbnTariq, IlyasB, Yallop}) {
        Program p = EveningAt(lapland, 2005, 6, 8, c, 1);
        p.settings.yallopTime = 1;  // the best time needs the lag
        ASSERT_EQ(p.eph.SunRiseSetStatus, RiseSet::kRisesAndSets);
        EXPECT_EQ(JudgeCrescent(p, kSummaryPageCall), 0) << CriterionNumber(c);
        EXPECT_NE(p.eph.MoonRiseSetStatus, RiseSet::kRisesAndSets) << CriterionNumber(c);
        if (c == Yallop) {
            EXPECT_EQ(static_cast<long double>(p.crescent.YallopQ), -999.0L);
        }
    }
    // The same evening by altitude and azimuth: the high Moon is plainly visible.
    Program maunder = EveningAt(lapland, 2005, 6, 8, Maunder, 1);
    EXPECT_EQ(JudgeCrescent(maunder, kSummaryPageCall), 1);
}

TEST(CriteriaProtocol, YallopBestTimeLeavesNoLagOfAnEarlierEvening) {
    // A negative lag of an earlier evening (the Moon set before the Sun) must
    // not survive an evening whose Moon does not set: page 2 would say "Not
    // applicable" for a Moon that is up all night.
    Program p = EveningAt({66.0L, 20.0L, 1, 0}, 2005, 6, 8, Yallop, 1);
    p.settings.yallopTime = 1;
    p.crescent.YallopLagHours = -0.5L;
    EXPECT_EQ(JudgeCrescent(p, kSummaryPageCall), 0);
    ASSERT_NE(p.eph.MoonRiseSetStatus, RiseSet::kRisesAndSets);
    EXPECT_EQ(p.crescent.YallopLagHours, 0.0L);
}

TEST(CriteriaProtocol, CopiesOfTheProgramJudgeAlike) {
    Program base = EveningAt(kMelaka, 2003, 12, 24, Yallop, 1);
    Program copy = base;
    const Verdict a = JudgeCrescent(base, kGlobalScanCall);
    const Verdict b = JudgeCrescent(copy, kGlobalScanCall);
    EXPECT_EQ(a, b);
    EXPECT_EQ(static_cast<long double>(base.crescent.YallopQ), static_cast<long double>(copy.crescent.YallopQ));
}

}  // namespace
}  // namespace hilalix
