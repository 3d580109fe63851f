#include "sky/star_symbol.hpp"

namespace hilalix {
namespace {

void Add(StarSymbol& s, int dx, int dy) noexcept {
    s.pixels[s.count++] = {static_cast<std::int8_t>(dx), static_cast<std::int8_t>(dy)};
}

}  // namespace

StarSymbol StarSymbolPixels(long double magnitude, char marker) noexcept {
    StarSymbol s;
    Add(s, 0, 0);
    if (magnitude < 4.0L) {
        Add(s, 1, 0), Add(s, -1, 0), Add(s, 0, 1), Add(s, 0, -1);
    }
    if (magnitude < 2.0L) {
        Add(s, 1, 1), Add(s, -1, 1), Add(s, 1, -1), Add(s, -1, -1);
    }
    if (magnitude < 1.0L || marker == kSpikedStarMarker) {
        for (int r = 2; r <= 3; ++r) {
            Add(s, r, 0), Add(s, -r, 0), Add(s, 0, r), Add(s, 0, -r);
        }
    }
    return s;
}

}  // namespace hilalix
