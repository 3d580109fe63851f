// The options menu of main-menu item 10.
#pragma once

namespace hilalix {

struct Program;

// The options menu; returns 1 (basic), 2 (advanced) or 3 (exit, X or ESC).
// Clears AbortFlag each time it opens.
int OptionsMenu(Program& p);

// The options menu until its exit item, running the chosen editor each time.
void RunOptionsMenu(Program& p);

}  // namespace hilalix
