#include "scan/ui/map_draw.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/files.hpp"
#include "common/numerics.hpp"
#include "crescent/criterion_names.hpp"
#include "crescent/ui/label_symbol.hpp"
#include "platform/clock.hpp"
#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "scan/coastline_walk.hpp"
#include "scan/map_geometry.hpp"
#include "scan/scan_file.hpp"
#include "scan/world_map_file.hpp"
#include "state/program.hpp"
#include "tui/graphics_mode.hpp"
#include "tui/program_console.hpp"

namespace hilalix {
namespace {


// A label over a bar of the background colour.
void LabelOnBackground(Graphics& g, int x, int y, const std::string& text) {
    g.SetFillStyle(FillStyle::Solid, Black);
    g.Bar(x, y + 1, x + g.TextWidth(text), y + g.TextHeight(text) - 1);
    g.OutTextXY(x, y, text);
}

// Text over the map on a cleared cell, one pixel wider all round, so that
// no coastline or grid dot runs through it.
void TextOnBackground(Graphics& g, int x, int y, const std::string& text) {
    g.SetFillStyle(FillStyle::Solid, Black);
    g.Bar(x - 1, y - 1, x + g.TextWidth(text), y + g.TextHeight(text));
    g.OutTextXY(x, y, text);
}

}  // namespace

void SetMapGeometry(Program& p) {
    const Graphics& g = *p.dev.graphics;
    SetMapGeometry(p, g.GetMaxX(), g.GetMaxY());
}

void DrawFlatMap(Program& p) {
    Graphics& g = *p.dev.graphics;
    SetMapGeometry(p);
    g.SetLineStyle(LineStyle::Solid, 0, LineStyle::NormWidth);
    g.SetColor(White);
    FlatCoastlineWalk walk(p.scan.geometry);
    for (const WorldMapPoint& pt : LoadedWorldMap(p).points) {
        if (const auto s = walk.Add(pt)) g.Line(s->from.x, s->from.y, s->to.x, s->to.y);
    }
}

void DrawFlatGraticule(Program& p, std::uint8_t shortened) {
    Graphics& g = *p.dev.graphics;
    if (p.scan.gridOn == 1) {
        const MapGeometry& m = p.scan.geometry;
        const int w = m.mapWidth, h = m.mapHeight, k0 = shortened;
        if (p.settings.monitorType == 'C') g.SetColor(LightGray);
        g.SetLineStyle(LineStyle::Dotted, 0, LineStyle::NormWidth);
        g.SetTextStyle(TextStyle::DefaultFont, TextStyle::HorizDir, 1);
        g.SetTextJustify(TextStyle::LeftText, TextStyle::TopText);
        g.Line(0, 0, 0, h);
        const int cut = NearestInt(static_cast<long double>(k0) * h / 6.0L);
        for (int k = -12; k <= 12; ++k) {
            const int x = m.centreX + NearestInt(static_cast<long double>(w) * k / 24.0L);
            g.Line(x, h - cut, x, cut);
        }
        g.Line(0, 0, w, 0);
        for (int k = k0 - 3; k <= 3 - k0; ++k) {
            const int y = m.centreY - NearestInt(static_cast<long double>(h) * k / 6.0L);
            g.Line(0, y, w, y);
        }
        for (int k = -5; k <= 5; ++k) {
            const std::string text = std::to_string(std::abs(30 * k));
            const int x = m.centreX + NearestInt(static_cast<long double>(w) * k / 12.0L) - g.TextWidth(text) / 2;
            LabelOnBackground(g, x, h / 2, text);
        }
        for (int k : {-2, -1, 1, 2}) {
            const std::string text = std::to_string(std::abs(30 * k));
            LabelOnBackground(g, NearestInt(w / 2.0L - 8.0L), m.centreY - NearestInt(static_cast<long double>(h) * k / 6.0L),
                              text);
        }
        g.SetLineStyle(LineStyle::Solid, 0, LineStyle::NormWidth);
    }
    DrawAgeLegend(p);
}

void DrawAgeLegend(Program& p) {
    Graphics& g = *p.dev.graphics;
    // Every colour a point can take, in columns of five rows from the
    // youngest: three columns 56 pixels apart.
    constexpr int kRows = 5, kColumnStep = 56, kRowStep = 10;
    const int y = g.GetMaxY() - 16;
    int x = g.GetMaxX() - 2 * kColumnStep - g.TextWidth("00-00h") - 2;
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::HorizDir, 1);
    g.SetTextJustify(TextStyle::LeftText, TextStyle::TopText);
    g.SetColor(White);
    if (p.settings.mapType >= 1) {
        // Beside the map the legend shares its rows with the sighting panel,
        // whose sunset time ends at 375 + 11 characters; on a 640-pixel screen
        // right - 210 would write over that time, so the legend moves right.
        x = std::max(g.GetMaxX() - 210, 375 + g.TextWidth("00h 00m 00s") + 9);
        TextOnBackground(g, x, y - 80, "Moon age at");
        TextOnBackground(g, x, y - 70, "apparent sunset:");
    }
    const std::vector<AgeBand> bands = AgeLegendBands();
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const int column = static_cast<int>(i) / kRows, row = static_cast<int>(i) % kRows;
        g.SetColor(bands[i].colour);
        TextOnBackground(g, x + column * kColumnStep, y - 54 + row * kRowStep, bands[i].text);
    }
    g.SetColor(LightGray);
}

void DrawPatternColourKey(Program& p) {
    Graphics& g = *p.dev.graphics;
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::HorizDir, 1);
    g.SetTextJustify(TextStyle::LeftText, TextStyle::TopText);
    // Above the age legend's rows (and its caption beside a split map or globe).
    const int y = g.GetMaxY() - 16 - 54 - (p.settings.mapType >= 1 ? 26 : 0);
    const int x = g.GetMaxX() - g.TextWidth("Pattern: verdict class") - 2;
    g.SetColor(White);
    TextOnBackground(g, x, y - 22, "Pattern: verdict class");
    TextOnBackground(g, x, y - 12, "Colour: the Moon's age");
    g.SetColor(LightGray);
}

void DrawGlobeMap(Program& p, Real6 rotation, Real6 tilt) {
    Graphics& g = *p.dev.graphics;
    const long double turn = BringIntoHalfCircle(rotation);
    SetMapGeometry(p);
    const MapGeometry& m = p.scan.geometry;
    g.SetColor(White);
    if (g.GetMaxX() == 639 && g.GetMaxY() == 479) {
        g.Circle(m.centreX, m.centreY, NearestInt(m.globeRadius));
    } else {
        DrawDottedCircle(p, m.centreX, m.centreY, NearestInt(m.globeRadius), White);
    }
    g.SetLineStyle(LineStyle::Solid, 0, LineStyle::NormWidth);
    GlobeCoastlineWalk walk(m, tilt, turn);
    for (const WorldMapPoint& pt : LoadedWorldMap(p).points) {
        if (const auto s = walk.Add(pt)) g.Line(s->from.x, s->from.y, s->to.x, s->to.y);
    }
    if (!WorldMapFound(p)) {
        const std::string message = "Map Data not found...";
        g.SetTextStyle(TextStyle::DefaultFont, TextStyle::HorizDir, 1);
        g.SetTextJustify(TextStyle::LeftText, TextStyle::TopText);
        g.OutTextXY(5, 5, message);
        p.dev.clock->Delay(2000);
        g.SetFillStyle(FillStyle::Solid, Black);
        g.Bar(5, 5, 5 + g.TextWidth(message), 5 + g.TextHeight(message));
    }
    g.SetColor(White);
}

void DrawGlobeGraticule(Program& p, int longitudeSpacing, int latitudeSpacing) {
    for (int lon = -180; lon <= 180; ++lon)
        for (int lat = -60; lat <= 60; ++lat)
            if (lat % latitudeSpacing == 0) PlotMapPoint(p, 0, 4, lon, lat, 10.0L);
    for (int lat = -90; lat <= 90; ++lat)
        for (int lon = -180; lon <= 165; ++lon)
            if (lon % longitudeSpacing == 0) PlotMapPoint(p, 0, 4, lon, lat, 10.0L);
}

void PlotMapPoint(Program& p, int mode, int verdict, long double longitude, long double latitude, Real6 value) {
    const MapGeometry& m = p.scan.geometry;
    MapPixel at;
    if (p.settings.mapType < 2 || mode == 1) {
        at = FlatScanPixel(m, longitude, latitude);
    } else {
        const GlobeProjection pr = ProjectOntoGlobe(m, latitude, longitude, p.scan.globeTilt, p.scan.globeRotation);
        if (pr.drawable) at = pr.pixel;
    }
    if (at.x < 0 || at.y < 0) return;
    if (value < 5.0L) p.dev.graphics->PutPixel(at.x, at.y, Yellow);
    // An improbable sighting (SAAO's scale) is drawn as a dot.
    if (verdict == VerdictNumber(Verdict::Improbable) &&
        VerdictScaleOf(p.settings.criterion) == VerdictScale::WithImprobable)
        verdict = 4;
    if (value > 1.0L) DrawVerdictSymbol(p, at.x, at.y, AgeColour(value), verdict);
}

void DrawDottedCircle(Program& p, int centreX, int centreY, int radius, int colour) {
    Graphics& g = *p.dev.graphics;
    const long double scale = p.scan.geometry.horizontalScale;
    for (int i = 1; i <= 1080; ++i) {
        const MapPixel px = DottedCirclePixel(centreX, centreY, radius, scale, i);
        g.PutPixel(px.x, px.y, colour);
    }
}

void PrepareScanMap(Program& p) {
    EnterGraphicsMode(ConsoleOf(p), p.dev.graphics, p.run.graphicsLetter);
    if (p.shell.AbortFlag == 1) return;
    Graphics& g = *p.dev.graphics;
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
    SetMapGeometry(p);
    if (p.settings.mapType < 2) {
        DrawFlatMap(p);
        DrawFlatGraticule(p, 0);
    } else {
        DrawGlobeMap(p, p.scan.globeRotation, p.scan.globeTilt);
    }
}

namespace {

constexpr const char* kDiskWriteError = "Disk write error";

// One line on a black strip at the left of the map, below the status lines
// (which are redrawn during the search), in the default font.
void ShowMapNote(Program& p, const std::string& text) {
    Graphics& g = *p.dev.graphics;
    constexpr int kTop = 58;
    for (int y = kTop - 2; y < kTop + 10; ++y)
        for (int x = 0; x < 10 + 8 * static_cast<int>(text.size()); ++x) g.PutPixel(x, y, Black);
    const Graphics::TextSettings before = g.GetTextSettings();
    const int colour = g.GetColor();
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::HorizDir, 1);
    g.SetTextJustify(TextStyle::LeftText, TextStyle::TopText);
    g.SetColor(White);
    g.OutTextXY(5, kTop, text);
    g.SetColor(colour);
    g.SetTextStyle(before.font, before.direction, before.charSize);
    g.SetTextJustify(before.horizontal, before.vertical);
}

void PlotRecords(Program& p, const std::vector<ScanRecord>& records) {
    for (const ScanRecord& r : records) PlotMapPoint(p, 0, r.verdict, r.longitude, r.latitude, r.ageHours);
}

}  // namespace

void RedrawScanMap(Program& p, std::uint8_t next) {
    Graphics& g = *p.dev.graphics;
    int t = p.settings.mapType;
    if (next > 0) {
        t = t + 1 > 2 ? 0 : t + 1;
        p.settings.mapType = static_cast<std::int16_t>(t);
    }
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
    if (next == 0) {
        const MapGeometry& m = p.scan.geometry;
        g.SetViewPort(0, 0, 2 * m.centreX + 2, 2 * m.centreY + 1 - t, true);
    }
    g.ClearViewPort();
    const std::string note = ReplotScanFile(p);
    if (t < 2) {
        DrawFlatMap(p);
        DrawFlatGraticule(p, 0);
    } else {
        DrawGlobeMap(p, p.scan.globeRotation, p.scan.globeTilt);
        if (p.scan.gridOn == 1) DrawGlobeGraticule(p, 30, 30);
        // Beside the map, outside the area just cleared.
        g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
        DrawAgeLegend(p);
    }
    if (!note.empty()) ShowMapNote(p, note);
}

void ShowDiskWriteError(Program& p) { ShowMapNote(p, kDiskWriteError); }

void OpenScanFile(Program& p, ScanFileWriter& file) {
    p.scan.scanFileCreated = file.Create(kScanFileName) ? 1 : 0;
    p.scan.scanFileComplete = 1;
    p.scan.visibleRecords.clear();
    if (p.scan.scanFileCreated == 1) return;
    Graphics& g = *p.dev.graphics;
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::HorizDir, 1);
    g.SetTextJustify(TextStyle::LeftText, TextStyle::TopText);
    g.OutTextXY(5, 5, "Disk write error");
}

std::string ReplotScanFile(Program& p) {
    SetMapGeometry(p);
    if (p.scan.scanFileCreated == 0) return {};
    // A file cut short by a full disk would draw only part of the scan whose
    // sightings the panel shows: the points the search found are drawn instead.
    if (p.scan.scanFileComplete == 0) {
        PlotRecords(p, ParseScanRecords(p.scan.visibleRecords).records);
        return kDiskWriteError;
    }
    const FileRead file = ReadDataFile(kScanFileName, kScanFileLimit);
    if (file.Ok()) {
        PlotRecords(p, ParseScanRecords(file.bytes).records);
        return {};
    }
    // Something else now stands at the name (a directory, a pipe): the
    // points of the search, and a line that says so.
    PlotRecords(p, ParseScanRecords(p.scan.visibleRecords).records);
    return FileReadMessage(kScanFileName, file);
}

}  // namespace hilalix
