// The sighting-record reader, and the shipped records against Yallop's own
// Table 4 and the published behaviour of the criteria.
#include "crescent/sighting_records.hpp"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/criterion_numbers.hpp"

#include "crescent/criterion_scoring.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

const std::string kShippedRecords = std::string(HILALIX_SOURCE_DATA_DIR) + "/crescent_sightings.csv";

SightingRecordsRead Read(const std::string& text) {
    std::istringstream in(text);
    return ReadSightingRecords(in);
}

TEST(SightingRecords, ReadsColumnsByTheirNames) {
    const SightingRecordsRead r = Read(
        "# a comment\n"
        "seen,longitude,date,latitude,height,source,yallop_q,other\n"
        "\n"
        "naked eye,23.7,1859-07-01,38,,\"Athens, Schmidt\",0.442,x\n"
        "not seen,-71, 1995-06-28 ,-30.1,2400,La Silla,,\n"
        "optical aid,0,2000-02-29,0,12,,,\n");
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(r.records.size(), 3u);
    const SightingRecord& a = r.records[0];
    EXPECT_EQ(a.year, 1859);
    EXPECT_EQ(a.month, 7);
    EXPECT_EQ(a.day, 1);
    EXPECT_EQ(a.latitude, 38.0L);
    EXPECT_EQ(a.longitude, 23.7L);
    EXPECT_EQ(a.height, 0);
    EXPECT_EQ(a.seen, Sighting::NakedEye);
    EXPECT_EQ(a.source, "Athens, Schmidt");
    ASSERT_TRUE(a.yallopQ);
    EXPECT_EQ(*a.yallopQ, 0.442L);
    EXPECT_EQ(r.records[1].seen, Sighting::NotSeen);
    EXPECT_EQ(r.records[1].height, 2400);
    EXPECT_FALSE(r.records[1].yallopQ);
    EXPECT_EQ(r.records[2].seen, Sighting::OpticalAid);
}

TEST(SightingRecords, NamesTheLineThatIsWrong) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"date,latitude,longitude,seen\n2000-02-30,1,1,not seen\n", "line 2: date \"2000-02-30\""},
        {"date,latitude,longitude,seen\n2101-01-01,1,1,not seen\n", "line 2: date"},
        {"date,latitude,longitude,seen\n2000-01-01,91,1,not seen\n", "line 2: latitude"},
        {"date,latitude,longitude,seen\n2000-01-01,1,1e999,not seen\n", "line 2: longitude"},
        {"date,latitude,longitude,seen\n\n2000-01-01,1,1,glimpsed\n", "line 3: seen is \"glimpsed\""},
        {"date,latitude,longitude,seen,height\n2000-01-01,1,1,not seen,high\n", "line 2: height"},
        {"date,latitude,seen\n", "line 1: the header has no column longitude"},
        {"# nothing but a comment\n", "no header line"},
        {"", "no header line"},
    };
    for (const auto& c : cases) {
        const SightingRecordsRead r = Read(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    }
    const SightingRecordsRead longLine = Read("date,latitude,longitude,seen\n" + std::string(5000, 'x') + "\n");
    EXPECT_FALSE(longLine.ok);
    EXPECT_FALSE(ReadSightingRecordsFile("no-such-file.csv").ok);
}

TEST(SightingRecords, ShippedFileHoldsAtLeastThreeHundredEvenings) {
    const SightingRecordsRead r = ReadSightingRecordsFile(kShippedRecords);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_GE(r.records.size(), 300u);
    int yallop = 0;
    for (const SightingRecord& s : r.records) yallop += s.yallopQ.has_value();
    EXPECT_EQ(yallop, 271);  // the evening observations of Yallop's Table 4
}

// Yallop's categories by his q (A..D as verdicts 1..4, E and F 0).
Verdict YallopCategory(long double q) {
    if (q > 0.216L) return Verdict::A;
    if (q > -0.014L) return Verdict::B;
    if (q > -0.160L) return Verdict::C;
    if (q >= -0.232L) return Verdict::D;
    return Verdict::NotVisible;
}

TEST(SightingRecords, YallopAsPublishedReproducesHisTable) {
    const SightingRecordsRead r = ReadSightingRecordsFile(kShippedRecords);
    ASSERT_TRUE(r.ok) << r.message;
    int evenings = 0, same = 0;
    long double sumDq = 0, worst = 0;
    std::string differences;
    Program p;
    p.settings.criterion = CriterionNumber(CriterionId::YallopPublished);
    for (const SightingRecord& s : r.records) {
        if (!s.yallopQ) continue;
        SetUpSightingEvening(p, s);
        const Verdict v = JudgeCrescent(p, kSummaryPageCall);
        const long double q = p.crescent.ownFrame.score;
        const long double dq = std::fabs(q - *s.yallopQ);
        ++evenings;
        sumDq += dq;
        worst = std::max(worst, dq);
        // The table's q is rounded to 0.001: on a limit either category agrees.
        const bool agrees =
            v == YallopCategory(*s.yallopQ - 0.0005L) || v == YallopCategory(*s.yallopQ + 0.0005L);
        same += agrees;
        if (!agrees || dq > 0.02L) {
            char line[160];
            std::snprintf(line, sizeof line, "  %04d-%02d-%02d %-34s q %+.3f published %+.3f\n", s.year, s.month,
                          s.day, s.source.c_str(), static_cast<double>(q), static_cast<double>(*s.yallopQ));
            differences += line;
        }
    }
    const long double meanDq = sumDq / evenings;
    std::printf("%d evenings, %d in Yallop's category, mean |dq| %.4f, largest %.3f\n%s", evenings, same,
                static_cast<double>(meanDq), static_cast<double>(worst), differences.c_str());
    EXPECT_EQ(evenings, 271);
    EXPECT_GE(same, 0.95 * evenings);
    EXPECT_LT(meanDq, 0.02L);
}

}  // namespace
}  // namespace hilalix
