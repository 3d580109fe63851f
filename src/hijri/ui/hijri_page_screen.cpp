#include "hijri/ui/hijri_page_screen.hpp"

#include <cstdio>
#include <string>

#include "platform/colors.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "time/ui/writers.hpp"

namespace hilalix {
namespace {

std::string Rounded(long double v) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0Lf", v);
    return text;
}

void Write(TextScreen& s, int color, const std::string& text) {
    s.TextColor(color);
    s.Write(text);
}

void WriteDateAt(Program& p, int column, int row, long double dn) {
    p.dev.screen->GotoXY(column, row);
    DateFromDayNumber(p, dn, 1, 0, 0);
}

}  // namespace

void ShowHijriPage(Program& p, const HijriPage& page) {
    TextScreen& s = *p.dev.screen;
    s.Window(38, 6, 74, 6);
    s.TextBackground(Black);
    Write(s, Green, "4 of 4");
    s.Window(2, 7, 78, 13);
    s.ClrScr();

    Write(s, LightGreen, " HIJRI CALENDAR DATA>           ");
    Write(s, LightGray, "Criterion: " + page.criterionName);
    if (page.yallop) s.Write(" [A or B]");
    s.WriteLn();
    s.WriteLn();

    Write(s, White, " ");
    Write(s, Yellow, std::string(page.dayOfMonth > 30 ? "??" : "") + std::to_string(page.dayOfMonth) + " " +
                         page.monthName + " " + std::to_string(page.year) + " AH");
    s.GotoXY(32, 3);
    Write(s, White, page.startsWithoutSunset ? " starts (no sunset) on:" : " starts at sunset on: ");
    WriteDateAt(p, 61, 3, page.dayNumber);
    s.GotoXY(32, 4);
    Write(s, White, page.endsWithoutSunset ? " & ends (no sunset) on:" : " & ends at sunset on: ");
    WriteDateAt(p, 61, 4, page.dayNumber + 1.0L);

    s.GotoXY(1, 5);
    Write(s, White, " Hijri Day Number:    ");
    Write(s, Yellow, Rounded(page.hijriDayNumber));
    s.GotoXY(1, 6);
    Write(s, White, " Islamic Lunation No: ");
    Write(s, Yellow, Rounded(page.islamicLunation));
    s.GotoXY(41, 6);
    Write(s, White, "Astronomical Lunation No:");
    if (page.islamicLunation > 16064.0L) s.Write(" ");
    Write(s, Yellow, Rounded(page.astronomicalLunation));

    s.GotoXY(1, 7);
    Write(s, White, " Crescent first seen: ");
    if (!page.seen) {
        Write(s, LightRed, "Not seen in first 3 days- date approximate!");
    } else {
        WriteDateAt(p, 23, 7, page.firstEvening);
        s.GotoXY(41, 7);
        Write(s, LightRed, "[L]ocal or [T]rizonal dates for year");
    }
}

}  // namespace hilalix
