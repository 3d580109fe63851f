#include "lunar/ui/close_up_draw.hpp"

#include <string>

#include "lunar/close_up_page.hpp"
#include "lunar/crater_overlay.hpp"
#include "lunar/moon_disc_geometry.hpp"
#include "lunar/moonface_file.hpp"
#include "lunar/ui/lunar_header.hpp"
#include "lunar/ui/moon_phase.hpp"
#include "platform/clock.hpp"
#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "scan/ui/map_draw.hpp"
#include "state/program.hpp"
#include "time/formatting.hpp"

namespace hilalix {
namespace {

constexpr long double kRadiansToDegrees = 57.29577951308232L;

std::string Fixed(long double v, int decimals) { return FixedPointText(v, 0, decimals); }
std::string Degrees(long double radians) { return Fixed(radians * kRadiansToDegrees, 3); }

void PlotPixels(Graphics& g, const std::vector<PixelPoint>& pixels, int colour) {
    for (const PixelPoint& px : pixels) g.PutPixel(px.x, px.y, colour);
}

void DrawSegment(Graphics& g, const PixelSegment& s) { g.Line(s.from.x, s.from.y, s.to.x, s.to.y); }

// A north-south direction: solid outward from the top end, dotted at the other.
void DrawNorthSouthMarks(Graphics& g, int R, int cx, int cy, long double angle) {
    const OrientationMarks m = MoonOrientationMarks(R, cx, cy, angle);
    g.SetLineStyle(LineStyle::Solid, 0, LineStyle::NormWidth);
    DrawSegment(g, m.solid);
    g.SetLineStyle(LineStyle::Dotted, 0, LineStyle::NormWidth);
    DrawSegment(g, m.dotted);
    g.SetLineStyle(LineStyle::Solid, 0, LineStyle::NormWidth);
}

// The limb one pixel outside the disc, then the parallels and meridians
// every 30 degrees, in light red.
void DrawMoonGraticule(Program& p, int cx, int cy, int R, long double b, long double shift, long double rot) {
    Graphics& g = *p.dev.graphics;
    if (g.GetMaxX() == 639 && g.GetMaxY() == 479)
        g.Circle(cx, cy, R + 1);
    else
        DrawDottedCircle(p, cx, cy, R + 1, LightRed);
    PlotPixels(g, MoonGraticulePoints(cx, cy, R, b, shift, rot, p.scan.geometry.horizontalScale), LightRed);
}

void DrawOrientationLegend(Graphics& g) {
    const int w = g.TextWidth("Apparent Centre");
    const int x = g.GetMaxX() - w, y = g.GetMaxY();
    g.SetColor(LightGreen);
    g.Circle(x - 8, y - 44, 2);
    g.OutTextXY(x, y - 48, "Apparent centre");
    g.OutTextXY(x, y - 68, "Celestial N-S");
    g.Line(x - 10, y - 64, x - 4, y - 68);
    g.SetColor(LightRed);
    g.Circle(x - 8, y - 34, 2);
    g.OutTextXY(x, y - 38, "Mean centre");
    g.OutTextXY(x, y - 58, "Rotational N-S");
    g.Line(x - 10, y - 54, x - 4, y - 58);
}

void WriteCraterLabels(Program& p) {
    Graphics& g = *p.dev.graphics;
    for (int i = 0; i < p.lunar.CraterLabelCount; ++i) {
        const CraterLabel& label = p.lunar.CraterLabels[i];
        g.OutTextXY(label.x, label.y, label.name);
    }
}

// Right-aligned 5 pixels from the right edge.
void WriteRight(Graphics& g, int y, const std::string& text) {
    g.OutTextXY(g.GetMaxX() - g.TextWidth(text) - 5, y, text);
}

std::string TimeLine(const MoonCloseUpPage& page) {
    const DateTime& t = page.clock;
    std::string s = std::to_string(t.hour) + "h " + std::to_string(t.minute) + "m " + std::to_string(t.second) + "s";
    if (page.summerTime) s += " *";
    return s + (page.universalTime ? " UT" : " LT");
}

void WriteFigures(Program& p, const MoonCloseUpPage& page) {
    Graphics& g = *p.dev.graphics;
    const int maxY = g.GetMaxY();
    g.SetColor(LightRed);
    const std::string age = "Moon Age: ";
    g.OutTextXY(1, 1, age);
    g.OutTextXY(1 + g.TextWidth(age), 1, DaysHoursMinutesText(page.ageDays, 'd', 'h', 'm'));
    g.OutTextXY(200, 1, "Phase: " + Fixed(page.illuminatedFraction, 4));

    g.SetColor(Yellow);
    g.OutTextXY(1, 24, "Selen Sun lat: " + Fixed(page.sunLatitude, 3) + " /long: " + Fixed(page.sunLongitude, 3) +
                           " /colong: " + Fixed(page.sunColongitude, 3));
    g.OutTextXY(1, 12, "Libration lat: " + Degrees(page.librationLatitude) +
                           " /long: " + Degrees(page.librationLongitude));
    g.OutTextXY(1, 36, "Position angle of axis: " + Degrees(page.axisPositionAngle));
    g.OutTextXY(1, 48, "Parallactic angle: " + Degrees(page.parallacticAngle));
    g.OutTextXY(1, 60, "Bright limb angle: " + Degrees(page.brightLimbAngle));

    g.SetColor(White);
    g.OutTextXY(1, 72, "Moon Alt: " + Fixed(page.moonAltitude, 3));
    g.OutTextXY(1, 84, "Moon Azi: " + Fixed(page.moonAzimuth, 3));

    if (p.lunar.UseArcLength == 1) {
        g.SetColor(LightRed);
        g.OutTextXY(1, maxY - 54, "Arc Length: " + Fixed(p.lunar.ArcLength, 0));
    }
    g.SetColor(LightRed);
    DrawPlaceCorner(p);
    g.SetColor(LightGreen);
    WriteRight(g, 24, GraphicsDateText(page.clock.day, page.clock.month, page.clock.year));
    WriteRight(g, 36, TimeLine(page));
    g.SetColor(LightCyan);
    WriteRight(g, 48, page.topocentric ? "Topocentric" : "Geocentric");
    WriteRight(g, 60, page.refraction ? "Refraction ON" : "Refraction OFF");
}

}  // namespace

void PlotCraters(Program& p, int cx, int cy, int R, long double rot) {
    Graphics& g = *p.dev.graphics;
    p.lunar.CraterLabelCount = 0;
    if (!CraterFileFound(p)) {
        g.SetColor(Yellow);
        g.OutTextXY(10, 10, std::string(kCraterDatabaseMissingText));
        p.dev.clock->Delay(2000);
        g.SetFillStyle(FillStyle::Solid, Black);
        g.Bar(9, 9, 300, 20);
        return;
    }
    const CraterOverlay overlay = PlotCratersGeometry(p, LoadedCraters(p).craters, cx, cy, R, rot);
    PlotPixels(g, overlay.pixels, Black);
    g.SetColor(LightRed);
    if (p.lunar.ShowCraterNames == 1) WriteCraterLabels(p);
}

void DrawMoonOrientation(Program& p, int R, int cx, int cy, long double q, long double P) {
    Graphics& g = *p.dev.graphics;
    g.SetColor(LightGreen);
    DrawNorthSouthMarks(g, R, cx, cy, q);
    g.SetColor(LightRed);
    DrawNorthSouthMarks(g, R, cx, cy, q - P);
    const LunarPhysicalEphemeris& e = p.lunar.PhysicalEphemeris;
    DrawMoonGraticule(p, cx, cy, R, TotalLibrationLatitude(e), -TotalLibrationLongitude(e), P - q);
    DrawOrientationLegend(g);
}

void DrawMoonCloseUp(Program& p, const MoonCloseUpPage& page) {
    Graphics& g = *p.dev.graphics;
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::HorizDir, 1);
    g.SetTextJustify(TextStyle::LeftText, TextStyle::TopText);
    const CloseUpDisc disc = CloseUpDiscGeometry(g.GetMaxX(), g.GetMaxY());
    const long double q = page.parallacticAngle, P = page.axisPositionAngle;

    g.SetColor(White);
    g.OutTextXY(1, g.GetMaxY() - 34, p.shell.ScreenCreditLine);
    if (!page.belowHorizon) {
        g.SetColor(White);
        g.SetFillStyle(FillStyle::Solid, White);
    } else {
        g.SetColor(Cyan);
        g.OutTextXY(1, 96, "Moon below horizon");
        g.SetFillStyle(FillStyle::Solid, Cyan);
    }
    DrawMoonPhase(p, disc.R, disc.cx, disc.cy, 0, page.brightLimbAngle, q, page.longitudeDifference,
                  page.elongation);
    if (p.lunar.ShowCraters == 1) PlotCraters(p, disc.cx, disc.cy, disc.R, q - P);
    if (p.lunar.ShowMoonGrid == 1) {
        DrawMoonOrientation(p, disc.R, disc.cx, disc.cy, q, P);
        // The mean centre: a small circle round the selenographic origin.
        const CraterOutline mean = CraterOutlinePoints(disc.cx, disc.cy, disc.R, -page.librationLatitude,
                                                       -page.librationLongitude, 100.0L, 7000.0L, q - P);
        for (int i = 0; i < mean.count; ++i) g.PutPixel(mean.points[i].x, mean.points[i].y, LightRed);
        g.SetColor(LightGreen);
        g.Circle(disc.cx, disc.cy, 2);
    }
    WriteFigures(p, page);
}

}  // namespace hilalix
