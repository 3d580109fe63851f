// BRIGHTST.DAT: any text reads in bounded time; damage is reported.
#include "fuzz_support.hpp"
#include "sky/bright_stars.hpp"

using namespace hilalix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const BrightStarLoad load = ParseBrightStars(fuzz::AsText(data, size));
    fuzz::Require(load.status != SkyFileStatus::Damaged || !load.message.empty(), "damage has a message");
    return 0;
}
