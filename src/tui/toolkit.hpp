// The text-screen building blocks every menu, prompt and message is made of:
// frame boxes, menu bars, range-checked number entry, one-key choices, name
// entry and the clearing helpers. Coordinates are 1-based and relative to the
// current window of the text screen.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hilalix {

class Keyboard;
class TextScreen;
struct Console;

// One key from the keyboard; an extended key (0 + scan code) is read whole.
struct KeyPress {
    bool extended = false;
    std::uint8_t code = 0;  // the character, or the scan code when extended
    bool Is(std::uint8_t c) const { return !extended && code == c; }
    bool IsScan(std::uint8_t s) const { return extended && code == s; }
};
KeyPress ReadKeyPress(Keyboard& keys);

// Frame of character 176 around the box (x, y)-(x + w, y + h); the interior
// is cleared in the style's background: 'c' cyan, 'm' magenta, 'r' light
// red, 'g' green, anything else keeps the current background; black on a
// black-and-white monitor. Ends with the full-screen window.
void DrawFrameBox(const Console& con, int x, int y, int w, int h, char style);

// Sets the colours of a menu item (highlighted or normal) and writes the indent.
void MenuItemBar(const Console& con, int highlight, int item, int indent);

void WaitSpaceOrEsc(const Console& con);  // ESC sets AbortFlag
// A timed pause that a key ends at once; the key stays unread for what
// follows, so that a user who knows the screens can type ahead.
void PauseUnlessKey(const Console& con, int milliseconds);
void ClearBlock(TextScreen& s, int rows, int columns);
void ClearToScreenEnd(TextScreen& s);

// Number entry at the cursor: ENTER alone takes the default (written back),
// out-of-range values show a warning box and the entry starts again. ESC sets
// AbortFlag and returns the default.
std::int16_t ReadInteger(const Console& con, int min, int max, int def, int maxChars);
long double ReadReal(const Console& con, long double min, long double max, long double def, int maxChars);
// ReadReal whose answer, typed or taken by ENTER, is then shown with
// `decimals` decimals in place of what was typed.
long double ReadRealFixed(const Console& con, long double min, long double max, long double def, int maxChars,
                          int decimals);

// One of two letters (upper case), echoed with a line end; ENTER counts as
// `current` when it is one of them. ESC sets AbortFlag and returns `current`.
char ReadChoice(const Console& con, char letter1, char letter2, char current);
// The same without the echo (for prompts drawn on a graphics screen).
char ReadChoiceKey(const Console& con, char letter1, char letter2, char current);

// 'Y' or 'N'. enterMeans: 0 ENTER is N, 1 ENTER is Y, 2 ENTER is ignored.
// ESC sets AbortFlag and returns 0 (no answer). A third upper-case letter
// `other`, when given, is returned too, without the echo.
char ReadYesNo(const Console& con, int enterMeans, char other = 0);

// Letters with single inner blanks, starting from `prefix` (already echoed by
// the caller). An unacceptable name shows a warning box; with a prefix the
// result is then empty, without one the entry starts again. ESC sets
// AbortFlag and returns empty.
std::string ReadName(const Console& con, const std::string& prefix, int maxLen);
// The same; `rejected` tells an empty result after the warning box (still on
// the screen) from an empty name.
std::string ReadName(const Console& con, const std::string& prefix, int maxLen, bool& rejected);

std::string UpperCaseText(std::string_view s);
std::string SqueezeSpaces(std::string_view s);

// The WARNING box of the entry routines, at (1, 1), 52 wide, 3 high.
void ShowEntryWarning(const Console& con, std::string_view line2, std::string_view line3);

// Writes the parts of a coloured key bar at the cursor.
struct KeyBarPart;
void WriteKeyBar(TextScreen& s, const std::vector<KeyBarPart>& parts);

}  // namespace hilalix
