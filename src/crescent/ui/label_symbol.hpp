// The pixel symbols of the visibility verdicts, drawn on the world map and
// in the legends: verdict 1 a filled 3 x 3 square, 2 a plus, 3 a vertical
// bar of three pixels, 4 (and anything else) a single pixel.
#pragma once
#include <array>

namespace hilalix {

struct Program;

struct SymbolOffset {
    int dx = 0, dy = 0;
    friend bool operator==(const SymbolOffset&, const SymbolOffset&) = default;
};
struct SymbolShape {
    std::array<SymbolOffset, 9> offsets{};
    int count = 0;
};

constexpr SymbolShape VerdictSymbolShape(int verdict) noexcept {
    SymbolShape s;
    auto add = [&s](int dx, int dy) { s.offsets[static_cast<std::size_t>(s.count++)] = {dx, dy}; };
    add(0, 0);
    if (verdict >= 1 && verdict <= 3) {
        add(0, -1);
        add(0, 1);
    }
    if (verdict == 1 || verdict == 2) {
        add(-1, 0);
        add(1, 0);
    }
    if (verdict == 1) {
        add(-1, -1);
        add(1, -1);
        add(-1, 1);
        add(1, 1);
    }
    return s;
}

// Draws the symbol centred at (x, y) of the current viewport.
void DrawVerdictSymbol(Program& p, int x, int y, int colour, int verdict);

}  // namespace hilalix
