#include "summary/ui/summary_fields.hpp"

#include <cstdio>

#include "platform/colors.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "time/ui/writers.hpp"

namespace hilalix {

std::string FixedText(long double v, int width, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%*.*Lf", width, decimals, v);
    return buffer;
}

void GoToColumn(Program& p, int column) {
    TextScreen& s = *p.dev.screen;
    s.GotoXY(column, s.WhereY());
}

void WriteIn(Program& p, int color, std::string_view text) {
    p.dev.screen->TextColor(color);
    p.dev.screen->Write(text);
}

void WriteSexagesimalAt(Program& p, int column, long double v, const char* units) {
    GoToColumn(p, column);
    WriteSexagesimal(p, v, units[0], units[1], units[2], 'T', 0, 0);
}

namespace {

void WriteField(Program& p, int row, int labelColumn, std::string_view label, int pointColumn,
                int sexagesimalColumn, long double v, const char* units) {
    TextScreen& s = *p.dev.screen;
    s.GotoXY(labelColumn, row);
    WriteIn(p, White, label);
    s.TextColor(LightGray);
    WriteAlignedReal(p, v, 8, 3, pointColumn + 1);
    WriteSexagesimalAt(p, sexagesimalColumn, v, units);
}

}  // namespace

void WriteLeftField(Program& p, int row, std::string_view label, long double v, const char* units) {
    WriteField(p, row, 1, label, 17, 23, v, units);
}

void WriteRightField(Program& p, int row, std::string_view label, long double v, const char* units) {
    WriteField(p, row, 40, label, 55, 61, v, units);
}

void WriteClockSuffix(Program& p, int starColumn, bool summerTime, bool universalMode) {
    p.dev.screen->TextColor(White);
    if (summerTime) {
        GoToColumn(p, starColumn);
        p.dev.screen->Write("*");
    }
    GoToColumn(p, starColumn + 1);
    p.dev.screen->Write(universalMode ? "UT" : "LT");
}

}  // namespace hilalix
