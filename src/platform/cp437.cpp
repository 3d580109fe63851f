#include "platform/cp437.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "common/code_page_437.hpp"

namespace hilalix {
namespace {

// (Unicode, CP437) sorted by Unicode, for the reverse look-up.
std::array<std::pair<char32_t, std::uint8_t>, 256> MakeReverse() {
    std::array<std::pair<char32_t, std::uint8_t>, 256> r{};
    for (int i = 0; i < 256; ++i) r[i] = {Cp437Glyph(static_cast<std::uint8_t>(i)), static_cast<std::uint8_t>(i)};
    r[0] = {0, 0};
    std::sort(r.begin(), r.end());
    return r;
}

const std::array<std::pair<char32_t, std::uint8_t>, 256> kReverse = MakeReverse();

}  // namespace

char32_t UnicodeFromCp437(std::uint8_t code) { return Cp437Glyph(code); }

std::string Utf8FromCp437(std::uint8_t code) { return Utf8FromCodePoint(Cp437Glyph(code)); }

std::string Cp437FromUtf8(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t u = b & (0x3F >> extra);
        std::size_t j = i + 1;
        for (; extra > 0 && j < utf8.size(); --extra, ++j) {
            const auto c = static_cast<unsigned char>(utf8[j]);
            if ((c & 0xC0) != 0x80) break;
            u = (u << 6) | (c & 0x3F);
        }
        const bool whole = extra == 0 && b >= 0xC0;
        i = whole ? j : i + 1;
        auto it = std::lower_bound(kReverse.begin(), kReverse.end(), std::make_pair(u, std::uint8_t{0}));
        out += (whole && it != kReverse.end() && it->first == u) ? static_cast<char>(it->second) : '?';
    }
    return out;
}

}  // namespace hilalix
