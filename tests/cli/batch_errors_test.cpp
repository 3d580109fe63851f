// The command line that cannot be used: one line on standard error naming
// the argument, exit status 2, nothing on standard output, no file written.
// And the settings and atlas files, which the batch reads and never writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "cli_support.hpp"
#include "common/files.hpp"
#include "shell/settings_record.hpp"

namespace hilalix::test {
namespace {

namespace fs = std::filesystem;

TEST(BatchErrors, OneLineStatusTwoAndNothingWritten) {
    const struct Case {
        std::vector<std::string> args;
        const char* named;  // the argument the message must name
    } cases[] = {
        {{"moon", "--place", "Atlantis"}, "--place Atlantis"},
        {{"visibility", "--date", "2101-01-01"}, "--date 2101-01-01"},
        {{"visibility", "--date", "0499-12-31"}, "--date 0499-12-31"},
        {{"hijri", "--from", "2023-02-29"}, "--from 2023-02-29"},
        {{"moon", "--at", "2024-04-31T10:00"}, "--at 2024-04-31T10:00"},
        {{"moon", "--at", "2024-04-01T24:01"}, "--at 2024-04-01T24:01"},
        {{"moon", "--lat", "90.5", "--lon", "0"}, "--lat 90.5"},
        {{"moon", "--lat", "10", "--lon", "-181"}, "--lon -181"},
        {{"moon", "--lat", "10"}, "--lat 10"},
        {{"moon", "--place", "Makkah", "--lat", "10", "--lon", "10"}, "--place Makkah"},
        {{"moon", "--zone", "3"}, "--zone 3"},
        {{"visibility", "--criterion", "Danjon"}, "--criterion Danjon"},
        // Numbers are digits alone: none of these may become another criterion.
        {{"visibility", "--criterion", "-1"}, "--criterion -1: not a criterion number"},
        {{"visibility", "--criterion", "1.5"}, "--criterion 1.5: not a criterion number"},
        {{"visibility", "--criterion", "1-2"}, "--criterion 1-2: not a criterion number"},
        {{"visibility", "--criterion", "1 8"}, "--criterion 1 8: not a criterion number"},
        {{"visibility", "--criterion", "+3"}, "--criterion +3: not a criterion number"},
        {{"visibility", "--criterion", "99999999999"}, "--criterion 99999999999: not a criterion number"},
        {{"scan", "--criterion", "19"}, "--criterion 19"},
        {{"map", "--criterion", "all"}, "--criterion all"},
        {{"map", "--svg", "no/such/folder/map.svg"}, "--svg no/such/folder/map.svg"},
        {{"scan", "--scan-file", "no/such/folder/scan.dat"}, "--scan-file no/such/folder/scan.dat"},
        {{"map", "--resolution", "0.04"}, "--resolution 0.04"},
        {{"map", "--lat-range", "60:-60"}, "--lat-range 60:-60"},
        {{"map", "--png", "m.png", "--size", "4097x2048"}, "--size 4097x2048"},
        {{"map", "--png", "m.png", "--size", "600x340"}, "--size 600x340"},
        {{"map", "--png", "m.png", "--size", "319x200"}, "--size 319x200"},
        {{"eclipses", "--year", "2101"}, "--year 2101"},
        {{"phases", "--from", "2024-03-10", "--to", "2024-03-01"}, "--to 2024-03-01"},
        {{"moon", "--format", "xml"}, "--format xml"},
        {{"moon", "--settings", "missing.hx"}, "--settings missing.hx"},
        {{"moon", "--atlas", "missing.dat"}, "--atlas missing.dat"},
        {{"moon", "--frobnicate"}, "--frobnicate"},
    };
    for (const Case& c : cases) {
        ScratchDirectory dir;
        // A good file named with a bad one must not be written either.
        std::vector<std::string> args = c.args;
        if (args[0] == "map") args.insert(args.end(), {"--geojson", "good.geojson"});
        const BatchAnswer a = RunCli(args);
        SCOPED_TRACE(c.named);
        EXPECT_EQ(a.status, 2);
        EXPECT_EQ(a.out, "");
        EXPECT_EQ(a.err.find('\n'), a.err.size() - 1) << a.err;
        EXPECT_EQ(a.err.rfind("hilalix " + args[0] + ": ", 0), 0u) << a.err;
        EXPECT_NE(a.err.find(c.named), std::string::npos) << a.err;
        EXPECT_TRUE(fs::is_empty(dir.Path())) << a.err;
    }
}

TEST(BatchErrors, SkyIsAvailableAndWritesNothing) {
    ScratchDirectory dir;
    const BatchAnswer a = RunCli({"sky", "--at", "2024-03-10T19:00"});
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.err, "");
    EXPECT_EQ(a.json["command"], "sky");
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST(BatchSession, ReadsTheSettingsAndTheAtlasAndNeverWritesThem) {
    ScratchDirectory dir;
    // Nothing here: the defaults and the shipped atlas; nothing is created.
    const BatchAnswer defaults = RunCli({"moon", "--at", "2024-03-11T19:00"});
    ASSERT_EQ(defaults.status, 0) << defaults.err;
    EXPECT_EQ(defaults.json["records"][0]["place"]["name"], "MAKKAH");
    EXPECT_EQ(defaults.json["records"][0]["options"]["criterion_id"], 12);
    EXPECT_TRUE(fs::is_empty(dir.Path()));

    // A DEFAULTS.HX of this directory: its criterion and its place.
    Settings s;
    s.criterion = 5;  // Bruin
    s.defaultPlaceName = "CAIRO";
    const SettingsRecord record = EncodeSettingsRecord(s);
    const std::vector<std::uint8_t> bytes(record.begin(), record.end());
    ASSERT_TRUE(WriteFileAtomically(kSettingsFileName, bytes));
    const auto before = fs::last_write_time(kSettingsFileName);
    const BatchAnswer own = RunCli({"moon", "--at", "2024-03-11T19:00"});
    ASSERT_EQ(own.status, 0) << own.err;
    EXPECT_EQ(own.json["records"][0]["options"]["criterion_id"], 5);
    EXPECT_EQ(own.json["records"][0]["place"]["name"], "CAIRO");
    EXPECT_EQ(ReadWholeFile(kSettingsFileName), bytes);
    EXPECT_EQ(fs::last_write_time(kSettingsFileName), before);
    EXPECT_FALSE(fs::exists("TOWNS.DAT"));

    // --settings and --atlas choose other files; --criterion wins over both.
    fs::rename(kSettingsFileName, "other.hx");
    fs::copy_file(SourceDataDirectory() / "TOWNS.DAT", "towns-copy.dat");
    const BatchAnswer chosen = RunCli({"visibility", "--settings", "other.hx", "--atlas", "towns-copy.dat", "--date",
                                       "2024-03-11", "--criterion", "saao"});
    ASSERT_EQ(chosen.status, 0) << chosen.err;
    EXPECT_EQ(chosen.json["records"][0]["place"]["name"], "CAIRO");
    EXPECT_EQ(chosen.json["records"][0]["criterion_id"], 10);
    EXPECT_EQ(std::vector<std::string>({"other.hx", "towns-copy.dat"}).size(),
              static_cast<std::size_t>(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator())));

    // A damaged DEFAULTS.HX is passed over with a warning, and left as it is.
    const std::vector<std::uint8_t> damaged{1, 2, 3};
    ASSERT_TRUE(WriteFileAtomically(kSettingsFileName, damaged));
    const BatchAnswer warned = RunCli({"eclipses", "--year", "2024"});
    EXPECT_EQ(warned.status, 0);
    EXPECT_NE(warned.err.find("DEFAULTS.HX is damaged"), std::string::npos) << warned.err;
    EXPECT_EQ(ReadWholeFile(kSettingsFileName), damaged);
}

TEST(BatchHelp, EveryCommandHasHelpAndTheProgramAVersion) {
    ScratchDirectory dir;
    for (const char* command : {"moon", "visibility", "hijri", "scan", "map", "atlas", "eclipses", "phases", "sky"}) {
        const BatchAnswer a = RunCli({command, "--help"});
        EXPECT_EQ(a.status, 0) << command;
        EXPECT_NE(a.out.find("--format"), std::string::npos) << command;
        EXPECT_EQ(a.err, "") << command;
    }
    EXPECT_NE(RunCli({"map", "--help"}).out.find("--geojson"), std::string::npos);
    const BatchAnswer v = RunCli({"--version"});
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.out, "hilalix 6.0\n");
}

TEST(BatchFormats, CsvTablesAndAlignedText) {
    ScratchDirectory dir;
    const BatchAnswer csv = RunCli({"eclipses", "--year", "2024", "--format", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
              "body,tt,ut,delta_t_s,jde,gamma,u,kind,central,magnitude,text,umbral_magnitude,penumbral_magnitude");
    EXPECT_NE(csv.out.find("\nsolar,2024-04-08T18:18:54,2024-04-08T18:17:39Z,"), std::string::npos);
    EXPECT_NE(csv.out.find(",\"central, total\","), std::string::npos);  // a field with a comma is quoted

    // One wide row a record, with the same columns for a place without sunset.
    const BatchAnswer wide = RunCli({"moon", "--place", "makkah", "--place", "longyearbyen", "--at", "2024-06-11T19:00", "--format", "csv"});
    ASSERT_EQ(wide.status, 0) << wide.err;
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(wide.out);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::string cell;
        bool quoted = false;
        for (char c : line) {
            if (c == '"') quoted = !quoted;
            else if (c == ',' && !quoted) { cells.push_back(cell); cell.clear(); }
            else cell += c;
        }
        cells.push_back(cell);
        lines.push_back(cells);
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].size(), lines[0].size());
    EXPECT_EQ(lines[2].size(), lines[0].size());
    const auto column = [&](const std::string& name) {
        return static_cast<std::size_t>(std::find(lines[0].begin(), lines[0].end(), name) - lines[0].begin());
    };
    ASSERT_LT(column("at_sunset.visibility.text"), lines[0].size());
    EXPECT_EQ(lines[1][column("place.name")], "MAKKAH");
    EXPECT_EQ(lines[2][column("place.name")], "LONGYEARBYEN");
    EXPECT_EQ(lines[2][column("at_sunset.no_sunset")], "true");
    EXPECT_EQ(lines[2][column("at_sunset.visibility.text")], "No sunset today!");
    EXPECT_EQ(lines[2][column("at_sunset.moon_alt_deg")], "");
    EXPECT_EQ(wide.out.find('{'), std::string::npos);  // never JSON text in a cell

    const BatchAnswer text = RunCli({"phases", "--from", "2024-03-01", "--to", "2024-03-31", "--format", "text"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("command          phases\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("  new_moon       2460379.876059  2024-03-10T09:01:32  "), std::string::npos) << text.out;
}

TEST(BatchBinary, MainHandsCommandsToTheBatchFrontEnd) {
    ScratchDirectory dir;
    std::string out;
    EXPECT_EQ(RunTool(std::string(HILALIX_BINARY) + " --version", out), 0);
    EXPECT_EQ(out, "hilalix 6.0\n");
    EXPECT_EQ(RunTool(std::string(HILALIX_BINARY) + " moon --place Atlantis", out), 2);
    EXPECT_EQ(out.find("hilalix moon: --place Atlantis: no such place"), 0u) << out;
    EXPECT_EQ(RunTool(std::string(HILALIX_BINARY) + " eclipses --year 2024 --format csv", out), 0) << out;
    EXPECT_NE(out.find("lunar,2024-09-18"), std::string::npos) << out;
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

}  // namespace
}  // namespace hilalix::test

namespace hilalix::test {
namespace {

TEST(BatchFormats, MoonTextIsABlockOfKeysARecord) {
    ScratchDirectory dir;
    const BatchAnswer text = RunCli({"moon", "--place", "makkah", "--place", "london", "--at", "2024-03-11T19:00",
                                     "--format", "text"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.rfind("command          moon\n", 0), 0u) << text.out.substr(0, 200);
    const std::size_t first = text.out.find("\nrecord "), second = text.out.find("\nrecord ", first + 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(text.out.find("  name               MAKKAH\n", first), std::string::npos);
    EXPECT_NE(text.out.find("  name               LONDON\n", second), std::string::npos);
    EXPECT_NE(text.out.find("  local         2024-03-11T19:00:00+03:00\n"), std::string::npos);
}

}  // namespace
}  // namespace hilalix::test
