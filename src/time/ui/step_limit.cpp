#include "time/ui/step_limit.hpp"

#include "platform/colors.hpp"
#include "state/program.hpp"
#include "time/local_time.hpp"
#include "tui/graphics_mode.hpp"
#include "tui/program_console.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {

bool StepOrShowLimit(Program& p, char key, StepScreen screen) {
    if (StepCurrentTime(p, key)) return true;
    ShowStepLimitIfStopped(p, screen);
    return false;
}

void ShowStepLimitIfStopped(Program& p, StepScreen screen) {
    if (!p.time.StepStopped) return;
    const Console con = ConsoleOf(p);
    if (screen == StepScreen::Text)
        ShowEntryWarning(con, "                     WARNING !", " " + StepLimitText());
    else
        DrawGraphicsKeyBar(*p.dev.graphics, StepLimitText(), LightRed);
    PauseUnlessKey(con, 2000);
}

}  // namespace hilalix
