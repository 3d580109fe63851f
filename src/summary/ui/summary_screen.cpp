#include "summary/ui/summary_screen.hpp"

#include <cctype>
#include <string>

#include "atlas/ui/place_entry.hpp"
#include "hijri/ui/hijri_calendar_screens.hpp"
#include "magnetic/magnetic_model.hpp"
#include "platform/colors.hpp"
#include "platform/keyboard.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "summary/summary_page.hpp"
#include "summary/ui/criteria_comparison_screen.hpp"
#include "summary/ui/information_screen.hpp"
#include "summary/ui/summary_draw.hpp"
#include "time/local_time.hpp"
#include "time/ui/clock_note.hpp"
#include "time/ui/date_entry.hpp"
#include "time/ui/step_limit.hpp"

namespace hilalix {
namespace {

bool IsExtendedStep(std::uint8_t code) {
    return code == 'G' || code == 'I' || code == 'O' || code == 'Q' || code == 'R' || code == 'S';
}

bool EndsKeyRead(std::uint8_t key, std::uint8_t extended) {
    switch (key) {
        case Key::Escape: case Key::Space: case '+': case '-': case '=':
        case 'L': case 'T': case 'l': case 't':
            return true;
        case 0: return IsExtendedStep(extended);
        default: return false;
    }
}

// Reads keys until one that leaves the page, handling ENTER (next page) and
// the help keys on the way; every other key redraws the band.
void ReadSummaryKey(Program& p, const SummaryPage& page) {
    Keyboard& keys = *p.dev.keys;
    SummaryState& st = p.summary;
    for (;;) {
        st.lastKey = 0;
        st.lastExtended = 0;
        do {
            st.lastKey = keys.ReadKey();
            if (st.lastKey == 0) st.lastExtended = static_cast<std::uint8_t>(std::toupper(keys.ReadKey()));
        } while (st.lastKey == 0 && st.lastExtended == 0);

        if (st.lastKey == Key::Enter) st.page = st.page >= 4 ? 1 : st.page + 1;
        if (st.lastKey == 'h' || st.lastKey == 'H' || (st.lastKey == 0 && st.lastExtended == ';'))
            ShowInformationScreen(p);
        if (st.page == 2 && (st.lastKey == 'c' || st.lastKey == 'C' || st.lastKey == 'm' || st.lastKey == 'M')) {
            ShowCriteriaComparison(p, st.lastKey == 'm' || st.lastKey == 'M');  // M: the morning's crescent
            DrawSummaryFrame(p, page.frame);
        }
        if (EndsKeyRead(st.lastKey, st.lastExtended)) return;
        DrawSummaryBand(p, page);
    }
}

// The stepping code of the last key for StepCurrentTime, or 0.
char SteppingCode(const SummaryState& st) {
    if (st.lastKey == '+' || st.lastKey == '=') return '+';
    if (st.lastKey == '-') return '-';
    if (st.lastKey == 0 && IsExtendedStep(st.lastExtended)) return static_cast<char>(st.lastExtended);
    return 0;
}

}  // namespace

void ShowSummary(Program& p) {
    TextScreen& s = *p.dev.screen;
    s.ClrScr();
    s.GotoXY(1, 8);
    p.summary.page = 1;

    EnterPlace(p);
    if (p.shell.AbortFlag) return;
    p.time.CurrentDateTime = p.time.TodayDateTime;
    EnterDateTime(p, 0);
    if (p.shell.AbortFlag) return;
    ConvertEnteredTime(p);
    ShowTypedClockNote(p);
    s.WriteLn();
    s.WriteLn();
    InitMagneticModel(p);  // loaded by the start-up; a screen driven without one loads it here

    for (;;) {
        s.GotoXY(1, s.WhereY());
        s.TextColor(LightRed);
        std::string progress = "Calculation in Progress....";
        progress.resize(72, ' ');
        s.Write(progress);
        s.TextColor(White);

        const SummaryPage page = RecomputeSummary(p);
        DrawSummaryFrame(p, page.frame);
        DrawSummaryBand(p, page);
        ReadSummaryKey(p, page);

        const SummaryState& st = p.summary;
        if (st.lastKey == Key::Escape || st.lastKey == Key::Space) return;
        if (const char code = SteppingCode(st)) StepOrShowLimit(p, code, StepScreen::Text);
        // L and T open the calendars from page 4 only; every ending key then
        // recomputes and redraws.
        const char letter = static_cast<char>(std::toupper(st.lastKey));
        if (st.page == 4 && letter == 'L') ShowLocalCalendar(p);
        if (st.page == 4 && letter == 'T') ShowTrizonalCalendar(p, 0);
    }
}

}  // namespace hilalix
