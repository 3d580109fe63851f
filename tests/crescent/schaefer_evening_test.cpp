// Schaefer's model through an evening: its best time between sunset and
// moonset, the settings it reads (humidity, binoculars), and its record on
// the shipped sighting records against Yallop's q.
#include "crescent/schaefer_evening.hpp"

#include <gtest/gtest.h>

#include <string>

#include "crescent/criteria.hpp"
#include "crescent/criterion_scoring.hpp"
#include "crescent/sighting_records.hpp"
#include "evening.hpp"

namespace hilalix {
namespace {

// Makkah, 2023 March 22: a crescent some 25 hours old in a clear sky.
SchaeferFigures MakkahEvening(std::uint8_t humidity, std::uint8_t aperture, std::uint8_t magnification) {
    Program p;
    p.settings.criterion = CriterionSetting(CriterionId::Schaefer);
    p.settings.relativeHumidity = humidity;
    p.settings.aidApertureMm = aperture;
    p.settings.aidMagnification = magnification;
    test::SetUpEvening(p, {21.4225L, 39.8262L, 3, 277}, 2023, 3, 22);
    JudgeCrescent(p, kSummaryPageCall);
    return p.crescent.schaefer;
}

TEST(SchaeferEvening, BestTimeAndTheSettingsItReads) {
    const SchaeferFigures base = MakkahEvening(40, 50, 7);
    ASSERT_TRUE(base.computed);
    Program p;
    test::SetUpEvening(p, {21.4225L, 39.8262L, 3, 277}, 2023, 3, 22);
    const long double sunset = p.eph.SunsetUT;
    EXPECT_GE(base.bestTimeUt, sunset);
    EXPECT_LE(base.bestTimeUt, sunset + 3.0L);
    EXPECT_GT(base.skyBrightness, 0);
    EXPECT_GT(base.extinction, 0);
    // Humid air takes more light and brings the crescent nearer its limit.
    const SchaeferFigures humid = MakkahEvening(95, 50, 7);
    EXPECT_LT(humid.eyeMargin, base.eyeMargin);
    EXPECT_GT(humid.extinction, base.extinction);
    // Larger binoculars at the same exit pupil gather more light.
    const SchaeferFigures large = MakkahEvening(40, 80, 11);
    EXPECT_GT(large.aidMargin, base.aidMargin);
    EXPECT_DOUBLE_EQ(static_cast<double>(large.eyeMargin), static_cast<double>(base.eyeMargin));
}

// Scored as `score` scores, the model judges the shipped records about as
// well as Yallop's q as he published it (88 % against 85 % at the defaults).
TEST(SchaeferEvening, SightingRecordsAsWellAsYallop) {
    const SightingRecordsRead r =
        ReadSightingRecordsFile(std::string(HILALIX_SOURCE_DATA_DIR) + "/crescent_sightings.csv");
    ASSERT_TRUE(r.ok) << r.message;
    const ScoreReport report = ScoreCriteria(Program{}, r.records);
    double schaefer = 0, yallop = 0;
    for (const CriterionScore& s : report.criteria) {
        if (s.id == CriterionId::Schaefer) schaefer = s.Accuracy();
        if (s.id == CriterionId::YallopPublished) yallop = s.Accuracy();
    }
    EXPECT_GT(yallop, 0.8);
    EXPECT_GE(schaefer, yallop - 0.02);
}

}  // namespace
}  // namespace hilalix
