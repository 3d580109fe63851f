// `scan`: the global first-sighting search as the scan screen runs it (the
// same conjunction, start-day suggestion, passes and sightings), without the
// map. --scan-file writes the records the screen writes to scan.dat.
#include "cli/argument_parsers.hpp"
#include "crescent/criterion_names.hpp"
#include "cli/batch_run.hpp"
#include "cli/iso_time.hpp"
#include "crescent/criteria.hpp"
#include "ephemeris/phases.hpp"
#include "scan/global_search.hpp"
#include "scan/scan_evaluator.hpp"
#include "scan/scan_file.hpp"
#include "scan/sighting.hpp"

namespace hilalix {
namespace {

// What the screen's observer does, without a screen: the records in order,
// and the scan date moved on with the search.
class RecordingObserver : public ScanObserver {
public:
    explicit RecordingObserver(Program& p) : p_(p) {}
    bool KeyWaiting() override { return false; }
    void VisiblePoint(const ScanRecord& r) override { records.push_back(r); }
    void DayAdvanced(long double dayNumber) override { SetScanDate(p_, dayNumber); }
    std::vector<ScanRecord> records;

private:
    Program& p_;
};

std::string DateOfDayNumber(long double dayNumber) { return DayNumberTexts(dayNumber).date; }

}  // namespace

BatchDocument RunScanCommand(BatchRun& run) {
    Program& p = run.p;
    ApplyCriterionOption(run);
    const DateTime date = DateOption(run, run.o.date, "--date");
    int start = 0;  // 0: the suggestion, as ENTER takes it
    if (run.o.start.given && run.o.start.value != "auto")
        start = static_cast<int>(ParseWhole("--start", run.o.start.value, 1, 2, "the start day (or auto)"));

    // The scan screen's own settings for the search.
    const char userSunsetKind = p.settings.sunsetKind;
    p.time.CurrentDateTime = DateTime{date.year, date.month, date.day, p.time.TodayDateTime.hour,
                                      p.time.TodayDateTime.minute, p.time.TodayDateTime.second};
    p.time.SummerTimeInForce = 0;
    p.settings.timeMode = 0;
    p.CurrentPlace.height = 0;
    p.settings.sunsetKind = SunsetKindForCriterion(p.settings.criterion);

    const long double conjunctionDay = PrepareScanConjunction(p);
    const long double conjunctionJde = p.eph.NewMoonDayNumber + kJulianDayOfDayNumberZero;
    ResetScanResults(p.scan);
    const int suggestion = SuggestStartDay(p);
    const int choice = start == 0 ? suggestion : start;
    long double day = conjunctionDay;
    if (choice == 2) {
        day += 1.0L;
        SetScanDate(p, day);
    }
    const long double firstDay = day;
    RecordingObserver observer(p);
    const ScanSearchOutcome out = RunGlobalSearch(p, day, conjunctionDay, observer);
    if (const std::string note = ThreadShortageNote(out.threadsStarted, out.threadsWanted); !note.empty())
        run.warnings.push_back(note);
    ScanState& s = p.scan;
    RecomputeSighting(p, s.mostEastLatitude, s.mostEastLongitude, userSunsetKind, s.mostEastDetails);
    RecomputeSighting(p, s.youngestLatitude, s.youngestLongitude, userSunsetKind, s.youngestDetails);

    if (run.o.scanFile.given) {
        std::string bytes;
        for (const ScanRecord& r : observer.records) {
            const auto b = EncodeScanRecord(r);
            bytes.append(b.begin(), b.end());
        }
        run.files.push_back({"--scan-file", run.o.scanFile.value, std::move(bytes), {}});
    }

    BatchDocument d;
    d.table = "sightings";
    d.data["command"] = "scan";
    d.data["criterion_id"] = p.settings.criterion;
    d.data["criterion"] = CriterionName(p, p.settings.criterion);
    d.data["criterion_note"] = std::string(CriterionNoteText(p.settings.criterion));
    d.data["date"] = DateText(date.year, date.month, date.day);
    d.data["conjunction"] = {{"tt", IsoTt(p.eph.NewMoonDayNumber)},
                             {"ut", IsoUtOfDynamical(p.eph.NewMoonDayNumber)},
                             {"jde", Rounded(conjunctionJde)}};
    d.data["grid"] = {{"lon_step_deg", p.settings.scanLongitudeStep},
                      {"lat_step_deg", p.settings.scanLatitudeStep},
                      {"lat_min_deg", p.settings.scanLatitudeMin},
                      {"lat_max_deg", p.settings.scanLatitudeMax}};
    d.data["suggested_start"] = suggestion;
    d.data["start"] = choice;
    d.data["first_evening"] = DateOfDayNumber(firstDay);
    d.data["last_evening"] = DateOfDayNumber(out.dayNumber);
    d.data["passes"] = s.passNumber;
    d.data["points_judged"] = out.pointsVisited;
    d.data["visible"] = s.anyVisible == 1;
    d.data["sunset_kind"] = SunsetKindName(userSunsetKind);
    Json sightings = Json::array();
    if (s.anyVisible == 1) {
        sightings.push_back(SightingJson("most_easterly", s.mostEastLatitude, s.mostEastLongitude, s.mostEastDetails, p.time.CurrentDateTime));
        sightings.push_back(SightingJson("youngest", s.youngestLatitude, s.youngestLongitude, s.youngestDetails, p.time.CurrentDateTime));
    }
    d.data["sightings"] = std::move(sightings);
    d.data["scan_file"] = run.o.scanFile.given ? Json(run.o.scanFile.value) : Json(nullptr);
    Json points = Json::array();
    for (const ScanRecord& r : observer.records)
        points.push_back({{"lat_deg", r.latitude}, {"lon_deg", r.longitude}, {"verdict", r.verdict},
                          {"age_h", Rounded(r.ageHours.Value())}});
    d.data["points"] = std::move(points);
    return d;
}

}  // namespace hilalix
