#include "time/ui/date_entry.hpp"

#include <algorithm>
#include <string>

#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "tui/program_console.hpp"
#include "tui/proposal_box.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {
namespace {

struct DateField {
    const char* prompt;
    const char* currentText;
    const char* acceptText;
    int min, max, chars;
};

// One field: prompt and box in the order the field needs, then the number.
// Returns false when ESC was pressed.
bool AskField(Program& p, const DateField& f, std::int16_t& value, bool boxFirst) {
    TextScreen& s = *p.dev.screen;
    const int column = s.WhereX(), row = s.WhereY();
    if (!boxFirst) s.Write(f.prompt);
    ShowProposalBox(ConsoleOf(p), std::string(f.currentText) + std::to_string(value), f.acceptText);
    if (boxFirst) {
        s.GotoXY(column, row);
        s.Write(f.prompt);
    }
    const std::int16_t answer = ReadInteger(ConsoleOf(p), f.min, f.max, value, f.chars);
    if (p.shell.AbortFlag) return false;
    value = answer;
    s.WriteLn();
    return true;
}

// The day prompt and limit for the month just entered.
DateField DayField(std::int16_t year, std::int16_t month) {
    const int length = MonthLengthInYear(year, static_cast<std::uint8_t>(month));
    static const char* const kPrompts[] = {"ENTER THE DATE (1-28):    ", "ENTER THE DATE (1-29):    ",
                                           "ENTER THE DATE (1-30):    ", "ENTER THE DATE (1-31):    "};
    return {kPrompts[length - 28], "Current Date = ", "Press ENTER to accept or type in new date", 1, length, 2};
}

constexpr DateField kYear{"ENTER THE YEAR IN FULL (500-2100):   ", "Current Year = ",
                          "Press ENTER to accept or type in new year", 500, 2100, 4};
constexpr DateField kMonth{"ENTER THE MONTH (1-12):   ", "Current Month = ",
                           "Press ENTER to accept or type in new month", 1, 12, 2};
constexpr DateField kHour{"ENTER THE HOUR (0-24):    ", "Current Hour = ",
                          "Press ENTER to accept or type in new hour", 0, 24, 2};
constexpr DateField kMinute{"ENTER THE MINUTE (0-59):  ", "Current Minute = ",
                            "Press ENTER to accept or type in new minute", 0, 59, 2};
constexpr DateField kSecond{"ENTER THE SECOND (0-59):  ", "Current Second = ",
                            "Press ENTER to accept or type in new second", 0, 59, 2};

}  // namespace

void EnterDateTime(Program& p, int mode) {
    DateTime& t = p.time.CurrentDateTime;
    if (!AskField(p, kYear, t.year, false)) return;
    if (!AskField(p, kMonth, t.month, false)) return;
    if (mode == 2) return;
    const DateField day = DayField(t.year, t.month);
    std::int16_t proposal = std::min<std::int16_t>(t.day, static_cast<std::int16_t>(day.max));
    if (!AskField(p, day, proposal, true)) return;
    t.day = proposal;
    if (mode == 1) return;
    if (!AskField(p, kHour, t.hour, true)) return;
    if (t.hour == 24) {
        t.minute = 0;
        t.second = 0;
        return;
    }
    if (!AskField(p, kMinute, t.minute, true)) return;
    AskField(p, kSecond, t.second, true);
}

}  // namespace hilalix
