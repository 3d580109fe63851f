// Must not compile: core code cannot see the widget library.
#include "tui/toolkit.hpp"

int CoreProbe() { return 0; }
