// Program-wide state of the Moon data summary.
#pragma once
#include <cstdint>

namespace hilalix {

struct SummaryState {
    std::uint8_t page = 1;         // 1..4, the band shown in the middle of the screen
    std::uint8_t lastKey = 0;      // character of the last keystroke, 0 for an extended key
    std::uint8_t lastExtended = 0; // upper-cased second code of an extended key, else 0
    long double sunriseToMoonriseHours = 0.0L;
};

}  // namespace hilalix
