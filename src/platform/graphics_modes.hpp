// The graphics drivers' modes (sizes and colour counts) and their palettes.
#pragma once
#include <cstdint>
#include <vector>

namespace hilalix {

struct GraphicsModeInfo {
    int driver, mode, width, height, colours;
};

// nullptr when the driver has no such mode.
const GraphicsModeInfo* FindGraphicsMode(int driver, int mode);

// 0xRRGGBB for every colour index: black and white for 2 colours, the standard
// 16 colours, and for 256 the 16 followed by a grey ramp and a 6 x 6 x 6 cube.
std::vector<std::uint32_t> DefaultPalette(int colours);

}  // namespace hilalix
