#include "time/ui/clock_note.hpp"

#include <string>

#include "platform/clock.hpp"
#include "platform/colors.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "time/place_zone.hpp"

namespace hilalix {

void ShowTypedClockNote(Program& p) {
    const std::string note = TypedClockNoteText(p);
    if (note.empty()) return;
    TextScreen& s = *p.dev.screen;
    const std::uint8_t attr = s.TextAttr();
    s.GotoXY(1, s.WhereY());
    s.TextColor(LightRed);
    s.WriteLn(note);
    s.SetTextAttr(attr);
    p.dev.clock->Delay(3000);
}

}  // namespace hilalix
