#include "crescent/ui/graph.hpp"

#include <cmath>
#include <string>

#include "common/numerics.hpp"
#include "crescent/ui/graph_layout.hpp"
#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {


// Text over a black bar of its own size.
void CaptionOnBlack(Graphics& g, int x, int y, const std::string& text) {
    g.SetFillStyle(FillStyle::Solid, Black);
    g.Bar(x, y, x + g.TextWidth(text), y + g.TextHeight(text));
    g.OutTextXY(x, y, text);
}

}  // namespace

void DrawCriterionGraph(Program& p, int left, int top, int width, int height, std::uint8_t criterion,
                        Real6 altitudeParameter) {
    const auto layout = GraphLayoutFor(criterion);
    if (!layout || width <= 0) return;
    const CriterionId id = CriterionIdOf(criterion);
    const CriterionGraphLayout& L = *layout;
    Graphics& g = *p.dev.graphics;
    const int bottom = top + height;

    g.SetLineStyle(LineStyle::Solid, 0, LineStyle::NormWidth);
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::HorizDir, 1);
    g.SetTextJustify(TextStyle::LeftText, TextStyle::TopText);
    g.SetColor(Yellow);
    g.Rectangle(left, top, left + width, bottom);

    const Real6 sx = static_cast<long double>(width) / (L.xMax - L.xMin);
    const Real6 sy = static_cast<long double>(height) / (L.yMax - L.yMin);
    auto column = [&](long double x) { return left + NearestInt(sx * x); };
    auto row = [&](long double y) { return bottom - NearestInt(sy * y); };

    // End values of the axes.
    const std::string xMax = std::to_string(L.xMax), xMin = std::to_string(L.xMin);
    const std::string yMax = std::to_string(L.yMax), yMin = std::to_string(L.yMin);
    g.OutTextXY(left + width - g.TextWidth(xMax) / 2, bottom + 8, xMax);
    g.OutTextXY(left - g.TextWidth(xMin) / 2, bottom + 8, xMin);
    g.OutTextXY(left - g.TextWidth(yMax), top, yMax);
    g.OutTextXY(left - g.TextWidth(yMin), bottom - g.TextHeight(yMin) / 2, yMin);

    // Captions: x below the frame, y upright along its left edge.
    const std::string xCaption(L.xCaption), yCaption(L.yCaption);
    CaptionOnBlack(g, left + (width - g.TextWidth(xCaption)) / 2, bottom + (L.captionBelowNumbers ? 16 : 4), xCaption);
    const int captionY = top + (height - g.TextWidth(yCaption)) / 2;
    g.SetFillStyle(FillStyle::Solid, Black);
    g.Bar(left - 4 - g.TextHeight(yCaption), captionY, left - 4, captionY + g.TextWidth(yCaption));
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::VertDir, 1);
    g.OutTextXY(left - 4, captionY, yCaption);
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::HorizDir, 1);

    // Ticks.
    for (int v = L.xMin; v <= L.xMax; ++v)
        if (v % L.xStep == 0) g.Line(column(v - L.xMin), bottom, column(v - L.xMin), bottom - 3);
    for (int v = L.yMin; v <= L.yMax; ++v)
        if (v % L.yStep == 0) g.Line(left, row(v - L.yMin), left + 2, row(v - L.yMin));

    const bool colour = p.settings.monitorType == 'C';
    const int curveColour = colour ? LightRed : Yellow;
    const int secondColour = colour ? LightMagenta : Yellow;

    switch (id) {
        case CriterionId::IbnTariq: {  // Ibn Tariq: the line through lag 40 / 15 degrees and 48 / 11.25, then level
            auto lag = [&](long double minutes) { return left + NearestInt(sx * (minutes - 30.0L)); };
            g.SetColor(curveColour);
            g.Line(lag(40), row(15), lag(48), row(11.25L));
            g.Line(lag(48), row(11.25L), lag(60), row(11.25L));
            break;
        }
        case CriterionId::Rgo67: {  // RGO 67: the optimum along the left edge, from the minimum altitude up
            g.SetColor(curveColour);
            g.Line(left, row(altitudeParameter), left, row(15));
            g.Circle(column(0), row(altitudeParameter), 3);
            break;
        }
        case CriterionId::Shaukat: {  // Shaukat: a / 12.7 + W / 1.2 = 1 down to a = 3.4, then level
            g.SetColor(curveColour);
            g.Line(column(0), row(12.7L), column(0.8787L), row(3.4L));
            g.Line(column(0.8787L), row(3.4L), column(4), row(3.4L));
            break;
        }
        case CriterionId::Mabims:
        case CriterionId::Turkey2016: {  // MABIMS, Turkey 2016: the corner of the two minimum values
            const long double elongation = ThresholdOf(id, "Elong"), altitude = ThresholdOf(id, "Alt");
            g.SetColor(curveColour);
            g.Line(column(elongation), row(15), column(elongation), row(altitude));
            g.Line(column(elongation), row(altitude), column(20), row(altitude));
            break;
        }
        default: break;
    }
    if (id == CriterionId::Odeh) {  // Odeh: the limits of zones A, B and C, each where it is above 0
        for (int px = 0; px <= width; ++px) {
            const long double x = static_cast<long double>(px) * (L.xMax - L.xMin) / width;
            for (int k = 0; k < 3; ++k) {
                const long double y = GraphOdehCurve(x, k);
                if (y > 0.0L) g.PutPixel(left + px, row(y), curveColour);
            }
        }
        g.SetColor(White);
        g.OutTextXY(left + 2, row(GraphOdehCurve(0.1L, 0)), "A");
        g.OutTextXY(left + 2, row(GraphOdehCurve(0.1L, 1)), "B");
        g.OutTextXY(left + 2, row(GraphOdehCurve(0.1L, 2)), "C");
        return;
    }
    if (!GraphHasPolynomialCurve(id)) return;

    for (int px = 0; px <= width; ++px) {
        const Real6 x = static_cast<long double>(px) * (L.xMax - L.xMin) / width;
        if (id == CriterionId::Yallop || id == CriterionId::YallopPublished) {
            g.SetColor(px == 1 ? White : Yellow);
            for (int k = 0; k < 4; ++k) {
                const Real6 y = GraphYallopCurve(x, k);
                if (y > 0.0L) g.PutPixel(left + px, row(y), curveColour);
            }
            if (px == 1) {  // the curves' letters, whether or not the curve is above 0 here
                g.OutTextXY(left, row(GraphYallopCurve(x, 0)), "A");
                g.OutTextXY(left, row(GraphYallopCurve(x, 1)), "B");
                g.OutTextXY(left, row(GraphYallopCurve(x, 2)) - 1, "C");
                g.OutTextXY(left, row(GraphYallopCurve(x, 3)) + 3, "D");
            }
            continue;
        }
        const auto y = GraphCurve(id, x);
        if (y) g.PutPixel(left + px, row(Real6(*y)), curveColour);
        if (id == CriterionId::Saao) g.PutPixel(left + px, row(Real6(GraphSaaoUpperCurve(x))), secondColour);
    }
}

}  // namespace hilalix
