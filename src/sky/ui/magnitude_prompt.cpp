#include "sky/ui/magnitude_prompt.hpp"

#include <string>

#include "platform/colors.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "tui/program_console.hpp"
#include "tui/proposal_box.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {

void AskMaximumMagnitude(Program& p) {
    TextScreen& s = *p.dev.screen;
    s.FullWindow();
    s.TextBackground(Blue);
    s.ClrScr();
    s.GotoXY(1, 8);
    s.WriteLn("The star data is from the Yale Bright Star Database ");
    s.WriteLn("and contains stars down to 7th magnitude.");
    s.WriteLn();
    s.Write("ENTER MAXIMUM MAGNITUDE OF STAR TO BE PLOTTED (1-7)?  ");
    std::int16_t& limit = p.settings.maxStarMagnitude;
    ShowProposalBox(ConsoleOf(p), "Current Maximum Magnitude = " + std::to_string(limit),
                    "Press ENTER to accept or type new maximum magnitude");
    const std::int16_t answer = ReadInteger(ConsoleOf(p), 1, 7, limit, 1);
    if (p.shell.AbortFlag == 1) return;
    limit = answer;
}

}  // namespace hilalix
