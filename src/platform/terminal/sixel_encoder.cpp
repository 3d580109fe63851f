#include "platform/terminal/sixel_encoder.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace hilalix {
namespace {

int Distance(std::uint32_t a, std::uint32_t b) {
    const int dr = static_cast<int>(a >> 16 & 0xFF) - static_cast<int>(b >> 16 & 0xFF);
    const int dg = static_cast<int>(a >> 8 & 0xFF) - static_cast<int>(b >> 8 & 0xFF);
    const int db = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
    return dr * dr + dg * dg + db * db;
}

// Colour index to register, and the registers' colours.
struct Registers {
    std::array<int, 256> of{};
    std::vector<std::uint32_t> rgb;
};

Registers AssignRegisters(const IndexedImage& image, PixelRect r, int limit) {
    std::array<long, 256> uses{};
    for (int y = r.y; y < r.y + r.height; ++y) {
        const std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
        for (int x = r.x; x < r.x + r.width; ++x) ++uses[row[x]];
    }
    std::vector<int> used;
    for (int c = 0; c < 256; ++c)
        if (uses[static_cast<std::size_t>(c)]) used.push_back(c);
    std::stable_sort(used.begin(), used.end(), [&](int a, int b) { return uses[static_cast<std::size_t>(a)] > uses[static_cast<std::size_t>(b)]; });
    auto colour = [&](int c) { return static_cast<std::size_t>(c) < image.palette.size() ? image.palette[static_cast<std::size_t>(c)] : 0u; };
    Registers reg;
    reg.of.fill(-1);
    const std::size_t kept = std::min(used.size(), static_cast<std::size_t>(std::max(limit, 1)));
    for (std::size_t i = 0; i < kept; ++i) {
        reg.of[static_cast<std::size_t>(used[i])] = static_cast<int>(i);
        reg.rgb.push_back(colour(used[i]));
    }
    for (std::size_t i = kept; i < used.size(); ++i) {
        int best = 0;
        for (std::size_t k = 1; k < kept; ++k)
            if (Distance(colour(used[i]), reg.rgb[k]) < Distance(colour(used[i]), reg.rgb[static_cast<std::size_t>(best)]))
                best = static_cast<int>(k);
        reg.of[static_cast<std::size_t>(used[i])] = best;
    }
    return reg;
}

void AppendNumber(std::string& out, int n) {
    char digits[12];
    int k = 0;
    do digits[k++] = static_cast<char>('0' + n % 10); while ((n /= 10) > 0);
    while (k > 0) out += digits[--k];
}

void AppendRun(std::string& out, char sixel, int count) {
    if (count > 3) {
        out += '!';
        AppendNumber(out, count);
        out += sixel;
    } else {
        out.append(static_cast<std::size_t>(count), sixel);
    }
}

}  // namespace

std::string EncodeSixel(const IndexedImage& image, PixelRect r, int registers) {
    r.width = std::min(r.width, image.width - r.x);
    r.height = std::min(r.height, image.height - r.y);
    if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0) return {};
    const Registers reg = AssignRegisters(image, r, registers);
    const std::size_t count = reg.rgb.size(), width = static_cast<std::size_t>(r.width);
    std::string out;
    out.reserve(width * static_cast<std::size_t>(r.height) / 4 + 64 * count);
    out += "\x1bP0;1;0q\"1;1;";  // the second 1: pixels not drawn stay as they are
    AppendNumber(out, r.width);
    out += ';';
    AppendNumber(out, r.height);
    for (std::size_t i = 0; i < count; ++i) {
        out += '#';
        AppendNumber(out, static_cast<int>(i));
        out += ";2";
        for (int shift : {16, 8, 0}) {
            out += ';';
            AppendNumber(out, (static_cast<int>(reg.rgb[i] >> shift & 0xFF) * 100 + 127) / 255);
        }
    }
    // Per band of six rows: a row of six-bit columns for each register in it.
    std::vector<std::uint8_t> bits(count * width, 0);
    std::vector<int> last(count, -1);  // the band's last column with a bit, per register
    std::vector<int> present;
    for (int top = 0; top < r.height; top += 6) {
        const int rows = std::min(6, r.height - top);
        for (int k = 0; k < rows; ++k) {
            const std::uint8_t* row =
                image.pixels.data() + static_cast<std::size_t>(r.y + top + k) * static_cast<std::size_t>(image.width) + r.x;
            const auto bit = static_cast<std::uint8_t>(1 << k);
            for (std::size_t x = 0; x < width; ++x) {
                const int g = reg.of[row[x]];
                if (last[static_cast<std::size_t>(g)] < 0) present.push_back(g);
                last[static_cast<std::size_t>(g)] = std::max(last[static_cast<std::size_t>(g)], static_cast<int>(x));
                bits[static_cast<std::size_t>(g) * width + x] |= bit;
            }
        }
        std::sort(present.begin(), present.end());
        for (std::size_t n = 0; n < present.size(); ++n) {
            const auto g = static_cast<std::size_t>(present[n]);
            out += '#';
            AppendNumber(out, present[n]);
            std::uint8_t* line = bits.data() + g * width;
            const int end = last[g] + 1;
            for (int x = 0; x < end;) {
                int y = x + 1;
                while (y < end && line[y] == line[x]) ++y;
                AppendRun(out, static_cast<char>(63 + line[x]), y - x);
                x = y;
            }
            std::fill(line, line + end, std::uint8_t{0});
            last[g] = -1;
            if (n + 1 < present.size()) out += '$';
        }
        if (top + 6 < r.height) out += '-';
        present.clear();
    }
    out += "\x1b\\";
    return out;
}

}  // namespace hilalix
