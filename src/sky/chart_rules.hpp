// The small rules by which the sky charts choose what to draw: the
// magnitude limit, the declination limits of the equatorial chart, the
// labels of the bright stars and the horizon panel's compass quarter.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sky/chart_projection.hpp"
#include "sky/star_catalogue.hpp"

namespace hilalix {

// A catalogue star is drawn when its magnitude x 100 is below the limit x 100
// (maxStarMagnitude 1..7): with 1 only stars brighter than 1.00.
bool StarWithinMagnitudeLimit(const StarRecord& r, std::int16_t maxStarMagnitude) noexcept;

// The star chart reads a catalogue star only when its declination degrees
// are at most 65 (either sign), and draws it only when its precessed
// declination is within 55 degrees; the same 55 holds for the bright stars.
bool StarChartReadsRecord(const StarRecord& r) noexcept;
bool OnEquatorialChart(long double precessedDecDegrees) noexcept;

// A constellation point is used on the equatorial chart when -52 < dec <= 60.
bool FigurePointOnEquatorialChart(long double decDegrees) noexcept;

// The label written beside a bright star: the name cut to its first
// labelLength characters when labelLength >= 2, the whole name when it is 1,
// none ("") when it is 0.
std::string BrightStarLabel(std::string_view name, std::uint8_t labelLength);

// The labels of a whole list of stars, each as BrightStarLabel gives it but
// longer where a shorter one would stand for two names ("Pola" and "Poll",
// not "Pol" twice): one character more until no other name of the list
// begins with it, at most the whole name.
std::vector<std::string> BrightStarLabels(const std::vector<std::string_view>& names, std::uint8_t labelLength);

// The quarter that holds an azimuth (degrees): 'E' for 45 < A <= 135, 'S'
// for 135 < A <= 225, 'W' for 225 < A <= 315, otherwise 'N'.
char ViewDirectionOfAzimuth(long double azimuth) noexcept;

// The horizon panel facing a quarter: its azimuth window and corner labels.
struct PanelWindow {
    std::int16_t centreAzimuth = 0, leftAzimuth = 270, rightAzimuth = 90;
    std::string_view leftLabel = "<W", rightLabel = "E>";
};
PanelWindow HorizonPanelWindow(char viewDirection) noexcept;

}  // namespace hilalix
