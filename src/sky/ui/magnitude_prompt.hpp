// The text screen before a sky chart that asks for the faintest stars to plot.
#pragma once

namespace hilalix {

struct Program;

// Asks for a whole magnitude 1 to 7, proposing the current limit (ENTER
// keeps it), and makes the answer p.settings.maxStarMagnitude. ESC sets
// AbortFlag and keeps the limit.
void AskMaximumMagnitude(Program& p);

}  // namespace hilalix
