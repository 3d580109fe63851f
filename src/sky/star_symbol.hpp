// The pixel pattern of a star, graded by magnitude: a dot, a plus below
// magnitude 4, a 3 x 3 block below 2, and spikes two and three pixels out
// along the axes below 1 or when the catalogue marker asks for them.
#pragma once
#include <array>
#include <cstdint>

namespace hilalix {

struct PixelOffset {
    std::int8_t dx = 0, dy = 0;  // from the star's pixel, y growing downward
};

struct StarSymbol {
    std::array<PixelOffset, 17> pixels{};
    std::uint8_t count = 0;  // pixels[0..count) are set
};

// The spikes are asked for whatever the magnitude by this marker.
inline constexpr char kSpikedStarMarker = '-';

// The pixels DrawStarSymbol sets for a star of this magnitude and marker.
StarSymbol StarSymbolPixels(long double magnitude, char marker) noexcept;

}  // namespace hilalix
