// Every criterion side by side for an evening, and the scores over the
// shipped sighting records.
#include "crescent/criterion_comparison.hpp"
#include "crescent/criterion_names.hpp"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "crescent/criterion_scoring.hpp"
#include "crescent/evening.hpp"
#include "state/program.hpp"
#include "support/criterion_numbers.hpp"

namespace hilalix {
namespace {

using enum CriterionId;

const test::EveningPlace kMelaka{2.2L, 102.25L, 8, 0};

TEST(CriterionComparison, EveryCriterionAgreesWithItsOwnProtocol) {
    Program p;
    test::SetUpEvening(p, kMelaka, 2003, 12, 24);
    const Program before = p;
    const EveningComparison all = CompareCriteria(p);
    ASSERT_EQ(all.rows.size(), 19u);
    EXPECT_FALSE(all.noSunset);
    for (const CriterionComparisonRow& row : all.rows) {
        SCOPED_TRACE(row.name);
        if (!row.hasTest) {
            EXPECT_EQ(row.id, Schaefer);
            continue;
        }
        Program q = before;
        q.settings.criterion = CriterionSetting(row.id);
        EXPECT_EQ(row.verdict, JudgeCrescent(q, kSummaryPageCall));
        EXPECT_EQ(row.seen, VerdictSeen(row.verdict));
        EXPECT_FALSE(row.quantities.empty()) << row.note;
        // A verdict of "seen" has its first quantity past its threshold.
        const ComparedQuantity& first = row.quantities.front();
        if (row.seen && !first.relation.empty()) {
            EXPECT_GE(first.value, first.threshold) << QuantityText(first);
        }
    }
    EXPECT_EQ(all.rows[CriterionNumber(Rgo67)].name, "RGO67:Alt>10.0");
    EXPECT_EQ(all.rows[CriterionNumber(Yallop)].name, "Yallop/-5");
    EXPECT_EQ(p.settings.criterion, before.settings.criterion);  // the evening itself is left alone
    EXPECT_EQ(p.crescent.criterionInputs.moonAltitude, before.crescent.criterionInputs.moonAltitude);
}

TEST(CriterionComparison, TextsOfVerdictsAndQuantities) {
    EXPECT_EQ(VerdictText(CriterionSetting(YallopPublished), VerdictOf(2)), "B: Visible if conditions perfect");
    EXPECT_EQ(VerdictText(CriterionSetting(Odeh), VerdictOf(3)), "C: Visible by optical aid only");
    EXPECT_EQ(VerdictText(CriterionSetting(Saao), VerdictOf(2)), "Improbable");
    EXPECT_EQ(VerdictText(CriterionSetting(Maunder), VerdictOf(1)), "Should be visible");
    EXPECT_EQ(VerdictText(CriterionSetting(UmmAlQura), VerdictOf(1)), "Month begins");
    EXPECT_EQ(VerdictText(CriterionSetting(Mabims), VerdictOf(0)), "Not visible");
    EXPECT_EQ(QuantityText({"Alt", 7.123L, ">", 9.5L, "d"}), "Alt 7.12 > 9.50");
    EXPECT_EQ(QuantityText({"Lag", 35.0L, ">", 48.0L, "m"}), "Lag 35.00m > 48.00m");
    EXPECT_EQ(QuantityText({"q", -0.1234L, ">", -0.014L, ""}), "q -0.123 > -0.014");
    EXPECT_EQ(QuantityText({"DAZ", 3.0L, "", 0, "d"}), "DAZ 3.00");
}

TEST(CriterionComparison, PolarDayHasNoSunset) {
    Program p;
    test::SetUpEvening(p, {78.2L, 15.6L, 1, 0}, 2025, 6, 26);
    const EveningComparison all = CompareCriteria(p);
    EXPECT_TRUE(all.noSunset);
    for (const CriterionComparisonRow& row : all.rows) {
        if (row.id == UmmAlQura) continue;  // Makkah's rule, below
        EXPECT_EQ(row.verdict, 0) << row.name;
        if (row.hasTest) {
            EXPECT_EQ(row.note, "no sunset") << row.name;
        }
    }
}

// Umm al-Qura is Makkah's rule wherever the user stands: from Svalbard in
// polar night, on the evening before 1 Jumada II 1446, the month begins.
TEST(CriterionComparison, UmmAlQuraIsJudgedAtMakkahFromAPlaceWithoutSunset) {
    Program p;
    test::SetUpEvening(p, {78.2L, 15.6L, 1, 0}, 2024, 12, 1);
    const EveningComparison all = CompareCriteria(p);
    EXPECT_TRUE(all.noSunset);
    const CriterionComparisonRow& row = all.rows[CriterionNumber(UmmAlQura)];
    ASSERT_EQ(row.id, UmmAlQura);
    EXPECT_EQ(row.verdict, 1);
    EXPECT_TRUE(row.note.empty()) << row.note;
    EXPECT_FALSE(row.quantities.empty());
}

// An evening of December 2003 (conjunction on the 23rd) at a place.
SightingRecord December2003(std::int16_t day, long double latitude, long double longitude, Sighting seen) {
    SightingRecord r;
    r.year = 2003, r.month = 12, r.day = day;
    r.latitude = latitude, r.longitude = longitude;
    r.seen = seen;
    return r;
}

TEST(CriterionScoring, CountsAndReports) {
    const SightingRecord seen = December2003(24, 2.2L, 102.25L, Sighting::NakedEye);
    // The evening before the conjunction: nothing to see.
    const SightingRecord before = December2003(22, 2.2L, 102.25L, Sighting::NotSeen);
    const ScoreReport r = ScoreCriteria(Program{}, {seen, before});
    EXPECT_EQ(r.records, 2);
    EXPECT_EQ(r.seen, 1);
    ASSERT_EQ(r.criteria.size(), 18u);  // every criterion with a test but Umm al-Qura, a calendar rule at Makkah
    for (const CriterionScore& s : r.criteria) EXPECT_NE(s.id, UmmAlQura);
    for (const CriterionScore& s : r.criteria) {
        EXPECT_EQ(s.hits + s.misses, 1) << s.name;
        EXPECT_EQ(s.falseAlarms + s.correctRejections, 1) << s.name;
    }
    const std::string table = ScoreTable(r);
    EXPECT_NE(table.find("2 records, 1 seen"), std::string::npos) << table;
    EXPECT_NE(table.find("Yallop/pub"), std::string::npos);
    const CriterionScore& odeh = r.criteria[15];
    EXPECT_EQ(odeh.name, "Odeh");
    EXPECT_EQ(odeh.hits, 1);
    EXPECT_EQ(odeh.misses, 0);
}

TEST(CriterionScoring, EveryEveningOnItsOwnClock) {
    // A program left at a place with a zone name scores the records as a fresh one.
    const SightingRecord seen = December2003(24, 2.2L, 102.25L, Sighting::NakedEye);
    const SightingRecord west = December2003(24, 34.0L, -118.3L, Sighting::NotSeen);
    Program atMakkah;
    atMakkah.CurrentPlace.zoneName = "Asia/Riyadh";
    const ScoreReport fresh = ScoreCriteria(Program{}, {seen, west});
    const ScoreReport left = ScoreCriteria(atMakkah, {seen, west});
    for (std::size_t i = 0; i < fresh.criteria.size(); ++i) {
        EXPECT_EQ(left.criteria[i].hits, fresh.criteria[i].hits) << fresh.criteria[i].name;
        EXPECT_EQ(left.criteria[i].falseAlarms, fresh.criteria[i].falseAlarms) << fresh.criteria[i].name;
    }
}

// Scored on the shipped records, Yallop as published comes within a few per
// cent of the accuracy of his own q from his table, and Odeh, fitted to a
// larger set that includes most of these evenings, close to it.
TEST(CriterionScoring, ShippedRecordsScoreYallopAndOdehAsPublished) {
    const SightingRecordsRead read =
        ReadSightingRecordsFile(std::string(HILALIX_SOURCE_DATA_DIR) + "/crescent_sightings.csv");
    ASSERT_TRUE(read.ok) << read.message;
    const ScoreReport r = ScoreCriteria(Program{}, read.records);
    std::fputs(ScoreTable(r).c_str(), stdout);

    // Yallop's own categories from the q of his table, scored the same way.
    CriterionScore own;
    int table = 0;
    for (const SightingRecord& s : read.records) {
        if (!s.yallopQ) continue;
        ++table;
        const long double q = *s.yallopQ;
        const Prediction predicted = q > -0.160L    ? Prediction::NakedEye
                                     : q >= -0.232L ? Prediction::OpticalAid
                                                    : Prediction::NotSeen;
        Count(own, s.seen, predicted);
    }
    const double published = own.Accuracy();
    double yallop = 0, odeh = 0;
    for (const CriterionScore& s : r.criteria) {
        if (s.id == YallopPublished) yallop = s.Accuracy();
        if (s.id == Odeh) odeh = s.Accuracy();
    }
    std::printf("Yallop's own q on his %d evenings: %.1f%% right\n", table, 100.0 * published);
    EXPECT_NEAR(yallop, published, 0.04);
    EXPECT_NEAR(odeh, published, 0.05);
}

}  // namespace
}  // namespace hilalix
