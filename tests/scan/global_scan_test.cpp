#include "scan/ui/global_scan.hpp"

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <system_error>
#include <thread>

#include "common/files.hpp"
#include "platform/keyboard.hpp"
#include "platform/png_writer.hpp"
#include "scan/map_geometry.hpp"
#include "scan/scan_file.hpp"
#include "scan_runner.hpp"
#include "support/full_disk.hpp"
#include "support/failing_thread_starter.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

using test::ScanRunner;

TEST(GlobalScan, RamadanCrescentOf2024IsFirstSeenInTheAmericas) {
    const char* pngDir = std::getenv("HILALIX_SCAN_PNG_DIR");  // to look at the screens
    for (int mapType : {0, 1, 2}) {
        SCOPED_TRACE(mapType);
        ScanRunner r(mapType);
        const char letters[] = {0, 'h', 's'};  // 640 x 480, 1024 x 768, 800 x 600
        r.p.run.graphicsLetter = letters[mapType];
        bool captured = false;
        r.keys.beforeLastKey = [&] {
            captured = true;
            EXPECT_TRUE(r.h.graphics.Active());
            if (!pngDir) return;
            const std::string stem = std::string(pngDir) + "/scan-map-" + std::to_string(mapType);
            SaveGraphicsPng(r.h.graphics, stem + ".png");
            std::filesystem::copy_file(kScanFileName, stem + ".dat", std::filesystem::copy_options::overwrite_existing);
        };
        r.Run('1');
        EXPECT_TRUE(captured);
        EXPECT_FALSE(r.h.graphics.Active());

        const ScanState& s = r.p.scan;
        EXPECT_EQ(s.anyVisible, 1);
        EXPECT_EQ(s.scanInProgress, 0);
        EXPECT_EQ(r.p.time.CurrentDateTime, (DateTime{2024, 3, 10, 12, 0, 0}));  // first seen on the 10th
        EXPECT_EQ(s.conjunctionDay, 10);
        EXPECT_NEAR(static_cast<double>(s.conjunctionHoursTd), 9.0 + 1.0 / 60, 0.05);  // 09:00 UT + Delta T
        for (int lon : {s.mostEastLongitude, s.youngestLongitude}) {
            EXPECT_LE(lon, -30);   // the Americas or the eastern Pacific
            EXPECT_GE(lon, -180);
        }
        EXPECT_GE(s.mostEastLongitude, s.youngestLongitude - 2);
        EXPECT_GT(s.mostEastLongitude, -100);  // the tip reaches Central America
        for (const SightingDetails* d : {&s.mostEastDetails, &s.youngestDetails}) {
            EXPECT_GT(d->ageDays * 24, 12.0L);
            EXPECT_LT(d->ageDays * 24, 24.0L);
            EXPECT_GT(d->moonAltitude, 5.0L);
            EXPECT_GT(d->lagMinutes, 30.0L);
        }
        // Restored afterwards.
        EXPECT_EQ(r.p.settings.timeMode, 1);
        EXPECT_EQ(r.p.CurrentPlace.height, 35);
        EXPECT_EQ(static_cast<long double>(r.p.CurrentPlace.longitude), static_cast<long double>(Real6(-0.1L)));
        EXPECT_EQ(r.h.clock.tones, (std::vector<int>{220}));
        const auto records = ReadScanFile(kScanFileName);
        ASSERT_FALSE(records.empty());
        for (const auto& rec : records) {
            EXPECT_LT(rec.longitude, -20);
            EXPECT_GE(rec.verdict, 1);
            EXPECT_LE(rec.verdict, 4);
        }
    }
}

// The globe opens on the result: the most easterly sighting (in the
// Americas for this crescent) at its centre, with the points around it. A
// scan without a sighting leaves the globe as the user turned it.
TEST(GlobalScan, GlobeOpensOnTheMostEasterlySighting) {
    ScanRunner r(2);
    int pointsAtCentre = 0;
    r.keys.beforeLastKey = [&] {
        const MapGeometry& m = r.p.scan.geometry;
        for (int y = m.centreY - 6; y <= m.centreY + 6; ++y)
            for (int x = m.centreX - 6; x <= m.centreX + 6; ++x) {
                const int c = r.h.graphics.GetPixel(x, y);
                pointsAtCentre += c != 0 && c != 15 && c != 7;  // neither coastline nor grid
            }
    };
    r.Run('1');
    const ScanState& s = r.p.scan;
    ASSERT_EQ(s.anyVisible, 1);
    EXPECT_LT(s.mostEastLongitude, -30);
    EXPECT_EQ(static_cast<long double>(s.globeRotation), static_cast<long double>(-s.mostEastLongitude));
    EXPECT_EQ(static_cast<long double>(s.globeTilt), static_cast<long double>(s.mostEastLatitude));
    EXPECT_GT(pointsAtCentre, 10);

    ScanRunner none(2);
    none.p.settings.criterion = 200;  // no test, nothing seen
    none.p.settings.scanLatitudeMin = -20;
    none.p.settings.scanLatitudeMax = 20;
    none.p.scan.globeRotation = 30.0L;
    none.p.scan.globeTilt = -15.0L;
    none.Run('1');
    EXPECT_EQ(none.p.scan.anyVisible, 0);
    EXPECT_EQ(static_cast<long double>(none.p.scan.globeRotation), 30.0L);
    EXPECT_EQ(static_cast<long double>(none.p.scan.globeTilt), -15.0L);
}

// The map after the search, cycled once through every presentation (M M M)
// back to the full map, as the user sees it before SPACE.
std::vector<std::uint8_t> MapAfterCycling(ScanRunner& r, const std::function<void()>& beforeM = {}) {
    std::vector<std::uint8_t> shown;
    r.keys.beforeKey = [&](std::size_t left) {
        if (left == 4 && beforeM) beforeM();  // before the first M
    };
    r.keys.beforeLastKey = [&] { shown = r.h.graphics.Pixels(); };
    r.Run('1', "MMM");
    return shown;
}

int LitDifferences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int width, bool noteArea) {
    int n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int x = static_cast<int>(i) % width, y = static_cast<int>(i) / width;
        if ((x < 400 && y >= 56 && y < 68) == noteArea) n += a[i] != b[i];
    }
    return n;
}

// A disk that fills up during the search: said at once on the map, and M
// redraws every point found, as the panel's sightings are of the whole scan.
TEST(GlobalScan, AFullDiskIsSaidAndTheMapKeepsEveryPointFound) {
    ScanRunner normal;
    const std::vector<std::uint8_t> expected = MapAfterCycling(normal);
    const std::size_t records = normal.ScanFileBytes().size() / kScanRecordSize;
    ASSERT_GT(records, 0u);

    ScanRunner full;
    std::vector<std::uint8_t> shown;
    {
        test::FullDisk disk;
        shown = MapAfterCycling(full);
    }
    EXPECT_TRUE(full.ScanFileBytes().empty());  // not a record could be written
    EXPECT_EQ(full.p.scan.scanFileComplete, 0);
    EXPECT_EQ(full.p.scan.visibleRecords.size(), records * kScanRecordSize);
    const int width = full.h.graphics.Width();
    EXPECT_EQ(LitDifferences(shown, expected, width, false), 0);  // the same points everywhere
    EXPECT_GT(LitDifferences(shown, expected, width, true), 0);  // and "Disk write error"
    EXPECT_EQ(full.p.scan.mostEastLongitude, normal.p.scan.mostEastLongitude);
}

// scan.dat replaced by a directory while the map is shown: M still draws the
// points found, names the file, and the session goes on.
TEST(GlobalScan, AScanFileReplacedByADirectoryIsNamedOnTheMap) {
    ScanRunner normal;
    const std::vector<std::uint8_t> expected = MapAfterCycling(normal);
    ScanRunner r;
    const std::vector<std::uint8_t> shown = MapAfterCycling(r, [] {
        std::filesystem::remove(kScanFileName);
        std::filesystem::create_directory(kScanFileName);
    });
    const int width = r.h.graphics.Width();
    EXPECT_EQ(LitDifferences(shown, expected, width, false), 0);
    EXPECT_GT(LitDifferences(shown, expected, width, true), 0);  // "scan.dat is a directory"
    EXPECT_TRUE(std::filesystem::is_directory(kScanFileName));
}

TEST(GlobalScan, OneThreadAndSevenThreadsWriteTheSameFile) {
    // A fixed count, so the comparison means something on a one-core machine
    // too; Yallop and a criterion that needs the moonset lag (Babylonian).
    for (int criterion : {12, 0}) {
        SCOPED_TRACE(criterion);
        std::vector<std::uint8_t> files[2];
        ScanState states[2];
        for (int i = 0; i < 2; ++i) {
            ScanRunner r;
            r.p.settings.criterion = static_cast<std::uint8_t>(criterion);
            r.p.run.threads = i == 0 ? 1 : 7;
            r.Run('2');
            files[i] = r.ScanFileBytes();
            states[i] = r.p.scan;
        }
        ASSERT_FALSE(files[0].empty());
        EXPECT_EQ(files[0], files[1]);
        EXPECT_EQ(states[0].mostEastLatitude, states[1].mostEastLatitude);
        EXPECT_EQ(states[0].mostEastLongitude, states[1].mostEastLongitude);
        EXPECT_EQ(states[0].youngestLatitude, states[1].youngestLatitude);
        EXPECT_EQ(static_cast<long double>(states[0].youngestDetails.ageDays),
                  static_cast<long double>(states[1].youngestDetails.ageDays));
    }
}

// Fewer worker threads than asked for (a process limit): the scan runs on
// those that started, or on this thread alone, writes what one thread
// writes, and still hears a key.
TEST(GlobalScan, ThreadsThatCannotStartNeitherHangNorChangeTheFile) {
    ScanRunner one;
    one.p.run.threads = 1;
    one.Run('2');
    for (int limit : {0, 2}) {
        SCOPED_TRACE(limit);
        ScanRunner r;
        r.p.run.threads = 7;
        r.p.run.startThread = test::FailingAfter(limit);
        r.Run('2');
        EXPECT_EQ(r.ScanFileBytes(), one.ScanFileBytes());

        ScanRunner stopped;
        stopped.p.run.threads = 7;
        stopped.p.run.startThread = test::FailingAfter(limit);
        stopped.keys.Type("\r\r\r1\x1b");
        stopped.keys.arriveAfterPolls = 2000;  // ESC during the search
        RunGlobalScan(stopped.p);
        EXPECT_EQ(stopped.p.scan.scanInProgress, 1);
        EXPECT_TRUE(stopped.keys.keys.empty());
    }
}

TEST(GlobalScan, EnterTakesTheSuggestedDay) {
    // Yallop sees the crescent at 180 W on the evening of the conjunction, so
    // the search is to start that day.
    ScanRunner r;
    r.p.settings.scanLatitudeMin = -20;  // a smaller grid keeps the test quick
    r.p.settings.scanLatitudeMax = 20;
    r.Run('\r');
    EXPECT_TRUE(r.h.ScreenContains("Astronomical New Moon (conjunction): "));
    EXPECT_TRUE(r.h.ScreenContains("Press 1 or 2  (suggest 1 ) "));
    EXPECT_EQ(r.p.time.CurrentDateTime.day, 10);
    EXPECT_EQ(r.p.time.TodayDateTime.day, 10);  // the next scan proposes the date scanned
    EXPECT_EQ(r.p.scan.passNumber, 2);          // the evening of the 10th and its refinement
}

TEST(GlobalScan, AKeyStopsTheSearchAndClosesTheView) {
    for (int threads : {1, 0}) {
        SCOPED_TRACE(threads);
        ScanRunner r;
        r.p.run.threads = threads;
        r.keys.Type("\r\r\r1 ");
        r.keys.arriveAfterPolls = 2000;  // the SPACE comes during the search
        RunGlobalScan(r.p);
        EXPECT_EQ(r.p.scan.scanInProgress, 1);
        EXPECT_TRUE(r.keys.keys.empty());  // the view read the SPACE and closed
        EXPECT_EQ(std::filesystem::file_size(kScanFileName) % kScanRecordSize, 0u);
        EXPECT_FALSE(r.h.graphics.Active());
    }
}

TEST(GlobalScan, SearchesThatCannotSeeTheCrescentEndByThemselves) {
    struct Case {
        const char* what;
        int criterion, latitudeMin, latitudeMax, passes;
    };
    const Case cases[] = {
                {"a number outside the table", 200, -20, 20, 3},
        {"an empty latitude band", 12, 10, -10, 61},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScanRunner r;
        r.p.settings.criterion = static_cast<std::uint8_t>(c.criterion);
        r.p.settings.scanLatitudeMin = static_cast<std::int16_t>(c.latitudeMin);
        r.p.settings.scanLatitudeMax = static_cast<std::int16_t>(c.latitudeMax);
        r.keys.arriveAfterPolls = 200000;  // only a runaway search gets the SPACE, and then fails
        r.Run('1');
        EXPECT_EQ(r.p.scan.scanInProgress, 0);
        EXPECT_EQ(r.p.scan.anyVisible, 0);
        EXPECT_EQ(r.p.scan.passNumber, c.passes);
        EXPECT_TRUE(r.ScanFileBytes().empty());
        EXPECT_TRUE(r.keys.keys.empty());  // the map view read the SPACE
        EXPECT_FALSE(r.h.graphics.Active());
    }
}

TEST(GlobalScan, EscapeLeavesTheSettingsAsTheyWere) {
    struct Case {
        const char* keys;
    };
    const Case cases[] = {{"\x1b"}, {"\r\r\r\x1b"}};  // at the date entry, at the start-day choice
    for (const auto& c : cases) {
        ScanRunner r;
        r.p.settings.sunsetKind = 'T';
        r.keys.Type(c.keys);
        RunGlobalScan(r.p);
        EXPECT_EQ(r.p.shell.AbortFlag, 1);
        EXPECT_EQ(r.p.settings.timeMode, 1);
        EXPECT_EQ(r.p.settings.sunsetKind, 'T');
        EXPECT_EQ(r.p.CurrentPlace.height, 35);
        EXPECT_FALSE(r.h.graphics.Active());
    }
}

}  // namespace
}  // namespace hilalix
