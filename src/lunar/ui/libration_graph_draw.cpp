#include "lunar/ui/libration_graph_draw.hpp"

#include <cmath>
#include <string>

#include "lunar/libration_track.hpp"
#include "lunar/ui/lunar_header.hpp"
#include "lunar/ui/moon_phase.hpp"
#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "state/program.hpp"
#include "time/formatting.hpp"
#include "tui/graphics_mode.hpp"

namespace hilalix {
namespace {

// The phase figures show celestial north up and the horns' full arc.
constexpr int kPhaseFigureRadius = 8;
constexpr int kCelestialNorthUp = 1;
constexpr long double kFullArcElongation = 60.0L;

int RoundToPixel(long double v) { return static_cast<int>(std::nearbyint(v)); }

void DrawHeader(Program& p, int year, int month) {
    Graphics& g = *p.dev.graphics;
    const int maxX = g.GetMaxX();
    g.SetColor(LightRed);
    g.OutTextXY(1, g.GetMaxY() - 8, "Calculation in progress, please wait...");
    DrawPlaceCorner(p);

    g.SetColor(LightCyan);
    const std::string mode = p.settings.topocentric == 1 ? "Topocentric" : "Geocentric";
    g.OutTextXY(maxX - g.TextWidth(mode) - 5, 24, mode);

    // The legend of the 0 h square.
    g.SetColor(LightRed);
    g.Line(maxX - 15, 40, maxX - 5, 40);
    PlotDot(*p.dev.graphics, maxX - 10, 40, LightRed, 1);
    const std::string zeroHour = p.settings.timeMode == 1 ? "0 hr UT" : "0 hr LT";
    g.OutTextXY(maxX - g.TextWidth(zeroHour) - 15, 36, zeroHour);

    g.SetColor(Yellow);
    g.OutTextXY(1, 1, "MONTHLY LUNAR LIBRATION - " + MonthAbbreviation(month) + " " + std::to_string(year));
    g.SetColor(White);
    g.OutTextXY(1, 20, p.shell.ScreenCreditLine);
}

// l from -10 to +10 degrees across, b up the screen, ticks every degree and
// labels on all but the ends and the crossing.
void DrawAxes(Graphics& g) {
    const int maxX = g.GetMaxX(), maxY = g.GetMaxY();
    const LibrationPlotFrame f = LibrationPlotFrameFor(maxX, maxY);
    g.SetColor(LightGray);
    g.Line(1, f.yc, maxX, f.yc);
    g.Line(f.xc, maxY - 35, f.xc, 20);
    for (int i = 0; i <= 20; ++i) {
        const int x = RoundToPixel(maxX * static_cast<long double>(i) / 20.0L);
        g.Line(x, f.yc + 2, x, f.yc);
        if (i >= 1 && i <= 19) g.OutTextXY(x, f.yc + 2, std::to_string(i - 10));
    }
    for (int i = 0; i <= 18; ++i) {
        const int y = RoundToPixel((maxY - 20) * static_cast<long double>(i) / 20.0L) + 20;
        g.Line(f.xc, y, f.xc + 2, y);
        if (i >= 1 && i != 10) g.OutTextXY(f.xc + 2, y, std::to_string(10 - i));
    }
    g.SetColor(Yellow);
    g.OutTextXY(1, f.yc + 12, "long");
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::VertDir, 1);
    g.OutTextXY(f.xc - 8, 20, "lat");
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::HorizDir, 1);
}

// What a day draws at 0 h besides its square: its number beside the square
// and above its phase figure, and the figure itself.
void DrawDayMarks(Program& p, const LibrationDay& day, PixelPoint at) {
    Graphics& g = *p.dev.graphics;
    const int colour = LibrationDayColour(day.day);
    if (LibrationDayIsLabelled(day.day)) {
        const std::string number = std::to_string(day.day);
        g.SetColor(colour);
        g.OutTextXY(at.x, at.y, number);
        g.OutTextXY(20 * day.day - 5 - g.TextWidth(number), g.GetMaxY() - 44, number);
    }
    g.SetColor(colour);
    g.SetFillStyle(FillStyle::Solid, colour);
    const PixelPoint centre = PhaseFigureCentre(day.day, g.GetMaxY());
    DrawMoonPhase(p, kPhaseFigureRadius, centre.x, centre.y, kCelestialNorthUp, day.phase.brightLimbAngle,
                  day.phase.parallacticAngle, day.phase.longitudeDifference, kFullArcElongation);
}

}  // namespace

void DrawLibrationGraphFrame(Program& p, int year, int month) {
    Graphics& g = *p.dev.graphics;
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::HorizDir, 1);
    g.SetTextJustify(TextStyle::LeftText, TextStyle::TopText);
    g.SetLineStyle(LineStyle::Solid, 0, LineStyle::NormWidth);
    DrawHeader(p, year, month);
    DrawAxes(g);
}

void DrawLibrationTrack(Program& p, const LibrationTrack& track) {
    Graphics& g = *p.dev.graphics;
    const LibrationPlotFrame frame = LibrationPlotFrameFor(g.GetMaxX(), g.GetMaxY());
    for (int d = 0; d < track.dayCount; ++d) {
        const LibrationDay& day = track.days[d];
        const int colour = LibrationDayColour(day.day);
        for (int h = 0; h < kLibrationHoursPerDay; ++h) {
            const LibrationSample& s = day.samples[h];
            const PixelPoint at = LibrationPlotPoint(frame, s.l, s.b);
            PlotDot(*p.dev.graphics, at.x, at.y, colour, h == 0 ? 1 : 4);
            if (h == 0) DrawDayMarks(p, day, at);
        }
    }
}

}  // namespace hilalix
