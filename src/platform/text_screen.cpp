#include "platform/text_screen.hpp"

#include <algorithm>

namespace hilalix {

TextScreen::TextScreen() { cells_.fill(Cell{' ', attr_}); }

void TextScreen::Window(int x1, int y1, int x2, int y2) {
    if (x1 < 1 || y1 < 1 || x2 > kColumns || y2 > kRows || x1 > x2 || y1 > y2) return;
    left_ = x1;
    top_ = y1;
    right_ = x2;
    bottom_ = y2;
    cursorX_ = left_;
    cursorY_ = top_;
    Touch();
}

void TextScreen::GotoXY(int x, int y) {
    const int cx = left_ + x - 1, cy = top_ + y - 1;
    if (x < 1 || y < 1 || cx > right_ || cy > bottom_) return;
    cursorX_ = cx;
    cursorY_ = cy;
    Touch();
}

void TextScreen::TextColor(int color) { attr_ = static_cast<std::uint8_t>((attr_ & 0xF0) | (color & 0x0F)); }

void TextScreen::TextBackground(int color) {
    attr_ = static_cast<std::uint8_t>((attr_ & 0x0F) | ((color & 0x0F) << 4));
}

void TextScreen::ClrScr() {
    for (int y = top_; y <= bottom_; ++y)
        for (int x = left_; x <= right_; ++x) cells_[Index(x, y)] = Cell{' ', attr_};
    cursorX_ = left_;
    cursorY_ = top_;
    Touch();
}

void TextScreen::ClrEol() {
    for (int x = cursorX_; x <= right_; ++x) cells_[Index(x, cursorY_)] = Cell{' ', attr_};
    Touch();
}

void TextScreen::InsLine() {
    for (int y = bottom_; y > cursorY_; --y)
        for (int x = left_; x <= right_; ++x) cells_[Index(x, y)] = cells_[Index(x, y - 1)];
    for (int x = left_; x <= right_; ++x) cells_[Index(x, cursorY_)] = Cell{' ', attr_};
    Touch();
}

void TextScreen::DelLine() {
    for (int y = cursorY_; y < bottom_; ++y)
        for (int x = left_; x <= right_; ++x) cells_[Index(x, y)] = cells_[Index(x, y + 1)];
    for (int x = left_; x <= right_; ++x) cells_[Index(x, bottom_)] = Cell{' ', attr_};
    Touch();
}

void TextScreen::ScrollUp() {
    for (int y = top_; y < bottom_; ++y)
        for (int x = left_; x <= right_; ++x) cells_[Index(x, y)] = cells_[Index(x, y + 1)];
    for (int x = left_; x <= right_; ++x) cells_[Index(x, bottom_)] = Cell{' ', attr_};
}

void TextScreen::NewLine() {
    if (cursorY_ < bottom_) {
        ++cursorY_;
    } else {
        ScrollUp();
    }
}

void TextScreen::Write(std::string_view text) {
    for (unsigned char c : text) {
        switch (c) {
            case '\r': cursorX_ = left_; break;
            case '\n': NewLine(); break;
            case '\b': if (cursorX_ > left_) --cursorX_; break;
            case 7: break;  // the bell is the backend's business; nothing is drawn
            default:
                cells_[Index(cursorX_, cursorY_)] = Cell{c, attr_};
                if (++cursorX_ > right_) {
                    cursorX_ = left_;
                    NewLine();
                }
        }
    }
    Touch();
}

void TextScreen::WriteLn(std::string_view text) {
    Write(text);
    cursorX_ = left_;
    NewLine();
    Touch();
}

std::string TextScreen::RowText(int row) const {
    std::string s(kColumns, ' ');
    for (int x = 1; x <= kColumns; ++x) s[x - 1] = static_cast<char>(At(x, row).ch);
    return s;
}

TextScreen::Snapshot TextScreen::Save() const {
    return Snapshot{cells_, left_, top_, right_, bottom_, cursorX_, cursorY_, attr_, cursorVisible_};
}

void TextScreen::Restore(const Snapshot& s) {
    cells_ = s.cells;
    left_ = s.left;
    top_ = s.top;
    right_ = s.right;
    bottom_ = s.bottom;
    cursorX_ = s.cursorX;
    cursorY_ = s.cursorY;
    attr_ = s.attr;
    cursorVisible_ = s.cursorVisible;
    Touch();
}

}  // namespace hilalix
