// The stepping keys of the interactive screens at the ends of the years the
// theories serve: the step is refused and the screen says why.
#pragma once

namespace hilalix {

struct Program;

enum class StepScreen { Text, Graphics };

// StepCurrentTime; when it refuses the step, StepLimitText for 2 seconds (or
// until a key): in the WARNING box on a text screen, in light red in the
// key-bar strip of a graphics screen. The screen redraws itself afterwards.
bool StepOrShowLimit(Program& p, char key, StepScreen screen);
// The message alone, when the last step was refused (p.time.StepStopped).
void ShowStepLimitIfStopped(Program& p, StepScreen screen);

}  // namespace hilalix
