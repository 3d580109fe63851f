// The frame of the summary screen: place, date and time, Sun and Moon events,
// the month's phases and apsides.
#include <string>

#include "atlas/ui/place_entry.hpp"
#include "platform/colors.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "summary/ui/summary_draw.hpp"
#include "summary/ui/summary_fields.hpp"
#include "time/ui/date_entry.hpp"
#include "time/ui/writers.hpp"
#include "tui/key_bars.hpp"
#include "tui/program_console.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {
namespace {

const std::string kRule(77, static_cast<char>(196));

void WriteSunEvent(Program& p, const SummaryFrame& f, int column, long double shown, bool leadingBlank) {
    switch (f.sun) {
        case EventText::NeverSets:
            GoToColumn(p, column);
            WriteIn(p, Yellow, leadingBlank ? " never sets!" : "never sets!");
            break;
        case EventText::NeverRises:
            GoToColumn(p, column);
            WriteIn(p, Yellow, leadingBlank ? " never rises!" : "never rises!");
            break;
        default:
            WriteSexagesimalAt(p, column, shown, kTimeUnits);
    }
}

void WriteMoonEvent(Program& p, const SummaryFrame& f, EventText event, long double shown, bool summer,
                    const char* nextDayText, long double azimuth) {
    GoToColumn(p, 23);
    switch (event) {
        case EventText::NextDay: WriteIn(p, Yellow, nextDayText); break;
        case EventText::NeverRises: WriteIn(p, Yellow, "never rises!"); break;
        case EventText::NeverSets: WriteIn(p, Yellow, "never sets!"); break;
        case EventText::Time:
            WriteSexagesimalAt(p, 23, shown, kTimeUnits);
            WriteClockSuffix(p, 35, summer, f.universalMode);
            break;
    }
    if (event == EventText::Time || event == EventText::NextDay) {
        GoToColumn(p, 40);
        WriteIn(p, White, " Azimuth:");
        WriteSexagesimalAt(p, 61, azimuth, kAngleUnits);
    }
}

// One of the month's events: date, Julian Ephemeris Day and time of day (TD).
void WriteMonthEvent(Program& p, const char* label, long double jde, bool blankAfterJde) {
    TextScreen& s = *p.dev.screen;
    WriteIn(p, White, label);
    GoToColumn(p, 23);
    const CalendarDate c = DateFromDayNumber(p, jde - 2415020.0L, 1, 0, 0);
    GoToColumn(p, 40);
    WriteIn(p, White, " JDE: ");
    WriteIn(p, Yellow, FixedText(jde, 0, 4));
    if (blankAfterJde) s.Write(" ");
    WriteSexagesimalAt(p, 61, c.fraction * 24.0L, kTimeUnits);
    WriteIn(p, White, " TD");
    s.WriteLn();
}

}  // namespace

void DrawSummaryFrame(Program& p, const SummaryFrame& f) {
    TextScreen& s = *p.dev.screen;
    s.FullWindow();
    s.TextBackground(Black);
    s.ClrScr();
    // Larger than the screen: the frame lands on its edges.
    DrawFrameBox(ConsoleOf(p), 3, 2, 78, 24, 'b');
    s.Window(2, 1, 80, 25);

    // The place line stops short of the settings at column 61; a long
    // time-zone name leaves no room for the Julian day.
    constexpr int kSettingsColumn = 61;
    ShowPlaceBanner(p, true, kSettingsColumn - 1);
    const std::string julianDay = " JD:" + FixedText(f.julianDay, 2, 1);
    if (s.WhereX() + static_cast<int>(julianDay.size()) <= kSettingsColumn) {
        WriteIn(p, Yellow, " JD:");
        s.Write(julianDay.substr(4));
    }
    s.TextColor(LightGray);
    GoToColumn(p, 61);
    s.Write(f.topocentric ? "Topo" : "Geo ");
    s.Write(f.refraction ? "   Refrac ON " : "  Refrac OFF ");
    s.WriteLn();
    s.TextBackground(Black);

    s.GotoXY(1, 3);
    WriteIn(p, White, " Mag Dec:  ");
    switch (f.magnetic) {
        case SummaryFrame::Magnetic::FileMissing: WriteIn(p, LightRed, "MAGMODEL.DAT file not found"); break;
        case SummaryFrame::Magnetic::NotValid: WriteIn(p, LightRed, "model not valid"); break;
        case SummaryFrame::Magnetic::Value:
            s.TextColor(Yellow);
            WriteAlignedReal(p, f.magneticDeclination, 8, 3, 18);
            WriteSexagesimalAt(p, 23, f.magneticDeclination, kAngleUnits);
            if (f.magneticApprox) WriteIn(p, White, " approx");
            break;
    }
    GoToColumn(p, 50);
    WriteIn(p, White, "  Date: ");
    GoToColumn(p, 61);
    WriteIn(p, Yellow, f.weekday + " " + std::to_string(f.day) + " " + MonthAbbreviation(f.month) + " " +
                           std::to_string(f.year));

    s.GotoXY(1, 4);
    WriteIn(p, White, " Delta T (TD-UT):     ");
    WriteSexagesimalAt(p, 23, f.deltaTHours, kTimeUnits);
    WriteIn(p, White, f.deltaTMark);
    GoToColumn(p, 52);
    WriteIn(p, White, "Time:");
    WriteSexagesimalAt(p, 61, f.displayHours, kTimeUnits);
    WriteClockSuffix(p, 73, f.summerTime, f.universalMode);

    const std::string kind = f.apparentSunset ? "Apparent " : "Geometric ";
    s.GotoXY(1, 5);
    WriteIn(p, White, kind + "Sunrise: ");
    WriteSunEvent(p, f, 23, f.sunriseShown, true);
    WriteClockSuffix(p, 35, f.sunriseSummer, f.universalMode);
    GoToColumn(p, 50 - static_cast<int>(kind.size()));
    WriteIn(p, White, kind + "Sunset: ");
    WriteSunEvent(p, f, 61, f.sunsetShown, false);
    WriteClockSuffix(p, 73, f.sunsetSummer, f.universalMode);

    s.GotoXY(1, 6);
    WriteIn(p, White, kRule);

    s.Window(2, 14, 79, 25);
    s.GotoXY(1, 1);
    s.WriteLn(kRule);
    WriteIn(p, White, " Moon Rise: ");
    WriteMoonEvent(p, f, f.moonrise, f.moonriseShown, f.moonriseSummer, "rises next day", f.riseAzimuth);
    s.WriteLn();
    WriteIn(p, White, " Moon Set:  ");
    WriteMoonEvent(p, f, f.moonset, f.moonsetShown, f.moonsetSummer, "sets next day", f.setAzimuth);
    s.WriteLn();

    WriteIn(p, White, " Sunrise-Moonrise:");
    GoToColumn(p, 23);
    if (f.sunriseMoonrise == SummaryFrame::Interval::Value)
        WriteSexagesimalAt(p, 23, f.sunriseToMoonrise, kTimeUnits);
    else if (f.sunriseMoonrise == SummaryFrame::Interval::Unknown)
        WriteIn(p, Yellow, "??         ");
    GoToColumn(p, 40);
    WriteIn(p, White, " Sunset-Moonset:");
    GoToColumn(p, 61);
    if (f.sunsetMoonset == SummaryFrame::Interval::Value)
        WriteSexagesimalAt(p, 61, f.moonsetLag, kTimeUnits);
    else if (f.sunsetMoonset == SummaryFrame::Interval::Unknown)
        WriteIn(p, Yellow, "     ??          ");
    s.WriteLn();
    WriteIn(p, White, kRule);
    s.WriteLn();

    WriteMonthEvent(p, " New Moon:", f.newMoonJde, false);
    WriteMonthEvent(p, " Full Moon:", f.fullMoonJde, false);
    WriteMonthEvent(p, " Perigee:", f.perigeeJde, true);
    WriteMonthEvent(p, " Apogee:", f.apogeeJde, true);
    WriteIn(p, White, kRule);
}

void DrawSummaryKeyBar(Program& p, bool withComparison) {
    TextScreen& s = *p.dev.screen;
    s.Window(2, 1, 80, 25);
    s.GotoXY(1, 24);
    s.TextBackground(Black);
    std::vector<KeyBarPart> bar = SummaryKeyBar();
    if (withComparison) {  // page 2: C shows every criterion; shorter words keep the bar inside the frame
        bar.insert(bar.begin() + 2, KeyBarPart{"[C]mp ", Green});
        bar[3].text = "+/-:" + key_bar_chars::kPlusMinus + "Mon ";
        bar.back().text = "SP:Menu";
    }
    std::size_t width = 0;
    for (const KeyBarPart& part : bar) {
        WriteIn(p, part.color, part.text);
        width += part.text.size();
    }
    // Page 2's bar is one column longer than the others: blank the rest of the
    // row inside the frame so no character of a longer bar stays behind.
    constexpr std::size_t kInsideFrame = 77;  // columns 2 to 78
    if (width < kInsideFrame) WriteIn(p, Black, std::string(kInsideFrame - width, ' '));
}

}  // namespace hilalix
