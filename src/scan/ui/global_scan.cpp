#include "scan/ui/global_scan.hpp"

#include <cctype>
#include <string>

#include "atlas/ui/place_entry.hpp"
#include "common/scoped_restore.hpp"
#include "crescent/criteria.hpp"
#include "ephemeris/phases.hpp"
#include "platform/clock.hpp"
#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "platform/text_screen.hpp"
#include "scan/global_search.hpp"
#include "scan/map_geometry.hpp"
#include "scan/scan_evaluator.hpp"
#include "scan/scan_file.hpp"
#include "scan/scan_search.hpp"
#include "scan/sighting.hpp"
#include "scan/ui/map_draw.hpp"
#include "scan/ui/map_view.hpp"
#include "scan/ui/scan_status.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"
#include "time/ui/date_entry.hpp"
#include "time/ui/writers.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {
namespace {

// The screen side of the search: progress dots, points, scan.dat, the key.
class ScreenObserver : public ScanObserver {
public:
    ScreenObserver(Program& p, ScanFileWriter& file) : p_(p), file_(file) {}
    bool KeyWaiting() override { return p_.dev.keys->KeyPressed(); }
    void PassStarted(int pass, long double) override { ShowScanStatus(p_, 2, pass); }
    void ProgressDot(int longitude, int pass) override { PlotMapPoint(p_, 1, 0, longitude, 81 - pass, 1.0L); }
    void VisiblePoint(const ScanRecord& r) override {
        PlotMapPoint(p_, 0, r.verdict, r.longitude, r.latitude, r.ageHours);
        const auto bytes = EncodeScanRecord(r);
        p_.scan.visibleRecords.insert(p_.scan.visibleRecords.end(), bytes.begin(), bytes.end());
        if (!file_.IsOpen() || file_.Append(r)) return;
        // The disk filled up: say so at once, as when the file cannot be made.
        p_.scan.scanFileComplete = 0;
        ShowDiskWriteError(p_);
    }
    void DayAdvanced(long double dayNumber) override { SetScanDate(p_, dayNumber); }
    // Under the "Plotting in progress" line.
    void ThreadsShort(int started, int wanted) override {
        std::string note = ThreadShortageNote(started, wanted);
        note[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
        Graphics& g = *p_.dev.graphics;
        g.SetColor(Yellow);
        g.OutTextXY(5, g.GetMaxY() - 18, note + ".");
    }

private:
    Program& p_;
    ScanFileWriter& file_;
};

}  // namespace

void SearchVisibleCrescent(Program& p, ScanFileWriter& file) {
    TextScreen& screen = *p.dev.screen;
    screen.ClrScr();

    // The new moon nearest to the entered date.
    const long double conjunctionDay = PrepareScanConjunction(p);
    ScanState& s = p.scan;
    screen.Write("Astronomical New Moon (conjunction): ");
    DateFromDayNumber(p, p.eph.NewMoonDayNumber, 1);
    screen.Write(" at ");
    WriteSexagesimal(p, s.conjunctionHoursTd, 'h', 'm', 's', 'T');
    screen.WriteLn("  TD");
    screen.WriteLn();
    screen.WriteLn("Start searching for VISIBLE new moon");
    screen.WriteLn();
    screen.WriteLn("1. From day of conjunction ");
    screen.WriteLn("2. From day after conjunction ");
    screen.WriteLn();
    const int column = screen.WhereX(), row = screen.WhereY();
    screen.Write("Calculation in progress, please wait.....");

    p.shell.AbortFlag = 0;
    ResetScanResults(s);
    const int suggestion = SuggestStartDay(p);
    screen.GotoXY(column, row);
    screen.Write(std::string(44, ' '));
    screen.GotoXY(column, row);
    screen.Write(std::string("Press 1 or 2 ") + (suggestion == 2 ? " (suggest 2) " : " (suggest 1 ) "));

    char choice = 0;
    while (choice == 0) {
        const KeyPress k = ReadKeyPress(*p.dev.keys);
        if (k.extended) continue;
        if (k.code == '1' || k.code == '2') choice = static_cast<char>(k.code);
        if (k.code == Key::Enter) choice = suggestion == 2 ? '2' : '1';
        if (k.code == Key::Escape) {
            p.shell.AbortFlag = 1;
            return;
        }
    }

    PrepareScanMap(p);
    if (p.shell.AbortFlag == 1) return;
    ShowScanStatus(p, 1, 0);
    long double day = conjunctionDay;
    if (choice == '2') {
        day += 1.0L;
        SetScanDate(p, day);
    }

    OpenScanFile(p, file);
    Graphics& g = *p.dev.graphics;
    g.SetColor(White);
    g.OutTextXY(5, g.GetMaxY() - 8, "Plotting in progress, please wait...");

    ScreenObserver observer(p, file);
    RunGlobalSearch(p, day, conjunctionDay, observer);
}

void RunGlobalScan(Program& p) {
    // What the scan changes for its own duration and gives back on every path
    // (also after ESC at the date entry or the start-day choice).
    const char userSunsetKind = p.settings.sunsetKind;
    ScopedRestore saved(p.CurrentPlace.latitude, p.CurrentPlace.longitude, p.CurrentPlace.zone,
                        p.time.SummerTimeInForce, p.settings.timeMode, p.CurrentPlace.height, p.settings.sunsetKind);
    p.time.CurrentDateTime = p.time.TodayDateTime;
    p.time.SummerTimeInForce = 0;
    p.settings.timeMode = 0;
    p.CurrentPlace.height = 0;
    p.settings.sunsetKind = SunsetKindForCriterion(p.settings.criterion);

    TextScreen& screen = *p.dev.screen;
    screen.ClrScr();
    screen.GotoXY(1, 8);
    EnterDateTime(p, 1);
    if (p.shell.AbortFlag == 1) return;

    ScanFileWriter file;
    SearchVisibleCrescent(p, file);
    file.Close();
    if (p.shell.AbortFlag == 1) {
        if (p.dev.graphics->Active()) p.dev.graphics->CloseGraph();
        return;
    }

    ScanState& s = p.scan;
    RecomputeSighting(p, s.mostEastLatitude, s.mostEastLongitude, userSunsetKind, s.mostEastDetails);
    RecomputeSighting(p, s.youngestLatitude, s.youngestLongitude, userSunsetKind, s.youngestDetails);
    p.dev.clock->Sound(220);
    p.dev.clock->Delay(200);
    p.dev.clock->NoSound();
    saved.Restore();

    // The globe opens on the result, the most easterly sighting at its
    // centre; on the globe the points are then plotted afresh.
    const bool recentred = s.anyVisible == 1;
    if (recentred) {
        const GlobeView view = GlobeCentredOn(s.mostEastLatitude, s.mostEastLongitude);
        s.globeRotation = view.rotation;
        s.globeTilt = view.tilt;
    }
    ShowScanStatus(p, 3, 0);
    switch (p.settings.mapType) {
        case 0:
            DrawFlatMap(p);
            DrawFlatGraticule(p, 1);
            break;
        case 1:
            DrawFlatMap(p);
            DrawFlatGraticule(p, 0);
            break;
        default:
            if (recentred) {
                RedrawScanMap(p, 0);
                break;
            }
            DrawGlobeMap(p, p.scan.globeRotation, p.scan.globeTilt);
            if (p.scan.gridOn == 1) DrawGlobeGraticule(p, 30, 30);
            DrawAgeLegend(p);
            break;
    }
    ShowScanTexts(p);  // over the map just drawn
    RunScanMapView(p);
    p.dev.graphics->CloseGraph();
}

}  // namespace hilalix
