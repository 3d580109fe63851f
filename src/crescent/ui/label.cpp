#include "crescent/ui/label.hpp"

#include <cstdio>

#include "crescent/criterion_names.hpp"
#include "crescent/criterion_table.hpp"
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

// Yallop's instant: the subtitle and the first note.
struct YallopWhen {
    std::string subtitle, note;
};
YallopWhen YallopWhenOf(std::uint8_t yallopTime) {
    if (yallopTime == 0) return {"Rel Alt at sunset/Width", "Sunset= apparent sunset"};
    if (yallopTime == 1) return {"Rel Alt at best time/Width", "Best time= sunset+(4/9)*lag"};
    return {"Rel Alt when sun -5" + std::string(1, static_cast<char>(248)) + "/Width", "When sun is at -5 degrees"};
}

}  // namespace

CriterionLabelText CriterionLabelFor(std::uint8_t c, std::uint8_t yallopTime, Real6 altitudeParameter,
                                     Real6 relativeAzimuthLimit) {
    CriterionLabelText t;
    const CriterionInfo* info = FindCriterion(c);
    if (!info || c != CriterionNumber(info->id) || info->label.title.empty()) return t;
    const CriterionLabel& label = info->label;
    t.title = label.title;
    t.subtitle = label.subtitle;
    t.titleShift = label.titleShift;
    t.subtitleShift = label.subtitleShift;
    if (info->traits.usesYallopTime) {
        YallopWhen when = YallopWhenOf(yallopTime);
        t.subtitle = std::move(when.subtitle);
        t.notes.push_back({std::move(when.note), 5, 0});
    }
    if (info->traits.usesRgoLimits)
        t.subtitle = "Rel azi<" + Fixed(relativeAzimuthLimit, 3) + " & " + "Alt>" + Fixed(altitudeParameter, 2) + "  ";
    for (const CriterionLabelLine& n : label.notes) t.notes.push_back({std::string(n.text), n.offset, n.legendVerdict});
    return t;
}

void DrawCriterionLabel(Program& p, std::uint8_t criterion, Real6 altitudeParameter, Real6 relativeAzimuthLimit) {
    const CriterionLabelText t =
        CriterionLabelFor(criterion, p.settings.yallopTime, altitudeParameter, relativeAzimuthLimit);
    if (t.title.empty()) return;
    const VerdictScale scale = VerdictScaleOf(criterion);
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
        if (scale == VerdictScale::WithImprobable) {
            g.SetFillStyle(FillStyle::Solid, Black);
            g.Bar(1, 30, 400, 40);
            legend = {{"Easily visible (solid)", 7, 30, 1}, {"Visibility improbable (dotted)", 200, 30, 4}};
        } else if (scale == VerdictScale::YallopCategories) {
            g.SetFillStyle(FillStyle::Solid, Black);
            g.Bar(1, 30, 450, 50);
            legend = {{"A:easily visible", 7, 30, 1},
                      {"B:vis if perfect condition", 7, 40, 2},
                      {"C:optical aid to find moon", 230, 30, 3},
                      {"D:vis with optical aid only", 230, 40, 4}};
        }
        if (scale == VerdictScale::OdehZones) {
            g.SetFillStyle(FillStyle::Solid, Black);
            g.Bar(1, 30, 450, 50);
            legend = {{"A:visible by naked eye", 7, 30, 1},
                      {"B:optical aid, eye may", 7, 40, 2},
                      {"C:optical aid only", 230, 30, 3}};
        }
        if (scale == VerdictScale::SchaeferZones) {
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
    const int notesX = x0 - (ScaleHasCategories(scale) ? 55 : 50);
    for (const auto& n : t.notes) {
        g.OutTextXY(notesX, y0 + n.offset, n.text);
        if (n.legendVerdict != 0) DrawVerdictSymbol(p, notesX - 5, y0 + n.offset + 4, Yellow, n.legendVerdict);
    }
}

}  // namespace hilalix
