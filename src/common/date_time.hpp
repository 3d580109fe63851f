// A civil date and clock time as entered: six 16-bit integers.
#pragma once
#include <cstdint>

namespace hilalix {

struct DateTime {
    std::int16_t year = 2001;
    std::int16_t month = 1;
    std::int16_t day = 1;
    std::int16_t hour = 0;
    std::int16_t minute = 0;
    std::int16_t second = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace hilalix
