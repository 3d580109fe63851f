// The paged table of the atlas in name order.
#include <algorithm>
#include <cstdio>
#include <string>

#include "atlas/atlas.hpp"
#include "atlas/ui/atlas_screens.hpp"
#include "platform/colors.hpp"
#include "platform/keyboard.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "time/ui/writers.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {
namespace {

constexpr int kPageColumn = 1, kPageRow = 5;

std::string ZoneText(float zone) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(zone) / 15.0);
    return std::string(zone > 0 ? "+" : zone == 0 ? " " : "") + buffer;
}

}  // namespace

void DrawAtlasPage(Program& p, int x, int y, int first, int last) {
    TextScreen& s = *p.dev.screen;
    const Atlas& atlas = LoadedAtlas(p);
    const bool colour = p.settings.monitorType != 'B';
    const std::string rule(79, '=');
    s.TextBackground(Blue);
    s.ClrScr();
    s.TextColor(White);
    s.WriteLn(rule);
    if (colour) s.TextBackground(Magenta);
    s.Write("      TOWN            COUNTRY          LAT      LONG     TZ      HASL   SUMMER?");
    s.TextBackground(Blue);
    s.WriteLn();
    s.WriteLn(rule);
    s.GotoXY(x, 2);
    s.Write(first > 1 ? static_cast<char>(30) : ' ');
    s.GotoXY(x + 2, 2);
    s.Write(last < atlas.placeCount ? static_cast<char>(31) : ' ');
    int row = y;
    for (int i = first; i <= last; ++i, row += 2) {
        const AtlasRecord& r = atlas.AtlasTable[atlas.AtlasIndex[i]];
        s.TextColor(White);
        s.GotoXY(x, row);
        s.Write(std::to_string(i) + ":");
        s.TextColor(Yellow);
        s.GotoXY(x + 5, row);
        s.Write(r.name);
        s.GotoXY(23, row);
        s.Write(r.country);
        s.GotoXY(x + 38, row);
        WriteDegreesMinutes(p, r.latitude, 'N', 'S', 'T');
        s.GotoXY(x + 47, row);
        WriteDegreesMinutes(p, r.longitude, 'E', 'W', 'T');
        s.GotoXY(x + 56, row);
        s.Write(ZoneText(r.zone));
        s.GotoXY(x + 66, row);
        s.Write(std::to_string(r.height));
        s.GotoXY(x + 75, row);
        s.Write(r.summerTime == 1 ? "1" : "0");
        if (!r.zoneName.empty()) {  // on the place's second row, under its coordinates
            s.TextColor(LightCyan);
            s.GotoXY(x + 38, row + 1);
            s.Write(r.zoneName);
        }
    }
    s.TextColor(White);
    s.GotoXY(1, std::min(row, TextScreen::kRows));
    if (colour) s.TextBackground(Magenta);
    s.Write("        PAGE UP/DOWN to browse, SPACE BAR to return to Atlas Menu...           ");
    s.TextBackground(Blue);
}

void BrowseAtlas(Program& p) {
    const int count = LoadedAtlas(p).placeCount;
    const int page = std::min(10, count);
    int first = 1;
    int last = std::min(page, count);
    DrawAtlasPage(p, kPageColumn, kPageRow, first, last);
    for (;;) {
        const KeyPress k = ReadKeyPress(*p.dev.keys);
        if (k.Is(Key::Escape)) {
            p.shell.AbortFlag = 1;
            return;
        }
        if (k.Is(' ')) return;
        if (!k.IsScan(Key::PgDn) && !k.IsScan(Key::PgUp)) continue;
        const int step = k.IsScan(Key::PgDn) ? page : -page;
        first += step;
        last += step;
        last = std::min(last, count);
        if (count - page <= first) first = last - page + 1;
        first = std::max(first, 1);
        last = std::max(last, page);
        DrawAtlasPage(p, kPageColumn, kPageRow, first, last);
    }
}

}  // namespace hilalix
