// One name written beside a large crater of the close-up, as the close-up
// keeps it between redraws. The label table has 21 places.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace hilalix {

inline constexpr int kCraterLabelCapacity = 21;
inline constexpr std::size_t kCraterLabelNameLength = 20;

struct CraterLabel {
    std::string name;      // at most 20 characters
    std::int16_t x = 0;    // pixel position of the crater's centre
    std::int16_t y = 0;
};

}  // namespace hilalix
