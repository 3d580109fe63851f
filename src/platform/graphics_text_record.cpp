// What text the graphics screen shows, found again from the characters drawn
// and the pixels now on the screen.
#include <algorithm>
#include <unordered_map>

#include "platform/graphics.hpp"
#include "platform/graphics_glyph.hpp"

namespace hilalix {
namespace {

std::uint64_t BoxKey(int x, int y, int size, bool vertical) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 |
           static_cast<std::uint64_t>(static_cast<std::uint32_t>(y) & 0xFFFFFFu) << 8 |
           static_cast<std::uint64_t>(size) << 1 | (vertical ? 1u : 0u);
}

bool Blank(std::uint8_t ch) {
    for (int r = 0; r < 8; ++r)
        if (kFont8x8[ch][r]) return false;
    return true;
}

}  // namespace

void Graphics::RecordGlyph(int ax, int ay, std::uint8_t ch, std::uint32_t run) {
    const int box = 8 * charSize_;
    if (colour_ == 0 || !Inside(ax, ay) || !Inside(ax + box - 1, ay + box - 1)) return;
    if (glyphs_.size() >= compactAt_) {
        // Drop what no longer shows, so a screen redrawn for hours stays small.
        const std::vector<bool> gone = Superseded();
        std::vector<DrawnGlyph> kept;
        for (std::size_t i = 0; i < glyphs_.size(); ++i)
            if (!gone[i] && GlyphShows(glyphs_[i])) kept.push_back(glyphs_[i]);
        glyphs_ = std::move(kept);
        compactAt_ = std::max(kMinCompact, 2 * glyphs_.size());
    }
    glyphs_.push_back({ax, ay, run, ch, static_cast<std::uint8_t>(colour_), static_cast<std::uint8_t>(charSize_),
                       direction_ == TextStyle::VertDir});
}

// At least half the lit pixels of the glyph still have its colour (lines
// drawn across it later leave it readable), and the box is not all that
// colour (text on a bar of its own colour cannot be read).
bool Graphics::GlyphShows(const DrawnGlyph& g) const {
    if (Blank(g.ch)) return true;
    const int box = 8 * g.size;
    int lit = 0, kept = 0;
    bool contrast = false;
    for (int dy = 0; dy < box; ++dy) {
        const std::uint8_t* row = pixels_.data() + static_cast<std::size_t>(g.y + dy) * width_ + g.x;
        for (int dx = 0; dx < box; ++dx) {
            const bool on = GlyphPixel(g.ch, g.vertical, g.size, dx, dy), same = row[dx] == g.colour;
            lit += on;
            kept += on && same;
            contrast = contrast || (!on && !same);
        }
    }
    return contrast && 2 * kept >= lit;
}

std::vector<bool> Graphics::Superseded() const {
    std::vector<bool> gone(glyphs_.size(), false);
    std::unordered_map<std::uint64_t, std::size_t> last;
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
        const DrawnGlyph& g = glyphs_[i];
        const auto [it, fresh] = last.try_emplace(BoxKey(g.x, g.y, g.size, g.vertical), i);
        if (!fresh) {
            gone[it->second] = true;
            it->second = i;
        }
    }
    return gone;
}

std::vector<GraphicsText> Graphics::VisibleText() const {
    std::vector<GraphicsText> out;
    if (!active_) return out;
    const std::vector<bool> gone = Superseded();
    GraphicsText current;
    std::uint32_t currentRun = 0;
    bool open = false;
    auto close = [&] {
        if (!open) return;
        open = false;
        // Trim blanks; a run of blanks alone says nothing.
        const std::size_t first = current.text.find_first_not_of(' ');
        if (first == std::string::npos) return;
        const int step = 8 * current.charSize * static_cast<int>(first);
        (current.vertical ? current.y : current.x) += current.vertical ? -step : step;
        current.text = current.text.substr(first, current.text.find_last_not_of(' ') - first + 1);
        out.push_back(current);
    };
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
        const DrawnGlyph& g = glyphs_[i];
        if (gone[i] || !GlyphShows(g)) {
            close();
            continue;
        }
        if (open && g.run != currentRun) close();
        if (!open) {
            current = {g.x, g.y, {}, g.colour, g.size, g.vertical};
            currentRun = g.run;
            open = true;
        }
        current.text += static_cast<char>(g.ch);
    }
    close();
    return out;
}

}  // namespace hilalix
