// Whether a body rises and sets on a day, as the rising and setting searches
// leave it. The values are those of the 16-bit status the searches have
// always kept.
#pragma once
#include <cstdint>

namespace hilalix {

enum class RiseSet : std::int16_t {
    kRisesAndSets = 0,
    kNeverSets = 1,   // above the wanted altitude all day
    kNeverRises = 2,  // below it all day
};

}  // namespace hilalix
