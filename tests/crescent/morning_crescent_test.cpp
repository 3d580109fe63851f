// The morning crescent against Yallop's 24 morning observations (NAO
// Technical Note 69, Table 4): his q at the best time before sunrise, and
// the morning's events and forms.
#include "crescent/morning_crescent.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "crescent/criterion_scoring.hpp"
#include "crescent/sighting_records.hpp"
#include "crescent/criterion_kernels.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

const std::string kMorningRecords = std::string(HILALIX_SOURCE_DATA_DIR) + "/crescent_morning_sightings.csv";

TEST(MorningCrescent, BestTimeIsFourNinthsOfTheLagBeforeSunrise) {
    EXPECT_EQ(MorningBestTime(6.0L, 4.5L), 6.0L - 4.0L / 9.0L * 1.5L);
    EXPECT_EQ(MorningBestTime(6.0L, 6.0L), 6.0L);
}

TEST(MorningCrescent, YallopsQOfHisMorningObservations) {
    const SightingRecordsRead r = ReadSightingRecordsFile(kMorningRecords);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(r.records.size(), 24u);
    long double sumDq = 0, worst = 0;
    int sameSign = 0;
    std::string lines;
    Program p;
    for (const SightingRecord& s : r.records) {
        ASSERT_TRUE(s.yallopQ);
        SetUpSightingEvening(p, s);  // the date is the morning's
        const MorningCrescent m = CompareMorningCriteria(p);
        ASSERT_TRUE(m.moonrise) << s.source;
        // The best time lies between moonrise and sunrise, 4/9 of the lag before sunrise.
        EXPECT_NEAR(m.sunriseUt - m.bestTimeUt, 4.0L / 9.0L * m.lagMinutes / 60.0L, 1e-12L);
        const long double dq = std::fabs(m.q - *s.yallopQ);
        sumDq += dq;
        worst = std::max(worst, dq);
        sameSign += (m.q > -0.014L) == (*s.yallopQ > -0.014L);
        char line[160];
        std::snprintf(line, sizeof line, "  %04d-%02d-%02d %-30s q %+.3f published %+.3f\n", s.year, s.month, s.day,
                      s.source.c_str(), static_cast<double>(m.q), static_cast<double>(*s.yallopQ));
        lines += line;
    }
    const long double meanDq = sumDq / 24;
    std::printf("24 mornings, mean |dq| %.4f, largest %.3f\n%s", static_cast<double>(meanDq),
                static_cast<double>(worst), lines.c_str());
    // His table gives q to 0.001; the rest is the difference of ephemerides.
    EXPECT_LT(meanDq, 0.002L);
    EXPECT_LT(worst, 0.005L);
    EXPECT_EQ(sameSign, 24);
}

// Only the criteria with a morning form are judged; a morning whose Moon
// rises after the Sun (the evening's crescent, a day after new moon) shows
// nothing.
TEST(MorningCrescent, FormsAndAMoonRisingAfterTheSun) {
    SightingRecord morning;
    morning.year = 1870;
    morning.month = 7;
    morning.day = 25;
    morning.latitude = 38;
    morning.longitude = 23.7L;
    Program p;
    SetUpSightingEvening(p, morning);
    const MorningCrescent m = CompareMorningCriteria(p);
    ASSERT_EQ(m.rows.size(), 19u);
    for (const CriterionComparisonRow& row : m.rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.hasTest, CriterionHasMorningForm(row.id));
        if (!row.hasTest) {
            EXPECT_EQ(row.note, "no morning form");
            continue;
        }
        EXPECT_FALSE(row.quantities.empty()) << row.note;
        EXPECT_TRUE(row.seen) << "a Moon 81 hours before new is easy";
    }
    SightingRecord after = morning;
    after.day = 29;  // new moon 1870 July 28
    SetUpSightingEvening(p, after);
    const MorningCrescent late = CompareMorningCriteria(p);
    EXPECT_FALSE(late.moonrise);
    for (const CriterionComparisonRow& row : late.rows) {
        if (!row.hasTest) continue;
        EXPECT_FALSE(row.seen) << row.name;
        EXPECT_EQ(row.note, "Moon rises after the Sun") << row.name;
    }
}


// Odeh's morning test shows what it compared as his evening test does: V
// and ARCL against the Danjon limit, then W.
TEST(MorningCrescent, OdehShowsTheArclItIsJudgedBy) {
    SightingRecord morning;
    morning.year = 1870;
    morning.month = 7;
    morning.day = 25;
    morning.latitude = 38;
    morning.longitude = 23.7L;
    Program p;
    SetUpSightingEvening(p, morning);
    const MorningCrescent m = CompareMorningCriteria(p);
    const CriterionComparisonRow& odeh = m.rows.at(15);
    ASSERT_EQ(odeh.quantities.size(), 3u) << odeh.note;
    EXPECT_EQ(odeh.quantities[0].name, "V");
    EXPECT_EQ(odeh.quantities[1].name, "ARCL");
    EXPECT_EQ(odeh.quantities[1].relation, ">=");
    EXPECT_EQ(odeh.quantities[1].threshold, kOdehDanjonLimit);
    EXPECT_EQ(odeh.quantities[1].value, m.topoArcl);
    EXPECT_EQ(odeh.quantities[2].name, "W");
}

}  // namespace
}  // namespace hilalix
