// The old crescent in the morning sky: its last visibility before new moon.
// The criteria whose authors give a morning form are judged by it: Yallop
// (his q at the best time before sunrise, Tb = sunrise - 4/9 lag with the
// lag = sunrise - moonrise, as NAO Technical Note 69 treats his morning
// observations), Odeh (the same best time, topocentric), and by symmetry the
// altitude and elongation rules (MABIMS, Turkey 2016) at sunrise and
// Schaefer's model from moonrise to sunrise. The others have no morning form.
#pragma once
#include <vector>

#include "crescent/criterion_comparison.hpp"

namespace hilalix {

struct Program;

// Yallop's best time before sunrise (hours): sunrise - 4/9 (sunrise - moonrise).
constexpr long double MorningBestTime(long double sunrise, long double moonrise) noexcept {
    return sunrise - 4.0L / 9.0L * (sunrise - moonrise);
}

// True for the criteria judged in the morning.
bool CriterionHasMorningForm(CriterionId c) noexcept;

struct MorningCrescent {
    bool noSunrise = false;         // no sunrise on the date
    bool moonrise = false;          // a moonrise on the date before sunrise (lag > 0)
    long double sunriseUt = 0, moonriseUt = 0, bestTimeUt = 0;  // hours UT of the date
    long double sunriseLocal = 0;   // hours, local standard time
    long double lagMinutes = 0;     // sunrise - moonrise
    // At sunrise: the Moon's topocentric airless altitude, the geocentric elongation.
    long double moonAltitude = 0, elongation = 0;
    // At the best time: Yallop's geocentric ARCV, ARCL, W' and q; Odeh's
    // topocentric ARCV, ARCL, W and V (degrees, arc-minutes).
    long double arcv = 0, arcl = 0, width = 0, q = 0;
    long double topoArcv = 0, topoArcl = 0, topoWidth = 0, odehV = 0;
    long double topoSemiDiameter = 0;  // arc-minutes
    std::vector<CriterionComparisonRow> rows;  // criteria 0..18 in order
};

// Every criterion on the morning of p's current date at its place (p is
// not changed). p must be set up as the summary sets a date: Delta T too.
MorningCrescent CompareMorningCriteria(const Program& p);

}  // namespace hilalix
