// The instants of first and last quarter of the Moon by Meeus's phase method:
// the mean phase of lunation k + 0.25 (or + 0.75) with the quarters' own
// periodic terms, the correction W and the planetary terms of the phases.
#pragma once

#include "state/ephemeris_state.hpp"

namespace hilalix {

// First quarter (lastQuarter false, phaseK = k + 0.25) or last quarter
// (phaseK = k + 0.75) of lunation k. phaseCorrection holds the periodic terms
// with W added (first quarter) or subtracted (last quarter).
PhaseTerms ComputeQuarterTerms(long double k, bool lastQuarter) noexcept;

}  // namespace hilalix
