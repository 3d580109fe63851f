#include "scan/ui/scan_status.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "crescent/ui/graph.hpp"
#include "crescent/ui/label.hpp"
#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "state/program.hpp"
#include "state/scan_state.hpp"
#include "time/formatting.hpp"

namespace hilalix {
namespace {

constexpr long double kDegreesPerRadian = 57.295779513082320876798154814105170332L;

std::string Fixed(long double v, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, v);
    return buffer;
}

std::string DateText(const DateTime& d) {
    return std::to_string(d.day) + " " + MonthAbbreviation(d.month) + " " + std::to_string(d.year);
}

void TextOnBlack(Graphics& g, int x, int y, const std::string& text) {
    g.SetFillStyle(FillStyle::Solid, Black);
    g.Bar(x, y, x + g.TextWidth(text), y + g.TextHeight(text));
    g.OutTextXY(x, y, text);
}

void Blank(Graphics& g, int x1, int y1, int x2, int y2) {
    g.SetFillStyle(FillStyle::Solid, Black);
    g.Bar(x1, y1, x2, y2);
}

std::string SunsetLabel(const Program& p) {
    return std::string(p.settings.sunsetKind == 'A' ? "Apparent " : "Geometric ") + "Sunset ";
}

void Header(Program& p, Graphics& g) {
    const ScanState& s = p.scan;
    const int right = g.GetMaxX();
    const std::string text = "New Moon: " + std::to_string(s.conjunctionDay) + " " +
                             MonthAbbreviation(s.conjunctionMonth) + " " + std::to_string(s.conjunctionYear);
    const std::string time = SexagesimalText(s.conjunctionHoursTd, 'h', 'm', 's');
    const std::string& credit = p.shell.ScreenCreditLine;
    g.SetColor(LightGreen);
    if (p.settings.mapType == 0) {
        TextOnBlack(g, 2, 3, text);
        TextOnBlack(g, 200, 3, time);
        TextOnBlack(g, 290, 3, " TD");
        g.SetColor(White);
        Blank(g, right - 200, 2, right - 1, 15);
        g.OutTextXY(right - 2 - 8 * static_cast<int>(credit.size()), 3, credit);
        return;
    }
    TextOnBlack(g, right - 210, 5, text);
    TextOnBlack(g, right - 130, 15, time);
    TextOnBlack(g, right - 40, 15, " TD");
    g.SetColor(White);
    Blank(g, 4, 3, g.TextWidth(credit) + 2, 15);
    g.OutTextXY(5, 5, credit);
    DrawCriterionGraph(p, right - 175, 120, 145, 90, p.settings.criterion, p.settings.criterionParameter);
}

void ScanDateLine(Program& p, Graphics& g) {
    const std::string text = "Scanning on: " + DateText(p.time.CurrentDateTime) + "   ";
    g.SetColor(LightRed);
    if (p.settings.mapType == 0) {
        g.SetViewPort(1, 15, 200, 25, true);
        g.ClearViewPort();
        g.OutTextXY(1, 1, text);
        return;
    }
    const int right = g.GetMaxX();
    Blank(g, right - 210, 35, right, 45);
    g.OutTextXY(right - 210, 35, text);
}

void SightingPanel(Program& p, Graphics& g) {
    const ScanState& s = p.scan;
    const int right = g.GetMaxX(), bottom = g.GetMaxY();
    g.SetColor(LightCyan);
    TextOnBlack(g, 5, bottom - 65,
                std::string(p.settings.topocentric == 1 ? "Topocentric" : "Geocentric") +
                    (p.settings.refraction == 1 ? "  Refraction ON" : "  Refraction OFF"));
    g.SetColor(LightRed);
    // Above the age legend.
    if (s.scanInProgress == 1) {
        if (p.settings.mapType == 0) {
            TextOnBlack(g, right - 190, bottom - 80, "Scan terminated by user");
        } else {
            TextOnBlack(g, right - 210, bottom - 110, "Scan terminated by user");
        }
    }
    if (p.settings.mapType == 0) Blank(g, 5, bottom - 50, 400, p.scan.geometry.mapHeight - 10);
    g.SetColor(LightRed);
    g.OutTextXY(5, bottom - 50, "MOST [E]AST/");
    g.SetColor(LightGreen);
    g.OutTextXY(100, bottom - 50, "[Y]OUNGEST SIGHTING:");
    if (s.anyVisible == 0) {
        g.OutTextXY(5, bottom - 30, "No values yet!");
        return;
    }
    // The lines of both sightings, as far as the font makes them run, so
    // that E and Y leave nothing of the other sighting's lines.
    int linesRight = 420;
    for (const SightingDetails* d : {&s.mostEastDetails, &s.youngestDetails}) {
        linesRight = std::max({linesRight, 5 + g.TextWidth(SightingAnglesText(*d)), 5 + g.TextWidth(SightingAgeText(*d)),
                               240 + g.TextWidth(SunsetLabel(p)),
                               375 + g.TextWidth(SexagesimalText(d->sunsetLocal, 'h', 'm', 's'))});
    }
    Blank(g, 4, bottom - 42, linesRight, bottom - 20);
    g.SetColor(LightRed);
    g.OutTextXY(265, bottom - 50, SightingPositionText(s.mostEastLatitude, s.mostEastLongitude));
    g.SetColor(LightGreen);
    g.OutTextXY(330, bottom - 50, "/" + SightingPositionText(s.youngestLatitude, s.youngestLongitude));

    const bool east = s.sightingShown == 1;
    const SightingDetails& d = east ? s.mostEastDetails : s.youngestDetails;
    g.SetColor(east ? LightRed : LightGreen);
    g.OutTextXY(5, bottom - 40, SightingAnglesText(d));
    g.OutTextXY(5, bottom - 30, SightingAgeText(d));
    g.OutTextXY(240, bottom - 30, SunsetLabel(p));
    g.OutTextXY(375, bottom - 30, SexagesimalText(d.sunsetLocal, 'h', 'm', 's'));
}

}  // namespace

std::string SightingPositionText(int latitude, int longitude) {
    auto part = [](int v, char pos, char neg) {
        std::string t = std::to_string(std::abs(v));
        if (v < 0) t += neg;
        if (v > 0) t += pos;
        return t;
    };
    return part(latitude, 'N', 'S') + " " + part(longitude, 'E', 'W');
}

std::string SightingAnglesText(const SightingDetails& d) {
    return "Azi " + Fixed(d.moonAzimuth, 2) + "   Alt " + Fixed(d.moonAltitude, 2) + "   Rel Azi " +
           Fixed(d.relativeAzimuth, 2) + "   Elong " + Fixed(d.elongation * kDegreesPerRadian, 2);
}

std::string SightingAgeText(const SightingDetails& d) {
    return "Age " + Fixed(d.ageDays * 24.0L, 2) + " hr" + "   Lag " + Fixed(d.lagMinutes, 1) + " min";
}

void ShowScanTexts(Program& p) {
    ShowScanStatus(p, 1, 0);
    ShowScanStatus(p, 2, 1);
    ShowScanStatus(p, 3, 0);
}

void ShowScanStatus(Program& p, int kind, int withLabel) {
    Graphics& g = *p.dev.graphics;
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::HorizDir, 1);
    g.SetTextJustify(TextStyle::LeftText, TextStyle::TopText);
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
    switch (kind) {
        case 1: Header(p, g); break;
        case 2: ScanDateLine(p, g); break;
        case 3: SightingPanel(p, g); break;
        default: break;
    }
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
    if (withLabel == 1) {
        // RGO 67's label names the minimum altitude its test uses.
        DrawCriterionLabel(p, p.settings.criterion, p.settings.rgoMinMoonAltitude, p.settings.rgoMaxRelativeAzimuth);
    }
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
}

}  // namespace hilalix
