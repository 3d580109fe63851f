// magmodel.dat: any text gives a model whose declination is a finite angle.
#include <cmath>

#include "fuzz_support.hpp"
#include "magnetic/magnetic_model.hpp"

using namespace hilalix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MagneticModel m = MagneticModelFromText(fuzz::AsText(data, size));
    fuzz::Require(m.N >= 0 && m.N <= kMagneticMaxDegree, "degree within the model");
    fuzz::Require(std::isfinite(m.magEpoch), "epoch is finite");
    for (double latitude : {51.5, 90.0, -33.9}) {
        const DeclinationResult r = EvaluateDeclination(m, 0.1, latitude, 10.0, 2026.5);
        fuzz::Require(std::isfinite(static_cast<double>(r.declination)), "declination is finite");
        fuzz::Require(std::fabs(static_cast<double>(r.declination)) <= 180.0, "declination is an angle");
    }
    return 0;
}
