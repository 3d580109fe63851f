// The core started without a screen, as a batch front end starts it: this
// program links core libraries only. It loads the settings and the atlas,
// computes the four summary pages and runs one global scan.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "atlas/atlas.hpp"
#include "common/files.hpp"
#include "program/session.hpp"
#include "scan/global_search.hpp"
#include "scan/sighting.hpp"
#include "scan/world_map_file.hpp"
#include "shell/settings_record.hpp"
#include "state/program.hpp"
#include "summary/summary_page.hpp"

namespace hilalix {
namespace {

namespace fs = std::filesystem;

class InScratchDirectory {
public:
    InScratchDirectory() : previous_(fs::current_path()) {
        path_ = fs::temp_directory_path() / ("hilalix-core-" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
        fs::current_path(path_);
    }
    ~InScratchDirectory() {
        std::error_code ec;
        fs::current_path(previous_, ec);
        fs::remove_all(path_, ec);
    }

private:
    fs::path previous_, path_;
};

// Counts nothing on the screen: the search has none.
class NoScreen : public ScanObserver {
public:
    bool KeyWaiting() override { return false; }
    int visible = 0;
    void VisiblePoint(const ScanRecord&) override { ++visible; }
};

TEST(CoreSession, StartsComputesTheSummaryAndScansWithoutAScreen) {
    InScratchDirectory dir;
    Program p;
    p.run.dataDirectory = HILALIX_SOURCE_DATA_DIR;
    p.run.threads = 2;
    const SessionStart start = StartSession(p, DateTime{2024, 3, 10, 12, 0, 0});
    EXPECT_EQ(start.settings.status, SettingsLoadStatus::Missing);
    EXPECT_TRUE(start.settingsCreated);
    EXPECT_TRUE(fs::exists(kSettingsFileName));
    EXPECT_EQ(start.atlas.status, AtlasLoadStatus::Missing);
    EXPECT_TRUE(start.atlasCreated);
    ASSERT_TRUE(p.data.atlas);
    EXPECT_GT(p.data.atlas->placeCount, 300);  // the shipped atlas was copied
    EXPECT_EQ(p.CurrentPlace.name, "MAKKAH");

    // A second start reads what the first wrote.
    Program again;
    again.run.dataDirectory = HILALIX_SOURCE_DATA_DIR;
    const SessionStart second = StartSession(again, DateTime{2024, 3, 10, 12, 0, 0});
    EXPECT_EQ(second.settings.status, SettingsLoadStatus::Loaded);
    EXPECT_EQ(second.atlas.status, AtlasLoadStatus::Loaded);
    EXPECT_NEAR(static_cast<double>(again.CurrentPlace.latitude), 21.42, 0.01);

    // The four pages of 2024-03-11 in Makkah: the evening after the
    // conjunction of 10 March, 09:00 UT.
    p.time.CurrentDateTime = {2024, 3, 11, 19, 0, 0};
    const SummaryPage page = RecomputeSummary(p);
    EXPECT_EQ(page.frame.sun, EventText::Time);
    EXPECT_NEAR(static_cast<double>(page.frame.sunsetShown), 18.5, 0.2);  // about 18:29 local time
    EXPECT_EQ(page.frame.magnetic, SummaryFrame::Magnetic::Value);
    EXPECT_NEAR(static_cast<double>(page.frame.newMoonJde), 2460379.876, 0.01);  // 10 March, 09:01 TD
    EXPECT_FALSE(page.sunset.noSunset);
    EXPECT_FALSE(page.minus5.unreachable);
    EXPECT_EQ(page.hijri.monthName, "Ramadhan");
    EXPECT_EQ(page.hijri.year, 1445);

    // One global scan: the Ramadan crescent of 2024 is first seen in the Americas.
    p.time.CurrentDateTime = {2024, 3, 10, 12, 0, 0};
    const long double conjunctionDay = PrepareScanConjunction(p);
    ResetScanResults(p.scan);
    NoScreen observer;
    const ScanSearchOutcome out = RunGlobalSearch(p, conjunctionDay, conjunctionDay, observer);
    EXPECT_FALSE(out.stoppedByKey);
    EXPECT_EQ(p.scan.anyVisible, 1);
    EXPECT_GT(observer.visible, 0);
    EXPECT_LE(p.scan.mostEastLongitude, -30);
    EXPECT_TRUE(RecomputeSighting(p, p.scan.mostEastLatitude, p.scan.mostEastLongitude, 'A', p.scan.mostEastDetails));
    EXPECT_GT(p.scan.mostEastDetails.moonAltitude, 5.0L);
}

// The interactive program's start: the settings as at any start, the atlas
// only when the place entry first asks for it.
TEST(CoreSession, AtlasCanWaitForItsFirstUse) {
    InScratchDirectory dir;
    Program p;
    p.run.dataDirectory = HILALIX_SOURCE_DATA_DIR;
    const SessionStart start = StartSession(p, DateTime{2024, 3, 10, 12, 0, 0}, AtlasAtStart::OnFirstUse);
    EXPECT_TRUE(start.settingsCreated);
    EXPECT_TRUE(fs::exists(kSettingsFileName));
    EXPECT_FALSE(start.atlasCreated);
    EXPECT_FALSE(p.data.atlas);
    EXPECT_FALSE(fs::exists("TOWNS.DAT"));

    const AtlasFileOpen first = OpenAtlasFile(p);
    EXPECT_EQ(first.load.status, AtlasLoadStatus::Missing);
    EXPECT_TRUE(first.created);
    EXPECT_TRUE(first.fromShipped);
    ASSERT_TRUE(p.data.atlas);
    EXPECT_TRUE(fs::exists("TOWNS.DAT"));

    Program again;
    again.run.dataDirectory = HILALIX_SOURCE_DATA_DIR;
    const AtlasFileOpen second = OpenAtlasFile(again);
    EXPECT_EQ(second.load.status, AtlasLoadStatus::Loaded);
    EXPECT_FALSE(second.created);
    ASSERT_TRUE(again.data.atlas);
    EXPECT_EQ(again.data.atlas->placeCount, p.data.atlas->placeCount);
}

// A copy of Program for a scan worker shares the loaded data instead of
// copying it.
TEST(CoreSession, CopiesShareTheLoadedData) {
    InScratchDirectory dir;
    Program p;
    p.run.dataDirectory = HILALIX_SOURCE_DATA_DIR;
    StartSession(p, DateTime{2024, 3, 10, 12, 0, 0});
    const Program copy = p;
    EXPECT_EQ(copy.data.atlas.get(), p.data.atlas.get());
    EXPECT_LT(sizeof(Program), 16u * 1024u);
}

// The data files are read once per run: after the first summary and the first
// map, removing them changes nothing, and the loaded values stay the same.
TEST(CoreSession, DataFilesAreReadOncePerRun) {
    InScratchDirectory dir;
    const fs::path data = fs::current_path() / "data";
    fs::create_directories(data);
    for (const char* name : {"magmodel.dat", "worldmap.dat", "TOWNS.DAT"})
        fs::copy_file(fs::path(HILALIX_SOURCE_DATA_DIR) / name, data / name);
    Program p;
    p.run.dataDirectory = data.string();
    StartSession(p, DateTime{2024, 3, 11, 19, 0, 0});
    const SummaryPage first = RecomputeSummary(p);
    const auto* magnetic = p.data.magneticModel.get();
    const auto* map = &LoadedWorldMap(p);
    ASSERT_FALSE(map->points.empty());

    fs::remove_all(data);
    for (int press = 0; press < 3; ++press) {
        p.time.CurrentDateTime.minute = static_cast<std::int16_t>(press);
        const SummaryPage page = RecomputeSummary(p);
        EXPECT_EQ(page.frame.magnetic, SummaryFrame::Magnetic::Value);
        EXPECT_EQ(page.frame.magneticDeclination, first.frame.magneticDeclination);
    }
    EXPECT_EQ(p.data.magneticModel.get(), magnetic);
    EXPECT_EQ(&LoadedWorldMap(p), map);
    EXPECT_TRUE(WorldMapFound(p));
}

}  // namespace
}  // namespace hilalix
