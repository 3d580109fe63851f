#include "sky/ui/star_chart.hpp"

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
#include "sky/precession.hpp"
#include "sky/star_catalogue.hpp"
#include "sky/star_files.hpp"
#include "sky/ui/sky_screen_parts.hpp"
#include "sky/ui/star_layers.hpp"
#include "state/program.hpp"
#include "time/local_time.hpp"
#include "tui/graphics_mode.hpp"
#include "tui/key_bars.hpp"
#include "tui/toolkit.hpp"
#include "time/ui/step_limit.hpp"

namespace hilalix {
namespace {

struct ChartArea {
    int W = 0, H = 0;  // RA 0h at x = W, 24h at x = 0; Dec +50 at y = 0, -50 at y = H
};

ChartFrame EquatorialFrame(const ChartArea& a) {
    ChartFrame f;
    f.width = static_cast<std::int16_t>(a.W);
    f.height = static_cast<std::int16_t>(a.H);
    f.projection = ChartProjection::Equatorial;
    return f;
}

void DrawScales(Graphics& g, const ChartArea& a) {
    const int maxY = g.GetMaxY();
    g.SetColor(Yellow);
    for (int i = 0; i <= 10; ++i) {
        const long double y = a.H - i * static_cast<long double>(a.H) / 10.0L;
        g.OutTextXY(a.W + 10, static_cast<int>(std::nearbyint(y)), std::to_string(10 * i - 50));
        g.PutPixel(a.W + 1, (i * a.H) / 10, Yellow);
        g.PutPixel(a.W + 2, (i * a.H) / 10, Yellow);
    }
    g.SetColor(LightRed);
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::VertDir, 1);
    g.OutTextXY(a.W + 45, (a.H - g.TextWidth("Declination")) / 2, "Declination");
    PlainText(g);
    g.SetColor(Yellow);
    for (int i = 0; i <= 24; ++i) {
        const int x = a.W - (a.W * i) / 24;
        g.OutTextXY(x, maxY - 40, std::to_string(i));
        g.PutPixel(x, maxY - 50, Yellow);
        g.PutPixel(x, maxY - 49, Yellow);
    }
    g.SetColor(LightRed);
    g.OutTextXY((a.W - g.TextWidth("Right Ascension")) / 2, maxY - 30, "Right Ascension");
}

void PlotCatalogue(Program& p, const ChartFrame& frame, const StarCatalogue& catalogue) {
    SetChartPrecession(p);
    const PrecessionFactors f = p.sky.precession;
    const std::int16_t limit = p.settings.maxStarMagnitude;
    const SkyView none;
    for (const StarRecord& r : catalogue.stars) {
        if (!StarChartReadsRecord(r) || !StarWithinMagnitudeLimit(r, limit)) continue;
        const PrecessedHoursDegrees s =
            PrecessHoursDegrees(f, StarRightAscensionHours(r), StarDeclinationDegrees(r), 0);
        if (!OnEquatorialChart(s.declination)) continue;
        const ChartPoint pt = ProjectToChart(frame, none, s.rightAscension, s.declination);
        DrawStarSymbol(p, pt.x, pt.y, StarMagnitude(r), r.marker, LightGray);
    }
}

void PlotEcliptic(Program& p, const ChartFrame& frame) {
    Graphics& g = *p.dev.graphics;
    const SkyView none;
    for (const SkyBodyPosition& s : ComputeEclipticTrace(p.time.MidnightDayNumber)) {
        const ChartPoint pt = ProjectToChart(frame, none, s.rightAscension, s.declination);
        g.PutPixel(pt.x, pt.y, LightRed);
    }
}

void PlotBodies(Program& p, const ChartFrame& frame, const ChartBodies& b) {
    Graphics& g = *p.dev.graphics;
    const SkyView none;
    g.SetLineStyle(LineStyle::Solid, 0, LineStyle::NormWidth);
    const ChartPoint moon = ProjectToChart(frame, none, b.moon.rightAscension, b.moon.declination);
    g.SetColor(White);
    g.SetFillStyle(FillStyle::Solid, White);
    DrawMoonPhase(p, 8, moon.x, moon.y, 0, b.brightLimbAngle, b.moonParallacticAngle, b.longitudeDifference,
                     60.0L);
    const ChartPoint sun = ProjectToChart(frame, none, b.sun.rightAscension, b.sun.declination);
    g.SetColor(Yellow);
    g.Circle(sun.x, sun.y, 7);
    for (int planet = 1; planet <= 9; ++planet) {
        const SkyBodyPosition& s = b.planets[planet];
        const ChartPoint pt = ProjectToChart(frame, none, s.rightAscension, s.declination);
        DrawPlanetMark(p, planet, pt.x, pt.y);
    }
}

void WriteTexts(Program& p, const ChartBodies& b) {
    Graphics& g = *p.dev.graphics;
    const int maxX = g.GetMaxX();
    const StarChartTexts t = ComputeStarChartTexts(ChartTextInputsOf(p), b);
    g.SetColor(LightRed);
    const int timeWidth = g.TextWidth(t.timeLine);
    ClearBar(g, maxX - timeWidth - 70, 1, maxX - 50, 24);
    g.OutTextXY(maxX - timeWidth - 50, 12, t.timeLine);
    g.OutTextXY(maxX - g.TextWidth(t.dateLine) - 50, 1, t.dateLine);
    g.SetColor(LightCyan);
    g.OutTextXY(maxX - g.TextWidth(t.modelLine) - 50, 24, t.modelLine);

    ClearBar(g, 5, 1, g.TextWidth("Bright limb angle:  888.888888"), 45);
    g.SetColor(White);
    g.OutTextXY(5, 1, t.moonLine);
    g.SetColor(Yellow);
    g.OutTextXY(5, 12, t.sunLine);
    g.SetColor(LightGreen);
    g.OutTextXY(5, 24, t.phaseLine);
    g.OutTextXY(5, 36, t.limbLine);
}

std::string StarChartKeyBar() {
    using key_bar_chars::kPlusMinus;
    return "[C]on[L]abel,[Mm]ore*,DEL/INS:" + kPlusMinus + "Day,END/HOME:" + kPlusMinus + "Hr,PG DN/UP:" +
           kPlusMinus + "Min,[P]rint,SPACE:Menu";
}

// The key that ends the wait: its letter ('C', 'L', 'M', 'm', 'P', '+', '-',
// ' ' or ESC; lower-case p, c and l as capitals), or 0 with the stepping
// code of Del, Ins, End, Home, PgDn or PgUp in *step.
char ReadChartKey(Program& p, char& step) {
    for (;;) {
        const KeyPress k = ReadKeyPress(*p.dev.keys);
        if (k.extended) {
            switch (k.code) {
                case Key::Del: case Key::Ins: case Key::End: case Key::Home: case Key::PgDn: case Key::PgUp:
                    step = static_cast<char>(k.code);
                    return 0;
                default: continue;
            }
        }
        switch (k.code) {
            case 'p': return 'P';
            case 'c': return 'C';
            case 'l': return 'L';
            case '=': return '+';
            case 'C': case 'L': case 'M': case 'm': case 'P': case '+': case '-': case ' ': case Key::Escape:
                return static_cast<char>(k.code);
            default: continue;
        }
    }
}

}  // namespace

bool DrawStarChartPicture(Program& p) {
    Graphics& g = *p.dev.graphics;
    const int maxX = g.GetMaxX(), maxY = g.GetMaxY();
    g.SetViewPort(0, 0, maxX, maxY, true);
    g.ClearViewPort();
    p.shell.AbortFlag = 0;
    const StarFiles files = LoadedStarFiles(p);
    if (files.catalogueMissing) {
        ShowStarDataMissing(p);
        return false;
    }
    g.ClearViewPort();
    PlainText(g);
    const ChartArea area{maxX - 45, maxY - 60};
    DrawScales(g, area);
    ShowPlottingStrip(g, maxX);
    g.SetViewPort(0, 0, maxX, maxY, true);

    const ChartFrame frame = EquatorialFrame(area);
    PlotCatalogue(p, frame, files.catalogue);
    if (p.sky.ShowConstellationLines == 1) PlotConstellations(p, frame, SkyView{}, p.sky.ShowConstellationNames);
    PlotBrightStars(p, frame, SkyView{}, 3);
    PlotEcliptic(p, frame);
    const ChartBodies bodies = ComputeChartBodies(ChartInstantOf(p));
    PlotBodies(p, frame, bodies);
    WriteTexts(p, bodies);
    DrawGraphicsKeyBar(*p.dev.graphics, StarChartKeyBar());
    return true;
}

void DrawStarChart(Program& p) {
    bool first = true;
    for (;;) {
        if (first) ShowStarFileDamage(p);
        first = false;
        if (!DrawStarChartPicture(p)) return;
        char step = 0;
        const char key = ReadChartKey(p, step);
        SkyState& sky = p.sky;
        switch (key) {
            case ' ': case Key::Escape: return;
            case 'C': sky.ShowConstellationLines = static_cast<std::int8_t>(-sky.ShowConstellationLines); break;
            case 'L': sky.ShowConstellationNames = static_cast<std::int8_t>(-sky.ShowConstellationNames); break;
            case 'M': if (p.settings.maxStarMagnitude < 7) ++p.settings.maxStarMagnitude; break;
            case 'm': if (p.settings.maxStarMagnitude > 1) --p.settings.maxStarMagnitude; break;
            case 'P': PrintScreenDialog(p, true); break;
            case '+': case '-': StepOrShowLimit(p, key, StepScreen::Graphics); break;
            default: StepOrShowLimit(p, step, StepScreen::Graphics); break;
        }
    }
}

void ShowStarChart(Program& p) {
    if (!EnterSkyChart(p)) return;
    DrawStarChart(p);
    p.dev.graphics->CloseGraph();
}

}  // namespace hilalix
