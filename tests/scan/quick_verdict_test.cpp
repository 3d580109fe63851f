// The scan's quick verdicts against the full computation (the calling
// protocol of the global scan in extended precision), over evenings around
// conjunctions from 1620 to 2090 and a grid over the whole globe: wherever a
// quick verdict is certain it is the full one, its sunset, lag, instant and
// Yallop q lie within a hundredth of their margins, and nearly every point
// is certain.
#include "scan/quick_verdict.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "crescent/evening_moonset.hpp"
#include "ephemeris/rise_set.hpp"
#include "scan/global_search.hpp"
#include "scan/map_geometry.hpp"
#include "scan/scan_evaluator.hpp"
#include "state/program.hpp"
#include "support/criterion_numbers.hpp"
#include "time/delta_t.hpp"

namespace hilalix {
namespace {

using enum CriterionId;

struct Exact {
    Verdict verdict = Verdict::NotVisible;
    long double sunsetUt = 0, testInstantUt = 0, lagHours = 0, yallopQ = 0;
};

// The scan's protocol at the current place: one-pass sunset, inputs, test.
Exact FullComputation(Program& p) {
    Exact x;
    SunRiseSet(p, 1);
    x.sunsetUt = p.eph.SunsetUT;
    x.verdict = JudgeCrescent(p, kGlobalScanCall);
    x.yallopQ = p.crescent.YallopQ;
    x.lagHours = p.crescent.YallopLagHours;
    switch (p.settings.yallopTime) {
        case 0: x.testInstantUt = p.eph.SunsetUT; break;
        case 1: x.testInstantUt = p.eph.SunsetUT + 4.0L / 9.0L * x.lagHours; break;
        default: x.testInstantUt = SunAtDepression(p, 1) - p.CurrentPlace.zone / 15.0L; break;
    }
    if (CriterionIdOf(p.settings.criterion) != Yallop && p.eph.SunRiseSetStatus == RiseSet::kRisesAndSets) {
        MoonRiseSet(p, 0);
        if (p.eph.MoonRiseSetStatus == RiseSet::kRisesAndSets) x.lagHours = EveningMoonsetLag(p);
    }
    return x;
}

TEST(QuickVerdicts, CertainOnesAreTheFullComputationsVerdicts) {
    struct Criterion {
        CriterionId criterion;
        int yallopTime;
    };
    const Criterion criteria[] = {{Yallop, 1}, {Yallop, 5}, {Yallop, 0}, {Babylonian, 5}, {IlyasB, 5}};
    long long points = 0, certain = 0, pointsWithin60 = 0, certainWithin60 = 0;
    double worstSunset = 0, worstInstant = 0, worstLag = 0, worstQ = 0;
    for (int year = 1620; year <= 2090; year += 47) {
        for (int month : {1, 4, 7, 10}) {
            for (const Criterion& c : criteria) {
                Program p;
                p.settings.criterion = CriterionSetting(c.criterion);
                p.settings.yallopTime = static_cast<std::uint8_t>(c.yallopTime);
                p.settings.sunsetKind = SunsetKindForCriterion(c.criterion);
                p.time.CurrentDateTime = {static_cast<std::int16_t>(year), static_cast<std::int16_t>(month), 15, 12, 0, 0};
                const long double day = PrepareScanConjunction(p) + (year / 47 + month) % 3;
                SetScanDate(p, day);
                const DateTime& d = p.time.CurrentDateTime;
                p.time.DeltaTHours = DeltaT(d.year, d.month, d.day);
                const QuickEvening evening(day, d.year, p.time.DeltaTHours);
                for (int lon = -180; lon < 180; lon += 23) {
                    for (int lat = -80; lat <= 80; lat += 7) {
                        SCOPED_TRACE(testing::Message() << d.year << "-" << d.month << "-" << d.day << " criterion "
                                                        << c.criterion << "/" << c.yallopTime << " at " << lat << ","
                                                        << lon);
                        p.CurrentPlace.latitude = lat;
                        p.CurrentPlace.longitude = lon;
                        p.CurrentPlace.zone = ZoneMeridian(lon);
                        QuickTrace trace;
                        const QuickOutcome q = QuickJudgement(evening, QuickPlaceOf(p), QuickCriterionOf(p), &trace);
                        const Exact x = FullComputation(p);
                        ++points;
                        pointsWithin60 += std::abs(lat) <= 60;
                        if (!q.certain) continue;
                        ++certain;
                        certainWithin60 += std::abs(lat) <= 60;
                        ASSERT_EQ(q.verdict, x.verdict);
                        // Each difference against a hundredth of its margin.
                        auto worst = [](double& w, double quick, long double full, double bound) {
                            if (std::isnan(quick)) return;
                            const double apart = std::fabs(quick - static_cast<double>(full));
                            w = std::fmax(w, apart);
                            EXPECT_LT(apart, bound);
                        };
                        worst(worstSunset, trace.sunsetUt, x.sunsetUt, 1e-8);
                        if (c.criterion == Yallop) {
                            worst(worstInstant, trace.testInstantUt, x.testInstantUt, 1e-8);
                            worst(worstQ, trace.yallopQ, x.yallopQ, 1e-8);  // ARCV's margin is 1e-5 degrees
                        }
                        worst(worstLag, trace.lagHours, x.lagHours, 1e-8);
                    }
                }
            }
        }
    }
    RecordProperty("worst_sunset_hours", testing::PrintToString(worstSunset));
    RecordProperty("worst_lag_hours", testing::PrintToString(worstLag));
    RecordProperty("worst_instant_hours", testing::PrintToString(worstInstant));
    RecordProperty("worst_q", testing::PrintToString(worstQ));
    // Beyond 60 degrees more Suns and Moons graze the horizon, where the
    // quick values are not trusted.
    EXPECT_GT(static_cast<double>(certainWithin60), 0.99 * static_cast<double>(pointsWithin60));
    EXPECT_GT(static_cast<double>(certain), 0.95 * static_cast<double>(points));
}

// Schaefer's model: the quick verdicts are the full ones where certain, the
// margins agree to far below the thousandth of a magnitude they are held
// clear of, and nearly every point is certain.
TEST(QuickVerdicts, SchaeferAsTheFullComputation) {
    long long points = 0, certain = 0;
    double worstMargin = 0;
    for (int year = 1620; year <= 2090; year += 94) {
        for (int month : {2, 8}) {
            Program p;
            p.settings.criterion = CriterionSetting(Schaefer);
            p.settings.sunsetKind = SunsetKindForCriterion(Schaefer);
            p.time.CurrentDateTime = {static_cast<std::int16_t>(year), static_cast<std::int16_t>(month), 15, 12, 0, 0};
            const long double day = PrepareScanConjunction(p) + 1 + year % 2;
            SetScanDate(p, day);
            const DateTime& d = p.time.CurrentDateTime;
            p.time.DeltaTHours = DeltaT(d.year, d.month, d.day);
            const QuickEvening evening(day, d.year, p.time.DeltaTHours);
            for (int lon = -180; lon < 180; lon += 23) {
                for (int lat = -60; lat <= 60; lat += 8) {
                    SCOPED_TRACE(testing::Message() << d.year << "-" << d.month << "-" << d.day << " at " << lat << ","
                                                    << lon);
                    p.CurrentPlace.latitude = lat;
                    p.CurrentPlace.longitude = lon;
                    p.CurrentPlace.zone = ZoneMeridian(lon);
                    QuickTrace trace;
                    const QuickOutcome q = QuickJudgement(evening, QuickPlaceOf(p), QuickCriterionOf(p), &trace);
                    const Exact x = FullComputation(p);
                    ++points;
                    if (!q.certain) continue;
                    ++certain;
                    ASSERT_EQ(q.verdict, x.verdict);
                    if (!std::isnan(trace.schaeferEyeMargin)) {
                        const SchaeferFigures& f = p.crescent.schaefer;
                        ASSERT_TRUE(f.computed);
                        const double apart = std::fmax(std::fabs(trace.schaeferEyeMargin - static_cast<double>(f.eyeMargin)),
                                                       std::fabs(trace.schaeferAidMargin - static_cast<double>(f.aidMargin)));
                        worstMargin = std::fmax(worstMargin, apart);
                        EXPECT_LT(apart, 1e-5);
                    }
                }
            }
        }
    }
    RecordProperty("worst_margin_magnitudes", testing::PrintToString(worstMargin));
    RecordProperty("certain_fraction", testing::PrintToString(static_cast<double>(certain) / static_cast<double>(points)));
    EXPECT_GT(static_cast<double>(certain), 0.97 * static_cast<double>(points));
}

}  // namespace
}  // namespace hilalix
