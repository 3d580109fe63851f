// The last question of the coordinate dialogue: the summer-time flag, and
// there, on Z, the place's IANA time-zone name, checked against the system's
// time-zone database.
#include <cctype>
#include <string>

#include "atlas/ui/atlas_screens.hpp"
#include "common/zone_name.hpp"
#include "platform/colors.hpp"
#include "platform/keyboard.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "time/zone_database.hpp"
#include "tui/program_console.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {
namespace {

constexpr const char* kZonePrompt = "TIME ZONE NAME, e.g. Europe/London (- for none) ? ";

bool ZoneNameCharacter(std::uint8_t c) {
    return std::isalnum(c) || c == '/' || c == '_' || c == '-' || c == '+';
}

// Writes text on row `row` of the window, from column 1, in a colour.
void WriteRow(Program& p, int row, int color, const std::string& text) {
    TextScreen& s = *p.dev.screen;
    const std::uint8_t attr = s.TextAttr();
    s.GotoXY(1, row);
    s.ClrEol();
    s.TextColor(color);
    s.Write(text);
    s.SetTextAttr(attr);
}

void ShowCurrentZoneName(Program& p, int row, const std::string& zoneName) {
    WriteRow(p, row, LightGray,
             zoneName.empty() ? "   Time zone name: none (Z to give one, e.g. Europe/London)"
                              : "   Time zone name: " + zoneName + " (Z to change)");
}

// "america/new_york" as the database spells it, "America/New_York".
std::string CapitalisedZoneName(std::string name) {
    bool start = true;
    for (char& c : name) {
        if (start) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        start = c == '/' || c == '_' || c == '-';
    }
    return name;
}

// The typed characters; false after ESC.
bool ReadZoneNameText(Program& p, std::string& text) {
    TextScreen& s = *p.dev.screen;
    text.clear();
    for (;;) {
        const KeyPress k = ReadKeyPress(*p.dev.keys);
        if (k.extended) continue;
        if (k.code == Key::Escape) {
            p.shell.AbortFlag = 1;
            return false;
        }
        if (k.code == Key::Enter) return true;
        if (k.code == Key::Backspace) {
            if (!text.empty()) {
                text.pop_back();
                s.Write("\b \b");
            }
        } else if (ZoneNameCharacter(k.code) && text.size() < kMaxZoneNameLength) {
            text += static_cast<char>(k.code);
            s.Write(static_cast<char>(k.code));
        }
    }
}

// Asks for a zone name on `row` (a message on the row below) until one is
// accepted: ENTER alone keeps zoneName, "-" clears it.
void AskZoneName(Program& p, int row, std::string& zoneName) {
    for (;;) {
        WriteRow(p, row, White, kZonePrompt);
        std::string text;
        if (!ReadZoneNameText(p, text)) return;
        if (text.empty()) return;
        if (text == "-") {
            zoneName.clear();
            return;
        }
        if (CheckZoneName(text) == ZoneNameCheck::Unknown) {
            const std::string capitalised = CapitalisedZoneName(text);
            if (CheckZoneName(capitalised) == ZoneNameCheck::Known) text = capitalised;
        }
        switch (CheckZoneName(text)) {
            case ZoneNameCheck::Known:
                WriteRow(p, row + 1, LightGray, "");
                zoneName = text;
                return;
            case ZoneNameCheck::NoDatabase:
                if (!WellFormedZoneName(text)) break;
                WriteRow(p, row + 1, LightRed, "No time-zone database here (tzdata): the name is kept unchecked.");
                zoneName = text;
                return;
            case ZoneNameCheck::Unknown:
                break;
        }
        WriteRow(p, row + 1, LightRed, "No time zone \"" + text + "\" in the time-zone database: try again.");
    }
}

}  // namespace

char AskSummerTimeAndZoneName(Program& p, int summerTime, std::string& zoneName) {
    TextScreen& s = *p.dev.screen;
    const int column = s.WhereX(), row = s.WhereY();
    for (;;) {
        ShowCurrentZoneName(p, row + 1, zoneName);
        s.GotoXY(column, row);
        const char answer = ReadYesNo(ConsoleOf(p), summerTime, 'Z');
        if (answer != 'Z') return answer;
        AskZoneName(p, row + 2, zoneName);
        if (p.shell.AbortFlag) return 0;
    }
}

}  // namespace hilalix
