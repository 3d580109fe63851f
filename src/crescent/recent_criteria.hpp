// The crescent criteria after the thirteen classical ones: Yallop's q as he
// published it, Odeh's V, and the three calendar rules in use today (MABIMS
// 2021, the Istanbul 2016 unified-calendar rule, Umm al-Qura).
//
//  14 Yallop (as published). B. D. Yallop, "A Method for Predicting the First
//     Sighting of the New Crescent Moon", NAO Technical Note 69 (1997, rev.
//     1998). At the best time Tb = sunset + 4/9 lag: ARCV, ARCL and DAZ
//     geocentric and airless; the width W' = SD' (1 - cos ARCL) with the
//     topocentric semi-diameter SD' = SD (1 + sin h sin pi), SD = 0.27245 pi
//     and h the Moon's geocentric altitude. q and the categories as criterion
//     12: A q > +0.216, B > -0.014, C > -0.160, D >= -0.232, E/F below.
//     Criterion 12 keeps its topocentric ARCV and ARCL.
//  15 Odeh 2004. M. Sh. Odeh, "New Criterion for Lunar Crescent Visibility",
//     Experimental Astronomy 18, 39-64 (2004, publ. 2006). At the same best
//     time, topocentric airless ARCV and the topocentric width W:
//     V = ARCV - (-0.1018 W^3 + 0.7319 W^2 - 6.3226 W + 7.1651); zone A
//     V >= 5.65 (naked eye), B 2 <= V < 5.65 (optical aid, may be seen by
//     eye), C -0.96 <= V < 2 (optical aid only), D below (not visible).
//     Below his Danjon limit, ARCL 6.4 degrees (the smallest ARCL of all the
//     sightings his criterion is fitted to, stated with it), a crescent is
//     not visible whatever V.
//  16 MABIMS 2021. The criterion adopted by the religious-affairs ministers of
//     Brunei, Indonesia, Malaysia and Singapore (2021): at sunset the Moon's
//     altitude at least 3 degrees and the elongation at least 6.4 degrees. The
//     altitude is taken above the horizon of the place (topocentric, centre of
//     the disc, airless), the elongation geocentric, at apparent sunset.
//  17 Turkey 2016. Decision of the International Hijri Calendar Union Congress,
//     Istanbul, 2016 (unified calendar): elongation at least 8 degrees and
//     altitude at least 5 degrees at sunset, taken as for MABIMS. As a place
//     criterion it tests the place; crescent/unified_calendar.hpp applies
//     it to the whole Earth with its provisions.
//  18 Umm al-Qura. The rule of the Saudi calendar since 1420 AH: at Makkah, on
//     the evening examined, the conjunction before sunset and the moonset
//     after sunset. It is tested at Makkah whatever the place.
#pragma once
#include <cstdint>

#include "common/place.hpp"
#include "common/real6.hpp"
#include "crescent/criteria.hpp"

namespace hilalix {

struct Program;

// ---- Kernels ------------------------------------------------------------------

// Yallop's topocentric width W' (arc-minutes) from the geocentric elongation
// ARCL (degrees), the Moon's horizontal parallax pi (radians) and its
// geocentric altitude h (degrees).
long double YallopPublishedWidth(long double arcl, long double moonParallax, long double moonAltitude) noexcept;

// Odeh's zones as verdicts: A 1, B 2, C 3, D 0.
struct OdehResult {
    Verdict verdict = 0;
    long double v = 0;
};
// The ARCV of Odeh's curve for a width W (arc-minutes): V = ARCV - this.
long double OdehCurve(long double width) noexcept;
// V and the zone; zone D (not visible) for an ARCL (degrees) below the
// Danjon limit, V still given.
OdehResult OdehVerdict(long double arcv, long double width, long double arcl) noexcept;
inline constexpr long double kOdehZoneA = 5.65L, kOdehZoneB = 2.0L, kOdehZoneC = -0.96L;
inline constexpr long double kOdehDanjonLimit = 6.4L;  // degrees of ARCL

inline constexpr long double kMabimsAltitude = 3.0L, kMabimsElongation = 6.4L;
inline constexpr long double kTurkeyAltitude = 5.0L, kTurkeyElongation = 8.0L;
Verdict MabimsVerdict(long double altitude, long double elongation) noexcept;
Verdict Turkey2016Verdict(long double altitude, long double elongation) noexcept;

// The conjunction before sunset (age at sunset > 0) and the moonset after it.
Verdict UmmAlQuraVerdict(long double ageAtSunsetHours, bool moonSets, long double lagMinutes) noexcept;

// Makkah, the place of the Umm al-Qura rule (Masjid al-Haram).
Place MakkahPlace();

// ---- Operations on the program state ----------------------------------------------

// Applies criterion c (14..18) on the evening of the current date, after
// PrepareCriterionInputs found the day's sunset, and leaves what it compared
// in p.crescent.recentFigures (Yallop's q also in p.crescent.YallopQ). The
// positions are computed in each criterion's own frame, whatever the
// topocentric setting and the criterion frame mode. 0 for any other c.
Verdict EvaluateRecentCriterion(Program& p, CriterionId c);

}  // namespace hilalix
