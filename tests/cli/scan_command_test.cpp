// `scan` against the scan screen: the same records in scan.dat and the same
// sightings in the panel, for any thread count.
#include <gtest/gtest.h>

#include <cmath>

#include "cli_support.hpp"
#include "support/full_disk.hpp"
#include "common/files.hpp"
#include "platform/keyboard.hpp"
#include "scan/scan_file.hpp"
#include "scan/ui/global_scan.hpp"

namespace hilalix::test {
namespace {

using Json = nlohmann::ordered_json;


struct ScreenScan {
    std::vector<std::uint8_t> file;
    ScanState state;
};

// The scan screen for the date: ENTER at the date fields and at the start-day
// choice (the suggestion), then SPACE in the map view.
ScreenScan RunScanScreen(int criterion) {
    HeadlessProgram h;
    PromptKeys keys("\r\r\r\r ");
    h.p.dev.keys = &keys;
    h.p.time.TodayDateTime = {2024, 3, 10, 12, 0, 0};
    h.p.settings.criterion = static_cast<std::uint8_t>(criterion);
    RunGlobalScan(h.p);
    return {ReadWholeFile(kScanFileName).value_or(std::vector<std::uint8_t>{}), h.p.scan};
}

void ExpectSighting(const Json& j, int latitude, int longitude, const SightingDetails& d) {
    EXPECT_EQ(j["lat_deg"], latitude);
    EXPECT_EQ(j["lon_deg"], longitude);
    EXPECT_NEAR(j["moon_az_deg"].get<double>(), static_cast<double>(d.moonAzimuth), 1e-6);
    EXPECT_NEAR(j["moon_alt_deg"].get<double>(), static_cast<double>(d.moonAltitude), 1e-6);
    EXPECT_NEAR(j["rel_az_deg"].get<double>(), static_cast<double>(d.relativeAzimuth), 1e-6);
    EXPECT_NEAR(j["age_h"].get<double>(), static_cast<double>(d.ageDays * 24.0L), 1e-6);
    EXPECT_NEAR(j["lag_min"].get<double>(), static_cast<double>(d.lagMinutes), 1e-6);
}

TEST(ScanCommand, TheSearchOfTheScanScreen) {
    struct Case {
        const char* criterion;
        int id;
    } cases[] = {{"yallop", 12}, {"RGO 67", 9}, {"Ilyas_B", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criterion);
        ScratchDirectory dir;
        const ScreenScan screen = RunScanScreen(c.id);
        const BatchAnswer a = RunCli({"scan", "--date", "2024-03-10", "--criterion", c.criterion, "--scan-file", "cli.dat"});
        ASSERT_EQ(a.status, 0) << a.err;
        EXPECT_EQ(ReadWholeFile("cli.dat").value_or(std::vector<std::uint8_t>{}), screen.file);
        EXPECT_EQ(a.json["points"].size(), screen.file.size() / kScanRecordSize);
        EXPECT_EQ(a.json["passes"], screen.state.passNumber);
        EXPECT_EQ(a.json["conjunction"]["tt"], "2024-03-10T09:01:32");
        EXPECT_EQ(a.json["conjunction"]["ut"], "2024-03-10T09:00:17Z");
        ASSERT_EQ(a.json["visible"], screen.state.anyVisible == 1);
        ASSERT_EQ(a.json["sightings"].size(), 2u);
        const ScanState& s = screen.state;
        ExpectSighting(a.json["sightings"][0], s.mostEastLatitude, s.mostEastLongitude, s.mostEastDetails);
        ExpectSighting(a.json["sightings"][1], s.youngestLatitude, s.youngestLongitude, s.youngestDetails);
        // The Ramadan crescent of 2024 is first seen in the Americas.
        EXPECT_LT(a.json["sightings"][0]["lon_deg"].get<int>(), -30);
    }
}

TEST(ScanCommand, SameAnswerForAnyThreadCountAndNoFileUnlessAsked) {
    ScratchDirectory dir;
    const BatchAnswer one = RunCli({"scan", "--date", "2024-03-10", "--threads", "1"});
    const BatchAnswer many = RunCli({"scan", "--date", "2024-03-10", "--threads", "7"});
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, many.out);
    EXPECT_FALSE(std::filesystem::exists(kScanFileName));
    const BatchAnswer late = RunCli({"scan", "--date", "2024-03-10", "--start", "2"});
    ASSERT_EQ(late.status, 0) << late.err;
    EXPECT_EQ(late.json["start"], 2);
    EXPECT_EQ(late.json["first_evening"], "2024-03-11");
}

}  // namespace
// A disk that cannot take the scan file: said, status 2, and no part of a
// file left where the records should be.
TEST(ScanCommand, AFullDiskForTheScanFileIsSaid) {
    ScratchDirectory dir;
    BatchAnswer a;
    {
        FullDisk full;
        a = RunCli({"scan", "--date", "2024-03-10", "--criterion", "yallop", "--scan-file", "cli.dat"});
    }
    EXPECT_EQ(a.status, 2);
    EXPECT_NE(a.err.find("--scan-file cli.dat: cannot be written"), std::string::npos) << a.err;
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

}  // namespace hilalix::test
