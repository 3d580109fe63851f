#include "sky/ui/local_sky.hpp"

#include <cctype>
#include <cmath>
#include <string>

#include "lunar/ui/moon_phase.hpp"
#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "printing/ui/print_dialog.hpp"
#include "sky/chart_bodies.hpp"
#include "sky/chart_rules.hpp"
#include "sky/chart_texts.hpp"
#include "sky/local_sky_keys.hpp"
#include "sky/precession.hpp"
#include "sky/star_catalogue.hpp"
#include "sky/star_files.hpp"
#include "sky/ui/sky_screen_parts.hpp"
#include "sky/ui/star_layers.hpp"
#include "state/program.hpp"
#include "time/local_time.hpp"
#include "time/ui/writers.hpp"
#include "tui/key_bars.hpp"
#include "tui/toolkit.hpp"
#include "time/ui/step_limit.hpp"

namespace hilalix {
namespace {

constexpr long double kDegreesToRadians = 3.14159265358979323846L / 180.0L;

int RoundToPixel(long double v) { return static_cast<int>(std::nearbyint(v)); }

// The drawing area of the view and, for the disc, its centre and radius.
ChartFrame LocalSkyFrame(const Graphics& g, long double kx, long double ky, char direction, std::int8_t mode,
                         SkyView& view) {
    ChartFrame f;
    const bool panel = mode == 1;
    f.width = static_cast<std::int16_t>(panel ? g.GetMaxX() - 44 : g.GetMaxX());
    f.height = static_cast<std::int16_t>(g.GetMaxY() - 50);
    f.projection = panel ? ChartProjection::HorizonPanel : ChartProjection::AllSkyDisc;
    const PanelWindow w = HorizonPanelWindow(direction);
    f.centreAzimuth = w.centreAzimuth;
    f.leftAzimuth = w.leftAzimuth;
    f.rightAzimuth = w.rightAzimuth;
    f.horizontalScale = kx;
    f.verticalScale = ky;
    view.viewDirection = direction;
    view.discCentreX = static_cast<std::int16_t>(f.width / 2);
    view.discCentreY = static_cast<std::int16_t>((g.GetMaxY() - 20) / 2);
    view.discRadius = static_cast<std::int16_t>(view.discCentreY - 8);
    return f;
}

void DrawCompassLetters(Graphics& g, const SkyView& v) {
    const int maxX = g.GetMaxX(), maxY = g.GetMaxY(), w = g.TextWidth("N");
    g.SetColor(LightRed);
    g.OutTextXY(v.discCentreX + 4 - w, maxY - 25, "S");
    g.OutTextXY(v.discCentreX + 4 - w, 1, "N");
    g.OutTextXY(1, (maxY - 25) / 2, "E");
    g.OutTextXY(maxX - w, (maxY - 25) / 2, "W");
}

void DrawPanelScales(Graphics& g, const ChartFrame& f) {
    const int W = f.width, H = f.height, maxY = g.GetMaxY(), half = W / 2;
    const long double kx = f.horizontalScale, ky = f.verticalScale;
    g.SetColor(Yellow);
    for (int i = 0; i <= 9; ++i) {
        const long double s = std::sin(10.0L * i * kDegreesToRadians);
        const int y = H - RoundToPixel(s * H * ky);
        if (i != 8) g.OutTextXY(W + 10, y, std::to_string(10 * i));
        g.PutPixel(W + 3, y, Yellow);
    }
    g.SetColor(LightRed);
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::VertDir, 1);
    g.OutTextXY(W + 45, (H - g.TextWidth("Altitude")) / 2, "Altitude");
    PlainText(g);
    g.SetColor(Yellow);
    for (int i = 0; i <= 9; ++i) {
        const long double s = std::sin(10.0L * i * kDegreesToRadians);
        const int xR = RoundToPixel(half * (1.0L + kx * s)), xL = RoundToPixel(half * (1.0L - kx * s));
        for (int y : {maxY - 42, maxY - 43}) {
            if (xR <= W) g.PutPixel(xR, y, Yellow);
            g.PutPixel(xL, y, Yellow);
        }
        if (i > 0 && i < 7) {
            if (xR <= W) g.OutTextXY(xR, maxY - 35, std::to_string(10 * i));
            g.OutTextXY(xL, maxY - 35, std::to_string(10 * i));
        }
    }
}

void DrawPanelLabels(Graphics& g, const ChartFrame& f, char direction) {
    const int W = f.width, maxY = g.GetMaxY();
    const PanelWindow w = HorizonPanelWindow(direction);
    const std::string letter(1, direction);
    g.SetColor(LightRed);
    g.OutTextXY((W - g.TextWidth("^")) / 2, maxY - 38, "^");
    g.OutTextXY((W - g.TextWidth(letter)) / 2, maxY - 24, letter);
    g.OutTextXY(0, maxY - 24, w.leftLabel);
    g.OutTextXY(W - g.TextWidth(w.rightLabel), maxY - 24, w.rightLabel);
}

// False when the picture is abandoned (AbortFlag in the panel view).
bool PlotCatalogue(Program& p, const ChartFrame& frame, const SkyView& view, const StarCatalogue& catalogue) {
    SetChartPrecession(p);
    const PrecessionFactors f = p.sky.precession;
    const std::int16_t limit = p.settings.maxStarMagnitude;
    const bool panel = frame.projection == ChartProjection::HorizonPanel;
    for (const StarRecord& r : catalogue.stars) {
        if (!StarWithinMagnitudeLimit(r, limit)) continue;
        const PrecessedHoursDegrees s =
            PrecessHoursDegrees(f, StarRightAscensionHours(r), StarDeclinationDegrees(r), 0);
        const ChartPoint pt = ProjectToChart(frame, view, s.rightAscension, s.declination);
        if (!(pt.altitude > 0.0L)) continue;
        if (panel) {
            if (pt.inWindow && 0 < pt.x && pt.x < frame.width && 0 < pt.y && pt.y < frame.height)
                DrawStarSymbol(p, pt.x, pt.y, StarMagnitude(r), r.marker, LightGray);
            if (p.shell.AbortFlag == 1) return false;
        } else {
            DrawStarSymbol(p, pt.x, pt.y, StarMagnitude(r), r.marker, LightGray);
        }
    }
    return true;
}

void WriteTexts(Program& p, const ChartFrame& frame, const ChartBodies& b) {
    Graphics& g = *p.dev.graphics;
    const LocalSkyTexts t = ComputeLocalSkyTexts(ChartTextInputsOf(p), b);
    const Place& place = p.CurrentPlace;
    g.SetColor(LightRed);
    g.OutTextXY(0, 0, place.name);
    WriteDegreesMinutes(p, place.latitude, 'N', 'S', 'G', 0, 12);
    WriteDegreesMinutes(p, place.longitude, 'E', 'W', 'G', g.TextWidth("88:88N "), 12);
    g.SetColor(White);
    g.OutTextXY(1, 24, t.moonAltitude);
    g.OutTextXY(1, 36, t.moonAzimuth);
    g.SetColor(Yellow);
    g.OutTextXY(1, 48, t.sunAltitude);
    g.OutTextXY(1, 60, t.sunAzimuth);
    auto right = [&](int y, const std::string& text) { g.OutTextXY(frame.width - g.TextWidth(text) - 5, y, text); };
    g.SetColor(LightRed);
    right(12, t.timeLine);
    right(0, t.dateLine);
    g.SetColor(LightCyan);
    right(24, t.modelLine);
    right(36, t.refractionLine);
}

// The local-sky keys as the loop reads them: a character (lower-case d, p,
// v, a, c, l as capitals; arrows as N, S, E, W), or 0 with an extended
// key's scan code upper-cased.
struct SkyKey {
    char key = 0, extended = 0;
};

SkyKey ReadSkyKey(Program& p) {
    for (;;) {
        const KeyPress k = ReadKeyPress(*p.dev.keys);
        if (k.extended) {
            switch (k.code) {
                case Key::Up: return {'N', 0};
                case Key::Down: return {'S', 0};
                case Key::Right: return {'E', 0};
                case Key::Left: return {'W', 0};
                default: break;
            }
            const char code = static_cast<char>(std::toupper(k.code));
            if (code != 0) return {0, code};
            continue;
        }
        if (k.code == 0) continue;
        const char c = static_cast<char>(k.code);
        const bool capitalised = c == 'd' || c == 'p' || c == 'v' || c == 'a' || c == 'c' || c == 'l';
        return {capitalised ? static_cast<char>(std::toupper(c)) : c, 0};
    }
}

}  // namespace

void SetViewDirection(Program& p, long double azimuth) { p.settings.skyViewDirection = ViewDirectionOfAzimuth(azimuth); }

void PlotSkyBody(Program& p, long double h, long double A, char kind, const ChartFrame& frame, const SkyView& view,
                 int planet, const ChartBodies& bodies) {
    if (!(h > 0.0L)) return;
    const ChartPoint pt = ProjectHorizonPosition(frame, view, h, A);
    if (!pt.inWindow) return;
    Graphics& g = *p.dev.graphics;
    g.SetColor(White);
    g.SetFillStyle(FillStyle::Solid, White);
    const int size = RoundToPixel(frame.horizontalScale * 5.0L);
    switch (kind) {
        case 'M':
            DrawMoonPhase(p, size, pt.x, pt.y, 0, bodies.brightLimbAngle, bodies.moonParallacticAngle,
                             bodies.longitudeDifference, 60.0L);
            break;
        case 'S':
            g.SetColor(Yellow);
            g.Circle(pt.x, pt.y, size);
            break;
        case 'D': g.PutPixel(pt.x, pt.y, LightRed); break;
        case 'P': DrawPlanetMark(p, planet, pt.x, pt.y); break;
        default: break;
    }
}

bool DrawLocalSky(Program& p, long double kx, long double ky, char direction, std::int8_t mode) {
    Graphics& g = *p.dev.graphics;
    p.shell.AbortFlag = 0;
    const int maxX = g.GetMaxX(), maxY = g.GetMaxY();
    g.SetViewPort(0, 0, maxX, maxY, true);
    g.ClearViewPort();
    const StarFiles files = LoadedStarFiles(p);
    if (files.catalogueMissing) {
        ShowStarDataMissing(p);
        return false;
    }
    PlainText(g);
    SkyView view = SkyViewAt(p, p.time.LocalHours, 0);
    const ChartFrame frame = LocalSkyFrame(g, kx, ky, direction, mode, view);
    const bool panel = mode == 1;
    const bool clean = p.sky.SkyCleanView == 1;
    if (!panel) DrawCompassLetters(g, view);
    if (panel && !clean) DrawPanelScales(g, frame);
    if (panel) DrawPanelLabels(g, frame, direction);
    ShowPlottingStrip(g, frame.width);
    g.SetViewPort(0, 0, frame.width, frame.height + 20, true);

    const bool complete = PlotCatalogue(p, frame, view, files.catalogue);
    p.shell.AbortFlag = 0;
    if (!complete) return true;
    if (p.sky.ShowConstellationLines == 1) PlotConstellations(p, frame, view, p.sky.ShowConstellationNames);
    PlotBrightStars(p, frame, view, 3);
    g.SetLineStyle(LineStyle::Solid, 0, LineStyle::NormWidth);

    const ChartInstant instant = ChartInstantOf(p);
    const ChartBodies bodies = ComputeChartBodies(instant);
    PlotSkyBody(p, bodies.sun.altitude, bodies.sun.azimuth, 'S', frame, view, 0, bodies);
    for (const SkyBodyPosition& dot : ComputeSunTrack(instant))
        PlotSkyBody(p, dot.altitude, dot.azimuth, 'D', frame, view, 0, bodies);
    PlotSkyBody(p, bodies.moon.altitude, bodies.moon.azimuth, 'M', frame, view, 0, bodies);
    for (int planet = 1; planet <= 9; ++planet) {
        const SkyBodyPosition& s = bodies.planets[planet];
        PlotSkyBody(p, s.altitude, s.azimuth, 'P', frame, view, planet, bodies);
    }
    if (!clean) WriteTexts(p, frame, bodies);
    return true;
}

void DrawSkyKeyBar(Program& p, std::uint8_t clean, std::int8_t mode) {
    Graphics& g = *p.dev.graphics;
    g.SetViewPort(0, g.GetMaxY() - 10, g.GetMaxX(), g.GetMaxY(), true);
    g.ClearViewPort();
    g.SetColor(LightGray);
    if (clean == 1) return;
    PlainText(g);
    g.OutTextXY(0, 0, LocalSkyKeyBar(mode == 1));
}

void ShowLocalSky(Program& p) {
    SkyState& sky = p.sky;
    bool first = true;
    sky.SkyCleanView = 0;
    SkyKey remembered;
    if (!EnterSkyChart(p)) return;
    Settings& s = p.settings;
    auto draw = [&] { DrawLocalSky(p, s.skyZoomX, s.skyZoomY, s.skyViewDirection, sky.SkyViewMode); };
    for (;;) {
        UpdateUniversalAndLocalHours(p);
        if (first) {
            ShowStarFileDamage(p);
            SetViewDirection(p, ComputeChartBodies(ChartInstantOf(p)).moon.azimuth);
            draw();
            first = false;
        }
        if (ApplyLocalSkyKey(s, sky.SkyViewMode, remembered.key, remembered.extended)) draw();
        DrawSkyKeyBar(p, sky.SkyCleanView, sky.SkyViewMode);

        remembered = ReadSkyKey(p);
        switch (remembered.key) {
            case 'P': PrintScreenDialog(p, true); break;
            case 'A': sky.SkyCleanView = sky.SkyCleanView == 0 ? 1 : 0; break;
            case 'V': sky.SkyViewMode = static_cast<std::int8_t>(-sky.SkyViewMode); break;
            case 'C': sky.ShowConstellationLines = static_cast<std::int8_t>(-sky.ShowConstellationLines); break;
            case 'L':
                if (sky.ShowConstellationLines == 1)
                    sky.ShowConstellationNames = static_cast<std::int8_t>(-sky.ShowConstellationNames);
                break;
            case '+': case '=': remembered = {0, '+'}; break;
            case '-': remembered = {0, '-'}; break;
            default: break;
        }
        if (remembered.key == 0 && StepOrShowLimit(p, remembered.extended, StepScreen::Graphics)) remembered.key = 'C';
        if (remembered.key == ' ' || remembered.key == Key::Escape) {
            p.dev.graphics->CloseGraph();
            return;
        }
    }
}

}  // namespace hilalix
