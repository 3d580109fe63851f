// The 80 x 25 colour text screen: cells of (CP437 code, attribute) and the
// Crt window model (1-based coordinates relative to the current window,
// wrapping and scrolling inside it). Backends only show the cells.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace hilalix {

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;  // low nibble foreground, high nibble background (16 backgrounds, no blink)
    friend bool operator==(const Cell&, const Cell&) = default;
};

class TextScreen {
public:
    static constexpr int kColumns = 80;
    static constexpr int kRows = 25;

    // Everything needed to put the screen back exactly as it was.
    struct Snapshot {
        std::array<Cell, kColumns * kRows> cells;
        int left, top, right, bottom, cursorX, cursorY;
        std::uint8_t attr;
        bool cursorVisible;
    };

    TextScreen();

    // Window in absolute screen coordinates; a request with corners out of
    // order or off the screen is ignored.
    void Window(int x1, int y1, int x2, int y2);
    void FullWindow() { Window(1, 1, kColumns, kRows); }
    void GotoXY(int x, int y);  // window-relative; ignored when outside the window
    int WhereX() const { return cursorX_ - left_ + 1; }
    int WhereY() const { return cursorY_ - top_ + 1; }

    void TextColor(int color);       // 0..15
    void TextBackground(int color);  // 0..15
    std::uint8_t TextAttr() const { return attr_; }
    void SetTextAttr(std::uint8_t a) { attr_ = a; }

    void ClrScr();   // fills the window with blanks in the current background, cursor home
    void ClrEol();   // blanks from the cursor to the window's right edge
    void InsLine();
    void DelLine();

    // Writes CP437 bytes at the cursor. CR, LF, BS and BEL act as on a
    // teletype; text wraps at the window's right edge and scrolls it.
    void Write(std::string_view cp437);
    void Write(char c) { Write(std::string_view(&c, 1)); }
    void WriteLn(std::string_view cp437 = {});

    const Cell& At(int column, int row) const { return cells_[Index(column, row)]; }  // absolute, 1-based
    std::string RowText(int row) const;  // the 80 characters of a screen row as CP437 bytes
    int CursorColumn() const { return cursorX_; }  // absolute
    int CursorRow() const { return cursorY_; }
    bool CursorVisible() const { return cursorVisible_; }
    void SetCursorVisible(bool v) { cursorVisible_ = v; Touch(); }

    int WindowLeft() const { return left_; }
    int WindowTop() const { return top_; }
    int WindowRight() const { return right_; }
    int WindowBottom() const { return bottom_; }

    Snapshot Save() const;
    void Restore(const Snapshot& s);

    // Increases with every change, so a backend can skip redrawing an unchanged screen.
    std::uint64_t Generation() const { return generation_; }

private:
    static int Index(int column, int row) { return (row - 1) * kColumns + (column - 1); }
    void Touch() { ++generation_; }
    void NewLine();
    void ScrollUp();

    std::array<Cell, kColumns * kRows> cells_{};
    int left_ = 1, top_ = 1, right_ = kColumns, bottom_ = kRows;
    int cursorX_ = 1, cursorY_ = 1;
    std::uint8_t attr_ = 0x07;
    bool cursorVisible_ = true;
    std::uint64_t generation_ = 0;
};

}  // namespace hilalix
