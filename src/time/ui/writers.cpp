#include "time/ui/writers.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "platform/printer_port.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

constexpr int kValueColour = Yellow;
constexpr int kLabelColour = White;

void PrintText(Program& p, const std::string& text) {
    if (!p.dev.printer) return;
    for (const char c : text) p.dev.printer->Write(static_cast<std::uint8_t>(c));
}

void DrawText(Program& p, int x, int y, const std::string& text) {
    if (p.dev.graphics) p.dev.graphics->OutTextXY(x, y, text);
}

std::string TwoDigitText(std::int32_t n) {
    n = std::abs(n);
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The three columns of a text-form duration: the first part (with its sign)
// at c0, the second at c0 + 5, the third at c0 + 9.
void WriteThreeColumns(TextScreen& s, long double v, std::int32_t first, const std::string& second,
                       const std::string& third, char l1, char l2, char l3) {
    s.TextColor(kValueColour);
    const int c0 = s.WhereX();
    const int row = s.WhereY();
    if (first < 0 || (first == 0 && v < 0)) s.GotoXY(c0 - 1, row);
    if (first == 0 && v < 0) s.Write("-");
    s.Write(std::to_string(first) + l1);
    s.GotoXY(c0 + 5, row);
    s.Write(second + l2);
    s.GotoXY(c0 + 9, row);
    s.Write(third + l3);
    s.TextColor(kLabelColour);
}

std::string TextDate(int day, long long year, const std::string& monthName) {
    return std::to_string(day) + " " + (day < 10 ? " " : "") + monthName + " " + std::to_string(year);
}

}  // namespace

void WriteMonthName(Program& p, std::uint8_t month) {
    if (month > 12) month = static_cast<std::uint8_t>(month - 12);
    const std::string name = MonthScreenName(month);
    if (!name.empty()) p.dev.screen->Write(name);
}

void PrintMonthName(Program& p, std::uint8_t month) {
    PrintText(p, MonthScreenName(month));
}

void WriteSexagesimal(Program& p, long double v, char first, char second, char third, char mode, int x, int y) {
    if (mode == 'T') {
        const SexagesimalParts s = SplitSexagesimal(v);
        WriteThreeColumns(*p.dev.screen, v, s.whole, TwoDigitText(s.minutes), TwoDigitText(s.seconds), first,
                          second, third);
    } else if (mode == 'G') {
        DrawText(p, x, y, SexagesimalText(v, first, second, third));
    }
}

void WriteDaysHoursMinutes(Program& p, long double days, char first, char second, char third, char mode, int x,
                           int y) {
    if (mode == 'T') {
        const DaysHoursMinutesParts d = SplitDaysHoursMinutes(days);
        WriteThreeColumns(*p.dev.screen, days, d.days, std::to_string(std::abs(d.hours)),
                          std::to_string(std::abs(d.minutes)), first, second, third);
    } else if (mode == 'G') {
        DrawText(p, x, y, DaysHoursMinutesText(days, first, second, third));
    }
}

void WriteDegreesMinutes(Program& p, long double v, char pos, char neg, char mode, int x, int y) {
    const std::string text = DegreesMinutesText(v);
    const char letter = HemisphereLetter(v, pos, neg);
    if (mode == 'T') {
        p.dev.screen->Write(text);
        if (letter) p.dev.screen->Write(letter);
    } else if (mode == 'G') {
        DrawText(p, x, y, text);
        if (letter && p.dev.graphics) DrawText(p, x + p.dev.graphics->TextWidth(text), y, std::string(1, letter));
    }
}

void WriteAlignedReal(Program& p, long double v, int width, int decimals, int column) {
    const std::string text = FixedPointText(v, width, decimals);
    const auto point = text.find('.');
    // Without a point (no decimals) the text ends where the point would stand.
    const int position = point == std::string::npos ? static_cast<int>(text.size()) + 1 : static_cast<int>(point) + 1;
    TextScreen& s = *p.dev.screen;
    s.GotoXY(column - position, s.WhereY());
    s.Write(text);
}

CalendarDate DateFromDayNumber(Program& p, long double dn, std::uint8_t mode, int x, int y) {
    const CalendarDate d = DateFromDayNumber(p, dn);
    const int month = static_cast<int>(std::nearbyint(d.month));
    const long long year = static_cast<long long>(std::trunc(d.year));
    switch (mode) {
        case 1: {
            TextScreen& s = *p.dev.screen;
            s.TextColor(kValueColour);
            s.Write(TextDate(d.day, year, MonthScreenName(month)));
            s.TextColor(kLabelColour);
            break;
        }
        case 2: PrintText(p, TextDate(d.day, year, MonthScreenName(month))); break;
        case 3: DrawText(p, x, y, GraphicsDateText(d.day, month, year)); break;
        default: break;
    }
    return d;
}

}  // namespace hilalix
