/*
 * Draws a frame as text cells: RenderFrameAsCells chooses a dot grid that fits the given columns
 * and rows, Reduce brings the frame's pixels to that grid, and the dots are then gathered into
 * cells of 1 x 2 (half blocks) or 2 x 4 (braille). Unusable sizes or missing pixels give an image
 * without cells.
 */
#include "platform/terminal/graphics_cells.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace hilalix {
namespace {

// The colour indices of an outW x outH reduction of the frame.
std::vector<std::uint8_t> Reduce(const FrameView& f, int outW, int outH) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(outW) * static_cast<std::size_t>(outH), 0);
    std::array<int, 256> count{};
    for (int oy = 0; oy < outH; ++oy) {
        const int y0 = static_cast<int>(static_cast<long>(oy) * f.height / outH);
        const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long>(oy + 1) * f.height / outH));
        for (int ox = 0; ox < outW; ++ox) {
            const int x0 = static_cast<int>(static_cast<long>(ox) * f.width / outW);
            const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long>(ox + 1) * f.width / outW));
            count.fill(0);
            int best = 0, bestCount = 0;
            for (int y = y0; y < y1; ++y) {
                const std::uint8_t* row = f.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(f.width);
                for (int x = x0; x < x1; ++x) {
                    const std::uint8_t c = row[x];
                    // Background is not counted, so a thin line wins over the empty space around
                    // it; on a tie the colour that reached the count first stays.
                    if (c != 0 && ++count[c] > bestCount) {
                        bestCount = count[c];
                        best = c;
                    }
                }
            }
            out[static_cast<std::size_t>(oy) * static_cast<std::size_t>(outW) + static_cast<std::size_t>(ox)] =
                static_cast<std::uint8_t>(best);
        }
    }
    return out;
}

}  // namespace

CellImage RenderFrameAsCells(const FrameView& f, int columns, int rows, CellStyle style) {
    CellImage img;
    if (f.width <= 0 || f.height <= 0 || columns <= 0 || rows <= 0 || !f.pixels) return img;
    const int sx = style == CellStyle::Braille ? 2 : 1, sy = style == CellStyle::Braille ? 4 : 2;
    // A half block and a braille dot are both about square on screen.
    const double shownWidth = f.width * (f.aspect > 0 ? f.aspect : 1.0);
    // A 320 x 200 frame of square pixels in 80 x 25 braille cells has 160 x 100 dots to fill, so
    // the scale is 0.5; half blocks offer 80 x 50 and give 0.25.
    const double scale = std::min(columns * sx / shownWidth, static_cast<double>(rows * sy) / f.height);
    const int outW = std::max(1, std::min(columns * sx, static_cast<int>(shownWidth * scale)));
    const int outH = std::max(1, std::min(rows * sy, static_cast<int>(f.height * scale)));
    const std::vector<std::uint8_t> small = Reduce(f, outW, outH);
    auto at = [&](int x, int y) -> std::uint8_t {
        if (x >= outW || y >= outH) return 0;
        return small[static_cast<std::size_t>(y) * static_cast<std::size_t>(outW) + static_cast<std::size_t>(x)];
    };
    // Rounded up so a partly filled cell is kept: 5 dot rows of half blocks need 3 cell rows, and
    // at() supplies index 0 for the missing sixth.
    img.columns = (outW + sx - 1) / sx;
    img.rows = (outH + sy - 1) / sy;
    img.cells.resize(static_cast<std::size_t>(img.columns) * static_cast<std::size_t>(img.rows));
    const std::uint32_t background = f.rgb(0);
    for (int r = 0; r < img.rows; ++r) {
        for (int c = 0; c < img.columns; ++c) {
            ColourCell& cell = img.cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(img.columns) +
                                         static_cast<std::size_t>(c)];
            if (style == CellStyle::HalfBlocks) {
                // The glyph is the upper half block: its own colour paints the upper dot and the
                // cell's background shows the lower one.
                cell = {U'\u2580', f.rgb(at(c, 2 * r)), f.rgb(at(c, 2 * r + 1))};
                continue;
            }
            // Unicode numbers the braille dots down the left column and then the right, with the
            // bottom row added last, hence 0x40 and 0x80 there. Top left and bottom right lit give
            // 0x81, so the character is U+2881.
            static constexpr std::uint8_t kDotBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
            std::array<int, 256> count{};
            int bits = 0, best = 0;
            for (int dy = 0; dy < 4; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    if (const std::uint8_t v = at(2 * c + dx, 4 * r + dy)) {
                        bits |= kDotBits[dy][dx];
                        // A cell has one foreground for all its dots, so the most frequent colour
                        // wins and the others are shown in it.
                        if (++count[v] > count[best] || best == 0) best = v;
                    }
            cell = {bits ? static_cast<char32_t>(0x2800 + bits) : U' ', bits ? f.rgb(static_cast<std::uint8_t>(best)) : background,
                    background};
        }
    }
    return img;
}

}  // namespace hilalix
