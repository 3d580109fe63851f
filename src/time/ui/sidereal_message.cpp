#include "time/ui/sidereal_message.hpp"

#include "platform/colors.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "time/sidereal.hpp"

namespace hilalix {

void WriteAmbiguityMessage(Program& p) {
    TextScreen& s = *p.dev.screen;
    s.TextColor(LightRed);
    s.GotoXY(1, s.WhereY());
    s.Write("***********************  Ambiguous Conversion!  ********************");
    s.TextColor(White);
}

void SiderealConvertOnScreen(Program& p, long double dn, long double hours, char mode) {
    const SiderealResult r = SiderealConvert(p, dn, hours, mode);
    if (mode == 'S' && r.ambiguous) WriteAmbiguityMessage(p);
}

}  // namespace hilalix
