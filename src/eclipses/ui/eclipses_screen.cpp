#include "eclipses/ui/eclipses_screen.hpp"

#include <string>

#include "eclipses/eclipse_texts.hpp"
#include "platform/colors.hpp"
#include "platform/keyboard.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "time/ui/writers.hpp"
#include "tui/key_bars.hpp"
#include "tui/program_console.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {
namespace {

constexpr int kFirstYear = 500, kLastYear = 2100;

int AskYear(Program& p) {
    TextScreen& s = *p.dev.screen;
    s.FullWindow();
    s.TextBackground(Blue);
    s.ClrScr();
    s.TextColor(White);
    s.GotoXY(1, 6);
    s.Write("ENTER THE YEAR IN FULL (500-2100):   ");
    const int year = ReadInteger(ConsoleOf(p), kFirstYear, kLastYear, p.time.CurrentDateTime.year, 4);
    if (p.shell.AbortFlag) return year;  // ESC: back to the menu, the year kept
    p.time.CurrentDateTime.year = static_cast<std::int16_t>(year);
    return year;
}

// " Max eclipse: ", the date in yellow, three columns on, the time and the kind.
void WriteEclipseLine(Program& p, long double t, const std::string& kind) {
    TextScreen& s = *p.dev.screen;
    s.Write(" Max eclipse: ");
    DateFromDayNumber(p, t, 1);
    s.GotoXY(s.WhereX() + 3, s.WhereY());
    s.Write(GreatestEclipseTimeText(t) + "TD" + "  " + kind);
    s.WriteLn();
}

// SPACE or ESC: true; ENTER: false. Other keys are ignored.
bool WaitForLeave(Program& p) {
    for (;;) {
        const KeyPress k = ReadKeyPress(*p.dev.keys);
        if (k.Is(Key::Enter)) return false;
        if (k.Is(Key::Space) || k.Is(Key::Escape)) return true;
    }
}

}  // namespace

void DrawEclipsesOfYear(Program& p, const EclipsesOfYear& eclipses) {
    TextScreen& s = *p.dev.screen;
    s.FullWindow();
    s.TextBackground(Black);
    s.TextColor(White);
    s.ClrScr();
    // Larger than the screen: the frame lands on its edges.
    DrawFrameBox(ConsoleOf(p), 3, 2, 78, 24, 'b');
    s.Window(2, 1, 80, 25);
    s.GotoXY(37, 22);
    s.Write("Data from " + p.shell.ScreenCreditLine);

    s.GotoXY(1, 1);
    s.WriteLn();
    s.TextColor(LightRed);
    s.Write("Year: " + std::to_string(eclipses.year));
    s.WriteLn();
    s.WriteLn();
    s.TextColor(White);

    s.WriteLn("Solar Eclipses:");
    for (const SolarEclipse& e : eclipses.solar) WriteEclipseLine(p, e.terms.t, SolarEclipseKindText(e));
    s.WriteLn();
    s.WriteLn("Lunar Eclipses:");
    for (const LunarEclipse& e : eclipses.lunar) WriteEclipseLine(p, e.terms.t, LunarEclipseKindText(e));
    s.WriteLn();

    s.GotoXY(1, 23);
    s.Write(EclipsesKeyBarRule());
    s.GotoXY(1, 24);
    WriteKeyBar(*p.dev.screen, EclipsesKeyBar());
}

void ShowEclipsesOfYear(Program& p) {
    for (;;) {
        const int year = AskYear(p);
        if (p.shell.AbortFlag) break;
        DrawEclipsesOfYear(p, ComputeEclipsesOfYear(year));
        if (WaitForLeave(p)) break;
    }
    TextScreen& s = *p.dev.screen;
    s.FullWindow();
    s.ClrScr();
}

}  // namespace hilalix
