#include <cstdint>
#include <string_view>

#include "atlas/ui/place_entry.hpp"
#include "lunar/libration_track.hpp"
#include "lunar/ui/libration_graph_draw.hpp"
#include "lunar/ui/lunar_screens.hpp"
#include "lunar/ui/screen_keys.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "platform/text_screen.hpp"
#include "printing/ui/print_dialog.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/ui/date_entry.hpp"
#include "tui/graphics_mode.hpp"
#include "tui/key_bars.hpp"
#include "tui/program_console.hpp"
#include "tui/toolkit.hpp"
#include "time/ui/step_limit.hpp"

namespace hilalix {
namespace {

// "=" counts as "+", "_" as "-" and "p" as "P".
char LibrationKeyOf(char c) {
    switch (c) {
        case '=': return '+';
        case '_': return '-';
        case 'p': return 'P';
        default: return c;
    }
}
constexpr std::string_view kLibrationKeys = "\x1b +-P";

// The day loop ends on the month's last day: the month keys step from there.
void LeaveOnLastDay(Program& p, const LibrationTrack& track) {
    DateTime& c = p.time.CurrentDateTime;
    c.day = static_cast<std::int16_t>(track.dayCount);
    p.time.MidnightDayNumber = DayNumberFromDate(c.year, c.month, c.day);
}

}  // namespace

void ShowLibrationGraph(Program& p) {
    TextScreen& s = *p.dev.screen;
    s.ClrScr();
    s.GotoXY(1, 8);
    EnterPlace(p);
    if (p.shell.AbortFlag) return;
    DateTime& c = p.time.CurrentDateTime;
    c.year = p.time.TodayDateTime.year;
    c.month = p.time.TodayDateTime.month;
    EnterDateTime(p, 2);
    if (p.shell.AbortFlag) return;
    c.hour = c.minute = c.second = 0;
    EnterGraphicsMode(ConsoleOf(p), p.dev.graphics, p.run.graphicsLetter);
    if (p.shell.AbortFlag) return;

    Graphics& g = *p.dev.graphics;
    for (;;) {
        g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
        g.ClearViewPort();
        const LibrationTrackRequest request = LibrationTrackRequestFor(p);
        DrawLibrationGraphFrame(p, request.year, request.month);
        const LibrationTrack track = ComputeLibrationTrack(request);
        DrawLibrationTrack(p, track);
        LeaveOnLastDay(p, track);
        DrawGraphicsKeyBar(*p.dev.graphics, LibrationKeyBar());

        const KeyPress key = ReadLunarScreenKey(p, LibrationKeyOf, kLibrationKeys);
        if (key.Is(Key::Escape) || key.Is(Key::Space)) break;
        if (key.Is('P'))
            PrintScreenDialog(p, true);
        else if (!StepLibrationMonth(p, static_cast<char>(key.code)))
            ShowStepLimitIfStopped(p, StepScreen::Graphics);
    }
    g.CloseGraph();
}

}  // namespace hilalix
