/*
 * Looks up the size and colour count of a driver's mode in a constant table and builds the palette
 * for a colour count. Lookups return a pointer into that table, which lasts as long as the
 * program, so nobody frees it. Palettes are built afresh on each call, and the 16-colour set also
 * forms the start of the 256-colour one.
 */
#include "platform/graphics_modes.hpp"

#include <array>

#include "platform/graphics.hpp"

namespace hilalix {

namespace {

constexpr std::array<GraphicsModeInfo, 12> kModes{{
    {GraphDriver::HercMono, GraphMode::HercMonoHi, 720, 348, 2},
    {GraphDriver::Cga, GraphMode::CgaHi, 640, 200, 2},
    {GraphDriver::Ega, GraphMode::EgaLo, 640, 200, 16},
    {GraphDriver::Ega, GraphMode::EgaHi, 640, 350, 16},
    {GraphDriver::Vga, GraphMode::VgaLo, 640, 200, 16},
    {GraphDriver::Vga, GraphMode::VgaMed, 640, 350, 16},
    {GraphDriver::Vga, GraphMode::VgaHi, 640, 480, 16},
    {GraphDriver::Svga256, 0, 320, 200, 256},
    {GraphDriver::Svga256, 1, 640, 400, 256},
    {GraphDriver::Svga256, 2, 640, 480, 256},
    {GraphDriver::Svga256, 3, 800, 600, 256},
    {GraphDriver::Svga256, 4, 1024, 768, 256},
}};

constexpr std::array<std::uint32_t, 16> kStandard16{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace

const GraphicsModeInfo* FindGraphicsMode(int driver, int mode) {
    for (const auto& m : kModes)
        if (m.driver == driver && m.mode == mode) return &m;
    return nullptr;
}

// Counts up to 16 other than 2 give 16 entries, and anything larger gives 256.
std::vector<std::uint32_t> DefaultPalette(int colours) {
    if (colours == 2) return {0x000000, 0xFFFFFF};
    std::vector<std::uint32_t> pal(kStandard16.begin(), kStandard16.end());
    if (colours <= 16) return pal;
    for (int i = 0; i < 16; ++i) {  // 16..31: grey ramp
        // Steps of 17: i = 5 gives 85, or 0x55.
        const std::uint32_t g = static_cast<std::uint32_t>(i * 255 / 15);
        pal.push_back(g << 16 | g << 8 | g);
    }
    // The index is 32 + 36r + 6g + b, so pure red (5, 0, 0) is 212.
    for (int r = 0; r < 6; ++r)  // 32..247: colour cube
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                pal.push_back(static_cast<std::uint32_t>(r * 51) << 16 |
                              static_cast<std::uint32_t>(g * 51) << 8 | static_cast<std::uint32_t>(b * 51));
    pal.resize(256, 0x000000);  // 248..255 black
    return pal;
}

}  // namespace hilalix
