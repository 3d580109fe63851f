#include "hijri/ui/trizonal_calendar_draw.hpp"

#include <cmath>
#include <string>

#include "crescent/ui/criterion_name_writers.hpp"
#include "hijri/ui/calendar_screen_parts.hpp"
#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "platform/text_screen.hpp"
#include "scan/ui/map_draw.hpp"
#include "state/program.hpp"
#include "time/ui/writers.hpp"
#include "tui/graphics_mode.hpp"
#include "tui/key_bars.hpp"

namespace hilalix {
namespace {

constexpr const char* kTitle = "TRIZONAL HIJRI CALENDAR BASED ON PREDICTED CRESCENT VISIBILITY";

std::string RowLabel(const TrizonalCalendarRow& row) {
    return "1 " + row.monthName + " " + std::to_string(row.year) + " AH";
}

int Nearest(long double v) { return static_cast<int>(std::nearbyint(v)); }

// The zones' colours on the map: light cyan, light red, light magenta.
constexpr int ZoneColour(int zone) { return zone + 10; }  // zone 1..3

}  // namespace

void DrawTrizonalCalendarText(Program& p, const TrizonalCalendarPage& page) {
    TextScreen& s = *p.dev.screen;
    DrawCalendarTextFrame(p);
    s.TextColor(LightGreen);
    s.WriteLn();
    s.Write(std::string(" ") + kTitle);
    s.WriteLn();
    s.WriteLn();
    s.Write(" Hijri month                    Zone A           Zone B          Zone C");
    s.WriteLn();
    s.Write("                                (West)          (Central)        (East)");
    s.WriteLn();

    for (int z = 1; z <= 3; ++z) {
        s.GotoXY(1, 7);
        for (const TrizonalCalendarRow& row : page.rows) {
            if (z == 1) {
                s.TextColor(LightRed);
                s.Write(" " + RowLabel(row));
            }
            s.TextColor(White);
            s.GotoXY(16 * z + 15, s.WhereY());
            DateFromDayNumber(p, row.starts[z - 1].FirstDayEnds(), 1);
            s.WriteLn();
        }
    }
    DrawCalendarTextFooter(p);
}

void DrawTrizonalCalendarMap(Program& p, const TrizonalCalendarPage& page) {
    Graphics& g = *p.dev.graphics;
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
    g.ClearViewPort();
    DrawFlatMap(p);
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::HorizDir, 1);
    g.SetTextJustify(TextStyle::LeftText, TextStyle::TopText);
    g.SetColor(LightGreen);
    g.OutTextXY(1, 1, kTitle);
    g.SetColor(White);
    g.OutTextXY(1, 16, p.shell.ScreenCreditLine);
    g.SetColor(LightGray);
    const std::string criterionLabel = "Criterion: ";
    g.OutTextXY(350, 16, criterionLabel);
    g.MoveTo(350 + g.TextWidth(criterionLabel), 16);
    CriterionLongName(p, p.settings.criterion);

    const MapGeometry& m = p.scan.geometry;
    const int bottom = g.GetMaxY();
    constexpr long double kCentres[] = {0.26L, 0.55L, 0.84L};  // of the map width
    const int centreY = bottom / 3 + 15;
    const int radiusX = Nearest(m.mapWidth / 6.4L);
    const int radiusY = Nearest(m.mapHeight / 3.36L);
    for (int z = 1; z <= 3; ++z) {
        g.SetColor(ZoneColour(z));
        g.Ellipse(Nearest(m.mapWidth * kCentres[z - 1]), centreY, 0, 360, radiusX, radiusY);
    }

    // Zone labels over the date columns; dates at 180, 332 and 484.
    const int labelX[] = {216, 180 * 2 - 10, 180 * 3 - 22};
    for (int z = 1; z <= 3; ++z) {
        const int x = 180 * z - 28 * (z - 1);
        g.SetColor(ZoneColour(z));
        g.OutTextXY(labelX[z - 1], bottom - 150, kHijriZones[z - 1].mapLabel);
        int n = 1;
        for (const TrizonalCalendarRow& row : page.rows) {
            const int y = bottom - 145 + 10 * n++;
            if (z == 1) {
                g.SetColor(Yellow);
                g.OutTextXY(1, y, RowLabel(row));
                g.SetColor(ZoneColour(z));
            }
            DateFromDayNumber(p, row.starts[z - 1].FirstDayEnds(), 3, x, y);
        }
    }
    DrawGraphicsKeyBar(*p.dev.graphics, TrizonalMapKeyBar());
}

}  // namespace hilalix
