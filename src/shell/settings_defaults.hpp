// The two groups of defaults the settings editors can restore. They set the
// program-wide values only; nothing is written.
#pragma once

namespace hilalix {

struct Program;

void ResetBasicDefaults(Program& p);
void ResetAdvancedDefaults(Program& p);

}  // namespace hilalix
