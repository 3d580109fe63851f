// moonface.dat: the kept craters are drawable; damage is reported.
#include <cmath>

#include "fuzz_support.hpp"
#include "lunar/moonface_file.hpp"

using namespace hilalix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CraterFileResult r = ParseMoonFace(fuzz::AsText(data, size));
    fuzz::Require(r.craters.size() <= kMoonFaceMaxCraters, "crater count bounded");
    fuzz::Require(r.status != CraterFileStatus::Damaged || !r.message.empty(), "damage has a message");
    for (const Crater& c : r.craters) {
        fuzz::Require(std::isfinite(c.latitude) && std::fabs(c.latitude) <= 90.0L, "latitude on the Moon");
        fuzz::Require(std::isfinite(c.longitude) && std::fabs(c.longitude) <= 180.0L, "longitude on the Moon");
        fuzz::Require(c.diameter >= 0.0L && c.diameter < kCraterSkipDiameterKm, "diameter drawable");
    }
    return 0;
}
