#include <cctype>
#include <cstdint>

#include "atlas/ui/place_entry.hpp"
#include "lunar/libration_track.hpp"
#include "lunar/ui/libration_graph_draw.hpp"
#include "lunar/ui/lunar_screens.hpp"
#include "lunar/ui/time_step_keys.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "platform/text_screen.hpp"
#include "printing/ui/print_dialog.hpp"
#include "program/program.hpp"
#include "time/calendar.hpp"
#include "time/ui/date_entry.hpp"
#include "tui/graphics_mode.hpp"
#include "tui/key_bars.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {
namespace {

// The next accepted key, "+" and "-" standing for their neighbours "=" and
// "_", "P" for "p"; an extended key as its scan code.
KeyPress ReadLibrationKey(Program& p) {
    for (;;) {
        KeyPress k = ReadKeyPress(p);
        if (k.extended) {
            if (IsTimeStepScanCode(k.code)) return k;
            continue;
        }
        switch (k.code) {
            case Key::Escape: case Key::Space: case '+': case '-': case 'P': return k;
            case '=': return {false, '+'};
            case '_': return {false, '-'};
            case 'p': return {false, 'P'};
            default: break;
        }
    }
}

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
    EnterGraphicsMode(p);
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
        DrawGraphicsKeyBar(p, LibrationKeyBar());

        const KeyPress key = ReadLibrationKey(p);
        if (key.Is(Key::Escape) || key.Is(Key::Space)) break;
        if (key.Is('P'))
            PrintScreenDialog(p, true);
        else
            StepLibrationMonth(p, static_cast<char>(key.code));
    }
    g.CloseGraph();
}

}  // namespace hilalix
