/*
 * Resizes a frame of colour indices by giving each output pixel a block of source pixels and
 * choosing one index for it. BlockStarts works out the block edges once per axis, and ScaleFrame
 * then walks the output row by row.
 */
#include "platform/terminal/frame_scale.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace hilalix {
namespace {

// Output pixel i stands for source pixels first[i] to max(first[i + 1], first[i] + 1) - 1.
std::vector<int> BlockStarts(int source, int out) {
    std::vector<int> first(static_cast<std::size_t>(out) + 1);
    // 10 source pixels over 4 outputs start at 0, 2, 5, 7 and end at 10; 2 over 4 give 0, 0, 1, 1,
    // 2, where equal neighbours repeat a pixel.
    for (int i = 0; i <= out; ++i) first[static_cast<std::size_t>(i)] = static_cast<int>(static_cast<long>(i) * source / out);
    return first;
}

}  // namespace

IndexedImage ScaleFrame(const FrameView& f, PixelSize size) {
    IndexedImage out;
    out.width = std::max(size.width, 1);
    out.height = std::max(size.height, 1);
    for (int i = 0; i < std::clamp(f.colours, 1, 256); ++i) out.palette.push_back(f.rgb(static_cast<std::uint8_t>(i)));
    out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
    // Without source pixels the result is a full-size picture of index 0.
    if (!f.pixels || f.width <= 0 || f.height <= 0) return out;
    const std::vector<int> xs = BlockStarts(f.width, out.width), ys = BlockStarts(f.height, out.height);
    std::array<int, 256> count{};
    std::vector<std::uint8_t> seen;
    std::uint8_t* dst = out.pixels.data();
    for (int oy = 0; oy < out.height; ++oy) {
        const int y0 = ys[static_cast<std::size_t>(oy)], y1 = std::max(ys[static_cast<std::size_t>(oy) + 1], y0 + 1);
        for (int ox = 0; ox < out.width; ++ox, ++dst) {
            const int x0 = xs[static_cast<std::size_t>(ox)], x1 = std::max(xs[static_cast<std::size_t>(ox) + 1], x0 + 1);
            const std::uint8_t* row = f.pixels + static_cast<std::size_t>(y0) * static_cast<std::size_t>(f.width);
            if (x1 - x0 == 1 && y1 - y0 == 1) {
                *dst = row[x0];
                continue;
            }
            int best = 0, bestCount = 0;
            for (int y = y0; y < y1; ++y, row += f.width)
                for (int x = x0; x < x1; ++x) {
                    const std::uint8_t c = row[x];
                    if (c == 0) continue;
                    if (count[c]++ == 0) seen.push_back(c);
                    // A tie goes to the colour that reached the count first: 3 3 5 5 gives 3. A
                    // block of background alone leaves best at 0.
                    if (count[c] > bestCount) bestCount = count[c], best = c;
                }
            // Only the counters this block touched are reset, which spares clearing all 256 for
            // each output pixel.
            for (const std::uint8_t c : seen) count[c] = 0;
            seen.clear();
            *dst = static_cast<std::uint8_t>(best);
        }
    }
    return out;
}

}  // namespace hilalix
