// `atlas`: the plan of evenings and shards, the files against `map`'s, the
// index against the files, shards against one run, and resuming.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "cli/atlas_plan.hpp"
#include "common/text.hpp"
#include "cli/checksum.hpp"
#include "cli_support.hpp"
#include "common/files.hpp"

namespace hilalix::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Every file under a folder (relative path -> bytes).
std::map<std::string, std::string> Tree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = ReadText(e.path());
    return files;
}

std::string Iso(const DateTime& d) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

TEST(AtlasPlan, TwoEveningsForEveryNewMoonOfTheRange) {
    struct Case {
        DateTime from, to;
        std::vector<std::string> evenings;
    };
    const Case cases[] = {
        // New moons on 2024 March 10 and April 8 (TD dates).
        {{2024, 3, 1, 0, 0, 0}, {2024, 4, 30, 0, 0, 0}, {"2024-03-10", "2024-03-11", "2024-04-08", "2024-04-09"}},
        // The day of the new moon alone: both its evenings, the second after the range.
        {{2024, 3, 10, 0, 0, 0}, {2024, 3, 10, 0, 0, 0}, {"2024-03-10", "2024-03-11"}},
        // The day after: no new moon in the range.
        {{2024, 3, 11, 0, 0, 0}, {2024, 4, 7, 0, 0, 0}, {}},
        // Across the year's end (new moons 2024 December 30, 2025 January 29).
        {{2024, 12, 20, 0, 0, 0}, {2025, 1, 31, 0, 0, 0}, {"2024-12-30", "2024-12-31", "2025-01-29", "2025-01-30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Iso(c.from));
        std::vector<std::string> got;
        for (const DateTime& e : AtlasEvenings(c.from, c.to)) got.push_back(Iso(e));
        EXPECT_EQ(got, c.evenings);
    }
    EXPECT_EQ(AtlasEvenings({2024, 1, 1, 0, 0, 0}, {2024, 12, 31, 0, 0, 0}).size(), 26u);  // 13 new moons
}

TEST(AtlasPlan, ShardsShareOutEveryJobOnce) {
    for (std::size_t jobs : {0u, 1u, 7u, 432u}) {
        for (int n : {1, 2, 5, 15, 1000}) {
            std::multiset<std::size_t> all;
            for (int k = 1; k <= n; ++k) {
                const std::vector<std::size_t> mine = ShardJobs(jobs, {k, n});
                all.insert(mine.begin(), mine.end());
                EXPECT_LE(mine.size(), jobs / static_cast<std::size_t>(n) + 1);  // even shares
            }
            ASSERT_EQ(all.size(), jobs);
            for (std::size_t j = 0; j < jobs; ++j) EXPECT_EQ(all.count(j), 1u);
        }
    }
    EXPECT_TRUE(ShardJobs(10, {0, 3}).empty());
    EXPECT_TRUE(ShardJobs(10, {4, 3}).empty());
}

TEST(AtlasPlan, FileNamesAndChecksumRecords) {
    EXPECT_EQ(FileNameWord("Yallop/-5"), "yallop-5");
    EXPECT_EQ(FileNameWord("  Indian/Schoch "), "indian-schoch");
    EXPECT_EQ(FileNameWord("Umm al-Qura"), "umm-al-qura");
    EXPECT_EQ(AtlasFilePath({{2024, 3, 10, 0, 0, 0}, 7}, "Ibn Tariq", "png"), "2024-03-10/07-ibn-tariq.png");

    const std::string sum = Sha256Hex(std::string("abc"));
    EXPECT_EQ(sum, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");  // FIPS 180-2 example
    const std::string record = ChecksumRecord("the key", sum);
    EXPECT_EQ(ChecksumOfRecord(record, "the key"), sum);
    EXPECT_EQ(ChecksumOfRecord(record, "another key"), "");
    EXPECT_EQ(ChecksumOfRecord("the key\n" + sum.substr(1) + "\n", "the key"), "");  // cut short
    EXPECT_EQ(ChecksumOfRecord("the key\nZZ" + sum.substr(2) + "\n", "the key"), "");
    EXPECT_EQ(ChecksumOfRecord("", "the key"), "");
}

const std::vector<std::string> kSpring = {"atlas", "--from", "2024-03-01", "--to", "2024-04-30", "--criteria",
                                          "yallop,0,odeh", "--resolution", "5", "--formats", "geojson,png,svg"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(AtlasCommand, EachFileIsTheMapOfItsEveningAndTheIndexNamesItsChecksum) {
    ScratchDirectory dir;
    const BatchAnswer a = RunCli(With(kSpring, {"--out", "spring"}));
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.json["jobs"], 12);  // 4 evenings x 3 criteria
    EXPECT_EQ(a.json["written"], 36);
    EXPECT_EQ(a.json["index"], "spring/index.json");

    const Json index = Json::parse(ReadText("spring/index.json"));
    ASSERT_EQ(index["files"].size(), 36u);
    std::set<std::string> named;
    for (const Json& f : index["files"]) {
        const std::string path = f["path"];
        named.insert(path);
        const std::string bytes = ReadText(fs::path("spring") / path);
        EXPECT_EQ(f["sha256"], Sha256Hex(bytes)) << path;
        EXPECT_EQ(f["bytes"], bytes.size()) << path;
        EXPECT_EQ(path.substr(0, 10), f["evening"].get<std::string>());
    }
    EXPECT_TRUE(named.count("2024-03-11/12-yallop.png"));
    EXPECT_TRUE(named.count("2024-04-08/00-babylonian.geojson"));
    EXPECT_TRUE(named.count("2024-04-09/15-odeh.svg"));

    // The same bytes as `map` writes for that evening and criterion.
    const BatchAnswer m = RunCli({"map", "--date", "2024-03-11", "--criterion", "12", "--resolution", "5", "--png",
                                  "m.png", "--geojson", "m.geojson", "--svg", "m.svg"});
    ASSERT_EQ(m.status, 0) << m.err;
    EXPECT_EQ(ReadText("m.png"), ReadText("spring/2024-03-11/12-yallop.png"));
    EXPECT_EQ(ReadText("m.geojson"), ReadText("spring/2024-03-11/12-yallop.geojson"));
    EXPECT_EQ(ReadText("m.svg"), ReadText("spring/2024-03-11/12-yallop.svg"));
}

TEST(AtlasCommand, ShardsTogetherWriteExactlyTheFilesOfOneRun) {
    ScratchDirectory dir;
    ASSERT_EQ(RunCli(With(kSpring, {"--out", "whole", "--threads", "3"})).status, 0);
    const auto whole = Tree("whole");
    for (int n : {2, 5, 13}) {  // 13 shards for 12 jobs: one has none
        SCOPED_TRACE(n);
        const std::string out = "shards" + std::to_string(n);
        for (int k = n; k >= 1; --k) {  // in any order
            const BatchAnswer a = RunCli(With(kSpring, {"--out", out, "--shard", std::to_string(k) + "/" + std::to_string(n)}));
            ASSERT_EQ(a.status, 0) << a.err;
            EXPECT_EQ(a.json["index"].is_null(), k != 1) << k;  // the last to finish writes it
        }
        EXPECT_EQ(Tree(out), whole);
    }
}

TEST(AtlasCommand, ResumingSkipsWhatStillMatches) {
    ScratchDirectory dir;
    ASSERT_EQ(RunCli(With(kSpring, {"--out", "a"})).status, 0);
    const auto before = Tree("a");

    BatchAnswer again = RunCli(With(kSpring, {"--out", "a"}));
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.json["written"], 0);
    EXPECT_EQ(again.json["skipped"], 36);

    // A damaged file, a lost one and a lost record are made again; the rest is skipped.
    { std::ofstream("a/2024-03-10/12-yallop.geojson", std::ios::trunc) << "{"; }
    fs::remove("a/2024-04-09/15-odeh.png");
    fs::remove("a/.checksums/2024-04-08/00-babylonian.svg.sha256");
    fs::remove("a/index.json");
    again = RunCli(With(kSpring, {"--out", "a"}));
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.json["written"], 3);
    EXPECT_EQ(again.json["skipped"], 33);
    std::set<std::string> written;
    for (const Json& f : again.json["files"])
        if (f["status"] == "written") written.insert(f["path"].get<std::string>());
    EXPECT_EQ(written, (std::set<std::string>{"2024-03-10/12-yallop.geojson", "2024-04-09/15-odeh.png",
                                              "2024-04-08/00-babylonian.svg"}));
    EXPECT_EQ(Tree("a"), before);

    // Other options: other content, nothing skipped.
    again = RunCli(With(kSpring, {"--out", "a", "--lat-range", "-50:50"}));
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.json["skipped"], 0);
}

TEST(AtlasCommand, WrongOptionsGiveOneLineAndWriteNothing) {
    ScratchDirectory dir;
    struct Case {
        std::vector<std::string> more;
        std::string message;
    };
    const Case cases[] = {
        {{"--out", "x", "--shard", "0/3"}, "--shard"},
        {{"--out", "x", "--shard", "4/3"}, "--shard"},
        {{"--out", "x", "--shard", "3"}, "--shard 3: expected K/N"},
        {{"--out", "x", "--formats", "geojson,pdf"}, "--formats"},
        {{"--out", "x", "--criteria", "yallop,19"}, "--criteria 19: unknown criterion"},
        {{"--out", "x", "--to", "2024-02-01"}, "--to 2024-02-01: must not be before --from"},
        {{}, "--out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const BatchAnswer a = RunCli(With({"atlas", "--from", "2024-03-01", "--resolution", "10"}, c.more));
        EXPECT_EQ(a.status, 2);
        EXPECT_NE(a.err.find(c.message), std::string::npos) << a.err;
        EXPECT_EQ(a.err.find('\n'), a.err.size() - 1);
        EXPECT_FALSE(fs::exists("x"));
    }
}

}  // namespace
}  // namespace hilalix::test
