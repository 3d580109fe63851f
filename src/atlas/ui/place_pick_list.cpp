// The scrolling name list of the place entry.
#include <algorithm>
#include <string>

#include "atlas/atlas.hpp"
#include "atlas/ui/atlas_screens.hpp"
#include "platform/colors.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"

namespace hilalix {

void DrawPlacePickList(Program& p, int x, int y, int first, int last, const std::string& chosen) {
    TextScreen& s = *p.dev.screen;
    const Atlas& atlas = LoadedAtlas(p);
    const bool mono = p.settings.monitorType == 'B';
    if (last < first) return;
    s.TextBackground(mono ? Black : Cyan);
    s.TextColor(White);
    s.GotoXY(x + 2, y);
    s.Write(first > 1 ? static_cast<char>(30) : ' ');
    s.GotoXY(x + 2, y + last - first);
    s.Write(last < atlas.placeCount ? static_cast<char>(31) : ' ');
    for (int i = first; i <= last; ++i) {
        const int row = y + i - first;
        const std::string& name = IndexedPlaceName(atlas, i);
        s.GotoXY(x + 6, row);
        if (name == chosen) {
            s.TextColor(mono ? Black : Magenta);
            s.TextBackground(White);
            s.Write(name);
            s.TextColor(White);
            s.TextBackground(mono ? Black : Cyan);
            s.Write(std::string(static_cast<std::size_t>(std::max(0, x + 24 - s.WhereX() + 1)), ' '));
            s.GotoXY(x + 22, row);
            s.Write("<<");
        } else {
            s.Write(name);
            s.Write(std::string(static_cast<std::size_t>(std::max(0, x + 23 - s.WhereX() + 1)), ' '));
        }
    }
}

}  // namespace hilalix
