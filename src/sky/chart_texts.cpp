#include "sky/chart_texts.hpp"

#include "ephemeris/coordinates.hpp"
#include "sky/chart_bodies.hpp"
#include "time/formatting.hpp"

namespace hilalix {
namespace {

// A value with the given decimals and no padding.
std::string Decimals(long double v, int decimals) { return FixedPointText(v, 0, decimals); }

std::string TimeLine(const ChartTextInputs& in) {
    const DateTime& t = in.shown;
    std::string s = std::to_string(t.hour) + "h " + std::to_string(t.minute) + "m " + std::to_string(t.second) + "s";
    if (in.summerTime) s += " *";
    return s + (in.universal ? " UT" : " LT");
}

std::string DateLine(const DateTime& t) {
    return std::to_string(t.day) + " " + MonthAbbreviation(t.month) + " " + std::to_string(t.year);
}

std::string ModelLine(const ChartTextInputs& in) { return in.topocentric ? "Topocentric" : "Geocentric"; }

}  // namespace

StarChartTexts ComputeStarChartTexts(const ChartTextInputs& in, const ChartBodies& b) {
    StarChartTexts t;
    t.timeLine = TimeLine(in);
    t.dateLine = "     " + DateLine(in.shown);
    t.modelLine = ModelLine(in);
    t.moonLine = "Moon Dec: " + Decimals(b.moon.declination, 3) + ", RA: " + Decimals(b.moon.rightAscension, 3) + " ";
    t.sunLine = "Sun  Dec: " + Decimals(b.sun.declination, 3) + ", RA: " + Decimals(b.sun.rightAscension, 3) + " ";
    t.phaseLine = "Phase: " + Decimals(b.moonIlluminatedFraction, 4);
    t.limbLine = "Bright limb angle: " + Decimals(b.brightLimbAngle / kDegree, 3);
    return t;
}

LocalSkyTexts ComputeLocalSkyTexts(const ChartTextInputs& in, const ChartBodies& b) {
    LocalSkyTexts t;
    t.timeLine = TimeLine(in);
    t.dateLine = DateLine(in.shown);
    t.modelLine = ModelLine(in);
    t.refractionLine = in.refraction ? "Refraction ON" : "Refraction OFF";
    t.moonAltitude = "Moon Alt: " + Decimals(b.moon.altitude, 3);
    t.moonAzimuth = "Moon Azi: " + Decimals(b.moon.azimuth, 3);
    t.sunAltitude = "Sun Alt: " + Decimals(b.sun.altitude, 3);
    t.sunAzimuth = "Sun Azi: " + Decimals(b.sun.azimuth, 3);
    return t;
}

}  // namespace hilalix
