// Program-wide state of this subsystem: one value inside Program, copied with
// it. The coefficients themselves are loaded data (Program::data).
#pragma once

namespace hilalix {

struct MagneticState {
    bool MagModelMissing = false; // magmodel.dat missing or not readable
    bool MagModelApprox = false;  // the last evaluation lies more than 5 years from magEpoch
};

}  // namespace hilalix
