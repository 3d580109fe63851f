#include "atlas/ui/place_entry.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "atlas/atlas.hpp"
#include "atlas/ui/atlas_screens.hpp"
#include "platform/colors.hpp"
#include "platform/keyboard.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/place_zone.hpp"
#include "time/ui/writers.hpp"
#include "tui/program_console.hpp"
#include "tui/proposal_box.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {
namespace {

constexpr long double kNotFound = 1000.0L;

// The place entry's geometry and the name order.
struct PickList {
    int count = 0;    // places in the atlas
    int height = 0;   // rows of the list
    int first = 1, last = 0;
    int pointer = 0;  // position in the name order, 0 = none
};

constexpr int kListColumn = 55, kListRow = 2, kTypingColumn = 19, kTypingRow = 6, kNameColumn = 18;

void DrawCurrentPlaceBox(Program& p) {
    TextScreen& s = *p.dev.screen;
    s.GotoXY(kTypingColumn, kTypingRow);
    ShowProposalBox(ConsoleOf(p), "Current Place = " + p.CurrentPlace.name + std::string(14, ' '),
                    "Press ENTER to accept or type in new place", 46);
}

void RewriteCurrentName(Program& p) {
    TextScreen& s = *p.dev.screen;
    if (p.settings.monitorType != 'B') s.TextBackground(Cyan);
    s.GotoXY(kNameColumn, 2);
    s.Write(p.CurrentPlace.name + std::string(14, ' '));
    s.TextBackground(Blue);
}

void DrawList(Program& p, const PickList& l) {
    const std::uint8_t attr = p.dev.screen->TextAttr();
    DrawPlacePickList(p, kListColumn, kListRow, l.first, l.last, UpperCaseText(p.CurrentPlace.name));
    p.dev.screen->SetTextAttr(attr);
    p.dev.screen->TextBackground(Blue);
    p.dev.screen->GotoXY(kTypingColumn, kTypingRow);
}

void DrawListFrame(Program& p, int q) {
    TextScreen& s = *p.dev.screen;
    const std::uint8_t attr = s.TextAttr();
    s.TextBackground(Black);
    s.Window(53, 2, 78, q + 7);
    s.ClrScr();
    s.FullWindow();
    DrawFrameBox(ConsoleOf(p), kListColumn, 1, 25, q + 1, 'c');
    DrawFrameBox(ConsoleOf(p), kListColumn, q + 3, 25, 3, 'm');
    // The hint on magenta, or on black on a black-and-white monitor, where
    // the box is black too.
    if (p.settings.monitorType == 'B') {
        s.TextBackground(Black);
        s.TextColor(White);
    } else {
        s.TextBackground(Magenta);
    }
    s.GotoXY(56, q + 4);
    s.Write("  CURSORS & PAGE UP/DN");
    s.GotoXY(56, q + 5);
    s.Write("     to move pointer   ");
    s.SetTextAttr(attr);
    s.TextBackground(Blue);
}

// Removes the warning box of a rejected name (columns 1 to 53, rows 1 to 4,
// wider than the place box), giving column 53 back to the black margin of
// the list, and draws the place box again.
void ClearNameWarning(Program& p) {
    TextScreen& s = *p.dev.screen;
    const std::uint8_t attr = s.TextAttr();
    s.TextBackground(Blue);
    for (int row = 1; row <= 4; ++row) {
        s.GotoXY(1, row);
        s.Write(std::string(52, ' '));
    }
    s.GotoXY(53, 1);
    s.Write(" ");
    s.TextBackground(Black);
    for (int row = 2; row <= 4; ++row) {
        s.GotoXY(53, row);
        s.Write(" ");
    }
    s.SetTextAttr(attr);
    DrawCurrentPlaceBox(p);
}

// After a page or arrow key: keep the range inside the atlas.
void SettleRange(PickList& l) {
    const bool pointerAtFirst = l.pointer == l.first;
    l.last = std::min(l.last, l.count);
    if (l.first >= l.count - l.height) {
        l.first = l.last - l.height + 1;
        if (pointerAtFirst) l.pointer = l.first;
    }
    if (l.first <= 0) {
        l.first = 1;
        l.pointer = 1;
    }
    l.last = std::max(l.last, l.height);
}

}  // namespace

void EnterPlace(Program& p) {
    TextScreen& s = *p.dev.screen;
    LoadAtlas(p);
    SortAtlasIndex(p);
    PickList l;
    l.count = LoadedAtlas(p).placeCount;
    l.height = l.count <= 16 ? l.count : 17;
    l.last = std::min(l.height, l.count);
    p.CurrentPlace.latitude = kNotFound;
    p.CurrentPlace.longitude = kNotFound;

    DrawCurrentPlaceBox(p);
    s.GotoXY(1, kTypingRow);
    s.Write("NAME OF PLACE ?   ");
    DrawListFrame(p, l.height);
    const std::string current = UpperCaseText(p.CurrentPlace.name);
    for (int i = 1; i <= l.count; ++i)
        if (IndexedPlaceName(LoadedAtlas(p), i) == current) l.pointer = i;
    // A name that is not in the atlas leaves the list at its start.
    if (l.pointer > 0 && (l.pointer < l.first || l.pointer > l.last)) {
        l.first = std::min(l.pointer, l.count - l.height + 1);
        l.last = l.first + l.height - 1;
    }
    DrawList(p, l);

    bool warningShown = false;
    for (;;) {
        const KeyPress k = ReadKeyPress(*p.dev.keys);
        if (warningShown) {
            ClearNameWarning(p);
            warningShown = false;
        }
        if (k.Is(Key::Escape)) {
            p.shell.AbortFlag = 1;
            return;
        }
        if (k.Is(Key::Enter)) break;
        if (!k.extended && std::isalpha(k.code)) {
            s.GotoXY(kTypingColumn, kTypingRow);
            s.Write(static_cast<char>(k.code));
            bool rejected = false;
            const std::string name =
                ReadName(ConsoleOf(p), std::string(1, static_cast<char>(k.code)), kAtlasNameLength, rejected);
            if (p.shell.AbortFlag) return;
            if (!name.empty()) {
                p.CurrentPlace.name = UpperCaseText(name);
                break;
            }
            // A rejected name: the warning stays to be read until the next
            // key, which clears it whole and brings the place box back.
            if (rejected) {
                warningShown = true;
            } else {
                DrawCurrentPlaceBox(p);
            }
            s.GotoXY(kTypingColumn, kTypingRow);
            continue;
        }
        if (!k.extended || l.count == 0) continue;
        const int oldFirst = l.first;
        switch (k.code) {
            case Key::PgDn:
                l.first += l.height;
                l.last = l.first + l.height - 1;
                l.pointer = l.first;
                break;
            case Key::PgUp:
                l.first -= l.height;
                l.last = oldFirst - 1;
                l.pointer = l.first;
                break;
            case Key::Down:
            case Key::Right:
            case Key::Up:
            case Key::Left: {
                const int step = (k.code == Key::Down || k.code == Key::Right) ? 1 : -1;
                l.pointer = std::clamp(l.pointer + step, 1, l.count);
                if (l.pointer > l.last) {
                    l.first += 1;
                    l.last += 1;
                } else if (l.pointer < l.first) {
                    l.first -= 1;
                    l.last -= 1;
                }
                break;
            }
            default:
                continue;
        }
        SettleRange(l);
        p.CurrentPlace.name = IndexedPlaceName(LoadedAtlas(p), l.pointer);
        RewriteCurrentName(p);
        DrawList(p, l);
    }

    s.TextBackground(Blue);
    s.ClrScr();
    s.GotoXY(1, kTypingRow);
    s.WriteLn("NAME OF PLACE ?   " + p.CurrentPlace.name);
    p.CurrentPlace.latitude = kNotFound;
    p.CurrentPlace.longitude = kNotFound;
    RunAtlas(p, 6);
    if (p.CurrentPlace.latitude == kNotFound && p.CurrentPlace.longitude == kNotFound) {
        s.WriteLn();
        s.WriteLn("This town does not exist in atlas database");
        s.WriteLn("Enter remaining data manually.");
        s.WriteLn();
        EnterPlaceCoordinates(p, 91, 60, 181, 60, 181, 0, 0, 2, 'X', 'X', 'X');
    }
}

namespace {

// A zone name that fits `room` characters: leading parts of the name go
// first ("Argentina/Buenos_Aires", then "Buenos_Aires"), then its end.
std::string FittedZoneName(std::string name, int room) {
    const auto fits = [&] { return static_cast<int>(name.size()) <= room; };
    for (std::size_t slash; !fits() && (slash = name.find('/')) != std::string::npos;) name.erase(0, slash + 1);
    if (!fits()) name.resize(static_cast<std::size_t>(std::max(room, 0)));
    return name;
}

}  // namespace

void ShowPlaceBanner(Program& p, bool zoneNameInForce, int width) {
    TextScreen& s = *p.dev.screen;
    const Place& place = p.CurrentPlace;
    s.TextBackground(LightRed);
    s.TextColor(Yellow);
    s.GotoXY(1, 2);
    s.Write(std::string(77, ' '));
    s.GotoXY(1, 2);
    s.Write(" " + place.name + " ");
    WriteDegreesMinutes(p, place.latitude, 'N', 'S', 'T');
    s.Write(" ");
    WriteDegreesMinutes(p, place.longitude, 'E', 'W', 'T');
    s.TextColor(LightGray);
    const std::string height = " Ht:" + std::to_string(place.height) + "m";
    std::string zone;
    if (zoneNameInForce && DatabaseZoneApplies(p)) {
        const int room = width - (s.WhereX() - 1) - 4 - static_cast<int>(height.size());
        zone = FittedZoneName(place.zoneName, room);
    } else {
        char number[32];
        std::snprintf(number, sizeof number, "%3.1Lf", place.zone.Value() / 15.0L);
        zone = std::string(place.zone > 0 ? "+" : "") + number;
    }
    s.Write(" TZ:" + zone + height);
}

}  // namespace hilalix
