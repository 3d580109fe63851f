#include <cctype>
#include <cstdint>
#include <string_view>

#include "atlas/ui/place_entry.hpp"
#include "lunar/close_up_page.hpp"
#include "lunar/ui/close_up_draw.hpp"
#include "lunar/ui/lunar_screens.hpp"
#include "lunar/ui/screen_keys.hpp"
#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "platform/text_screen.hpp"
#include "printing/ui/print_dialog.hpp"
#include "state/program.hpp"
#include "time/local_time.hpp"
#include "time/ui/date_entry.hpp"
#include "tui/graphics_mode.hpp"
#include "tui/key_bars.hpp"
#include "tui/program_console.hpp"
#include "tui/toolkit.hpp"
#include "time/ui/step_limit.hpp"

namespace hilalix {
namespace {

// Letters count as capitals.
char CloseUpKeyOf(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
constexpr std::string_view kCloseUpKeys = "\x1b +-=CGLNP";

template <typename T>
void Toggle(T& flag) { flag = static_cast<T>(-flag); }

}  // namespace

void ShowMoonCloseUp(Program& p) {
    TextScreen& s = *p.dev.screen;
    s.ClrScr();
    s.GotoXY(1, 8);
    EnterPlace(p);
    if (p.shell.AbortFlag) return;
    p.time.CurrentDateTime = p.time.TodayDateTime;
    EnterDateTime(p, 0);
    if (p.shell.AbortFlag) return;
    SetEnteredHoursAndMidnight(p);
    EnterGraphicsMode(ConsoleOf(p), p.dev.graphics, p.run.graphicsLetter);
    if (p.shell.AbortFlag) return;

    Graphics& g = *p.dev.graphics;
    LunarState& lunar = p.lunar;
    for (;;) {
        g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
        g.ClearViewPort();
        g.SetColor(White);
        g.OutTextXY(5, g.GetMaxY() - 8, "Calculation in progress, please wait...");
        const MoonCloseUpPage page = RecomputeMoonCloseUp(p);
        DrawMoonCloseUp(p, page);
        DrawGraphicsKeyBar(*p.dev.graphics, CloseUpKeyBar());

        const KeyPress key = ReadLunarScreenKey(p, CloseUpKeyOf, kCloseUpKeys);
        if (key.extended) {
            StepOrShowLimit(p, static_cast<char>(key.code), StepScreen::Graphics);
            continue;
        }
        switch (key.code) {
            case Key::Escape: case Key::Space: g.CloseGraph(); return;
            case 'P': PrintScreenDialog(p, true); break;
            case '+': case '=': StepOrShowLimit(p, '+', StepScreen::Graphics); break;
            case '-': StepOrShowLimit(p, '-', StepScreen::Graphics); break;
            case 'C': Toggle(lunar.ShowCraters); break;
            case 'N': Toggle(lunar.ShowCraterNames); break;
            case 'G': Toggle(lunar.ShowMoonGrid); break;
            case 'L': Toggle(lunar.UseArcLength); break;
            default: break;
        }
    }
}

}  // namespace hilalix
