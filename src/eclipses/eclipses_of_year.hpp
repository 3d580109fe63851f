// The solar and lunar eclipses of a calendar year, found lunation by lunation
// from the new and full moons of the phase series, in the order they occur.
#pragma once
#include <vector>

#include "eclipses/eclipse_terms.hpp"

namespace hilalix {

struct EclipsesOfYear {
    int year = 0;
    std::vector<SolarEclipse> solar;  // at most 5
    std::vector<LunarEclipse> lunar;  // at most 5
};

// Every eclipse whose greatest eclipse (Dynamical Time) falls in the year.
// Meant for the years 500 to 2100; the method serves a few centuries beyond.
EclipsesOfYear ComputeEclipsesOfYear(int year);

}  // namespace hilalix
