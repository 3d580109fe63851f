// Every batch command under random and hostile command lines (fixed seeds,
// a bounded number of runs): each ends with status 0 and an answer, or status
// 2 and one line on standard error, never with an escaping exception or a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "cli_support.hpp"

namespace hilalix::test {
namespace {

const std::vector<std::string> kCommands = {"moon", "visibility", "hijri", "scan", "map",
                                            "eclipses", "phases", "sky", "score", "atlas"};

const std::vector<std::string> kOptions = {
    "--place", "--lat", "--lon", "--zone", "--height", "--summer", "--at", "--date", "--from", "--to",
    "--months", "--year", "--criterion", "--start", "--resolution", "--lat-range", "--map-type", "--size",
    "--globe-rotation", "--globe-tilt", "--format", "--settings", "--atlas", "--threads", "--records",
    "--svg", "--geojson", "--kml", "--html", "--png", "--scan-file", "--criteria", "--out", "--formats", "--shard",
    "--bogus", "-x", "--", "--places", "--time", "--errors", "--version"};

// Values that are wrong, extreme or odd, and a few good ones (none that makes
// a long run: no fine map grid, no long Hijri table).
const std::vector<std::string> kValues = {
    "", " ", "-", "--", "abc", "0", "1", "2", "-1", "13", "18", "19", "255", "256", "-0", "+5", "1e308", "-1e308",
    "1e-320", "nan", "NaN", "-nan", "inf", "-inf", "infinity", "0x10", "99999999999999999999", "-9223372036854775809",
    "90", "-90", "90.0001", "-90.0001", "180", "-180.5", "14", "-14.5", "9999", "10000", "0.5", "5", "10",
    "2024-03-10", "2024-03-10T19:00", "2024-03-10T24:00", "2024-03-10T23:59:60", "2024-02-30", "2023-02-29",
    "2024-13-01", "2024-00-10", "0499-12-31", "0500-01-01", "2100-12-31", "2101-01-01", "-2024-03-10",
    "2024-3-1", "2024-03-10T", "T19:00", "2024", "all", "ALL", "yallop", "Odeh", "umm al-qura", "schaefer",
    "makkah", "MAKKAH", "london", "no such town", "json", "csv", "text", "xml", "auto", "flat", "split",
    "globe", "640x480", "800x600", "0x0", "10x", "x10", "100000x100000", "-1:1", "1:-1", "0:10", "10:0",
    "nan:1", "-90:90", ":", "a:b", "/nonexistent/dir/file", "/dev/null", "out.svg", "out.geojson",
    "%s%s%n", std::string(300, 'A'), "\xff\xfe\x80", "caf\xc3\xa9", "--place", "-1e-9", "1/1", "2/3", "3/3",
    "0/3", "4/3", "1/0", "a/b", "/", "-1/2", "geojson,png", "svg,kml,html", "geojson,bogus", ",", "yallop,0", "0,all,18",
    "13,12", "atlas-out", "places.txt", "bad-places.txt", "19:00", "24:00", "25:00", "19:00:60", "7:00",
    // Files that are not what they seem, for --settings, --atlas, --records and --places.
    "/dev/zero", "/proc/self/mem", "folder", "zero-link"};

// An atlas over at most a month of evenings on a coarse grid: its dates and
// resolution are drawn from these instead.
const std::vector<std::string> kAtlasRangeValues = {"", "abc", "2024-03-10", "2024-03-12", "2024-04-09", "2024-02-30",
                                                    "2101-01-01", "0", "5", "10", "nan", "-1"};

// The options a command's --help lists.
std::vector<std::string> OwnOptions(const std::string& command) {
    const std::string help = RunCli({command, "--help"}).out;
    std::vector<std::string> out;
    for (std::size_t at = help.find("--"); at != std::string::npos; at = help.find("--", at + 2)) {
        const std::size_t end = help.find_first_of(" ,=\n", at);
        const std::string option = help.substr(at, end - at);
        if (option.size() > 2 && option != "--help") out.push_back(option);
    }
    return out;
}

// Runs one command line: status 0 with an answer (true), or status 2, no
// answer and one line on standard error that names the command (false).
bool RunsAndAnswersOrRefuses(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& a : args) line += "[" + a + "] ";
    SCOPED_TRACE(line);
    BatchAnswer a;
    EXPECT_NO_THROW(a = RunCli(args));
    if (a.status == 0) {
        EXPECT_FALSE(a.out.empty());
        return true;
    }
    if (std::find(args.begin(), args.end(), "--errors") != args.end() && a.err.rfind("{", 0) == 0) {
        EXPECT_EQ(a.status, 2) << a.err;
        EXPECT_EQ(a.out, "");
        EXPECT_EQ(a.err.find('\n'), a.err.size() - 1) << a.err;
        EXPECT_TRUE(nlohmann::ordered_json::accept(a.err)) << a.err;
        return false;
    }
    EXPECT_EQ(a.status, 2) << a.err;
    EXPECT_EQ(a.out, "");
    EXPECT_FALSE(a.err.empty());
    EXPECT_EQ(a.err.find('\n'), a.err.size() - 1) << a.err;
    EXPECT_EQ(a.err.rfind("hilalix " + args[0] + ": ", 0), 0u) << a.err;
    return false;
}

TEST(BatchHostileArguments, AlwaysAnAnswerOrOneLineAndStatusTwo) {
    ScratchDirectory dir;
    {
        // A good and a damaged places list for --places.
        std::ofstream("places.txt") << "Makkah\n-33.9,18.4,2\n";
        std::ofstream("bad-places.txt") << "Makkah\n91,400\n\xff\n";
    }
    std::filesystem::create_directory("folder");
    std::filesystem::create_symlink("/dev/zero", "zero-link");
    int answered = 0;
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        auto pick = [&](const std::vector<std::string>& from) {
            return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
        };
        for (int run = 0; run < 120; ++run) {
            std::vector<std::string> args{pick(kCommands)};
            const std::vector<std::string> own = OwnOptions(args[0]);
            const int count = std::uniform_int_distribution<int>(0, 5)(random);
            bool resolution = false;
            for (int i = 0; i < count; ++i) {
                // Mostly the command's own options, so that their values are parsed.
                const std::string option = std::uniform_int_distribution<int>(0, 4)(random) ? pick(own) : pick(kOptions);
                resolution = resolution || option == "--resolution";
                args.push_back(option);
                const bool bounded = args[0] == "atlas" && (option == "--from" || option == "--to" || option == "--resolution");
                if (std::uniform_int_distribution<int>(0, 9)(random) > 0) args.push_back(pick(bounded ? kAtlasRangeValues : kValues));
            }
            // --from and --to over many days with many places is long, not hostile: one evening.
            if (std::find(args.begin(), args.end(), "--to") != args.end())
                for (std::size_t i = 1; i + 1 < args.size(); ++i)
                    if (args[i] == "--to" || args[i] == "--from") args[i + 1] = "2024-03-10";
            // A map on the coarsest grid unless the resolution is among the values tried.
            if ((args[0] == "map" || args[0] == "atlas") && !resolution) {
                args.push_back("--resolution");
                args.push_back("10");
            }
            // An atlas needs a folder: mostly one that can be made.
            if (args[0] == "atlas" && std::find(args.begin(), args.end(), "--out") == args.end()) {
                args.push_back("--out");
                args.push_back("atlas-out");
            }
            answered += RunsAndAnswersOrRefuses(args);
        }
    }
    EXPECT_GT(answered, 10);  // the good values did get through
}

// The calendar's own options with the same hostile values and some of its
// own; the spans of dates stay short.
TEST(BatchHostileArguments, CalendarAlwaysAnAnswerOrOneLineAndStatusTwo) {
    ScratchDirectory dir;
    std::vector<std::string> values = kValues;
    values.insert(values.end(), {"1446", "1", "1522", "1523", "1446-09=2025-03-01", "1446-09=2025-03-09",
                                 "1446-00=2025-03-01", "0001-01=0622-07-16", "predicted", "umm-al-qura", "turkey-2016",
                                 "tabular", "out.ics", "-3", "+3", "4"});
    const std::vector<std::string> own = OwnOptions("calendar");
    int answered = 0;
    std::mt19937 random(7);
    auto pick = [&](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    for (int run = 0; run < 120; ++run) {
        std::vector<std::string> args{"calendar"};
        const int count = std::uniform_int_distribution<int>(0, 5)(random);
        for (int i = 0; i < count; ++i) {
            const std::string option = std::uniform_int_distribution<int>(0, 4)(random) ? pick(own) : pick(kOptions);
            args.push_back(option);
            const bool span = option == "--from" || option == "--to";
            if (std::uniform_int_distribution<int>(0, 9)(random) > 0) args.push_back(pick(span ? kAtlasRangeValues : values));
        }
        answered += RunsAndAnswersOrRefuses(args);
    }
    EXPECT_GT(answered, 10);
}

}  // namespace
}  // namespace hilalix::test
