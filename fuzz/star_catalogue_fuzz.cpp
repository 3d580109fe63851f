// STARDATA.DAT: the kept records are valid stars; damage is reported.
#include "fuzz_support.hpp"
#include "sky/star_catalogue.hpp"

using namespace hilalix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const StarCatalogueLoad load = ParseStarCatalogue(std::span(data, size));
    for (const StarRecord& r : load.catalogue.stars) fuzz::Require(IsValidStarRecord(r), "kept records are valid");
    fuzz::Require(load.status != SkyFileStatus::Damaged || !load.message.empty(), "damage has a message");
    return 0;
}
