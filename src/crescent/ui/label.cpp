#include "crescent/ui/label.hpp"

#include <cstdio>

#include "crescent/ui/label_symbol.hpp"
#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

std::string Fixed(long double v, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, v);
    return buffer;
}

std::vector<CriterionLabelNote> AboveBelow(std::string first, int o1, int o2, int o3) {
    return {{std::move(first), o1, 0}, {"Above line: visible", o2, 0}, {"Below line: not visible", o3, 0}};
}

// Yallop's notes: when the test applies, then the legend of his categories.
std::vector<CriterionLabelNote> YallopNotes(std::string when, bool aboveLine) {
    std::vector<CriterionLabelNote> notes = {{std::move(when), 5, 0}};
    if (aboveLine) notes.push_back({"Above line...", 20, 0});
    notes.insert(notes.end(), {{"A:easily visible", 30, 1},
                               {"B:vis if perfect condition", 40, 2},
                               {"C:optical aid to find moon", 50, 3},
                               {"D:vis with optical aid only", 60, 4},
                               {"Below line D:not visible", 70, 0}});
    return notes;
}

}  // namespace

CriterionLabelText CriterionLabelFor(std::uint8_t c, std::uint8_t yallopTime, Real6 altitudeParameter,
                                     Real6 relativeAzimuthLimit) {
    const std::string zenith = "Sunset: zenith angle=90";
    CriterionLabelText t;
    switch (c) {
        case 0: t = {"Criterion: BABYLONIAN ", "Age>24h & Lag>48m", 50, 50, {}}; break;
        case 1: t = {"Criterion: IBN TARIQ ", "Moon Alt at sunset/Lag", 35, 45, AboveBelow(zenith, 10, 20, 30)}; break;
        case 2:
            t = {"Criterion: FOTHERINGHAM", "Moon Alt at sunset/Rel azi", 35, 50, AboveBelow(zenith, 10, 20, 30)};
            break;
        case 3: t = {"Criterion: MAUNDER ", "Moon Alt at sunset/Rel azi", 10, 50, AboveBelow(zenith, 10, 20, 30)}; break;
        case 4:
            t = {"Criterion: INDIAN/SCHOCH ", "Moon Alt at sunset/Rel azi", 40, 50, AboveBelow(zenith, 10, 20, 30)};
            break;
        case 5: t = {"Criterion: BRUIN ", "Moon Alt@sunset/Cres Width", 15, 55, AboveBelow(zenith, 20, 30, 40)}; break;
        case 6: t = {"Criterion: ILYAS_A ", "Moon Alt at sunset/Elong", 15, 50, AboveBelow(zenith, 10, 20, 30)}; break;
        case 7:
            t = {"Criterion: ILYAS_B ", "Moonset Lag/Latitude", 15, 25,
                 AboveBelow("(Uncertain at lat>50 deg)", 0, 20, 30)};
            break;
        case 8: t = {"Criterion: ILYAS_C ", "Moon Alt at sunset/Rel Azi", 15, 50, AboveBelow(zenith, 10, 20, 30)}; break;
        case 9:
            t = {"Criterion: RGO SHEET 67",
                 "Rel azi<" + Fixed(relativeAzimuthLimit, 3) + " & " + "Alt>" + Fixed(altitudeParameter, 2) + "  ",
                 40,
                 50,
                 {{"Sunset=apparent sunset", 0, 0}, {"On line: optimum sighting", 10, 0}}};
            break;
        case 10:
            t = {"Criterion: SAAO ",
                 "Moon alt at sunset/Rel Azi",
                 0,
                 50,
                 {{"Altitude to lower limb", 0, 0},
                  {"Sunset=apparent sunset", 10, 0},
                  {"Above upper line: visible", 20, 1},
                  {"Between lines: improbable", 30, 4},
                  {"Below lower line: imposs", 40, 0}}};
            break;
        case 11:
            t = {"Criterion: SHAUKAT ",
                 "Moon Alt@sunset/Cres Width",
                 15,
                 55,
                 {{"Altitude to lower limb", 10, 0},
                  {"Sunset=apparent sunset", 20, 0},
                  {"Above line: visible", 30, 0},
                  {"Below line: not visible", 40, 0}}};
            break;
        case 12: {
            std::string subtitle, when;
            if (yallopTime == 0) {
                subtitle = "Rel Alt at sunset/Width";
                when = "Sunset= apparent sunset";
            } else if (yallopTime == 1) {
                subtitle = "Rel Alt at best time/Width";
                when = "Best time= sunset+(4/9)*lag";
            } else {
                subtitle = "Rel Alt when sun -5" + std::string(1, static_cast<char>(248)) + "/Width";
                when = "When sun is at -5 degrees";
            }
            // This program's own variant of Yallop's q, told apart from his published method (14).
            t = {"Criterion: YALLOP VARIANT ", subtitle, 45, 55, YallopNotes(when, true)};
            break;
        }
        case 13:
            t = {"Criterion: SCHAEFER 1988 ",
                 "Contrast model: best dm",
                 35,  // a longer title than the others': the split map's panel ends at the screen's edge
                 55,
                 {{"Sunset to moonset", 5, 0},
                  {"A:seen by naked eye", 30, 1},
                  {"B:optical aid helps", 40, 2},
                  {"C:optical aid only", 50, 3},
                  {"Else: not visible", 60, 0}}};
            break;
        case 14:
            t = {"Criterion: YALLOP 1997 ", "Geo ARCV at best time/W'", 15, 55,
                 YallopNotes("Best time= sunset+(4/9)*lag", false)};
            t.notes.insert(t.notes.begin() + 1, {"As Yallop published it", 15, 0});
            break;
        case 15:
            t = {"Criterion: ODEH 2004 ",
                 "Topo ARCV at best time/W",
                 15,
                 55,
                 {{"Best time= sunset+(4/9)*lag", 5, 0},
                  {"A:visible by naked eye", 30, 1},
                  {"B:optical aid, eye may", 40, 2},
                  {"C:optical aid only", 50, 3},
                  {"Below line C:not visible", 60, 0}}};
            break;
        case 16:
        case 17: {
            const bool mabims = c == 16;
            t = {mabims ? "Criterion: MABIMS 2021 " : "Criterion: TURKEY 2016 ",
                 mabims ? "Alt>=3 & Elong>=6.4" : "Alt>=5 & Elong>=8",
                 15,
                 40,
                 {{"Sunset=apparent sunset", 10, 0}, {"Alt topocentric", 20, 0}, {"Elong geocentric", 30, 0}}};
            break;
        }
        case 18:
            t = {"Criterion: UMM AL-QURA ",
                 "Makkah: conj & moonset",
                 15,
                 45,
                 {{"Conjunction before sunset", 10, 0}, {"and moonset after sunset", 20, 0}, {"both at Makkah", 30, 0}}};
            break;
        default: break;  // any other number: no label
    }
    return t;
}

void DrawCriterionLabel(Program& p, std::uint8_t criterion, Real6 altitudeParameter, Real6 relativeAzimuthLimit) {
    const CriterionLabelText t =
        CriterionLabelFor(criterion, p.settings.yallopTime, altitudeParameter, relativeAzimuthLimit);
    if (t.title.empty()) return;
    Graphics& g = *p.dev.graphics;
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::HorizDir, 1);
    g.SetTextJustify(TextStyle::LeftText, TextStyle::TopText);
    const int right = g.GetMaxX();

    if (p.settings.mapType == 0) {
        // Over the map: on a cleared line, as the legends on their bars.
        const int length = static_cast<int>(t.title.size() + t.subtitle.size()) + 2;
        g.SetFillStyle(FillStyle::Solid, Black);
        g.Bar(right - 8 * length - 1, 14, right, 15 + g.TextHeight(t.title));
        g.OutTextXY(right - 8 * length, 15, t.title + "- " + t.subtitle);
        struct Legend {
            const char* text;
            int x, y, verdict;
        };
        std::vector<Legend> legend;
        if (criterion == 10) {
            g.SetFillStyle(FillStyle::Solid, Black);
            g.Bar(1, 30, 400, 40);
            legend = {{"Easily visible (solid)", 7, 30, 1}, {"Visibility improbable (dotted)", 200, 30, 4}};
        } else if (criterion == 12 || criterion == 14) {
            g.SetFillStyle(FillStyle::Solid, Black);
            g.Bar(1, 30, 450, 50);
            legend = {{"A:easily visible", 7, 30, 1},
                      {"B:vis if perfect condition", 7, 40, 2},
                      {"C:optical aid to find moon", 230, 30, 3},
                      {"D:vis with optical aid only", 230, 40, 4}};
        }
        if (criterion == 15) {
            g.SetFillStyle(FillStyle::Solid, Black);
            g.Bar(1, 30, 450, 50);
            legend = {{"A:visible by naked eye", 7, 30, 1},
                      {"B:optical aid, eye may", 7, 40, 2},
                      {"C:optical aid only", 230, 30, 3}};
        }
        if (criterion == 13) {
            g.SetFillStyle(FillStyle::Solid, Black);
            g.Bar(1, 30, 450, 50);
            legend = {{"A:seen by naked eye", 7, 30, 1},
                      {"B:optical aid helps", 7, 40, 2},
                      {"C:optical aid only", 230, 30, 3}};
        }
        g.SetColor(Yellow);
        for (const auto& l : legend) {
            g.OutTextXY(l.x, l.y, l.text);
            DrawVerdictSymbol(p, l.x - 5, l.y + 4, Yellow, l.verdict);
        }
        return;
    }

    const int x0 = right - 160, y0 = 240;
    g.OutTextXY(x0 - t.titleShift, 90, t.title);
    g.SetColor(Yellow);
    g.OutTextXY(x0 - t.subtitleShift, 100, t.subtitle);
    const int notesX = x0 - (criterion == 12 || criterion == 13 || criterion == 14 || criterion == 15 ? 55 : 50);
    for (const auto& n : t.notes) {
        g.OutTextXY(notesX, y0 + n.offset, n.text);
        if (n.legendVerdict != 0) DrawVerdictSymbol(p, notesX - 5, y0 + n.offset + 4, Yellow, n.legendVerdict);
    }
}

}  // namespace hilalix
