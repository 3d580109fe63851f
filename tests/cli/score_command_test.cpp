// `score` as a batch command: the criteria scored against sighting records,
// as the core scores them, in the three forms, and its errors.
#include <gtest/gtest.h>

#include <fstream>

#include "cli_support.hpp"
#include "crescent/criterion_scoring.hpp"
#include "crescent/sighting_records.hpp"
#include "state/program.hpp"

namespace hilalix::test {
namespace {

using Json = nlohmann::ordered_json;

const std::string kShipped = std::string(HILALIX_SOURCE_DATA_DIR) + "/crescent_sightings.csv";

TEST(ScoreCommand, ShippedRecordsAsTheCoreScoresThem) {
    ScratchDirectory dir;
    const BatchAnswer a = RunCli({"score", "--records", kShipped});
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.json["command"], "score");
    EXPECT_EQ(a.json["records"], 338);
    const SightingRecordsRead read = ReadSightingRecordsFile(kShipped);
    ASSERT_TRUE(read.ok);
    const ScoreReport r = ScoreCriteria(Program{}, read.records);
    EXPECT_EQ(a.json["seen"], r.seen);
    const Json& rows = a.json["criteria"];
    ASSERT_EQ(rows.size(), r.criteria.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CriterionScore& s = r.criteria[i];
        SCOPED_TRACE(s.name);
        EXPECT_EQ(rows[i]["id"], s.id);
        EXPECT_EQ(rows[i]["name"], s.name);
        EXPECT_EQ(rows[i]["hits"], s.hits);
        EXPECT_EQ(rows[i]["misses"], s.misses);
        EXPECT_EQ(rows[i]["false_alarms"], s.falseAlarms);
        EXPECT_EQ(rows[i]["correct_rejections"], s.correctRejections);
        EXPECT_NEAR(rows[i]["accuracy"].get<double>(), s.Accuracy(), 5e-5);
    }
    EXPECT_EQ(rows[13]["name"], "Schaefer");
    EXPECT_EQ(rows[14]["name"], "Yallop/pub");

    const BatchAnswer csv = RunCli({"score", "--records", kShipped, "--format", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')), "id,name,hits,misses,false_alarms,correct_rejections,accuracy");
}

TEST(ScoreCommand, TwoEvenings) {
    ScratchDirectory dir;
    {
        std::ofstream f("two.csv");
        f << "date,latitude,longitude,height,seen\n2003-12-24,2.2,102.25,0,naked eye\n2003-12-22,2.2,102.25,0,not seen\n";
    }
    const BatchAnswer a = RunCli({"score", "--records", "two.csv"});
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.json["records"], 2);
    EXPECT_EQ(a.json["seen"], 1);
    for (const Json& row : a.json["criteria"]) {
        EXPECT_EQ(row["hits"].get<int>() + row["misses"].get<int>(), 1) << row["name"];
        if (row["id"] == 15) {
            EXPECT_EQ(row["hits"], 1);
        }
    }
}

TEST(ScoreCommand, ErrorsNameTheArgument) {
    ScratchDirectory dir;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"score"}, {"score", "--records", "no-such-file.csv"}, {"score", "--records", ""}}) {
        const BatchAnswer a = RunCli(args);
        EXPECT_EQ(a.status, 2);
        EXPECT_EQ(a.out, "");
        EXPECT_EQ(a.err.rfind("hilalix score: --records", 0), 0u) << a.err;
        EXPECT_EQ(a.err.find('\n'), a.err.size() - 1) << a.err;
    }
}

}  // namespace
}  // namespace hilalix::test
