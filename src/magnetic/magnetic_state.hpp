// Program-wide state of this subsystem: one value inside Program, copied with it.
#pragma once

#include "magnetic/magnetic_model.hpp"

namespace hilalix {

struct MagneticState {
    MagneticModel model;          // coefficients, factors and caches (magEpoch inside)
    bool MagModelMissing = false; // magmodel.dat missing or not readable
    bool MagModelApprox = false;  // the last evaluation lies more than 5 years from magEpoch
};

}  // namespace hilalix
