#include "sky/ui/star_layers.hpp"

#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "sky/bright_stars.hpp"
#include "sky/chart_rules.hpp"
#include "sky/constellations.hpp"
#include "sky/precession.hpp"
#include "sky/star_files.hpp"
#include "sky/star_symbol.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

bool Inside(const ChartPoint& pt, const ChartFrame& f) {
    return 0 < pt.x && pt.x < f.width && 0 < pt.y && pt.y < f.height;
}

void WriteLabel(Graphics& g, const ChartPoint& pt, const std::string& label) {
    if (!label.empty()) g.OutTextXY(pt.x + 3, pt.y, label);
}

// The figures stay dark blue; their names would not be read in it on black.
void WriteConstellationName(Graphics& g, const ChartPoint& at, const std::string& name) {
    const int colour = g.GetColor();
    g.SetColor(LightCyan);
    g.OutTextXY(at.x, at.y, name);
    g.SetColor(colour);
}

}  // namespace

void SetChartPrecession(Program& p) {
    const DateTime& d = p.time.CurrentDateTime;
    SetPrecessionEpochs(p, 2000, 1, 1.0L, d.year, d.month, d.day);
}

void DrawStarSymbol(Program& p, int x, int y, long double magnitude, char marker, int colour) {
    Graphics& g = *p.dev.graphics;
    const StarSymbol s = StarSymbolPixels(magnitude, marker);
    for (int i = 0; i < s.count; ++i) g.PutPixel(x + s.pixels[i].dx, y + s.pixels[i].dy, colour);
}

void PlotBrightStars(Program& p, const ChartFrame& frame, const SkyView& view, std::uint8_t labelLength) {
    Graphics& g = *p.dev.graphics;
    g.SetColor(White);
    SetChartPrecession(p);
    const BrightStarList& list = LoadedStarFiles(p).brightStars;
    std::vector<std::string_view> names;
    for (const BrightStar& star : list.stars) names.push_back(star.name);
    const std::vector<std::string> labels = BrightStarLabels(names, labelLength);
    for (std::size_t i = 0; i < list.stars.size(); ++i) {
        const BrightStar& star = list.stars[i];
        const std::uint8_t keepRange = star.rightAscension < 0 ? 1 : 0;
        const PrecessedHoursDegrees r =
            PrecessHoursDegrees(p.sky.precession, star.rightAscension, star.declination, keepRange);
        const ChartPoint pt = ProjectToChart(frame, view, r.rightAscension, r.declination);
        switch (frame.projection) {
            case ChartProjection::Equatorial:
                if (!OnEquatorialChart(r.declination)) continue;
                DrawStarSymbol(p, pt.x, pt.y, star.magnitude, ' ', White);
                break;
            case ChartProjection::HorizonPanel:
                if (!(pt.altitude > 0.0L) || !pt.inWindow) continue;
                if (Inside(pt, frame)) DrawStarSymbol(p, pt.x, pt.y, star.magnitude, ' ', White);
                break;
            case ChartProjection::AllSkyDisc:
                if (!(pt.altitude > 0.0L)) continue;
                DrawStarSymbol(p, pt.x, pt.y, star.magnitude, ' ', White);
                break;
        }
        WriteLabel(g, pt, labels[i]);
        if (frame.projection == ChartProjection::HorizonPanel && p.shell.AbortFlag == 1) return;
    }
}

bool DrawConstellationStep(Program& p, long double ra, long double dec, int pen, const ChartFrame& frame,
                           const SkyView& view, bool solid, ConstellationPen& state) {
    Graphics& g = *p.dev.graphics;
    if (pen == 1) {
        state.lastRightAscension = ra;
        state.lastDeclination = dec;
    }
    g.SetLineStyle(solid ? LineStyle::Solid : LineStyle::Dotted, 0, LineStyle::NormWidth);
    bool keepGoing = true;
    auto project = [&](long double r, long double d) { return ProjectToChart(frame, view, r, d); };
    switch (frame.projection) {
        case ChartProjection::Equatorial:
            if (FigurePointOnEquatorialChart(dec)) {
                const ChartPoint here = project(ra, dec);
                if (pen == 9) {
                    WriteConstellationName(g, here, state.abbreviation);
                } else {
                    const ChartPoint last = project(state.lastRightAscension, state.lastDeclination);
                    g.Line(last.x, last.y, here.x, here.y);
                }
            }
            break;
        case ChartProjection::HorizonPanel: {
            const ChartPoint here = project(ra, dec);
            if (here.altitude > -10.0L && here.inWindow) {
                if (pen == 9) {
                    WriteConstellationName(g, here, state.abbreviation);
                } else {
                    const ChartPoint last = project(state.lastRightAscension, state.lastDeclination);
                    g.Line(last.x, last.y, here.x, here.y);
                }
            }
            keepGoing = p.shell.AbortFlag != 1;
            break;
        }
        case ChartProjection::AllSkyDisc: {
            const ChartPoint here = project(ra, dec);
            const ChartPoint last = project(state.lastRightAscension, state.lastDeclination);
            if (pen == 9) {
                if (here.altitude > 0.0L) WriteConstellationName(g, here, state.abbreviation);
            } else if (here.altitude > 0.0L && last.altitude > 0.0L) {
                g.Line(last.x, last.y, here.x, here.y);
            }
            break;
        }
    }
    if (pen != 9) {
        state.lastRightAscension = ra;
        state.lastDeclination = dec;
    }
    return keepGoing;
}

void PlotConstellations(Program& p, const ChartFrame& frame, const SkyView& view, std::int8_t namesOn) {
    Graphics& g = *p.dev.graphics;
    SetChartPrecession(p);
    const ConstellationData& data = LoadedStarFiles(p).constellations;
    g.SetLineStyle(LineStyle::Solid, 0, LineStyle::NormWidth);
    g.SetColor(Blue);
    ConstellationPen pen;
    if (namesOn == 1) {
        for (const ConstellationName& name : data.names) {
            const PrecessedHoursDegrees r =
                PrecessHoursDegrees(p.sky.precession, name.rightAscension, name.declination, 0);
            pen.abbreviation = name.abbreviation;
            if (!DrawConstellationStep(p, r.rightAscension, r.declination, 9, frame, view, true, pen)) return;
        }
    }
    for (const ConstellationFigure& figure : data.figures) {
        int counter = 0;
        for (const ConstellationPoint& point : figure.points) {
            const PrecessedHoursDegrees r =
                PrecessHoursDegrees(p.sky.precession, point.rightAscension, point.declination, 1);
            const int penCode = ++counter == 1 ? 1 : 0;
            if (!DrawConstellationStep(p, r.rightAscension, r.declination, penCode, frame, view, point.solid, pen))
                return;
        }
    }
}

}  // namespace hilalix
