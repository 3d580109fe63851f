// The global scan's results against results recorded from an earlier build
// (tests/scan/golden/): whole scans through the menu (scan.dat, the start-day
// suggestion, the sightings the panel shows) and the verdict, age and
// sighting values at every point of a coarse grid, over several evenings
// and every criterion. Faster code must leave every one of them unchanged.
//
// The values a user reads are kept as text, so a failure shows what
// differs: the scan's state and sightings, and the grid's verdicts as a map
// (a row per latitude, '.' not visible, 1..4 the verdict). The bytes behind
// them (scan.dat, and the ages and sighting values at every visible grid
// point, some hundred thousand numbers) are kept as fingerprints. To record
// them again on purpose, after a change meant to alter the results, run
// these tests with HILALIX_RECORD_GOLDEN=1 in the environment and review
// the difference of the recorded files before committing it.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "common/files.hpp"
#include "crescent/criteria.hpp"
#include "crescent/criterion_names.hpp"
#include "platform/keyboard.hpp"
#include "scan/global_search.hpp"
#include "scan/scan_evaluator.hpp"
#include "scan/scan_file.hpp"
#include "scan/ui/global_scan.hpp"
#include "state/program.hpp"
#include "support/criterion_numbers.hpp"
#include "support/golden_file.hpp"
#include "support/test_program.hpp"
#include "time/delta_t.hpp"

namespace hilalix {
namespace {

using enum CriterionId;

const std::filesystem::path kGoldenDirectory = std::filesystem::path(__FILE__).parent_path() / "golden";

// Keys for the prompts; none is waiting during the search.
class PromptKeys : public Keyboard {
public:
    std::deque<std::uint8_t> keys;
    std::uint8_t ReadKey() override {
        if (keys.empty()) throw ScriptExhausted();
        const std::uint8_t k = keys.front();
        keys.pop_front();
        return k;
    }
    bool KeyPressed() override { return false; }
};

void AppendReal6(std::string& out, Real6 x) {
    const Real6Bytes b = x.Bytes();
    test::AppendHex(out, b.data(), b.size());
}

void AppendDetails(std::string& out, const SightingDetails& d) {
    for (Real6 x : {d.moonAzimuth, d.moonAltitude, d.relativeAzimuth, d.elongation, d.ageDays, d.lagMinutes,
                    d.sunsetLocal}) {
        out += ' ';
        AppendReal6(out, x);
    }
}

std::string CriterionText(CriterionId criterion, int yallopTime) {
    std::string s(CriterionShortNameText(CriterionSetting(criterion), static_cast<std::uint8_t>(yallopTime)));
    for (char& c : s)
        if (c == ' ') c = '_';
    return s;
}

struct ScanCase {
    DateTime today;
    CriterionId criterion;
    int yallopTime;
    int longitudeStep, latitudeStep, latitudeMin, latitudeMax;
    char choice;          // '1', '2' or ENTER (the suggestion)
    char sunsetKind;      // the user's: the sightings are recomputed with it
    int topocentric, refraction, temperature, pressure;
};

std::string RunWholeScan(const ScanCase& c) {
    test::ScratchDirectory dir;
    test::HeadlessProgram h;
    PromptKeys keys;
    Program& p = h.p;
    p.dev.keys = &keys;
    p.time.TodayDateTime = c.today;
    p.settings.criterion = CriterionSetting(c.criterion);
    p.settings.yallopTime = static_cast<std::uint8_t>(c.yallopTime);
    p.settings.scanLongitudeStep = static_cast<std::uint8_t>(c.longitudeStep);
    p.settings.scanLatitudeStep = static_cast<std::uint8_t>(c.latitudeStep);
    p.settings.scanLatitudeMin = static_cast<std::int16_t>(c.latitudeMin);
    p.settings.scanLatitudeMax = static_cast<std::int16_t>(c.latitudeMax);
    p.settings.sunsetKind = c.sunsetKind;
    p.settings.topocentric = static_cast<std::uint8_t>(c.topocentric);
    p.settings.refraction = static_cast<std::uint8_t>(c.refraction);
    p.settings.temperatureC = static_cast<std::int16_t>(c.temperature);
    p.settings.pressureMb = static_cast<std::int16_t>(c.pressure);
    p.CurrentPlace.latitude = 21.4225L;
    p.CurrentPlace.longitude = 39.8262L;
    p.CurrentPlace.zone = 45.0L;
    for (char k : std::string("\r\r\r") + c.choice + " ") keys.keys.push_back(static_cast<std::uint8_t>(k));
    RunGlobalScan(p);

    const ScanState& s = p.scan;
    char head[200];
    std::snprintf(head, sizeof head, "%04d-%02d-%02d %s steps %d/%d lat %d..%d choice %c kind %c",
                  c.today.year, c.today.month, c.today.day, CriterionText(c.criterion, c.yallopTime).c_str(),
                  c.longitudeStep, c.latitudeStep, c.latitudeMin, c.latitudeMax, c.choice == '\r' ? 'E' : c.choice,
                  c.sunsetKind);
    std::string line = head;
    line += h.ScreenContains("(suggest 2)") ? " suggest 2" : " suggest 1";
    char state[200];
    std::snprintf(state, sizeof state, " | ended %04d-%02d-%02d passes %d running %d visible %d east %d,%d young %d,%d ",
                  p.time.CurrentDateTime.year, p.time.CurrentDateTime.month, p.time.CurrentDateTime.day,
                  s.passNumber, s.scanInProgress, s.anyVisible, s.mostEastLatitude, s.mostEastLongitude,
                  s.youngestLatitude, s.youngestLongitude);
    line += state;
    AppendReal6(line, s.youngestAgeHours);
    const std::vector<std::uint8_t> file = ReadWholeFile(kScanFileName).value_or(std::vector<std::uint8_t>{});
    line += " | scan.dat " + std::to_string(file.size() / kScanRecordSize) + " records " + test::Fingerprint(file);
    line += " | east";
    AppendDetails(line, s.mostEastDetails);
    line += " | young";
    AppendDetails(line, s.youngestDetails);
    return line + "\n";
}

TEST(RecordedScanResults, WholeScansThroughTheMenu) {
    const ScanCase cases[] = {
        // Ramadan 1445: Yallop at each of its times, default and finer grids.
        {{2024, 3, 10, 12, 0, 0}, Yallop, 1, 2, 2, -60, 60, '1', 'A', 1, 1, 25, 1010},
        {{2024, 3, 10, 12, 0, 0}, Yallop, 5, 2, 2, -60, 60, '\r', 'A', 1, 1, 25, 1010},
        {{2024, 3, 10, 12, 0, 0}, Yallop, 0, 3, 3, -60, 60, '1', 'T', 0, 0, 10, 1010},
        {{2024, 3, 10, 12, 0, 0}, Yallop, 1, 1, 1, -30, 30, '2', 'A', 1, 0, 25, 1010},
        // Lag-based criteria (the moonset searched at every point).
        {{2023, 4, 20, 12, 0, 0}, Babylonian, 5, 3, 3, -60, 60, '2', 'A', 1, 1, 25, 1010},
        {{2023, 4, 20, 12, 0, 0}, IbnTariq, 5, 2, 2, -60, 60, '1', 'A', 0, 1, 25, 1010},
        {{2022, 12, 23, 12, 0, 0}, IlyasB, 5, 5, 3, -80, 80, '2', 'T', 1, 1, 0, 980},
        // Altitude and azimuth criteria, near the solstices (polar day and night).
        {{2023, 6, 18, 12, 0, 0}, Yallop, 1, 2, 2, -90, 90, '2', 'A', 1, 1, 25, 1010},
        {{2023, 6, 18, 12, 0, 0}, Maunder, 5, 2, 2, -60, 60, '1', 'A', 1, 1, 25, 1010},
        {{2022, 12, 23, 12, 0, 0}, Fotheringham, 5, 4, 2, -70, 70, '2', 'A', 1, 1, 25, 1010},
        {{2025, 9, 21, 12, 0, 0}, IndianSchoch, 5, 2, 2, -60, 60, '2', 'A', 1, 1, 25, 1010},
        {{2025, 9, 21, 12, 0, 0}, Bruin, 5, 2, 2, -60, 60, '2', 'A', 1, 1, 25, 1010},
        {{2025, 9, 21, 12, 0, 0}, IlyasA, 5, 2, 3, -60, 60, '2', 'A', 1, 1, 25, 1010},
        {{2025, 9, 21, 12, 0, 0}, IlyasC, 5, 2, 2, -60, 60, '2', 'A', 1, 1, 25, 1010},
        {{2024, 3, 10, 12, 0, 0}, Saao, 5, 2, 2, -60, 60, '2', 'A', 1, 1, 30, 1020},
        {{2024, 3, 10, 12, 0, 0}, Shaukat, 5, 2, 2, -60, 60, '2', 'A', 1, 1, 25, 1010},
        {{2024, 3, 10, 12, 0, 0}, Rgo67, 5, 1, 1, -40, 40, '2', 'A', 1, 1, 25, 1010},
        // Criteria that take the full computation at every point.
        {{2024, 3, 10, 12, 0, 0}, Odeh, 5, 2, 2, -60, 60, '2', 'A', 1, 1, 25, 1010},
        {{2023, 4, 20, 12, 0, 0}, UmmAlQura, 5, 3, 3, -60, 60, '1', 'A', 1, 1, 25, 1010},
        {{2024, 3, 10, 12, 0, 0}, YallopPublished, 5, 2, 2, -60, 60, '2', 'A', 1, 1, 25, 1010},
        {{2025, 9, 21, 12, 0, 0}, Mabims, 5, 2, 2, -60, 60, '2', 'A', 1, 1, 25, 1010},
        {{2025, 9, 21, 12, 0, 0}, Turkey2016, 5, 3, 3, -60, 60, '1', 'T', 0, 1, 10, 1010},
        // Before 1900 (negative day numbers and a large Delta T).
        {{1650, 5, 1, 12, 0, 0}, Yallop, 1, 2, 2, -60, 60, '2', 'A', 1, 1, 25, 1010},
    };
    std::string text;
    for (const ScanCase& c : cases) text += RunWholeScan(c);
    EXPECT_TRUE(test::MatchesGoldenFile(text, kGoldenDirectory / "whole_scans.txt"));
}

// The evening (0 h) of the conjunction nearest `near`, plus `offset` days,
// made the scan date of p with its Delta T, as the scan sets it up.
long double ScanEvening(Program& p, DateTime near, int offset) {
    p.time.CurrentDateTime = near;
    const long double day = PrepareScanConjunction(p) + offset;
    SetScanDate(p, day);
    const DateTime& d = p.time.CurrentDateTime;
    p.time.DeltaTHours = DeltaT(d.year, d.month, d.day);
    return day;
}

TEST(RecordedScanResults, EveryPointOfACoarseGrid) {
    struct Evening {
        DateTime near;
        int offset;
    };
    const Evening evenings[] = {
        {{2024, 3, 10, 12, 0, 0}, 0}, {{2024, 3, 10, 12, 0, 0}, 1}, {{2023, 6, 18, 12, 0, 0}, 1},
        {{2022, 12, 23, 12, 0, 0}, 1}, {{2025, 9, 21, 12, 0, 0}, 2}, {{1650, 5, 1, 12, 0, 0}, 1},
    };
    struct Criterion {
        CriterionId criterion;
        int yallopTime;
    };
    std::vector<Criterion> criteria;
    for (const CriterionInfo& c : Criteria()) {
        if (!c.HasTest()) continue;
        if (c.traits.usesYallopTime)
            for (int t : {0, 1, 5}) criteria.push_back({c.id, t});
        else
            criteria.push_back({c.id, 5});
    }

    std::string text;
    for (const Evening& e : evenings) {
        for (const Criterion& c : criteria) {
            Program p;
            p.settings.criterion = CriterionSetting(c.criterion);
            p.settings.yallopTime = static_cast<std::uint8_t>(c.yallopTime);
            p.settings.sunsetKind = SunsetKindForCriterion(c.criterion);
            p.settings.timeMode = 0;
            const long double day = ScanEvening(p, e.near, e.offset);
            CriterionGridEvaluator evaluator(p);
            std::vector<std::uint8_t> bytes;
            int seen[5] = {};
            // Verdicts by latitude (north first) and longitude, and along 180 W.
            constexpr int kLongitudes = 36, kLatitudes = 31;
            std::string map[kLatitudes], startDayLine;
            // The scan keeps the criterion frame through the test; the
            // start-day suggestion (along 180 W) drops it before.
            auto evaluate = [&](int lat, int lon, bool frame) {
                const GridPointResult r = evaluator.Evaluate(day, lat, lon, frame);
                bytes.push_back(r.verdict);
                const char mark = r.verdict == 0 ? '.' : static_cast<char>('0' + r.verdict);
                if (frame)
                    map[(90 - lat) / 6] += mark;
                else
                    startDayLine += mark;
                if (r.verdict < 5) ++seen[r.verdict];
                if (r.verdict == 0) return;
                const Real6Bytes age = Real6(r.ageDays * 24.0L).Bytes();
                bytes.insert(bytes.end(), age.begin(), age.end());
                std::string details;
                AppendDetails(details, evaluator.DetailsAt(day, lat, lon));
                bytes.insert(bytes.end(), details.begin(), details.end());
            };
            for (int lon = -180; lon < 180; lon += 10)
                for (int lat = -90; lat <= 90; lat += 6) evaluate(lat, lon, true);
            for (int lat = -90; lat <= 90; lat += 3) evaluate(lat, -180, false);

            const DateTime& d = p.time.CurrentDateTime;
            char line[200];
            std::snprintf(line, sizeof line, "== %04d-%02d-%02d %s verdicts %d %d %d %d %d ", d.year, d.month, d.day,
                          CriterionText(c.criterion, c.yallopTime).c_str(), seen[0], seen[1], seen[2], seen[3],
                          seen[4]);
            text += line + test::Fingerprint(bytes) + "\n";
            for (int row = 0; row < kLatitudes; ++row) {
                std::snprintf(line, sizeof line, "|%4d %s\n", 90 - 6 * row, map[row].c_str());
                text += line;
            }
            static_assert(kLongitudes * 10 == 360);
            text += "|180W " + startDayLine + " (90S..90N)\n";
        }
    }
    EXPECT_TRUE(test::MatchesGoldenFile(text, kGoldenDirectory / "coarse_grid_points.txt"));
}

}  // namespace
}  // namespace hilalix
