// Schaefer's model through an evening (or a morning) at the current place
// and date: the margins of the naked eye and of the optical aid every ten
// minutes while the Sun is down and the Moon up, the best time and the
// verdict (crescent/schaefer_model.hpp).
#pragma once

#include "common/settings.hpp"
#include "state/crescent_state.hpp"
#include "crescent/schaefer_model.hpp"

namespace hilalix {

struct Program;

// The binoculars of the settings.
OpticalAid OpticalAidOf(const Settings& s) noexcept;

// The air of the place (height, the settings' temperature and humidity,
// latitude) in the season of the Sun's right ascension (degrees).
SiteAtmosphere SiteAtmosphereOf(const Program& p, double sunRightAscension) noexcept;

// The sampling step (hours): the margins change by hundredths of a
// magnitude in ten minutes near their best, far below the model's own
// uncertainty.
inline constexpr long double kSchaeferStepHours = 10.0L / 60.0L;
// An evening without a moonset is judged over this long after sunset.
inline constexpr long double kSchaeferLongestEveningHours = 3.0L;

// The model from t0 to t1 (hours UT of the current date, t0 < t1), the Moon
// topocentric and both bodies refracted; not computed when the Moon is never
// up in between.
SchaeferEvening SchaeferThroughInterval(Program& p, long double t0, long double t1);

// The figures p.crescent.schaefer keeps of an evening.
SchaeferFigures FiguresOf(const SchaeferEvening& e) noexcept;

}  // namespace hilalix
