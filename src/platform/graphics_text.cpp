// Bitmap text in the 8 x 8 CP437 font, horizontal or turned a quarter turn
// anticlockwise (read from bottom to top), scaled by the character size.
#include "platform/fonts.hpp"
#include "platform/graphics.hpp"
#include "platform/graphics_glyph.hpp"

namespace hilalix {

// An unknown font only sets the error; direction and size still take effect. The size is held to
// 1..10, and GlyphPixel relies on it not being 0 because it divides by it.
void Graphics::SetTextStyle(int font, int direction, int charSize) {
    if (font != TextStyle::DefaultFont) result_ = GraphError::FontNotFound;
    direction_ = direction == TextStyle::VertDir ? TextStyle::VertDir : TextStyle::HorizDir;
    charSize_ = charSize < 1 ? 1 : (charSize > 10 ? 10 : charSize);
}

void Graphics::SetTextJustify(int horizontal, int vertical) {
    // One bad value rejects both, leaving the earlier justification in place.
    if (horizontal < 0 || horizontal > 2 || vertical < 0 || vertical > 2) {
        result_ = GraphError::Error;
        return;
    }
    justifyH_ = horizontal;
    justifyV_ = vertical;
}

// ax, ay: the top-left corner of the character cell on screen.
void Graphics::DrawGlyph(int ax, int ay, std::uint8_t ch) {
    const auto c = static_cast<std::uint8_t>(colour_);
    const int box = 8 * charSize_;
    // Only lit pixels are plotted, so the background shows through between the strokes.
    for (int dy = 0; dy < box; ++dy)
        for (int dx = 0; dx < box; ++dx)
            if (GlyphPixel(ch, direction_ == TextStyle::VertDir, charSize_, dx, dy)) Plot(ax + dx, ay + dy, c);
}

void Graphics::OutTextXY(int x, int y, std::string_view text) {
    const int w = TextWidth(text), h = TextHeight(text), cell = 8 * charSize_;
    const int ax = x + view_.x1, ay = y + view_.y1;
    if (direction_ == TextStyle::HorizDir) {
        const int x0 = ax - (justifyH_ == TextStyle::CenterText ? w / 2 : justifyH_ == TextStyle::RightText ? w : 0);
        const int y0 = ay - (justifyV_ == TextStyle::CenterText ? h / 2 : justifyV_ == TextStyle::BottomText ? h : 0);
        for (std::size_t i = 0; i < text.size(); ++i) {
            DrawGlyph(x0 + static_cast<int>(i) * cell, y0, static_cast<std::uint8_t>(text[i]));
            // The characters of one call share a run number, by which VisibleText joins them into
            // one string.
            RecordGlyph(x0 + static_cast<int>(i) * cell, y0, static_cast<std::uint8_t>(text[i]), runs_);
        }
    } else {
        // For vertical text the horizontal setting shifts along the text, which is now y, and the
        // vertical setting shifts across it, in x.
        const int y0 = ay - (justifyH_ == TextStyle::CenterText ? w / 2 : justifyH_ == TextStyle::RightText ? w : 0);
        const int x0 = ax - (justifyV_ == TextStyle::CenterText ? h / 2 : justifyV_ == TextStyle::TopText ? h - 1 : 0);
        for (std::size_t i = 0; i < text.size(); ++i) {
            // The first character goes at the bottom: with w = 24 and cell = 8, i = 0 lands at y0
            // + 16 and i = 2 at y0.
            DrawGlyph(x0, y0 + w - static_cast<int>(i + 1) * cell, static_cast<std::uint8_t>(text[i]));
            RecordGlyph(x0, y0 + w - static_cast<int>(i + 1) * cell, static_cast<std::uint8_t>(text[i]), runs_);
        }
    }
    ++runs_;
    Touch();
}

void Graphics::OutText(std::string_view text) {
    OutTextXY(cpX_, cpY_, text);
    // Only left-justified horizontal text moves the current position, so that the next call
    // carries on where this one ended.
    if (direction_ == TextStyle::HorizDir && justifyH_ == TextStyle::LeftText) cpX_ += TextWidth(text);
}

}  // namespace hilalix
