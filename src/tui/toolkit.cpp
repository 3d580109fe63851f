#include "tui/toolkit.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/clock.hpp"
#include "platform/colors.hpp"
#include "platform/keyboard.hpp"
#include "platform/text_screen.hpp"
#include "state/shell_state.hpp"
#include "tui/console.hpp"
#include "tui/key_bars.hpp"

namespace hilalix {
namespace {

constexpr char kFrameChar = static_cast<char>(176);

char Upper(std::uint8_t c) { return static_cast<char>(std::toupper(c)); }

// Cursor positions are kept absolute: a warning box switches to the
// full-screen window, and the entry must continue at the same cell.
struct ScreenPosition {
    int column, row;
};

ScreenPosition Here(const TextScreen& s) { return {s.CursorColumn(), s.CursorRow()}; }

void GoTo(TextScreen& s, ScreenPosition at) {
    s.GotoXY(at.column - s.WindowLeft() + 1, at.row - s.WindowTop() + 1);
}

void WriteBlanksAt(TextScreen& s, ScreenPosition at, int count) {
    GoTo(s, at);
    s.Write(std::string(static_cast<std::size_t>(std::max(count, 0)), ' '));
    GoTo(s, at);
}

// Collects the characters of a number field. Returns false on ESC.
bool ReadNumberText(const Console& con, std::string_view accepted, int limit, std::string& text) {
    TextScreen& s = con.screen;
    text.clear();
    for (;;) {
        const KeyPress k = ReadKeyPress(con.keys);
        if (k.extended) continue;
        const char c = Upper(k.code);
        if (k.code == Key::Escape) {
            con.shell.AbortFlag = 1;
            return false;
        }
        if (k.code == Key::Backspace) {
            if (!text.empty()) {
                text.pop_back();
                s.Write("\b \b");
            }
        } else if (k.code == Key::Enter) {
            return true;
        } else if (accepted.find(c) != std::string_view::npos && static_cast<int>(text.size()) < limit) {
            text += c;
            s.Write(c);
        }
    }
}

bool ParseInteger(const std::string& text, long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0' && value >= INT16_MIN && value <= INT16_MAX;
}

bool ParseReal(const std::string& text, long double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtold(text.c_str(), &end);
    return errno == 0 && *end == '\0';
}

// A real in the scientific notation of a 23-character field:
// " 1.00000000000000E+0001".
std::string ScientificField23(long double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14Le", x < 0 ? -x : x);
    std::string s = buffer;  // d.ddddddddddddddde+XX
    const auto e = s.find('e');
    const int exponent = std::atoi(s.c_str() + e + 1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%04d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    return std::string(1, x < 0 ? '-' : ' ') + s.substr(0, e) + tail;
}

void ShowRangeWarning(const Console& con) {
    ShowEntryWarning(con, "                     WARNING !", "       Number is outside the range, try again");
}

// The common loop of ReadInteger and ReadReal.
template <typename T, typename Parse, typename Format>
T ReadNumber(const Console& con, T min, T max, T def, std::string_view accepted, int limit, Parse parse,
             Format formatDefault) {
    TextScreen& s = con.screen;
    for (;;) {
        const ScreenPosition start = Here(s);
        std::string text;
        if (!ReadNumberText(con, accepted, limit, text)) return def;
        T value{};
        bool valid = false;
        if (text.empty()) {
            if (!(max >= def)) continue;
            GoTo(s, start);
            s.Write(formatDefault(def));
            value = def;
            valid = true;
        } else if (parse(text, value)) {
            valid = value >= min && value <= max;
            if (!valid) ShowRangeWarning(con);
        }
        if (!valid) {
            WriteBlanksAt(s, start, 18);
            continue;
        }
        const ScreenPosition end = Here(s);
        ClearBlock(s, 4, 53);
        GoTo(s, end);
        return value;
    }
}

bool Acceptable(const std::string& name) {
    if (name.empty()) return true;
    if (name.front() == ' ' || name.back() == ' ') return false;
    return name.find("  ") == std::string::npos;
}

}  // namespace

void PauseUnlessKey(const Console& con, int milliseconds) {
    constexpr int kStep = 50;  // the keyboard is looked at this often
    for (int left = milliseconds; left > 0 && !con.keys.KeyPressed(); left -= kStep) {
        con.clock.Delay(std::min(kStep, left));
    }
}

KeyPress ReadKeyPress(Keyboard& keys) {
    const std::uint8_t c = keys.ReadKey();
    if (c != 0) return {false, c};
    return {true, keys.ReadKey()};
}

void DrawFrameBox(const Console& con, int x, int y, int w, int h, char style) {
    TextScreen& s = con.screen;
    s.Window(x, y, x + w, y + h);
    int background = -1;
    switch (style) {
        case 'c': background = Cyan; break;
        case 'm': background = Magenta; break;
        case 'r': background = LightRed; break;
        case 'g': background = Green; break;
        default: break;
    }
    if (con.monochrome) background = Black;
    if (background >= 0) s.TextBackground(background);
    s.ClrScr();
    // One row more than the frame, so the bottom-right corner does not scroll.
    s.Window(x, y, x + w, y + h + 1);
    for (int col = 1; col <= w; ++col) {
        s.GotoXY(col, 1);
        s.Write(kFrameChar);
        s.GotoXY(col, h + 1);
        s.Write(kFrameChar);
    }
    for (int row = 1; row <= h + 1; ++row) {
        s.GotoXY(1, row);
        s.Write(kFrameChar);
        s.GotoXY(w + 1, row);
        s.Write(kFrameChar);
    }
    s.FullWindow();
}

void MenuItemBar(const Console& con, int highlight, int item, int indent) {
    TextScreen& s = con.screen;
    s.TextBackground(Black);
    if (item == highlight) {
        const bool mono = con.monochrome;
        s.TextColor(mono ? Black : White);
        s.TextBackground(mono ? White : Blue);
    } else {
        s.TextColor(Yellow);
    }
    s.Write(std::string(static_cast<std::size_t>(std::max(indent, 0)), ' '));
}

void WaitSpaceOrEsc(const Console& con) {
    for (;;) {
        const KeyPress k = ReadKeyPress(con.keys);
        if (k.Is(' ')) return;
        if (k.Is(Key::Escape)) {
            con.shell.AbortFlag = 1;
            return;
        }
    }
}

void ClearBlock(TextScreen& s, int rows, int columns) {
    // Only cells inside the window: writing past its edge would wrap and scroll.
    const int width = s.WindowRight() - s.WindowLeft() + 1;
    const int height = s.WindowBottom() - s.WindowTop() + 1;
    for (int row = 1; row <= std::min(rows, height); ++row) {
        s.GotoXY(1, row);
        if (columns >= width)
            s.ClrEol();
        else if (columns > 0)
            s.Write(std::string(static_cast<std::size_t>(columns), ' '));
    }
}

void ClearToScreenEnd(TextScreen& s) {
    const int x = s.WhereX(), y = s.WhereY();
    s.ClrEol();
    const int height = s.WindowBottom() - s.WindowTop() + 1;
    for (int row = y + 1; row <= height; ++row) {
        s.GotoXY(1, row);
        s.ClrEol();
    }
    s.GotoXY(x, y);
}

std::int16_t ReadInteger(const Console& con, int min, int max, int def, int maxChars) {
    // The entry text holds at most 4 characters.
    const int limit = std::min(maxChars, 4);
    const long value = ReadNumber<long>(
        con, min, max, def, "-0123456789", limit, ParseInteger, [](long v) { return std::to_string(v); });
    return static_cast<std::int16_t>(value);
}

long double ReadReal(const Console& con, long double min, long double max, long double def, int maxChars) {
    return ReadNumber<long double>(con, min, max, def, "-.0123456789", std::min(maxChars, 24), ParseReal,
                                   ScientificField23);
}

long double ReadRealFixed(const Console& con, long double min, long double max, long double def, int maxChars,
                          int decimals) {
    TextScreen& s = con.screen;
    const auto fixed = [decimals](long double x) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, x);
        return std::string(buffer);
    };
    const ScreenPosition start = Here(s);
    const int limit = std::min(maxChars, 24);
    const long double value = ReadNumber<long double>(con, min, max, def, "-.0123456789", limit, ParseReal, fixed);
    if (con.shell.AbortFlag) return value;
    const std::string text = fixed(value);
    WriteBlanksAt(s, start, std::max(limit, static_cast<int>(text.size())));
    s.Write(text);
    return value;
}

namespace {

char ReadChoiceLetter(const Console& con, char letter1, char letter2, char current, bool& escaped) {
    letter1 = Upper(static_cast<std::uint8_t>(letter1));
    letter2 = Upper(static_cast<std::uint8_t>(letter2));
    current = Upper(static_cast<std::uint8_t>(current));
    for (;;) {
        const KeyPress k = ReadKeyPress(con.keys);
        if (k.extended) continue;
        if (k.code == Key::Escape) {
            con.shell.AbortFlag = 1;
            escaped = true;
            return current;
        }
        char c = Upper(k.code);
        if (k.code == Key::Enter && (current == letter1 || current == letter2)) c = current;
        if (c == letter1 || c == letter2) return c;
    }
}

}  // namespace

char ReadChoiceKey(const Console& con, char letter1, char letter2, char current) {
    bool escaped = false;
    return ReadChoiceLetter(con, letter1, letter2, current, escaped);
}

char ReadChoice(const Console& con, char letter1, char letter2, char current) {
    bool escaped = false;
    const char c = ReadChoiceLetter(con, letter1, letter2, current, escaped);
    if (!escaped) con.screen.WriteLn(std::string(1, c));
    return c;
}

char ReadYesNo(const Console& con, int enterMeans, char other) {
    for (;;) {
        const KeyPress k = ReadKeyPress(con.keys);
        if (k.extended) continue;
        if (k.code == Key::Escape) {
            con.shell.AbortFlag = 1;
            return 0;
        }
        char c = Upper(k.code);
        if (k.code == Key::Enter) {
            if (enterMeans == 0) c = 'N';
            if (enterMeans == 1) c = 'Y';
        }
        if (c == 'Y' || c == 'N') {
            con.screen.WriteLn(std::string(1, c));
            return c;
        }
        if (other != 0 && c == other) return c;
    }
}

std::string ReadName(const Console& con, const std::string& prefix, int maxLen) {
    bool rejected = false;
    return ReadName(con, prefix, maxLen, rejected);
}

std::string ReadName(const Console& con, const std::string& prefix, int maxLen, bool& rejected) {
    rejected = false;
    TextScreen& s = con.screen;
    const ScreenPosition start{std::max(s.CursorColumn() - static_cast<int>(prefix.size()), 1), s.CursorRow()};
    std::string text = prefix;
    for (;;) {
        const KeyPress k = ReadKeyPress(con.keys);
        if (k.extended) continue;
        if (k.code == Key::Escape) {
            con.shell.AbortFlag = 1;
            return {};
        }
        if (k.code == Key::Backspace) {
            if (!text.empty()) {
                text.pop_back();
                s.Write("\b \b");
            }
            continue;
        }
        if (k.code != Key::Enter) {
            if ((std::isalpha(k.code) || k.code == ' ') && static_cast<int>(text.size()) < maxLen) {
                text += static_cast<char>(k.code);
                s.Write(static_cast<char>(k.code));
            }
            continue;
        }
        if (Acceptable(text)) {
            if (!(text.empty() && !prefix.empty())) {
                const ScreenPosition end = Here(s);
                ClearBlock(s, 4, 47);
                GoTo(s, end);
            }
            s.WriteLn();
            return text;
        }
        ShowEntryWarning(con, "                    WARNING !", "       This input is unacceptable, try again");
        WriteBlanksAt(s, start, static_cast<int>(text.size()));
        if (!prefix.empty()) {
            rejected = true;
            return {};
        }
        text.clear();
    }
}

std::string UpperCaseText(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string SqueezeSpaces(std::string_view s) {
    std::string out;
    for (char c : s)
        if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
    if (!out.empty() && out.front() == ' ') out.erase(0, 1);
    return out;
}

void ShowEntryWarning(const Console& con, std::string_view line2, std::string_view line3) {
    TextScreen& s = con.screen;
    DrawFrameBox(con, 1, 1, 52, 3, 'r');
    s.GotoXY(2, 2);
    s.Write(line2);
    s.GotoXY(2, 3);
    s.Write(line3);
    s.TextBackground(Blue);
}

void WriteKeyBar(TextScreen& s, const std::vector<KeyBarPart>& parts) {
    for (const KeyBarPart& part : parts) {
        s.TextColor(part.color);
        s.Write(part.text);
    }
}

}  // namespace hilalix
